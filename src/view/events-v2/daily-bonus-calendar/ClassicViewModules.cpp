/*
 * Fills the module registry for the first calendar generation, all under one require path. The
 * shared frame goes in first, the pieces each theme must bring are taken out again, then the
 * classic rules, hints and pages are added, and the per-theme registrars run last. The rules and
 * looks are plain records made by small functions, which the registry entries call when a view
 * needs them. The calendar overlay itself goes into a different registry through its own function.
 */
#include "src/view/events-v2/daily-bonus-calendar/ClassicViewModules.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/soundManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/DoorRules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/MenuClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/CalendarOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar/addon/xmas-box/CollectBoxOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/calendar/ClassicCalendarInfo.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/calendar/ClassicFieldHints.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/help/theme/ClassicHelp.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/prizes/theme/ClassicPrizes.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/calendar/ClassicBuyField.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/calendar/ClassicCollectGift.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/donation/ClassicDonation.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/plus-feature/ClassicPlusFeature.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/jokerToElixir/JokerToElixirOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar/overlay/ClassicOverlayEdition.h"

namespace dbc {

namespace {

constexpr double kScrollBound = -2437;
// The themes' side menus reach this far from the screen's left edge.
constexpr double kSideMenuRoom = 80;

// The standing pieces every theme brings itself: a theme without one
// cannot open the hub.
constexpr const char* kThemePieces[] = {"components.theme.MenuClass", "components.theme.StarWalletClass",
                                        "components.theme.CookieWalletClass", "components.theme.ElfFactoryClass",
                                        "components.theme.PlusMenu"};

// Every theme's doors call these, from the halloween folder.
constexpr const char* kTapSounds = "dbchalloween19/sounds/";
// File names under kTapSounds. The random pick takes its range from the array's size, so a new
// entry joins in without any other change.
constexpr const char* kAnyDoorSounds[] = {"pumpkin_rooar", "pumpkin_underworld", "pumpkin_zombie", "vampire_hiss",
                                          "laughing"};
// Two door days have sounds of their own; the delay is in milliseconds and belongs to the second
// sound of the chainsaw day.
constexpr std::int64_t kKingDay = 15, kChainsawDay = 2, kGhoulDelayMs = 2000;

// Gives an empty string while no calendar runs, so the sound calls below need no null check of
// their own.
std::string eventKey() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getTheme() : std::string();
}

// The tween group is not used; the parameter is there so that the function fits
// rules.doorTapSound. Days with their own sound return early, and the rest fall through to the
// random pick.
void playDoorTapSound(std::int64_t day, const std::shared_ptr<TweenGroup>&) {
    const std::string folder = kTapSounds;
    if (day == kKingDay) {
        soundManager->playSFX(folder + "laugh_monster_long", {}, 0, eventKey());
        return;
    }
    if (day == kChainsawDay) {
        soundManager->playSFX(folder + "chainsaw", {}, 0, eventKey());
        // Day 2 plays two sounds: the chainsaw at once and the ghoul 2000 ms later.
        soundManager->playDelayedSound(folder + "pumpkin_ghoul", kGhoulDelayMs, {}, 0, eventKey());
        return;
    }
    // The pick counts from 1, hence the index pick - 1: with five sounds, 1 plays "pumpkin_rooar"
    // and 5 plays "laughing".
    const auto pick = engine::runtime().random().integer(static_cast<std::int64_t>(std::size(kAnyDoorSounds)));
    soundManager->playSFX(folder + kAnyDoorSounds[pick - 1], {}, 0, eventKey());
}

// The running theme's door look ("calendar.theme.<slug>.ContentClass"); the
// frame's doors for a theme without one.
std::unique_ptr<DoorContent> themeDoor(DoorContent::Setup setup) {
    // The name is asked for without a slug, and the registry puts the running theme's entry first.
    // The name must differ from "calendar.fields.ContentClass", under which this function is
    // registered, or it would find itself and call itself without end. Only one of the two returns
    // runs, so the setup is moved once.
    if (auto make = calendarModules().find<DoorContent::Make>("calendar.theme.ContentClass")) {
        return make(std::move(setup));
    }
    return std::make_unique<DoorContent>(std::move(setup));
}

// Nothing here reads the running theme, so one set of rules serves all three. Fields not set keep
// the defaults of DoorRules.
DoorRules classicRules() {
    DoorRules rules;
    rules.focusOnOpenOnly = true;
    rules.visibleHalfWidths = 1.2;
    rules.fadeAndSnap = false;
    // A bought door or a taken reward leaves the view where the player is.
    rules.rebuildScrolls = false;
    rules.headline = true;
    rules.plusMenuFromCorner = std::pair<double, double>{52, -30};
    rules.plusRewardY = 118;
    // Called at tap time, so the event key is read then and not when the rules are made.
    rules.doorTapSound = &playDoorTapSound;
    rules.plusRewardBackground = "plus_feature/reward_hole";
    rules.plusCheckAt = {36, -3};
    rules.plusLockAt = {-30, 14};
    rules.plusTitleY = 30;
    rules.plusLineStep = 8;
    rules.plusTitleSize = 8;
    rules.plusSubtitleSize = 8;
    rules.stripFields = true;
    rules.plusTeaseWithoutPlus = true;
    // Stays "summer19" also while halloween19 or xmas18 is running.
    rules.doorLinesTheme = "summer19";
    // One bound for every theme, whatever its width or door count.
    rules.scrollBound = kScrollBound;
    rules.sideMenuRoom = kSideMenuRoom;
    return rules;
}

// Holds only data for the shared joker exchange; the page's behaviour stays in
// makeJokerToElixirWith. Colours are written with "#" for the glows and without it for the amount,
// so keep each field's form when changing one.
JokerExchangeLook classicJokerLook() {
    JokerExchangeLook look;
    look.amountTop = "83ff6e";
    look.amountBottom = "2e981f";
    look.amountShadow = "2c1f18";
    look.amountShadowAlpha = 1;
    look.window = "joker/buy_elixiers";
    // Every theme opens the exchange with the halloween whoosh.
    look.sound = std::string(kTapSounds) + "whoosh_monster";
    look.boosterPicture = "elexier-booster";
    look.boosterScale = 1.3;
    look.titleSize = 17;
    look.titleGlow = "#820096";
    look.titleMargin = 10;
    look.textGlow = "#820096";
    look.priceSize = 19;
    look.timeSize = 10;
    look.descriptionSize = 15;
    look.descriptionWidth = 130;
    look.closeOnWindow = true;
    look.titleTop = 22;
    look.rowTop = 62;
    look.rowHeight = 46;
    // Icon, description and button side by side across the window, the
    // button wide enough for its label at the look's size.
    look.iconX = -165;
    // The same x as the icon, so that the label stays under the disc; move both together.
    look.amountX = -165;
    // The disc a little up in its row, its label just under it, not over its rim.
    look.iconY = -4;
    // With the icon at -4, this puts the label 22 units lower than the disc.
    look.amountY = 18;
    look.descriptionX = -55;
    look.buttonX = 120;
    // Below the star wallet, which the hub leaves shown.
    look.windowDrop = 14;
    return look;
}

// Fits the shared exchange to the SubViewMake signature, which has no place for a look. The look
// is built anew each time the page is opened.
std::shared_ptr<CalendarSubView> makeClassicJokerExchange(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return makeJokerToElixirWith(std::move(main), params, classicJokerLook());
}

}  // namespace

