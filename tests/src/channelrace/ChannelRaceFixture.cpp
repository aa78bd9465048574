#include "tests/src/channelrace/ChannelRaceFixture.h"

#include <algorithm>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/uiManager.h"
#include "src/view/webview/webView.h"

using nlohmann::json;

namespace racefixture {

// Read when the loader answers, not when it opens, so a change made before the answer still
// counts; setUpRace puts it back to true.
bool packOk = true;

void FakeLoader::init(const OverlayParams& params) {
    const auto* done = params.get<UiManager::FeatureCallback>("onCompleteCallback");
    // Without a callback the loader stays open and never answers.
    if (!done) return;
    // The callback is copied and this is not captured, because hiding the overlay may end the
    // loader while the lambda is still running. Hiding comes first so that a layer opened by the
    // callback doesn't meet the loader still on screen.
    engine::runtime().performWithDelay(1, [cb = *done](const engine::TimerEvent&) {
        uiManager->hideOverlay();
        cb(packOk, json::object(), 0);
    });
}

void FakeLoader::destroy() {
    if (closesCountedLayer_) uiManager->displayGroupHidden();
}

void StubLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    if (into_) into_->push_back({name_, params, engine::runtime().getTimer()});
}

json fails() { return {{"@replies", json::array({json{{"http", 500}}})}}; }

void StubSlotScene::updateWebViewRect() {
    // Counted before the callback runs, so onLayout already sees the layout it is called for.
    ++layouts;
    if (onLayout) onLayout();
}

void ChannelRaceTest::setUpRace(std::initializer_list<const char*> layers, bool loaderClosesCountedLayer) {
    appConfig->setServiceUrl(server().url("/"));
    packOk = true;
    // These are statics of the class and would carry over from the previous test.
    StubSlotScene::reloads = StubSlotScene::layouts = 0;
    StubSlotScene::onLayout = {};
    for (const char* loader : {kLoader, kLoaderV2}) {
        uiManager->overlays().add(loader, [loaderClosesCountedLayer] {
            return std::make_shared<FakeLoader>(loaderClosesCountedLayer);
        });
    }
    for (const char* layer : layers) {
        uiManager->overlays().add(layer, [this, layer] { return std::make_shared<StubLayer>(layer, &opened); });
    }
    bannerQueueLink->forced = [this](notificationDataVO record, bool) {
        banners.push_back({record.p_notificationPath, engine::runtime().getTimer(), record.p_notificationData.get()});
        shownBanner = record.p_notificationPath;
    };
    bannerQueueLink->hide = [this] {
        ++hides;
        shownBanner.clear();
    };
    bannerQueueLink->visible = [this] { return shownBanner; };
}

void ChannelRaceTest::TearDown() {
    // The callback is static and may refer to objects of the finished test, so it is dropped
    // before the base teardown, where a late layout could still call it.
    StubSlotScene::onLayout = {};
    SocketTest::TearDown();
}

bool ChannelRaceTest::until(const std::function<bool()>& done) { return engine::runtime().runUntil(done, 5000); }

std::size_t ChannelRaceTest::asked(const std::string& path) const { return server().requests("/" + path).size(); }

json ChannelRaceTest::lastBody(const std::string& path) const {
    const auto requests = server().requests("/" + path);
    // Parsing runs without exceptions: a malformed body gives a discarded value instead of ending
    // the test with a throw.
    return requests.empty() ? json() : json::parse(requests.back().body, nullptr, false);
}

const Opened* ChannelRaceTest::last(const char* name) const {
    // Searched from the back, so the latest opening wins. The pointer leads into opened and is
    // invalid after the next opening or clear.
    for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

std::size_t ChannelRaceTest::count(const char* name) const {
    return std::count_if(opened.begin(), opened.end(), [name](const Opened& o) { return o.name == name; });
}

void ChannelRaceTest::chooseLobbyIn(const char* layer, std::optional<std::string> id) {
    auto choose = answerOf<std::function<void(std::optional<std::string>)>>(layer, "onSelectLobby");
    ASSERT_TRUE(choose);
    uiManager->hideOverlay();
    // Cleared after the callback was copied out and before it is called, so opened then holds only
    // what the choice itself led to.
    opened.clear();
    choose(std::move(id));
}

std::string ChannelRaceTest::subscribe(const std::string& channel) const {
    // Here 42 marks a Socket.IO event, and the message inside is a JSON text within JSON, hence
    // the escaped quotes. Channel and user are inserted as they are, so neither may contain a
    // quote or backslash.
    return R"(42["message","{\"i\":\"subscribe\",\"c\":\")" + channel + R"(\",\"u\":\")" + user + R"(\",\"p\":{}}"])";
}

std::size_t ChannelRaceTest::raceSockets() const {
    const auto open = openSockets();
    return std::count_if(open.begin(), open.end(),
                         [](const auto& info) { return testserver::SocketTarget({}, kEntry).matches(info); });
}

std::shared_ptr<int> ChannelRaceTest::connectThroughLobby(const std::function<void()>& activate,
                                                          const std::function<std::shared_ptr<int>()>& start,
                                                          const char* layer, const std::string& lobbyId,
                                                          const std::string& channel,
                                                          const std::function<bool()>& connected) {
    // Taken before the start, so a reconnect waits for a new frame: with one subscribe already
    // sent, it needs a second.
    const std::size_t subscribed = countSent(subscribe(channel));
    activate();
    auto continued = start();
    chooseLobbyIn(layer, lobbyId);
    // The count must be exactly 1, so start has to return a fresh counter on each call.
    EXPECT_TRUE(until([&] { return *continued == 1 && connected(); }));
    EXPECT_TRUE(pumpUntil([&] { return countSent(subscribe(channel)) > subscribed; }));
    EXPECT_TRUE(pumpUntil([&] { return raceSockets() == 1; }));
    return continued;
}

void ChannelRaceTest::onSlotScene() {
    engine::scenes().registry().add(kGameWebViewScene, [] { return std::make_unique<StubSlotScene>(); });
    engine::scenes().gotoScene(kGameWebViewScene);
    engine::runtime().advance(50);
}

void ChannelRaceTest::pushIntent(const std::string& name, const json& p, const std::string& channel) {
    // An earlier message of the same name is already traced; a second join, for example, waits
    // until the count goes from 1 to 2.
    const std::size_t before = traced("channelrace", name).size();
    // Exactly one socket must receive the push; with none or two the test stops here instead of
    // waiting for a trace.
    ASSERT_EQ(server().push(testserver::SocketTarget(user, kEntry), "u",
                            {{"i", name}, {"c", channel}, {"u", "server"}, {"p", p}}),
              1u);
    ASSERT_TRUE(pumpUntil([&] { return traced("channelrace", name).size() > before; })) << name;
}

}  // namespace racefixture
