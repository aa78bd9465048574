/*
 * Builds the vault screen once and then swaps sections inside it. init runs present, which lays
 * out background, logo and menu and opens the first section, and then registers the overlay with
 * the manager. Each switch builds the new section and hands it to placeSection, which parks the
 * old one in leaving_ until it has animated out; the show methods then mark the menu button and
 * show or hide the logo. Button handlers hold the overlay weakly and do nothing once it is
 * destroyed.
 */
#include "src/view/events-v2/bank-vault/vaultOverlay.h"

#include <utility>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "src/view/events-v2/bank-vault/components/bigLogo.h"
#include "src/view/events-v2/bank-vault/components/helpView.h"
#include "src/view/events-v2/bank-vault/components/mainMenu.h"
#include "src/view/events-v2/bank-vault/components/mainView.h"
#include "src/view/events-v2/bank-vault/components/plusBuyView.h"
#include "src/view/events-v2/bank-vault/components/plusView.h"
#include "src/view/events-v2/bank-vault/components/raffleView.h"
#include "src/view/events-v2/bank-vault/components/winView.h"
#include "src/view/events-v2/bank-vault/helpOverlay.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/MotionKit.h"

namespace {

constexpr const char* kLog = "bankVaultOverlay";
constexpr const char* kIntroSound = "oktober_intro_small";

using bankvault::theme;

}  // namespace

void registerBankVaultScreens(OverlayRegistry& overlays) {
    overlays.add(VaultOverlay::kModule, [] { return std::make_shared<VaultOverlay>(); });
    overlays.add(VaultHelpOverlay::kModule, [] { return std::make_shared<VaultHelpOverlay>(); });
}

void VaultOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Emptied before present, which sets actualView_ and may already add a win to wins_.
    actualView_.reset();
    helps_.clear();
    plusOffers_.clear();
    wins_.clear();
    present();
    // Registered last, so the manager receives an overlay whose menu and first section are in
    // place.
    bankVaultManager->setVaultOverlay(std::dynamic_pointer_cast<VaultOverlay>(shared_from_this()));
}

void VaultOverlay::present() {
    BaseOverlay::present();
    auto& content = *this->content();
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    kit::_newImg(&content, theme("/bg"));
    kit::_newImg(&content, theme("/bg_decorations_left"))->setPosition(-w / 2, 100);
    kit::_newImg(&content, theme("/bg_decorations_right"))->setPosition(w / 2 - 60, 120);
    kit::_newImg(&content, theme("/leaf_red"))->setX(240);
    soundManager->playSFX(kIntroSound);

    logoContainer_ = kit::_newGrp(&content);
    logo_ = std::make_unique<BigLogo>(*logoContainer_, tweenGroup());
    menu_ = std::make_shared<MainMenu>(content, tweenGroup());
    menu_->createTimer(-95, theme("/eventTimer"));
    const std::string path = BankVaultManager::getThemePath();
    std::weak_ptr<VaultOverlay> weak = std::dynamic_pointer_cast<VaultOverlay>(shared_from_this());
    // Turns a show method without arguments into a button handler that neither keeps the overlay
    // alive nor runs after its destruction.
    const auto call = [weak](void (VaultOverlay::*step)()) {
        return [weak, step] {
            if (auto self = weak.lock(); self && !self->isDestroyed()) ((*self).*step)();
        };
    };
    mainButton_ = menu_->createButton(-30,
                                      {kit::S_(path + ".main_btn_tiles"), theme("/menuBtnBlue"), theme("/menuBtnYellow"),
                                       theme("/menuIconEvent"), 200, "bankvault.menu.main"},
                                      call(&VaultOverlay::showMainView));
    raffleButton_ = menu_->createButton(30,
                                        {kit::S_(path + ".main_btn_raffle"), theme("/menuBtnBlue"),
                                         theme("/menuBtnYellow"), theme("/menuIconRaffle"), 300, "bankvault.menu.raffle"},
                                        [weak] {
                                            // showRaffleView takes an argument, so it cannot go
                                            // through call; nullptr arrives there as a JSON null.
                                            if (auto self = weak.lock(); self && !self->isDestroyed()) {
                                                self->showRaffleView(nullptr);
                                            }
                                        });
    plusButton_ = menu_->createButton(90,
                                      {kit::S_(path + ".main_btn_plus"), theme("/menuBtnPlus"), theme("/menuBtnYellow"),
                                       theme("/menuIconPlus"), 400, "bankvault.menu.plus"},
                                      call(&VaultOverlay::showPlusView));

    // Opened only now because the show methods use logo_ and the menu buttons made above. Any
    // other view, or none, opens the main section.
    if (engine::json::getString(params().data(), "view", "", kLog) == "raffle") showRaffleView(nullptr);
    else showMainView();

    auto closeButton = kit::Interface::createCloseButton(
        &content,
        [weak] {
            if (auto self = weak.lock(); self && !self->isDestroyed()) self->close();
        },
        theme("/closeBtn"));
    // Positions count from the screen's centre: at 480 by 320 the close button lies at (215, -135)
    // and the info button 35 to its left.
    closeButton.view->setPosition(w / 2 - 25, -h / 2 + 25);
    closeButton.view->setName("bankvault.close");
    auto info = kit::Interface::createCloseButton(&content, call(&VaultOverlay::showHelp), theme("/infoBtn"));
    info.view->setPosition(w / 2 - 60, -h / 2 + 25);
    info.view->setName("bankvault.info");
    // A win shown with the opening raffle section covers the overlay's own
    // close and help buttons, which are made after it: its blocker and
    // close button must take the taps while it shows.
    for (const auto& win : wins_) win->container()->toFront();
    kit::Utils::bounce(this->content());
}

