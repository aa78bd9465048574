#include "src/view/loyalty/components/loyaltyOffer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/components/loyaltyText.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {

constexpr const char* kMask = "assets/masks/loyalty/deal_bg_mask.png";
// Clear of the card's rim on both sides, with room to spare; the title, one
// long word in the narrow card, only clear of the rim.
constexpr double kTextInset = 22, kTitleInset = 14;

// Every line fits inside the card, `fit` wide.
TextOption dealText(const std::string& text, double size, const std::string& hex, double y, double fit) {
    TextOption option = loyaltyview::boldText(text, size, hex, 0, y);
    if (fit > 0) option.maxWidth = option.maxWidth ? std::min(*option.maxWidth, fit) : fit;
    return option;
}

}  // namespace

std::shared_ptr<LoyaltyOfferDeal> LoyaltyOfferDeal::createOffer(const nlohmann::json& offer) {
    auto deal = std::make_shared<LoyaltyOfferDeal>(Key{});
    deal->view_ = _newGrp(nullptr);
    deal->view_->setName("loyalty.offerDeal");
    deal->tween_ = TWEEN->createTweenGroup();
    if (!offer.is_object() || !offer.contains("goods")) return deal;
    deal->offer_ = offer;
    const auto& goods = offer["goods"];

    // The deal hangs down from where the caller places it.
    deal->deal_ = _newGrp(deal->view_);
    auto background = _newImg(deal->deal_, "loyalty/deal_bg");
    deal->dealHeight_ = background->height();
    deal->deal_->setY(deal->dealHeight_ / 2);
    const double top = -deal->dealHeight_ / 2;
    const double fit = background->width() - kTextInset;
    Utils::createTextOption(deal->deal_.get(), dealText(S_("loyalty.offer_title"), 10, "201700", top + 12,
                                                        background->width() - kTitleInset));
    const std::string chips = Utils::formatNumber2(LoyaltyManager::getChipAmountFromGoods(goods));
    const std::string points = fmt::format("{}", LoyaltyManager::getLoyaltyAmountFromGoods(goods));
    Utils::createTextOption(deal->deal_.get(), dealText(chips, 14, "ffffff", top + 32, fit))->group()->setName("loyalty.offerDeal.chips");
    Utils::createTextOption(deal->deal_.get(), dealText(S_("loyalty.offer_chips"), 8, "d3c8a9", top + 44, fit));
    Utils::createTextOption(deal->deal_.get(), dealText("+", 12, "ffffff", top + 56, fit));
    Utils::createTextOption(deal->deal_.get(), dealText(points, 14, "ffffff", top + 68, fit))->group()->setName("loyalty.offerDeal.points");
    TextOption pointsLabel = dealText(S_("loyalty.offer_points"), 8, "d3c8a9", top + 80, fit);
    pointsLabel.maxWidth = std::min(50.0, fit);
    Utils::createTextOption(deal->deal_.get(), pointsLabel);

    auto lightGroup = _newGrp(deal->deal_);
    if (engine::setMask(*lightGroup, kMask)) {
        engine::setMaskScale(*lightGroup, assetManager->getMaskSize(), assetManager->getMaskSize());
    }
    deal->light_ = _newImg(lightGroup, "loyalty/deal_light");
    deal->light_->setName("loyalty.offerDeal.light");
    deal->light_->setVisible(false);

    // A touch anywhere on the deal, the light included.
    std::weak_ptr<LoyaltyOfferDeal> weak = deal;
    deal->deal_->addTouchListener([weak](const engine::TouchEvent& touch) {
        auto self = weak.lock();
        if (!self || self->destroyed_ || touch.phase != engine::TouchPhase::Began) return true;
        const auto offerRecord = self->offer_;
        // The overlay that showed the deal is left for the offer, so its
        // opener (a shop, a profile) is not reopened behind it.
        uiManager->resetHideOverlayCallback();
        uiManager->hideOverlay();
        loyaltyManager->openOfferOverlay(offerRecord);
        return true;
    });
    deal->tween_->timer(kFirstSweepMs, [raw = deal.get()] { raw->sweep(); });
    return deal;
}

LoyaltyOfferDeal::~LoyaltyOfferDeal() {
    if (tween_) tween_->cancelAll();
}

// The light grows over the deal's middle and shrinks on below, while the
// deal swells a little; the next sweep is due 15 s after this one began.
void LoyaltyOfferDeal::sweep() {
    if (destroyed_) return;
    ++sweeps_;
    tween_->timer(kSweepEveryMs, [this] { sweep(); });
    const double quarter = dealHeight_ / 4;
    light_->setVisible(true);
    light_->setPosition(0, -quarter);
    light_->setScale(0.5, 0.5);
    light_->setAlpha(0.4);
    tween_->to(light_, {.y = 0, .alpha = 1, .xScale = 1.2, .yScale = 1.2, .timeMs = kHalfSweepMs,
                        .onComplete = [this, quarter](engine::DisplayObject&) {
                            tween_->to(light_, {.y = quarter, .alpha = 0.4, .xScale = 0.5, .yScale = 0.5,
                                                .timeMs = kHalfSweepMs});
                        }});
    tween_->to(deal_, {.xScale = 1.05, .yScale = 1.05, .timeMs = kHalfSweepMs,
                       .onComplete = [this](engine::DisplayObject&) {
                           tween_->to(deal_, {.xScale = 1, .yScale = 1, .timeMs = kHalfSweepMs});
                       }});
}

void LoyaltyOfferDeal::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    tween_->cancelAll();
    view_->removeSelf();
}
