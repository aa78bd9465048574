/*
 * Builds the one OverlayEdition value that describes the first generation's overlays as plain
 * data. The table maps an overlay name to its module, the menu entry it belongs to, and how doors,
 * panels and buttons behave while it is up. makeClassic fills the value in a single pass, and
 * classicOverlayEdition hands out a shared constant reference to it. Nothing here depends on the
 * running theme.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlay/ClassicOverlayEdition.h"

namespace dbc {

namespace {

// Short names keep a table row on one or two lines, so the modes can be compared down the columns.
constexpr auto A = DoorsMode::Active;
constexpr auto I = DoorsMode::Inactive;
constexpr auto D = DoorsMode::Dimmed;
constexpr auto Shown = PanelsMode::Shown;
constexpr auto Hidden = PanelsMode::Hidden;

// Rows may share a module: "videostream" and "liveraffle" open the same video class, and the
// first-start rows reuse the two info classes of "helpcalendar" and "helpraffle". A first-start
// row keeps the name of the page it replaces but takes the dimmed doors and full screen of the
// help row.
OverlayEdition makeClassic() {
    OverlayEdition edition;
    const std::string calendarInfo = "overlays.calendar.theme.CalendarInfoOverlayClass";
    const std::string raffleInfo = "overlays.raffle.theme.info.RaffleInfoOverlayClass";
    const std::string video = "overlays.raffle.theme.video.VideoStreamOverlayClass";
    // name, module, menu entry, doors, panels, buttons, full screen, ding
    edition.options = {
        {"calendar", "", "calendar", A, Shown, true, false, false},
        {"raffle", "overlays.raffle.RaffleOverlayClass", "raffle", I, Hidden, true, false, false},
        {"buyraffleticket", "overlays.raffle.theme.buyticket.BuyTicketOverlayClass", "raffle", D, Shown, false, false,
         false},
        {"prizes", "overlays.prizes.theme.PrizesOverlayClass", "prizes", I, Hidden, true, false, false},
        {"helpcalendar", calendarInfo, "calendar", D, Shown, false, true, false},
        {"helpraffle", raffleInfo, "raffle", D, Shown, false, true, false},
        {"help", "overlays.help.theme.HelpOverlayClass", "help", I, Hidden, false, false, false},
        {"buyfield", "overlays.calendar.theme.BuyFieldOverlayClass", "calendar", D, Shown, false, false, false},
        {"collectgift", "overlays.calendar.theme.CollectGiftOverlayClass", "calendar", D, Shown, false, false, false},
        {"donation", "overlays.donation.DonationOverlayClass", "calendar", D, Shown, false, false, false},
        {"donationthankyou", "overlays.donation.ThankYouOverlayClass", "calendar", D, Shown, false, false, false},
        {"lockedfield", "overlays.calendar.LockedFieldHintOverlayClass", "calendar", D, Shown, false, false, false},
        {"jokertoelixir", "overlays.joker.JokerToElixirOverlayClass", "calendar", D, Shown, false, false, false},
        {"incompletegiftfield", "overlays.calendar.IncompleteGiftFieldHintOverlayClass", "calendar", D, Shown, false,
         false, false},
        {"collectedfield", "overlays.calendar.CollectedFieldHintOverlayClass", "calendar", D, Shown, false, false,
         false},
        {"buyplusfeature", "overlays.plus-feature.PlusFeatureOverlayClass", "calendar", D, Hidden, false, false,
         false},
        {"newrafflesheet", "overlays.raffle.theme.xmas18.newticket.NewRaffleTicketOverlayClass", "raffle", D, Hidden,
         false, false, false},
        {"videostream", video, "raffle", I, Shown, false, false, false},
        {"liveraffle", video, "raffle", I, Shown, false, false, false},
    };
    // The introductions stand in for their pages until they mark themselves seen.
    edition.firstStartRows = {
        {"calendar", {"calendar", calendarInfo, "calendar", D, Shown, false, true, false}},
        {"raffle", {"raffle", raffleInfo, "raffle", D, Shown, false, true, false}},
    };
    edition.intros = {"intro07", "intro03"};
    edition.introFolder = "dbchalloween19/sounds/";
    edition.music = "main_music";
    edition.musicLoops = true;
    // These three values are names of rows in the table above, so renaming such a row means
    // changing them too. The table has no cookie page, and the cookie help therefore points at the
    // calendar's.
    edition.helpCalendar = "helpcalendar";
    edition.helpRaffle = "helpraffle";
    edition.helpCookie = "helpcalendar";
    edition.soundButton = false;
    edition.cookieWallet = false;
    edition.factoryPanel = false;
    edition.boosterButton = true;
    edition.walletsAtTopCentre = true;
    edition.menuWidthFromTheme = true;
    edition.requiresPieces = true;
    edition.buttonsTimer = "closebtndelay";
    // Clear of the booster button, which stands right of the top centre.
    edition.closeFromRight = 35;
    // Measured from the right like the close button's 35, which puts the two 45 apart.
    edition.infoFromRight = 80;
    return edition;
}

}  // namespace

// The edition is built on the first call and lives until the program ends, so callers may keep the
// reference. The language makes that first initialisation happen once even with several threads.
const OverlayEdition& classicOverlayEdition() {
    static const OverlayEdition edition = makeClassic();
    return edition;
}

}  // namespace dbc
