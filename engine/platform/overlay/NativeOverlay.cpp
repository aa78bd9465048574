/*
 * Keeps the native layer's state, routes touches and keys to alerts, fields and web view panels,
 * and draws them over a frame. The alert, text input and web view services report through one
 * WindowBackends object, which changes the shared State or bumps its counter; revision() folds
 * that counter together with a hash of the fields' looks. Fields and views are read from their
 * services each time, while open alerts are kept in State and pruned against the alert service
 * before use. The two free functions at the end draw panels and fields without a layer.
 */
#include "engine/platform/overlay/NativeOverlay.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <cairo.h>

#include "engine/core/Runtime.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/TextInput.h"
#include "engine/platform/native/WebView.h"
#include "engine/platform/overlay/AlertPanel.h"
#include "engine/platform/overlay/FieldPainter.h"
#include "engine/platform/overlay/WebViewPanel.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/render/Picture.h"

namespace engine::platform {

using overlay::Box;

// Owned by the layer and seen by the backends through a weak pointer, so it ends with the layer
// even if a service still holds its backend.
struct NativeOverlay::State {
    Viewport viewport;
    std::vector<AlertRecord> alerts;  // presented and open, newest last
    std::uint64_t changes = 1;

    // Who took the touch in progress. None means the layer declined it, and its later phases are
    // declined too.
    enum class Press { None, Alert, Field, WebView };
    Press press = Press::None;
    int downButton = 0;     // the alert button the press began on (1-based)
    // Serves a web view panel's button as well as an alert's.
    bool overButton = false;  // the finger is still on the button it began on
    // Weak, so a press doesn't keep a removed view or field alive; the release has to lock it and
    // cope with null.
    std::weak_ptr<WebView> pressedView;
    std::weak_ptr<TextField> pressedField;

    void changed() { ++changes; }

    // Alerts answered or closed some other way leave the layer.
    void prune() {
        // This only takes alerts away. New ones come in through present() or, for those already
        // open, through install().
        auto open = platform::alerts().openAlerts();
        auto before = alerts.size();
        std::erase_if(alerts, [&](const AlertRecord& a) {
            return std::none_of(open.begin(), open.end(), [&](const AlertRecord& o) { return o.id == a.id; });
        });
        if (alerts.size() != before) changed();
    }

    // The pointer leads into the alerts vector, so it is good only until that vector next changes.
    // Copy what you need before answering or erasing.
    const AlertRecord* topAlert() {
        prune();
        return alerts.empty() ? nullptr : &alerts.back();
    }

    Box screen() const {
        // A scale of zero or less counts as 1 to keep the division valid. A frame of 640 by 960
        // pixels at scale 2 is a screen of 320 by 480.
        double sx = viewport.scaleX > 0 ? viewport.scaleX : 1, sy = viewport.scaleY > 0 ? viewport.scaleY : 1;
        return {viewport.originX, viewport.originY, viewport.pixelWidth / sx, viewport.pixelHeight / sy};
    }

    void answer(int button) {
        const AlertRecord* top = topAlert();
        if (!top) return;
        // Copied because the erase below destroys the record that top points to.
        Handle id = top->id;
        std::erase_if(alerts, [&](const AlertRecord& a) { return a.id == id; });
        changed();
        // Called last, so whatever the answer sets off finds this alert already gone from the
        // layer, and a dismiss() for it finds nothing to erase.
        platform::alerts().answer(id, button);
    }
};

namespace {

// The services tell the layer about every change through these.
class WindowBackends final : public AlertBackend, public TextInputBackend, public WebViewBackend {
public:
    explicit WindowBackends(std::weak_ptr<NativeOverlay::State> state) : state_(std::move(state)) {}

