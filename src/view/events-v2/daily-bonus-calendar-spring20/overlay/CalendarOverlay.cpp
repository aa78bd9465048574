/*
 * Builds and runs the calendar's full-screen overlay: doors at the back, the menu, wallets and
 * other panels over them, corner buttons on top and at most one page at a time. The pieces come
 * from factories in the module registry, and the edition's settings decide which are asked for and
 * where they stand. showOverlay() is the way to every page: it first returns to the plain doors
 * through closeOverlay(), then applies the option's row for doors, panels, menu and buttons.
 * Callbacks hold the overlay weakly, and destroy() undoes the offer block and sounds that init()
 * and present() started.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/connectionManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/CookieWalletClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/ElfFactoryClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/MenuClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/StarWalletClass.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/halloween19/ElixirBoosterClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

using nlohmann::json;

namespace dbc {

namespace {

// A little over 22 hours, so in practice destroy() ends the block rather than the time running
// out.
constexpr double kOfferBlockSeconds = 80000;
constexpr int kLoopChannel = 10;
constexpr double kLoopVolume = 0.4;
constexpr std::int64_t kButtonsBackMs = 200;
constexpr double kTopCentreApart = 130;
constexpr double kDefaultSubViewShift = 30;
constexpr double kFactoryScale = 0.8;
// The lower-right wallets' row, a little smaller than drawn so that on the
// narrowest screens it stays clear of the door in the middle.
constexpr double kWalletRowScale = 0.85;
// The doors' darkener lies under the menu and the panels; over dimmed doors
// they take the same shade, so a page that dims the doors reads as one layer.
constexpr double kDimmedShade = 0.3;

// The view getters return references, so an absent piece needs a null pointer that outlives the
// call.
const std::shared_ptr<engine::Group> kNoView;

void setVisible(const std::shared_ptr<engine::Group>& view, bool visible) {
    if (view) view->setVisible(visible);
}

}  // namespace

CalendarOverlay::CalendarOverlay(const OverlayEdition& edition) : edition_(edition) {}

CalendarOverlay::~CalendarOverlay() = default;

// Works only once a shared_ptr owns the overlay, so it cannot be used in the constructor.
std::weak_ptr<CalendarHost> CalendarOverlay::self() {
    return std::static_pointer_cast<CalendarOverlay>(shared_from_this());
}

// The running calendar's theme is the key for this overlay's sounds and for the player's sound
// switch; without a calendar the key is empty.
const std::string& CalendarOverlay::soundKey() const {
    static const std::string none;
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getTheme() : none;
}

std::string CalendarOverlay::soundPath(const std::string& name) const { return themeFolder() + "/sounds/" + name; }

// The first generation's sub-views stand right of the menu by the theme's width.
double CalendarOverlay::subViewShift() const {
    if (!edition_.menuWidthFromTheme) return edition_.menuWidth;
    const auto* calendar = runningCalendar();
    // The theme may lack this value or hold something other than a number; the shift is then 30.
    const auto width = calendar ? calendar->getThemeValue("menuWidth") : json();
    return width.is_number() ? width.get<double>() : kDefaultSubViewShift;
}

// Blocks offers before anything is built, then builds the screen, then starts the sound. The intro
// comes after present(), so a theme that fails to build never starts it.
void CalendarOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    closing_ = false;
    offerManager->offerHardBlockSeconds(kOfferBlockSeconds, kOfferBlock);
    present();
    if (!soundManager.exists()) return;
    std::weak_ptr<Overlay> weak = weak_from_this();
    engine::PlayOptions intro;
    // destroy() sets closing_ before it stops the sounds, so an intro that completes because of
    // that stop does not start the loop again.
    intro.onComplete = [weak](const engine::SoundCompletion&) {
        auto overlay = std::static_pointer_cast<CalendarOverlay>(weak.lock());
        if (overlay && !overlay->closing_ && !overlay->isDestroyed()) overlay->playLoop();
    };
    // Without intros the loop starts at once. With intros but no loop the callback is dropped, as
    // nothing is to follow.
    if (edition_.intros.empty()) return playLoop();
    if (edition_.loop.empty()) intro.onComplete = {};
    // The draw is used as counting from 1: with three intros it gives 1 to 3, and taking one off
    // gives the indices 0 to 2.
    const auto pick = engine::runtime().random().integer(static_cast<std::int64_t>(edition_.intros.size()));
    const auto& name = edition_.intros[static_cast<std::size_t>(pick - 1)];
    // An edition with its own intro folder gives the full prefix, so no slash is added here;
    // otherwise the intro comes from the theme's sounds folder.
    const std::string path = edition_.introFolder.empty() ? soundPath(name) : edition_.introFolder + name;
    soundManager->playSFX(path, intro, 0, soundKey());
}

// Reached after the intro, directly from init() when there is none, and from toggleSound(). The
// volume is set by path, so it must follow the play call and use the same path.
void CalendarOverlay::playLoop() {
    if (!soundManager.exists() || edition_.loop.empty()) return;
    engine::PlayOptions loop;
    loop.channel = kLoopChannel;
    loop.loops = -1;
    const std::string path = soundPath(edition_.loop);
    soundManager->playSFX(path, loop, 0, soundKey());
    soundManager->setVolumeToSound(path, kLoopVolume);
}

// The order of adding is the order of drawing: doors first, then wallets and panels, the menu, and
// the corner buttons last. The first page opens at the very end, because showOverlay() moves or
// hides pieces that must exist by then.
void CalendarOverlay::present() {
    BaseOverlay::present();
    auto& registry = calendarModules();
    if (auto makeDoors = registry.find<modules::DoorsMake>(kDoorsModule)) {
        doors_ = makeDoors(self());
        if (doors_.view) addToContent(doors_.view);
    } else {
        // Empty door functions are allowed: setDoors() and destroy() test each one before calling
        // it.
        doors_ = {};
        engine::log::info("dbc: no door view is registered; the overlay shows no doors");
    }
    if (edition_.requiresPieces && !doors_.view) throw std::runtime_error("the calendar theme has no door view");
    std::weak_ptr<Overlay> weak = weak_from_this();
    // The overlay owns the menu and the menu keeps this callback, so a strong pointer here would
    // keep both alive for ever.
    auto onMenu = [weak](const std::string& option) {
        if (auto overlay = std::static_pointer_cast<CalendarOverlay>(weak.lock())) overlay->onMenuChanged(option);
    };
    if (auto make = registry.find<modules::MenuMake>("components.theme.MenuClass")) menu_ = make(tweenGroup(), onMenu);
    if (auto make = registry.find<modules::StarWalletMake>("components.theme.StarWalletClass")) starWallet_ = make(self());
    if (edition_.cookieWallet) {
        if (auto make = registry.find<modules::CookieWalletMake>("components.theme.CookieWalletClass")) {
            cookieWallet_ = make(tweenGroup());
        }
    }
    if (edition_.factoryPanel) {
        if (auto make = registry.find<modules::ElfFactoryMake>("components.theme.ElfFactoryClass")) factory_ = make(self());
    }
    if (edition_.boosterButton) {
        if (auto make = registry.find<modules::BoosterButtonMake>("components.theme.ElixirBoosterBtnClass")) {
            booster_ = make(self());
        }
    }
    // A theme lacking one of its standing pieces cannot be shown; the
    // screen manager destroys what was built, which lifts the offer block.
    if (edition_.requiresPieces && (!menu_ || !starWallet_ || (edition_.boosterButton && !booster_))) {
        throw std::runtime_error("the calendar theme lacks its menu, star wallet or booster button");
    }
    for (const auto* view : {&starWalletView(), &cookieWalletView(), &factoryView(), &boosterView()}) {
        addToContent(*view);
    }
    // Must come before the next step, which moves only the star wallet's x and would otherwise be
    // overwritten. The first setPanels() call places the wallets again and so brings it in.
    placeWallets(false);
    // The calendar-currency wallet waits off screen for the first option.
    if (starWallet_ && !edition_.walletsAtTopCentre) starWallet_->view()->setX(kit::_screenCenterX() + 1000);
    // The factory panel stands at the right between the corner buttons and
    // the wallets' row, a little smaller than drawn so it covers neither.
    if (factory_) {
        factory_->view()->setScale(kFactoryScale, kFactoryScale);
        factory_->view()->setPosition(kit::_screenCenterX() - 96, kit::_screenCenterY() - 165);
    }
    if (menu_) {
        addToContent(menu_->view());
        const bool notch = deviceConfig.exists() && deviceConfig->hasNotch();
        // With half the screen 480 wide, the menu stands at x -480 on a device with a notch and at
        // -508 on others.
        menu_->view()->setX(-kit::_screenCenterX() - (notch ? 0 : 28));
    }
    buildButtons();
    // Looping music is played here under the theme's sound key; other music is left to the running
    // calendar, and without one there is none.
    if (edition_.musicLoops && soundManager.exists()) {
        engine::PlayOptions looping;
        looping.loops = -1;
        soundManager->playSFX(soundPath(edition_.music), looping, 0, soundKey());
    } else if (auto* calendar = runningCalendar()) {
        calendar->playSound(edition_.music);
    }
    if (menu_) menu_->setOptionEnabled("calendar");
    const auto& data = params().data();
    const auto initial = data.find("initalMenu");
    if (initial != data.end() && initial->is_string()) {
        const auto extra = data.find("initalMenuParams");
        // Passes an empty object when no parameters came along, so the page's factory always gets
        // an object.
        showOverlay(initial->get<std::string>(), extra != data.end() ? *extra : json::object());
    }
}

void CalendarOverlay::buildButtons() {
    const double right = kit::_screenCenterX(), top = -kit::_screenCenterY();
    std::weak_ptr<Overlay> weak = weak_from_this();
    // Turns a member function into a button callback that does nothing once the overlay is gone.
    auto withSelf = [weak](void (CalendarOverlay::*fn)()) {
        return [weak, fn] {
            if (auto overlay = std::static_pointer_cast<CalendarOverlay>(weak.lock())) ((*overlay).*fn)();
        };
    };
    // A close control: it waits while a door, ticket or exchange is unanswered.
    auto close = kit::Interface::createImageButton(content().get(), themeImage("btn_close"), [] {
        if (uiManager.exists()) uiManager->closeByPlayer();
    });
    closeButton_ = close.view;
    closeButton_->setName("calendar.close");
    closeButton_->setPosition(right - edition_.closeFromRight, top + 25);
    auto info = kit::Interface::createImageButton(content().get(), themeImage("btn_info"),
                                                  withSelf(&CalendarOverlay::showHelp));
    infoButton_ = info.view;
    infoButton_->setName("calendar.info");
    infoButton_->setPosition(right - edition_.infoFromRight, top + 25);
    // Without a sound manager the switch counts as on.
    soundOn_ = !soundManager.exists() || soundManager->isSoundAllowedForEvent(soundKey());
    buttonsShown_ = true;
    kit::Anim::bounce(closeButton_, 0.3);
    kit::Anim::bounce(infoButton_, 0.3);
    // Editions without the switch leave soundButton_ and both of its pictures null, so code that
    // goes over the buttons has to test them.
    if (!edition_.soundButton) return;
    auto sound = kit::Interface::createTouchButton(content().get(), kit::_newGrp(), withSelf(&CalendarOverlay::toggleSound));
    soundButton_ = sound.view;
    soundOnImage_ = kit::_newGrp(soundButton_);
    soundOffImage_ = kit::_newGrp(soundButton_);
    // Plain pictures: buttons of their own would take the tap from the toggle.
    kit::_newImg(soundOnImage_, themeImage("btn_sound_on"));
    kit::_newImg(soundOffImage_, themeImage("btn_sound_off"));
    // Exactly one of the two pictures shows, and toggleSound() keeps it so by changing both
    // together.
    soundOnImage_->setVisible(soundOn_);
    soundOffImage_->setVisible(!soundOn_);
    soundButton_->setName("calendar.sound");
    soundButton_->setPosition(right - edition_.soundFromRight, top + 25);
    kit::Anim::bounce(soundButton_, 0.3);
}

// Uses both pictures unchecked, so it may be called only in an edition with the sound button.
void CalendarOverlay::toggleSound() {
    if (!soundManager.exists()) return;
    soundOn_ = !soundOn_;
    soundOnImage_->setVisible(soundOn_);
    soundOffImage_->setVisible(!soundOn_);
    // The permission changes before playLoop() runs, since the loop plays under the same key.
    // Switching on starts the loop alone; neither the intro nor the edition's music is played
    // again here.
    soundManager->setSoundAllowedForEvent(soundKey(), soundOn_);
    if (soundOn_) {
        playLoop();
    } else {
        soundManager->removeAll();
    }
}

// Three layouts: a pair at the top centre for editions that ask for it, which ignores onTop; a row
// along the top edge; and a row at the lower right. Pieces the edition lacks are skipped.
void CalendarOverlay::placeWallets(bool onTop) {
    if (edition_.walletsAtTopCentre) {
        const auto* calendar = runningCalendar();
        const auto offset = calendar ? calendar->getThemeValue("walletOffsetY") : json();
        // With half the screen 320 high and an offset of 5, the star wallet stands at y -305 and
        // the booster button at -309. An offset that is not a number counts as 0.
        const double y = -kit::_screenCenterY() + 10 + (offset.is_number() ? offset.get<double>() : 0);
        if (starWallet_) starWallet_->view()->setPosition(-kTopCentreApart, y);
        if (booster_) booster_->view()->setPosition(kTopCentreApart, y - 4);
        return;
    }
    const double right = kit::_screenCenterX(), bottom = kit::_screenCenterY();
    // With half the screen 480 by 320, the cookie wallet goes to (-355, -295) and the star wallet
    // to (-235, -295). The scale is not touched here, so both keep the smaller one that present()
    // set through its first placeWallets(false).
    if (onTop) {
        // Along the top edge, right of the menu and left of the corner buttons.
        if (cookieWallet_) cookieWallet_->view()->setPosition(-right + 125, -bottom + 25);
        if (starWallet_) starWallet_->view()->setPosition(-right + 245, -bottom + 25);
        return;
    }
    // Side by side at the lower right, under the factory panel: the foot of
    // the screen's middle keeps the reward of the door above it in sight.
    if (cookieWallet_) {
        cookieWallet_->view()->setScale(kWalletRowScale, kWalletRowScale);
        // On the same 480 by 320 half screen this is (324, 280), with the star wallet at (422,
        // 280).
        cookieWallet_->view()->setPosition(right - 156, bottom - 40);
    }
    if (starWallet_) {
        starWallet_->view()->setScale(kWalletRowScale, kWalletRowScale);
        starWallet_->view()->setPosition(right - 58, bottom - 40);
    }
}

// Both non-active modes deactivate the doors, and the flag tells them whether to darken as well.
// The standing pieces are shaded or cleared on every change, so no tint is left over from an
// earlier page.
void CalendarOverlay::setDoors(DoorsMode mode) {
    doorsMode_ = mode;
    shadeStandingPieces(mode == DoorsMode::Dimmed);
    if (mode == DoorsMode::Active) {
        if (doors_.activate) doors_.activate();
    } else if (doors_.deactivate) {
        doors_.deactivate(mode == DoorsMode::Dimmed);
    }
}

void CalendarOverlay::shadeStandingPieces(bool dimmed) {
    // The menu has no getter like the others, so its view is held in a local that the pointers
    // below can refer to.
    const auto menu = menu_ ? menu_->view() : kNoView;
    for (const auto* view : {&menu, &starWalletView(), &cookieWalletView(), &factoryView(), &boosterView()}) {
        if (!*view) continue;
        if (dimmed) {
            engine::setTint(**view, {kDimmedShade, kDimmedShade, kDimmedShade, 1});
        } else {
            engine::clearTint(**view);
        }
    }
}

// With WalletsOnTop the wallets and the booster button stay visible but the factory panel goes,
// since only Shown keeps it. The wallets are placed in every mode, so leaving the top row needs no
// step of its own.
void CalendarOverlay::setPanels(PanelsMode mode) {
    const bool shown = mode != PanelsMode::Hidden;
    setVisible(starWalletView(), shown);
    setVisible(cookieWalletView(), shown);
    setVisible(boosterView(), shown);
    setVisible(factoryView(), mode == PanelsMode::Shown);
    placeWallets(mode == PanelsMode::WalletsOnTop);
}

void CalendarOverlay::setButtons(bool shown) {
    // Hiding also cancels a return that closeOverlay() has just scheduled; without this the
    // buttons would appear 200 ms later over a page that wants none.
    if (!shown) tweenGroup()->stopIdTimer(edition_.buttonsTimer);
    buttonsShown_ = shown;
    for (const auto& button : {closeButton_, infoButton_, soundButton_}) setVisible(button, shown);
}

// Does nothing while the buttons are up, so moving between pages that keep them neither delays
// them nor bounces them again.
void CalendarOverlay::showButtonsLater() {
    if (buttonsShown_) return;
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweenGroup()->timerId(edition_.buttonsTimer, kButtonsBackMs, [weak] {
        auto overlay = std::static_pointer_cast<CalendarOverlay>(weak.lock());
        if (!overlay || overlay->isDestroyed()) return;
        overlay->setButtons(true);
        kit::Anim::bounce(overlay->infoButton_, 0.3);
    });
}

// The cookie wallet answers when the theme has one, otherwise the star wallet. With neither the
// answer is no.
bool CalendarOverlay::panelsShown() const {
    const auto& wallet = cookieWalletView() ? cookieWalletView() : starWalletView();
    return wallet && wallet->isVisible();
}

bool CalendarOverlay::buttonsShown() const { return buttonsShown_; }

const std::shared_ptr<engine::Group>& CalendarOverlay::starWalletView() const {
    return starWallet_ ? starWallet_->view() : kNoView;
}
const std::shared_ptr<engine::Group>& CalendarOverlay::cookieWalletView() const {
    return cookieWallet_ ? cookieWallet_->view() : kNoView;
}
const std::shared_ptr<engine::Group>& CalendarOverlay::factoryView() const {
    return factory_ ? factory_->view() : kNoView;
}
const std::shared_ptr<engine::Group>& CalendarOverlay::boosterView() const {
    return booster_ ? booster_->view() : kNoView;
}

// An unknown option, a live view without a broadcast and a page without a factory all return
// early, and the player is left on the active doors with the panels shown. This works because
// closeOverlay() runs first and nothing of the row is applied until the view is made.
void CalendarOverlay::showOverlay(const std::string& option, const json& params) {
    if (isDestroyed()) return;
    // Must be read before closeOverlay(), which sets the menu back to "calendar".
    const std::string selectedBefore = menu_ ? menu_->getOption() : std::string();
    closeOverlay();
    setPanels(PanelsMode::Shown);
    auto* calendar = runningCalendar();
    const OverlayOption* row = edition_.find(option);
    if (!row) {
        engine::log::warn("dbc: the calendar has no option \"" + option + "\"; showing the doors");
        return;
    }
    json viewParams = params.is_object() ? params : json::object();
    const bool firstCalendar = row->name == "calendar" && calendar && !edition_.firstStartFlag.empty() &&
                               calendar->isFirstStart(edition_.firstStartFlag);
    // The first visit to the doors uses its own row and is marked as seen at once, so the next
    // "calendar" takes the normal row.
    if (firstCalendar) {
        row = &edition_.firstCalendar;
        calendar->setFirstStart(edition_.firstStartFlag, edition_.firstStartValue);
    }
    // Compares with the row chosen so far, so a row put in by one entry can itself be matched by a
    // later one.
    for (const auto& [name, firstRow] : edition_.firstStartRows) {
        // These pages mark themselves seen once the player confirms them.
        if (name == row->name && calendar && calendar->isFirstStart(name)) row = &firstRow;
    }
    // The live view needs to know its broadcast, so the slug is added to the caller's parameters
    // here.
    if (row->name == "liveraffle") {
        const auto next = calendar ? calendar->getNextBroadcast() : CalendarCore::NextBroadcast{};
        if (!next.broadcast) return engine::log::info("dbc: no broadcast is known; the live view is not shown");
        viewParams["broadcast"] = next.broadcast->slug;
    }
    std::shared_ptr<CalendarSubView> view;
    // A row without a module has no page of its own; it only changes the doors, panels, menu and
    // buttons.
    if (!row->module.empty()) {
        auto make = calendarModules().find<modules::SubViewMake>(row->module);
        // Without its view an option stays on the doors with panels and
        // buttons, so the calendar can always be closed.
        if (!make) {
            return engine::log::info("dbc: the calendar option \"" + option + "\" has no view yet (" + row->module +
                                     ")");
        }
        view = make(self(), viewParams);
    }
    // The ticket sheet keeps the raffle entry only when it was opened from there.
    const bool keepsRaffle = row->name != "newrafflesheet" || selectedBefore == "raffle";
    if (menu_) menu_->setOptionEnabled(keepsRaffle ? row->menu : "calendar");
    setDoors(row->doors);
    setPanels(row->panels);
    // A row that wants buttons does not show them here: they are either still up or on their way
    // back through the timer closeOverlay() started.
    if (!row->buttons) setButtons(false);
    if (row->ding && calendar && !edition_.dings.empty()) {
        const auto pick = engine::runtime().random().integer(static_cast<std::int64_t>(edition_.dings.size()));
        calendar->playSound(edition_.dings[static_cast<std::size_t>(pick - 1)]);
    }
    if (!view) return;
    subView_ = view;
    addToContent(view->view());
    // The page swallows every touch on it; the corner buttons stay above it,
    // so a page never takes the way out of the calendar.
    for (const auto& button : {soundButton_, infoButton_, closeButton_}) {
        if (button) button->toFront();
    }
    // Full-screen pages cover the menu's side too, so they are not shifted.
    if (!row->fullScreen) view->shiftRight(subViewShift());
    // Comes last, when the page is in the content, below the buttons and at its final x, so it can
    // measure against its surroundings.
    view->placed();
}

// Each button is centred on its place. They count whether or not they show yet: a page that hid them gets
// them back 200 ms after the next page opens.
double CalendarOverlay::topButtonsLeft() const {
    // Starts at the right screen edge, which is also the answer without buttons. With the edge at
    // 480, a button 50 wide at x 450 gives 425 and another at 390 gives 365, so the result is 365.
    double left = kit::_screenCenterX();
    for (const auto& button : {closeButton_, infoButton_, soundButton_}) {
        if (button) left = std::min(left, button->x() - button->width() / 2);
    }
    return left;
}

// The bounds are in screen content coordinates, so they are converted into the overlay's own space
// before a page can use them. Without a menu, or with one that has no extent yet, the host's
// default stands in.
double CalendarOverlay::menuRight() const {
    if (!menu_ || !menu_->view() || !content()) return CalendarHost::menuRight();
    const auto bounds = menu_->view()->contentBounds();
    if (bounds.isEmpty()) return CalendarHost::menuRight();
    return content()->contentToLocal({bounds.xMax, bounds.yMin}).x;
}

std::string CalendarOverlay::menuOption() const { return menu_ ? menu_->getOption() : std::string(); }

// Goes back to the plain doors: panels shown, no page, "calendar" selected, doors active. Also
// safe to call with no page open, as showOverlay() does on every change.
void CalendarOverlay::closeOverlay() {
    setPanels(PanelsMode::Shown);
    if (subView_) {
        // The page may be asking for its own closing, so retired_ keeps it alive until the next
        // page closes or the overlay ends. subView_ is emptied before destroy(), so a nested call
        // finds no page to destroy twice.
        retired_ = std::move(subView_);
        subView_.reset();
        retired_->destroy();
    }
    showButtonsLater();
    if (menu_) menu_->setOptionEnabled("calendar");
    setDoors(DoorsMode::Active);
}

// The help page follows the selected menu entry, and any entry other than the cookie factory and
// the raffle gets the calendar's help. It opens through showOverlay(), so it replaces the current
// page.
void CalendarOverlay::showHelp() {
    const std::string selected = menu_ ? menu_->getOption() : std::string{};
    if (selected == "cookiefactory") return showOverlay(edition_.helpCookie, json::object());
    if (selected == "raffle") return showOverlay(edition_.helpRaffle, json::object());
    showOverlay(edition_.helpCalendar, json::object());
}

// Can run on a half-built overlay, as when present() throws, so pieces are tested before use. A
// second call returns at once.
void CalendarOverlay::destroy() {
    if (isDestroyed()) return;
    closing_ = true;
    closeOverlay();
    // Must follow closeOverlay(), which starts this timer when the closing page had hidden the
    // buttons.
    tweenGroup()->stopIdTimer(edition_.buttonsTimer);
    offerManager->removeHardBlock(kOfferBlock);
    if (connectionManager.exists()) connectionManager->makeHeartbeat();
    if (soundManager.exists()) soundManager->stopAll();
    if (doors_.destroy) doors_.destroy();
    doors_ = {};
    // closeOverlay() has just parked the last page here; it and the pieces are released before the
    // base class tears down the content.
    retired_.reset();
    menu_.reset();
    starWallet_.reset();
    cookieWallet_.reset();
    factory_.reset();
    booster_.reset();
    closeButton_.reset();
    infoButton_.reset();
    soundButton_.reset();
    soundOnImage_.reset();
    soundOffImage_.reset();
    BaseOverlay::destroy();
}

void registerCalendarOverlay(OverlayRegistry& overlays) {
    // The overlay has to be made as a shared_ptr, because self() and the weak callbacks depend on
    // it.
    overlays.add(CalendarOverlay::kPath, [] { return std::make_shared<CalendarOverlay>(); });
}

}  // namespace dbc
