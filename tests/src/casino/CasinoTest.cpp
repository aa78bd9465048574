/*
 * Supplies the fixture that the casino tests share: SetUp replaces real screens, splash and scenes
 * with recording fakes, then initialises the start and hides it. The fakes report through static
 * members of CasinoTest or their own fields, and the helpers wait on the runtime loop until a
 * number of steps is reached.
 */
#include "tests/src/casino/CasinoTest.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "src/init/initAppVuzidiStartup.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"

// A button callback from an earlier opening is dropped when the new one brings none.
void FakeScreen::init(const OverlayParams& params) {
    openedWith.push_back(params.data());
    if (auto* cb = params.get<std::function<void()>>("closeCallback")) closeCallback_ = *cb;
    auto* button = params.get<std::function<void()>>("buttonCallBack");
    buttonCallBack = button ? *button : std::function<void()>();
}

void FakeScreen::destroy() {
    // Moved out and cleared before the call, so a callback that closes or reopens this screen
    // cannot run twice or wipe a newly set one.
    auto cb = std::move(closeCallback_);
    closeCallback_ = {};
    if (cb) cb();
}

void FakeSplash::updateProgressBar(double amount, const std::string& stateLabel) {
    CasinoTest::splashProgress.emplace_back(amount, stateLabel);
}

void FakeSplash::showFallbackLogin(const nlohmann::json&) { CasinoTest::splashView = "fallback"; }
void FakeSplash::hideFallbackLogin() { CasinoTest::splashView = ""; }
void FakeSplash::showBannedLogin() { CasinoTest::splashView = "banned"; }

const std::vector<std::string>& CasinoTest::fakeScreenPaths() {
    static const std::vector<std::string> paths = {
        "src.view.realprizewon.overlay",
        "src.view.deleteUser.overlay",
        "src.view.personal-jackpots.overlays.new-number",
        "src.view.personal-jackpots.overlays.all-numbers",
        "src.view.magic-bonus-wheel.overlay",
        "src.view.revarevs-treasure.overlay",
        "src.view.league.result",
        "src.view.events-v2.default.helpteaser-overlay",
        "src.view.mobileToWeb.teaser",
        "src.view.mobileToWeb.overlay",
        "src.view.bookedrewards.overlay",
        "src.view.purchased-layer.overlay",
    };
    return paths;
}

// The base set-up comes first. The recorded splash data is static and outlives a test, so it is
// cleared here.
void CasinoTest::SetUp() {
    ServiceTest::SetUp();
    splashProgress.clear();
    splashView.clear();
    connectionManager->setLoginStatus(true);
    // Registered before any start runs, since the steps open these screens by path.
    for (const auto& path : fakeScreenPaths()) {
        uiManager->overlays().add(path, [] { return std::make_shared<FakeScreen>(); });
    }
    uiManager->overlays().add("src.view.scenes.splash", [] { return std::make_shared<FakeSplash>(); });
    auto& registry = engine::scenes().registry();
    registry.add(kGameWebViewScene, [] { return std::make_unique<FakeGameScene>(); });
    registry.add("src.view.scenes.other", [] { return std::make_unique<engine::Scene>(); });
    initAppVuzidiStartup->init();
    initAppVuzidiStartup->hide();
}

void CasinoTest::setConfig(const nlohmann::json& config) { dataManager->setConfig({{"config", config}}); }

FakeScreen* CasinoTest::screen(const std::string& path) {
    return dynamic_cast<FakeScreen*>(uiManager->overlays().made(path).get());
}

// Looks at the current overlay only; a queued one counts as not open.
bool CasinoTest::isOpen(const std::string& path) { return uiManager->getCurrentOverlayName() == path; }

// Returns false on timeout. More steps than asked for also satisfy it, so exact counts need their
// own check.
bool CasinoTest::runSteps(std::size_t steps, std::int64_t wallMs) {
    return engine::runtime().runUntil([steps] { return initAppVuzidiStartup->stepsRun.size() >= steps; }, wallMs);
}

void CasinoTest::enterScene(const std::string& path) {
    engine::scenes().gotoScene(path);
    engine::runtime().stepFrame();
    engine::runtime().stepFrame();
}
