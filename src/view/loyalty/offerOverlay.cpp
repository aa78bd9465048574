#include "src/view/loyalty/offerOverlay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/loyaltymanager/LoyaltyLinks.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/loyalty/screenKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"

namespace ease = engine::easing;
namespace jr = engine::json;
using nlohmann::json;

namespace {
constexpr double kIconStep = 120, kIconScale = 0.9;
constexpr double kGemScale = 0.85;
// The headline's text stays inside its plate; headline and buy button keep
// this gap to the screen's edges.
// The goods row stands high enough in the panel that its labels end above
// the price, which ends above the buy button.
constexpr double kTitleInset = 40, kOfferEdgeGap = 6, kPriceY = 68, kGoodsY = -6;
// The middle of the goods (from the symbols' tops to the labels' feet) lies
// this far below the row's line at full size: a row shrunk to fit keeps that
// middle, so the room above and below it stays even.
constexpr double kGoodsMiddle = 14;

int rankShown(const json& record) {
    for (const char* key : {"newLevel", "currentLevel"}) {
        if (auto level = jsonvalues::toNumber(jr::field(record, key))) {
            return static_cast<int>(jr::wholeNumber(*level, 0, jr::range::kLevel, "loyalty offer:level"));
        }
    }
    return 1;
}
}  // namespace

LoyaltyOfferOverlay::Look LoyaltyOfferOverlay::lookOf(const json& record) {
    const std::string type = jr::getString(record, "offerType");
    const double points = jsonvalues::toNumber(jr::field(record, "missingPoints")).value_or(0);
    const std::string key = LoyaltyManager::getLoyaltyRankName(rankShown(record));
    if (type == "regulation-drop")
        return {kit::S_("loyalty.offer_holdstate_title"),
                kit::S_("loyalty.offer_holdstate_desc", {{"statuspoints", kit::Utils::formatNumber(points)},
                                                         {"savestatus", kit::Utils::toUpper(key)}}),
                true};
    if (type == "regulation-offer")
        return {kit::S_("loyalty.offer_lastchance_title"), kit::S_("loyalty.offer_lastchance_desc"), false};
    if (type == "level-dropped")
        return {kit::S_("loyalty.offer_dropped_title"), kit::S_("loyalty.offer_dropped_desc", {{"points", kit::Utils::formatNumber(points)}}),
                true};
    return {kit::S_("loyalty.offer_monthy_title"), kit::S_("loyalty.offer_monthy_desc"), false};
}

std::optional<std::string> LoyaltyOfferOverlay::backendProductId(const json& record) {
    std::string slug = jr::getString(record, "slug");
    if (slug.empty()) slug = jr::getString(jr::field(record, "specialOffer"), "slug");
    if (slug.empty()) return std::nullopt;
    return slug;
}

const json& LoyaltyOfferOverlay::goodsOf(const json& record) {
    const auto& special = jr::field(record, "specialOffer");
    return special.is_object() ? jr::field(special, "goods") : jr::field(record, "goods");
}

double LoyaltyOfferOverlay::rowScale(std::size_t goodsCount) {
    switch (goodsCount) {
        case 4: return 0.8;
        case 5: return 0.65;
        case 6: return 0.57;
        default: return 1;
    }
}

LoyaltyOfferOverlay::~LoyaltyOfferOverlay() {
    if (view_) destroy();
}

void LoyaltyOfferOverlay::init(const OverlayParams& params) {
    if (view_) destroy();
    record_ = params.data();
    look_ = lookOf(record_);
    storeProductId_ = productids::getMappedProductId(backendProductId(record_));
    tweens_ = TWEEN->createTweenGroup();
    build();
    enter();
}

void LoyaltyOfferOverlay::build() {
    const auto [w, h] = layoutManager->getActualSize();
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("loyalty.offer");
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    loyaltyscreen::darkener(*view_, 0.8);
    const double shift = look_.badge ? 30 : 0;

    headline_ = kit::_newGrp(view_);
    auto title = kit::_newImg(headline_, "loyalty/offer_title");
    kit::Utils::createTextOption(headline_.get(), {.text = kit::Utils::toUpper(look_.headline), .size = 24,
                                                   .font = "Lato-Black", .color = kit::Utils::gradient("fff6d2", "f5c453"),
                                                   .maxWidth = std::max(60.0, title->width() - kTitleInset)});
    // On a short screen the headline comes down until it fits below the top edge.
    headline_->setY(std::max(-125 - shift, -h / 2 + title->height() / 2 + kOfferEdgeGap));
    if (look_.badge) {
        const std::string key = LoyaltyManager::getLoyaltyRankName(rankShown(record_));
        badge_ = kit::_newGrp(view_);
        badge_->setName("loyalty.offer.badge");
        badge_->setY(-80);
        kit::_newImg(badge_, "loyalty/newstatus_label");
        // A little under its own size: the gem's tips keep clear of the
        // headline above and of the panel's frame line below.
        auto gem = kit::_newImg(badge_, "loyalty_internal/ico_big_blank_" + key);
        gem->setX(-60);
        gem->setScale(kGemScale, kGemScale);
        kit::Utils::createTextOption(badge_.get(), {.text = loyaltyscreen::upper("loyalty.statename_" + key),
                                                    .size = 16, .font = "Lato-Black", .x = 20, .maxWidth = 120});
    }
    buildPanel();
    // With a badge the panel lies above the headline, below the badge it
    // would otherwise hide.
    if (look_.badge) view_->insert(static_cast<std::size_t>(std::max(0, view_->indexOf(*badge_))), panel_);

    buy_ = kit::Interface::createTextButton(view_.get(), {.text = loyaltyscreen::upper("shop.buy_now_button"),
                                                          .size = 18, .font = "Lato-Black", .y = 120 + shift},
                                            "loyalty/offer_btn", [this] { buy(); })
               .view;
    buy_->setName("loyalty.offer.buy");
    // Fully inside the screen, however tall the button's picture is. Sold on
    // the out-of-store page, the panel shows no price: the button takes the
    // price's place inside the panel instead of straddling its frame line.
    const double buyY = dataManager->isAlternativeShop() ? panel_->y() + kPriceY : 120 + shift;
    buy_->setY(std::min(buyY, h / 2 - buy_->height() / 2 - kOfferEdgeGap));
    close_ = kit::Interface::createCloseButton(view_.get(), [this] { close(); }, "loyalty/offer_close").view;
    close_->setName("loyalty.offer.close");
    close_->setPosition(w / 2 - 30, -h / 2 + 30);
}

