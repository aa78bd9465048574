#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Global.h"

// The casino's start after each login. Before the first login `init`
// makes the store back end, the lobby bars and the permanent feature
// managers; after every login `loadVuzidi` runs the 22 steps that load the
// lobby, start the heartbeat, show the main lobby and then present the
// start-up popups one after another.
class InitAppVuzidiStartup {
public:
    static constexpr int kStepCount = 22;
    static constexpr std::int64_t kStepDelayMs = 15;

    void init();
    void hide();
    // newUser carries no behaviour.
    void loadVuzidi(std::function<void()> onComplete = {}, bool newUser = false);

    // The name of step k (1..22), "" outside.
    static const char* stepName(int k);

    // What was asked of it so far (tests read these; the lists keep only the
    // newest engine::kKeptRecords entries).
    int inits = 0;
    int casinoStarts = 0;
    std::vector<std::string> stepsRun;                     // step names, in order
    std::vector<double> stepTimes;                         // app time (ms) each step ran at
    std::vector<std::pair<double, std::string>> progress;  // splash reports

private:
    struct Sequence;
    void nextStep(const std::shared_ptr<Sequence>& sequence);

    // Shared by every running sequence: a second start replaces it.
    std::shared_ptr<std::function<void()>> onComplete_ = std::make_shared<std::function<void()>>();
};

extern engine::Global<InitAppVuzidiStartup> initAppVuzidiStartup;
