#include "tests/src/shop/AdTest.h"

#include <map>

#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/adManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/view/boostershop/manager.h"

namespace {

// Service answers handled so far, by path.
std::map<std::string, std::size_t> gAnswered;

void countAnswer(const std::string& line) {
    // A cheap text check spares parsing the trace lines of other kinds.
    if (line.find("\"kind\":\"service\"") == std::string::npos) return;
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    if (!parsed.is_object()) return;
    // The path may sit under "fields" or at the top level, so both shapes are read.
    const auto& fields = parsed.contains("fields") ? parsed["fields"] : parsed;
    if (fields.contains("path") && fields["path"].is_string()) ++gAnswered[fields["path"].get<std::string>()];
}

// The slot game's scene, noting what is asked of its web view.
class GameScene : public engine::Scene, public GameWebViewSceneHooks {
public:
    // Recorded in a static list, since the test holds no pointer to the scene.
    void hideWebView() override { AdTestWebView::calls.push_back("hide"); }
    void showWebView(bool) override { AdTestWebView::calls.push_back("show"); }
    void reloadContent() override {}
    void reloadFullSceneWithUrl(const std::string&, const std::string&) override {}
};

}  // namespace

void AdTest::SetUp() {
    ServiceTest::SetUp();
    // Cleared after the base set-up and before the tap is set, so counts start at 0.
    gAnswered.clear();
    setTraceTap(&countAnswer);
    AdTestWebView::calls.clear();
    registerAdScreens(uiManager->overlays());
    ads = engine::platform::ScriptedAds::install();
    dataManager->setUser({{"id", 7}, {"name", "player"}});
    auto& scenes = engine::scenes().registry();
    scenes.add(kMainLobbyScene, [] { return std::make_unique<engine::Scene>(); });
    scenes.add(kGameWebViewScene, [] { return std::make_unique<GameScene>(); });
    (void)adManager.get();
}

void AdTest::TearDown() {
    ads.reset();
    ServiceTest::TearDown();
}

void AdTest::configure(const nlohmann::json& adSettings, const nlohmann::json& flags) {
    dataManager->setConfig(
        {{"config", {{"featuresConfig", {{AdManager::kFeature, adSettings}}}, {"featureEnabled", flags}}}});
}

void AdTest::advertisements(const nlohmann::json& record) { dataManager->setSessionField("advertisements", record); }

bool AdTest::answered(const std::string& path, std::size_t count) {
    // Counts run from SetUp: after one answer, waiting for another needs a count of 2. A path not
    // yet seen reads as 0.
    return engine::runtime().runUntil([&] { return gAnswered[path] >= count; }, 10000);
}

void AdTest::enterGame() {
    uiManager->start();
    engine::runtime().stepFrame();
    uiManager->showWebView({.link = "https://games.test/slot", .ignoreFadeIn = true, .gameId = "slot-one"});
    engine::runtime().stepFrame();
    engine::runtime().stepFrame();
    // Drops the requests made while entering, so a test sees only its own.
    AdTestWebView::calls.clear();
}

void AdTest::amazonBuild() {
    engine::runtime().device().environment = "device";
    engine::runtime().device().platform = "android";
    engine::runtime().device().targetStore = "amazon";
}

std::vector<std::string> AdTest::adCalls() const {
    std::vector<std::string> names;
    // A call "load" for unit "u1" reads "load u1"; without a unit it is just "load".
    for (const auto& call : ads->received()) names.push_back(call.name + (call.adUnit.empty() ? "" : " " + call.adUnit));
    return names;
}
