#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/CalendarText.h"

class TweenGroup;

// What the calendar's reward pages share: a reward drawn as its picture with
// its title and subtitle above it, the endless corner wobble, and closing
// the whole calendar when a reward starts a game of its own.
namespace dbc {

class CalendarHost;

// The frame the big popup's pages lay themselves out in, whatever size its
// picture comes in.
inline constexpr double kPopupHalfWidth = 260;
inline constexpr double kPopupHalfHeight = 140;

// The record as the shared reward icon reads it: `value` set to `amount`
// when an amount is present.
nlohmann::json shownReward(nlohmann::json reward);

struct RewardShow {
    std::shared_ptr<engine::Group> view;
    std::shared_ptr<engine::DisplayObject> picture;
    std::string picturePath;  // empty: the placeholder, for a type that names no safe picture
    std::string title, subtitle;
    bool wobbles = false;
};

// The reward's picture (by `picturePath`, the door table when empty) at the
// group's origin, its texts above; the picture pops, flashes and, unless it
// shows chips or the placeholder, wobbles on the tween group until it ends.
RewardShow makeRewardShow(const std::shared_ptr<TweenGroup>& tweenGroup, const nlohmann::json& reward,
                          double textsY = -70);

// The reward icon's amount as a player reads it: a bare whole number (the
// icon leaves chips unformatted) gets its digits grouped; any other wording
// stands as it is.
std::string shownAmount(const std::string& amountText);

// The four corners of the picture move out and back in two eased halves of
// 800 to 1000 ms each, with a strength of 0.7 to 1.3, again and again.
void wobbleCorners(const std::shared_ptr<TweenGroup>& tweenGroup,
                   const std::shared_ptr<engine::DisplayObject>& picture);

// Closes the calendar overlay when it is the screen's overlay, and makes
// sure one heartbeat follows: the calendar's own close sends it, otherwise
// (already closed) it is sent here.
void closeCalendarWithHeartbeat(const std::weak_ptr<CalendarHost>& calendar);

}  // namespace dbc
