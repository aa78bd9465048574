#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}

// What the trophy shop's screen and cards share.
namespace shopKit {

// A colour setting of the running theme, white when the theme has none.
std::string themeColor(const char* name);
// A plain centred text at (x, y), shrunk to maxWidth when given.
std::shared_ptr<kit::TextObject> text(engine::Group* parent, const std::string& value, double size,
                                      const std::string& hex, double x, double y,
                                      std::optional<double> maxWidth = {});
// A centred text at (x, y) wrapped within width: a sentence stays readable on a card.
std::shared_ptr<kit::TextObject> wrapped(engine::Group* parent, const std::string& value, double size,
                                         const std::string& hex, double x, double y, double width);

}  // namespace shopKit
