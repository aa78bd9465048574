#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

// The running season event (its backgrounds and logos from the content
// host, its list from the server configuration). Until it is built no
// season is ever active: the images are nothing, init is recorded and
// logged, and listeners are kept by tag and called by notifyChanged.
class SeasonEventManager {
public:
    using Listener = std::function<void()>;

    void init(const nlohmann::json& seasons);

    bool eventActive() const { return active; }
    bool loaded() const { return imagesLoaded; }
    // New display objects each call; null when the season has none.
    std::shared_ptr<engine::DisplayObject> getBackground();
    bool hasLogoBg() const { return false; }
    std::shared_ptr<engine::DisplayObject> getLogoBg() { return nullptr; }
    bool hasLogo() const { return false; }
    std::shared_ptr<engine::DisplayObject> getLogo() { return nullptr; }

    // A tag already present is replaced.
    void addListener(const std::string& tag, Listener fn);
    void removeListener(const std::string& tag);
    // Calls every listener (a snapshot: a listener may remove itself).
    void notifyChanged();

    // What tests set and read.
    bool active = false;
    bool imagesLoaded = false;
    std::function<std::shared_ptr<engine::DisplayObject>()> backgroundMaker;
    const std::map<std::string, Listener>& listeners() const { return listeners_; }
    // What was asked of it so far: "method [arguments]".
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);

    std::map<std::string, Listener> listeners_;
};

extern engine::Global<SeasonEventManager> seasonEventManager;
