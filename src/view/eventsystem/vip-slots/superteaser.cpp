/*
 * Draws the VIP-slot card on top of SuperTeaserBase, which calls the overridden hooks. The loyalty
 * rank decides both the background and the unlock line, through the same isVipSlotsUnlocked test.
 * completed draws the player's status and then switches the lobby to the VIP filter. For a ranked
 * player the status includes a glow whose shimmer restarts itself until onDestroy lets go of it.
 */
#include "src/view/eventsystem/vip-slots/superteaser.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

constexpr const char* kBenefit = "specialslots";
constexpr double kUnlockLineY = -78, kLabelY = 40, kNameY = 64, kIconY = 92, kBottomY = 138;
constexpr std::int64_t kFirstShimmerMs = 500, kShimmerMs = 5000, kShimmerRiseMs = 2000;

SuperTeaserOptions vipOptions() {
    SuperTeaserOptions options;
    options.alwaysTranslated = true;
    options.infoButtonSizeFromConfig = false;
    options.infoButtonScale = 0.8;
    options.closeTimerTap = true;
    options.countdown = false;
    options.pulse = SuperTeaserOptions::Pulse::GrowThenShrink;
    return options;
}

// The manager is asked by rank name and benefit id, so the rank number and kBenefit are both
// translated first. The answer is raw JSON, and the two callers read it differently: one looks for
// an explicit false, the other for an explicit true.
json benefitOf(int rank) {
    return loyaltyManager->getBenefitValueByRankAndName(LoyaltyManager::getLoyaltyRankName(rank),
                                                        LoyaltyManager::getBenefitIdByName(kBenefit));
}

// The rank name becomes part of the text key: "gold" looks up "loyalty.statename_gold".
std::string stateName(const std::string& rankName) { return kit::S_("loyalty.statename_" + rankName); }

std::shared_ptr<kit::TextObject> label(engine::Group& parent, const std::string& text, double size, double y,
                                       const char* colour) {
    return kit::Utils::createTextOption(&parent, {.text = text, .size = size, .font = UiManager::getBoldFont(),
                                                  .color = std::string(colour), .y = y, .maxWidth = 180});
}

}  // namespace

VipSlotSuperTeaser::VipSlotSuperTeaser() : SuperTeaserBase(vipOptions()) {}

bool VipSlotSuperTeaser::isVipSlotsUnlocked() {
    const json value = benefitOf(loyaltyManager->getCurrentRank());
    // Only a boolean false locks the card. A null, a number or a string is no boolean and leaves
    // it open.
    return !(value.is_boolean() && !value.get<bool>());
}

std::string VipSlotSuperTeaser::getUnlockedRankName() {
    // Ranks count from 1 up to and including the rank length; going upwards makes the first hit
    // the lowest rank.
    for (int rank = 1; rank <= LoyaltyManager::getRankLenght(); ++rank) {
        // Stricter than isVipSlotsUnlocked: an empty answer or the number 1 does not equal JSON
        // true, so a rank without loaded details is passed over.
        if (benefitOf(rank) == json(true)) return LoyaltyManager::getLoyaltyRankName(rank);
    }
    return {};
}

std::string VipSlotSuperTeaser::backgroundName() const { return isVipSlotsUnlocked() ? "super_bg" : "super_lock_bg"; }

void VipSlotSuperTeaser::infoButtonArrived() {
    // Cleared before the early return, so an open card reports no line even if an earlier showing
    // was locked.
    unlockLine_.clear();
    if (isVipSlotsUnlocked() || !view()) return;
    unlockLine_ = kit::S_("vipslots.min_unlock_desc", {{"status", stateName(getUnlockedRankName())}});
    auto line = kit::Utils::createTextOption(view().get(), {.text = unlockLine_, .size = 13,
                                                            .font = UiManager::getBoldFont(),
                                                            .color = std::string("ffffff"), .y = kUnlockLineY,
                                                            .maxAreaWidth = 160});
    line->group()->setName("vipslot.unlockline");
}

void VipSlotSuperTeaser::infoAction() { loyaltyManager->showOverlay(); }

// The status is drawn first, then the lobby is moved to the filter that the small teaser's tap can
// leave again.
void VipSlotSuperTeaser::completed() {
    createActionAreas();
    teaserManager->touchOnTeaserSimple("lobbyfilter", "vip");
}

