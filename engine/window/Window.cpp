/*
 * Shows finished frames in an SDL window and passes the window's mouse, keys and text to the
 * display tree or to the native overlay drawn above it. present() keeps a clean copy of the frame,
 * and the overlay is drawn over a second copy, so a change of the overlay alone can be shown
 * without a new frame. pumpEvents() drains SDL's queue; a frame stage added at the first present()
 * repeats the modal and typing checks and redraws when the overlay's revision has moved. A press
 * belongs to the side that took its start, until it ends or a modal overlay interrupts it.
 */
#include "engine/window/Window.h"

#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/overlay/NativeOverlay.h"
#include "engine/platform/photos/PhotoLibrary.h"
#include "engine/render/Picture.h"

namespace engine {

// True when at least one of the three variables is set and not empty; it only reads the
// environment and opens nothing.
bool displayAvailable() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* presenter = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    Viewport viewport;
    std::function<void(int, int)> onResize;
    // Follows the left button, while owner follows the receiver. After a modal takes the finger,
    // this stays true with owner None, so further moves go nowhere until the release.
    bool pressed = false;

    // The native layer and what it is drawn over.
    std::shared_ptr<platform::NativeOverlay> overlay;
    // base is the last frame without the overlay, composed the same frame with the overlay on it.
    // lastShown points at one of these two, not at a third copy.
    std::shared_ptr<Picture> base, composed;
    std::shared_ptr<const Picture> lastShown;
    std::uint64_t shownRevision = 0;
    Handle layerStage;
    // Who the held mouse button talks to: set when it goes down.
    enum class Owner { None, Tree, Layer } owner = Owner::None;
    Point lastTouch;
    bool escapeTaken = false;  // the layer used an Escape press: its release is not "back"
    bool typing = false;       // SDL's text input is on
    bool ownsPhotos = false;   // the photo library is the desktop's file chooser

    // Also runs for a window that opened only in part, hence the checks. The frame stage goes
    // first because its callback holds this; then texture, renderer and window go in the reverse
    // order of their creation, before the video subsystem they depend on.
    ~Impl() {
        if (layerStage) runtime().removeFrameStage(layerStage);
        if (overlay) platform::NativeOverlay::uninstall();
        if (ownsPhotos) platform::photos().setBackend(nullptr);
        if (texture) SDL_DestroyTexture(texture);
        if (presenter) SDL_DestroyRenderer(presenter);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Window coordinates to content coordinates.
    Point toContent(int wx, int wy) const {
        // Goes from window units to output pixels, then to frame pixels, then through the
        // viewport's scale and origin. With a window 400 wide, an output of 800, a frame of 400,
        // scaleX 2 and originX 0, wx 100 becomes 200, then 100, then 50. A size of 0 skips its
        // step instead of dividing by it.
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(presenter, &pw, &ph);
        double px = ww > 0 ? wx * static_cast<double>(pw) / ww : wx;
        double py = wh > 0 ? wy * static_cast<double>(ph) / wh : wy;
        // The frame is stretched over the whole output.
        if (viewport.pixelWidth > 0 && pw > 0) px *= static_cast<double>(viewport.pixelWidth) / pw;
        if (viewport.pixelHeight > 0 && ph > 0) py *= static_cast<double>(viewport.pixelHeight) / ph;
        return {px / viewport.scaleX + viewport.originX, py / viewport.scaleY + viewport.originY};
    }

    void toTree(TouchPhase phase, Point p) {
        runtime().guard("touch", [&] { input::touch(phase, p.x, p.y, 0); });
    }

    bool toLayer(TouchPhase phase, Point p) {
        bool taken = false;
        runtime().guard("native ui touch", [&] { taken = overlay->touch(phase, p); });
        return taken;
    }

    void touch(TouchPhase phase, int wx, int wy) {
        Point p = toContent(wx, wy);
        lastTouch = p;
        if (phase == TouchPhase::Began) {
            // The overlay lies on top, so it is asked first. Its answer to Began settles the whole
            // press: later phases are not offered to the other side.
            owner = toLayer(phase, p) ? Owner::Layer : Owner::Tree;
            if (owner == Owner::Tree) toTree(phase, p);
            return;
        }
        if (owner == Owner::Layer) toLayer(phase, p);
        if (owner == Owner::Tree) toTree(phase, p);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) owner = Owner::None;
    }

