#include "engine/platform/overlay/WebViewPanel.h"

#include <algorithm>

#include <cairo.h>

#include "engine/platform/native/PageFetch.h"
#include "engine/platform/overlay/PagePainter.h"
#include "engine/platform/url/Url.h"

namespace engine::platform::overlay {
namespace {

// The button carries an icon, not a word: the panel is the platform's, and
// knows nothing of the app's language.
constexpr double kButtonSide = 24;
constexpr double kButtonMargin = 6;

// The usual "opens elsewhere" mark: a box open at its top right, with an
// arrow leaving through the gap.
void drawOpenOutsideIcon(cairo_t* cr, const Box& button) {
    double side = std::min(button.w, button.h) * 0.5;
    double x = button.x + (button.w - side) / 2, y = button.y + (button.h - side) / 2;
    double gap = side * 0.45;
    cairo_save(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, std::max(1.0, side / 8));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x + side - gap, y);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x, y + side);
    cairo_line_to(cr, x + side, y + side);
    cairo_line_to(cr, x + side, y + gap);
    cairo_move_to(cr, x + side * 0.45, y + side * 0.55);
    cairo_line_to(cr, x + side * 1.1, y - side * 0.1);
    cairo_move_to(cr, x + side * 0.7, y - side * 0.1);
    cairo_line_to(cr, x + side * 1.1, y - side * 0.1);
    cairo_line_to(cr, x + side * 1.1, y + side * 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

WebViewLayout layoutWebView(const WebView& view) {
    WebViewLayout l;
    l.frame = {view.x(), view.y(), std::max(0.0, view.width()), std::max(0.0, view.height())};
    // A view too small for the button gets none: the page is what it shows.
    const double side = std::min(kButtonSide, std::min(l.frame.w, l.frame.h) / 4);
    if (side >= 12) l.button = {l.frame.x + kButtonMargin, l.frame.y + l.frame.h - kButtonMargin - side, side, side};
    return l;
}

bool webViewShows(const WebView& view) {
    return !view.isRemoved() && view.isVisible() && view.alpha() > 0 && view.width() > 0 && view.height() > 0;
}

bool canOpenInBrowser(const WebView& view) {
    std::string scheme = urlScheme(view.url());
    return scheme == "http" || scheme == "https";
}

void drawWebView(cairo_t* cr, const WebView& view, const WebViewLayout& l, bool buttonPressed, double deviceScale) {
    clipTo(cr, l.frame);
    cairo_push_group(cr);
    // Only a page the browser can open gets the button; it stays faint so
    // that it does not stand out of the page, and the page's pictures stop
    // above its row, so that it lies on none of them.
    const bool button = canOpenInBrowser(view) && l.button.w > 0;
    const double footKeep = button ? l.frame.y + l.frame.h - l.button.y + kButtonMargin : 0;
    drawPage(cr, l.frame, view.shownPage(), view.hasBackground(), deviceScale, footKeep);

    if (button) {
        fillRoundedBox(cr, l.button, l.button.w / 2, buttonPressed ? Color{0.1, 0.35, 0.75, 0.9} : Color{0.1, 0.1, 0.12, 0.35});
        drawOpenOutsideIcon(cr, l.button);
    }

    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::clamp(view.alpha(), 0.0, 1.0));
    cairo_restore(cr);
}

}  // namespace engine::platform::overlay
