#include "src/view/shop/overlay.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/adManager.h"
#include "src/manager/apiManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/assetManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/storeManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/shop/component/bottomBar.h"
#include "src/view/shop/component/chipsCard.h"
#include "src/view/shop/coupon.h"
#include "src/view/shop/paymentMultiCountdown.h"
#include "src/view/shop/realWebView.h"
#include "src/view/shop/shopInfoBubble.h"
#include "src/view/shop/component/extraCard.h"
#include "src/view/shop/component/freeCard.h"
#include "src/view/shop/component/jokerCard.h"
#include "src/view/shop/component/offerCard.h"
#include "src/view/shop/component/productList.h"
#include "src/view/shop/component/videoAdsIcon.h"
#include "src/view/ui/mainbar-v2/components/JokerWalletComponentClass.h"
#include "src/view/ui/mainbar-v2/components/WalletComponentClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
using nlohmann::json;

namespace {

constexpr const char* kShopOverlayContext = "shop card list";
// The tombola teaser sits in the top bar right of the back button, shrunk to
// the bar's height: below the bar it would lie over the first card's title.
// The picture arrives later, so its place counts with the teaser art's size.
constexpr double kTombolaWidth = 160, kTombolaHeight = 80, kTombolaGap = 6, kTombolaBarMargin = 4;
// The top bar is 36 high, so the cards' top edges (36 below the screen's top
// with the row 109 above the middle) meet it without passing under it.
constexpr double kRowHeight = 300, kRowY = -109, kNotchOffset = 25, kTopBarHeight = 36;
// The status's info button, from the status's middle.
constexpr double kInfoX = -55;
// The video-ad icon keeps this far left of a card's flag it would lie on.
constexpr double kIconFlagGap = 4;
// A chips card's item picture offset by its 1-based place in the card list.
constexpr double kCardItemYPos[] = {-70, -70, -70, -70, -70, -75, -75};

// The label before a section of the row; its picture is in the player's language.
class SectionSeparator : public ShopCard {
public:
    explicit SectionSeparator(std::string kind) : kind_(std::move(kind)) {
        view_ = _newGrp();
        view_->setName("shop.separator." + kind_);
        const std::string folder = kind_ == "chips" ? "shop/devider_chips/devider_" : "shop/devider_jokers/devider_";
        _newImg(view_, folder + _locale());
    }
    std::string getCardType() const override { return "seperator"; }
    std::string sectionType() const override { return kind_; }
    void destroy() override {}

private:
    std::string kind_;
};

// The shown flags of the cards under group, in content units.
void collectFlags(const engine::Group& group, std::vector<engine::Bounds>& out) {
    for (const auto& child : group.children()) {
        if (!child->isVisible()) continue;
        const std::string& name = child->name();
        if (name.starts_with("flag.") && name != "flag.text") {
            out.push_back(child->contentBounds());
        } else if (auto* inner = dynamic_cast<const engine::Group*>(child.get())) {
            collectFlags(*inner, out);
        }
    }
}

bool jokersVisible() { return FeatureConfigManager::isValue("joker", "visible"); }

// Texts of the top bar in the shop's theme colours.
TextOption topBarText(std::string text, double size) {
    TextOption o;
    o.text = std::move(text);
    o.size = size;
    o.color = "FFFFFF";
    o.shadowColor = "000000";
    o.shadowAlpha = 0.7;
    return o;
}

}  // namespace

void ShopOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    ++showing_;
    offerManager->offerHardBlockSeconds(kOfferBlockSeconds, kOfferBlock);
    firebaseManager->trackEvent("shop_open", json::object(), "shop");
    present();
}

void ShopOverlay::present() {
    BaseOverlay::present();
    auto background = _newImg(content(), "splashscreen/background");
    Utils::stopPropagation(*background);
    auto dim = engine::Rect::create(content().get(), 0, 0, _screenWidth(), _screenHeight());
    dim->setFillColor(0, 0, 0);
    dim->setAlpha(0.7);

    productList->init(0, _screenWidth(), kRowHeight);
    addToContent(productList->view());
    buildTopBar();
    buildTombolaTeaser();
    buildBottomStrip();
    loadChipsAndExtraCards();
    watchPaymentMultiplier();
    const auto& data = params().data();
    if (const std::string section = engine::json::getString(data, "scrollToSeparator", "", kModule); !section.empty()) {
        productList->scrollToSeparator(section);
    }
}

