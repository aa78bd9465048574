/*
 * Runs the real-money cashier as one overlay: a strip of package cards, an info bar below it and a
 * top bar, all inside a slider group that moves in from the right and out again. Package data
 * becomes a sorted card list, and a tapped card asks for a payment address and opens it as a web
 * page. The payout wizard, the personal data form and the history replace the strip while they are
 * open, and back unwinds these layers one at a time. Delayed callbacks hold a weak copy of the
 * showing token, which teardown drops first, so late answers do nothing.
 */
#include "src/view/shop/overlayReal.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/shop/realWebView.h"
#include "src/view/transaction-history/transHistoryComponentView.h"
#include "src/view/transaction-iban/components/sendPersonalInfoView.h"
#include "src/view/transaction-iban/transActionComponentView.h"
#include "src/view/ui/mainbar-v2/components/WalletRealVuzidiComponentClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace ease = engine::easing;

namespace {

// Context name handed to the JSON readers in this code.
constexpr const char* kRealShopContext = RealShopOverlay::kName;
// Screen positions count from the middle, so these distances are added to or taken from half the
// width or height. kStripTop is also the upper edge of the history.
constexpr double kStripTop = 50, kStepBelowCentre = 15, kNotchShift = 28, kWalletFromRight = 90;
// The history fills the screen from under the top bar down to a small margin
// above the bottom edge, so its list ends on the screen and scrolls to its
// last row; its heading replaces the sinking logo.
constexpr double kHistoryBottomGap = 8, kLogoSink = 20;
constexpr std::int64_t kHistoryHeadingInMs = 300, kHistoryHeadingOutMs = 200;

// Taps on the object, and nothing below it.
void onTap(engine::DisplayObject& object, std::function<void()> fn) {
    object.setHitTestable(true);
    object.addTouchListener([](const engine::TouchEvent&) { return true; });
    object.addTapListener([fn = std::move(fn)](const engine::TapEvent&) {
        fn();
        return true;
    });
}

// Personal data counts as known once it is an object with a non-empty email. The info line's
// wording and the choice between buying and opening the form both depend on this.
bool hasPersonalData() {
    const json& data = realVuzidiManager->getPersonalData();
    return data.is_object() && !engine::json::getString(data, "email", "", kRealShopContext).empty();
}

}  // namespace

// Turns the package list into card records ordered by chip amount. A package without a usable
// coins extra gives no card, and anything but an array gives an empty list.
std::vector<RealShopOverlay::CardEntry> RealShopOverlay::cardsOf(const json& packages) {
    std::vector<CardEntry> out;
    if (!packages.is_array()) return out;
    int position = 0;
    for (const auto& package : packages) {
        // Counts skipped packages too, so a number stays tied to the place in the list. If the
        // second of three packages has no coins, the cards get positions 1 and 3, and the names
        // "shop_1_package" and "shop_3_package".
        ++position;
        const json* coins = nullptr;
        const json& extras = engine::json::field(package, "extras");
        if (!extras.is_array()) continue;
        for (const auto& extra : extras) {
            if (engine::json::getString(extra, "type", "", kRealShopContext) != "coins") continue;
            const json& amount = engine::json::field(extra, "amount");
            // A zero can arrive as a number or as text; both mean that this extra grants no coins.
            if (amount.is_null() || amount == 0 || amount == "0") continue;
            // The loop runs on after a match, so with several usable coins extras the last one
            // sets the amount and the icon.
            coins = &extra;
        }
        if (!coins) continue;
        out.push_back({RealShopCard::createDataVo(engine::json::field(package, "id"), engine::json::field(package, "price"),
                                                  engine::json::field(package, "currency"),
                                                  engine::json::field(*coins, "amount"),
                                                  "shop_" + std::to_string(position) + "_package",
                                                  engine::json::field(package, "priceFormat"),
                                                  engine::json::field(*coins, "icon")),
                       position});
    }
    // Packages with equal amounts keep their order from the list. Sorting moves the cards only:
    // each keeps the position and package name it was given above.
    std::stable_sort(out.begin(), out.end(),
                     [](const CardEntry& a, const CardEntry& b) { return a.record.chipAmount < b.record.chipAmount; });
    return out;
}

