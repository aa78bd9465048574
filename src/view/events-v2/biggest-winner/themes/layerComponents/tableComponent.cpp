/*
 * Turns the JSON list of steps into two mirrored columns of rows and runs their idle pulse. The
 * table builds both columns from the same list, sets them left and right of its centre and, for
 * framed looks, adds dots that take their heights from the left column's rows. The table's tween
 * group must exist before the columns, because each derives its own sub-group from it. Timers hold
 * bare pointers to their column, so the table's destroy() has to stop them before the columns are
 * freed; the destructor calls it too.
 */
#include "src/view/events-v2/biggest-winner/themes/layerComponents/tableComponent.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;
using nlohmann::json;

namespace {

constexpr double kFirstRowBelowTop = 29, kAnchorIn = 13, kTextOut = 60, kTextWidth = 90;
// The top row's bar is 122 long and each row below it is 3.8 shorter, so the row at index 5 gets
// 103.
constexpr double kBarFirst = 122, kBarStep = 3.8, kCapInto = 5;
constexpr double kFramedFirstRowY = -33, kFramedAnchorIn = 27, kDotBlueY = 33;

// A missing status, or one that is not a string, reads as empty and is then drawn like a step that
// is neither won nor active.
std::string statusOf(const json& step) {
    const json& status = engine::json::field(step, "status");
    return status.is_string() ? status.get<std::string>() : std::string();
}

double amountOf(const json& step, const char* key) {
    const json& value = engine::json::field(step, key);
    return value.is_number() ? value.get<double>() : 0;
}

// The row text's look by status: size, gradient, outline (empty: none).
struct RowLook {
    double size;
    std::string top, bottom, outline;
};

// Won and active rows look the same in both columns; with any other status the side decides, and
// the framed flag no longer matters.
RowLook rowLook(const WinnerTableLook& look, const std::string& status, bool right) {
    if (status == "won") return look.framed ? RowLook{9, "9af241", "ffffff", ""} : RowLook{9, "88AB08", "D6F23F", ""};
    if (status == "active")
        return look.framed ? RowLook{11, "FFFFFF", "FFFFFF", ""} : RowLook{11, "FFFFFF", "FFFFFF", "000000"};
    return right ? RowLook{9, "FFCC33", "FFCC33", "FF6600"} : RowLook{9, "9d9d9d", "9d9d9d", "000000"};
}

}  // namespace

// --- a column ---------------------------------------------------------------------------

WinnerColumn::WinnerColumn(const WinnerTableLook& look, bool right, const json& steps,
                           const std::shared_ptr<TweenGroup>& tweens)
    : look_(look), right_(right), view_(kit::_newGrp()), back_(kit::_newGrp()), tweens_(tweens->createSubTweenGroup()) {
    // Toward the middle: +1 in the left column, -1 in the right one.
    const double inward = right ? -1 : 1;
    // The anchor lies on the column's inner side, and bars and texts are measured outward from it.
    // In a framed left column it is 27, which puts the row text at 27 - 60 = -33; the right column
    // gets 33.
    double anchorX = inward * kFramedAnchorIn;
    firstRowY_ = kFramedFirstRowY;
    if (!look_.framed) {
        auto background = kit::_newImg(back_, look_.images + "background_lft");
        // The negative scale mirrors the left-hand picture for the right column. The size is
        // multiplied by 1.03 again below because the positions refer to the panel as drawn.
        background->setScale(right ? -1.03 : 1.03, 1.03);
        const double width = background->width() * 1.03, height = background->height() * 1.03;
        anchorX = inward * (width / 2 - kAnchorIn);
        firstRowY_ = -height / 2 + kFirstRowBelowTop;
        const char* title = right ? "bigwinner.winlayer_bonus_chips" : "bigwinner.winlayer_win_step";
        auto heading = kit::Utils::createBorderTextOption({.text = kit::Utils::toUpper(kit::S_(title)),
                                                           .size = 11,
                                                           .font = FNT->bold(),
                                                           .y = -height / 2 + 12,
                                                           .width = 150},
                                                          kit::Utils::gradient("FFFFFF", "9d9d9d"), "000000", 0.2);
        view_->insert(heading->group());
        if (!right)
            kit::_newImg(view_, look_.images + "ico_cup")->setPosition(-width / 2 + kAnchorIn, -height / 2 + kAnchorIn);
    }
    std::size_t index = 0;
    if (steps.is_array()) {
        for (const json& step : steps) addRow(step, index++, anchorX);
    }
}

