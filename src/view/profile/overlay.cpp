/*
 * Shows the player's own profile as a full-screen overlay and swaps its tabs. init() clears the
 * state, and present() builds header, close button, wallet and side menu before it opens the first
 * tab. Both that first opening and the menu taps go through switchToTab(), which tears the old tab
 * down, builds the new one and brings the header text and buttons in line with it. buttons_ and
 * currentTabId_ are the shared state that keeps menu and page in step. The registration function
 * at the end hands the registry factories for this overlay and the other player's card.
 */
#include "src/view/profile/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/profile/components/twoStatesButton.h"
#include "src/view/profile/otherProfile.h"
#include "src/view/profile/profileText.h"
#include "src/view/profile/tabs/profileTabBase.h"
#include "src/view/ui/mainbar-v2/components/WalletComponentClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {
// Vertical distance between the centres of two neighbouring menu tiles.
constexpr double kTabButtonStep = 70;
}

ProfileOverlay::ProfileOverlay() = default;
ProfileOverlay::~ProfileOverlay() = default;

void ProfileOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    buttons_.clear();
    // present() opens the first tab through switchToTab(), which returns early when the id is
    // already current. A leftover id would therefore leave the overlay without a page.
    currentTabId_.reset();
    currentTab_.reset();
    present();
}

void ProfileOverlay::present() {
    BaseOverlay::present();
    const auto [w, h] = layoutManager->getActualSize();
    content()->setName("profile.overlay");
    auto background = kit::_newImg(content(), "splashscreen/background");
    kit::Utils::stopPropagation(*background);

    auto header = kit::_newImg(content(), "profile/profile_header");
    // Stretched to a screen wider than its picture, edge to edge.
    if (header->width() < w) header->setWidth(w);
    // Coordinates run from the screen's centre, so -h / 2 is the top edge. At a height of 320 the
    // header's centre lies at -160 + 25 = -135.
    header->setY(-h / 2 + headerHeight() / 2);
    headerTxt_ = kit::Utils::createDropShadowText({.text = kit::Utils::toUpper(kit::S_("profile.label_profile")),
                                                   .size = 18,
                                                   .font = uiManager->getBoldFont(),
                                                   .color = profiletext::design("profile_header_text_color", "ffffff"),
                                                   .maxWidth = w - 260},
                                                  profiletext::design("profile_header_text_shadowcolor", "000000"),
                                                  0.7);
    content()->insert(headerTxt_->group());
    headerTxt_->group()->setName("profile.header");
    headerTxt_->group()->setY(header->y());

    auto closeButton = kit::Interface::createCloseButton(content().get(), [this] { close(); });
    closeButton.view->setName("profile.close");
    closeButton.view->setPosition(w / 2 - 30, -h / 2 + 30);

    wallet_ = std::make_shared<WalletComponentClass>("profileWallet");
    content()->insert(wallet_->view());
    wallet_->view()->setPosition(-w / 2 + 110 + (deviceConfig->hasNotch() ? deviceConfig->getNotchWidth() : 0),
                                 header->y());
    // Adapts the wallet to the Destroyable list. It holds its own reference, so the wallet stays
    // alive for its destroy() call whatever happens to wallet_.
    struct WalletEnd : Destroyable {
        std::shared_ptr<WalletComponentClass> wallet;
        void destroy() override { wallet->destroy(); }
    };
    auto end = std::make_shared<WalletEnd>();
    end->wallet = wallet_;
    addToDestroy(end);

    // The menu has to exist before the first switchToTab(), which ends by switching the buttons on
    // and off.
    buildSideMenu();
    const auto& data = params().data();
    const std::string tabId = engine::json::getString(data, "tabId", "", kModule);
    switchToTab(tabId.empty() ? "profile" : tabId);
}

void ProfileOverlay::buildSideMenu() {
    const auto [w, h] = layoutManager->getActualSize();
    menu_ = kit::_newGrp(content());
    menu_->setName("profile.menu");
    menu_->setPosition(-w / 2 + menuWidth() / 2, headerHeight() / 2);
    // The menu's picture starts under the header, clear of the wallet in it.
    auto menuBg = kit::_newImg(menu_, "profile/profile_menu_bg");
    menuBg->setY(-h / 2 + headerHeight() / 2 + menuBg->height() / 2);
    // Measured inside menu_, which itself sits half a header below the centre; the last term takes
    // that offset out again. At a height of 320 this is -85 in the group and -60 on the overlay,
    // 50 points below the header's lower edge.
    const double top = -h / 2 + headerHeight() + 50 - headerHeight() / 2;
    addButton("profile", "profile/profile_menu_profile_off", "profile/profile_menu_profile_on", top,
              "profile.label_profile");
    // No off picture: it shows over the profile button only while its tab is open.
    addButton("achievements", "", "profile/profile_menu_achievement_on", top, "");
    if (FeatureConfigManager::isValue(FeatureConfigManager::PERSONAL_JACKPOTS, "show-profile-history")) {
        addButton("pjp", "profile/profile_menu_pjp_off", "profile/profile_menu_pjp_on", top + kTabButtonStep,
                  "profile.label_pjp");
    }
}