void ShopOverlay::buildTopBar() {
    topBar_ = _newGrp(content());
    topBar_->setName("shop.topbar");
    topBar_->setY(-_screenHeight() / 2 + kTopBarHeight / 2);
    // A screen wider than the plate's picture gets it stretched to both
    // edges, so the back button never stands on a bare strip.
    auto plate = _newImg(topBar_, "shop/overlay/topbar_bg");
    if (plate->width() < _screenWidth()) plate->setWidth(_screenWidth());
    topBarPlate_ = plate;

    auto backImage = _newImg("shop/overlay/topbar_btn_back");
    std::weak_ptr<Overlay> weak = weak_from_this();
    back_ = TouchGroupButton::create(backImage, [this, weak] {
        if (weak.expired()) return;
        // An open payment page closes first; the shop stays.
        if (webView_) {
            webView_->closeWebLayer(true);
        } else {
            // Stays while a booking is under way, so its answer shows here.
            uiManager->closeByPlayer();
        }
    });
    back_->view()->setName("shop.back");
    back_->view()->setX(-_screenWidth() / 2 + 30);
    topBar_->insert(back_->view());

    // Wide screens spread the wallets with the content.
    const double half = layoutManager->getCenterX();
    const double spread = half / 240 > 1 ? half / 240 - 0.01 : 1;
    wallet_ = std::make_unique<WalletComponentClass>("shopWallet");
    wallet_->view()->setX(kWalletX * spread);
    topBar_->insert(wallet_->view());
    if (jokersVisible()) {
        jokerWallet_ = std::make_unique<JokerWalletComponentClass>("shopJokerWallet");
        jokerWallet_->content()->setX(kJokerWalletX * spread);
        topBar_->insert(jokerWallet_->content());
        // The two plates keep their places but shrink together until they
        // stand apart and the joker plate ends inside the screen.
        const double chipsHalf = wallet_->view()->width() / 2, jokerHalf = jokerWallet_->content()->width() / 2;
        const double gap = 8, between = (kJokerWalletX - kWalletX) * spread - gap;
        const double room = _screenWidth() / 2 - kJokerWalletX * spread - gap;
        double fit = 1;
        if (chipsHalf + jokerHalf > between) fit = between / (chipsHalf + jokerHalf);
        if (jokerHalf * fit > room && room > 0) fit = room / jokerHalf;
        wallet_->view()->setScale(fit, fit);
        jokerWallet_->content()->setScale(fit, fit);
    }
    buildLoyaltyStatus();
}

void ShopOverlay::buildLoyaltyStatus() {
    const int rank = loyaltyManager->getCurrentRank();
    const std::string name = LoyaltyManager::getLoyaltyRankName(rank);
    const bool none = name == "none";
    auto status = _newGrp(topBar_);
    status->setName("shop.loyalty");
    status->setX(-60);
    auto label = Utils::createTextOption(status.get(), topBarText(S_("shop.loyalty_status"), 10));
    label->group()->setY(-7);
    auto rankName =
        Utils::createTextOption(status.get(), topBarText(S_(none ? "loyalty.statename_nostate" : "loyalty.statename_" + name), 12));
    rankName->group()->setY(8);
    rankName->group()->setName("shop.loyalty.rank");
    auto icon = _newImg(none ? "loyalty_internal/icon_big_none" : "loyalty_internal/ico_big_" + name);
    icon->setScale(none ? 1 : 0.35, none ? 1 : 0.35);
    icon->setName("shop.loyalty.icon");
    // The loyalty overlay takes the shop's place; when it closes the shop
    // comes back with the data of this opening (no refresh, no hide callback).
    rankIcon_ = TouchGroupButton::create(icon, [] {
        loyaltyManager->showOverlay([session = loginSession->token()] {
            if (!LoginSession::isLive(session)) return;
            uiManager->showOverlay(kModule, {}, {}, {.ignoreBlock = true});
        });
    });
    rankIcon_->view()->setName("shop.loyalty.rankButton");
    rankIcon_->view()->setX(95);
    status->insert(rankIcon_->view());

    // Close to the status it explains, clear of the payment-multiplier badge
    // at the back button.
    auto info = _newImg(status, "shop/overlay/topbar_btn_info");
    info->setX(kInfoX);
    TextOption bubbleText;
    bubbleText.text = S_("shop.status_desc");
    bubbleText.size = 10;
    bubbleText.font = FNT->bold();
    bubbleText.color = "000000";
    bubbleText.maxAreaWidth = 140;
    bubbleText.maxHeight = 50;
    infoBubble_ = std::make_unique<ShopInfoBubble>(status.get(), bubbleText);
    infoBubble_->view()->setPosition(kInfoX, 50);
    // One hit area over the status texts and the info button toggles the bubble.
    auto hit = engine::Rect::create(status.get(), -20, 0, 120, kTopBarHeight);
    hit->setAlpha(0.01);
    hit->setName("shop.loyalty.hit");
    ShopInfoBubble* bubble = infoBubble_.get();
    hit->addTapListener([bubble](const engine::TapEvent&) {
        if (bubble->isShowing()) {
            bubble->hide();
        } else {
            bubble->show();
        }
        return true;
    });
}

