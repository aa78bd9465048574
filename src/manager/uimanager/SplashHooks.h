#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// What the screen manager asks of the splash while it is the current
// overlay: the start-up progress and the login views it holds. The splash
// derives from this beside Overlay; the screen manager finds it with
// dynamic_cast and does nothing while another overlay is current.
class SplashOverlayHooks {
public:
    virtual ~SplashOverlayHooks() = default;
    virtual void updateProgressBar(double amount, const std::string& stateLabel) = 0;
    // params: the fallback view's record ({email} prefills the e-mail field).
    virtual void showFallbackLogin(const nlohmann::json& params) = 0;
    virtual void hideFallbackLogin() = 0;
    virtual void showBannedLogin() = 0;
};
