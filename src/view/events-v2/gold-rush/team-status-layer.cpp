/*
 * Shows the player's team with one row per member, both teams' totals and a chat menu on demand.
 * init reads the teams from the linked service, builds the rows and totals, and then registers a
 * state listener. Later changes go through onStateChange, which only updates the texts and bars
 * already built. ownShown_ and otherShown_ hold the totals on screen and decide whether a new
 * value is shown; destroy unregisters the listener before it lets go of the parts.
 */
#include "src/view/events-v2/gold-rush/team-status-layer.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/gold-rush/chat-layer.h"
#include "src/view/events-v2/gold-rush/gold-rush-service.h"
#include "src/view/events-v2/gold-rush/spark-cycle.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::gold {

namespace {

constexpr const char* kLayers = "goldrushevent/game/layers/";
constexpr double kHeaderY = -72, kTeamFirstRowY = -46, kTotalsY = 58, kTotalsX = 70, kTeamCloseInset = 10;
// The totals' sparkles glint either side of the score, not over it or the team name under it.
constexpr double kSparkBeside = 26;

// Cuts fractions off downwards, so 12.9 shows as 12 and never as a bucket not yet filled.
std::string whole(double value) { return std::to_string(engine::json::wholeNumber(std::floor(value), 0, engine::json::range::kSignedAmount)); }

// Returns the inserted view so that the caller can place it; the tap handler decides whether the
// chat is for one member or the team.
std::shared_ptr<engine::Group> chatButton(engine::Group& parent, const std::string& name, std::function<void()> tap) {
    auto button = kit::TouchGroupButton::create(kit::_newImg(std::string(kLayers) + "btn_chat"), std::move(tap));
    button->view()->setName(name);
    parent.insert(button->view());
    return button->view();
}

}  // namespace

void TeamStatusLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    rows_.clear();
    ownShown_ = otherShown_ = 0;
    present();
    enableBackgroundTapClose();
    GoldRushService* race = linkedGoldRushService();
    // Without a service both pointers are null. The panel is still built, with index 0 as the own
    // team, no rows and both totals at 0.
    const auto [own, other] = race ? race->getTeams() : std::pair<const TeamDef*, const TeamDef*>{};
    auto& content = *this->content();
    content.setScale(kScale, kScale);
    panel_ = kit::_newGrp(&content);
    panel_->setName("gold-rush.team");
    auto bg = kit::_newImg(panel_, std::string(kLayers) + "bg_teamlayer");
    // Keeps taps on the plate from counting as taps on the background, which would close the
    // layer.
    kit::Utils::stopPropagation(*bg);
    const int ownIndex = own ? own->index : 0;
    mirrored_ = ownIndex == 0;
    // Only the picture is flipped, not the panel, so texts and buttons keep their reading
    // direction.
    if (mirrored_) bg->setXScale(-1);
    // The this-> is needed: inside its own initializer the local variable close hides the method
    // of the same name.
    auto close = kit::TouchGroupButton::create(kit::_newImg("goldrushevent/misc/btn_close"), [this] { this->close(); });
    close->view()->setName("gold-rush.team.close");
    close->view()->setPosition(bg->width() / 2 - kTeamCloseInset, -bg->height() / 2 + kTeamCloseInset);
    panel_->insert(close->view());
    auto header = kit::_newGrp(panel_.get());
    header->setY(kHeaderY);
    auto icon = kit::_newImg(header, ownIndex == 0 ? "goldrushevent/misc/icon_fox" : "goldrushevent/misc/icon_billy");
    icon->setScale(0.5, 0.5);
    icon->setX(-100);
    chatButton(*header, "gold-rush.team.chat", [this] { openChat(std::nullopt); })->setX(-76);
    kit::Utils::createTextOption(header.get(), {.text = kit::S_("goldrushevent.team_" + std::to_string(ownIndex)),
                                                .size = 12, .font = UiBlockers::getBoldFont(),
                                                .color = std::string(ownIndex == 0 ? "F5BBDF" : "80DAEA"),
                                                .shadowColor = std::string("000000"), .maxWidth = 120});
    if (own) {
        int k = 0;
        for (const auto& [userId, member] : own->stats) buildRow(*panel_, userId, member, k++);
    }
    // If the other team is unknown its index is taken as the opposite of the own one: 0 gives 1,
    // anything else gives 0.
    buildTotals(*panel_, ownIndex, other ? other->index : (ownIndex == 0 ? 1 : 0));
    // The first values are set without a bounce and stored at the same time, so the next state
    // change is compared with what is on screen. This needs the texts that buildTotals has just
    // made.
    if (own) ownTotal_->setText(whole(ownShown_ = own->buckets));
    if (other) otherTotal_->setText(whole(otherShown_ = other->buckets));
    kit::Anim::bounce(panel_);
    // Registered last, because onStateChange dereferences both total texts.
    if (race) race->addGameStateChangeListener(kListener, [this] { onStateChange(); });
}