// Starts a showing. The fresh token must exist before present runs, because the callbacks made
// there take weak copies of it. The offer block set here is lifted by destroy under the same
// reason.
void RealShopOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    showing_ = std::make_shared<int>(0);
    closing_ = false;
    offerManager->offerHardBlockSeconds(kOfferBlockSeconds, kOfferReason);
    firebaseManager->trackEvent("shop_open", json::object(), "shop");
    present();
}

// Builds the backdrop, which stays still, and then the slider with everything that moves. The top
// bar is built last so that it stands in front of the strip and the bottom bar.
void RealShopOverlay::present() {
    BaseOverlay::present();
    const auto [width, height] = layoutManager->getActualSize();
    auto backdrop = kit::_newImg(content(), "splashscreen/background");
    // A picture without a size would make the scale a division by zero, so it is left unscaled.
    // Width and height scale separately: a 480 wide picture on a 960 wide screen gets 2 across,
    // whatever its height needs.
    if (backdrop->width() > 0 && backdrop->height() > 0) {
        backdrop->setScale(width / backdrop->width(), height / backdrop->height());
    }
    kit::Utils::stopPropagation(*backdrop);
    auto shade = engine::Rect::create(content().get(), 0, 0, width, height);
    shade->setFillColor(0, 0, 0, 0.7);

    slider_ = kit::_newGrp(content());
    slider_->setName("realshop");
    // Starts a full width plus 100 to the right, out of sight, and slides to the middle. Closing
    // by back sends it to the same place.
    slider_->setX(width + 100);
    tweenGroup()->to(slider_, {.x = 0, .timeMs = kSlideMs, .easing = ease::inOutQuad});

    createShopCards();
    buildBottomBar();
    buildTopBar();

    std::weak_ptr<int> showing = showing_;
    // Any signal of the manager redraws the info line, so a newly stored email shows without
    // reopening the cashier. destroy removes the listener under the same key.
    realVuzidiManager->addSignalListener(kListener, [this, showing](const std::string&, const json&) {
        if (!showing.expired()) redrawBottomBarEdit();
    });
}

// Places the bar's parts from the screen's edges. On a 480 wide screen the back button stands at
// -210, the history button's left edge at -180 and the wallet at 150.
void RealShopOverlay::buildTopBar() {
    const auto [width, height] = layoutManager->getActualSize();
    const double top = -height / 2;
    topBar_ = kit::_newGrp(slider_);
    auto bar = kit::_newImg(topBar_, "realshop/topbar");
    // The bar spans the visible width exactly, whatever the art's width.
    bar->setWidth(width);
    topBar_->setY(top + bar->height() / 2);
    kit::Utils::stopPropagation(*bar);

    auto backButton = kit::_newImg(topBar_, "realshop/btn_back");
    backButton->setName("realshop.back");
    backButton->setX(-width / 2 + 30);
    onTap(*backButton, [this] { back(); });

    auto history = kit::_newGrp(topBar_);
    history->setName("realshop.history");
    auto historyImage = kit::_newImg(history, "realshop/btn_history");
    kit::Utils::createTextOption(history.get(), {.text = kit::S_("realshop.transaction_history"), .size = 10,
                                                 .font = FNT->zentrixBold(), .color = "ffffff",
                                                 .maxWidth = historyImage->width() * 0.9});
    history->setX(-width / 2 + 60 + historyImage->width() / 2);
    // The tap listener belongs to this group, so a strong pointer inside it would keep the group
    // alive forever.
    std::weak_ptr<engine::Group> weakHistory = history;
    onTap(*history, [this, weakHistory] {
        if (auto h = weakHistory.lock()) RealShopCard::pop(*tweenGroup(), h, 1.1);
        showHideTransactionHistory();
    });

    logo_ = kit::_newImg(topBar_, "realshop/shop_" + localizationManager->getLocaleShort());

    wallet_ = std::make_shared<WalletRealVuzidiComponentClass>(kWalletTag);
    wallet_->content()->setName("realshop.wallet");
    topBar_->insert(wallet_->content());
    wallet_->content()->setX(width / 2 - kWalletFromRight);
}