// Has two layouts below a common heading: without a rank, the greyed icon of rank 1 and the points
// still missing; with one, the player's own icon and name under a shimmering copy.
void VipSlotSuperTeaser::createActionAreas() {
    if (!view() || view()->isRemoved()) return;
    statusArea_ = kit::_newGrp(view());
    statusArea_->setName("vipslot.status");
    label(*statusArea_, kit::Utils::toUpper(kit::S_("loyalty.active_state")), 10, kLabelY, "000000");
    const int rank = loyaltyManager->getCurrentRank();
    // This branch returns before a glow is made, so no shimmer starts for a player without a rank.
    if (rank <= 0) {
        const std::string first = LoyaltyManager::getLoyaltyRankName(1);
        statusName_ = kit::Utils::toUpper(kit::S_("loyalty.statename_nostate"));
        auto name = kit::Utils::createBorderTextOption(
            {.text = statusName_, .size = 14, .font = UiManager::getBoldFont(), .y = kNameY, .maxWidth = 180},
            kit::ColorSpec(kit::Utils::gradient("ffffff", "dddddd")), "b58d5e", 1, 1);
        statusArea_->insert(name->group());
        auto greyed = kit::_newImg(statusArea_, "loyalty_internal/ico_big_blank_" + first);
        engine::setFillEffect(*greyed, "grayscale");
        greyed->setAlpha(0.85);
        greyed->setY(kIconY);
        // Held at zero or more when shown: a target of 200 with 120 points gives 80, and with 210
        // points gives 0 rather than -10.
        const double missing = loyaltyManager->getTargetPoints().to - loyaltyManager->getPoints();
        auto points = label(*statusArea_,
                            kit::Utils::toUpper(kit::S_("loyalty.mainview_reach_next_step_in",
                                                        {{"status", kit::Utils::toUpper(stateName(first))},
                                                         {"amount", kit::Utils::formatNumber(std::max(0.0, missing))}})),
                            9, kBottomY, "000000");
        points->group()->setName("vipslot.points");
        auto icon = kit::_newImg(statusArea_, "loyalty_internal/bar_ico_points");
        // Set from the label's measured width, so it follows the translated text: a label 100 wide
        // puts the icon at x 58.
        icon->setPosition(points->getWidth() / 2 + 8, kBottomY);
        return;
    }
    const std::string rankName = LoyaltyManager::getLoyaltyRankName(rank);
    auto icon = kit::_newImg(statusArea_, "loyalty_internal/ico_big_" + rankName);
    icon->setScale(0.6, 0.6);
    icon->setY(kIconY);
    // A second picture with the same place and scale as the icon, inserted after it so that it
    // lies on top. Alpha 0 keeps it unseen until the first shimmer.
    glow_ = kit::_newImg(statusArea_, "loyalty_internal/ico_big_blank_" + rankName);
    glow_->setScale(0.6, 0.6);
    glow_->setY(kIconY);
    glow_->setAlpha(0);
    engine::setFillEffect(*glow_, "exposure");
    statusName_ = kit::Utils::toUpper(stateName(rankName));
    label(*statusArea_, statusName_, 12, kBottomY, "000000")->group()->setName("vipslot.rankname");
    shimmer(kFirstShimmerMs);
}

// Queues one rise and one fall, then starts the next round when the fall completes. With a delay
// of 500 the rise runs from 500 to 2500 ms and the fall from 2500 to 4500; the next rise begins
// 5000 ms later, at about 9500.
void VipSlotSuperTeaser::shimmer(std::int64_t delayMs) {
    // This is where the endless chain stops: after onDestroy glow_ is empty, and a late completion
    // returns here.
    if (!glow_ || !view() || view()->isRemoved()) return;
    glow_->setAlpha(0);
    tweens()->to(glow_, {.alpha = 0.8, .effect = {{"intensity", 0.4}}, .timeMs = kShimmerRiseMs, .delayMs = delayMs});
    // The base supplies weak_from_this, so the pointer has the base type and is cast back in the
    // callback. If the card is gone, the cast yields null and no further round starts.
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    // Its delay includes the rise time, so the two tweens follow each other and do not pull at the
    // alpha together.
    tweens()->to(glow_, {.alpha = 0, .effect = {{"intensity", 0}}, .timeMs = kShimmerRiseMs,
                         .delayMs = delayMs + kShimmerRiseMs, .onComplete = [weak](engine::DisplayObject&) {
                             if (auto self = std::static_pointer_cast<VipSlotSuperTeaser>(weak.lock())) {
                                 self->shimmer(kShimmerMs);
                             }
                         }});
}

// Runs between showings of the same card object, so what is left uncleared here would still be
// reported by the accessors at the next one.
void VipSlotSuperTeaser::onDestroy() {
    statusArea_.reset();
    glow_.reset();
    unlockLine_.clear();
    statusName_.clear();
}

void registerVipSlotSuperTeaser(LegacyTeaserRegistry& registry) {
    // One card is made at registration and handed out at every request; the factory's copy of the
    // pointer keeps it alive between showings.
    auto card = std::make_shared<VipSlotSuperTeaser>();
    registry.addView("vip-slots", "superteaser", [card] { return card; });
}