    // An alert that opens takes the finger the display tree was following.
    void yieldToModal() {
        if (owner != Owner::Tree || !overlay->isModal()) return;
        // Cleared so that moves and the release of the button, which is still down, reach neither
        // side. The cancel uses lastTouch because no event supplies a position here.
        owner = Owner::None;
        toTree(TouchPhase::Cancelled, lastTouch);
    }

    void syncTyping() {
        bool want = overlay->wantsTextInput();
        // This runs on every pump and every frame, so SDL is called only when the wish changes.
        if (want == typing) return;
        typing = want;
        if (want) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }

    bool layerKey(platform::OverlayKey key) {
        bool used = false;
        runtime().guard("native ui key", [&] { used = overlay->key(key); });
        return used;
    }

    void keyDown(const SDL_KeyboardEvent& k) {
        using platform::OverlayKey;
        // A held key answers one alert, not the ones after it.
        if (k.repeat && overlay->isModal()) return;
        switch (k.keysym.sym) {
            case SDLK_ESCAPE:
                // A held Escape gives one "back" down to match its one up, and its repeats cannot
                // overwrite escapeTaken before keyUp() reads it.
                if (k.repeat) return;
                escapeTaken = layerKey(OverlayKey::Escape);
                if (!escapeTaken) runtime().dispatchKey(KeyEvent{"back", KeyPhase::Down});
                return;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: layerKey(OverlayKey::Return); return;
            case SDLK_TAB: layerKey(OverlayKey::Tab); return;
            // Repeats do get here while no modal is open, so a held Backspace keeps reaching the
            // overlay.
            case SDLK_BACKSPACE: layerKey(OverlayKey::Backspace); return;
            default: return;
        }
    }

    void keyUp(const SDL_KeyboardEvent& k) {
        if (k.keysym.sym != SDLK_ESCAPE || k.repeat) return;
        if (escapeTaken) {
            escapeTaken = false;
            return;
        }
        runtime().dispatchKey(KeyEvent{"back", KeyPhase::Up});
    }

    void upload(const Picture& picture) {
        // The texture is kept from frame to frame and made anew only when the picture's size
        // changes or an earlier creation failed.
        if (!texture || textureWidth != picture.width() || textureHeight != picture.height()) {
            if (texture) SDL_DestroyTexture(texture);
            texture = SDL_CreateTexture(presenter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        picture.width(), picture.height());
            if (!texture) {
                textureWidth = textureHeight = 0;
                log::once(log::Level::Warn, "window-texture", fmt::format("window texture: {}", SDL_GetError()));
                return;
            }
            textureWidth = picture.width();
            textureHeight = picture.height();
        }
        SDL_UpdateTexture(texture, nullptr, picture.data(), picture.stride());
        SDL_RenderClear(presenter);
        // The null rectangles stretch the whole texture over the whole output; toContent() undoes
        // that stretch for touches.
        SDL_RenderCopy(presenter, texture, nullptr, nullptr);
        SDL_RenderPresent(presenter);
    }

    static void copyInto(std::shared_ptr<Picture>& to, const Picture& from) {
        if (!to || to->width() != from.width() || to->height() != from.height())
            to = Picture::create(from.width(), from.height());
        // The sizes match by now, so one block copy is enough. If no picture could be created, to
        // stays null and show() gives up on it.
        if (to) std::memcpy(to->data(), from.data(), from.byteSize());
        if (to) to->markDirty();
    }

    // The last frame with the layer as it stands now.
    void show() {
        if (!base) return;
        // Read before drawing, so a change made while the overlay draws still differs afterwards
        // and brings another show().
        shownRevision = overlay->revision();
        if (overlay->isEmpty()) {
            lastShown = base;
        } else {
            // Drawing straight into base would leave the overlay's old pixels under its next
            // state, so each redraw starts from the clean frame.
            copyInto(composed, *base);
            if (!composed) return;
            runtime().guard("native ui draw", [&] { overlay->draw(*composed); });
            lastShown = composed;
        }
        upload(*lastShown);
    }

