#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class AnimatedCoinStackLayer;
class TweenGroup;
namespace engine::platform {
class TextField;
}
namespace kit {
class RemoteSourceImage;
}

// The feedback popup: the player writes to the operator over a server-made
// picture; the server may answer with chips, shown as a flying coin stack.
// Opened with {layerName, reward, buttonX, buttonY} and the extra
// "buttonCallBack" (a std::function<void()>). Offer layers are held back
// while it is open. One send at a time: the send button is blocked until the
// server has answered, so one tap earns at most one reward.
class FeedbackOverlay : public Overlay {
public:
    static constexpr const char* kName = "src.view.feedback.overlay";
    static constexpr const char* kOfferReason = "feedback";
    static constexpr double kOfferBlockSeconds = 240;

    ~FeedbackOverlay() override;

    void init(const OverlayParams& params) override;
    void destroy() override;
    void toFront() override;
    void removeSelf() override;

    // The address of the background picture for a layer name.
    static std::string pictureAddress(const std::string& layerName);

    void send();
    void close();

    const std::shared_ptr<engine::Group>& window() const { return window_; }
    const std::shared_ptr<engine::Group>& sendButton() const { return sendButton_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return closeButton_; }
    const std::shared_ptr<engine::platform::TextField>& textBox() const { return textBox_; }
    bool isSending() const { return sending_; }
    bool isClosing() const { return closing_; }
    bool isShown() const { return shown_; }
    const std::shared_ptr<AnimatedCoinStackLayer>& reward() const { return reward_; }

private:
    void build();
    void pictureLoaded();
    void replied(const nlohmann::json& reply);
    void onTextEvent(const std::string& phase);
    void stopMotion();

    std::shared_ptr<engine::Group> window_, layerGroup_, texts_, sendButton_, closeButton_, spinner_;
    std::shared_ptr<engine::DisplayObject> darkener_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::shared_ptr<engine::platform::TextField> textBox_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<AnimatedCoinStackLayer> reward_;
    std::function<void()> buttonCallBack_;
    std::string layerName_;
    double buttonX_ = 0, buttonY_ = 137;
    bool closing_ = false, shown_ = false, sending_ = false, focused_ = false;
    std::shared_ptr<int> alive_;
};
