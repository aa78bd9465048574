#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Geometry.h"
#include "engine/input/TouchEvent.h"
#include "engine/render/Renderer.h"

namespace engine {
class Picture;
}

namespace engine::platform {

// Keys the native layer acts on; the window maps its keyboard onto them.
enum class OverlayKey { Escape, Return, Tab, Backspace };

// The window's layer of "native" UI over the display tree: web view panels,
// text fields and boxes, and on top the open alert. It is the window backend
// of alerts, text input and web views, draws over each frame and sees
// touches and keys before the display tree.
//
// Routing: while an alert is open it takes every touch and key. Otherwise a
// touch that begins on a text field focuses it ("began"; a touch beginning
// anywhere else ends the focus) and, let go on that field, taps it; one
// that begins on a shown web view stays with its panel; all others go on to
// the display tree. Typing, Return, Backspace and Tab go to the focused field.
class NativeOverlay {
public:
    // Makes the layer the backend of alerts, text input and web views.
    static std::shared_ptr<NativeOverlay> install();
    // Hands the services back to their headless backends.
    static void uninstall();
    NativeOverlay();
    ~NativeOverlay();
    NativeOverlay(const NativeOverlay&) = delete;
    NativeOverlay& operator=(const NativeOverlay&) = delete;

    // Where content lands on the frame; the alert fills the visible area.
    void setViewport(const Viewport& viewport);

    // A touch in content coordinates. Began answers whether the layer takes
    // this touch; its later phases belong to the layer then and are answered
    // true.
    bool touch(TouchPhase phase, Point p);
    // A key press; true when the layer used it.
    bool key(OverlayKey key);
    // Typed text (UTF-8) for the focused field.
    void text(const std::string& utf8);

    bool isModal() const;
    bool wantsTextInput() const;
    // Whether anything is shown at all.
    bool isEmpty() const;
    // Changes with everything that changes what the layer shows.
    std::uint64_t revision() const;

    // Draws the layer over `frame`, which shows the display at the viewport.
    void draw(Picture& frame) const;

    struct State;  // also the backends' view of the layer

private:
    std::shared_ptr<State> state_;
};

// The native text fields as the window's layer shows them, drawn over a
// frame made without a window, so that a headless run's picture shows what
// a player reads in them (typed text or the placeholder).
void drawTextFields(Picture& frame, const Viewport& viewport);
// The shown web views' panels, as the window's layer draws them (under the
// text fields, which a page never covers).
void drawWebViews(Picture& frame, const Viewport& viewport);

}  // namespace engine::platform
