#pragma once

#include <array>
#include <string>

// The display configuration the engine reads once, before the entry module
// runs: the logical content area every screen is laid out in, how it is
// scaled onto the real screen, and the frame rate. The content width is
// always the short side and the height the long side, however the device
// is held.
struct DisplayFacts {
    std::string platform;  // "android", "ios" or another
    std::string model;     // the platform's model name ("iPad8,1", "iPhone12,3", ...)
    // The screen in real pixels: on Android the native plug-in's device
    // size, elsewhere the engine's pixel width and height (width the short
    // side, as a phone held upright reports them).
    double pixelWidth = 0;
    double pixelHeight = 0;
};

struct ContentSize {
    double width = 360;   // short side
    double height = 480;  // long side
};

struct DisplayConfig {
    ContentSize content;
    std::string scale = "letterbox";
    std::string xAlign = "center";
    std::string yAlign = "center";
    int fps = 60;
    std::array<const char*, 3> iphoneNotificationTypes = {"badge", "sound", "alert"};
};

// On Android the longer side over the shorter; elsewhere height over width.
double displayAspectRatio(const DisplayFacts& facts);

// The content size by model and aspect ratio (iPads 360 x 480; iPhones
// 320 x 692, 568 or 480; other devices of ratio 1.5 or more 320 x 320 times
// the ratio; the rest 360 x 480). Writes one debug line with the result.
ContentSize contentSizeFor(const DisplayFacts& facts);

DisplayConfig displayConfig(const DisplayFacts& facts);