    // Runs after the stage that draws the frames (it is added from within
    // that stage's first present): a change of the layer alone is shown too.
    void watchLayer() {
        if (layerStage) return;
        // Capturing this works because Impl stays at one address behind its unique_ptr and the
        // destructor removes the stage. The check above keeps it to one registration however often
        // present() runs.
        layerStage = runtime().addFrameStage(FrameStage::Render, [this](const FrameEvent&) {
            syncTyping();
            yieldToModal();
            if (overlay->revision() != shownRevision) show();
        });
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: runtime().requestExit(0); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !pressed) {
                    pressed = true;
                    touch(TouchPhase::Began, e.button.x, e.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (pressed) touch(TouchPhase::Moved, e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && pressed) {
                    pressed = false;
                    touch(TouchPhase::Ended, e.button.x, e.button.y);
                }
                break;
            case SDL_KEYDOWN: keyDown(e.key); break;
            case SDL_KEYUP: keyUp(e.key); break;
            case SDL_TEXTINPUT: {
                std::string typed = e.text.text;
                runtime().guard("native ui text", [&] { overlay->text(typed); });
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Asked of the renderer because the event's own numbers are window units,
                    // which differ from output pixels on high-density displays.
                    int pw = 0, ph = 0;
                    SDL_GetRendererOutputSize(presenter, &pw, &ph);
                    if (onResize && pw > 0 && ph > 0) {
                        // Copied because the listener may call setResizeListener() and replace
                        // itself while it runs.
                        auto fn = onResize;
                        runtime().guard("resize", [&] { fn(pw, ph); });
                    }
                    // Told app-wide once the display follows the new size: a
                    // form keeps its field in view when a phone's keyboard
                    // shrinks the window.
                    if (pw > 0 && ph > 0) runtime().events().dispatchEvent("resize");
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed) {
                    // The button may come up where we never hear of it.
                    pressed = false;
                    int x = 0, y = 0;
                    // A focus event carries no position, so the cancel takes the mouse's last
                    // known one. With pressed already false, a button-up that does arrive later is
                    // ignored.
                    SDL_GetMouseState(&x, &y);
                    touch(TouchPhase::Cancelled, x, y);
                }
                break;
            default: break;
        }
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::warn(fmt::format("no window: {}", SDL_GetError()));
        return nullptr;
    }
    // From here on Impl's destructor undoes whatever was opened, on the failure return below as
    // well. The return above comes before it because the subsystem never started.
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (impl->window) impl->presenter = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_PRESENTVSYNC);
    // Without a renderer that waits for vertical sync, SDL's software renderer is tried before
    // giving up.
    if (impl->window && !impl->presenter) impl->presenter = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->window || !impl->presenter) {
        log::warn(fmt::format("no window: {}", SDL_GetError()));
        return nullptr;
    }
    impl->viewport = Viewport::pixels(options.width, options.height);
    // SDL starts with text input on; it is on only while a field is focused.
    SDL_StopTextInput();
    impl->overlay = platform::NativeOverlay::install();
    impl->overlay->setViewport(impl->viewport);
    // The photo library of a desktop is its file chooser, when it has one.
    if (auto picker = platform::makeDesktopPhotoPicker()) {
        platform::photos().setBackend(picker);
        // Set only when this window installed the backend, so the destructor does not clear one
        // that came from elsewhere.
        impl->ownsPhotos = true;
    }
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::present(const Picture& frame) {
    Impl& w = *impl_;
    // The pixels are copied, so the caller may reuse or drop its frame once this returns.
    Impl::copyInto(w.base, frame);
    w.show();
    w.watchLayer();
}

// Null before the first present(). The picture is reused: a later present() of the same size
// writes into the same pixels, so copy it to keep a still image.
std::shared_ptr<const Picture> Window::shown() const { return impl_->lastShown; }

platform::NativeOverlay& Window::overlay() { return *impl_->overlay; }

void Window::pumpEvents() {
    Impl& w = *impl_;
    // Catches a modal opened since the last pump, before queued moves can reach the tree. The call
    // inside the loop does the same when one event opens an alert and more are waiting behind it.
    w.yieldToModal();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        w.handle(e);
        w.yieldToModal();
    }
    w.syncTyping();
}

void Window::setViewport(const Viewport& viewport) {
    // Both have to change together: this one maps the mouse to content coordinates and the overlay
    // works with its own setting, so a mismatch would put touches beside what is drawn.
    impl_->viewport = viewport;
    impl_->overlay->setViewport(viewport);
}
void Window::setResizeListener(std::function<void(int, int)> fn) { impl_->onResize = std::move(fn); }

// Counted in output pixels, which can exceed the size the window was opened with on a high-density
// display.
int Window::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->presenter, &w, &h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->presenter, &w, &h);
    return h;
}

}  // namespace engine