// Puts the bar flush with the bottom edge and fills in its info line through redrawBottomBarEdit.
void RealShopOverlay::buildBottomBar() {
    const auto [width, height] = layoutManager->getActualSize();
    bottomBar_ = kit::_newGrp(slider_);
    auto bar = kit::_newImg(bottomBar_, "realshop/bg_bottombar");
    bar->setWidth(width);
    kit::Utils::stopPropagation(*bar);
    bottomBar_->setY(height / 2 - bar->height() / 2);
    redrawBottomBarEdit();
}

// Replaces the info text and its button as a whole, as both change with the stored email. It may
// be called at any time: without a bottom bar it does nothing.
void RealShopOverlay::redrawBottomBarEdit() {
    if (!bottomBar_) return;
    if (personalGroup_) personalGroup_->removeSelf();
    personalGroup_ = kit::_newGrp(bottomBar_);
    const bool known = hasPersonalData();
    const std::string info =
        known ? kit::S_("realshop.info_your_email",
                        {{"email", engine::json::getString(realVuzidiManager->getPersonalData(), "email", "", kRealShopContext,
                                                            engine::json::kTextLimit)}})
              : kit::S_("realshop.info_not_set_data");
    // The text ends at x 0 and grows to the left, so an email of any length leaves the button
    // where it is, 10 to the right of the text's end.
    auto text = kit::Utils::createTextOption(personalGroup_.get(), {.text = info, .size = 11,
                                                                    .font = FNT->zentrixCondensedBold(),
                                                                    .color = "ffffff", .align = "right", .anchorX = 1});
    text->group()->setName("realshop.personalinfo");
    auto button = kit::_newGrp(personalGroup_);
    button->setName("realshop.editdata");
    auto image = kit::_newImg(button, "realshop/btn_personal_edit");
    kit::Utils::createTextOption(button.get(), {.text = kit::S_(known ? "realshop.edit_button" : "realshop.add_button"),
                                                .size = 11, .font = FNT->zentrixCondensedBold(), .color = "ffffff",
                                                .maxWidth = image->width() * 0.9});
    button->setX(10 + image->width() / 2);
    text->group()->setX(0);
    onTap(*button, [this] { openEditPersonalData(); });
}

// Slides the bar in or out. With a height of 320 and a bar of 40 it rests at y 140 and hides at
// 200, which puts its top edge 20 below the screen.
void RealShopOverlay::showBottomBar(bool show) {
    if (!bottomBar_) return;
    const auto [width, height] = layoutManager->getActualSize();
    (void)width;
    // The first child is the bar's picture; 40 stands in while the group is empty.
    const double barHeight = bottomBar_->numChildren() > 0 ? bottomBar_->child(0)->height() : 40;
    // The earlier slide has to stop first, or a hide still running would pull against a show that
    // follows it.
    tweenGroup()->cancel(bottomBar_);
    // Below the screen the bar is hidden, so nothing off the screen waits
    // for a touch.
    if (show) bottomBar_->setVisible(true);
    tweenGroup()->to(bottomBar_, {.y = show ? height / 2 - barHeight / 2 : height / 2 + barHeight,
                                  .timeMs = kBarMs, .easing = ease::inCubic,
                                  .onComplete = [show](engine::DisplayObject& bar) {
                                      // Only a finished hide makes the bar invisible, so it can be
                                      // seen all the way down.
                                      if (!show) bar.setVisible(false);
                                  }});
}

