#include "engine/platform/overlay/WebViewPanel.h"

#include <algorithm>

#include <cairo.h>

#include "engine/platform/url/Url.h"

namespace engine::platform::overlay {
namespace {

constexpr double kBarHeight = 26;
// The button carries an icon, not a word: the panel is the platform's, and
// knows nothing of the app's language.
constexpr double kButtonWidth = 40;
constexpr double kMargin = 3;

TextStyle barStyle() {
    TextStyle s;
    s.fontSize = 11;
    return s;
}

// The usual "opens elsewhere" mark: a box open at its top right, with an
// arrow leaving through the gap.
void drawOpenOutsideIcon(cairo_t* cr, const Box& button) {
    double side = std::min(button.w, button.h) * 0.55;
    double x = button.x + (button.w - side) / 2, y = button.y + (button.h - side) / 2;
    double gap = side * 0.45;
    cairo_save(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, std::max(1.0, side / 9));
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
    l.bar = {l.frame.x, l.frame.y, l.frame.w, std::min(kBarHeight, l.frame.h)};
    double bw = std::min(kButtonWidth, std::max(0.0, l.bar.w - 2 * kMargin));
    l.button = {l.bar.x + l.bar.w - kMargin - bw, l.bar.y + kMargin, bw, std::max(0.0, l.bar.h - 2 * kMargin)};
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
    if (view.hasBackground()) fillRoundedBox(cr, l.frame, 0, {1, 1, 1, 1});
    fillRoundedBox(cr, l.bar, 0, {0.92, 0.92, 0.94, 1});
    strokeRoundedBox(cr, {l.frame.x + 0.5, l.frame.y + 0.5, l.frame.w - 1, l.frame.h - 1}, 0, {0.6, 0.6, 0.65, 1}, 1);

    // Query and fragment values are hidden on screen as in the logs: they
    // can carry session ids and transfer tokens.
    std::string address = view.url().empty() ? std::string("about:blank") : urlForTrace(view.url());
    TextStyle style = barStyle();
    double textX = l.bar.x + 6, textW = std::max(0.0, l.button.x - textX - 6);
    TextMeasure m = measureText(address, style);
    clipTo(cr, {textX, l.bar.y, textW, l.bar.h});
    drawText(cr, address, style, {0.2, 0.2, 0.25, 1}, textX, l.bar.y + (l.bar.h - m.height) / 2, deviceScale);
    cairo_restore(cr);

    bool enabled = canOpenInBrowser(view);
    Color face = !enabled ? Color{0.8, 0.8, 0.82, 1} : buttonPressed ? Color{0.1, 0.35, 0.75, 1} : Color{0.15, 0.45, 0.9, 1};
    fillRoundedBox(cr, l.button, 4, face);
    drawOpenOutsideIcon(cr, l.button);

    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::clamp(view.alpha(), 0.0, 1.0));
    cairo_restore(cr);
}

}  // namespace engine::platform::overlay
