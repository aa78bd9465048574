#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;
namespace engine::platform {
class WebView;
}

// The out-of-store payment page: a full-width web view below a 40-point
// strip that the caller keeps for its own top bar. The page's message goes
// to the caller, then the layer closes; ON_CLOSE follows exactly once, when
// the layer is gone. Only the layer's own view may talk to it, from the
// exact https origin of the page it loaded on a shop page host.
class RealWebView : public std::enable_shared_from_this<RealWebView> {
public:
    static constexpr const char* ON_WEB_VIEW_MESSAGE = "ON_WEB_VIEW_MESSAGE";
    static constexpr const char* ON_CLOSE = "ON_CLOSE";
    static constexpr double kStrip = 40;
    static constexpr std::int64_t kSlideMs = 400;
    using Callback = std::function<void(const std::string& kind, const std::string& text)>;

    // Null when the url is no https page on a shop page host (logged).
    static std::shared_ptr<RealWebView> create(const std::shared_ptr<engine::Group>& parentView, const std::string& url,
                                               std::shared_ptr<TweenGroup> tweenGroup, Callback callBack, double x = 0,
                                               double y = 0);
    ~RealWebView();

    // Moves the layer under `bar`, a sibling in the caller's group, so the
    // caller's top bar with its back button stays in front of the page.
    void keepUnder(const engine::DisplayObject& bar);
    void closeWebLayer(bool animation = true);
    bool isOpen() const { return container_ != nullptr; }
    const std::shared_ptr<engine::platform::WebView>& webView() const { return webView_; }
    const std::shared_ptr<engine::Group>& container() const { return container_; }
    int droppedMessages = 0;

    struct Key {
        explicit Key() = default;
    };
    RealWebView(Key, std::string url, std::shared_ptr<TweenGroup> tweenGroup, Callback callBack);

private:
    void open(const std::shared_ptr<engine::Group>& parentView, double x, double y);
    void onMessage(const nlohmann::json& fields);
    void removeLayer();

    std::string url_;
    std::shared_ptr<TweenGroup> tween_;
    Callback callBack_;
    std::shared_ptr<engine::Group> container_;
    std::shared_ptr<engine::DisplayObject> background_, slider_;
    std::shared_ptr<engine::platform::WebView> webView_;
    std::optional<std::int64_t> nativeId_;
    engine::Handle messages_, frame_, urlListener_;
    bool closing_ = false;
};