void registerClassicModules() {
    auto& registry = calendarModules();
    // Taking the path from the edition keeps the registered entries and the path the calendar
    // looks under from drifting apart.
    const std::string path = classicEdition().theme.requirePath;
    registerCalendarFrame(path);
    // Has to follow registerCalendarFrame, because it takes out what the frame has put in. A theme
    // that lacks one of these then finds nothing, instead of quietly showing the frame's piece.
    for (const char* piece : kThemePieces) registry.remove(path, piece);
    registry.add<DoorRulesMake>(path, "calendar.DoorRules", &classicRules);
    // This is the entry the doors are made through; themeDoor then chooses between the theme's own
    // class and the plain one.
    registry.add<DoorContent::Make>(path, "calendar.fields.ContentClass", &themeDoor);
    registry.add<modules::LayerMake>(path, "components.InfoLayerClass",
                                     [](const std::shared_ptr<TweenGroup>& tweenGroup, LayerContent content) {
                                         return MessageLayer::create(LayerStyle::ClassicInfo, tweenGroup,
                                                                     std::move(content));
                                     });
    registry.add<modules::MenuMake>(path, "components.MenuClass",
                                    [](const std::shared_ptr<TweenGroup>& tweenGroup,
                                       std::function<void(const std::string&)> onMenuChange) {
                                        Menu::Layout layout;
                                        layout.background = "navigation/navi_bg";
                                        layout.names = {"calendar", "raffle", "prizes"};
                                        layout.backgroundAt = std::pair<double, double>{28, -25};
                                        // The places share x 68 and lie 55 apart, from -110 to 55,
                                        // which is one place more than there are names.
                                        layout.places = {{68, -110}, {68, -55}, {68, 0}, {68, 55}};
                                        layout.labelY = 17;
                                        return std::make_unique<Menu>(tweenGroup, std::move(onMenuChange), layout);
                                    });
    registry.add<modules::SubViewMake>(path, "overlays.calendar.LockedFieldHintOverlayClass", &makeClassicLockedHint);
    registry.add<modules::SubViewMake>(path, "overlays.calendar.CollectedFieldHintOverlayClass",
                                       &makeClassicCollectedHint);
    registry.add<modules::SubViewMake>(path, "overlays.calendar.IncompleteGiftFieldHintOverlayClass",
                                       &makeClassicIncompleteGiftHint);
    // One introduction, help and prizes page for the three themes, each drawing its own member.
    for (const char* theme : {"halloween19", "summer19", "xmas18"}) {
        // The slug goes in after "theme.": for "xmas18" the name is
        // "overlays.calendar.theme.xmas18.CalendarInfoOverlayClass". The first part must be a
        // std::string, since two string literals or char pointers cannot be joined with +.
        registry.add<modules::SubViewMake>(path, std::string("overlays.calendar.theme.") + theme + ".CalendarInfoOverlayClass",
                                           &makeClassicCalendarInfo);
        registry.add<modules::SubViewMake>(path, std::string("overlays.help.theme.") + theme + ".HelpOverlayClass",
                                           &makeClassicHelp);
        registry.add<modules::SubViewMake>(path, std::string("overlays.prizes.theme.") + theme + ".PrizesOverlayClass",
                                           &makeClassicPrizes);
        registry.add<modules::SubViewMake>(path, std::string("overlays.calendar.theme.") + theme + ".BuyFieldOverlayClass",
                                           &makeClassicBuyField);
        registry.add<modules::SubViewMake>(
            path, std::string("overlays.calendar.theme.") + theme + ".CollectGiftOverlayClass", &makeClassicCollectGift);
    }
    registry.add<modules::SubViewMake>(path, "overlays.joker.JokerToElixirOverlayClass", &makeClassicJokerExchange);
    registry.add<modules::SubViewMake>(path, "overlays.plus-feature.PlusFeatureOverlayClass", &makeClassicPlusFeature);
    registry.add<modules::SubViewMake>(path, "overlays.donation.DonationOverlayClass", &makeClassicDonation);
    registry.add<modules::SubViewMake>(path, "overlays.donation.ThankYouOverlayClass", &makeClassicThankYou);
    // The halloween registrar adds only names that hold its own slug, so it leaves the
    // theme-neutral entries above as they are.
    registerHalloween19Modules(path);
    registerSummer19Modules(path);
    registerXmas18Modules(path);
    registerDateBadges(path);
    registerClassicRaffle(path);
}

void registerClassicOverlay(OverlayRegistry& overlays) {
    // Stores a factory and not an overlay: each call makes a new CalendarOverlay from the classic
    // edition.
    overlays.add(kClassicOverlayPath, [] { return std::make_shared<CalendarOverlay>(classicOverlayEdition()); });
    registerCollectBoxOverlay(overlays);
}

}  // namespace dbc