// Adds one step's row at the height rowY() gives its index, so the rows must be added in list
// order for pulse() to run evenly up the column.
void WinnerColumn::addRow(const json& step, std::size_t index, double anchorX) {
    const std::string status = statusOf(step);
    const double outward = right_ ? 1 : -1;
    Row row;
    // The bar goes into the view before the row's group, so it lies behind the text. It also stays
    // outside that group, so the pulse moves the text alone.
    addBar(row, status, index, anchorX);
    row.view = kit::_newGrp(view_);
    row.restX = anchorX + outward * kTextOut;
    row.view->setPosition(row.restX, rowY(index));
    const bool hidden = !right_ && status != "won" && status != "active";
    const RowLook looks = rowLook(look_, status, right_);
    kit::TextOption text{.text = hidden ? "???" : kit::Utils::formatNumber(amountOf(step, right_ ? "reward" : "win")),
                         .size = looks.size,
                         .font = look_.framed ? FNT->bold() : FNT->regular(),
                         .align = right_ ? "left" : "right",
                         .width = kTextWidth};
    const auto colour = kit::Utils::gradient(looks.top, looks.bottom);
    if (look_.framed) {
        // The shadow is a black copy one unit right and lower, created before the main text so
        // that it lies beneath it.
        auto shadow = text;
        shadow.color = "000000";
        shadow.x = 1;
        shadow.y = 1;
        row.shadow = kit::Utils::createTextOption(row.view.get(), shadow);
        row.shadow->setAlpha(0.7);
    }
    if (looks.outline.empty()) {
        text.color = colour;
        row.text = kit::Utils::createTextOption(row.view.get(), text);
    } else {
        // Outlined text comes with a group of its own, which has to be inserted by hand; the plain
        // text above is created straight into the row.
        row.text = kit::Utils::createBorderTextOption(text, colour, looks.outline, 0.3);
        row.view->insert(row.text->group());
    }
    rows_.push_back(std::move(row));
}

void WinnerColumn::addBar(Row& row, const std::string& status, std::size_t index, double anchorX) {
    if (status != "won" && status != "active") return;
    // A won row in a framed look is marked by a green dot from addDotBar() instead of a bar.
    if (look_.framed && status == "won") return;
    row.bar = kit::_newGrp(view_);
    row.bar->setPosition(anchorX, rowY(index));
    // Built pointing outward to the left; the right column mirrors it.
    row.bar->setXScale(right_ ? -1 : 1);
    if (look_.framed) {
        auto piece = kit::_newImg(row.bar, look_.images + "highlighter_complete_lft");
        // With its right edge on the anchor the picture extends to the left, which the group's
        // scale of -1 turns into rightward for the right column.
        piece->setAnchorX(1);
        piece->setAlpha(0.7);
        piece->setYScale(0.7);
        return;
    }
    const std::string kind = status == "won" ? "complete" : "next";
    const double length = kBarFirst - kBarStep * static_cast<double>(index);
    auto stretched = kit::_newImg(row.bar, "bigwinner/highlighter_" + kind + "_rgt");
    stretched->setAnchorX(1);
    // The body is stretched to the wanted length: a picture 61 wide in the top row gets scale 2.
    // The test avoids dividing by zero when the picture has no width.
    if (stretched->width() > 0) stretched->setXScale(length / stretched->width());
    stretched->setYScale(0.95);
    auto cap = kit::_newImg(row.bar, "bigwinner/highlighter_" + kind + "_lft");
    cap->setAnchorX(1);
    // The cap overlaps the outer end of the body by 5, so no gap shows between them; for a bar of
    // 122 it stands at -117.
    cap->setX(-length + kCapInto);
    cap->setYScale(0.95);
}

void WinnerColumn::startIdleAnim(std::int64_t delay) {
    killIdleAnim();
    // Without rows, as after destroy(), there is nothing to pulse, and size() - 1 would wrap round
    // to a huge index.
    if (rows_.empty()) return;
    tweens_->timerId("idle", delay, [this] { pulse(rows_.size() - 1); });
}

// Pulses one row and schedules the one above it. The next row starts after 300 ms, while this one
// is still growing, so the movement runs up the column as a wave. With four rows the pulses start
// at 0, 300, 600 and 900 ms, and the next round at 5900 ms.
void WinnerColumn::pulse(std::size_t index) {
    const Row& row = rows_.at(index);
    const double outward = right_ ? 1 : -1;
    tweens_->to(row.view,
                {.x = row.restX + outward, .xScale = 1.1, .yScale = 1.1, .timeMs = kPulseMs, .easing = ease::inQuad});
    // The way back starts at 501 ms, just after the 500 ms way out has ended, so the two tweens
    // never drive the row at the same time.
    tweens_->to(
        row.view,
        {.x = row.restX, .xScale = 1, .yScale = 1, .timeMs = kPulseMs, .delayMs = kBackMs, .easing = ease::inQuad});
    if (index == 0) return (void)tweens_->timerId("idle", kPauseMs, [this] { pulse(rows_.size() - 1); });
    tweens_->timerId("idle", kNextRowMs, [this, index] { pulse(index - 1); });
}

// The sub-group belongs to this column alone, so the other column and the table's own tweens are
// not addressed here.
void WinnerColumn::killIdleAnim() { tweens_->cancelAll(); }

