#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "src/manager/taggedListeners.h"

// The win-and-gain event. Until it is built each call is recorded and logged;
// it already keeps the progress that the heartbeat and the push hand it and
// tells its update listeners, so the teasers can show it.
class WinAndGainManager : public RecordedCalls {
public:
    WinAndGainManager() : RecordedCalls("winAndGainManager") {}
    void setData(const nlohmann::json& data);
    void onSockUpdate(const nlohmann::json& payload);

    // The progress as a fraction: the percentage held divided by 100.
    double getProgress() const { return percent_ / 100; }
    // Called without arguments after every progress change.
    void addUpdateListener(const std::string& tag, std::function<void()> fn) { listeners_.add(tag, std::move(fn)); }
    void removeUpdateListener(const std::string& tag) { listeners_.remove(tag); }
    bool hasUpdateListener(const std::string& tag) const { return listeners_.has(tag); }

private:
    void setProgress(const nlohmann::json& record);

    double percent_ = 0;
    TaggedListeners<> listeners_;
};

extern engine::Global<WinAndGainManager> winAndGainManager;
