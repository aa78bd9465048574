#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// What every older teaser kind shares: its pictures' paths, its countdown,
// its bold text pairs and its taps.
namespace legacyteaser {

// "_" + the short locale, or "".
std::string localePart(bool translated);
// "events2/" + the record's slug + "/" + name + locale part + suffix +
// ".png", the locale part when `alwaysTranslated` or the record's
// `multilanguage`; "" (logged) when the slug is no plain name.
std::string imagePath(const nlohmann::json& record, std::string_view name, bool alwaysTranslated = false);

// A number of the record as the server wrote it, whole numbers without a
// point ("2", "10", "1.5"); a text as it stands; anything else "".
std::string numberText(const nlohmann::json& value);
// Days and hours from two days on, all hours on the last but one day, a
// clock below that, "fortunewheel.expired_uc" at 0 or less.
std::string countdownText(std::int64_t secondsLeft);

// A bold text over a black copy at 0.8, one unit lower (and one to the
// right with `shadowRight`), in `colour` ("#RRGGBB" or "RRGGBB", white when
// bad or empty), inserted into parent.
std::shared_ptr<kit::TextObject> textPair(engine::Group& parent, double x, double y, double size,
                                          const std::string& colour, bool shadowRight);

// Shows the countdown to the server time `endTime` at once, then every
// 1000 ms through `tweens`; the chain ends at expiry or when `owner` is
// gone or removed; `expired` runs once with the tick that shows expiry.
void runCountdown(const std::shared_ptr<TweenGroup>& tweens, const std::shared_ptr<engine::DisplayObject>& owner,
                  std::shared_ptr<kit::TextObject> text, double endTime, std::function<void()> expired = {});

// A teaser action through the router (nothing for an empty action).
void runAction(const nlohmann::json& action, const nlohmann::json& param);
// Opens "src.view.eventsystem." + slug + ".leaderboard" with {eventSlug,
// multilanguage} (and `boardSlug` = the record's `leaderboard` with
// withBoard), only when the overlay registry holds that path.
void openLeaderboard(const nlohmann::json& record, bool withBoard);

}  // namespace legacyteaser
