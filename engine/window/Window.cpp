#include "engine/window/Window.h"

#include <cstdlib>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"

namespace engine {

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
    bool pressed = false;

    ~Impl() {
        if (texture) SDL_DestroyTexture(texture);
        if (presenter) SDL_DestroyRenderer(presenter);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Window coordinates to content coordinates.
    Point toContent(int wx, int wy) const {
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

    void touch(TouchPhase phase, int wx, int wy) {
        Point p = toContent(wx, wy);
        runtime().guard("touch", [&] { input::touch(phase, p.x, p.y, 0); });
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
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) {
                    KeyEvent key{"back", e.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up};
                    runtime().dispatchKey(key);
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int pw = 0, ph = 0;
                    SDL_GetRendererOutputSize(presenter, &pw, &ph);
                    if (onResize && pw > 0 && ph > 0) {
                        auto fn = onResize;
                        runtime().guard("resize", [&] { fn(pw, ph); });
                    }
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed) {
                    // The button may come up where we never hear of it.
                    pressed = false;
                    int x = 0, y = 0;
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
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (impl->window) impl->presenter = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (impl->window && !impl->presenter) impl->presenter = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->window || !impl->presenter) {
        log::warn(fmt::format("no window: {}", SDL_GetError()));
        return nullptr;
    }
    impl->viewport = Viewport::pixels(options.width, options.height);
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::present(const Picture& frame) {
    Impl& w = *impl_;
    if (!w.texture || w.textureWidth != frame.width() || w.textureHeight != frame.height()) {
        if (w.texture) SDL_DestroyTexture(w.texture);
        w.texture = SDL_CreateTexture(w.presenter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                      frame.height());
        if (!w.texture) {
            log::once(log::Level::Warn, "window-texture", fmt::format("window texture: {}", SDL_GetError()));
            return;
        }
        w.textureWidth = frame.width();
        w.textureHeight = frame.height();
    }
    SDL_UpdateTexture(w.texture, nullptr, frame.data(), frame.stride());
    SDL_RenderClear(w.presenter);
    SDL_RenderCopy(w.presenter, w.texture, nullptr, nullptr);
    SDL_RenderPresent(w.presenter);
}

void Window::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->handle(e);
}

void Window::setViewport(const Viewport& viewport) { impl_->viewport = viewport; }
void Window::setResizeListener(std::function<void(int, int)> fn) { impl_->onResize = std::move(fn); }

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
