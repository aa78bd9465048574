// The server's image popup against the test servers: "centuries" pushes over
// the casino socket, its pictures from the content server.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/ContentFaults.h"
#include "engine/core/Runtime.h"
#include "engine/platform/url/UrlOpener.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/view/genericlayer/overlay.h"
#include "tests/src/banners/PushedSocket.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/TreePaths.h"

namespace {

using nlohmann::json;
using Popup = GenericLayerOverlay;

json centuries(const json& payload) { return {{"target", "user"}, {"type", "centuries"}, {"payload", payload}}; }

// Each test starts with a connected socket and the pictures of the "demo" popup. No pictures are
// served for "missing", which the tests use for popups that never finish loading.
class GenericLayerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::ifstream in(testpaths::servedArtworkDir() / "app_production/ingamenotification/user/gift_default.png",
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // The same bytes stand behind each popup picture, since the tests check paths and arrival,
        // not what is drawn.
        picture_ = bytes.str();
        ASSERT_FALSE(picture_.empty());
        // Without a locale the name keeps its underscore, so these are served as bg_.png, btn_.png
        // and btn_close_.png.
        for (const char* name : {"bg", "btn", "btn_close"}) servePicture("demo", name, "");
        registerGenericLayerOverlay(uiManager->overlays());
        engine::platform::urls().reset();
        // The user comes before the socket, because the pushes are addressed to this id and the
        // setup waits until the connection stands.
        dataManager->setUser({{"id", user}});
        pushedsocket::start();
        ASSERT_TRUE(pumpIoUntil(pushedsocket::connected));
    }
    void TearDown() override {
        // The socket closes first, so no late push can open a popup while the rest is being taken
        // down.
        casinoSocket->closeWebSocketService();
        ShellTest::TearDown();
    }

    void servePicture(const std::string& slug, const std::string& name, const std::string& locale) {
        ContentServer::write("app_production/popup/" + slug + "/" + name + "_" + locale + ".png", picture_);
    }
    static testserver::Server& sockets() { return pushedsocket::server(); }
    // Returns once a popup is on screen. With one already showing it would return at once, so a
    // test that wants to queue a second popup pushes through the server directly.
    void push(const json& payload) {
        ASSERT_EQ(sockets().push(user, "u", centuries(payload)), 1u);
        ASSERT_TRUE(pumpIoUntil([] { return popup() != nullptr; }));
    }
    // Gives null both when no overlay is up and when the current one is of another kind.
    static std::shared_ptr<Popup> popup() { return std::dynamic_pointer_cast<Popup>(uiManager->getCurrentOverlay()); }
    static bool revealed() {
        return pumpIoUntil([] { return popup() && popup()->isLoaded(); });
    }
    // The popup holds back offers under its own key from the moment it opens, before its pictures
    // are in, until it starts to close.
    static bool blocked() { return offerManager->hardBlocks.count(Popup::kOfferBlock) > 0; }

    std::string user = "popup-player";
    std::string picture_;
};

