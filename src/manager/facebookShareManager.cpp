/*
 * Checks that sharing is available, fetches the plug-in and hands it the parameters for a feed
 * dialog. Each failed check logs a line and ends the call, so the caller gets no sign that nothing
 * was shared.
 */
#include "src/manager/facebookShareManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/signin/Facebook.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"

engine::Global<FacebookShareManager> facebookShareManager;

engine::platform::Facebook* FacebookShareManager::plugin() {
    // Taken once, on first use.
    if (!pluginTaken_) {
        // A separate flag is needed because null is a valid answer: without a plug-in, the device
        // configuration is still asked only once.
        pluginTaken_ = true;
        plugin_ = deviceConfig->getFacebookPlugin();
    }
    return plugin_;
}

bool FacebookShareManager::isFeatureAvailable() {
    return dataManager->isFeatureEnabled("facebook-share") && dataManager->userIsFacebookConnected();
}

void FacebookShareManager::shareWithFacebook(const std::optional<std::string>& message,
                                             const std::optional<std::string>& url,
                                             const std::optional<std::string>& imageUrl) {
    if (!isFeatureAvailable()) {
        engine::log::debug("facebookShareManager: sharing is not available");
        return;
    }
    auto* facebook = plugin();
    if (!facebook) {
        engine::log::info("facebookShareManager: no Facebook plug-in here; nothing is shared");
        return;
    }
    nlohmann::json params = nlohmann::json::object();
    if (message && !message->empty()) params["description"] = *message;
    if (imageUrl && !imageUrl->empty()) params["picture"] = *imageUrl;
    // An empty text counts as a missing one. The description and picture are then left out, but a
    // link is sent every time.
    params["link"] = url && !url->empty() ? *url : "http://" + dataManager->getAppName();
    facebook->showDialog("feed", params);
}