// Builds the payout tile that stands before the package cards. The caller places it and puts it
// into the scroll view.
std::shared_ptr<engine::Group> RealShopOverlay::cashOutTile(engine::Group& parent) {
    auto tile = kit::_newGrp(&parent);
    tile->setName("realshop.cashout");
    auto background = kit::_newImg(tile, "realshop/bg_tile_big");
    kit::_newImg(tile, "realshop/icon_cashout")->setY(-30);
    const double maxWidth = background->width() * 0.9;
    kit::Utils::createTextOption(tile.get(), {.text = kit::S_("realshop.teaser_cash_out"), .size = 16,
                                              .font = FNT->zentrixBoldItalic(), .color = "ffffff", .y = 45,
                                              .maxWidth = maxWidth});
    kit::Utils::createTextOption(tile.get(),
                                 {.text = kit::S_("realshop.teaser_coin_in_cash",
                                                  {{"value", realVuzidiManager->getCurrencyType()}}),
                                  .size = 16, .font = FNT->zentrixBoldItalic(), .color = "F5A800", .y = 70,
                                  .maxWidth = maxWidth});
    std::weak_ptr<engine::Group> weakTile = tile;
    std::weak_ptr<int> showing = showing_;
    // The wizard opens only after the tile's pop has had its time. The overlay may close during
    // that wait, hence the token check when the timer fires.
    onTap(*tile, [this, weakTile, showing] {
        if (auto t = weakTile.lock()) RealShopCard::pop(*tweenGroup(), t, 0.9);
        tweenGroup()->timer(kTilePopMs, [this, showing] {
            if (!showing.expired()) showTransactionComp();
        });
    });
    return tile;
}

// Lays out the strip: the payout tile first, then one slot per package. One index k is shared by
// cardEntries_, cards_ and the rows of the card window.
void RealShopOverlay::createShopCards() {
    const auto [width, height] = layoutManager->getActualSize();
    const bool notch = deviceConfig->hasNotch();
    shopItemContainer_ = kit::_newGrp(slider_);
    scroll_ = engine::widgets::ScrollView::create(shopItemContainer_.get(),
                                         {.left = -width / 2 + (notch ? kNotchShift : 0), .top = -height / 2 + kStripTop,
                                          .width = width, .height = height - 60, .scrollBar = false});
    // Measured inside the strip, which starts 50 below the screen's top and is 60 shorter than the
    // screen. A height of 320 gives a strip of 260 with its middle at 130.
    const double middle = (height - 60) / 2;
    const double x = kFirstCardX;
    auto tile = cashOutTile(*scroll_->content());
    tile->setPosition(x, middle);
    scroll_->insert(tile);
    // The cards are placed now and made only near the strip's frame, so a
    // long package list costs what its shown cards cost.
    if (cardWindow_) cardWindow_->clear();
    // Entries and empty slots must both be in place before the window gets its rows, because its
    // show and hide callbacks index them.
    cardEntries_ = cardsOf(realVuzidiManager->getCoinShopData());
    cards_.assign(cardEntries_.size(), nullptr);
    cardMiddle_ = middle;
    // The rows start half a gap past the tile's centre, as makeCard centres the first card a full
    // gap past it.
    std::vector<engine::widgets::RowSpan> spans =
        engine::widgets::evenRows(cardEntries_.size(), x + kCardGap / 2, kCardGap, kCardGap);
    // Without packages there is no last row to read, and the scroll width is left alone.
    if (!spans.empty()) scroll_->setScrollWidth(spans.back().to);
    cardWindow_ = engine::widgets::RowWindow::create(
        scroll_, {.horizontal = true, .around = width,
                  .show = [this](std::size_t k) { makeCard(k); },
                  .hide = [this](std::size_t k) {
                      // A card leaving the window's range is taken off the display and its slot
                      // goes back to null, so makeCard can fill it again later.
                      if (cards_[k]) cards_[k]->removeSelf();
                      cards_[k].reset();
                  }});
    cardWindow_->setRows(std::move(spans));
}

// Makes the card for slot k when the window asks for it. The payout tile holds the first place, so
// card 0 stands one gap after it, card 1 two gaps, and so on.
void RealShopOverlay::makeCard(std::size_t k) {
    std::weak_ptr<int> showing = showing_;
    const double x = kFirstCardX + kCardGap * static_cast<double>(k + 1);
    auto card = RealShopCard::create(*scroll_->content(), tweenGroup(), cardEntries_[k].record,
                                     [this, showing](const std::string& id) {
                                         if (!showing.expired()) buy(id);
                                     },
                                     x, cardMiddle_);
    card->setName("realshop.card." + std::to_string(cardEntries_[k].position));
    scroll_->insert(card);
    cards_[k] = card;
    // The strip ends where its last card's own box ends.
    if (k + 1 == cards_.size()) scroll_->setScrollWidth(card->contentToLocal({card->contentBounds().xMax, 0}).x + x);
}

