#include "app/shell/DisplaySetup.h"

#include <algorithm>

#include "config.h"
#include "engine/core/Runtime.h"

engine::DisplayMetrics displayMetricsFor(int pixelWidth, int pixelHeight) {
    engine::DisplayMetrics m;
    pixelWidth = std::max(1, pixelWidth);
    pixelHeight = std::max(1, pixelHeight);
    const auto& device = engine::runtime().device();
    // The window is a phone on its side: the engine reports its pixels as the
    // phone held upright does, short side first.
    DisplayFacts facts{device.platform, device.model, static_cast<double>(std::min(pixelWidth, pixelHeight)),
                       static_cast<double>(std::max(pixelWidth, pixelHeight))};
    const ContentSize size = contentSizeFor(facts);
    bool landscape = pixelWidth > pixelHeight;
    m.contentWidth = landscape ? size.height : size.width;
    m.contentHeight = landscape ? size.width : size.height;
    // Letterbox: the whole content area stays visible, centred.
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
