#pragma once

#include <string>

namespace engine {

struct SafeAreaInsets {
    double top = 0, left = 0, bottom = 0, right = 0;
};

// The display as the app's configuration and the window set it up: the
// content area every view is laid out in (fractional sizes allowed), the
// visible area in content units (letterbox margins included), the real
// pixels, and where the visible area starts.
struct DisplayMetrics {
    double contentWidth = 568.888888888889;
    double contentHeight = 320;
    double actualContentWidth = 568.888888888889;
    double actualContentHeight = 320;
    int pixelWidth = 1280;
    int pixelHeight = 720;
    // Pixels per content unit.
    double contentScaleX = 1280 / 568.888888888889;
    double contentScaleY = 720.0 / 320;
    // Content coordinates of the visible area's top-left corner (negative
    // inside letterbox margins).
    double screenOriginX = 0;
    double screenOriginY = 0;
    SafeAreaInsets safeArea = {};
    std::string orientation = "landscapeRight";
};

// The metrics in use; a runtime reset brings back the defaults above.
const DisplayMetrics& displayMetrics();
void setDisplayMetrics(const DisplayMetrics& metrics);

}  // namespace engine
