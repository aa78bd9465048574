#pragma once

#include <memory>
#include <string>

namespace kit {
class TextObject;
}

// The texts the first generation's raffle boxes write alike.
namespace dbc::classic {

// halloween19 glows in the theme's colour, summer19 writes plain, xmas18
// outlines a violet gradient in white.
enum class TitleStyle { Glow, Plain, Outlined };

// The running calendar's text of a key; the key itself without a calendar.
std::string raffleText(const std::string& key);

// A box title in the theme font: size 16 fitted to the width less 10, or
// outlined at 17 within the width less 20.
std::shared_ptr<kit::TextObject> raffleTitle(const std::string& text, TitleStyle style, double boxWidth);

// A text in the theme font of `size` within maxWidth, in the style's look.
std::shared_ptr<kit::TextObject> raffleLine(const std::string& text, TitleStyle style, double size, double maxWidth);

}  // namespace dbc::classic
