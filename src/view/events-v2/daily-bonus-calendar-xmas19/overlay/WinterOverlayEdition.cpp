/*
 * Fills one table that gives each overlay option its module path, menu entry, door and panel modes
 * and flags, and adds the sounds and help page names. The table is built once, and callers share
 * the same constant object. Names are plain strings that tie the parts together, so a typing slip
 * in one shows up only at run time.
 */
#include "src/view/events-v2/daily-bonus-calendar-xmas19/overlay/WinterOverlayEdition.h"

namespace dbc {

namespace {

// Short aliases keep the table rows below narrow; the unnamed namespace keeps such short names out
// of other sources.
constexpr auto A = DoorsMode::Active;
constexpr auto I = DoorsMode::Inactive;
constexpr auto D = DoorsMode::Dimmed;
constexpr auto Shown = PanelsMode::Shown;
constexpr auto Hidden = PanelsMode::Hidden;

OverlayEdition makeXmas19() {
    OverlayEdition edition;
    // Shared by the "helpcalendar" row and firstCalendar, so both open the same page.
    const std::string calendarInfo = "overlays.calendar.theme.CalendarInfoOverlayClass";
    // "videostream" and "liveraffle" both use this module and agree in all other columns, so only
    // their names tell them apart.
    const std::string video = "overlays.raffle.theme.video.VideoStreamOverlayClass";
    // name, module, menu entry, doors, panels, buttons, full screen, ding
    edition.options = {
        {"calendar", "", "calendar", A, Shown, true, false, true},
        {"cookiefactory", "overlays.cookieFactory.CookieFactoryClass", "cookiefactory", I, PanelsMode::WalletsOnTop,
         true, false, true},
        {"raffle", "overlays.raffle.RaffleOverlayClass", "raffle", I, Hidden, true, false, true},
        {"prizes", "overlays.prizes.theme.PrizesOverlayClass", "prizes", I, Hidden, false, false, true},
        {"helpcalendar", calendarInfo, "calendar", D, Hidden, false, true, true},
        {"helpraffle", "overlays.raffle.theme.info.RaffleInfoOverlayClass", "raffle", D, Hidden, false, true, false},
        {"helpcookiefactory", "overlays.cookieFactory.CookieInfoOverlayClass", "cookiefactory", D, Hidden, false,
         true, false},
        {"buyplusfeature", "overlays.plus-feature.PlusFeatureOverlayClass", "calendar", D, Hidden, false, true, false},
        {"buyfield", "overlays.calendar.theme.BuyFieldOverlayClass", "calendar", D, Hidden, false, false, false},
        {"lockedfield", "overlays.calendar.LockedFieldHintOverlayClass", "calendar", D, Hidden, false, false, false},
        {"collectedfield", "overlays.calendar.CollectedFieldHintOverlayClass", "calendar", D, Hidden, false, false,
         false},
        {"collectgift", "overlays.calendar.theme.CollectGiftOverlayClass", "calendar", D, Shown, false, false, false},
        {"incompletegiftfield", "overlays.calendar.IncompleteGiftFieldHintOverlayClass", "calendar", D, Shown, false,
         false, false},
        {"jokertoelixir", "overlays.joker.JokerToElixirOverlayClass", "calendar", D, Hidden, false, false, false},
        {"donation", "overlays.donation.DonationOverlayClass", "calendar", D, Hidden, false, false, false},
        {"donationthankyou", "overlays.donation.ThankYouOverlayClass", "calendar", D, Hidden, false, false, false},
        {"buyraffleticket", "overlays.raffle.theme.buyticket.BuyTicketOverlayClass", "raffle", D, Shown, false, false,
         false},
        {"videostream", video, "raffle", I, Hidden, false, false, false},
        {"liveraffle", video, "raffle", I, Hidden, false, false, false},
        {"help", "overlays.help.theme.HelpOverlayClass", "", I, Hidden, false, false, false},
    };
    // Repeats the "helpcalendar" row under the name "calendar". The table's own "calendar" row has
    // an empty module path and active doors instead, so a change to the help row has to be made
    // here as well if the two are to stay alike.
    edition.firstCalendar = {"calendar", calendarInfo, "calendar", D, Hidden, false, true, true};
    edition.firstStartFlag = "calendar";
    edition.firstStartValue = true;
    edition.dings = {"xmas_ding01", "xmas_ding02", "xmas_ding03", "xmas_ding04"};
    edition.intros = {"xmas_intro01", "xmas_intro02", "xmas_intro03", "xmas_intro04_hohoho", "xmas_intro04"};
    edition.loop = "xmas_loop";
    edition.music = "main_music";
    // These three are names of rows in the option table; rename a row and its entry here together.
    edition.helpCalendar = "helpcalendar";
    edition.helpRaffle = "helpraffle";
    edition.helpCookie = "helpcookiefactory";
    return edition;
}

}  // namespace

const OverlayEdition& xmas19OverlayEdition() {
    // A local static is built on the first call, under the language's own lock, and lives until
    // the program ends, so callers may keep the reference.
    static const OverlayEdition edition = makeXmas19();
    return edition;
}

}  // namespace dbc
