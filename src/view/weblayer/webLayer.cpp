/*
 * Shows one web page at a time over the app, under a bar of its own with a close button. open()
 * checks the request, closes the page before it, builds the backdrop and the native web view, and
 * subscribes to the runtime's web view messages. onPageMessage() filters those, and a close
 * request that passes ends in the same close() as the button. close() takes everything down before
 * it runs the caller's callback.
 */
#include "src/view/weblayer/webLayer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/WebView.h"
#include "src/manager/layoutManager.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TouchGroupButton.h"

engine::Global<WebLayer> webLayer;

namespace {

constexpr double kTopBar = 44;

// The request may come as the bare word, as JSON text or as an already parsed object. An action of
// another type, such as {"action": 5}, just compares unequal.
bool asksToClose(const nlohmann::json& msg) {
    if (msg.is_string()) {
        const auto& text = msg.get_ref<const std::string&>();
        if (text == "close") return true;
        // Read without value(): an "action" that is not a string would throw.
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        // Text that is not JSON parses to a discarded value instead of throwing; that is no
        // object, so the answer is false.
        return parsed.is_object() && parsed.contains("action") && parsed["action"] == "close";
    }
    return msg.is_object() && msg.contains("action") && msg["action"] == "close";
}

}  // namespace

WebLayer::WebLayer() = default;

WebLayer::~WebLayer() {
    // Only the native view is removed here; onClose_ does not run on destruction.
    if (webView_) webView_->removeSelf();
}

bool WebLayer::open(const std::string& url, bool flag, const std::string& slug, const std::string& layerId,
                    const std::string&, std::function<void()> onCloseCallback, const std::string& source) {
    if (blocked) {
        engine::log::info("webLayer.open refused while blocked: " + url);
        return false;
    }
    if (url.empty()) {
        engine::log::warn("webLayer.open without an address");
        return false;
    }
    if (!kit::address::isUsable(url, kit::address::Use::Page, "webLayer.open")) return false;
    // This comes after the refusals, so a refused call leaves the open page alone, and before the
    // fields are stored, since close() would otherwise run the new page's callback.
    if (isActive()) close();

    slug_ = slug;
    layerId_ = layerId;
    source_ = source;
    flag_ = flag;
    onClose_ = std::move(onCloseCallback);
    loadedUrl_ = url;

    const double width = kit::_screenWidth();
    const double height = kit::_screenHeight();
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("webLayer");
    view_->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    auto darkener = engine::Rect::create(view_.get(), 0, 0, width + 5, height + 5);
    // Opaque: the page's own bar hides the screen below, so no close of
    // the screen under the page shows beside the page's close.
    darkener->setFillColor(0.08, 0.03, 0.14, 1);
    kit::Utils::stopPropagation(*darkener);

    auto cross = kit::_newGrp();
    auto disc = engine::Circle::create(cross.get(), 0, 0, 15);
    disc->setFillColor(0.75, 0.15, 0.15);
    engine::TextOptions label;
    label.text = "X";
    label.font = "Lato-Black";
    label.fontSize = 15;
    engine::Text::create(cross.get(), label);
    auto button = kit::TouchGroupButton::create(cross, [] { webLayer->close(); });
    closeButton_ = button->view();
    closeButton_->setName("webLayer.close");
    // The view's origin is the screen's centre, so this is 24 in from the right edge and halfway
    // down the bar: on a 480 by 320 screen, x 216 and y -138.
    closeButton_->setPosition(width / 2 - 24, -height / 2 + kTopBar / 2);
    view_->insert(closeButton_);

    const double left = layoutManager->getLeft();
    const double top = layoutManager->getTop();
    // The page starts below the bar and is shorter by its height, which leaves the close button
    // uncovered.
    webView_ = engine::platform::WebView::create(left, top + kTopBar, width, height - kTopBar);
    webView_->setOwner(view_);
    webView_->request(url);

    // If the view was removed by other means, isActive() is false and close() was skipped above,
    // so an old subscription may still be held.
    engine::runtime().events().removeEventListener(messageListener_);
    messageListener_ = engine::runtime().events().addEventListener(
        "onWebViewMessage", [this, alive = std::weak_ptr(alive_)](const engine::NamedEvent& event) {
            // alive_ goes with the layer, so an event that arrives later returns before it touches
            // this.
            if (!alive.expired()) onPageMessage(event.fields);
        });
    visible = true;
    engine::log::debug("webLayer.open " + url);
    return true;
}

void WebLayer::onPageMessage(const nlohmann::json& fields) {
    if (!webView_ || !fields.is_object()) return;
    // The event name is shared by web views, so a message with another id or none is ignored
    // without being counted as dropped.
    if (!fields.contains("webViewId") || fields["webViewId"] != webView_->id()) return;
    const std::string origin = engine::json::getString(fields, "origin");
    if (!kit::address::acceptsPageMessage(origin, loadedUrl_)) {
        ++droppedMessages;
        engine::log::warn("webLayer: a message from " + (origin.empty() ? std::string("an unknown page") : origin) +
                          " was dropped: not the page's own https origin on an allowed host");
        return;
    }
    if (asksToClose(fields.contains("msg") ? fields["msg"] : nlohmann::json())) close();
}

void WebLayer::close() {
    visible = false;
    ++closes;
    engine::runtime().events().removeEventListener(messageListener_);
    messageListener_ = {};
    if (webView_) webView_->removeSelf();
    webView_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    closeButton_.reset();
    // The callback is taken out of the member before it runs, so it may call open() again, and the
    // onClose_ stored by that call is not wiped afterwards.
    if (auto onClose = std::move(onClose_)) {
        onClose_ = {};
        onClose();
    }
}

bool WebLayer::isActive() const { return view_ != nullptr && !view_->isRemoved(); }
