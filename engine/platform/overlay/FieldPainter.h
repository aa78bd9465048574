#pragma once

#include <string>

#include "engine/platform/native/TextField.h"
#include "engine/platform/overlay/OverlayDraw.h"

// How the window shows a native text field or box at its rect.
namespace engine::platform::overlay {

Box fieldBox(const TextField& field);
// The text as shown: a dot per character in a secure field.
std::string shownText(const TextField& field);
// Draws the field; a focused, editable one with its caret after the text.
void drawField(_cairo* cr, const TextField& field, bool focused, double deviceScale);

}  // namespace engine::platform::overlay