// k is the row's place from the top and sets both its height and its delay. The fill and the total
// text are kept in rows_ under the user's id, where onStateChange finds them again.
void TeamStatusLayer::buildRow(engine::Group& panel, const std::string& userId, const UserStat& member, int k) {
    auto row = kit::_newGrp(&panel);
    row->setName("gold-rush.team.row." + userId);
    row->setY(kTeamFirstRowY + k * kRowGap);
    kit::_newImg(row, std::string(kLayers) + "teamlayer_row");
    // A member without avatar data gets a default one, so the row is still built.
    const AvatarData avatar = member.avatarData.value_or(AvatarData{});
    auto picture = kit::_newGrp(row.get());
    picture->setX(-82);
    slotrace::addAvatar(*picture, SlotRaceSetup{}, avatar.avatarUrl, 30, "", "gold rush team",
                        {.scale = 0.5, .resourceMask = "assets/masks/player_img_mask.png", .maskScale = 0.2});
    kit::_newImg(picture, "league/frame_ranking_" + std::to_string(avatar.division))->setScale(0.42, 0.42);
    kit::Utils::createTextOption(row.get(), {.text = avatar.name, .size = 8, .font = UiBlockers::getBoldFont(),
                                             .color = std::string("ffffff"), .x = -68, .maxWidth = 60,
                                             .align = "left", .anchorX = 0});
    chatButton(*row, "gold-rush.team.chat." + userId, [this, userId] { openChat(userId); })->setX(8);
    auto bar = kit::_newGrp(row.get());
    bar->setX(44);
    kit::_newImg(bar, std::string(kLayers) + "ico_bucket_bar");
    Row entry;
    entry.fill = kit::_newImg(bar, std::string(kLayers) + "ico_bucket_bar_fill");
    // Anchored at its left edge and moved left by half its width, the fill grows to the right: a
    // fill 40 wide starts at -20 and ends at 20 when full.
    entry.fill->setAnchor(0, 0.5);
    entry.fill->setX(-entry.fill->width() / 2);
    // current is a percentage: 45 gives 0.45, while 120 is held at 1 so that the fill cannot run
    // past its bar.
    entry.share = std::clamp(member.current / 100, 0.0, 1.0);
    // The picture is never scaled to 0, but share keeps the real value, so an empty bucket still
    // reads as 0 in rowShare.
    entry.fill->setXScale(std::max(entry.share, 0.01));
    entry.total = kit::Utils::createTextOption(row.get(), {.text = whole(member.total), .size = 9,
                                                           .font = UiBlockers::getBoldFont(),
                                                           .color = std::string("ffe590"), .x = 84});
    rows_[userId] = entry;
    row->setXScale(0.01);
    row->setAlpha(0);
    // The rows unfold one after another: the first at once, the third, with k = 2, after 40 ms.
    tweenGroup()->to(row, {.alpha = 1, .xScale = 1, .timeMs = 500, .delayMs = 20 * k, .easing = engine::easing::outQuad});
}

