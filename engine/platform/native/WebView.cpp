/*
 * Models a web view as state plus a record of operations, each of which is also passed to the
 * backend. request() and reload() mark the view as loading; pageLoaded(), pageFailed() and
 * pagePostsMessage() are called from outside to report what the page did. When the registry allows
 * it, the page is fetched as well, and its progress is kept apart from the loading flag. Removal
 * is final: later calls on the view change nothing.
 */
#include "engine/platform/native/WebView.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/KeptRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/platform/native/PageFetch.h"
#include "engine/platform/url/Url.h"

namespace engine::platform {
namespace {

// Not set back by WebViews::reset(), so an id is not used again after a reset. The first view gets
// 1.
std::uint64_t gNextId = 0;

}  // namespace

std::shared_ptr<WebView> WebView::create(double x, double y, double width, double height) {
    auto view = std::make_shared<WebView>(Passkey{}, x, y, width, height);
    auto& registry = webViews();
    std::erase_if(registry.views_, [](const std::weak_ptr<WebView>& w) { return w.expired(); });
    // Listed before the first record, so a backend told of the creation can already find the view
    // in the registry. The entry is weak: the caller keeps the view alive.
    registry.views_.push_back(view);
    view->record(fmt::format("create {},{} {}x{}", x, y, width, height));
    return view;
}

WebView::WebView(Passkey, double x, double y, double width, double height)
    : id_(++gNextId), x_(x), y_(y), width_(width), height_(height) {}

void WebView::record(std::string operation) {
    keepRecord(operations_, operation);
    if (auto backend = webViews().backend_) backend->changed(*this, operation);
}

void WebView::request(const std::string& url) {
    if (removed_) return;
    url_ = url;
    ++pageLoads_;
    // State is set before record(), because the backend is called from there and may read the
    // address and the loading flag.
    loading_ = true;
    trace::emit("webview", {{"call", "request"}, {"id", id_}, {"url", urlForTrace(url)}});
    record("request " + url);
    fetchPage();
}

void WebView::reload() {
    if (removed_ || url_.empty()) return;
    ++pageLoads_;
    loading_ = true;
    trace::emit("webview", {{"call", "reload"}, {"id", id_}, {"url", urlForTrace(url_)}});
    record("reload");
    fetchPage();
}

bool WebView::isFetchingPage() const { return page_ && page_->state() == PageFetch::State::Loading; }

void WebView::fetchPage() {
    if (!webViews().fetchesPages()) return;
    // The page fetched before goes, with its requests still in flight.
    page_.reset();
    // The view owns the fetch, so a callback owning the view could keep both alive for good. The
    // weak pointer also covers a view that is gone by the time the fetch reports.
    std::weak_ptr<WebView> weak = weak_from_this();
    page_ = PageFetch::start(url_, [weak] {
        auto self = weak.lock();
        if (self && !self->removed_)
            if (auto backend = webViews().backend_) backend->changed(*self, "page");
    });
}

void WebView::stop() {
    if (removed_) return;
    loading_ = false;
    record("stop");
}

void WebView::setVisible(bool visible) {
    if (removed_ || visible == visible_) return;
    visible_ = visible;
    record(visible ? "show" : "hide");
}

void WebView::setPosition(double x, double y) {
    if (removed_) return;
    x_ = x;
    y_ = y;
    record(fmt::format("move {},{}", x, y));
}

void WebView::setSize(double width, double height) {
    if (removed_) return;
    width_ = width;
    height_ = height;
    record(fmt::format("resize {}x{}", width, height));
}

void WebView::setAlpha(double alpha) {
    if (removed_) return;
    // The clamped value is what gets kept and recorded: 1.5 becomes 1.
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    record(fmt::format("alpha {}", alpha_));
}

void WebView::setHasBackground(bool hasBackground) {
    if (removed_) return;
    hasBackground_ = hasBackground;
    record(hasBackground ? "background on" : "background off");
}

void WebView::callJS(const std::string& script) {
    if (removed_) return;
    // The script is only kept, not run here; the backend is told "callJS" without its text.
    keepRecord(jsCalls_, script);
    record("callJS");
}

void WebView::setOwner(const std::shared_ptr<Group>& group) {
    if (removed_) return;
    // The former group must let go first, or its removal would still take this view along. A null
    // group stops here and leaves the view without an owner.
    dropOwner();
    if (!group) return;
    // A group that is already removed takes the view with it at once, without waiting for a
    // finalize call.
    if (group->isRemoved()) {
        removeSelf();
        return;
    }
    owner_ = group;
    std::weak_ptr<WebView> self = weak_from_this();
    ownerListener_ = group->addFinalizeListener([self] {
        if (auto view = self.lock()) view->removeSelf();
    });
}

void WebView::dropOwner() {
    if (auto group = owner_.lock(); group && ownerListener_) group->removeListener(ownerListener_);
    owner_.reset();
    ownerListener_ = {};
}

void WebView::removeSelf() {
    if (removed_) return;
    dropOwner();
    // Recorded while the view still counts as present, so the backend sees isRemoved() as false
    // during this call.
    record("remove");
    removed_ = true;
    loading_ = false;
    listeners_.clear();
    page_.reset();
}

Handle WebView::addUrlRequestListener(UrlRequestListener listener) { return listeners_.add(std::move(listener)); }

bool WebView::removeUrlRequestListener(Handle handle) { return listeners_.remove(handle); }

void WebView::notify(const UrlRequestEvent& event) {
    // Keeps the view alive while a listener removes it.
    auto self = shared_from_this();
    listeners_.dispatch([&](UrlRequestListener& fn) {
        runtime().guard("web view urlRequest", [&] { fn(event); });
        return false;
    });
}

void WebView::pageLoaded() {
    if (removed_) return;
    // Cleared before the listeners run: one that requests the next page sets the flag again, and
    // clearing it afterwards would lose that.
    loading_ = false;
    trace::emit("webview", {{"event", "loaded"}, {"id", id_}, {"url", urlForTrace(url_)}});
    notify(UrlRequestEvent{url_, "loaded", 0, {}});
}

void WebView::pageFailed(int errorCode, const std::string& errorMessage) {
    if (removed_) return;
    loading_ = false;
    trace::emit("webview", {{"event", "failed"}, {"id", id_}, {"url", urlForTrace(url_)}, {"errorCode", errorCode}});
    // 0 is the code of a loaded page, so a failure given as 0 reaches listeners as -1; other codes
    // pass unchanged. The trace above keeps the code as given.
    notify(UrlRequestEvent{url_, "other", errorCode == 0 ? -1 : errorCode, errorMessage});
}

void WebView::pagePostsMessage(const std::string& message, const std::string& origin) {
    if (removed_) {
        log::info("message from a removed web view dropped");
        return;
    }
    // Without an origin the message counts as coming from the page last requested. It is raised
    // app-wide, not to the view's own listeners, so webViewId tells the views apart.
    std::string sender = origin.empty() ? urlOrigin(url_) : origin;
    trace::emit("webview", {{"event", "message"}, {"id", id_}, {"origin", sender}});
    runtime().events().dispatchEvent("onWebViewMessage", {{"msg", message}, {"origin", sender}, {"webViewId", id_}});
}

WebViews::WebViews() { runtime().addResetHook([this] { reset(); }); }

std::vector<std::shared_ptr<WebView>> WebViews::all() const {
    std::vector<std::shared_ptr<WebView>> out;
    for (const auto& w : views_) {
        if (auto v = w.lock(); v && !v->isRemoved()) out.push_back(v);
    }
    return out;
}

bool WebViews::fetching() const {
    for (const auto& w : views_) {
        if (auto v = w.lock(); v && !v->isRemoved() && v->isFetchingPage()) return true;
    }
    return false;
}

void WebViews::reset() {
    for (const auto& w : views_) {
        // Views go before the backend does, so it still hears each "remove".
        if (auto v = w.lock()) v->removeSelf();
    }
    views_.clear();
    backend_.reset();
    // Page fetching is off after a reset until it is switched on again.
    fetchesPages_ = false;
}

WebViews& webViews() {
    static WebViews instance;
    return instance;
}

}  // namespace engine::platform
