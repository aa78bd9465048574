#include "engine/render/TextImages.h"

#include <cairo.h>

#include "engine/render/Picture.h"
#include "engine/text/PangoTextMetrics.h"
#include "engine/text/TextRenderer.h"

namespace engine::paint {
namespace {

Rgba rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

TextLook lookFor(const TextFill& fill) {
    TextLook look;
    if (fill.gradient) {
        GradientDirection d = GradientDirection::Down;
        switch (fill.direction) {
            case TextFill::Direction::Down: d = GradientDirection::Down; break;
            case TextFill::Direction::Up: d = GradientDirection::Up; break;
            case TextFill::Direction::Left: d = GradientDirection::Left; break;
            case TextFill::Direction::Right: d = GradientDirection::Right; break;
        }
        look.fill = TextPaint::gradient(rgba(fill.color1), rgba(fill.color2), d);
    } else {
        look.fill = TextPaint::solid(rgba(fill.color1));
    }
    return look;
}

TextRenderer& renderer() {
    static TextRenderer r(pangoTextMetrics());
    return r;
}

}  // namespace

TextPicture renderTextPicture(const std::string& text, const TextStyle& style, const TextFill& fill, double scale) {
    TextPicture out;
    auto image = renderer().render(text, style, lookFor(fill), scale);
    if (!image) return out;
    out.picture = Picture::adopt(cairo_surface_reference(image->surface()));
    out.left = image->margins().left;
    out.top = image->margins().top;
    out.scale = image->deviceScale();
    return out;
}

Bounds textLookBox(const std::string& text, const TextStyle& style, const TextFill& fill) {
    TextMargins mg = renderer().margins(text, style, lookFor(fill));
    TextMeasure m = pangoTextMetrics().measure(text, style);
    return {-mg.left, -mg.top, m.width + mg.right, m.height + mg.bottom};
}

void installTextMetrics() { setTextMetrics(&pangoTextMetrics()); }

}  // namespace engine::paint