// Slides the strip two screen widths to the right while fading it, or brings it back. Any slide
// still running is cancelled first, so the latest call decides where the strip ends.
void RealShopOverlay::showStrip(bool show) {
    if (!shopItemContainer_) return;
    const auto [width, height] = layoutManager->getActualSize();
    (void)height;
    tweenGroup()->cancel(shopItemContainer_);
    tweenGroup()->to(shopItemContainer_, {.x = show ? 0 : 2 * width, .alpha = show ? 1.0 : 0.0, .timeMs = kSlideMs,
                                          .easing = ease::inOutQuad});
}

// Asks for the payment address of a package and opens it. Without a known email the form opens
// instead, and the purchase isn't resumed afterwards: the strip returns and the player taps again.
void RealShopOverlay::buy(const std::string& packageId) {
    if (!hasPersonalData()) return openEditPersonalData();
    std::weak_ptr<int> showing = showing_;
    realVuzidiManager->getShopItemURL(
        [this, showing](std::optional<std::string> url) {
            // The address is dropped when the showing has ended, when none came, or when a page
            // already opened while it was on its way.
            if (showing.expired() || !url || webView_) return;
            createWebView(*url);
        },
        packageId);
}

// Opens the payment page inside the slider, one at a time. A refused address leaves webView_ null,
// so another purchase can be tried.
void RealShopOverlay::createWebView(const std::string& url) {
    if (webView_ || !slider_) return;
    std::weak_ptr<int> showing = showing_;
    webView_ = RealWebView::create(slider_, url, tweenGroup(),
                                   [this, showing](const std::string& kind, const std::string& text) {
                                       if (!showing.expired()) onWebViewMessage(kind, text);
                                   });
    if (!webView_) {
        engine::log::warn("cashier: the payment page address was refused; no page opens");
        return;
    }
    if (topBar_) webView_->keepUnder(*topBar_);
}

// Passes the page's messages to the manager and forgets the page once it reports its close. It
// does nothing while webView_ is null, as after back or the history button took the page out.
void RealShopOverlay::onWebViewMessage(const std::string& type, const std::string& data) {
    if (!webView_) return;
    if (type == RealWebView::ON_WEB_VIEW_MESSAGE) {
        realVuzidiManager->validateAlternativeShopResponse(data);
    } else if (type == RealWebView::ON_CLOSE) {
        webView_.reset();
    }
}

// Opens the payout wizard in two steps: the strip and the bar leave at once, and the wizard is
// built when the exchange data has arrived.
void RealShopOverlay::showTransactionComp() {
    // Once until the exchange data answered: two quick taps would stack two
    // wizards.
    if (transactionViewComp_ || exchangePending_ || !slider_) return;
    showStrip(false);
    showBottomBar(false);
    // From any scene but the lobby and the login (a slot game) the scene
    // first goes one step back.
    const std::string scene = uiManager->getCurrentSceneName();
    if (scene != kMainLobbyScene && scene != kLoginScene) uiManager->historyBack();
    exchangePending_ = true;
    std::weak_ptr<int> showing = showing_;
    realVuzidiManager->callExchangeConfigData([this, showing](bool ok, int) {
        if (showing.expired()) return;
        // Cleared before the checks below, so a failed or dropped answer doesn't block the next
        // try.
        exchangePending_ = false;
        // The history button may have taken the screen meanwhile.
        if (transactionViewComp_ || !slider_ || historyComp_) return;
        // Without exchange data there is no wizard to show, so the strip and the bar hidden at the
        // start come back.
        if (!ok) {
            showStrip(true);
            showBottomBar(true);
            return;
        }
        transactionViewComp_ = transActionComponentView::Component::init(transActionComponentView::createDataVo(
            [this, showing] {
                if (showing.expired()) return;
                showStrip(true);
                hideTransActionComp();
                showBottomBar(true);
            }));
        transactionViewComp_->getView()->setY(kStepBelowCentre);
        slider_->insert(transactionViewComp_->getView());
    });
}

