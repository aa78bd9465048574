/*
 * Decides whether a URL may be opened, passes web and mail URLs to an optional launcher, and
 * records the attempt. canOpenURL() rejects unusable text first, then consults the per-scheme
 * overrides, then the built-in list. Launching is a separate step, so openURL() can return true
 * for a URL that was not launched.
 */
#include "engine/platform/url/UrlOpener.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/KeptRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/platform/url/Url.h"

namespace engine::platform {
namespace {

bool isDesktopScheme(const std::string& scheme) {
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// Whitespace or control characters make a URL that no launcher should see.
bool isClean(const std::string& url) {
    for (char c : url) {
        // Where char is signed, UTF-8 bytes are negative and would compare as below the space; the
        // cast keeps them allowed.
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= ' ' || u == 0x7F) return false;
    }
    return !url.empty();
}

}  // namespace

UrlOpener::UrlOpener() { runtime().addResetHook([this] { reset(); }); }

bool UrlOpener::canOpenURL(const std::string& url) const {
    if (!isClean(url)) return false;
    std::string scheme = urlScheme(url);
    if (scheme.empty()) return false;
    // An override wins in both directions: setCanOpen("https", false) refuses https URLs too.
    if (auto it = schemeOverrides_.find(scheme); it != schemeOverrides_.end()) return it->second;
    return isDesktopScheme(scheme);
}

void UrlOpener::setCanOpen(const std::string& scheme, bool canOpen) {
    std::string key;
    // Keys are lower case to match what urlScheme() returns; "AMZN" is stored as "amzn".
    for (char c : scheme) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    schemeOverrides_[key] = canOpen;
}

bool UrlOpener::openURL(const std::string& url) {
    OpenedUrl entry{url, canOpenURL(url), false};
    // The scheme is tested again because an override can make another scheme count as opened, and
    // such a URL must not reach the launcher.
    if (entry.opened && isDesktopScheme(urlScheme(url)) && launcher_) entry.launched = launcher_->launch(url);
    if (!entry.opened) log::info("not opening a URL of scheme \"" + urlScheme(url) + "\"");
    trace::emit("url", {{"call", "openURL"},
                        {"url", urlForTrace(url)},
                        {"opened", entry.opened},
                        {"launched", entry.launched}});
    keepRecord(opened_, entry);
    return entry.opened;
}

void UrlOpener::showReviewPrompt() {
    trace::emit("url", {{"call", "reviewPrompt"}});
    storeRequests_.push_back("reviewPrompt");
}

void UrlOpener::showStoreSheet(const std::string& appId) {
    trace::emit("url", {{"call", "storeSheet"}, {"appId", appId}});
    storeRequests_.push_back("storeSheet:" + appId);
}

void UrlOpener::reset() {
    // The launcher goes too, so it has to be set again after a reset before anything is launched.
    launcher_.reset();
    schemeOverrides_.clear();
    opened_.clear();
    storeRequests_.clear();
}

UrlOpener& urls() {
    static UrlOpener instance;
    return instance;
}

}  // namespace engine::platform