// Expects a section already built in the content, so old and new exist side by side for a while.
// On the first call there is no old section and only the last three lines matter.
void VaultOverlay::placeSection(std::shared_ptr<VaultSectionView> view) {
    if (auto old = std::move(actualView_)) {
        // The old section animates out over the new one's entry, then goes;
        // it is let go after the callback that ended its animation.
        std::weak_ptr<VaultOverlay> weak = std::dynamic_pointer_cast<VaultOverlay>(shared_from_this());
        // A bare pointer is enough: leaving_ owns the section, and it is stored there before
        // hideView so that even an immediate callback finds it alive.
        VaultSectionView* leaving = old.get();
        leaving_.push_back(old);
        old->hideView([weak, leaving] {
            auto self = weak.lock();
            if (!self || self->isDestroyed()) return;
            leaving->destroy();
            // Erasing right here could free the section, and with it the callback still running,
            // so the erase waits for a timer. There the pointer is only compared, and finds no
            // match if destroy has emptied the list.
            self->tweenGroup()->timer(0, [weak, leaving] {
                if (auto s = weak.lock()) {
                    std::erase_if(s->leaving_, [leaving](const auto& v) { return v.get() == leaving; });
                }
            });
        });
    }
    actualView_ = std::move(view);
    actualView_->container()->setX(vaultSafeOriginX());
    // This lifts the section over everything in the content, so whatever must lie above it has to
    // be brought to the front after placeSection.
    actualView_->container()->toFront();
}

void VaultOverlay::activate(const std::shared_ptr<VaultMenuButton>& button) {
    // With raffleButton_ given, main and Plus are switched off and raffle on, so one button at
    // most stays lit.
    for (const auto& b : {mainButton_, raffleButton_, plusButton_}) {
        if (b) b->active(b == button);
    }
}

void VaultOverlay::showMainView() {
    placeSection(std::make_shared<MainView>(*content(), tweenGroup()));
    activate(mainButton_);
    logo_->show();
}

void VaultOverlay::showRaffleView(const nlohmann::json& raffleId) {
    auto raffle = std::make_shared<RaffleView>(*content(), tweenGroup(), raffleId);
    // Set before the section is handed over, since showsRaffleView reads it from actualView_.
    raffle->raffleType = true;
    placeSection(std::move(raffle));
    activate(raffleButton_);
    logo_->hide();
    if (!bankVaultManager->isRaffleWin()) return;
    // The collect is sent as the win is shown, without waiting for the player to close it.
    bankVaultManager->callBECollectWin();
    // A closed win stays in the list until the next one or destroy; it is not dropped from its own
    // button handler, which would free it while it runs.
    std::erase_if(wins_, [](const auto& w) { return w->container()->isRemoved(); });
    auto win = std::make_shared<WinView>(*content(), tweenGroup());
    win->container()->toFront();
    wins_.push_back(std::move(win));
}

// False as well when there is no section, before the first one and after destroy.
bool VaultOverlay::showsRaffleView() const { return actualView_ && actualView_->raffleType; }

void VaultOverlay::showPlusView() {
    const nlohmann::json& summary = bankVaultManager->getPlusSummary();
    // An inactive Plus with a null or empty summary gets the offer; one entry in the summary, or
    // an active Plus, is enough for the section.
    if ((!summary.is_array() || summary.empty()) && !bankVaultManager->isPlusActive()) {
        // Nothing to list: the offer over the current section, which stays.
        std::erase_if(plusOffers_, [](const auto& p) { return p->container()->isRemoved(); });
        auto offer = std::make_shared<PlusBuyView>(*content(), tweenGroup());
        offer->container()->toFront();
        plusOffers_.push_back(std::move(offer));
        // Returns before activate and the logo, so the menu keeps showing the section that is
        // still underneath.
        return;
    }
    placeSection(std::make_shared<PlusView>(*content(), tweenGroup()));
    activate(plusButton_);
    logo_->show();
}

void VaultOverlay::raffleAttention() {
    // The button is null until present has made the menu and again after destroy.
    if (raffleButton_) raffleButton_->attention();
}

void VaultOverlay::showHelp() {
    std::erase_if(helps_, [](const auto& p) { return p->container()->isRemoved(); });
    auto help = std::make_shared<HelpView>(*content(), tweenGroup());
    help->container()->toFront();
    helps_.push_back(std::move(help));
}

void VaultOverlay::destroy() {
    if (actualView_) actualView_->destroy();
    actualView_.reset();
    // Sections still animating out are ended here. One whose callback has run but whose timer has
    // not is destroyed twice, so a section's destroy must allow that.
    for (const auto& leaving : leaving_) leaving->destroy();
    leaving_.clear();
    helps_.clear();
    plusOffers_.clear();
    wins_.clear();
    soundManager->stopSound(kIntroSound);
    // Unregisters only itself: if another vault overlay has registered since, its link stays.
    if (bankVaultManager->getVaultOverlay().get() == this) bankVaultManager->setVaultOverlay({});
    // Menu, buttons and logo were built on the base overlay's content and tween group, so they go
    // before the base is destroyed.
    menu_.reset();
    mainButton_.reset();
    raffleButton_.reset();
    plusButton_.reset();
    logo_.reset();
    BaseOverlay::destroy();
}