// May run more than once: the rows are cleared after the first call, and the groups are checked
// before they are removed.
void WinnerColumn::destroy() {
    killIdleAnim();
    for (auto& row : rows_) {
        if (row.view) row.view->removeSelf();
        if (row.bar) row.bar->removeSelf();
    }
    rows_.clear();
    if (!view_->isRemoved()) view_->removeSelf();
    if (!back_->isRemoved()) back_->removeSelf();
}

// --- the table --------------------------------------------------------------------------

std::shared_ptr<WinnerTable> WinnerTable::createWinnerTable(const json& steps, const WinnerTableLook& look) {
    auto table = std::make_shared<WinnerTable>();
    table->look_ = look;
    table->view_ = kit::_newGrp();
    table->tweens_ = TweenGroup::create();
    // Anything but a non-empty array leaves both columns null, which is why startIdle() and
    // destroy() test them.
    if (!steps.is_array() || steps.empty()) return table;
    table->left_ = std::make_unique<WinnerColumn>(look, false, steps, table->tweens_);
    table->right_ = std::make_unique<WinnerColumn>(look, true, steps, table->tweens_);
    for (auto* column : {table->left_.get(), table->right_.get()}) table->view_->insert(column->back());
    for (auto* column : {table->left_.get(), table->right_.get()}) table->view_->insert(column->view());
    double x = WinnerTable::kFramedColumnX;
    if (!look.framed) {
        // Side by side, overlapping by 14 in the middle.
        auto background = kit::_newImg(look.images + "background_lft");
        // The picture is loaded here only to measure it. At a width of 200 the drawn panel is 206
        // wide and x is 96, so the left panel ends at 7 and the right one begins at -7.
        x = background->width() * 1.03 / 2 - 7;
    }
    for (auto* part : {table->left_->view().get(), table->left_->back().get()}) part->setX(-x);
    for (auto* part : {table->right_->view().get(), table->right_->back().get()}) part->setX(x);
    if (look.framed) table->addDotBar(steps);
    return table;
}

WinnerTable::~WinnerTable() { destroy(); }

void WinnerTable::addDotBar(const json& steps) {
    dots_ = kit::_newGrp(view_);
    dotList_.push_back(kit::_newImg(dots_, look_.images + "dot_blue"));
    dotList_.back()->setY(kDotBlueY);
    std::optional<double> avatarY;
    std::size_t index = 0;
    for (const json& step : steps) {
        const std::string status = statusOf(step);
        // The index advances before the skip below, so a step without a dot still takes up its row
        // and later dots stay level with theirs.
        const double y = left_->rowY(index++);
        if (status != "won" && status != "active") continue;
        dotList_.push_back(kit::_newImg(dots_, look_.images + (status == "won" ? "dot_green" : "dot_selected")));
        dotList_.back()->setY(y);
        // The avatar belongs to the first won step in list order, 10 above its dot: for index 2
        // the dot is at -3.7 and the avatar at -13.7. Without a won step there is no avatar.
        if (status == "won" && !avatarY) avatarY = y - 10;
    }
    dots_->setXScale(0.01);
    tweens_->to(dots_, {.xScale = 1, .timeMs = 500, .delayMs = 500, .easing = ease::outBack});
    if (avatarY) addAvatar(*avatarY);
}

void WinnerTable::addAvatar(double y) {
    avatar_ = kit::_newGrp(view_);
    avatar_->setY(y);
    // The one rule for picture addresses lives in RemoteSourceImage: an
    // address it refuses keeps the placeholder.
    avatarPicture_ = kit::RemoteSourceImage::create(
        {.url = dataManager->shownAvatar(), .placeholder = "common/friends_facebook", .width = 25, .height = 25});
    auto picture = avatarPicture_->getDisplayGroup();
    avatar_->insert(picture);
    picture->setY(look_.avatarPictureY);
    // The mask's scale is set only when the mask could be applied; otherwise the picture stays
    // unmasked.
    if (engine::setMask(*picture, "assets/masks/player_img_mask.png")) {
        engine::setMaskScale(*picture, look_.avatarMaskScale, look_.avatarMaskScale);
    }
    // Inserted after the picture, so the frame covers its edge.
    kit::_newImg(avatar_, look_.images + "avatar_frame")->setX(look_.avatarFrameX);
    avatar_->setScale(0.01, 0.01);
    tweens_->to(avatar_, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 500, .easing = ease::outBack});
}

void WinnerTable::startIdle(std::int64_t delay) {
    if (left_) left_->startIdleAnim(delay);
    if (right_) right_->startIdleAnim(delay);
}

void WinnerTable::destroy() {
    // Tweens stop first, so none of them touches a group that is being taken down.
    if (tweens_) tweens_->cancelAll();
    if (left_) left_->destroy();
    if (right_) right_->destroy();
    if (avatarPicture_) avatarPicture_->destroy();
    avatarPicture_.reset();
    if (view_ && !view_->isRemoved()) view_->removeSelf();
}
