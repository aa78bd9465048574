/*
 * Opens a payment page below the shop's top strip, passes its first accepted message to the owner
 * and then closes itself. The create function checks its input and builds the layer, and open
 * picks the engine's web view or the native plug-in's, then subscribes to page messages. From then
 * on either an accepted message or the owner's own call leads through closeWebLayer to
 * removeLayer, which frees the page and reports the close. Exactly one of webView_ and nativeId_
 * can be set, and later steps use that to tell the two kinds apart.
 */
#include "src/view/shop/realWebView.h"

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/NativePlugin.h"
#include "engine/platform/native/WebView.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"

namespace {

constexpr const char* kRealWebViewContext = "payment page";
constexpr double kOffScreen = 200;

// The phone branch uses the plug-in's web view on iOS; every other device
// (Android, the simulator, the desktop) the engine's.
bool onEngineWebView() { return engine::runtime().device().platform != "ios" || deviceConfig->isSimulator(); }

}  // namespace

RealWebView::RealWebView(Key, std::string url, std::shared_ptr<TweenGroup> tweenGroup, Callback callBack)
    : url_(std::move(url)), tween_(std::move(tweenGroup)), callBack_(std::move(callBack)) {}

RealWebView::~RealWebView() {
    engine::runtime().events().removeEventListener(messages_);
    if (frame_) engine::runtime().removeFrameListener(frame_);
    if (webView_) webView_->removeSelf();
}

std::shared_ptr<RealWebView> RealWebView::create(const std::shared_ptr<engine::Group>& parentView,
                                                 const std::string& url, std::shared_ptr<TweenGroup> tweenGroup,
                                                 Callback callBack, double x, double y) {
    // Every refusal returns null before anything is displayed or the callback is stored, so the
    // caller gets no close event for it.
    if (!parentView || !tweenGroup) return nullptr;
    if (!kit::address::isUsable(url, kit::address::Use::Page, kRealWebViewContext)) return nullptr;
    if (!appConfig->isShopPageHost(AppConfig::hostOf(url))) {
        // The query may carry a payment token: the log names the page only.
        engine::log::warn("payment page: " + url.substr(0, url.find_first_of("?#")) +
                          " is on no shop page host; not opened");
        return nullptr;
    }
    auto layer = std::make_shared<RealWebView>(Key{}, url, std::move(tweenGroup), std::move(callBack));
    // Opening is a separate step because it calls weak_from_this, which yields nothing until a
    // shared_ptr owns the object.
    layer->open(parentView, x, y);
    return layer;
}

void RealWebView::open(const std::shared_ptr<engine::Group>& parentView, double x, double y) {
    container_ = kit::_newGrp(parentView);
    container_->setName("realWebView");
    container_->setPosition(x, y);
    background_ = kit::_newImg(container_, "real-vuzidi/background");
    // The backdrop hides the whole screen behind the page; the caller keeps
    // its own top bar in front of the layer (keepUnder).
    const auto centre = container_->contentToLocal({layoutManager->getCenterX(), layoutManager->getCenterY()});
    background_->setPosition(centre.x, centre.y);
    background_->setAlpha(0);
    kit::Utils::stopPropagation(*background_);

    const double top = layoutManager->getTop();
    // The page fills the space from the strip to the screen's bottom. With a strip at 60, a top of
    // -20 and a screen height of 480, it is 480 - 80 = 400 high, and 60 + 400 meets the bottom at
    // 460.
    const double height = layoutManager->getHeight() - (kStrip - top);
    const double width = layoutManager->getWidth();
    if (onEngineWebView()) {
        auto& plugin = engine::platform::nativePlugin();
        if (plugin.present()) plugin.setWebViewSettings(false, false);
        // The view's rect is its top-left corner; it rests with its centre at
        // the strip plus half its height and starts 200 below the content.
        const double restY = kStrip, startY = layoutManager->getHeight() + kOffScreen - height / 2;
        webView_ = engine::platform::WebView::create(layoutManager->getLeft(), startY, width, height);
        webView_->setHasBackground(false);
        urlListener_ = webView_->addUrlRequestListener([](const engine::platform::UrlRequestEvent& event) {
            if (event.errorCode != 0) engine::platform::alerts().show("Error!", event.errorMessage, {"OK"}, {});
        });
        webView_->request(url_);
        // The view is no display object: a stand-in carries the slide and
        // the view follows it every frame.
        slider_ = kit::_newGrp(container_);
        slider_->setY(startY);
        // The runtime keeps the frame callback, so a strong pointer here would keep the layer
        // alive for as long as the listener stays registered.
        std::weak_ptr<RealWebView> weak = weak_from_this();
        frame_ = engine::runtime().addFrameListener([weak](const engine::FrameEvent&) {
            auto self = weak.lock();
            if (self && self->webView_ && self->slider_) self->webView_->setPosition(layoutManager->getLeft(), self->slider_->y());
        });
        tween_->to(slider_, {.y = restY, .timeMs = kSlideMs, .easing = engine::easing::inOutQuad});
        tween_->to(background_, {.alpha = 1, .timeMs = kSlideMs});
    } else {
        auto& plugin = engine::platform::nativePlugin();
        const double sx = engine::displayMetrics().contentScaleX, sy = engine::displayMetrics().contentScaleY;
        // The plug-in's sizes are content units divided by the content scale: a width of 320 at a
        // scale of 0.5 is passed as 640.
        nativeId_ = plugin.openWebViewHiddenWithPosition(url_, 0, kStrip / sy, width / sx, (layoutManager->getHeight() - kStrip) / sy,
                                                         "wkwebview");
        if (nativeId_) {
            plugin.showWebView(*nativeId_);
            plugin.webViewToFront(*nativeId_);
        }
    }
    std::weak_ptr<RealWebView> weak = weak_from_this();
    messages_ = engine::runtime().events().addEventListener("onWebViewMessage", [weak](const engine::NamedEvent& event) {
        // The locked pointer also keeps the layer alive while the message is handled, even if the
        // owner's callback drops its own reference.
        if (auto self = weak.lock()) self->onMessage(event.fields);
    });
}