// Takes the wizard out of the member before destroying it. This can run from the wizard's own
// close callback: the local pointer keeps it alive until destroy returns, and a nested call finds
// the member empty and stops.
void RealShopOverlay::hideTransActionComp() {
    if (!transactionViewComp_) return;
    auto wizard = std::move(transactionViewComp_);
    transactionViewComp_.reset();
    wizard->destroy();
}

// Shows the personal data form in place of the strip. Both the button in the bottom bar and a
// purchase without a known email lead here.
void RealShopOverlay::openEditPersonalData() {
    if (sendPersonalComp_ || !slider_) return;
    showStrip(false);
    showBottomBar(false);
    std::weak_ptr<int> showing = showing_;
    sendPersonalComp_ = sendPersonalInfoView::Form::init(sendPersonalInfoView::createDataVo([this, showing] {
        if (showing.expired()) return;
        removeEditPersonalData();
        showStrip(true);
    }));
    sendPersonalComp_->getView()->setY(kStepBelowCentre);
    slider_->insert(sendPersonalComp_->getView());
}

// Closes the form and brings back the bottom bar, but not the strip: each caller follows with
// showStrip(true).
void RealShopOverlay::removeEditPersonalData() {
    if (!sendPersonalComp_) return;
    auto step = std::move(sendPersonalComp_);
    sendPersonalComp_.reset();
    step->destroy(true);
    showBottomBar(true);
}