    void present(const AlertRecord& alert) override {
        if (auto s = state_.lock()) {
            s->alerts.push_back(alert);
            s->changed();
        }
    }
    void dismiss(Handle alert) override {
        if (auto s = state_.lock()) {
            std::erase_if(s->alerts, [&](const AlertRecord& a) { return a.id == alert; });
            s->changed();
        }
    }
    void fieldChanged(const TextField&, const char*) override { touchState(); }
    void focusChanged(const TextField*) override { touchState(); }
    void changed(WebView& view, const std::string& operation) override {
        touchState();
        // On the desktop the panel stands for the page: once asked for, the
        // page counts as loaded, so what waits for it goes on; the panel
        // shows the page as its copy comes in.
        if (operation.rfind("request ", 0) == 0 || operation == "reload") {
            // The load is reported from a zero-delay timer instead of inside this call. The view
            // may be gone by then, hence the weak pointer, or no longer loading, hence the
            // isLoading() check.
            std::weak_ptr<WebView> weak = view.weak_from_this();
            runtime().performWithDelay(0, [weak](const TimerEvent&) {
                if (auto shown = weak.lock(); shown && shown->isLoading()) shown->pageLoaded();
            });
        }
    }

private:
    std::weak_ptr<NativeOverlay::State> state_;
    void touchState() {
        if (auto s = state_.lock()) s->changed();
    }
};

std::shared_ptr<TextField> fieldAt(Point p) { return textInput().fieldAt(p.x, p.y); }

std::shared_ptr<WebView> webViewAt(Point p) {
    auto views = webViews().all();
    // Walks from newest to oldest, the reverse of the drawing order, so the panel seen on top gets
    // the touch.
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        if (overlay::webViewShows(**it) && overlay::layoutWebView(**it).frame.contains(p)) return *it;
    }
    return nullptr;
}

// The running hash feeds into each step, so the order of values matters and two fields trading
// their looks also change the result.
void mix(std::uint64_t& h, std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }
void mix(std::uint64_t& h, double v) { mix(h, static_cast<std::uint64_t>(std::hash<double>{}(v))); }
void mix(std::uint64_t& h, const std::string& v) { mix(h, static_cast<std::uint64_t>(std::hash<std::string>{}(v))); }

// Fields' looks are plain members the app sets without telling anyone.
std::uint64_t fieldLooks() {
    // Covers only the members listed here; anything else about a field reaches the revision
    // through the change counter. A new member that affects drawing and is set without a report
    // has to be added.
    std::uint64_t h = 0;
    for (const auto& f : textInput().fields()) {
        mix(h, f->placeholder);
        mix(h, f->fontName);
        mix(h, f->fontSize);
        for (double c : f->color) mix(h, c);
        mix(h, f->align);
        // Packs two flags into one number: background and editable give 3, background alone 2,
        // editable alone 1.
        mix(h, static_cast<std::uint64_t>(f->hasBackground) * 2 + static_cast<std::uint64_t>(f->isEditable));
        mix(h, static_cast<std::uint64_t>(f->inputKind()));
        mix(h, static_cast<std::uint64_t>(f->isShown()));
    }
    return h;
}

}  // namespace

NativeOverlay::NativeOverlay() : state_(std::make_shared<State>()) {}
NativeOverlay::~NativeOverlay() = default;

std::shared_ptr<NativeOverlay> NativeOverlay::install() {
    auto layer = std::make_shared<NativeOverlay>();
    // Alerts shown before the window came stay answerable in it.
    layer->state_->alerts = platform::alerts().openAlerts();
    // One object serves all three services. It holds the state only weakly, so the caller must
    // keep the returned layer alive for reports to have an effect.
    auto backends = std::make_shared<WindowBackends>(layer->state_);
    platform::alerts().setBackend(backends);
    textInput().setBackend(backends);
    webViews().setBackend(backends);
    return layer;
}

void NativeOverlay::uninstall() {
    platform::alerts().setBackend(nullptr);
    textInput().setBackend(nullptr);
    webViews().setBackend(nullptr);
}

void NativeOverlay::setViewport(const Viewport& viewport) {
    // Setting the same viewport again leaves the revision as it was, so the caller may do it every
    // frame.
    if (viewport == state_->viewport) return;
    state_->viewport = viewport;
    state_->changed();
}

