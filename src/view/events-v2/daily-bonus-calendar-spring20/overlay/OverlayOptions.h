#pragma once

#include <string>
#include <utility>
#include <vector>

// What the calendar overlay does for each option it is asked to show: the
// sub-view module, the menu entry, the doors, panels and buttons. The table
// is an edition's data, so another edition hands its own to the same host.
namespace dbc {

enum class DoorsMode { Active, Inactive, Dimmed };
enum class PanelsMode { Shown, Hidden, WalletsOnTop };

struct OverlayOption {
    std::string name;
    std::string module;  // the sub-view in the calendar module registry; empty: none
    std::string menu;    // the menu entry selected; empty: none
    DoorsMode doors = DoorsMode::Active;
    PanelsMode panels = PanelsMode::Shown;
    bool buttons = true;
    bool fullScreen = false;  // placed at the left edge instead of right of the menu
    bool ding = false;
};

struct OverlayEdition {
    std::vector<OverlayOption> options;
    // "calendar" on its very first showing for the player.
    OverlayOption firstCalendar;
    std::string firstStartFlag;  // the first-start slug stored once it was shown
    bool firstStartValue = false;  // the value stored under it
    std::vector<std::string> dings;
    std::vector<std::string> intros;  // under the theme's sounds folder; one drawn at each opening
    std::string loop;
    std::string music;           // the manager's calendar sound
    std::string helpCalendar, helpRaffle, helpCookie;
    double menuWidth = 40;

    // What the first generation's hub does otherwise (the defaults are the
    // spring's): no sound button, cookie wallet or factory panel; a booster
    // button beside the star wallet at the top centre; the sub-view shift
    // from the theme's `menuWidth`; the intros from one fixed folder with
    // no loop after them; first-start rows of their own per option, whose
    // pages mark themselves seen; the menu, wallet, booster and door view
    // required, so a theme lacking one leaves the hub unopened.
    bool soundButton = true;
    bool cookieWallet = true;
    bool factoryPanel = true;
    bool boosterButton = false;
    bool walletsAtTopCentre = false;
    bool menuWidthFromTheme = false;
    std::string introFolder;  // a full folder ending in "/"; empty: the theme's sounds
    std::vector<std::pair<std::string, OverlayOption>> firstStartRows;  // option: row while isFirstStart(option)
    bool requiresPieces = false;
    bool musicLoops = false;
    std::string buttonsTimer = "calendarButtons";
    // The close, info and sound buttons' distance from the right edge: close
    // enough together that the raffle's date strip fits left of them.
    double closeFromRight = 45, infoFromRight = 105, soundFromRight = 165;

    // The row of name; null for an option the table does not name.
    const OverlayOption* find(const std::string& name) const;
};

const OverlayEdition& spring20OverlayEdition();

}  // namespace dbc
