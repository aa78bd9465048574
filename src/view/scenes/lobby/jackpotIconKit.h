#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/kit/ColorKit.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// What the jackpot icons share: the amounts in the game list's record, the
// amount texts and the light flashes.
namespace jackpotkit {

// The record's jackpot at index (from 0); null JSON when there is none.
const nlohmann::json& jackpotAt(const nlohmann::json& game, std::size_t index);
double minBetOf(const nlohmann::json& game, std::size_t index);
// The jackpot's amount in the game list's record when it holds the game
// (the server's pushed amounts land there), else in the icon's copy.
double amountOf(const std::string& slug, const nlohmann::json& copy, std::size_t index);
// Adds `by` to the jackpot's amount in the game list's record and in the
// copy, so that every icon of the game counts on from the same amount;
// answers the amount before and after.
std::pair<double, double> grow(const std::string& slug, nlohmann::json& copy, std::size_t index, double by);

double designNumber(const char* id, double fallback);

// The app's own copy of a game picture, "assets/games/<slug>/<name>@2x.png",
// at width x height; null when the app has none or the slug is no plain
// name.
std::shared_ptr<engine::DisplayObject> resourcePicture(const std::string& slug, const std::string& name, double width,
                                                       double height);

// The amount text in the theme's jackpot font, colour and shadow colour,
// fitted into maxWidth.
std::shared_ptr<kit::TextObject> themedText(const std::shared_ptr<engine::Group>& parent, const std::string& text,
                                            double size, double maxWidth);
// The gold gradient of the partner-edition, VIP and prize-pot texts.
kit::GradientPaint gold();
std::shared_ptr<kit::TextObject> goldText(const std::shared_ptr<engine::Group>& parent, const std::string& text,
                                          const std::string& font, double size, double maxWidth);
// The text at `size`, shrunk into the width (never grown).
void refit(kit::TextObject& text, double size, double maxWidth);

// Lit at once, faded out after 500 ms over 150 ms: one light step.
inline constexpr std::int64_t kLightStepMs = 650;
void flash(TweenGroup& tween, const std::vector<std::shared_ptr<engine::DisplayObject>>& lights);

// A step of the counting ticker on `text`: the amount (growing the shared
// record by minBetAmount x 0.2 x r when `grows`, and counting up to it) or
// the minimum bet; fitted into maxWidth after it.
void countingStep(const std::shared_ptr<kit::TextObject>& text, bool amountStep, bool grows, const std::string& slug, nlohmann::json& copy, double maxWidth);
// One pass of the single light: in from the left, out to the right.
void sweepLight(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& light);

}  // namespace jackpotkit
