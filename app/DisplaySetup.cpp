/*
 * Works out the content area, its scale and the margins around it for a window of a given pixel
 * size. The runtime's device model and the window's aspect choose the content size, which is then
 * fitted whole into the window and centred.
 */
#include "app/DisplaySetup.h"

#include <algorithm>

#include "engine/core/Runtime.h"

engine::DisplayMetrics displayMetricsFor(int pixelWidth, int pixelHeight) {
    engine::DisplayMetrics m;
    // Keeps the divisions below from meeting a zero or negative size.
    pixelWidth = std::max(1, pixelWidth);
    pixelHeight = std::max(1, pixelHeight);
    const std::string& model = engine::runtime().device().model;
    double shortPx = std::min(pixelWidth, pixelHeight), longPx = std::max(pixelWidth, pixelHeight);
    double aspect = longPx / shortPx;
    double shortSide = 360, longSide = 480;
    if (model.starts_with("iPad")) {
        shortSide = 360, longSide = 480;
    } else if (model.starts_with("iP")) {
        shortSide = 320;
        longSide = aspect > 2.16 ? 692 : longPx > 960 ? 568 : 480;
    } else if (aspect >= 1.5) {
        // 1920x1080 gives 320 by about 569 units.
        shortSide = 320, longSide = 320 * aspect;
    }
    bool landscape = pixelWidth > pixelHeight;
    m.contentWidth = landscape ? longSide : shortSide;
    m.contentHeight = landscape ? shortSide : longSide;
    // The smaller ratio keeps both sides inside the window. 1280x1024 on another model takes
    // 480x360 units at scale 2.67, so 384 units show in height and the origin's y is -12.
    double scale = std::min(pixelWidth / m.contentWidth, pixelHeight / m.contentHeight);
    m.pixelWidth = pixelWidth;
    m.pixelHeight = pixelHeight;
    m.contentScaleX = m.contentScaleY = scale;
    m.actualContentWidth = pixelWidth / scale;
    m.actualContentHeight = pixelHeight / scale;
    m.screenOriginX = -(m.actualContentWidth - m.contentWidth) / 2;
    m.screenOriginY = -(m.actualContentHeight - m.contentHeight) / 2;
    m.orientation = landscape ? "landscapeRight" : "portrait";
    return m;
}