// Toggles the history, with historyComp_ telling whether it is open. A payment page, the wizard or
// the form is closed first in either case, so the history never shares the screen with them.
void RealShopOverlay::showHideTransactionHistory() {
    if (!slider_ || !topBar_) return;
    if (webView_) {
        auto page = std::move(webView_);
        webView_.reset();
        page->closeWebLayer(false);
    }
    hideTransActionComp();
    if (sendPersonalComp_) {
        auto step = std::move(sendPersonalComp_);
        sendPersonalComp_.reset();
        step->destroy(false);
    }
    const auto [width, height] = layoutManager->getActualSize();
    const double barHeight = topBar_->numChildren() > 0 ? topBar_->child(0)->height() : 90;
    if (historyComp_) {
        if (historyHeading_) {
            tweenGroup()->to(historyHeading_, {.y = -barHeight, .timeMs = kHistoryHeadingOutMs,
                                               .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
        }
        if (logo_) tweenGroup()->to(logo_, {.y = 0, .alpha = 1, .timeMs = kHistoryHeadingOutMs});
        showStrip(true);
        showBottomBar(true);
        // The members are emptied at once while the old view still slides out, so another tap
        // during the slide opens a new history instead of closing this one twice.
        auto component = std::move(historyComp_);
        historyComp_.reset();
        historyHeading_.reset();
        auto group = std::move(historyGroup_);
        historyGroup_.reset();
        // The end callback owns the component and destroys it only when the slide is over, so the
        // list stays visible on its way out.
        tweenGroup()->to(group, {.x = -width, .alpha = 0, .timeMs = kSlideMs, .easing = ease::inOutQuad,
                                 .onComplete = [component](engine::DisplayObject& g) {
                                     component->destroy();
                                     g.removeSelf();
                                 }});
        return;
    }
    showStrip(false);
    showBottomBar(false);
    historyGroup_ = kit::_newGrp();
    // Under the top bar, which stays in front.
    slider_->insert(static_cast<std::size_t>(std::max(0, slider_->indexOf(*topBar_))), historyGroup_);
    auto background = kit::_newImg(historyGroup_, "real-vuzidi/background");
    kit::Utils::stopPropagation(*background);
    // Both edges count from the screen's top. At a height of 320 they are 50 and 312: the list is
    // 262 high, and its centre lies at 181 - 160 = 21 below the middle.
    const double historyTop = kStripTop, historyBottom = height - kHistoryBottomGap;
    historyComp_ = transHistoryComponentView::Component::init(
        transHistoryComponentView::createFittingVo("withdraw", historyBottom - historyTop));
    historyComp_->getView()->setY((historyTop + historyBottom) / 2 - height / 2);
    historyGroup_->insert(historyComp_->getView());
    historyGroup_->setX(-width);
    historyGroup_->setAlpha(0);
    tweenGroup()->to(historyGroup_, {.x = 0, .alpha = 1, .timeMs = kSlideMs, .easing = ease::inOutQuad});
    // The heading drops in from above the bar while the logo sinks and fades; closing the history
    // plays both the other way.
    historyHeading_ = kit::_newImg(topBar_, "realshop/trans_history_" + localizationManager->getLocaleShort());
    historyHeading_->setY(-barHeight);
    tweenGroup()->to(historyHeading_, {.y = 0, .timeMs = kHistoryHeadingInMs});
    if (logo_) tweenGroup()->to(logo_, {.y = kLogoSink, .alpha = 0, .timeMs = kHistoryHeadingInMs});
}

// Closes one layer per press, in this order: form, wizard, payment page, history. Only with none
// of them open does the cashier itself slide out.
void RealShopOverlay::back() {
    // A payout or a purchase under way keeps every step of the cashier as
    // it is until its answer shows.
    if (closing_ || uiManager->isBusy()) return;
    if (sendPersonalComp_) {
        removeEditPersonalData();
        showStrip(true);
        return;
    }
    if (transactionViewComp_) {
        // The wizard's own step back; when that ends the wizard, its onClose
        // brings the strip back.
        auto wizard = transactionViewComp_;
        // The local copy keeps the wizard alive during this call, since its close callback empties
        // transactionViewComp_.
        wizard->back();
        return;
    }
    if (webView_) {
        // Kept until its slide has ended and it took its layer away: a page
        // dropped mid-slide would leave an invisible layer over the cashier.
        closingWebView_ = std::move(webView_);
        webView_.reset();
        closingWebView_->closeWebLayer(true);
        showBottomBar(true);
        return;
    }
    if (historyComp_) return showHideTransactionHistory();
    const auto [width, height] = layoutManager->getActualSize();
    (void)height;
    // Further presses are ignored during the slide out, so the overlay is hidden only once. init
    // clears the flag for the next showing.
    closing_ = true;
    std::weak_ptr<int> showing = showing_;
    tweenGroup()->to(slider_, {.x = width + 100, .timeMs = kCloseMs, .easing = ease::inOutQuad,
                               .onComplete = [showing](engine::DisplayObject&) {
                                   // If this showing ended during the slide, hiding now could
                                   // close whatever overlay has taken its place.
                                   if (!showing.expired()) uiManager->hideOverlay();
                               }});
}

// Tears a showing down; without a token there is none to tear down, and only the base class runs.
void RealShopOverlay::destroy() {
    if (!showing_) return BaseOverlay::destroy();
    // Goes first: every callback that checks the token now stops, including close callbacks of the
    // form or the wizard that may run during the steps below.
    showing_.reset();
    realVuzidiManager->removeSignalListener(kListener);
    if (webView_) {
        auto page = std::move(webView_);
        webView_.reset();
        page->closeWebLayer(false);
    }
    // A page closed by back may still be sliding out; its layer has to go together with the
    // cashier.
    if (closingWebView_) closingWebView_->closeWebLayer(false);
    closingWebView_.reset();
    if (sendPersonalComp_) {
        auto step = std::move(sendPersonalComp_);
        sendPersonalComp_.reset();
        step->destroy(false);
    }
    hideTransActionComp();
    exchangePending_ = false;
    if (wallet_) wallet_->destroy();
    wallet_.reset();
    if (historyComp_) historyComp_->destroy();
    historyComp_.reset();
    historyGroup_.reset();
    historyHeading_.reset();
    logo_.reset();
    // The window goes before the cards and the scroll view, because its callbacks index cards_ and
    // makeCard inserts into the scroll view.
    if (cardWindow_) cardWindow_->clear();
    cardWindow_.reset();
    cardEntries_.clear();
    cards_.clear();
    scroll_.reset();
    personalGroup_.reset();
    bottomBar_.reset();
    topBar_.reset();
    shopItemContainer_.reset();
    slider_.reset();
    offerManager->removeHardBlock(kOfferReason);
    BaseOverlay::destroy();
}

// Registers a factory under the overlay's name; each call of it makes a new overlay.
void registerRealShopOverlay(OverlayRegistry& registry) {
    registry.add(RealShopOverlay::kName, [] { return std::make_shared<RealShopOverlay>(); });
}
