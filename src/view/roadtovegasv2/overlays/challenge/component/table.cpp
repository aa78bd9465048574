/*
 * Builds a stage's task table and keeps it in step with the road to vegas manager. init creates
 * the rows, the six buttons (hidden) and an empty bar group once, then calls updateData, which
 * takes a fresh StageState and derives the visible buttons, the bar or completed badge and the
 * description from it. press acts on that same stored state, so a tap refers to the tasks as they
 * were at the last update. initTween is a separate entrance for a table that init has finished.
 * After destroy the view is null, and updateData, show, press and initTween return without doing
 * anything.
 */
#include "src/view/roadtovegasv2/overlays/challenge/component/table.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/barStar.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/row.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace jr = engine::json;
using Table = RoadToVegasTaskTable;

namespace {

constexpr double kTableWidth = 273, kRowHeight = 26, kRowPadding = 2, kTableHeight = 160;
// A column heading stays within its column, clear of the other's.
constexpr double kHeadingWidth = 100;
constexpr double kButtonWidth = 125, kButtonHeight = 48, kButtonGap = 5, kBarStarGap = 17, kBarStarsY = -18;
// The button row stands inside the panel's foot, below the last row.
constexpr double kButtonRowY = kTableHeight / 2 - kButtonHeight / 2 - 6;
// Two buttons start to pop at 100 and 350 ms; their sounds follow at 350 and 600 ms, halfway
// through each 500 ms pop.
constexpr std::int64_t kFirstPopMs = 100, kPopGapMs = 250, kPopMs = 500, kSoundAfterMs = 250;

struct ButtonLook {
    const char* id;
    const char* slug;
    const char* colour;  // empty: the theme's default
    double size;
};
constexpr ButtonLook kButtons[] = {
    {Table::BUTTON_START, "journeyv2.challenge_start_button", "", 15},
    {Table::BUTTON_COLLECT, "journey.challenge_collect_button", "a4d300", 15},
    {Table::BUTTON_CANCEL, "journeyv2.challenge_cancel_button", "ff0000", 12},
    {Table::BUTTON_TOSLOT, "journeyv2.challenge_toslot_button", "", 12},
    {Table::BUTTON_TOGAMES, "journeyv2.challenge_togames_button", "", 12},
    {Table::BUTTON_NEXT_CHALLENGE, "journeyv2.challenge_next_chall_button", "a4d300", 15},
};

// The id may come as an integer, as a floating-point number or as text. A missing task, another
// type, or text that stoll rejects (no leading number, or one out of range) gives no id, so
// callers test for a value and need not catch anything.
std::optional<std::int64_t> taskIdOf(const json* task) {
    if (!task) return std::nullopt;
    const json& id = jr::field(*task, "taskId");
    if (id.is_number_integer()) return id.get<std::int64_t>();
    if (id.is_number()) return engine::json::wholeNumber(id.get<double>());
    if (id.is_string()) {
        try {
            return std::stoll(id.get<std::string>());
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::shared_ptr<kit::TextObject> label(engine::Group& parent, const std::string& text, bool bold, double size,
                                       double y, double width = 275) {
    kit::TextOption o;
    o.text = text;
    o.font = bold ? FNT->bold() : FNT->regular();
    o.size = size;
    o.y = y;
    o.maxAreaWidth = width;
    return kit::Utils::createTextOption(&parent, o);
}

}  // namespace

// --- The stage's state and its buttons ---------------------------------------------------------

Table::StageState Table::readState(std::int64_t stage, bool nextStartable) {
    auto& rtv = *roadToVegasManager;
    StageState state;
    state.finished = rtv.isStageFinished(stage);
    state.running = rtv.isRunning(stage);
    state.collectable = rtv.hasCollectableStarsByStageId(stage);
    state.nextStartable = nextStartable;
    state.startableTask = taskIdOf(rtv.getStartableTaskByStage(stage));
    const json* current = rtv.getActiveTaskByStage(stage);
    state.currentTask = taskIdOf(current);
    state.hasGame = state.currentTask && rtv.hasTaskSlotSlugByTaskId(*state.currentTask);
    state.currentText = current ? jr::getString(*current, "text", "") : "";
    return state;
}

// Decides by priority: finished, then running, then startable, then merely collectable. At most
// two buttons result, in their order from left to right. A running task with stars to collect and
// a game gives cancel and collect; the way to the slot appears only when neither collecting nor a
// next stage takes the second place.
std::vector<std::string> Table::chooseButtons(const StageState& s) {
    if (s.finished) return s.nextStartable ? std::vector<std::string>{BUTTON_NEXT_CHALLENGE} : std::vector<std::string>{};
    if (s.running) {
        const char* second = s.collectable     ? BUTTON_COLLECT
                             : s.nextStartable ? BUTTON_NEXT_CHALLENGE
                             : s.hasGame       ? BUTTON_TOSLOT
                                               : BUTTON_TOGAMES;
        return {BUTTON_CANCEL, second};
    }
    if (s.startableTask) {
        if (s.collectable) return {BUTTON_START, BUTTON_COLLECT};
        if (s.nextStartable) return {BUTTON_START, BUTTON_NEXT_CHALLENGE};
        return {BUTTON_START};
    }
    if (s.collectable) return {BUTTON_COLLECT};
    return {};
}

std::string Table::percentOf(double fraction) {
    const double percent = std::round(std::clamp(fraction, 0.0, 1.0) * 10000) / 100;
    std::string text = fmt::format("{:.2f}", percent);
    while (text.back() == '0') text.pop_back();
    // The point stops the removal of zeros, so 100.00 becomes 100 and not 1, and 0.00 leaves a
    // single 0.
    if (text.back() == '.') text.pop_back();
    return text + "%";
}

// --- The component ------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasTaskTable> Table::init(std::int64_t stage, OnButton onButton) {
    auto table = std::make_shared<RoadToVegasTaskTable>();
    table->stage_ = stage;
    table->onButton_ = std::move(onButton);
    // Read once for the table's life; later updates pass the stored answer to readState.
    table->nextStartable_ = roadToVegasManager->isStartable(stage + 1);
    table->tweens_ = TWEEN->createTweenGroup();
    table->view_ = kit::_newGrp();
    engine::screenkinds::tag(table->view_, "view-module", kModule);
    table->view_->setName("roadtovegasv2.challenge.table");
    table->description_ = label(*table->view_, "", true, 12, -kTableHeight / 2 - 14);
    table->panel_ = kit::_newGrp(table->view_);
    auto ground = engine::Rect::create(table->panel_.get(), 0, 0, kTableWidth + 10, kTableHeight);
    ground->setFillColor(0x1e / 255.0, 0x0d / 255.0, 0x21 / 255.0, 0.6);
    auto target = label(*table->panel_, kit::S_("journeyv2.challenge_target"), false, 9, -kTableHeight / 2 + 10, kHeadingWidth);
    target->group()->setX(-kTableWidth / 2 + 90);
    auto reward = label(*table->panel_, kit::S_("journeyv2.challenge_reward"), false, 9, -kTableHeight / 2 + 10, kHeadingWidth);
    reward->group()->setX(kTableWidth / 2 - 50);
    const RoadToVegasTaskRow::Style style{.tableWidth = kTableWidth,
                                          .rowHeight = kRowHeight,
                                          .leftPadding = 13,
                                          .rightTablePadding = 29,
                                          .rowTextPaddingLeft = -kTableWidth / 2 + 60,
                                          .fontSize = 12,
                                          .subFontSize = 9};
    const auto count = roadToVegasManager->getTaskCountByStage(stage);
    for (std::int64_t n = 1; n <= count; ++n) {
        auto row = RoadToVegasTaskRow::init(stage, n, style);
        row->getView()->setY(-kTableHeight / 2 + 32 + static_cast<double>(n - 1) * (kRowHeight + kRowPadding));
        table->panel_->insert(row->getView());
        table->rows_.push_back(row);
    }
    table->buttonRow_ = kit::_newGrp(table->view_);
    table->buttonRow_->setY(kButtonRowY);
    // The button views belong to the table, so their callbacks hold it weakly; a strong pointer
    // would keep the table alive through itself. The lock in a callback keeps the table alive
    // while press runs, even if the owner drops it meanwhile.
    std::weak_ptr<RoadToVegasTaskTable> weak = table;
    // Each button is made up front and stays hidden; updateButtons only places and shows the ones
    // it needs, and finds them by the id stored here.
    for (const auto& look : kButtons) {
        const std::string id = look.id;
        const std::string colour = *look.colour ? look.colour : themeManager->getDefaultButtonHexColor();
        auto button = kit::Utils::getGeneric2LineButton(
            kit::S_(look.slug), kButtonWidth,
            [weak, id] {
                if (auto self = weak.lock()) self->press(id);
            },
            colour, kButtonHeight, look.size);
        button.view->setName("roadtovegasv2.challenge.button." + id);
        button.view->setVisible(false);
        table->buttonRow_->insert(button.view);
        table->buttonViews_.emplace_back(id, button.view);
    }
    table->bar_ = kit::_newGrp(table->view_);
    table->bar_->setX(-kTableWidth / 2 - 80);
    // Mutes the pop sounds of the first fill; the buttons still pop in.
    table->building_ = true;
    table->updateData();
    table->building_ = false;
    return table;
}

Table::~RoadToVegasTaskTable() { destroy(); }

void Table::updateData() {
    if (!view_) return;
    // Read first, since the buttons, the bar and press all work from state_.
    state_ = readState(stage_, nextStartable_);
    updateButtons();
    updateBar();
    description_->setText(state_.currentText);
    description_->setAlpha(state_.finished ? 0.4 : 1);
    for (auto& row : rows_) row->updateData();
}

void Table::updateButtons() {
    const auto next = chooseButtons(state_);
    // The same buttons stay as they are: nothing pops again.
    if (next == shown_) return;
    shown_ = next;
    for (auto& [id, view] : buttonViews_) {
        // A pop still running would go on changing the scale and alpha of a button that is now
        // hidden or about to pop anew.
        tweens_->cancel(view);
        view->setVisible(false);
    }
    // Centres the row on x 0: one button stands at 0, two take 255 in all and stand at -65 and 65.
    // The size is unsigned, so an empty list needs its own case: 0 - 1 would wrap to a huge number
    // of gaps.
    const double total = static_cast<double>(next.size()) * kButtonWidth +
                         static_cast<double>(next.size() > 0 ? next.size() - 1 : 0) * kButtonGap;
    double x = -total / 2 + kButtonWidth / 2;
    std::int64_t delay = kFirstPopMs;
    for (const auto& id : next) {
        auto it = std::find_if(buttonViews_.begin(), buttonViews_.end(), [&id](const auto& b) { return b.first == id; });
        if (it == buttonViews_.end()) continue;
        auto& view = it->second;
        view->setPosition(x, 0);
        view->setVisible(true);
        view->setScale(0.05, 0.05);
        view->setAlpha(0);
        tweens_->to(view, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = kPopMs, .delayMs = delay,
                           .easing = engine::easing::outBack});
        if (!building_) soundManager->playDelayedSound(roadToVegasV2Asset(kPopSound), delay + kSoundAfterMs);
        x += kButtonWidth + kButtonGap;
        delay += kPopGapMs;
    }
}

// Brings the bar group into one of three states: the completed badge, nothing, or the running bar.
// badge_ and percent_ tell whether that content already exists, so repeated updates neither build
// it twice nor replay its entrance.
void Table::updateBar() {
    if (state_.finished) {
        if (badge_) return;
        clearBar();
        badge_ = kit::_newGrp(bar_);
        badge_->setName("roadtovegasv2.challenge.completed");
        kit::_newImg(badge_, roadToVegasV2Asset("/challenge/ico_success"));
        kit::TextOption o;
        o.text = kit::S_("journeyv2.challenge_completed");
        o.font = FNT->bold();
        o.size = 20;
        o.color = "86d638";
        o.x = 30;
        o.align = "left";
        o.anchorX = 0;
        kit::Utils::createTextOption(badge_.get(), o);
        badge_->setScale(5, 5);
        badge_->setAlpha(0);
        tweens_->to(badge_, {.alpha = 1, .xScale = 0.8, .yScale = 0.8, .timeMs = 500, .delayMs = 800,
                             .easing = engine::easing::inQuint});
        return;
    }
    if (!state_.running) return clearBar();
    if (!percent_) {
        auto back = kit::_newImg(bar_, roadToVegasV2Asset("/challenge/barbg"));
        fill_ = kit::_newImg(bar_, roadToVegasV2Asset("/challenge/bar_fill"));
        // Anchored at its left edge and placed at the left end of the background, so that scaling
        // x grows the fill to the right. A width of 100 is assumed when the picture reports none.
        fill_->setAnchor(0, 0.5);
        fill_->setX(-(back->width() > 0 ? back->width() : 100) / 2);
        kit::TextOption o;
        o.text = "0%";
        o.font = FNT->bold();
        o.size = 11;
        percent_ = kit::Utils::createBorderTextOption(o, "ffffff", "000000");
        bar_->insert(percent_->group());
        const auto count = roadToVegasManager->getTaskCountByStage(stage_);
        for (std::int64_t n = 1; n <= count; ++n) {
            auto star = RoadToVegasBarStar::init(stage_, n);
            // Centres the stars over the bar: three stand at -17, 0 and 17, four at -25.5, -8.5,
            // 8.5 and 25.5.
            star->getView()->setPosition((static_cast<double>(n) - static_cast<double>(count + 1) / 2) * kBarStarGap,
                                         kBarStarsY);
            bar_->insert(star->getView());
            barStars_.push_back(star);
        }
        // The whole group slides in from 300 further left, only when the bar is newly built; the
        // target repeats the place set in init.
        bar_->setX(bar_->x() - 300);
        bar_->setAlpha(0);
        tweens_->to(bar_, {.x = -kTableWidth / 2 - 80, .alpha = 1, .timeMs = 750, .delayMs = 800,
                           .easing = engine::easing::outBack});
    }
    for (auto& star : barStars_) star->updateData();
    // Used as a fraction despite its name: 0.25 shows as 25% and fills a quarter of the bar.
    const double fraction = roadToVegasManager->getTaskProgressPercent();
    percent_->setText(percentOf(fraction));
    // Clamped here as well, because percentOf clamps only its own text. The lower limit keeps the
    // scale above zero when there is no progress.
    fill_->setScale(std::max(std::clamp(fraction, 0.0, 1.0), 0.001), 1);
}

// Empties the bar group but keeps the group itself. The null badge_ and percent_ make updateBar
// build its content anew.
void Table::clearBar() {
    for (auto& star : barStars_) star->destroy();
    barStars_.clear();
    bar_->removeChildren();
    badge_.reset();
    fill_.reset();
    percent_.reset();
}

void Table::initTween() {
    if (!view_) return;
    panel_->setY(-100);
    panel_->setAlpha(0);
    tweens_->to(panel_, {.y = 0, .alpha = 1, .timeMs = 750, .delayMs = 250, .easing = engine::easing::outCubic});
    buttonRow_->setY(buttonRow_->y() - 30);
    buttonRow_->setAlpha(0);
    // The buttons wait 300 ms per row, so 900 ms with three rows, and come down from y 20 to 50.
    tweens_->to(buttonRow_, {.y = kButtonRowY, .alpha = 1, .timeMs = 1000,
                             .delayMs = 300 * static_cast<std::int64_t>(rows_.size()), .easing = engine::easing::outBack});
}

void Table::show(bool visible) {
    if (view_) view_->setVisible(visible);
}

void Table::press(const std::string& id) {
    if (!view_) return;
    if (id == BUTTON_TOSLOT) {
        // Looked up before the overlay is hidden and kept in a local value, so starting the game
        // no longer depends on the table. With no task or no game the screen stays open.
        const auto slug = state_.currentTask ? roadToVegasManager->getTaskSlotSlugByTaskId(*state_.currentTask)
                                             : std::nullopt;
        if (!slug) return;
        uiManager->hideOverlay();
        gameManager->startGame(*slug);
        return;
    }
    if (id == BUTTON_TOGAMES) return uiManager->hideOverlay();
    if (!onButton_) return;
    // Start carries the task that may be started, cancel the current one, next the following
    // stage; collect carries no value.
    if (id == BUTTON_START) return onButton_(id, state_.startableTask);
    if (id == BUTTON_CANCEL) return onButton_(id, state_.currentTask);
    if (id == BUTTON_NEXT_CHALLENGE) return onButton_(id, stage_ + 1);
    onButton_(id, std::nullopt);
}

std::string Table::tablePercentText() const { return percent_ ? percent_->text() : ""; }
std::string Table::descriptionText() const { return description_ ? description_->text() : ""; }

void Table::destroy() {
    // Tweens stop first, before the views they move are released. Each step tolerates having run
    // already, as the destructor calls destroy again.
    if (tweens_) tweens_->cancelAll();
    for (auto& row : rows_) row->destroy();
    rows_.clear();
    for (auto& star : barStars_) star->destroy();
    barStars_.clear();
    buttonViews_.clear();
    if (view_) view_->removeSelf();
    view_.reset();
    panel_.reset();
    buttonRow_.reset();
    bar_.reset();
    badge_.reset();
    fill_.reset();
    description_.reset();
    percent_.reset();
}