void RealWebView::onMessage(const nlohmann::json& fields) {
    if (!container_ || !fields.is_object()) return;
    // Only this layer's own page may report a payment.
    const bool ours = webView_ ? fields.contains("webViewId") && fields["webViewId"] == webView_->id()
                               : nativeId_ && (!fields.contains("webViewId") || fields["webViewId"] == *nativeId_);
    const std::string origin = engine::json::getString(fields, "origin", "", kRealWebViewContext);
    // Both tests must pass: the message comes from this layer's view, and its origin is accepted
    // for the opened address. A missing origin reads as empty text.
    if (!ours || !kit::address::acceptsPageMessage(origin, url_)) {
        ++droppedMessages;
        engine::log::warn("payment page: a message from " + (origin.empty() ? std::string("an unknown page") : origin) +
                          (ours ? " was dropped: not the payment page's own origin" : " was dropped: not the payment page's view"));
        return;
    }
    // The text may sit one or two levels deep: {"msg": "paid"} and {"msg": {"msg": "paid"}} both
    // yield "paid". Any other shape is ignored and the page stays open.
    const nlohmann::json& payload = fields.contains("msg") ? fields["msg"] : fields;
    std::string text;
    if (payload.is_string()) {
        text = payload.get<std::string>();
    } else if (payload.is_object() && payload.contains("msg") && payload["msg"].is_string()) {
        text = payload["msg"].get<std::string>();
    } else {
        return;  // a message without payload
    }
    // The message has to be reported before closing, since removeLayer takes the callback away and
    // may run at once.
    if (callBack_) callBack_(ON_WEB_VIEW_MESSAGE, text);
    closeWebLayer(true);
}

void RealWebView::keepUnder(const engine::DisplayObject& bar) {
    if (!container_) return;
    auto* parent = container_->parent();
    if (!parent) return;
    const int index = parent->indexOf(bar);
    // Taking the bar's index puts the layer just beneath it: a layer at 5 with the bar at 2 moves
    // to 2 and the bar to 3. A bar outside this parent has no index, and nothing moves.
    if (index >= 0) parent->insert(static_cast<std::size_t>(index), container_);
}

void RealWebView::closeWebLayer(bool animation) {
    if (background_ && !background_->isRemoved()) tween_->to(background_, {.alpha = 0, .timeMs = kSlideMs});
    if (!container_) return;
    // Unsubscribing before the slide keeps a second message from being reported while the page is
    // on its way out.
    engine::runtime().events().removeEventListener(messages_);
    messages_ = {};
    if (webView_ && animation && slider_) {
        // This stops repeated animated closes only; a call without animation skips the branch and
        // removes the layer immediately.
        if (closing_) return;  // the slide already under way ends it
        closing_ = true;
        // The opening slide may still be running and would compete for the same y.
        tween_->cancel(slider_);
        std::weak_ptr<RealWebView> weak = weak_from_this();
        const double offY = layoutManager->getHeight() + kOffScreen - webView_->height() / 2;
        tween_->to(slider_, {.y = offY, .timeMs = kSlideMs, .easing = engine::easing::inOutQuad,
                             .onComplete = [weak](engine::DisplayObject&) {
                                 if (auto self = weak.lock()) self->removeLayer();
                             }});
        return;
    }
    // Reached without animation, and for the plug-in's view, which has no slider to move.
    removeLayer();
}

void RealWebView::removeLayer() {
    // The container marks the layer as open, so a second call does nothing and the close is
    // reported once.
    if (!container_) return;
    // An immediate close can interrupt a slide, whose tween would otherwise go on moving a removed
    // object.
    if (slider_) tween_->cancel(slider_);
    if (frame_) engine::runtime().removeFrameListener(frame_);
    frame_ = {};
    if (webView_) {
        webView_->removeUrlRequestListener(urlListener_);
        webView_->stop();
        webView_->removeSelf();
        webView_.reset();
    }
    if (nativeId_) engine::platform::nativePlugin().removeWebView(*nativeId_);
    nativeId_.reset();
    container_->removeSelf();
    container_.reset();
    slider_.reset();
    // The callback is moved out and cleared before it runs, so a call back into this layer finds
    // it already closed and cannot trigger another report.
    if (auto callBack = std::move(callBack_)) {
        callBack_ = {};
        callBack(ON_CLOSE, {});
    }
}
