#include "engine/platform/overlay/PagePainter.h"

#include <algorithm>

#include <cairo.h>

#include "engine/platform/native/PageFetch.h"
#include "engine/render/Picture.h"

namespace engine::platform::overlay {
namespace {

constexpr Color kPaper{1, 1, 1, 1};
constexpr Color kInk{0.13, 0.13, 0.15, 1};

TextStyle blockStyle(const PageBlock& block, double width) {
    TextStyle style;
    static constexpr double kHeadingSizes[] = {26, 21, 18};
    style.font = block.kind == PageBlockKind::Heading ? "Lato-Bold" : "Lato-Regular";
    style.fontSize = block.kind == PageBlockKind::Heading ? kHeadingSizes[std::clamp(block.level, 1, 3) - 1] : 16;
    style.wrapWidth = width;
    style.align = block.centred ? TextAlign::Center : TextAlign::Left;
    return style;
}

// A sheet with a folded corner, crossed out: the page is not there.
void drawUnavailableMark(cairo_t* cr, const Box& frame) {
    const double side = std::min({48.0, frame.w / 4, frame.h / 4});
    if (side < 8) return;
    const double w = side * 0.78, h = side, fold = side * 0.28;
    const double x = frame.x + (frame.w - w) / 2, y = frame.y + (frame.h - h) / 2;
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0.62, 0.63, 0.67, 1);
    cairo_set_line_width(cr, std::max(1.0, side / 16));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w - fold, y);
    cairo_line_to(cr, x + w, y + fold);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    cairo_move_to(cr, x + w - fold, y);
    cairo_line_to(cr, x + w - fold, y + fold);
    cairo_line_to(cr, x + w, y + fold);
    cairo_move_to(cr, x + w * 0.25, y + h * 0.45);
    cairo_line_to(cr, x + w * 0.75, y + h * 0.8);
    cairo_move_to(cr, x + w * 0.75, y + h * 0.45);
    cairo_line_to(cr, x + w * 0.25, y + h * 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The top of the next block.
// A picture takes the size the page names (one side named keeps its
// shape), else its own; then it shrinks to fit the page's width and the
// room left below, as a phone's page would not make a player scroll for it.
double drawPicture(cairo_t* cr, const Box& frame, double margin, double bottom, const Picture& picture,
                   const PageBlock& block, double y) {
    const double width = frame.w - 2 * margin, room = bottom - y;
    if (picture.width() <= 0 || picture.height() <= 0 || width <= 0 || room <= 0) return y;
    double w = picture.width(), h = picture.height();
    if (block.width > 0 && block.height > 0) {
        w = block.width;
        h = block.height;
    } else if (block.width > 0) {
        h *= block.width / w;
        w = block.width;
    } else if (block.height > 0) {
        w *= block.height / h;
        h = block.height;
    }
    const double fit = std::min({1.0, width / w, room / h});
    w *= fit;
    h *= fit;
    const double x = block.centred ? frame.x + (frame.w - w) / 2 : frame.x + margin;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / picture.width(), h / picture.height());
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    return y + h + std::max(margin, 8.0);
}

}  // namespace

void drawPage(cairo_t* cr, const Box& frame, const PageFetch* fetch, bool hasBackground, double deviceScale,
              double footKeep) {
    const bool shown = fetch && fetch->state() == PageFetch::State::Shown;
    const std::optional<Color> background = shown ? fetch->page().background : std::nullopt;
    if (background) fillRoundedBox(cr, frame, 0, *background);
    else if (hasBackground) fillRoundedBox(cr, frame, 0, kPaper);
    if (fetch && fetch->state() == PageFetch::State::Unavailable) drawUnavailableMark(cr, frame);
    if (!shown) return;

    const WebPage& page = fetch->page();
    const Color ink = page.textColor.value_or(kInk);
    const double margin = page.margin, width = frame.w - 2 * margin;
    // A page laid out edge to edge (a stream's still) keeps its full size:
    // the panel's control lies on it as on a video.
    const double bottom = frame.y + frame.h - (margin > 0 ? std::max(margin, footKeep) : 0);
    if (width <= 0) return;
    double y = frame.y + margin;
    for (std::size_t i = 0; i < page.blocks.size() && y < bottom; ++i) {
        const PageBlock& block = page.blocks[i];
        if (block.kind == PageBlockKind::Picture) {
            if (auto picture = fetch->picture(i)) y = drawPicture(cr, frame, margin, bottom, *picture, block, y);
            continue;
        }
        const TextStyle style = blockStyle(block, width);
        const TextMeasure m = measureText(block.text, style);
        drawText(cr, block.text, style, ink, frame.x + margin, y, deviceScale);
        y += m.height + style.fontSize * 0.6;
    }
}

}  // namespace engine::platform::overlay
