#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"

// What the three first-generation themes make alike, each in its own
// colours: the confirm and alternative buttons, the star wallet and the
// door tables drawn from the run's seed.
namespace dbc {

struct ThemeButtonLook {
    std::string picture;     // in the theme's folder
    std::string colour;      // the label's glow and shadow
    double up = 2, left = 0;
    bool positiveClick = false;  // "dbchalloween19/sounds/positiv_button" in halloween19, else the theme's
};
std::function<modules::ThemedButtonMake> themeButton(ThemeButtonLook look);

// The star wallet of a theme without a plate: the star icon with the count
// left of it, no tap.
std::function<modules::StarWalletMake> starIconWallet(double size);

// The summer rule of door places: entry i (1 to lastEntry) at x = 130 i
// with a jitter of ±10, y from -60 to -20 for even i and 20 to 70 for odd
// i, drawn from the run's seed.
std::optional<FieldPosition> zigzagPosition(std::int64_t index, std::int64_t lastEntry);

// A seed drawn once per app run, so every door view of the run puts each
// door on the same spot.
std::uint64_t classicRunSeed();

}  // namespace dbc
