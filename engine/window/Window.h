#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class Picture;
namespace platform {
class NativeOverlay;
}

struct WindowOptions {
    std::string title = "glimmora";
    int width = 1280;   // pixels
    int height = 720;
    bool resizable = true;
};

// Whether a window could be shown at all: an X11 or Wayland display is named
// in the environment, or SDL is told to use some video driver.
bool displayAvailable();

// The SDL window. It shows the renderer's frames through one streaming
// texture (SDL draws nothing itself) and turns SDL's events into the
// engine's: the mouse is a finger (id 0) in content coordinates, Escape is
// the device's "back" key, closing the window asks the runtime to exit, and
// a new size goes to the resize listener, then app-wide as the runtime
// event "resize".
//
// Over each frame the window shows its native layer (alerts, text fields,
// web view panels; see NativeOverlay), which sees touches and keys first and
// types through SDL's text input while a field has the focus. Changes of the
// layer alone are shown without a new frame. With zenity on the PATH, its
// file chooser is the photo library while the window is open.
class Window {
public:
    // Null (logged) when SDL's video cannot start or the window cannot be made.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows the frame with the native layer over it, scaled to the window
    // when the sizes differ.
    void present(const Picture& frame);
    // What the window shows now (the last frame with the layer drawn over
    // it); null before the first frame.
    std::shared_ptr<const Picture> shown() const;
    platform::NativeOverlay& overlay();
    // Handles the events that have arrived.
    void pumpEvents();

    // Touches are mapped to content coordinates through this viewport.
    void setViewport(const Viewport& viewport);
    // Called with the new pixel size after the window was resized.
    void setResizeListener(std::function<void(int width, int height)> fn);
    int pixelWidth() const;
    int pixelHeight() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
