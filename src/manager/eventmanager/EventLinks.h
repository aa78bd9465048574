#pragma once

#include <functional>

#include "engine/core/Global.h"

// The event asset check belongs to the casino start, which is built above
// the event list; the app's start-up links it (linkEventAssetCheck). Until
// then a rebuild that would run the check calls its callback at once.
struct EventLinks {
    std::function<void(std::function<void()> done)> startAssetCheck;

    void callStartAssetCheck(std::function<void()> done) const;
};

extern engine::Global<EventLinks> eventLinks;