void ShopOverlay::watchPaymentMultiplier() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweenGroup()->timer(
        PaymentMultiCountdown::kTickMs,
        [this, weak] {
            if (!weak.expired() && !isDestroyed()) updatePaymentMultiplier();
        },
        0, true);
}

void ShopOverlay::updatePaymentMultiplier() {
    const bool active = dataManager->getPaymentMulti() > 1 &&
                        dataManager->getPaymentMultiExpire() - static_cast<double>(dataManager->getServerTime()) > -1;
    const double iconScale = active ? kVideoIconActiveScale : 1;
    if (videoAdIcon_) videoAdIcon_->view()->setScale(iconScale, iconScale);
    if (!active) {
        multiBadge_.reset();
        return;
    }
    if (multiBadge_ || !topBar_) return;
    multiBadge_ = std::make_unique<PaymentMultiCountdown>(tweenGroup());
    const bool narrow = layoutManager->getWidth() <= 480;
    const double border = narrow ? 0 : 10;
    if (narrow) multiBadge_->view()->setScale(0.8, 0.8);
    const double backRight = back_ ? back_->view()->x() + back_->view()->width() / 2 : -_screenWidth() / 2;
    multiBadge_->view()->setPosition(backRight + border + 5 + multiBadge_->view()->width() / 2, 5);
    topBar_->insert(multiBadge_->view());
}

void ShopOverlay::buildTombolaTeaser() {
    if (!shopTombolaManager.exists() || !shopTombolaManager->isFeatureEnabled() || shopTombolaManager->isTombolaDone())
        return;
    auto picture =
        assetManager->getRemoteImage("events/shoptombola" + shopTombolaManager->getTheme() + "-event/shop_teaser.png");
    // The teaser's place takes taps at its full size while its picture is
    // still on its way (or never comes).
    auto face = kit::_newGrp();
    face->insert(picture);
    auto area = engine::Rect::create(face.get(), 0, 0, kTombolaWidth, kTombolaHeight);
    area->setVisible(false);
    area->setHitTestable(true);
    tombolaTeaser_ = TouchGroupButton::create(face, [] { shopTombolaManager->showMyTicketsOverlay(); });
    tombolaTeaser_->view()->setName("shop.tombola");
    auto& view = *tombolaTeaser_->view();
    const double scale = (kTopBarHeight - kTombolaBarMargin) / kTombolaHeight;
    view.setScale(scale, scale);
    // A payment-multiplier badge already right of the back button keeps its
    // place; the teaser follows it.
    double left = back_ ? back_->view()->x() + back_->view()->width() / 2 : -_screenWidth() / 2;
    if (multiBadge_ && multiBadge_->view()->parent() == topBar_.get())
        left = std::max(left, multiBadge_->view()->x() + multiBadge_->view()->width() / 2);
    view.setPosition(left + kTombolaGap + kTombolaWidth * scale / 2, -_screenHeight() / 2 + kTopBarHeight / 2);
    content()->insert(tombolaTeaser_->view());
}

