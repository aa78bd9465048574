#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class TweenGroup;

namespace dbc {

// How an edition's door view places, shows and answers its doors where the
// editions differ; the defaults are the spring's. An edition registers its
// own as "calendar.DoorRules".
struct DoorRules {
    // Focus: the last open door (else the last door) instead of the last
    // open or bought one.
    bool focusOnOpenOnly = false;
    // Doors within this many half screen widths of the middle are shown.
    double visibleHalfWidths = 1.5;
    // Doors further out fade and pause, and a swipe snaps to the nearest.
    bool fadeAndSnap = true;
    // A new calendar answer scrolls the rebuilt doors to the focus again.
    bool rebuildScrolls = true;
    // The theme's "calendar.theme.Headline" 30 below the top edge.
    bool headline = false;
    // The Plus menu's place from the lower-left corner; none: the spring's
    // place beside today's door.
    std::optional<std::pair<double, double>> plusMenuFromCorner;
    // The Plus menu at the view's left edge instead: its left side this far
    // in from the edge (a notch's margin further), where the overlay's side
    // menu leaves room; its height stays the spring's.
    std::optional<double> plusMenuLeftInset;
    double plusRewardY = -90;
    // The Plus reward's background, check mark and lock places.
    std::string plusRewardBackground = "plus_feature/reward_star";
    std::pair<double, double> plusCheckAt{30, 0}, plusLockAt{-30, 20};
    // The Plus reward's two text lines under its picture: the first line's
    // place, the step to the second and their sizes; set close under the
    // picture, so the door's top below keeps a clear gap to them.
    double plusTitleY = 41, plusLineStep = 12, plusTitleSize = 10, plusSubtitleSize = 11;
    // The theme's donation teasers (its `donation`) and completion gift
    // (its `hasGiftField`, until booked) stand in the strip.
    bool stripFields = false;
    // Without Plus the reward still calls: one time in four it flashes and
    // hovers after its day's delay, otherwise it turns grey for good.
    bool plusTeaseWithoutPlus = false;
    // The theme whose doors are joined by a line to the next one.
    std::string doorLinesTheme;
    // The furthest position the view scrolls to by itself; none: twice the
    // theme width. Doors beyond it still show when the player drags there.
    std::optional<double> scrollBound;
    // A side menu over the strip's left end takes this much of the screen
    // from its left edge: a door whose middle is under it is not shown, and
    // the focus door stands in the middle of the room that is left.
    double sideMenuRoom = 0;
    // Played after a tap on a door of day (0-based); none: the spring's sounds.
    std::function<void(std::int64_t day, const std::shared_ptr<TweenGroup>& tweenGroup)> doorTapSound;
};
using DoorRulesMake = DoorRules();

// The running edition's rules ("calendar.DoorRules"), the spring's without one.
DoorRules runningDoorRules();

}  // namespace dbc
