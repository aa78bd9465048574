#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class BaseOverlay;
namespace kit {
class RemoteSourceImage;
class TextObject;
}

// What the older jackpot layers share: the game's thumbnail, amounts in
// the LED font with a grey-to-gold gradient and the two light strips that
// alternate every second while the layer is open.
namespace legacyjackpot {

inline constexpr std::int64_t kLightsEveryMs = 1000;

// The thumbnail of the game (by slug) at the given size, placeholder
// "games/game_empty"; added to the overlay's content.
std::shared_ptr<kit::RemoteSourceImage> addThumbnail(BaseOverlay& overlay, const std::string& slug, double size);
// The amount in the LED font; a won amount is lit brighter over a dark
// shadow, so it still reads while it blinks.
std::shared_ptr<kit::TextObject> addAmount(BaseOverlay& overlay, const std::string& text, double size, double y,
                                           bool won = false);
void addLights(BaseOverlay& overlay);
// The whole number of a parameter, 0 when absent.
double number(const nlohmann::json& params, const char* key);

}  // namespace legacyjackpot
