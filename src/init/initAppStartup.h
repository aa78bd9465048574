#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Global.h"

// The first start sequence, run on "applicationStart": background and
// splash, texts, the service "config", the service "init", the HD pack,
// the feature-pack version check, the analytics switch, then the
// completion (the login start). Each step starts 5 ms after the previous
// one called its continuation and reports (pointer x 0.03, at most 0.3)
// with the label "10" + its number to the splash before it runs.
class InitAppStartup {
public:
    static constexpr std::int64_t kStepDelayMs = 5;
    static constexpr double kStepProgress = 0.03;
    static constexpr double kProgressLimit = 0.3;

    struct Step {
        const char* name;
        void (InitAppStartup::*run)();
    };

    InitAppStartup();

    // Stores onComplete and starts the next step 5 ms later. The pointer is
    // never reset: a second start finds no step left.
    void start(std::function<void()> onComplete);
    // What each step calls when done; a step never runs the next itself.
    void executeNextSequence();

    const std::vector<Step>& steps() const { return steps_; }
    std::size_t pointer() const { return pointer_; }  // 1 before the first step

private:
    void initStage();
    void initLocalizationManager();
    void loadAppConfigFunction();
    void initDeviceConfig();
    void initHDAssets();
    void initFeatureAssets();
    void analyticSwitcher();
    void onAppStartupComplete();

    // A continuation that lets the sequence go on at most once.
    std::function<void()> continuation();

    std::vector<Step> steps_;
    std::size_t pointer_ = 1;
    std::function<void()> onComplete_;
};

extern engine::Global<InitAppStartup> initAppStartup;
