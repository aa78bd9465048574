/*
 * Paints laid-out text with cairo, either onto a given context or into an image of its own. draw
 * takes the layout from PangoTextMetrics and paints the layers from the bottom up, sending blurred
 * ones through a coverage mask in drawBlurredCopy. margins works out how far those layers reach
 * beyond the measured box, and render sizes its image by that before calling draw. Lengths are in
 * content units until the device scale turns them into pixels. The reach in margins and the
 * padding in drawBlurredCopy follow the same formulas and must change together.
 */
#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include "engine/core/Log.h"
#include "engine/text/Blur.h"
#include "engine/text/LaidOutText.h"
#include "engine/text/PangoTextMetrics.h"

namespace engine {

std::optional<GradientDirection> parseGradientDirection(std::string_view word) {
    if (word == "down") return GradientDirection::Down;
    if (word == "up") return GradientDirection::Up;
    if (word == "right") return GradientDirection::Right;
    if (word == "left") return GradientDirection::Left;
    return std::nullopt;
}

double outlineWidth(double fontSize, double thicknessScale) {
    // At least one unit before scaling: size 28 at scale 1.5 gives 3, size 10 at scale 1 gives 1.
    // A negative scale gives 0, which draw takes as no outline.
    return std::max(1.0, fontSize / 14.0) * std::max(0.0, thicknessScale);
}

namespace {

// Bounds the memory of one image: 8192 by 8192 pixels of four bytes are 256 MiB.
constexpr int kMaxImageSide = 8192;

// NaN and infinities become 0, so a broken alpha paints nothing.
double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

// Returns a pattern the caller destroys. The gradient runs across the text's box from its top left
// at (0, 0); ink beyond the box takes the nearest end colour, as cairo pads gradients by default.
cairo_pattern_t* makePattern(const TextPaint& paint, double width, double height, double alpha) {
    const Rgba& a = paint.color1;
    if (!paint.color2) return cairo_pattern_create_rgba(a.r, a.g, a.b, clamp01(a.a) * alpha);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    switch (paint.direction) {
        case GradientDirection::Down: y1 = height; break;
        case GradientDirection::Up: y0 = height; break;
        case GradientDirection::Right: x1 = width; break;
        case GradientDirection::Left: x0 = width; break;
    }
    const Rgba& b = *paint.color2;
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, clamp01(a.a) * alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, clamp01(b.a) * alpha);
    return p;
}

void setSource(cairo_t* cr, const TextPaint& paint, const TextMeasure& m, double alpha) {
    cairo_pattern_t* p = makePattern(paint, m.width, m.height, alpha);
    // The context takes its own reference, so the pattern can be released here.
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void strokeOutline(cairo_t* cr, const LaidOutText& laid, double width) {
    // Drops any path left on the context, so that the glyph edges alone are stroked.
    cairo_new_path(cr);
    cairo_move_to(cr, laid.offsetX(), 0);
    pango_cairo_layout_path(cr, laid.layout());
    // A stroke is centred on the path, so twice the width is needed to show `width` outside the
    // glyphs; draw paints the fill over the inner half.
    cairo_set_line_width(cr, 2 * width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void showGlyphs(cairo_t* cr, const LaidOutText& laid) {
    cairo_move_to(cr, laid.offsetX(), 0);
    pango_cairo_show_layout(cr, laid.layout());
}

// The glyphs (with the outline, when there is one) as an opaque silhouette,
// blurred and drawn in `color` at (dx, dy).
void drawBlurredCopy(cairo_t* cr, const LaidOutText& laid, double outline, double sigmaX, double sigmaY,
                     double gain, Rgba color, double alpha, double dx, double dy, double scale) {
    const TextMeasure& m = laid.measure();
    PangoRectangle ink;
    pango_layout_get_extents(laid.layout(), &ink, nullptr);
    // Three sigmas of room for the blur, the outline's width, and one unit for antialiased edges.
    const double padX = 3 * sigmaX + outline + 1;
    const double padY = 3 * sigmaY + outline + 1;
    // Takes in both the box and the ink, since glyphs such as slanted ones can reach outside the
    // measured box.
    double left = std::min(0.0, laid.offsetX() + ink.x / double(PANGO_SCALE)) - padX;
    double top = std::min(0.0, ink.y / double(PANGO_SCALE)) - padY;
    // Where the target maps user space to device pixels by `scale` alone,
    // start the mask on a whole device pixel: drawn at a fractional offset
    // it would be resampled through the slow filtering path.
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    if (ctm.xy == 0 && ctm.yx == 0 && std::abs(ctm.xx - scale) < 1e-9 && std::abs(ctm.yy - scale) < 1e-9) {
        const double deviceX = ctm.xx * (dx + left) + ctm.x0;
        const double deviceY = ctm.yy * (dy + top) + ctm.y0;
        if (std::isfinite(deviceX) && std::isfinite(deviceY)) {
            // Rounding down moves the mask's start outwards, so nothing is cut: a device position
            // of -7.5 at scale 2 goes to -8, a shift of 0.25 units. The size below is taken from
            // the shifted edges and grows with it.
            left -= (deviceX - std::floor(deviceX)) / scale;
            top -= (deviceY - std::floor(deviceY)) / scale;
        }
    }
    const double right = std::max(m.width, laid.offsetX() + (ink.x + ink.width) / double(PANGO_SCALE)) + padX;
    const double bottom = std::max(m.height, (ink.y + ink.height) / double(PANGO_SCALE)) + padY;
    const int w = std::clamp(static_cast<int>(std::ceil((right - left) * scale)), 1, kMaxImageSide);
    const int h = std::clamp(static_cast<int>(std::ceil((bottom - top) * scale)), 1, kMaxImageSide);

    // Only coverage is used: one byte per pixel, blurred in one channel.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    cairo_scale(mc, scale, scale);
    cairo_translate(mc, -left, -top);
    // Opaque, so glyphs and outline merge into one silhouette; the colour and its alpha are
    // applied once, when the mask is drawn.
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    showGlyphs(mc, laid);
    if (outline > 0) strokeOutline(mc, laid, outline);
    cairo_destroy(mc);

    // Cairo must finish its drawing before the pixels are touched directly, and be told afterwards
    // that they changed.
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    blurAlpha({data, w, h, stride}, sigmaX * scale, sigmaY * scale);
    if (gain != 1) {
        // The gain in 1/256 steps: 1.5 becomes 384, which takes a coverage of 100 to 150 and one
        // of 200 to the limit of 255. A negative gain clears the mask, and one that is not finite
        // counts as 1.
        const int g = static_cast<int>(std::lround((std::isfinite(gain) ? std::max(0.0, gain) : 1.0) * 256));
        for (int y = 0; y < h; ++y) {
            unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
            for (int x = 0; x < w; ++x) row[x] = static_cast<unsigned char>(std::min(255, (row[x] * g + 128) >> 8));
        }
    }
    cairo_surface_mark_dirty(mask);

    cairo_save(cr);
    cairo_translate(cr, dx + left, dy + top);
    // The mask is in pixels, so its scale is undone here; on a target scaled by the same factor
    // one mask pixel then covers one device pixel.
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, clamp01(color.a) * clamp01(alpha));
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

}  // namespace

// Takes over the caller's reference to the surface, which the destructor releases.
TextImage::TextImage(_cairo_surface* surface, TextMargins margins, double deviceScale, TextMeasure measure)
    : surface_(surface), margins_(margins), deviceScale_(deviceScale), measure_(std::move(measure)) {}

TextImage::~TextImage() { cairo_surface_destroy(surface_); }

int TextImage::pixelWidth() const { return cairo_image_surface_get_width(surface_); }
int TextImage::pixelHeight() const { return cairo_image_surface_get_height(surface_); }

TextRenderer::TextRenderer(PangoTextMetrics& metrics) : metrics_(metrics) {}

void TextRenderer::draw(_cairo* cr, const std::string& text, const TextStyle& style, const TextLook& look,
                        double deviceScale) {
    // Holding the shared pointer keeps the layout alive through the whole drawing, whatever
    // happens to the cache.
    auto laid = metrics_.layout(text, style);
    if (!cr || !laid->layout()) return;
    // The scale sets the resolution of the blur masks; it does not scale the context, which the
    // caller must have done already.
    if (!(deviceScale > 0) || !std::isfinite(deviceScale)) deviceScale = 1;
    const TextMeasure& m = laid->measure();
    const double outline = look.outline ? outlineWidth(style.fontSize, look.outline->thicknessScale) : 0;

    cairo_save(cr);
    if (const auto& s = look.shadow) {
        if (s->blur > 0) {
            drawBlurredCopy(cr, *laid, outline, s->blur, s->blur, 1, s->color, 1, s->offsetX, s->offsetY,
                            deviceScale);
        } else {
            cairo_save(cr);
            cairo_translate(cr, s->offsetX, s->offsetY);
            cairo_set_source_rgba(cr, s->color.r, s->color.g, s->color.b, clamp01(s->color.a));
            showGlyphs(cr, *laid);
            if (outline > 0) strokeOutline(cr, *laid, outline);
            cairo_restore(cr);
        }
    }
    if (const auto& g = look.glow) {
        // The glow's size is twice its sigma: a size of 8 blurs with a sigma of 4.
        drawBlurredCopy(cr, *laid, outline, std::max(0.0, g->sizeX) / 2, std::max(0.0, g->sizeY) / 2, g->strength,
                        g->color, g->alpha, 0, 0, deviceScale);
    }
    if (const auto& o = look.outline; o && outline > 0) {
        setSource(cr, o->paint, m, clamp01(o->strength));
        strokeOutline(cr, *laid, outline);
    }
    // The fill comes last, so it lies over the inner half of the outline's stroke.
    setSource(cr, look.fill, m, 1);
    showGlyphs(cr, *laid);
    cairo_restore(cr);
}

TextMargins TextRenderer::margins(const std::string& text, const TextStyle& style, const TextLook& look) {
    TextMargins mg;
    auto laid = metrics_.layout(text, style);
    if (!laid->layout()) return mg;
    const TextMeasure& m = laid->measure();
    PangoRectangle ink;
    pango_layout_get_extents(laid->layout(), &ink, nullptr);
    const double inkLeft = laid->offsetX() + ink.x / double(PANGO_SCALE);
    const double inkTop = ink.y / double(PANGO_SCALE);
    const double inkRight = inkLeft + ink.width / double(PANGO_SCALE);
    const double inkBottom = inkTop + ink.height / double(PANGO_SCALE);
    // Room for the ink spread by extX, extY and moved by dx, dy, beyond the box.
    auto grow = [&](double extX, double extY, double dx, double dy) {
        // Each side keeps the largest need of all layers. With a box 100 wide, ink ending at 104
        // and a spread of 3, the right side needs 7; a shadow moved right by 5 needs 5 more there
        // and 5 less on the left.
        mg.left = std::max(mg.left, extX - inkLeft - dx);
        mg.top = std::max(mg.top, extY - inkTop - dy);
        mg.right = std::max(mg.right, inkRight + dx + extX - m.width);
        mg.bottom = std::max(mg.bottom, inkBottom + dy + extY - m.height);
    };
    const double outline = look.outline ? outlineWidth(style.fontSize, look.outline->thicknessScale) : 0;
    const double aa = 1;  // antialiased edges
    grow(outline + aa, outline + aa, 0, 0);
    if (const auto& g = look.glow) {
        // 1.5 times the size is three sigmas, the same reach the blur mask is padded by.
        grow(outline + 1.5 * std::max(0.0, g->sizeX) + aa, outline + 1.5 * std::max(0.0, g->sizeY) + aa, 0, 0);
    }
    if (const auto& s = look.shadow) {
        const double ext = outline + 3 * std::max(0.0, s->blur) + aa;
        grow(ext, ext, s->offsetX, s->offsetY);
    }
    return mg;
}

std::shared_ptr<TextImage> TextRenderer::render(const std::string& text, const TextStyle& style,
                                                const TextLook& look, double deviceScale) {
    if (!(deviceScale > 0) || !std::isfinite(deviceScale)) deviceScale = 1;
    const TextMargins mg = margins(text, style, look);
    // margins has just laid this text out, so this call and draw find the layout in the cache.
    const TextMeasure m = metrics_.measure(text, style);
    // Rounded up so that a partly covered last pixel is kept: 46.2 units at scale 2 are 92.4
    // pixels and take 93.
    const double wantW = std::ceil((mg.left + m.width + mg.right) * deviceScale);
    const double wantH = std::ceil((mg.top + m.height + mg.bottom) * deviceScale);
    if (wantW > kMaxImageSide || wantH > kMaxImageSide) {
        log::once(log::Level::Warn, "text-image-size",
                  fmt::format("text: an image of {}x{} pixels is cut to {} per side", wantW, wantH, kMaxImageSide));
    }
    // Clamped as a double before the cast, since a huge size would not fit an int; the minimum of
    // 1 gives an empty text a valid surface.
    const int w = static_cast<int>(std::clamp(wantW, 1.0, double(kMaxImageSide)));
    const int h = static_cast<int>(std::clamp(wantH, 1.0, double(kMaxImageSide)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, deviceScale, deviceScale);
    // Puts the box's top left at the margins, so an image over the size limit loses its right or
    // bottom part.
    cairo_translate(cr, mg.left, mg.top);
    draw(cr, text, style, look, deviceScale);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return std::make_shared<TextImage>(surface, mg, deviceScale, m);
}

}  // namespace engine
