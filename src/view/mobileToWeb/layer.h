#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class OverlayRegistry;
class TweenGroup;
namespace kit {
class RemoteSourceImage;
class TextObject;
}  // namespace kit

// The two mobile-to-web screens over a server-made picture: the teaser
// (three lines and a button that leads on) and the code screen (the
// current transfer code, renewed 3 s after it expires, and where to enter
// it). Opened with {layerName, buttonText, buttonX, buttonY, closeX, closeY}
// and the extra "buttonCallBack" (a std::function<void()>). The code is one
// player's key to the account: it is never logged or traced.
class MobileToWebLayer : public Overlay {
public:
    enum class Kind { Teaser, Code };
    static constexpr std::int64_t kButtonCallbackDelayMs = 245;
    // After an expired code, a reply without one or a failed request.
    static constexpr std::int64_t kRetrySeconds = 3;

    explicit MobileToWebLayer(Kind kind) : kind_(kind) {}
    ~MobileToWebLayer() override;

    void init(const OverlayParams& params) override;
    void destroy() override;
    void toFront() override;
    void removeSelf() override;

    static std::string pictureAddress(const std::string& layerName);
    // The address that the texts name: the configuration's "codeurl", else
    // the built-in one.
    static std::string codeAddress();
    void close();
    void onButton();

    const std::shared_ptr<engine::Group>& window() const { return window_; }
    const std::shared_ptr<engine::Group>& button() const { return button_; }
    const std::string& code() const { return code_; }
    bool isClosing() const { return closing_; }
    bool isShown() const { return shown_; }
    int codeRequests() const { return codeRequests_; }

private:
    void build(const OverlayParams& params);
    void buildTeaserTexts();
    void buildCodeTexts();
    void loadPicture();
    void pictureLoaded();
    void requestCode();
    void onCode(const nlohmann::json& reply);
    void scheduleCode(std::int64_t seconds);
    std::function<bool()> liveCheck();

    Kind kind_;
    std::shared_ptr<engine::Group> window_, panel_, content_, button_, closeButton_, spinner_, codeSlot_;
    std::shared_ptr<engine::DisplayObject> darkener_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<int> alive_;
    std::function<void()> buttonCallBack_;
    std::string layerName_, code_;
    engine::Handle codeTimer_;
    bool closing_ = false, shown_ = false;
    int codeRequests_ = 0;
};

void registerMobileToWebOverlays(OverlayRegistry& registry);
