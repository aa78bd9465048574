#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

namespace engine::platform {
class WebView;
}

// The in-app web page layer: one server or help page in a native web view
// over the app, with a close button. Login and the start of a slot game
// block it; the casino start lifts the block.
//
// The page may ask to be closed by posting "close" (or {"action": "close"}).
// Only https pages open (the one address rule). Messages are acted on only
// from the exact origin of the page the layer loaded, on one of the build's
// allowed hosts; others are logged and dropped.
class WebLayer {
public:
    WebLayer();
    ~WebLayer();

    // (url, flag, slug, layer id, extra, onClose, source). False, opening
    // nothing, while blocked or for an address that is not https. An open page is closed
    // first (its onClose runs).
    bool open(const std::string& url, bool flag = false, const std::string& slug = {},
              const std::string& layerId = {}, const std::string& extra = {},
              std::function<void()> onCloseCallback = {}, const std::string& source = {});
    // Removes the page; its onClose runs once.
    void close();
    bool isActive() const;
    bool isWebLayerVisible() const { return visible; }
    void blockLayer(bool block = true) { blocked = block; }
    void unBlockLayer() { blocked = false; }
    bool isBlocked() const { return blocked; }

    const std::shared_ptr<engine::platform::WebView>& webView() const { return webView_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return closeButton_; }
    const std::string& slug() const { return slug_; }
    const std::string& source() const { return source_; }

    bool visible = false;
    bool blocked = false;
    int closes = 0;
    int droppedMessages = 0;

private:
    void onPageMessage(const nlohmann::json& fields);

    std::shared_ptr<engine::Group> view_, closeButton_;
    std::shared_ptr<engine::platform::WebView> webView_;
    std::function<void()> onClose_;
    std::string slug_, layerId_, source_, loadedUrl_;
    bool flag_ = false;
    engine::Handle messageListener_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern engine::Global<WebLayer> webLayer;
