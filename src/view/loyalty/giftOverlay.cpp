#include "src/view/loyalty/giftOverlay.h"

#include <algorithm>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/loyalty/components/rewardIcon.h"
#include "src/view/loyalty/screenKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

namespace ease = engine::easing;
using nlohmann::json;

namespace {
// The open and collect button stands inside the panel, under the box.
constexpr double kHeadlineY = -150, kBadgeY = -85, kGiftPanelY = 45, kControlY = 126;
constexpr double kEdgeGap = 6;  // between the headline or the buttons and the screen's edge

// The visible screen's top and bottom edges in the view's units (the view stands at the centre).
double topEdge() { return layoutManager->getTop() - layoutManager->getCenterY(); }
double bottomEdge() { return layoutManager->getBottom() - layoutManager->getCenterY(); }

// The rank image shines from 1 down to 0, then between 0 and 0.2 for good.
void shine(const std::shared_ptr<TweenGroup>& tweens, const std::shared_ptr<engine::DisplayObject>& image,
           double to, std::int64_t delayMs, std::int64_t timeMs) {
    std::weak_ptr<TweenGroup> weakTweens = tweens;
    std::weak_ptr<engine::DisplayObject> weakImage = image;
    tweens->to(image, {.effect = {{"intensity", to}}, .timeMs = timeMs, .delayMs = delayMs,
                       .onComplete = [weakTweens, weakImage, to](engine::DisplayObject&) {
                           auto t = weakTweens.lock();
                           auto i = weakImage.lock();
                           if (t && i) shine(t, i, to > 0.1 ? 0.0 : 0.2, 100, 2000);
                       }});
}
}  // namespace

std::vector<LoyaltyGiftOverlayBase::Place> LoyaltyGiftOverlay::rowPlaces(const std::vector<double>& widths) {
    std::vector<Place> places;
    if (widths.empty()) return places;
    double rowWidth = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        places.push_back({kSlot * static_cast<double>(i) + widths[i] / 2, kRowY});
        rowWidth = std::max(rowWidth, kSlot * static_cast<double>(i) + widths[i]);
    }
    const double shift = -rowWidth / 2 + widths.back() / 4;
    for (auto& place : places) place.x += shift;
    return places;
}

void LoyaltyGiftOverlay::buildTop(engine::Group& content) {
    auto headline = kit::_newGrp(&content);
    headline->setY(kHeadlineY);
    auto title = kit::_newImg(headline, "loyalty/offer_title");
    // The text stays inside its plate.
    kit::Utils::createTextOption(headline.get(), {.text = loyaltyscreen::upper("loyalty.gift_title"), .size = 24,
                                                  .font = "Lato-Black", .color = kit::Utils::gradient("fff6d2", "f5c453"),
                                                  .maxWidth = std::max(60.0, title->width() - 40)});
    // On a short screen the headline comes down until it fits below the top edge.
    headline->setY(std::max(kHeadlineY, topEdge() + headline->height() / 2 + kEdgeGap));
    loyaltyscreen::comeIn(*tweens_, headline, -50, false, 500, 0, ease::outBack);

    // The panel stays as the rewards' backing, its top under the rank's gem
    // and high enough for the rewards' row; only its call to open the box goes.
    auto panel = kit::_newGrp(&content);
    kit::_newImg(panel, "loyalty/gift_bg");
    panel->setY(kGiftPanelY);
    desc_ = kit::_newGrp(panel);
    loyaltyscreen::text(*desc_, kit::S_("loyalty.gift_desc"), 13, -62, 300);

    const std::string rank = rankName();
    auto badge = kit::_newGrp(&content);
    badge->setName("loyalty.gift.badge");
    badge->setY(kBadgeY);
    kit::_newImg(badge, "loyalty/newstatus_label");
    auto gem = kit::_newImg(badge, "loyalty_internal/ico_big_blank_" + rank);
    // Beside the label's left end rather than over it, so the label keeps
    // its whole plate for the rank's name.
    gem->setX(-138);
    kit::Utils::createTextOption(badge.get(), {.text = loyaltyscreen::upper("loyalty.statename_" + rank), .size = 16,
                                               .font = "Lato-Black", .maxWidth = 120});
    loyaltyscreen::comeIn(*tweens_, badge, -100, false, 750, 150, ease::outBack);
    if (engine::setFillEffect(*gem, "brightness")) {
        engine::setEffectParam(*gem, "intensity", 1);
        shine(tweens_, gem, 0, 100, 500);
    }
}

void LoyaltyGiftOverlay::buildControls(engine::Group& content) {
    auto make = [&content](const char* slug, std::function<void()> onTap) {
        auto view = kit::Interface::createTextButton(&content, {.text = loyaltyscreen::upper(slug), .size = 18,
                                                                .font = "Lato-Black", .y = kControlY},
                                                     "loyalty/offer_btn", std::move(onTap))
                        .view;
        // Fully inside the screen, however tall the button's picture is.
        view->setY(std::min(kControlY, bottomEdge() - view->height() / 2 - kEdgeGap));
        return view;
    };
    open_ = make("loyalty.gift_button_open", guarded(&LoyaltyGiftOverlayBase::open));
    open_->setName("loyalty.gift.open");
    collect_ = make("loyalty.gift_button_collect", guarded(&LoyaltyGiftOverlayBase::collect));
    collect_->setName("loyalty.gift.collect");
    collect_->setVisible(false);
}

std::vector<json> LoyaltyGiftOverlay::displayOrder(const json& items) const {
    return std::vector<json>(items.begin(), items.end());
}

LoyaltyGiftOverlayBase::Reward LoyaltyGiftOverlay::makeReward(const json& item) {
    auto icon = LoyaltyGiftRewardIcon::createItem(item);
    Reward reward;
    reward.view = icon->view();
    reward.hideBottom = [icon] { icon->visibleBottom(false); };
    reward.showBottom = [weak = std::weak_ptr<LoyaltyGiftRewardIcon>(icon)] {
        if (auto shown = weak.lock()) shown->showBottomDesc();
    };
    reward.owner = icon;
    return reward;
}

std::vector<LoyaltyGiftOverlayBase::Place> LoyaltyGiftOverlay::layout(const std::vector<Reward>& rewards) const {
    std::vector<double> widths;
    for (const auto& reward : rewards) widths.push_back(reward.view->width());
    return rowPlaces(widths);
}

void LoyaltyGiftOverlay::onBoxOpened() {
    tweens_->to(lid_, {.y = lid_->y() - 120, .timeMs = 400, .easing = ease::outCirc});
}

void LoyaltyGiftOverlay::onRevealed() {
    tweens_->to(rays_, {.alpha = 0.0, .timeMs = 300});
    // The call to open the box has done its work; gone, it leaves the row of rewards free to read.
    if (desc_) tweens_->to(desc_, {.alpha = 0.0, .timeMs = 300});
}
