#pragma once

#include <memory>
#include <string>

#include "engine/display/TextMetrics.h"
#include "engine/text/TextLook.h"

struct _cairo;
struct _cairo_surface;

namespace engine {

class PangoTextMetrics;

// Extra room a look needs around the text's box (outline, glow, shadow), in
// content units.
struct TextMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// A text drawn once into an image the renderer keeps until the text, its
// style, its look or the device scale change.
class TextImage {
public:
    TextImage(_cairo_surface* surface, TextMargins margins, double deviceScale, TextMeasure measure);
    ~TextImage();
    TextImage(const TextImage&) = delete;
    TextImage& operator=(const TextImage&) = delete;

    // A premultiplied ARGB32 image surface, owned by this object.
    _cairo_surface* surface() const { return surface_; }
    int pixelWidth() const;
    int pixelHeight() const;
    // The text's box starts `margins.left`, `margins.top` content units into
    // the image; one content unit is deviceScale pixels.
    const TextMargins& margins() const { return margins_; }
    double deviceScale() const { return deviceScale_; }
    const TextMeasure& measure() const { return measure_; }

private:
    _cairo_surface* surface_;
    TextMargins margins_;
    double deviceScale_;
    TextMeasure measure_;
};

// Draws texts with the layouts the metrics measured, so what is drawn fills
// exactly the measured box.
class TextRenderer {
public:
    explicit TextRenderer(PangoTextMetrics& metrics);

    // Draws `text` with its box's top left at the user-space origin of `cr`,
    // in content units. `deviceScale` is the pixels per content unit of the
    // target, for the resolution of blurred layers. Lines beyond a box
    // height are drawn too; clipping to the box is the caller's choice.
    void draw(_cairo* cr, const std::string& text, const TextStyle& style, const TextLook& look,
              double deviceScale = 1);

    // The text drawn into an image of its box plus margins at `deviceScale`.
    std::shared_ptr<TextImage> render(const std::string& text, const TextStyle& style, const TextLook& look,
                                      double deviceScale = 1);

    TextMargins margins(const std::string& text, const TextStyle& style, const TextLook& look);

private:
    PangoTextMetrics& metrics_;
};

}  // namespace engine
