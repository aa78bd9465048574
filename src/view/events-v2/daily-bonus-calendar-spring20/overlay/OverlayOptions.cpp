/*
 * Builds the spring edition's option table once and hands out the same constant object on each
 * call. A caller looks up a row by name with find and reads from it the module, menu entry, doors,
 * panels and button settings. The row for the first calendar showing is kept apart from the table.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlay/OverlayOptions.h"

namespace dbc {

// An exact, case-sensitive search in table order, so the first of two equal names would win. The
// pointer refers into options and stays valid only while that vector is alive and unchanged.
const OverlayOption* OverlayEdition::find(const std::string& name) const {
    for (const auto& option : options) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

namespace {

// Short names so that a table row stays readable on a line or two.
constexpr auto A = DoorsMode::Active;
constexpr auto I = DoorsMode::Inactive;
constexpr auto D = DoorsMode::Dimmed;
constexpr auto Shown = PanelsMode::Shown;
constexpr auto Hidden = PanelsMode::Hidden;

// Rows are filled by position, and the last three values are all bools, so swapping two still
// compiles. For example, "buyplusfeature" ends in false, true, false: no buttons, full screen, no
// ding.
OverlayEdition makeSpring20() {
    OverlayEdition edition;
    // Shared by the "helpcalendar" row and firstCalendar, so both open the same module.
    const std::string calendarInfo = "overlays.calendar.theme.CalendarInfoOverlayClass";
    // name, module, menu entry, doors, panels, buttons, full screen, ding
    edition.options = {
        {"calendar", "", "calendar", A, Shown, true, false, true},
        {"cookiefactory", "overlays.cookieFactory.CookieFactoryOverlayClass", "cookiefactory", I,
         PanelsMode::WalletsOnTop, true, false, true},
        {"raffle", "overlays.raffle.theme.RaffleOverlayClass", "raffle", I, Hidden, true, false, true},
        {"buyraffleticket", "overlays.raffle.theme.BuyTicketOverlayClass", "raffle", D, Shown, false, false, false},
        {"prizes", "overlays.prizes.theme.PrizesOverlayClass", "prizes", I, Hidden, false, false, true},
        {"helpcalendar", calendarInfo, "calendar", D, Hidden, false, true, true},
        {"helpraffle", "overlays.raffle.theme.info.RaffleInfoOverlayClass", "raffle", D, Hidden, false, true, false},
        {"helpcookiefactory", "overlays.cookieFactory.CookieInfoOverlayClass", "cookiefactory", D, Hidden, false,
         true, false},
        {"help", "overlays.help.theme.HelpOverlayClass", "", I, Hidden, false, false, false},
        {"buyfield", "overlays.buyField.BuyFieldOverlayClass", "calendar", D, Hidden, false, false, false},
        {"collectgift", "overlays.collectGift.CollectGiftOverlayClass", "calendar", D, Shown, false, false, false},
        {"donation", "overlays.donation.DonationOverlayClass", "calendar", D, Hidden, false, false, false},
        {"donationthankyou", "overlays.donation.DonationThankYouOverlayClass", "calendar", D, Hidden, false, false,
         false},
        {"lockedfield", "overlays.hints.LockedFieldHintOverlayClass", "calendar", D, Hidden, false, false, false},
        {"jokertoelixir", "overlays.jokerToElixir.JokerToElixirOverlayClass", "calendar", D, Hidden, false, false,
         false},
        {"incompletegiftfield", "overlays.hints.IncompleteGiftFieldHintOverlayClass", "calendar", D, Shown, false,
         false, false},
        {"collectedfield", "overlays.hints.CollectedFieldHintOverlayClass", "calendar", D, Hidden, false, false,
         false},
        {"buyplusfeature", "overlays.plus.BuyPlusFeatureOverlayClass", "calendar", D, Hidden, false, true, false},
        {"videostream", "overlays.raffle.theme.VideoStreamOverlayClass", "raffle", I, Hidden, false, false, false},
        {"liveraffle", "overlays.raffle.theme.VideoStreamOverlayClass", "raffle", I, Hidden, false, false, false},
    };
    // Equal to the "helpcalendar" row except for its name. As it is not in options,
    // find("calendar") still returns the plain row with active doors and no module.
    edition.firstCalendar = {"calendar", calendarInfo, "calendar", D, Hidden, false, true, true};
    edition.firstStartFlag = "calendar";
    edition.dings = {"xmas_ding01", "xmas_ding02", "xmas_ding03", "xmas_ding04"};
    edition.intros = {"xmas_intro01"};
    edition.loop = "xmas_loop";
    edition.music = "main_music";
    // These three must each name a row in options, because find returns null for any other string.
    edition.helpCalendar = "helpcalendar";
    edition.helpRaffle = "helpraffle";
    edition.helpCookie = "helpcookiefactory";
    // Fields not set above keep the defaults from the struct, such as a menuWidth of 40 and a
    // shown sound button.
    return edition;
}

}  // namespace

// The static is built on the first call, and the language guarantees that this happens once even
// with several threads. The reference stays good until static objects are destroyed at exit.
const OverlayEdition& spring20OverlayEdition() {
    static const OverlayEdition edition = makeSpring20();
    return edition;
}

}  // namespace dbc
