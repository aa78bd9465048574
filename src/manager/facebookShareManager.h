#pragma once

#include <optional>
#include <string>

#include "engine/core/Global.h"

namespace engine::platform {
class Facebook;
}

// Sharing a message with a link and a picture in the Facebook feed, through
// the feed dialog of the Facebook plug-in. Nothing is awaited or stored.
class FacebookShareManager {
public:
    // The feature flag "facebook-share" is on and the player is connected to
    // Facebook (a Facebook user, or a token held from a sign-in).
    bool isFeatureAvailable();
    // Opens the feed dialog when available; a missing link becomes
    // "http://" and the app's display name.
    void shareWithFacebook(const std::optional<std::string>& message = {}, const std::optional<std::string>& url = {},
                           const std::optional<std::string>& imageUrl = {});

private:
    bool pluginTaken_ = false;
    engine::platform::Facebook* plugin_ = nullptr;

    engine::platform::Facebook* plugin();
};

extern engine::Global<FacebookShareManager> facebookShareManager;
