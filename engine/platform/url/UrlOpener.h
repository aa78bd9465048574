#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::platform {

// Hands a URL to the desktop (xdg-open in the window). Only ever given
// http, https and mailto URLs.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool launch(const std::string& url) = 0;
};

struct OpenedUrl {
    std::string url;
    bool opened = false;  // the scheme can be opened here
    bool launched = false;  // handed to the launcher
};

// Opening URLs outside the app. Every URL is recorded and traced. http,
// https and mailto can be opened and go to the launcher, when there is one
// (the headless app has none and runs nothing). Other schemes (app links,
// "amzn://...") cannot be opened unless a test or profile allows them, and
// even then are only recorded.
class UrlOpener {
public:
    UrlOpener();
    bool openURL(const std::string& url);
    bool canOpenURL(const std::string& url) const;
    // Lets (or stops) a scheme be opened, as an installed app would.
    void setCanOpen(const std::string& scheme, bool canOpen);

    // The in-app review prompt and the store sheet: recorded, nothing more.
    void showReviewPrompt();
    void showStoreSheet(const std::string& appId);

    const std::vector<OpenedUrl>& opened() const { return opened_; }
    // "reviewPrompt" and "storeSheet:<appId>", in order.
    const std::vector<std::string>& storeRequests() const { return storeRequests_; }

    void setLauncher(std::shared_ptr<UrlLauncher> launcher) { launcher_ = std::move(launcher); }
    void reset();

private:
    std::shared_ptr<UrlLauncher> launcher_;
    std::map<std::string, bool> schemeOverrides_;
    std::vector<OpenedUrl> opened_;
    std::vector<std::string> storeRequests_;
};

UrlOpener& urls();

// Runs "xdg-open <url>" without a shell (posix_spawnp with an argument
// vector) and reaps the child when it exits. For the window.
std::shared_ptr<UrlLauncher> makeXdgOpenLauncher();

}  // namespace engine::platform