void LoyaltyOfferOverlay::buildPanel() {
    panel_ = kit::_newGrp(view_);
    // Lower under a badge, yet high enough that the buy button below it
    // stays clear of its frame on the screen.
    panel_->setY(look_.badge ? 30 : 10);
    auto background = kit::_newImg(panel_, "loyalty/offer_bg");
    const double panelW = std::max(background->width(), 400.0);
    loyaltyscreen::text(*panel_, look_.description, 13, -60, panelW - 40);
    price_ = kit::Utils::createTextOption(panel_.get(), {.text = loyaltyLinks->productPrice(storeProductId_.value_or("")),
                                                         .size = 20, .font = "Lato-Black", .y = kPriceY});
    // Sold on the out-of-store page, the product is never loaded from a store:
    // its page names the price, and a "0.00 €" here would be a false one.
    price_->group()->setVisible(!dataManager->isAlternativeShop());

    row_ = kit::_newGrp(panel_);
    row_->setName("loyalty.offer.goods");
    const auto& goods = goodsOf(record_);
    double x = 0;
    if (goods.is_array()) {
        for (const auto& entry : goods) {
            auto icon = rewardIcon::createItem(entry);
            if (!icon->isValidItem()) {
                icon->destroy();
                continue;
            }
            icon->getView()->setScale(kIconScale, kIconScale);
            icon->getView()->setX(x);
            row_->insert(icon->getView());
            goods_.push_back(std::move(icon));
            x += kIconStep;
        }
    }
    const double rowW = goods_.empty() ? 0 : x - kIconStep + kIconStep * kIconScale;
    // Too wide for the panel: scaled by the length of the list, skipped entries counted.
    double scale = 1;
    if (rowW > background->width() - 50) scale = rowScale(goods.is_array() ? goods.size() : 0);
    row_->setScale(scale, scale);
    row_->setPosition(-(x - kIconStep) * scale / 2, kGoodsY + kGoodsMiddle * (1 - scale));
    for (std::size_t n = 1; n <= goods_.size(); ++n)
        goods_[n - 1]->showAnimation(100 + 200 * static_cast<std::int64_t>(n));
}

void LoyaltyOfferOverlay::enter() {
    loyaltyscreen::comeIn(*tweens_, headline_, -50, false, 500, 0, ease::outBack);
    loyaltyscreen::comeIn(*tweens_, badge_, -100, false, 750, 150, ease::outBack);
    loyaltyscreen::comeIn(*tweens_, panel_, 100, false, 750, 300, ease::outBack);
    loyaltyscreen::comeIn(*tweens_, buy_, 50, true, 400, 400, ease::outCirc);
    soundManager->playDelayedSound("offer_sound", 10);
    soundManager->playDelayedSound("pop1", 810);
    soundManager->playDelayedSound("pop1", 1100);
}

void LoyaltyOfferOverlay::buy() {
    if (!storeProductId_) return;
    uiManager->showWaitBlocker();
    loyaltyManager->purchaseOffer(*storeProductId_, backendProductId(record_), [](std::optional<int> status) {
        uiManager->hideWaitBlocker();
        if (status && *status == -1) return;
        // A late result must not close another screen opened meanwhile.
        if (uiManager->getCurrentOverlayName() == std::optional<std::string>(kModule)) uiManager->hideOverlay();
        connectionManager->makeHeartbeat();
    });
}

void LoyaltyOfferOverlay::close() {
    uiManager->hideOverlay();
    connectionManager->makeHeartbeat();
}

void LoyaltyOfferOverlay::destroy() {
    if (tweens_) tweens_->cancelAll();
    tweens_.reset();
    soundManager->stopAllDelayedSounds();
    for (auto& icon : goods_) icon->destroy();
    goods_.clear();
    if (view_) view_->removeSelf();
    view_.reset();
    headline_.reset();
    badge_.reset();
    panel_.reset();
    row_.reset();
    buy_.reset();
    close_.reset();
    price_.reset();
}
