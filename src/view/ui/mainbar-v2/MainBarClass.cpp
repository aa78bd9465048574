#include "src/view/ui/mainbar-v2/MainBarClass.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/MainBarEventComponentClass.h"
#include "src/view/ui/barFade.h"
#include "src/view/ui/mainbar-v2/BigChipRain.h"
#include "src/manager/spinManager.h"
#include "src/view/ui/mainbar-v2/components/SpinsFillBar.h"
#include "src/view/ui/mainbar-v2/components/WalletComponentClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

engine::Global<MainBarClass> mainBar;

namespace {
constexpr std::int64_t kSpinMs = 1000;
constexpr double kWaitAlpha = 0.5;
// Offsets from the bar's centre: the balance's shift beside a teaser, the shop button right of
// the balance, and the teaser window's place.
constexpr double kWalletAside = 40, kShopX = 78, kTeaserX = 134;
}  // namespace

MainBarClass::MainBarClass() : tween_(TWEEN->createTweenGroup()) {}

MainBarClass::~MainBarClass() {
    if (barLinks.exists()) barLinks->unlink(static_cast<TopBarLink*>(this));
    rain_.reset();
    tween_->cancelAll();
    if (view_) view_->removeSelf();
}

void MainBarClass::init() {
    takeDown();
    build();
    inited_ = true;
    engine::log::debug("mainBar.init");
}

void MainBarClass::build() {
    auto& layout = *layoutManager;
    view_ = _newGrp();
    view_->setName(kModule);
    // Under everything else of the top layer: overlays and banners cover it.
    engine::stage().topLayer()->insert(0, view_);
    view_->setVisible(false);
    const double top = layout.getTop(), left = layout.getLeft(), mid = top + kHeight / 2;

    auto bg = _newImg(view_, kBackground);
    bg->setAnchor(0, 0);
    bg->setPosition(left, top);
    if (bg->width() > 0) bg->setScale(layout.getWidth() / bg->width(), kHeight / std::max(1.0, bg->height()));

    auto backImage = _newImg(kBackButton);
    back_ = TouchGroupButton::create(backImage, [this] { onBack(); });
    back_->view()->setName("mainbar.back");
    backX_ = left + 24;
    backY_ = mid;
    view_->insert(back_->view());
    back_->view()->setPosition(backX_, backY_);
    spinner_ = _newImg(view_, kSpinner);
    spinner_->setScale(0.35, 0.35);
    // Clear of the back button's box (it ends 16 right of its centre).
    spinner_->setPosition(backX_ + 28, mid);
    spinner_->setVisible(false);
    spinner_->setName("mainbar.wait");

    auto levelGroup = _newGrp(view_);
    levelGroup->setName("mainbar.level");
    levelGroup->setPosition(left + 84, mid);
    _newImg(levelGroup, kLevelStar);
    TextOption o;
    o.font = UiManager::getBoldFont();
    o.size = 12;
    o.color = themeManager->getDesignText("v2_wallet_level_color").value_or("ffffff");
    o.y = themeManager->getDesignNumber("mainbar_profile_level_text_y").value_or(8) - 8;
    o.maxWidth = 30;
    o.shadowColor = "000000";
    o.shadowAlpha = 0.6;
    level_ = Utils::createTextOption(levelGroup.get(), o);
    level_->group()->setName("mainbar.level.text");
    setLevel(dataManager->getLevel());
    std::weak_ptr<TextObject> level = level_;
    connectionManager->addUpdateListener(kLevelTag, [this, level](const changedInfo& info) {
        if (!level.expired()) setLevel(info.level);
    });

    walletSlot_ = _newGrp(view_);
    walletSlot_->setY(mid);
    wallet_ = std::make_shared<WalletComponentClass>(kWalletTag);
    walletSlot_->insert(wallet_->view());
    auto shopImage = _newImg(kShopButton);
    shop_ = TouchGroupButton::create(shopImage, [] { uiManager->openShop(); });
    shop_->view()->setName("mainbar.shop");
    view_->insert(shop_->view());
    shop_->view()->setY(mid);

    // The spin-count bonus's fill bar, under the wallet.
    if (dataManager->isFeatureEnabled("spins1500")) {
        spins_ = std::make_shared<SpinsFillBar>();
        view_->insert(spins_->view());
        spins_->view()->setY(top + kHeight - 5);
        spinManager->setSpins1500Group(spins_);
        spinManager->updateWithOldValues();
    }

    // The main-bar teaser carousel takes this place: its 164-wide window starts a little right
    // of the shop button of a balance moved aside for it, never under it.
    teasers_ = _newGrp(view_);
    teasers_->setName("mainbar.teasers");
    teasers_->setPosition(layout.getCenterX() + kTeaserX, mid);
    teaserFrame_ = MainBarTeaserFrame::create();
    teasers_->insert(teaserFrame_->content());
    teaserFrame_->addTouchScroll();
    teaserFrame_->onListBuilt([this] { placeWallet(); });
    placeWallet();
}