// The own team stands on the left and the other on the right, whatever their indexes; the index
// only picks the name and the colour. Both texts start at "0" and init fills them in.
void TeamStatusLayer::buildTotals(engine::Group& panel, int ownIndex, int otherIndex) {
    const auto total = [&](bool own, int index) {
        auto group = kit::_newGrp(&panel);
        group->setPosition(own ? -kTotalsX : kTotalsX, kTotalsY);
        auto text = kit::Utils::createTextOption(group.get(), {.text = "0", .size = 14, .font = UiBlockers::getBoldFont(),
                                                               .color = std::string("ffe590"),
                                                               .shadowColor = std::string("000000")});
        text->group()->setName(own ? "gold-rush.team.total.own" : "gold-rush.team.total.other");
        kit::Utils::createTextOption(group.get(), {.text = kit::S_("goldrushevent.team_" + std::to_string(index)),
                                                   .size = 8, .font = UiBlockers::getBoldFont(),
                                                   .color = std::string(index == 0 ? "F5BBDF" : "80DAEA"), .y = 14,
                                                   .maxWidth = 90});
        return text;
    };
    ownTotal_ = total(true, ownIndex);
    otherTotal_ = total(false, otherIndex);
    // With 70 and 26 the sparks stand at x = -96, -44, 44 and 96. Their different first delays
    // keep them from glinting together.
    const struct {
        double x, y;
        std::int64_t delayMs;
    } sparks[] = {{-kTotalsX - kSparkBeside, kTotalsY - 6, 620}, {-kTotalsX + kSparkBeside, kTotalsY - 2, 200},
                  {kTotalsX - kSparkBeside, kTotalsY - 2, 1220}, {kTotalsX + kSparkBeside, kTotalsY - 6, 1700}};
    for (const auto& s : sparks) {
        auto spark = kit::_newImg(&panel, "goldrushevent/endgame/win_spark");
        spark->setPosition(s.x, s.y);
        spark->setAlpha(0);
        sparkCycle(*this, spark, s.delayMs, engine::easing::outQuad, engine::easing::inQuad);
    }
}

void TeamStatusLayer::onStateChange() {
    if (isDestroyed()) return;
    const GoldRushService* race = linkedGoldRushService();
    const auto [own, other] = race ? race->getTeams() : std::pair<const TeamDef*, const TeamDef*>{};
    // Without an own team the last figures stay on screen.
    if (!own) return;
    const auto rise = [](const TeamDef* team, double& shown, kit::TextObject& text) {
        // A total never goes down on screen.
        if (!team || team->buckets <= shown) return;
        shown = team->buckets;
        text.setText(whole(shown));
        kit::Anim::bounce(text.group(), 0.5);
    };
    rise(own, ownShown_, *ownTotal_);
    rise(other, otherShown_, *otherTotal_);
    for (const auto& [userId, member] : own->stats) {
        const auto it = rows_.find(userId);
        // Rows are built only in init, so a member who came later is skipped until the layer is
        // opened again.
        if (it == rows_.end()) continue;
        it->second.total->setText(whole(member.total));
        it->second.share = std::clamp(member.current / 100, 0.0, 1.0);
        it->second.fill->setXScale(std::max(it->second.share, 0.01));
    }
}

void TeamStatusLayer::openChat(const std::optional<std::string>& uid) {
    if (isDestroyed()) return;
    // Only one chat menu is open at a time; the old one is ended before its pointer is replaced.
    if (chat_) chat_->destroy();
    chat_ = std::make_shared<ChatLayer>();
    // uid is captured by value, because the reference may be gone when a message is picked. The
    // service is looked up again at that moment, and without one the layer closes with nothing
    // sent.
    auto view = chat_->init({.pressCallback = [this, uid](int position) {
        if (isDestroyed()) return;
        if (auto* race = linkedGoldRushService()) race->sendChatMessage(position, uid);
        close();
    }});
    addToContent(view);
}

// Gives an empty string while the texts do not exist.
std::string TeamStatusLayer::teamTotalText(bool own) const {
    const auto& text = own ? ownTotal_ : otherTotal_;
    return text ? text->text() : std::string();
}

std::string TeamStatusLayer::rowTotal(const std::string& userId) const {
    const auto it = rows_.find(userId);
    return it == rows_.end() ? std::string() : it->second.total->text();
}

// -1 tells a missing row apart from an empty bucket, which gives 0.
double TeamStatusLayer::rowShare(const std::string& userId) const {
    const auto it = rows_.find(userId);
    return it == rows_.end() ? -1 : it->second.share;
}

// The listener goes first, so no state change can reach the texts released below. The base class
// comes last, once the chat menu and the parts are let go.
void TeamStatusLayer::destroy() {
    if (auto* race = linkedGoldRushService()) race->removeGameStateChangeListener(kListener);
    if (chat_) chat_->destroy();
    chat_.reset();
    rows_.clear();
    ownTotal_.reset();
    otherTotal_.reset();
    panel_.reset();
    BaseOverlay::destroy();
}

}  // namespace channelrace::gold