bool NativeOverlay::touch(TouchPhase phase, Point p) {
    State& s = *state_;
    using Press = State::Press;
    if (phase == TouchPhase::Began) {
        // A new touch drops whatever press was left unfinished.
        s.press = Press::None;
        if (const AlertRecord* top = s.topAlert()) {
            s.press = Press::Alert;
            s.downButton = overlay::alertButtonAt(overlay::layoutAlert(*top, s.screen()), p);
            s.overButton = s.downButton > 0;
            s.changed();
            // Taken even when no button was hit, which is what makes the alert modal.
            return true;
        }
        if (auto field = fieldAt(p)) {
            s.press = Press::Field;
            s.pressedField = field;
            // A field that can't be edited clears the focus but still owns the touch, so it can be
            // tapped.
            textInput().setFocus(field->isEditable ? field : nullptr);
            return true;
        }
        textInput().setFocus(nullptr);
        if (auto view = webViewAt(p)) {
            s.press = Press::WebView;
            s.pressedView = view;
            // The whole panel takes the touch, but only a press that began or slid onto its button
            // can open the page.
            s.overButton = overlay::layoutWebView(*view).button.contains(p);
            s.changed();
            return true;
        }
        return false;
    }

    if (s.press == Press::None) return false;
    // Copied because s.press is reset below while the branches still depend on it.
    Press press = s.press;
    bool done = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (press == Press::Alert) {
        const AlertRecord* top = s.topAlert();
        // The finger must be on the button it began on: sliding from button 2 to button 1 gives
        // false, sliding back gives true again. Without the test for downButton > 0, a press that
        // began beside the buttons would match the 0 returned for a miss.
        bool over = top && s.downButton > 0 &&
                    overlay::alertButtonAt(overlay::layoutAlert(*top, s.screen()), p) == s.downButton;
        // Counts a change only when the finger crosses the button's edge, not on every move.
        if (over != s.overButton) s.changed();
        s.overButton = over;
        if (done) {
            s.press = Press::None;
            s.overButton = false;
            s.changed();
            // The press is cleared before this call, because answering may run other code. A
            // cancelled touch answers nothing.
            if (phase == TouchPhase::Ended && over) s.answer(s.downButton);
        }
    } else if (press == Press::WebView) {
        auto view = s.pressedView.lock();
        // A view that was destroyed or stopped showing during the press counts as not under the
        // finger.
        bool over = view && overlay::webViewShows(*view) && overlay::layoutWebView(*view).button.contains(p);
        if (over != s.overButton) s.changed();
        s.overButton = over;
        if (done) {
            s.press = Press::None;
            s.overButton = false;
            s.pressedView.reset();
            s.changed();
            // An alert that opened meanwhile covers the panel.
            if (phase == TouchPhase::Ended && over && !isModal() && overlay::canOpenInBrowser(*view))
                urls().openURL(view->url());
        }
    } else if (done) {
        s.press = Press::None;
        // Locked before the weak pointer is reset; this strong reference keeps the field alive
        // through tap().
        auto field = s.pressedField.lock();
        s.pressedField.reset();
        // Let go on the field it began on: a tap, unless an alert opened meanwhile.
        if (phase == TouchPhase::Ended && field && field->isShown() && !isModal() &&
            overlay::fieldBox(*field).contains(p))
            field->tap();
    }
    return true;
}

bool NativeOverlay::key(OverlayKey key) {
    State& s = *state_;
    if (const AlertRecord* top = s.topAlert()) {
        // Counts the labels shown, so an alert without buttons gives 1 and both Escape and Return
        // answer its "OK". With three buttons Escape answers 3 and Return 1. The count is taken
        // first because answering invalidates top.
        int count = static_cast<int>(overlay::alertButtonLabels(*top).size());
        // Escape is the way out: the last button, where cancel sits.
        if (key == OverlayKey::Escape) s.answer(count);
        if (key == OverlayKey::Return) s.answer(1);
        // Tab and Backspace are swallowed as well, so they can't reach a field behind the alert.
        return true;
    }
    auto field = textInput().focused();
    if (!field) return false;
    switch (key) {
        // Reported as unused, so the caller can still act on Escape while a field has the focus.
        case OverlayKey::Escape: return false;
        case OverlayKey::Return: field->pressReturn(); break;
        case OverlayKey::Backspace: field->deleteBackward(); break;
        case OverlayKey::Tab: textInput().setFocus(nullptr); break;
    }
    return true;
}

void NativeOverlay::text(const std::string& utf8) {
    // Typing is dropped while an alert is open, though the field keeps its focus.
    if (isModal()) return;
    if (auto field = textInput().focused()) field->typeCharacters(utf8);
}