void ShopOverlay::buildBottomStrip() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    if (shopManager->isShopBarFeatureEnabled()) {
        bottomBar_ = ShopBottomBar::init(ShopBottomBar::createDataVo([this, weak] {
            if (!weak.expired() && !isDestroyed()) openCoupon();
        }));
        content()->insert(bottomBar_->getView());
        return;
    }
    // Low in the corner, under the cards' bottom edge: the flags hanging under
    // the buy buttons and the last card's corner pass above the icon.
    const double bottom = _screenHeight() / 2 - 16, right = _screenWidth() / 2 - 40;
    videoAdIcon_ = createVideoAdsIcon([this, weak] {
        if (!weak.expired()) openVideoAd();
    });
    videoAdIcon_->view()->setPosition(right, bottom);
    content()->insert(videoAdIcon_->view());
    if (!dataManager->isFeatureEnabled("shop_couponcode")) return;
    auto couponImage = _newGrp();
    _newImg(couponImage, "shop/overlay/topbar_btn_voucher");
    auto text = topBarText(S_("shop.voucher"), 10);
    text.maxAreaWidth = 65;
    Utils::createTextOption(couponImage.get(), text);
    coupon_ = TouchGroupButton::create(couponImage, [this, weak] {
        if (!weak.expired()) openCoupon();
    });
    coupon_->view()->setName("shop.coupon");
    coupon_->view()->setPosition(-right, bottom);
    content()->insert(coupon_->view());
}

void ShopOverlay::loadChipsAndExtraCards() {
    const double offset = deviceConfig->hasNotch() ? kNotchOffset : 0;
    productList->view()->setPosition(offset - _screenWidth() / 2, kRowY);
    productList->fillEntries(shopEntries());
    keepVideoAdIconOffFlags();
}

void ShopOverlay::keepVideoAdIconOffFlags() {
    if (!videoAdIcon_ || !productList->view()) return;
    std::vector<engine::Bounds> flags;
    collectFlags(*productList->view(), flags);
    // On a wide screen a flagged card can stand in the corner with the row at
    // its start: the icon then moves left along the bottom edge, past each
    // flag it would lie on, as long as it stays in the screen's right half.
    auto& icon = *videoAdIcon_->view();
    const double corner = icon.x();
    for (std::size_t pass = 0; pass <= flags.size(); ++pass) {
        const engine::Bounds at = icon.contentBounds();
        const auto hit = std::find_if(flags.begin(), flags.end(),
                                      [&at](const engine::Bounds& flagAt) { return flagAt.intersects(at); });
        if (hit == flags.end()) return;
        icon.setX(icon.x() - (at.xMax - hit->xMin) - kIconFlagGap);
        if (icon.x() < 0) break;
    }
    icon.setX(corner);
}

std::vector<ProductEntry> ShopOverlay::shopEntries() {
    std::vector<ProductEntry> out;
    WalletComponentClass* wallet = wallet_.get();
    std::weak_ptr<Overlay> weak = weak_from_this();
    OpenAlternativeShop openAlternativeShop = [this, weak](const std::string& slug,
                                                           const std::optional<std::string>& cartId) {
        if (!weak.expired()) this->openAlternativeShop(slug, cartId);
    };
    const auto separator = [](const std::string& kind) {
        return ProductEntry{"seperator", kind, [kind] { return std::make_shared<SectionSeparator>(kind); }};
    };
    bool chipsSeparator = false, jokerSeparator = false;
    const json list = shopManager->getShopConfigList();
    std::size_t position = 0;
    for (const auto& entry : list.is_array() ? list : json::array()) {
        ++position;
        if (!entry.is_object()) continue;
        if (engine::json::getBool(entry, "internal", false, kShopOverlayContext)) break;
        const std::string type = engine::json::getString(entry, "cardType", "", kShopOverlayContext);
        if (type == "chips") {
            if (!chipsSeparator) out.push_back(separator("chips"));
            chipsSeparator = true;
            json product = entry;
            if (position <= std::size(kCardItemYPos)) product["itemOffsetY"] = kCardItemYPos[position - 1];
            out.push_back({"chips", {}, [product, openAlternativeShop] {
                               return std::shared_ptr<ShopCard>(chipsCard::create(product, openAlternativeShop));
                           }});
        } else if (type == "offer") {
            out.push_back({"offer", {}, [entry, openAlternativeShop] {
                               return std::shared_ptr<ShopCard>(offerCard::create(entry, openAlternativeShop));
                           }});
        } else if (type == "jackpotJoker") {
            if (!jokersVisible()) continue;
            if (!jokerSeparator) out.push_back(separator("jackpotJoker"));
            jokerSeparator = true;
            // A joker card stands in the row as a chips card.
            out.push_back({"chips", {}, [entry, openAlternativeShop] {
                               return std::shared_ptr<ShopCard>(jokerCard::create(entry, openAlternativeShop));
                           }});
        } else {
            out.push_back({"extra", {}, [entry, openAlternativeShop] {
                               return std::shared_ptr<ShopCard>(ExtraCard::create(entry, openAlternativeShop));
                           }});
        }
    }
    out.push_back({"free", {}, [wallet, weak] {
                       return std::shared_ptr<ShopCard>(FreeCard::create([wallet, weak]() -> std::pair<double, double> {
                           if (weak.expired() || !wallet) return {0, 0};
                           return wallet->getCoinIconPosition();
                       }));
                   }});
    return out;
}

