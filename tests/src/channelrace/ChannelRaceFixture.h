#pragma once

// What the tests of the channel races share: stand-ins for the pack loader,
// the races' layers and the slot scene, and a socket test base that links
// them, keeps the banners the race shows and drives the race channel on the
// test server.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "src/manager/uimanager/Overlay.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/view/factory/base-overlay.h"
#include "tests/src/socket/SocketTestBase.h"

class SocketServiceClass;

namespace racefixture {

inline constexpr const char* kLoader = "src.view.featureLoader.overlay";
inline constexpr const char* kLoaderV2 = "src.view.featureLoader-v2.overlay";
inline constexpr const char* kEntry = "/ruzuvoraveda.ri/";
inline constexpr const char* kGame = "book-of-glimmer";

// Whether the stand-in pack loader reports its pack as ready.
extern bool packOk;

// Stands in for the pack loader: answers one frame later with packOk. As
// the real loader, its end closes the counted layer (closesCountedLayer).
class FakeLoader : public Overlay {
public:
    explicit FakeLoader(bool closesCountedLayer) : closesCountedLayer_(closesCountedLayer) {}
    void init(const OverlayParams& params) override;
    void destroy() override;

private:
    bool closesCountedLayer_;
};

// A layer that was opened, with what it was opened with.
struct Opened {
    std::string name;
    OverlayParams params;
    double at;
};

// A layer stand-in noting its opening into `into`.
class StubLayer : public BaseOverlay {
public:
    StubLayer(std::string name, std::vector<Opened>* into) : name_(std::move(name)), into_(into) {}
    void init(const OverlayParams& params) override;

private:
    std::string name_;
    std::vector<Opened>* into_;
};

// A service reply rule answering HTTP 500.
nlohmann::json fails();

// A slot scene stand-in counting its reloads and layouts; onLayout runs at
// each layout (as the real scene reports the web view's rectangle).
class StubSlotScene : public engine::Scene, public GameWebViewSceneHooks {
public:
    static inline int reloads = 0, layouts = 0;
    static inline std::function<void()> onLayout;
    void hideWebView() override {}
    void showWebView(bool) override {}
    void reloadContent() override {}
    void reloadFullSceneWithUrl(const std::string&, const std::string&) override {}
    void reloadFullScene() override { ++reloads; }
    void updateWebViewRect() override;
};

struct Banner {
    std::string path;
    double at;
    nlohmann::json data;
};

class ChannelRaceTest : public SocketTest {
protected:
    // After SocketTest::SetUp: the service address, the loaders, a stand-in
    // for each of `layers`, and banners kept in `banners`.
    void setUpRace(std::initializer_list<const char*> layers, bool loaderClosesCountedLayer = true);
    void TearDown() override;

    // Runs the loop, timers included, until done (on the virtual clock).
    static bool until(const std::function<bool()>& done);
    std::size_t asked(const std::string& path) const;
    // The body of the last request to path (null without one).
    nlohmann::json lastBody(const std::string& path) const;
    const Opened* last(const char* name) const;
    bool openedLayer(const char* name) const { return last(name) != nullptr; }
    std::size_t count(const char* name) const;
    // The callback `key` the layer was last opened with (empty without one).
    template <class Fn>
    Fn answerOf(const char* layer, const char* key) {
        EXPECT_TRUE(until([&] { return last(layer) != nullptr; })) << layer;
        const auto* fn = last(layer) ? last(layer)->params.template get<Fn>(key) : nullptr;
        return fn ? *fn : Fn{};
    }
    // Answers the lobby choice `layer` with id once it opened.
    void chooseLobbyIn(const char* layer, std::optional<std::string> id);
    // The player's subscribe frame of channel.
    std::string subscribe(const std::string& channel) const;
    // The player's open sockets on the race entry point.
    std::size_t raceSockets() const;
    // Activates the race, starts a game (start's count grows when it goes
    // on), answers the lobby choice `layer` with lobbyId and waits until the
    // game went on with the race socket connected on channel. A test may
    // connect again after a disconnect: this waits for this connection's own
    // subscribe (the server records the socket before its frames) and for
    // the server to have let the last socket go, so that a push finds
    // exactly this one.
    std::shared_ptr<int> connectThroughLobby(const std::function<void()>& activate,
                                             const std::function<std::shared_ptr<int>()>& start, const char* layer,
                                             const std::string& lobbyId, const std::string& channel,
                                             const std::function<bool()>& connected);
    void onSlotScene();
    // Pushes one channel message on channel and waits until the race handled it.
    void pushIntent(const std::string& name, const nlohmann::json& p, const std::string& channel);

    std::vector<Banner> banners;
    std::string shownBanner;
    int hides = 0;
    std::vector<Opened> opened;
};

}  // namespace racefixture
