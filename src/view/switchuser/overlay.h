#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"
#include "utils/kit/Interface.h"

class LoginEmailComponent;
class OverlayRegistry;
class TweenGroup;

// Signing in to another account while one is signed in: the splash's
// e-mail component with its forgotten-password road, and Facebook, Google
// and VK. A sign-in that succeeds hands over to the login process, whose
// splash replaces this overlay. A display group of its own, not a
// BaseOverlay.
class SwitchUserOverlay : public Overlay {
public:
    static constexpr const char* kName = "src.view.switchuser.overlay";
    static constexpr double kOfferBlockSeconds = 120;
    static constexpr std::int64_t kDarkenerFadeMs = 400;

    SwitchUserOverlay();
    ~SwitchUserOverlay() override;

    void init(const OverlayParams& params) override;
    void destroy() override;
    void toFront() override;
    void removeSelf() override;
    // Unblocks the web layer and closes the overlay.
    void closeLayer();

    const std::shared_ptr<engine::Group>& window() const { return window_; }
    const std::shared_ptr<LoginEmailComponent>& email() const { return email_; }
    const std::shared_ptr<kit::TextObject>& signInTitle() const { return signInTitle_; }
    const std::shared_ptr<kit::TextObject>& forgotTitle() const { return forgotTitle_; }
    const std::shared_ptr<engine::DisplayObject>& successIcon() const { return successIcon_; }
    const std::shared_ptr<kit::TextObject>& errorTitle() const { return errorTitle_; }
    const kit::Interface::TextButton& facebookButton() const { return facebook_; }
    // view null while hidden by the feature flags.
    const kit::Interface::TextButton& googleButton() const { return google_; }
    const kit::Interface::TextButton& vkButton() const { return vk_; }
    const kit::Interface::Button& closeButton() const { return close_; }

private:
    std::shared_ptr<engine::Group> group_, window_, inner_;
    std::shared_ptr<engine::DisplayObject> successIcon_;
    std::shared_ptr<kit::TextObject> signInTitle_, forgotTitle_, errorTitle_;
    std::shared_ptr<LoginEmailComponent> email_;
    std::shared_ptr<TweenGroup> tweens_;
    kit::Interface::TextButton facebook_, google_, vk_;
    kit::Interface::Button close_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void buildButtons();
    void resetTitles();
    void showError(const std::string& message);
    void onClick();
};

void registerSwitchUserOverlay(OverlayRegistry& registry);