// The balance stands in the middle of the bar; while a teaser shows in the window right of it,
// balance and shop button move left to leave that window room.
void MainBarClass::placeWallet() {
    if (!walletSlot_ || !shop_) return;
    const bool teaserBeside = teaserPlaceTaken_ || (teaserFrame_ && !teaserFrame_->list().empty());
    const double x = layoutManager->getCenterX() - (teaserBeside ? kWalletAside : 0);
    walletSlot_->setX(x);
    shop_->view()->setX(x + kShopX);
    if (spins_) spins_->view()->setX(x);
}

void MainBarClass::setTeaserPlaceTaken(bool taken) {
    teaserPlaceTaken_ = taken;
    placeWallet();
}

void MainBarClass::takeDown() {
    if (wallet_) wallet_->destroy();
    wallet_.reset();
    if (connectionManager.exists()) connectionManager->removeUpdateListener(kLevelTag);
    if (rain_) rain_->finish();
    rain_.reset();
    if (spins_ && spinManager.exists()) spinManager->reset();
    spins_.reset();
    if (auto frame = std::move(teaserFrame_)) frame->destroy();
    tween_->cancelAll();
    if (back_) back_->destroy();
    if (shop_) shop_->destroy();
    back_.reset();
    shop_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    walletSlot_.reset();
    teasers_.reset();
    spinner_.reset();
    level_.reset();
    inited_ = shown_ = waiting_ = teaserPlaceTaken_ = false;
}

void MainBarClass::setLevel(double level) {
    if (level_) level_->setText(Utils::formatNumber(level));
}

void MainBarClass::onBack() {
    if (waiting_) return;
    // The same road as the back key: out of a slot through the history (which
    // offers the early tutorial's skip), and a filtered lobby back to its
    // regular list.
    if (!uiManager->returnToRegularLobby()) uiManager->historyBack();
}

void MainBarClass::show() {
    if (!view_) return;
    shown_ = true;
    showBarView(*tween_, view_);
}

void MainBarClass::hide(bool atOnce) {
    shown_ = false;
    if (view_) hideBarView(*tween_, view_, atOnce);
}

void MainBarClass::showWaitState(bool waiting) {
    if (!view_ || waiting == waiting_) return;
    waiting_ = waiting;
    spinner_->setVisible(waiting);
    back_->view()->setAlpha(waiting ? kWaitAlpha : 1);
    tween_->cancel(spinner_);
    if (waiting) {
        spinner_->setRotation(0);
        tween_->to(spinner_, {.rotation = 360, .relative = true, .timeMs = kSpinMs, .iterations = -1});
    }
}

void MainBarClass::reset() {
    const bool wasBuilt = view_ != nullptr;
    takeDown();
    if (wasBuilt) engine::log::debug("mainBar.reset");
}

std::shared_ptr<engine::Group> MainBarClass::getBackbuttonComponentView(bool) {
    return back_ ? back_->view() : nullptr;
}

void MainBarClass::resetBackbuttonComponentDisplay() {
    if (!back_ || !view_) return;
    auto button = back_->view();
    if (button->parent() != view_.get()) view_->insert(1, button);
    button->setPosition(backX_, backY_);
    button->setScale(1, 1);
    button->setAlpha(waiting_ ? kWaitAlpha : 1);
    button->setVisible(true);
}

void MainBarClass::resetWalletComponentDisplay() {
    if (!wallet_ || !walletSlot_) return;
    auto view = wallet_->view();
    if (view->parent() == walletSlot_.get()) return;
    walletSlot_->insert(view);
    view->setPosition(0, 0);
    view->setScale(1, 1);
    view->setAlpha(1);
    view->setVisible(true);
}

std::shared_ptr<engine::Group> MainBarClass::lendWallet(bool chipRain) {
    if (!wallet_) return nullptr;
    wallet_->setForceChipRainAnimation(chipRain);
    return wallet_->view();
}

std::optional<std::pair<double, double>> MainBarClass::coinIconPosition() const {
    if (!wallet_) return std::nullopt;
    return wallet_->getCoinIconPosition();
}

void MainBarClass::bigChipRain(const nlohmann::json& params, std::function<void()> onComplete) {
    // A rain still falling ends first, so each caller hears its end once.
    if (rain_) rain_->finish();
    rain_ = std::make_shared<BigChipRain>(params, std::move(onComplete));
}