TEST_F(GenericLayerTest, ThePayloadGivesThePicturesAndTheButtonPlaces) {
    struct Case {
        const char* name;
        json payload;
        const char* background;
        Popup::Button close, main;
    };
    // Set for all cases, so the first one proves that the locale alone does not choose a
    // translated picture; the action has to ask for it with "ml".
    dataManager->setLocale("de");
    // The last case gives the close button only an x of 40. Its y becomes 0 and not the default
    // -125: a button in the payload replaces both defaults, so {40, 0} is expected.
    const Case cases[] = {
        {"no action", {{"slug", "demo"}}, "popup/demo/bg_.png", {210, -125}, {0, 120}},
        {"translated", {{"slug", "demo"}, {"action", {{"ml", true}}}}, "popup/demo/bg_de.png", {210, -125}, {0, 120}},
        {"a given button takes both coordinates",
         {{"slug", "demo"}, {"action", {{"btn", {{"close", {{"x", 40}}}, {"main", {{"x", 5}, {"y", 6}}}}}}}},
         "popup/demo/bg_.png", {40, 0}, {5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = Popup::readLayout(c.payload);
        EXPECT_EQ(layout.picture("bg"), c.background);
        EXPECT_EQ(layout.close.x, c.close.x);
        EXPECT_EQ(layout.close.y, c.close.y);
        EXPECT_EQ(layout.main.x, c.main.x);
        EXPECT_EQ(layout.main.y, c.main.y);
    }
}

TEST_F(GenericLayerTest, APushOpensThePopupAndCloseEndsItOnce) {
    push({{"slug", "demo"}});
    EXPECT_TRUE(blocked());
    ASSERT_TRUE(revealed());
    auto shown = popup();
    ASSERT_TRUE(shown->closeButton());
    EXPECT_EQ(shown->closeButton()->x(), 210);
    EXPECT_EQ(shown->closeButton()->y(), -125);
    EXPECT_EQ(shown->mainButton()->y(), 120);

    // A second push waits while the first shows.
    ASSERT_EQ(sockets().push(user, "u", centuries({{"slug", "demo"}})), 1u);
    // The queue has to be polled because the push arrives over the socket; checking the shown
    // popup earlier would prove nothing about the second one.
    ASSERT_TRUE(pumpIoUntil([] {
        const auto queued = uiManager->queuedOverlayNames();
        return std::find(queued.begin(), queued.end(), Popup::kModule) != queued.end();
    }));
    EXPECT_EQ(popup(), shown);

    shown->onClose();
    // Offers are free again as soon as the closing begins, not when the exit has finished.
    EXPECT_FALSE(blocked());
    // Lands inside the exit, so the second close meets a popup that is already leaving.
    engine::runtime().advance(100);
    shown->onClose();  // during the exit: nothing more
    engine::runtime().advance(Popup::kExitMs);
    engine::runtime().stepFrame();
    EXPECT_FALSE(popup());
    // The queued popup follows with the screen manager's queue check.
    engine::runtime().advance(3000);
    EXPECT_TRUE(popup());
}

TEST_F(GenericLayerTest, PicturesThatNeverArriveCloseThePopupAt10Seconds) {
    push({{"slug", "missing"}});
    // One millisecond before the check and then exactly on it, which fixes the moment of closing.
    engine::runtime().advance(Popup::kLoadCheckMs - 1);
    EXPECT_TRUE(popup());
    engine::runtime().advance(1);
    // At the check the popup only begins its exit, and the block is lifted right then. It leaves
    // the screen after kExitMs more.
    EXPECT_FALSE(blocked());
    engine::runtime().advance(Popup::kExitMs);
    engine::runtime().stepFrame();
    EXPECT_FALSE(popup());
}

// A picture the server answers with an error is no reason to close early:
// the popup waits out its 10 s like one still on its way.
TEST_F(GenericLayerTest, PicturesTheServerDoesNotDeliverCloseThePopupAt10Seconds) {
    push({{"slug", "missing"}});
    // Waits for the failed download to be noted, so the checks below see a popup that has had its
    // error and still stays open.
    ASSERT_TRUE(pumpIoUntil([] {
        const auto& faults = engine::content::faults();
        return std::any_of(faults.begin(), faults.end(),
                           [](const auto& f) { return f.name.find("popup/missing/") != std::string::npos; });
    }));
    ASSERT_TRUE(popup());
    EXPECT_FALSE(popup()->isLoaded());
    engine::runtime().advance(Popup::kLoadCheckMs + Popup::kExitMs);
    engine::runtime().stepFrame();
    EXPECT_FALSE(popup());
}

TEST_F(GenericLayerTest, AnEarlierShowingsCheckLeavesTheNextPopupAlone) {
    push({{"slug", "demo"}});
    ASSERT_TRUE(revealed());
    popup()->onClose();
    engine::runtime().advance(Popup::kExitMs);
    engine::runtime().stepFrame();
    ASSERT_FALSE(popup());
    engine::runtime().advance(1000);
    push({{"slug", "missing"}});
    // Counted from the first opening, its check is now overdue by at least the exit time, while
    // the second popup still has 1000 ms left. A check surviving from the first would have closed
    // the second.
    engine::runtime().advance(Popup::kLoadCheckMs - 1000);
    EXPECT_TRUE(popup()) << "the first popup's check is gone";
    EXPECT_TRUE(blocked());
}

TEST_F(GenericLayerTest, MainOpensOnlyASecureAddress) {
    // Besides plain http, two https addresses are refused for lack of a host: one ends after the
    // slashes, the other goes straight to a path.
    for (const char* address : {"https://127.0.0.1/promo", "http://127.0.0.1/promo", "https://", "https:///x"}) {
        SCOPED_TRACE(address);
        // The opened addresses pile up otherwise, and the counts of 1 or 0 below are meant for
        // this address alone.
        engine::platform::urls().reset();
        push({{"slug", "demo"}, {"action", {{"btn", {{"main", {{"type", "url"}, {"param", address}}}}}}}});
        ASSERT_TRUE(revealed());
        popup()->onMain();
        const bool secure = std::string(address) == "https://127.0.0.1/promo";
        ASSERT_EQ(engine::platform::urls().opened().size(), secure ? 1u : 0u);
        if (secure) {
            EXPECT_EQ(engine::platform::urls().opened()[0].url, address);
        }
        // The main button closes the popup whether or not its address was opened, so the next
        // round can push a new one.
        engine::runtime().advance(Popup::kWaitBlockerMs);
        engine::runtime().stepFrame();
        EXPECT_FALSE(popup());
    }
}

}  // namespace
