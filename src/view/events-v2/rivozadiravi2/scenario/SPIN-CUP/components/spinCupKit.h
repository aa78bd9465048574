#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "utils/kit/TextKit.h"

namespace engine {
class DisplayObject;
class Group;
}

// What every spin-cup view draws with: the pack's pictures, the scenario's
// texts and the panel's neon lettering.
namespace spincup {

inline constexpr const char* kPack = "spincup";

// "spincup/<name>".
std::string image(std::string_view name);
// The translated text "rivozadiravi2_spincup.<key>".
std::string text(std::string_view key);

// The panel's neon lettering: `front` ("ffffff" or "ffa9ff") glowing in
// `glow`, over a magenta copy half a point lower. One text object, so
// setText changes every layer.
std::shared_ptr<kit::TextObject> neonText(engine::Group* parent, const std::string& text, double size,
                                          std::optional<double> maxWidth = {}, const std::string& front = "ffffff",
                                          const std::string& glow = "ff33cc", bool bold = true);

// The waiting and result views' logo fading in with a flash from half its
// alpha.
void fadeInLogo(const std::shared_ptr<engine::DisplayObject>& logo);

// Stretches an overlay page's background over the whole screen, the widest
// too, so nothing of the screen below shows beside it.
void coverScreen(engine::DisplayObject& background);

// The rank as shown in the results: the number and its ordinal suffix
// apart with the locale "en", the full ordinal text alone otherwise.
struct PlaceText {
    std::string number, suffix;  // suffix empty outside "en"
};
PlaceText placeText(int place);

}  // namespace spincup
