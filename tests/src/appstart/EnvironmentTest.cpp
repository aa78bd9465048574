/*
 * Runs the app's environment setup and checks what it leaves behind: managers created in
 * dependency order, system handlers installed, the random generator seeded and the system bars
 * hidden. Settings that init reads, such as the server override, device fields and clock, are put
 * in place before the call. Later effects are then provoked by dispatching events or advancing the
 * clock.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "src/init/initAppEnvironment.h"
#include "src/init/systemEventHandler/errorHandler.h"
#include "src/init/systemEventHandler/keyHandler.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/scenes/splash/splash.h"
#include "tests/support/AppTest.h"

namespace {

class EnvironmentTest : public AppTest {};

// A name that is not in the list yields list.size(), larger than any valid index, so a manager
// missing from the left side of an EXPECT_LT makes that check fail.
std::size_t indexOf(const std::vector<std::string>& list, const std::string& name) {
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), name) - list.begin());
}

TEST_F(EnvironmentTest, ManagersInTheirBindingOrderThenSoundAndHandlers) {
    std::vector<std::string> events;
    // The callback given to init receives the app's system events; the exit event dispatched
    // further down must come out here as its name.
    initAppEnvironment->init([&events](const engine::SystemEvent& e) { events.push_back(engine::systemEventName(e.type)); });
    const auto& made = initAppEnvironment->created();
    EXPECT_LT(indexOf(made, "assetManager"), indexOf(made, "layoutManager"));
    EXPECT_LT(indexOf(made, "dataManager"), indexOf(made, "cdnManager"));
    EXPECT_LT(indexOf(made, "appConfig"), indexOf(made, "cdnManager"));
    EXPECT_LT(indexOf(made, "TWEEN"), indexOf(made, "adManager"));
    EXPECT_LT(indexOf(made, "cdnManager"), indexOf(made, "uiManager"));
    EXPECT_EQ(made.back(), "soundManager");
    EXPECT_TRUE(uiManager->overlays().contains(Splash::kPath));
    EXPECT_TRUE(keyHandler->installed());  // the simulator's, handling no key
    EXPECT_FALSE(engine::runtime().dispatchKey({"x", engine::KeyPhase::Down}));
    const auto& ui = engine::runtime().systemUi().calls;
    EXPECT_NE(std::find(ui.begin(), ui.end(), "statusBar:hidden"), ui.end());
    EXPECT_EQ(std::find(ui.begin(), ui.end(), "audioMix:ambient"), ui.end());  // not on this platform
    engine::runtime().dispatchSystemEvent({engine::SystemEventType::ApplicationExit, {}});
    EXPECT_EQ(events, std::vector<std::string>{"applicationExit"});
    // An error reaches the handler and the app goes on.
    engine::runtime().reportError({"unhandledError", "x", ""});
    EXPECT_EQ(errorHandler->handled, 1);
}

// The override must be set before init: the service URL is already replaced when init returns, and
// the content manager loads during init.
TEST_F(EnvironmentTest, ServerOverrideLandsBeforeTheContentManagerLoads) {
    initAppEnvironment->serverOverride = "https://127.0.0.1:4443/";
    initAppEnvironment->init({});
    EXPECT_EQ(appConfig->serviceUrl, "https://127.0.0.1:4443/");
}

TEST_F(EnvironmentTest, SeedIsTheTimeInWholeSeconds) {
    auto& rt = engine::runtime();
    rt.setDeviceTime(1767225600);
    initAppEnvironment->init({});
    // Takes the first draw after init, then reseeds with the device time and draws again. The two
    // agree only if init seeded with that number and drew nothing afterwards, so a random draw
    // added to init breaks this test.
    const auto first = rt.random().integer(1, 1000000);
    rt.random().seed(1767225600);
    EXPECT_EQ(rt.random().integer(1, 1000000), first);
}

TEST_F(EnvironmentTest, AdvertisingIdArrivingLaterIsStored) {
    initAppEnvironment->load();
    initAppEnvironment->init({});
    engine::runtime().events().dispatchEvent("onAdvertisingIdSet", {{"msg", "ad-1"}});
    EXPECT_EQ(dataManager->getAdvertisingId(), std::optional<std::string>("ad-1"));
    // A msg that is not a string must not overwrite the stored id.
    engine::runtime().events().dispatchEvent("onAdvertisingIdSet", {{"msg", 5}});  // logged, kept
    EXPECT_EQ(dataManager->getAdvertisingId(), std::optional<std::string>("ad-1"));
}

TEST_F(EnvironmentTest, AndroidDeviceHidesTheSystemBarsTwice) {
    auto& device = engine::runtime().device();
    // The device is described before init, which chooses its handling of the system bars from
    // these fields.
    device.platform = "android";
    device.environment = "device";
    device.systemUiMode = "default";
    initAppEnvironment->init({});
    auto count = [] {
        const auto& ui = engine::runtime().systemUi().calls;
        return std::count(ui.begin(), ui.end(), "statusBar:hidden");
    };
    EXPECT_EQ(count(), 1);
    // The second hide is delayed: the count is still 1 right after init and reaches 2 within the
    // next 500.
    engine::runtime().advance(500);
    EXPECT_EQ(count(), 2);
}

}  // namespace
