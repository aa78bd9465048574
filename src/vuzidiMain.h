#pragma once

#include <cstdint>

#include "engine/core/Global.h"

// The casino shell: what happens when the app goes to the background and
// comes back. Below 90 s away only the socket, the native offer and the
// bars are refreshed; from 90 s on the screen is reset, asset packs and
// events are checked again and a heartbeat asks for fresh state.
class Vuzidi {
public:
    static constexpr std::int64_t kLongAbsenceSeconds = 90;

    void onSuspendApp();
    void onResumeApp();
    // Heartbeat, screen manager and change notification; the running app
    // enters the lobby through the casino start instead.
    void start();

    // Device seconds at the last suspend; 0 until the first.
    std::int64_t suspendTime = 0;
};

extern engine::Global<Vuzidi> vuzidi;
