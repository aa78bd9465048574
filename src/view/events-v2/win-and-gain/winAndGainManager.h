#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/taggedListeners.h"

// The win-and-gain event: the progress the heartbeat and the push hand it,
// told to its teasers, and the reward overlay when a reward is pushed.
class WinAndGainManager {
public:
    static constexpr const char* kWinOverlay = "src.view.events-v2.win-and-gain.win-overlay";

    void setData(const nlohmann::json& data);
    // A pushed update; a rewarded one shows the event's reward layer.
    void onSockUpdate(const nlohmann::json& payload);

    // The progress as a fraction: the percentage held divided by 100.
    double getProgress() const { return percent_ / 100; }
    // Called without arguments after every progress change, each guarded.
    void addUpdateListener(const std::string& tag, std::function<void()> fn) { listeners_.add(tag, std::move(fn)); }
    void removeUpdateListener(const std::string& tag) { listeners_.remove(tag); }
    bool hasUpdateListener(const std::string& tag) const { return listeners_.has(tag); }

private:
    void setProgress(const nlohmann::json& record);

    double percent_ = 0;
    TaggedListeners<> listeners_;
};

extern engine::Global<WinAndGainManager> winAndGainManager;
