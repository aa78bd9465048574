#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "src/manager/uimanager/Overlay.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/manager/uimanager/SplashHooks.h"
#include "tests/src/manager/connection/ServiceTest.h"

// A screen of a later feature as the casino start meets it: it records what
// it was opened with and stays until the test closes it (hideOverlay). A
// `closeCallback` among its parameters runs when it is closed.
class FakeScreen : public Overlay {
public:
    void init(const OverlayParams& params) override;
    void destroy() override;

    std::vector<nlohmann::json> openedWith;
    std::function<void()> buttonCallBack;  // of the last opening, when given

private:
    std::function<void()> closeCallback_;
};

// The splash, recording the progress it is given and which login view it
// holds (CasinoTest::splashView).
class FakeSplash : public Overlay, public SplashOverlayHooks {
public:
    void init(const OverlayParams&) override {}
    void destroy() override {}
    void updateProgressBar(double amount, const std::string& stateLabel) override;
    void showFallbackLogin(const nlohmann::json&) override;
    void hideFallbackLogin() override;
    void showBannedLogin() override;
};

// The slot game's web view as a scene.
class FakeGameScene : public engine::Scene, public GameWebViewSceneHooks {
public:
    void hideWebView() override { ++hides; }
    void showWebView(bool) override {}
    void reloadContent() override {}
    void reloadFullSceneWithUrl(const std::string&, const std::string&) override {}
    int hides = 0;
};

// The casino start against the test server with a logged-in player, the
// fake plug-in, the empty main lobby, a fake splash and fake screens under
// every path the start's features open.
// The stand-in for the device's native side that the tests run on.
inline engine::platform::FakeNativePlugin& plugin() {
    return dynamic_cast<engine::platform::FakeNativePlugin&>(engine::platform::nativePlugin().backend());
}

class CasinoTest : public ServiceTest {
public:
    static inline std::vector<std::pair<double, std::string>> splashProgress;
    static inline std::string splashView;  // "fallback", "banned" or ""

protected:
    void SetUp() override;

    // The server configuration record (featureEnabled, featuresConfig, ...).
    static void setConfig(const nlohmann::json& config);
    static FakeScreen* screen(const std::string& path);
    static bool isOpen(const std::string& path);
    // Runs the loop until `steps` steps of the casino start have run.
    static bool runSteps(std::size_t steps, std::int64_t wallMs = 10000);
    // Puts a scene on screen before the start.
    static void enterScene(const std::string& path);
    static const std::vector<std::string>& fakeScreenPaths();
};
