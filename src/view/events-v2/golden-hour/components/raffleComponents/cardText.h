#pragma once

#include <memory>
#include <string>

namespace kit {
class TextObject;
}
namespace engine {
class Group;
}

// The texts of a raffle card: drawn raffles in their muted colour, the
// others white.
namespace raffleCard {

inline constexpr const char* kMuted = "e3c0a9";
inline constexpr const char* kWhite = "ffffff";

const char* colourFor(const std::string& state);
std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& value, double size, double y,
                                      const char* colour, bool bold = false);

}  // namespace raffleCard
