/*
 * Runs the teaser and code screens of the mobile-to-web transfer against the test server.
 * openCode() opens the screen through mobileToWebManager and waits for its first request; from
 * then on the screen asks again by itself, 3 s after a code expires or 6 s after an answer without
 * a usable one. The tests set the next reply, advance the clock to just before and just after such
 * a moment, and count the requests. Log and trace lines are collected on the way, so that a code
 * can be searched for in them.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/mobileToWebManager.h"
#include "src/manager/uiManager.h"
#include "src/view/mobileToWeb/layer.h"
#include "src/view/popup/picturePopupParts.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "tests/support/FailingOpening.h"

using nlohmann::json;

namespace {

constexpr const char* kCode = "codes/retrieveTransfer";
// Stands outside the fixture because the trace tap captures nothing; as it outlives a test, SetUp
// empties it.
std::vector<std::string> gTraced;

// The two code screens against the test server, the feature on and the
// player marked for it.
class MobileToWebTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        dataManager->setConfig({{"config", {{"revision", 1}, {"featureEnabled", {{"mobile2web", true}}}}}});
        dataManager->setUserField("mobile2web", 1);
        registerMobileToWebOverlays(uiManager->overlays());
        gTraced.clear();
        setTraceTap([](const std::string& line) { gTraced.push_back(line); });
        // setSink hands back the sink it replaces. It is kept and called for each line, so the
        // output goes on as before while the lines are collected.
        logged_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            lines.emplace_back(line);
            if (logged_) logged_(level, line);
        });
    }
    void TearDown() override {
        // The collecting sink captures this fixture, so the former one must be back before the
        // fixture is destroyed.
        engine::log::setSink(std::move(logged_));
        uiManager->hideOverlay();
        ServiceTest::TearDown();
    }
    // The expiry is the server's time plus secondsLeft, so a negative value makes a code that has
    // already run out when it arrives.
    static json codeReply(const std::string& code, double secondsLeft) {
        return {{"status", 200},
                {"transfer", {{"code", code}, {"expires", static_cast<double>(dataManager->getServerTime()) + secondsLeft}}}};
    }
    static std::size_t sent() { return server().requests("/" + std::string(kCode)).size(); }
    // Gives null when another overlay is open or none is; the shared pointer keeps the layer alive
    // after it closes, so its state can still be read.
    static std::shared_ptr<MobileToWebLayer> shown(const char* name) {
        if (uiManager->getCurrentOverlayName() != std::optional<std::string>(name)) return nullptr;
        return std::dynamic_pointer_cast<MobileToWebLayer>(uiManager->getCurrentOverlay());
    }
    std::shared_ptr<MobileToWebLayer> openCode() {
        mobileToWebManager->openMobile2WebOverlay();
        auto layer = shown(MobileToWebManager::kCodeOverlay);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(layer);
        EXPECT_TRUE(waitForRequests("/" + std::string(kCode), 1));
        return layer;
    }

    std::vector<std::string> lines;

private:
    engine::log::Sink logged_;
};

TEST_F(MobileToWebTest, ACodeIsRenewed3sAfterItExpiresAndNeverLogged) {
    reply(kCode, codeReply("K7Q2M9", 120));
    auto layer = openCode();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return layer->code() == "K7Q2M9"; }, 5000));
    reply(kCode, codeReply("ZZ11YY", 120));
    // The code runs for 120 s and is renewed 3 s later, at 123 s. At 122.5 s there must still be
    // one request, and 1 s later the second is due.
    engine::runtime().advance(122500);
    EXPECT_EQ(sent(), 1u);
    engine::runtime().advance(1000);
    ASSERT_TRUE(waitForRequests("/" + std::string(kCode), 2));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return layer->code() == "ZZ11YY"; }, 5000));
    // Both codes are looked for in the log and in the trace, as either could give one away.
    for (const auto& text : {lines, gTraced}) {
        for (const auto& line : text) {
            EXPECT_EQ(line.find("K7Q2M9"), std::string::npos) << line;
            EXPECT_EQ(line.find("ZZ11YY"), std::string::npos) << line;
        }
    }
}

TEST_F(MobileToWebTest, AnExpiredCodeAMissingOneAndAFailureAreAskedAgainAfter6s) {
    // An expiry 10 s in the past, an answer with no transfer in it, and an HTTP 500 with an empty
    // body: three ways to get no usable code.
    const json replies[] = {codeReply("OLD", -10), json{{"status", 200}},
                            json{{"@replies", json::array({{{"http", 500}, {"empty", true}}})}}};
    std::size_t expected = 1;
    reply(kCode, replies[0]);
    auto layer = openCode();
    for (std::size_t i = 1; i <= std::size(replies); ++i) {
        ASSERT_TRUE(waitForAnswers(answers()));  // the answer of the last request is in
        engine::runtime().advance(50);
        // The next reply must be set before the next request goes out; in the last round there is
        // none left to set.
        if (i < std::size(replies)) reply(kCode, replies[i]);
        // With the 50 ms above this makes 5850 ms, still short of 6 s; the 300 ms below bring it
        // to 6150 and the next request is due.
        engine::runtime().advance(5800);
        EXPECT_EQ(sent(), expected) << "reply " << i - 1;
        engine::runtime().advance(300);
        ASSERT_TRUE(waitForRequests("/" + std::string(kCode), ++expected)) << "reply " << i - 1;
    }
    // The first reply's code was shown although it had expired, and the two answers without a code
    // left it standing.
    EXPECT_EQ(layer->code(), "OLD") << "a shown code is never blanked out";
}

TEST_F(MobileToWebTest, QuickTapsCloseOnceAndNothingIsAskedAfterClosing) {
    // A code of 1 s would be renewed about 4 s after it came, well within the 10 s waited below.
    reply(kCode, codeReply("AB12", 1));
    auto layer = openCode();
    layer->close();
    layer->close();
    EXPECT_TRUE(layer->isClosing());
    engine::runtime().advance(picturePopup::kCloseMs + 50);
    EXPECT_FALSE(shown(MobileToWebManager::kCodeOverlay));
    engine::runtime().advance(10000);
    EXPECT_EQ(sent(), 1u);
    // The test still holds the layer, so the count stays at 1 because closing ended the requests
    // and not because the layer was destroyed.
    EXPECT_EQ(layer->codeRequests(), 1);
}

TEST_F(MobileToWebTest, TheTeasersButtonOpensTheCodeScreenUnlessTheLoginEnded) {
    // The logout pass comes second, as it ends the login session and nothing here starts a new
    // one.
    for (bool logout : {false, true}) {
        mobileToWebManager->openMobile2WebTeaserOverlay();
        auto teaser = shown(MobileToWebManager::kTeaserOverlay);
        ASSERT_TRUE(teaser);
        ASSERT_TRUE(teaser->button()) << "the teaser has its button";
        teaser->onButton();
        // Falls between the button and the opening it leads to, so the login has to be checked
        // again when the code screen is due.
        if (logout) loginSession->end("logout");
        engine::runtime().advance(800);
        EXPECT_EQ(shown(MobileToWebManager::kCodeOverlay) != nullptr, !logout) << "logout " << logout;
        uiManager->hideOverlay();
        engine::runtime().advance(2100);  // past the opening's block on scene changes
    }
}

// Also while the picture is still on its way: the darkener is then the only way out.
TEST_F(MobileToWebTest, AMissingPictureIsLoggedAndTheCodeScreenKeepsWaiting) {
    const std::string picture = "/app_production/" + MobileToWebLayer::pictureAddress("mobile-2-web-2");
    server().setContentRule(picture, {{"http", 404}});
    ASSERT_TRUE(openCode());
    const auto logged = [this] {
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("could not be loaded") != std::string::npos; });
    };
    EXPECT_TRUE(engine::runtime().runUntil(logged));
    EXPECT_TRUE(shown(MobileToWebManager::kCodeOverlay)) << "the screen keeps waiting";
    // The rule stays with the server until it is cleared, and would keep the picture from later
    // tests.
    server().clearContentRule(picture);
}

TEST_F(MobileToWebTest, ATapOnTheDarkenerClosesTheScreen) {
    reply(kCode, codeReply("AB12", 60));
    auto layer = openCode();
    // front() on an empty list is undefined, so the window and its children are checked first.
    ASSERT_TRUE(layer->window() && layer->window()->numChildren() > 0);
    // The darkener is the window's first child; a new child put in before it would take the tap
    // instead.
    engine::input::tap(*layer->window()->children().front());
    EXPECT_TRUE(layer->isClosing());
    engine::runtime().advance(picturePopup::kCloseMs + 50);
    EXPECT_FALSE(shown(MobileToWebManager::kCodeOverlay));
}

TEST_F(MobileToWebTest, NothingOpensWithoutTheFeatureOrTheMark) {
    // The feature stays on from SetUp and only the mark is taken away, so the mark alone keeps
    // both screens shut.
    dataManager->setUserField("mobile2web", 0);
    mobileToWebManager->openMobile2WebTeaserOverlay();
    mobileToWebManager->openMobile2WebOverlay();
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    EXPECT_EQ(sent(), 0u);
}

TEST_F(MobileToWebTest, AScreenWhoseOpeningFailsLeavesNothingOnTheStage) {
    for (auto kind : {MobileToWebLayer::Kind::Teaser, MobileToWebLayer::Kind::Code}) {
        const auto& top = engine::stage().topLayer();
        // Counted before the opening, so whatever the failed screen had already put on the top
        // layer would show as a difference.
        const std::size_t before = top->numChildren();
        // The factory takes kind by value, as it is stored in the overlay list and runs only when
        // the overlay is shown.
        uiManager->overlays().add("test.failing.mobile2web",
                                  [kind] { return std::make_shared<FailingOpening<MobileToWebLayer>>(kind); });
        EXPECT_EQ(uiManager->showOverlay("test.failing.mobile2web", OverlayParams(json{{"layerName", "mobile2web"}})),
                  OverlayResult::Failed);
        EXPECT_EQ(top->numChildren(), before) << "no half-built window stays over the lobby";
        EXPECT_FALSE(uiManager->getCurrentOverlay());
    }
}

}  // namespace
