/*
 * Builds the card picture for one loyalty rank and keeps a shine pulsing over it, or shows the
 * points still missing when there is no such rank. init does the building and starts the first
 * cycle; from there shineAfter books its own next round through the tween callbacks. Those
 * callbacks reach the card through a plain this, so destroy and the destructor both cancel the
 * tween group.
 */
#include "src/view/loyalty/components/loyaltyCard.h"

#include <algorithm>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/components/loyaltyText.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {

constexpr double kExposure = 0.4, kShineAlpha = 0.8;

std::string statusName(const std::string& rankName) {
    return Utils::toUpper(S_("loyalty.statename_" + rankName));
}

TextOption cardText(const std::string& text, double y) { return loyaltyview::boldText(text, 10, "ffffff", 0, y); }

}  // namespace

std::shared_ptr<LoyaltyCard> LoyaltyCard::init(int rankId) {
    auto card = std::make_shared<LoyaltyCard>(Key{});
    const std::string rank = LoyaltyManager::getLoyaltyRankName(rankId);
    card->view_ = _newGrp(nullptr);
    card->view_->setName("loyalty.card");
    card->tween_ = TWEEN->createTweenGroup();
    card->cardAsset_ = _newImg(card->view_, "loyalty/card_" + rank);
    const double top = -card->cardAsset_->height() / 2, bottom = card->cardAsset_->height() / 2;
    Utils::createTextOption(card->view_.get(), cardText(Utils::toUpper(S_("loyalty.active_state")), top + 12));

    // Rank 0 and numbers past the last rank take this branch and return early: shine_ stays null
    // and the tween group idle.
    if (rankId < 1 || rankId > LoyaltyManager::getRankLenght()) {
        BorderTextField::Options name;
        name.text = cardText(Utils::toUpper(S_("loyalty.statename_nostate")), 0);
        name.text.size = 18;
        name.textHex = "ffffff";
        name.borderHex = "b58d5e";
        auto field = createTextField(name);
        card->view_->insert(field->view());
        // Points beyond the next rank's leave nothing missing, not a count below zero.
        const double missing = std::max(0.0, loyaltyManager->getTargetPoints().to - loyaltyManager->getPoints());
        auto reach = Utils::createTextOption(
            card->view_.get(),
            cardText(Utils::toUpper(S_("loyalty.mainview_reach_next_step_in",
                                       {{"status", statusName(LoyaltyManager::getLoyaltyRankName(1))},
                                        {"amount", Utils::formatNumber(missing)}})),
                     bottom - 14));
        reach->group()->setName("loyalty.card.reach");
        auto points = _newImg(card->view_, "loyalty_internal/bar_ico_points");
        // Half the text's width reaches its right end and half the icon's width brings in its
        // centre: a text of 60 and an icon of 10 give 30 + 5 + 2 = 37.
        points->setPosition(reach->getWidth() / 2 + points->width() / 2 + 2, bottom - 14);
        return card;
    }

    Utils::createTextOption(card->view_.get(), cardText(statusName(rank), bottom - 14))->group()->setName("loyalty.card.name");
    card->shine_ = _newImg(card->view_, "loyalty_internal/ico_big_blank_" + rank);
    card->shine_->setName("loyalty.card.shine");
    const double scale = rank == "opal" || rank == "emerald" || rank == "diamond" ? 1.28 : 1.27;
    card->shine_->setScale(scale, scale);
    // Alpha and intensity start at the values each fall ends on, so the first cycle looks like the
    // later ones.
    card->shine_->setAlpha(0);
    if (engine::setFillEffect(*card->shine_, "exposure")) engine::setEffectParam(*card->shine_, "intensity", 0);
    card->shineAfter(kFirstPauseMs);
    return card;
}

LoyaltyCard::~LoyaltyCard() {
    // No tween may outlive the card its callbacks point to. The view is not removed here; destroy
    // does that.
    if (tween_) tween_->cancelAll();
}

// One cycle: the pause, then up to the shine's peak and back, each half in
// kShineMs; the tween group ends it with the card.
void LoyaltyCard::shineAfter(std::int64_t pauseMs) {
    // After the first pause the peak comes at 2500 ms and the shine is gone at 4500 ms; later
    // cycles take 5000 + 2 * 2000 = 9000 ms each.
    tween_->to(shine_, {.alpha = kShineAlpha, .effect = {{"intensity", kExposure}}, .timeMs = kShineMs,
                        .delayMs = pauseMs,
                        .onComplete = [this](engine::DisplayObject&) {
                            // The next cycle is booked only once the fall has ended, so two cycles
                            // never pull at the shine together.
                            tween_->to(shine_, {.alpha = 0, .effect = {{"intensity", 0}}, .timeMs = kShineMs,
                                                .onComplete = [this](engine::DisplayObject&) { shineAfter(kPauseMs); }});
                        }});
}

void LoyaltyCard::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    tween_->cancelAll();
    view_->removeSelf();
}
