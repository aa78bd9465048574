/*
 * Turns an alert into boxes, finds the button under a point and paints the result with cairo.
 * layoutAlert measures the text and fixes every position in the coordinates of the screen box it
 * is given; alertButtonAt and drawAlert only read that layout, so what is drawn and what can be
 * pressed agree. The layout and the drawing both take their labels from alertButtonLabels, so
 * drawAlert needs a layout made from the same alert.
 */
#include "engine/platform/overlay/AlertPanel.h"

#include <algorithm>

#include <cairo.h>

namespace engine::platform::overlay {
namespace {

constexpr double kPanelWidth = 270;
constexpr double kPadding = 16;
constexpr double kGap = 6;
constexpr double kButtonHeight = 34;
constexpr double kRadius = 10;

TextStyle titleStyle(double width) {
    TextStyle s;
    s.font = "Lato-Black";
    s.fontSize = 15;
    s.align = TextAlign::Center;
    s.wrapWidth = width;
    return s;
}

TextStyle messageStyle(double width) {
    TextStyle s;
    s.fontSize = 12;
    s.align = TextAlign::Center;
    s.wrapWidth = width;
    return s;
}

TextStyle buttonStyle() {
    TextStyle s;
    s.font = "Lato-Black";
    s.fontSize = 13;
    return s;
}

}  // namespace

std::vector<std::string> alertButtonLabels(const AlertRecord& alert) {
    if (alert.buttons.empty()) return {"OK"};
    return alert.buttons;
}

AlertLayout layoutAlert(const AlertRecord& alert, const Box& screen) {
    AlertLayout l;
    l.screen = screen;
    // Leaves 16 on both sides of the screen: a width of 320 gives the full 270, a width of 200
    // gives 168. The floor of 80 wins on tiny screens, where the panel may reach past those
    // margins.
    double width = std::max(80.0, std::min(kPanelWidth, screen.w - 2 * kPadding));
    double textWidth = width - 2 * kPadding;
    auto labels = alertButtonLabels(alert);
    // Up to two labels share one row of height 34; three stack into a column of 102.
    bool row = labels.size() <= 2;
    double buttonsHeight = row ? kButtonHeight : kButtonHeight * static_cast<double>(labels.size());

    l.titleHeight = alert.title.empty() ? 0 : measureText(alert.title, titleStyle(textWidth)).height;
    l.messageHeight = alert.message.empty() ? 0 : measureText(alert.message, messageStyle(textWidth)).height;
    // A message longer than the screen is cut off, the buttons stay on it.
    double room = screen.h - 2 * kPadding - buttonsHeight - 2 * kPadding - l.titleHeight - kGap;
    // The inner max keeps the upper bound at zero or more when the screen has no room left,
    // because std::clamp needs its bounds in order.
    l.messageHeight = std::clamp(l.messageHeight, 0.0, std::max(0.0, room));
    // The gap counts only between two texts that are both there. A title of 18 and a message of 30
    // over one row give 16 + 18 + 6 + 30 + 16 + 34 = 120.
    double height = kPadding + l.titleHeight + (l.titleHeight > 0 && l.messageHeight > 0 ? kGap : 0) +
                    l.messageHeight + kPadding + buttonsHeight;

    // Centred, but at least 16 below the top edge: a height of 120 on a screen of 480 starts at
    // 180.
    l.panel = {screen.x + (screen.w - width) / 2, screen.y + std::max(kPadding, (screen.h - height) / 2), width,
               height};
    l.titleY = l.panel.y + kPadding;
    l.messageY = l.titleY + l.titleHeight + (l.titleHeight > 0 && l.messageHeight > 0 ? kGap : 0);
    double buttonsY = l.panel.y + height - buttonsHeight;
    // The labels are never empty, so this can't divide by zero; two buttons on a panel of 270 get
    // 135 each.
    double each = row ? width / static_cast<double>(labels.size()) : width;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        double di = static_cast<double>(i);
        l.buttons.push_back(row ? Box{l.panel.x + di * each, buttonsY, each, kButtonHeight}
                                : Box{l.panel.x, buttonsY + di * kButtonHeight, width, kButtonHeight});
    }
    return l;
}

// The result is the index plus one, which keeps 0 free for a point on the backdrop or the text.
int alertButtonAt(const AlertLayout& layout, Point p) {
    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        if (layout.buttons[i].contains(p)) return static_cast<int>(i) + 1;
    }
    return 0;
}

void drawAlert(cairo_t* cr, const AlertRecord& alert, const AlertLayout& l, int pressed, double deviceScale) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_rectangle(cr, l.screen.x, l.screen.y, l.screen.w, l.screen.h);
    cairo_fill(cr);

    fillRoundedBox(cr, l.panel, kRadius, {0.97, 0.97, 0.97, 1});
    double textWidth = l.panel.w - 2 * kPadding;
    double textX = l.panel.x + kPadding;
    drawText(cr, alert.title, titleStyle(textWidth), {0.1, 0.1, 0.1, 1}, textX, l.titleY, deviceScale);
    // Cuts the message at the height the layout granted it, so a long one can't run into the
    // buttons. The cairo_restore after the text ends the clip.
    clipTo(cr, {textX, l.messageY, textWidth, l.messageHeight});
    drawText(cr, alert.message, messageStyle(textWidth), {0.2, 0.2, 0.2, 1}, textX, l.messageY, deviceScale);
    cairo_restore(cr);

    auto labels = alertButtonLabels(alert);
    const Color line{0.78, 0.78, 0.8, 1};
    cairo_set_line_width(cr, 0.5);
    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
        const Box& b = l.buttons[i];
        if (pressed == static_cast<int>(i) + 1) {
            // Paints the whole panel shape through a clip of one button, so the highlight follows
            // the panel's rounded corners.
            clipTo(cr, b);
            fillRoundedBox(cr, l.panel, kRadius, {0.85, 0.85, 0.87, 1});
            cairo_restore(cr);
        }
        cairo_set_source_rgba(cr, line.r, line.g, line.b, line.a);
        cairo_move_to(cr, b.x, b.y);
        cairo_line_to(cr, b.x + b.w, b.y);
        // Only a button to the right of another gets a line on its left; in a column each one
        // starts at the panel's edge.
        if (b.x > l.panel.x) {
            cairo_move_to(cr, b.x, b.y);
            cairo_line_to(cr, b.x, b.y + b.h);
        }
        cairo_stroke(cr);
        TextStyle style = buttonStyle();
        TextMeasure m = measureText(labels[i], style);
        // A label wider than its button is cut at the button's edges, not drawn over its
        // neighbour.
        clipTo(cr, b);
        drawText(cr, labels[i], style, {0.0, 0.42, 0.9, 1}, b.x + (b.w - m.width) / 2, b.y + (b.h - m.height) / 2,
                 deviceScale);
        cairo_restore(cr);
    }
}

}  // namespace engine::platform::overlay
