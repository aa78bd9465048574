#pragma once

#include <string>
#include <vector>

#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/overlay/OverlayDraw.h"

// The window's alert: a panel in the middle of the visible screen over a
// dimmed backdrop, with its title, message and a row (or, beyond two, a
// column) of buttons.
namespace engine::platform::overlay {

struct AlertLayout {
    Box screen;  // the dimmed backdrop: the whole visible area
    Box panel;
    double titleY = 0, titleHeight = 0;
    double messageY = 0, messageHeight = 0;
    std::vector<Box> buttons;  // one per label, in order
};

// The labels shown: the alert's own, or a single "OK" for an alert made
// without buttons, so that it can always be closed.
std::vector<std::string> alertButtonLabels(const AlertRecord& alert);

AlertLayout layoutAlert(const AlertRecord& alert, const Box& screen);
// The button under `p` (1 for the first), or 0.
int alertButtonAt(const AlertLayout& layout, Point p);
// `pressed`: the button held down (1-based), 0 for none.
void drawAlert(_cairo* cr, const AlertRecord& alert, const AlertLayout& layout, int pressed, double deviceScale);

}  // namespace engine::platform::overlay
