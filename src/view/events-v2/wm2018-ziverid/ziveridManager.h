#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "src/manager/taggedListeners.h"

// The world-cup buddy, made when its event first starts it. Until it is
// built each call is recorded and logged.
class ZiveridManager : public RecordedCalls {
public:
    ZiveridManager() : RecordedCalls("ziveridManager") {}
    void init(const nlohmann::json& socketUrl);
    void reset();

    // The buddy's state as the teasers read it; the answers are what tests
    // set until the buddy is built.
    bool hasZiverid() const { return hasBuddy; }
    double getProgress() const { return progress; }  // life in percent
    int getMood() const { return mood; }             // 0 dead, else 1 to 4
    // The buddy event's intro is switched off by the local setting
    // "do_not_show_infoteaser_" + event.
    bool isIntroDisabled(const std::string& event) const;
    // Listeners called after every change of the buddy's state; the same
    // tag replaces.
    void addUpdateListener(const std::string& tag, std::function<void()> fn) { listeners_.add(tag, std::move(fn)); }
    void removeUpdateListener(const std::string& tag) { listeners_.remove(tag); }
    bool hasUpdateListener(const std::string& tag) const { return listeners_.has(tag); }
    // A new state has arrived: counts it and tells the listeners.
    void stateChanged();

    bool hasBuddy = false;
    double progress = 0;
    int mood = 0;
    int updated = 0;  // states arrived so far

private:
    TaggedListeners<> listeners_;
};

extern engine::Global<ZiveridManager> ziveridManager;