void ProfileOverlay::addButton(const std::string& id, const std::string& offPath, const std::string& onPath,
                               double y, const std::string& label) {
    auto button = TwoStatesButton::create(TwoStatesButton::createComponentVo(id, offPath, onPath, 0));
    auto view = button->view();
    view->setName("profile.menu." + id);
    view->setY(y);
    menu_->insert(view);
    if (!label.empty()) {
        auto text = kit::Utils::createTextOption(
            view.get(), {.text = kit::S_(label),
                         .size = 12,
                         .font = uiManager->getBoldFont(),
                         .color = profiletext::design("profile_sidebar_text", "ffffff"),
                         // Under the tile, clear of its frame and of the next tile.
                         .y = view->height() / 2 + 8,
                         .shadowColor = profiletext::design("profile_sidebar_glow", "000000"),
                         .maxWidth = view->width() - 5});
        text->group()->setName("profile.menu." + id + ".label");
    }
    // Stored before the early return below, so activateButton() also reaches a button that takes
    // no taps.
    buttons_[id] = button;
    // The achievements button only marks its open tab over the profile
    // button: taps go through it, so the profile tab can always be reached.
    if (offPath.empty()) return;
    view->setHitTestable(true);
    // The listener belongs to the button's own view. A shared pointer here would make button and
    // view keep each other alive.
    std::weak_ptr<TwoStatesButton> weak = button;
    view->addTapListener([this, weak](const engine::TapEvent&) {
        if (auto b = weak.lock()) onButtonTap(b->getId());
        return true;
    });
}

void ProfileOverlay::onButtonTap(const std::string& id) {
    // A tab takes the page of the open one: not while its spend (a claimed
    // achievement) is unanswered.
    if (uiManager->isBusy()) return;
    // The click sounds only when the tab really changes, while the bounce below also answers a tap
    // on the tab already open.
    if (switchToTab(id)) soundManager->playSFX("click1");
    if (auto it = buttons_.find(id); it != buttons_.end()) kit::Anim::bounce(it->second->view());
}

bool ProfileOverlay::switchToTab(const std::string& tabId) {
    if (currentTabId_ == tabId) return false;
    if (currentTab_) {
        // Reported before currentTabId_ is overwritten, because the message names the tab being
        // left, and before that tab is destroyed.
        spendCalls->reportTornDown(kModule, "the " + currentTabId_.value_or("") + " tab of " + std::string(kModule));
    }
    currentTabId_ = tabId;
    // The old tab is gone before the new one is built, so the two never exist side by side. An
    // unknown id therefore finds no page to fall back to.
    if (currentTab_) currentTab_->destroy();
    currentTab_.reset();
    auto tab = createProfileTab(tabId, *this);
    if (!tab) {
        // No caller passes such an id; the overlay closes instead of showing an empty page.
        engine::log::error(std::string(kModule) + ": no tab \"" + tabId + "\"");
        close();
        return false;
    }
    currentTab_ = std::move(tab);
    currentTab_->view()->setX(kTabX);
    content()->insert(currentTab_->view());
    // The tab id is part of the text key: "pjp" looks up "profile.profile_pjp".
    if (headerTxt_) headerTxt_->setText(kit::Utils::toUpper(kit::S_("profile.profile_" + tabId)));
    activateButton(tabId);
    return true;
}

void ProfileOverlay::activateButton(const std::string& id) {
    // Switches the other buttons off in the same pass. setState() ignores an unchanged state, so
    // just the newly opened button pulses. An id without a button, such as "pjp" when its menu
    // entry is not configured, leaves them all off.
    for (auto& [name, button] : buttons_) button->setState(name == id ? 1 : 0);
}

std::string ProfileOverlay::profileHeaderText() const { return headerTxt_ ? headerTxt_->text() : std::string(); }

void ProfileOverlay::destroy() {
    // The tab and the buttons are ended while the overlay they belong to is still whole; the base
    // class follows, and the wallet reference is dropped last.
    if (currentTab_) currentTab_->destroy();
    currentTab_.reset();
    for (auto& [name, button] : buttons_) button->destroy();
    BaseOverlay::destroy();
    wallet_.reset();
}

void registerProfileOverlays(OverlayRegistry& registry) {
    registry.add(ProfileOverlay::kModule, [] { return std::make_shared<ProfileOverlay>(); });
    registry.add(ProfileOverlay::kOtherProfile, [] { return std::make_shared<OtherProfileOverlay>(); });
}