void ShopOverlay::openVideoAd() { adManager->startVideoAd(false); }

void ShopOverlay::openCoupon() { addToContent(coupon::show()); }

void ShopOverlay::openAlternativeShop(const std::string& itemSlug, const std::optional<std::string>& shoppingCartId) {
    std::string service;
    json body = json::object();
    if (!itemSlug.empty()) {
        service = "shop/urlByShopItem";
        body["shopItemSlug"] = itemSlug;
    } else if (shoppingCartId && !shoppingCartId->empty()) {
        service = "shop/urlByShoppingCartId";
        body["shoppingCartId"] = *shoppingCartId;
    } else {
        return;
    }
    std::weak_ptr<Overlay> weak = weak_from_this();
    const auto showing = showing_;
    apiManager->request(
        service,
        [this, weak, showing](const json& reply) {
            if (weak.expired() || isDestroyed() || showing != showing_) return;  // the shop closed meanwhile
            openWebViewShop(reply);
        },
        {}, body);
}

void ShopOverlay::openWebViewShop(const json& data) {
    if (webView_) return;  // one payment page at a time
    const std::string url = engine::json::getString(data, "url", "", kModule);
    if (url.empty()) return;
    std::weak_ptr<Overlay> weak = weak_from_this();
    webView_ = RealWebView::create(content(), url, tweenGroup(), [this, weak](const std::string& kind, const std::string& text) {
        if (weak.expired()) return;
        if (kind == RealWebView::ON_WEB_VIEW_MESSAGE) realVuzidiManager->validateAlternativeShopResponse(text);
        if (kind == RealWebView::ON_CLOSE) {
            webView_.reset();
            stretchTopBarPlate(kTopBarHeight);
        }
    });
    if (!webView_ || !topBar_) return;
    webView_->keepUnder(*topBar_);
    // The page leaves a strip a little taller than the bar above itself: the
    // plate fills it while the page is open, so no band of the page's
    // backdrop shows between them.
    stretchTopBarPlate(RealWebView::kStrip);
}

void ShopOverlay::stretchTopBarPlate(double height) {
    if (!topBarPlate_) return;
    topBarPlate_->setHeight(height);
    topBarPlate_->setY((height - kTopBarHeight) / 2);
}

bool ShopOverlay::isBusy() const { return storeManager.exists() && storeManager->isPurchaseUnderWay(); }

bool ShopOverlay::takeBackKey() {
    auto page = webView_;
    if (!page) return false;
    page->closeWebLayer(true);
    return true;
}

void ShopOverlay::destroy() {
    BaseOverlay::destroy();
    productList->destroy();
    coupon::close();
    if (auto open = std::move(webView_)) open->closeWebLayer(false);
    webView_.reset();
    for (auto* button : {&back_, &videoAdIcon_, &coupon_, &rankIcon_, &tombolaTeaser_}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    multiBadge_.reset();
    if (infoBubble_) infoBubble_->destroy();
    infoBubble_.reset();
    if (bottomBar_) bottomBar_->destroy();
    bottomBar_.reset();
    if (wallet_) wallet_->destroy();
    wallet_.reset();
    if (jokerWallet_) jokerWallet_->destroy();
    jokerWallet_.reset();
    topBar_.reset();
    topBarPlate_.reset();
    productList->destroy();
    offerManager->removeHardBlock(kOfferBlock);
}

void registerShopOverlay(OverlayRegistry& registry) {
    registry.add(ShopOverlay::kModule, [] { return std::make_shared<ShopOverlay>(); });
}
