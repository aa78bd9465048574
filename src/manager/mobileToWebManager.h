#pragma once

#include <cstdint>
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Continuing on the web: with the feature "mobile2web" on and the player
// marked for it, the teaser and the transfer-code screen, and after the
// teaser a local live event for 30 minutes whose top teaser leads back to
// the code screen. Does nothing while the feature is off or the player is
// not marked.
class MobileToWebManager {
public:
    static constexpr const char* kTeaserOverlay = "src.view.mobileToWeb.teaser";
    static constexpr const char* kCodeOverlay = "src.view.mobileToWeb.overlay";
    static constexpr std::int64_t kEventSeconds = 1800;
    static constexpr std::int64_t kCodeScreenDelayMs = 500;

    MobileToWebManager();
    ~MobileToWebManager();

    void openMobile2WebTeaserOverlay();
    void openMobile2WebOverlay();
    // The local event ends 1800 s after the server time now.
    void addMobile2WebFakeEvent();
    // The local event record while it runs (up to its end inclusive), else null.
    nlohmann::json getMobile2WebFakeEventData() const;
    // The code screen fetches its code itself.
    void getCode(std::function<void()> onComplete = {}) const;

    std::int64_t fakeEventEnd() const { return fakeEventEnd_; }

private:
    bool isActive() const;

    std::int64_t fakeEventEnd_ = 0;  // server seconds
};

extern engine::Global<MobileToWebManager> mobileToWebManager;
