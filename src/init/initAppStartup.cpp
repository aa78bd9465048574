/*
 * Runs the app's startup as a fixed list of named steps, one after the other, and calls the
 * completion given to start at the end. Each step but the last calls executeNextSequence, directly
 * if its work is done on return or through a continuation if it waits for an answer; a step that
 * does neither stops the startup. The shared state is the step pointer, which moves on before the
 * step runs.
 */
#include "src/init/initAppStartup.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/assetHdLoadManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/localizationManager.h"
#include "engine/particles/ParticleSystem.h"
#include "src/manager/particleManager.h"
#include "src/manager/uiManager.h"
#include "src/view/scenes/appBackground.h"

engine::Global<InitAppStartup> initAppStartup;

InitAppStartup::InitAppStartup()
    : steps_{{"initStage", &InitAppStartup::initStage},
             {"initLocalizationManager", &InitAppStartup::initLocalizationManager},
             {"loadAppConfigFunction", &InitAppStartup::loadAppConfigFunction},
             {"initDeviceConfig", &InitAppStartup::initDeviceConfig},
             {"initHDAssets", &InitAppStartup::initHDAssets},
             {"initFeatureAssets", &InitAppStartup::initFeatureAssets},
             {"analyticSwitcher", &InitAppStartup::analyticSwitcher},
             {"onAppStartupComplete", &InitAppStartup::onAppStartupComplete}} {}

void InitAppStartup::start(std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    engine::runtime().performWithDelay(kStepDelayMs, [](const engine::TimerEvent&) {
        initAppStartup->executeNextSequence();
    });
}

// pointer_ counts from 1, so index 1 is steps_[0]. For index 3 the pointer is already 4: the
// progress is 4 * kStepProgress, capped at kProgressLimit, and the label is "103". With eight
// steps, a call at index 9 does nothing.
void InitAppStartup::executeNextSequence() {
    const std::size_t index = pointer_;
    ++pointer_;
    if (index > steps_.size()) return;
    const Step step = steps_[index - 1];
    const double progress = std::min(static_cast<double>(pointer_) * kStepProgress, kProgressLimit);
    const std::string label = fmt::format("10{}", index);
    engine::trace::emit("startup", {{"step", index}, {"name", step.name}, {"progress", progress}, {"label", label}});
    uiManager->updateLoginProgess(progress, label);
    engine::runtime().performWithDelay(kStepDelayMs, [run = step.run](const engine::TimerEvent&) {
        (initAppStartup.get().*run)();
    });
}

// An answer may arrive more than once, and each further call would start another step early. The
// flag is shared by all copies of the returned function, so one step advances the sequence once.
std::function<void()> InitAppStartup::continuation() {
    auto used = std::make_shared<bool>(false);
    return [used] {
        if (*used) return;
        *used = true;
        initAppStartup->executeNextSequence();
    };
}

void InitAppStartup::initStage() {
    appBackground->init();
    // Scenes are never recycled here: the engine's scene library removes
    // a scene only when asked. The scene layer already lies above the
    // background layers of the stage.
    try {
        (void)particleManager->getParticleClass().update(0);
    } catch (...) {
        engine::log::debug("particle update at start failed");
    }
    uiManager->showSplash();
    dataManager->countAppStart();
    executeNextSequence();
}

void InitAppStartup::initLocalizationManager() { localizationManager->init(continuation()); }

void InitAppStartup::loadAppConfigFunction() {
    auto next = continuation();
    connectionManager->getAppConfig([next](const nlohmann::json&) { next(); });
}

void InitAppStartup::initDeviceConfig() {
    deviceConfig->initDevice(continuation());
    // Does not wait for the configuration. Even if the continuation is called at once, the next
    // step runs only after its timer, so the layer is set first.
    appBackground->setBackgroundLayer();
}

void InitAppStartup::initHDAssets() {
    auto next = continuation();
    assetHdLoadManager->init([next](int) { next(); });
}

void InitAppStartup::initFeatureAssets() {
    assetFeatureLoadManager->versionCheckForAllFeatures();
    executeNextSequence();
}

void InitAppStartup::analyticSwitcher() {
    firebaseManager->switchFireBaseState();
    executeNextSequence();
}

void InitAppStartup::onAppStartupComplete() {
    auto done = std::move(onComplete_);
    // Emptied before the call, so the completion runs once and may itself call start with a new
    // one.
    onComplete_ = {};
    if (done) done();
}