// Const only on the surface: topAlert() prunes the shared state and can raise the change counter.
bool NativeOverlay::isModal() const { return state_->topAlert() != nullptr; }

bool NativeOverlay::wantsTextInput() const {
    if (isModal()) return false;
    auto field = textInput().focused();
    return field && field->isEditable;
}

bool NativeOverlay::isEmpty() const {
    if (state_->topAlert() || !textInput().fields().empty()) return false;
    auto views = webViews().all();
    return std::none_of(views.begin(), views.end(), [](const auto& v) { return overlay::webViewShows(*v); });
}

std::uint64_t NativeOverlay::revision() const {
    // Done before the counter is read, so an alert closed elsewhere shows up in this very result.
    // The value is a hash: compare it for equality, not for order.
    state_->prune();
    std::uint64_t h = state_->changes;
    mix(h, fieldLooks());
    return h;
}

void NativeOverlay::draw(Picture& frame) const {
    State& s = *state_;
    cairo_t* cr = cairo_create(frame.surface());
    // With this matrix set, the drawing code below works in the same content units as the touches.
    Matrix m = s.viewport.contentToPixels();
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
    cairo_set_matrix(cr, &cm);
    double deviceScale = s.viewport.scaleX > 0 ? s.viewport.scaleX : 1;

    // Only a panel whose button is under the finger is drawn pressed. If the view is gone the
    // pointer is null and matches none.
    auto pressedView = s.press == State::Press::WebView ? s.pressedView.lock() : nullptr;
    for (const auto& view : webViews().all()) {
        if (!overlay::webViewShows(*view)) continue;
        overlay::drawWebView(cr, *view, overlay::layoutWebView(*view), view == pressedView && s.overButton,
                             deviceScale);
    }
    auto focused = textInput().focused();
    for (const auto& field : textInput().fields()) {
        if (field->isShown()) overlay::drawField(cr, *field, field == focused, deviceScale);
    }
    // The order of drawing decides what covers what: panels first, fields over them, the alert
    // last. Only the newest alert is drawn; older ones appear as it closes.
    if (const AlertRecord* top = s.topAlert()) {
        int pressed = s.press == State::Press::Alert && s.overButton ? s.downButton : 0;
        overlay::drawAlert(cr, *top, overlay::layoutAlert(*top, s.screen()), pressed, deviceScale);
    }
    cairo_destroy(cr);
}

namespace {

// Draws on `frame` in content units, as the viewport places content.
cairo_t* contentContext(Picture& frame, const Viewport& viewport) {
    // The caller owns the returned context and must end it with cairo_destroy.
    cairo_t* cr = cairo_create(frame.surface());
    Matrix m = viewport.contentToPixels();
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
    cairo_set_matrix(cr, &cm);
    return cr;
}

}  // namespace

void drawWebViews(Picture& frame, const Viewport& viewport) {
    auto views = webViews().all();
    // With no panel to show, the frame is left untouched and no context is made.
    if (std::none_of(views.begin(), views.end(), [](const auto& v) { return overlay::webViewShows(*v); })) return;
    cairo_t* cr = contentContext(frame, viewport);
    const double deviceScale = viewport.scaleX > 0 ? viewport.scaleX : 1;
    for (const auto& view : views) {
        if (!overlay::webViewShows(*view)) continue;
        // Saving and restoring around each panel keeps its clip, colour or line width from leaking
        // into the next.
        cairo_save(cr);
        // There is no touch to follow here, so the button is always drawn unpressed.
        overlay::drawWebView(cr, *view, overlay::layoutWebView(*view), false, deviceScale);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
}

void drawTextFields(Picture& frame, const Viewport& viewport) {
    const auto& fields = textInput().fields();
    if (fields.empty()) return;
    cairo_t* cr = contentContext(frame, viewport);
    const double deviceScale = viewport.scaleX > 0 ? viewport.scaleX : 1;
    // The focus is read from the service here too, so a focused field gets its coloured rim and
    // caret as it does in the window.
    auto focused = textInput().focused();
    for (const auto& field : fields) {
        if (!field->isShown()) continue;
        cairo_save(cr);
        overlay::drawField(cr, *field, field == focused, deviceScale);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
}

}  // namespace engine::platform
