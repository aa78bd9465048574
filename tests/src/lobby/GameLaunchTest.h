#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/display/Group.h"
#include "engine/platform/native/WebView.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/gameManager.h"
#include "src/manager/gamemanager/GameLaunch.h"
#include "src/manager/gamemanager/linkGameLaunch.h"
#include "src/manager/loginSession.h"
#include "src/manager/soundManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/view/scenes/lobby/LobbyItem.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/webview/webView.h"
#include "tests/src/lobby/LobbyBarsTest.h"

// A lock badge that counts its breaks.
class FakeLock : public LobbyLock {
public:
    void breakLock() override { ++breaks; }
    void pauseEffect() override {}
    void unPauseEffect() override {}
    void destroy() override {}
    void teasePayUnlockEffect() override {}
    std::shared_ptr<engine::Group> lockView() const override { return nullptr; }
    int breaks = 0;
};

// A lobby icon at a fixed place, with or without a lock badge.
class FakeIcon : public LobbyItem {
public:
    FakeIcon(std::string slug, bool locked) : slug_(std::move(slug)), group_(engine::Group::create(nullptr)) {
        if (locked) lock = std::make_shared<FakeLock>();
        group_->setPosition(100, 200);
    }
    const std::shared_ptr<engine::Group>& group() const override { return group_; }
    void init() override {}
    void onIntoView(int) override {}
    void onOutOfView() override {}
    std::string getSlug() const override { return slug_; }
    void removeSelf() override {}
    int breaks() const { return lock ? std::static_pointer_cast<FakeLock>(lock)->breaks : 0; }

private:
    std::string slug_;
    std::shared_ptr<engine::Group> group_;
};

// A main lobby that lists the icons of `icons`.
class IconLobby : public engine::Scene, public LobbySceneHooks, public GameIconSceneHooks {
public:
    void enableLowProfile() override {}
    void disableLowProfile() override {}
    void setIntroAnimationEndCallback(std::function<void()> callback) override {
        if (callback) callback();
    }
    std::shared_ptr<LobbyItem> getGameIcon(const std::string& slug) override {
        auto it = icons.find(slug);
        return it == icons.end() ? nullptr : it->second;
    }
    static inline std::map<std::string, std::shared_ptr<FakeIcon>> icons;
};

// The launch linked as the start-up links it, over a lobby listing icons,
// against the test server's "play".
class GameLaunchTest : public LobbyBarsTest {
protected:
    void SetUp() override {
        LobbyBarsTest::SetUp();
        IconLobby::icons.clear();
        engine::scenes().registry().add(kMainLobbyScene, [] { return std::make_unique<IconLobby>(); });
        linkGameLaunch(engine::scenes().registry(), uiManager->overlays());
        mainBar->init();
    }
    void TearDown() override {
        IconLobby::icons.clear();
        LobbyBarsTest::TearDown();
    }

    // A game record with the given mobile settings.
    static nlohmann::json game(const std::string& slug, nlohmann::json mobile = nlohmann::json::object(),
                               nlohmann::json extra = nlohmann::json::object()) {
        nlohmann::json g = {{"id", slug.size()}, {"slug", slug}, {"name", slug}, {"mobile", std::move(mobile)}};
        g.update(extra);
        return g;
    }
    static std::shared_ptr<FakeIcon> icon(const std::string& slug, bool locked = false) {
        auto item = std::make_shared<FakeIcon>(slug, locked);
        IconLobby::icons[slug] = item;
        return item;
    }
    // Runs a start up to its 500 ms step (or its end) and on into the scene.
    void launch(const std::string& slug, const std::shared_ptr<LobbyItem>& item = nullptr) {
        gameManager->startGame(slug, item);
        runUntil([] { return loginSession->pendingSteps() > 0; });
        settle(GameLaunch::kSceneDelayMs);
    }
    // The slot scene when it is current.
    static GameWebViewScene* slot() {
        return uiManager->isGameWebViewOnTop() ? dynamic_cast<GameWebViewScene*>(uiManager->getCurrentScene())
                                               : nullptr;
    }
    static std::size_t liveWebViews() { return engine::platform::webViews().all().size(); }
    // One second further on the running clock, past the start guard.
    static void nextSecond() { engine::runtime().advance(2000); }
};
