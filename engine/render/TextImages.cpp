/*
 * Draws and measures texts through one shared text renderer and the pango metrics, handing the
 * results on as pictures and boxes.
 */
#include "engine/render/TextImages.h"

#include <cairo.h>

#include "engine/render/Picture.h"
#include "engine/text/PangoTextMetrics.h"
#include "engine/text/TextRenderer.h"

namespace engine::paint {
namespace {

TextRenderer& renderer() {
    static TextRenderer r(pangoTextMetrics());
    return r;
}

}  // namespace

TextPicture renderTextPicture(const std::string& text, const TextStyle& style, const TextLook& look, double scale) {
    TextPicture out;
    auto image = renderer().render(text, style, look, scale);
    if (!image) return out;
    // The picture gets a reference of its own, so the surface outlives the rendered image.
    out.picture = Picture::adopt(cairo_surface_reference(image->surface()));
    out.left = image->margins().left;
    out.top = image->margins().top;
    out.scale = image->deviceScale();
    return out;
}

Bounds textLookBox(const std::string& text, const TextStyle& style, const TextLook& look) {
    TextMargins mg = renderer().margins(text, style, look);
    TextMeasure m = pangoTextMetrics().measure(text, style);
    // A 40 x 10 text with margins of 3 at the sides and 2 above and below gives (-3, -2) to (43,
    // 12).
    return {-mg.left, -mg.top, m.width + mg.right, m.height + mg.bottom};
}

void installTextMetrics() { setTextMetrics(&pangoTextMetrics()); }

}  // namespace engine::paint
