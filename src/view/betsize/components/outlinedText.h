#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}

namespace betsizeText {

// The bet-size screens' lettering: bold white with a dark outline, centred
// at y in parent, shrunk into maxWidth (and wrapped there with wrap); a
// thickness above 1 draws the thicker outline.
std::shared_ptr<kit::TextObject> outlined(engine::Group& parent, const std::string& text, double size, double y,
                                          double maxWidth, bool wrap = false, double thickness = 1);

}  // namespace betsizeText
