#pragma once

#include <pango/pango.h>

#include "engine/text/FontCatalog.h"

// Between the text module's faces and pango (internal to the text module).
namespace engine::pangoface {

// A new description of `face` at `sizePx` pixels; the caller frees it.
PangoFontDescription* describe(const FontFace& face, double sizePx);

}  // namespace engine::pangoface
