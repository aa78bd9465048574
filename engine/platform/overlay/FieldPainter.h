#pragma once

#include <string>

#include "engine/platform/native/TextField.h"
#include "engine/platform/overlay/OverlayDraw.h"

// How the window shows a native text field or box at its rect.
namespace engine::platform::overlay {

Box fieldBox(const TextField& field);
// The room between the field's rim and its text: a text box keeps half a
// line's height, so its first line stays off the box's rounded corner; a
// one-line field keeps 4. Never more than a tenth of the width.
double textInset(const TextField& field);
// The text as shown: a dot per character in a secure field.
std::string shownText(const TextField& field);
// Draws the field; a focused, editable one with its caret after the text.
void drawField(_cairo* cr, const TextField& field, bool focused, double deviceScale);

}  // namespace engine::platform::overlay
