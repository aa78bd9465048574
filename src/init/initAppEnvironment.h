#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

namespace engine {
struct SystemEvent;
}

// The app's environment, made once before anything starts: the audio mix,
// unbuffered output, the random seed, the global managers in one fixed
// order (each manager's load-time work is an explicit step here, since
// constructors do no I/O), the hidden status bar, the sound manager, and
// the key, error and system-event handlers. Nothing starts until the
// platform reports "applicationStart" to the callback given to init.
class InitAppEnvironment {
public:
    using SystemEventCallback = std::function<void(const engine::SystemEvent&)>;

    InitAppEnvironment();
    ~InitAppEnvironment();

    // The listener for the plug-in's advertising id; what loading the
    // module does.
    void load();
    void init(SystemEventCallback systemEventCallback);

    // A game server to use instead of the build's (--server): applied right
    // after the build settings are derived, before the content-delivery
    // manager reads its fallback address.
    std::string serverOverride;

    // The device's real screen size in pixels, Android devices only (no
    // reader needs it in the screen manager yet).
    double androidRealWidth = 0;
    double androidRealHeight = 0;

    // The managers in the order init reached them (tests read it).
    const std::vector<std::string>& created() const { return created_; }

private:
    void createGlobals();
    void hideSystemBars();

    std::vector<std::string> created_;
    engine::Handle advertisingListener_;
    bool initialised_ = false;
};

extern engine::Global<InitAppEnvironment> initAppEnvironment;
