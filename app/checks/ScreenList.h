#pragma once

#include <string>
#include <vector>

// Every kind of screen the app's registries hold, as "KIND NAME" lines:
// overlays (layers among them), scenes, teaser classes, the older teasers'
// view kinds, banner views, the lobby's items, locks and parts, the
// competition displays, the calendar modules and the view modules their
// parents build directly (app/checks/ViewModules.h). The kinds are the words the
// registries tag their objects with (engine/display/ScreenKinds.h), so that a
// scripted run's pictures name them alike. Sorted, each once.
std::vector<std::string> listedScreens();

// "KIND NAME" for what the screen shows now: the current scene, the overlay
// on top, each tagged object and each object named by a view module that
// stands visible on the screen, and the calendar modules asked for since the
// previous call. Sorted, each once.
std::vector<std::string> shownScreens();
