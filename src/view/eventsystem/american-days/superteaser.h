#pragma once

#include <string>

#include "src/view/eventsystem/generic/spinPointSuperTeaser.h"

// The american-days spin-point teaser: opens its daily board, and on the
// two sale days (25 and 28 November of the server's date in the device
// zone, read at init) waits for the day's badge too, always above the
// background.
class AmericanDaysSuperTeaser : public SpinPointSuperTeaser {
public:
    AmericanDaysSuperTeaser();
    // The badge's picture name for the server's date; "" on other days.
    static std::string badgeFor(std::int64_t serverTime);

protected:
    void requestExtras() override;
};

// The spin-point events' own super teasers.
void registerSpinPointSuperTeasers(LegacyTeaserRegistry& registry);
