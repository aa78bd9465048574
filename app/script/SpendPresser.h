#pragma once

#include <string>

// The player of the spend replays: while a spend is unanswered, 300 ms into
// it the back key, and 300 ms later a tap, through the hit test, on each
// shown control that leaves the screen (a close, back or history control, a
// tab). The screen must hold through all of it (a close logs "spend fault:").
namespace spendpresser {

// Whether a display object of this name leaves its screen or layer when
// tapped: its last dotted part is close, back or history (any case,
// "faqClose" too), it is a tab or a menu entry ("tabwin", "x.tab.2",
// "x.menu.y"), or a "closeButton".
bool isLeavingControl(const std::string& name);

// Installs the frame listener on the runtime; once for the app's life.
void install();
void uninstall();

}  // namespace spendpresser
