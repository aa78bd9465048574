/*
 * Follows a biggest-win message from the socket push through the overlay to the claim and the
 * wallet. The push stores the amount and opens the overlay, and then a tap, the back key or hiding
 * the overlay leads to one claim request. The fixture holds the shared steps: one dispatches the
 * push and waits for the screen, one waits for the claim's answer, one counts the claims the
 * server recorded. The tests advance the runtime's clock by hand, so the order of waiting and
 * advancing decides which moment a check sees.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/net/Http.h"
#include "engine/core/Events.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/are-you-a-big-winner/BiggestWinOverlay.h"
#include "src/view/eventsystem/are-you-a-big-winner/winoverlay.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/magiccards/CoinStack.h"
#include "src/view/magiccards/CoinStackFailer.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

constexpr const char* kClaim = "events/claimBiggestWin";
// The multiplier picks both the title picture and the badge, so this record is expected to give
// title 2 and "x2". The picture test looks for the first two amounts written with separators, as
// 5,000,000 and 250,000.
const json kRecord = {{"winAmount", 5000000}, {"bonusAmount", 250000}, {"multiplier", 2}, {"currentMaxWin", 3000000}};

// The record may travel under "data" or "payload", and the field argument lets a case choose which
// one is used.
json push(const json& record, const char* field = "data") {
    return {{"type", "newBiggestWin"}, {"target", "user"}, {field, record}};
}

// Adds nothing to the base class. It only has to occupy the screen so that the push finds another
// overlay open.
class OtherOverlay : public BaseOverlay {};

// The overlay as the push opens it, against the test server's pictures and
// its claim replies (the first pays, a second is refused).
class BiggestWinOverlayTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerBiggestWinOverlay(uiManager->overlays());
        uiManager->overlays().add("test.other", [] { return std::make_shared<OtherOverlay>(); });
        // A fixed seed makes the random draws repeat from run to run, which the screenshot and the
        // checks on flying pieces rely on.
        engine::runtime().random().seed(7);
    }
    static BiggestWinOverlay* overlay() {
        // The cast answers null both when no overlay is open and when the open one is of another
        // class. A null here therefore means "not this overlay", not "nothing on screen".
        return dynamic_cast<BiggestWinOverlay*>(uiManager->getCurrentOverlay().get());
    }
    // Pushes the message and waits for the overlay to open.
    static bool open(const json& message) {
        casinoSocket->dispatch(SocketIOEventType::Message, message);
        return runUntil([] { return overlay() != nullptr; });
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Counts what the server recorded, paid or refused, so it rises before the client has handled
    // the answer. Resetting the server starts it from zero again.
    static std::size_t claims() { return server().requests(kClaim).size(); }
    // Waits, with the clock held, until the server took the n-th claim and
    // its answer was handled (no request left in flight): the server's record
    // alone comes before the answer, and a clock running meanwhile would eat
    // into the timings that start with the answer.
    static bool claimAnswered(std::size_t n) {
        // The comma makes the 50 ms run only after the wait succeeded, and the whole expression is
        // then true. Timings that start with the answer are already 50 ms old when this returns.
        return pumpIoUntil([n] { return claims() >= n && !engine::net::hasPending(); }) && (advance(50), true);
    }
    static void tapCollect() { tap(BiggestWinOverlay::kCollect); }
    static void pressBack() { engine::runtime().dispatchKey({.keyName = "back", .phase = engine::KeyPhase::Up}); }
};

// One push and what must come of it. The name becomes the suffix of the generated test name, so it
// has to be unique and made of letters and digits.
struct OpenCase {
    const char* name;
    json message;
    int title;
    std::string badge;
    double claimedWin;
    bool voError = false;  // a field was missing
};

class BiggestWinOpens : public BiggestWinOverlayTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(BiggestWinOpens, WithTheRecordsTitleBadgeAndClaim) {
    const auto& c = GetParam();
    ASSERT_TRUE(open(c.message));
    // Checked before the clock is advanced any further, so the amount has to be stored by the push
    // itself and not by the claim.
    EXPECT_DOUBLE_EQ(dataManager->getBiggestWin(), c.claimedWin) << "stored at once";
    EXPECT_EQ(logged("[VO-ERROR]"), c.voError);
    EXPECT_EQ(overlay()->titlePicture(), c.title);
    // The collect button is looked for only after 5500 ms. At 1000 ms the back key test still
    // counts as being before the button.
    advance(5500);
    EXPECT_TRUE(shows(overlay()->view(), c.badge));
    ASSERT_TRUE(find(BiggestWinOverlay::kCollect));
    tapCollect();
    advance(800);
    ASSERT_TRUE(claimAnswered(1));
    // The default of -1 equals none of the expected amounts, so a body without the field fails the
    // check instead of throwing.
    EXPECT_EQ(json::parse(server().requests(kClaim)[0].body).value("winAmount", -1.0), c.claimedWin);
}

// The two ways to carry the record must give the same result. The last case leaves out bonusAmount
// and currentMaxWin: an error is logged, yet the overlay opens and 900 is claimed.
INSTANTIATE_TEST_SUITE_P(
    Pushes, BiggestWinOpens,
    ::testing::Values(OpenCase{"InData", push(kRecord), 2, "x2", 5000000},
                      OpenCase{"InPayload", push(kRecord, "payload"), 2, "x2", 5000000},
                      OpenCase{"OtherMultiplier",
                               push({{"winAmount", 700}, {"bonusAmount", 5}, {"multiplier", 3}, {"currentMaxWin", 1}}),
                               3, "x3", 700},
                      OpenCase{"FieldMissing", push({{"winAmount", 900}, {"multiplier", 2}}), 2, "x2", 900, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BiggestWinOverlayTest, ASecondTapClaimsNothingMoreAndTheFlightClosesTheOverlay) {
    ASSERT_TRUE(open(push(kRecord)));
    advance(5500);
    std::vector<std::pair<double, double>> before;
    for (const auto& stack : overlay()->stacks()) before.emplace_back(stack->getView()->x(), stack->getView()->y());
    tapCollect();
    tapCollect();
    // 799 ms and then 1 ms pin the sending to exactly 800 ms after the first tap. The second tap
    // must neither restart that wait nor add a request.
    advance(799);
    EXPECT_EQ(claims(), 0u) << "sent 800 ms after the tap";
    advance(1);
    ASSERT_TRUE(claimAnswered(1));
    EXPECT_EQ(dataManager->getWallet(), 350000);
    EXPECT_EQ(overlay()->stacks().size(), 15u);
    EXPECT_EQ(overlay()->bouncers().size(), 7u);
    // With the 50 ms spent in claimAnswered, the flight is looked at 1050 ms after the answer and
    // the closing at 1650 ms, just past the 1600 ms it takes.
    advance(1000);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& view = overlay()->stacks()[i]->getView();
        EXPECT_LT(view->xScale(), 1) << "stack " << i << " flies";
    }
    for (const auto& bouncer : overlay()->bouncers()) EXPECT_DOUBLE_EQ(bouncer->getView()->xScale(), 1) << "stays";
    advance(600);
    EXPECT_EQ(overlay(), nullptr) << "closed 1600 ms after the answer";
    // A long wait after the closing, so a claim left over from the second tap would still be
    // counted.
    advance(5000);
    EXPECT_EQ(claims(), 1u);
}

TEST_F(BiggestWinOverlayTest, TheBackKeyClaimsExactlyOnceWheneverItComes) {
    struct Moment {
        const char* what;
        std::int64_t afterOpen;
        bool tapFirst;  // the button is tapped and the key comes 300 ms (or 800 ms) later
    };
    for (const Moment m : {Moment{"before the button", 1000, false}, Moment{"between tap and claim", 5500, true},
                           Moment{"after the claim", 5500, true}}) {
        SCOPED_TRACE(m.what);
        // Clears the recorded requests, since every round waits for claim number one and ends by
        // expecting exactly one.
        server().reset();
        ASSERT_TRUE(open(push(kRecord)));
        advance(m.afterOpen);
        const bool afterClaim = std::string(m.what) == "after the claim";
        if (m.tapFirst) {
            tapCollect();
            // The claim goes out 800 ms after the tap. At 300 ms the key therefore comes before it
            // and closes the screen at once, and at 800 ms it comes while the claim is under way.
            advance(afterClaim ? 800 : 300);
        }
        pressBack();
        if (afterClaim) {
            // The claim is a spend: the key holds until its answer, and the
            // win's flight closes the screen then.
            EXPECT_NE(overlay(), nullptr);
        } else {
            EXPECT_EQ(overlay(), nullptr);
        }
        ASSERT_TRUE(claimAnswered(1));
        advance(3000);
        EXPECT_EQ(overlay(), nullptr);
        EXPECT_EQ(claims(), 1u);
    }
}

TEST_F(BiggestWinOverlayTest, AFailedClaimBringsTheButtonBackAndASecondTapClaimsAgain) {
    // Scripts a single reply, a server error, for the first claim. The script is removed further
    // down, before the second claim is sent.
    server().setReply(kClaim, {{"@replies", {{{"http", 500}, {"body", {{"status", 500}}}}}}, {"@after", "fallback"}});
    ASSERT_TRUE(open(push(kRecord)));
    advance(5500);
    tapCollect();
    advance(800);
    ASSERT_TRUE(claimAnswered(1));
    advance(600);
    ASSERT_TRUE(overlay());
    EXPECT_FALSE(overlay()->claimed());
    EXPECT_DOUBLE_EQ(overlay()->amountGroup()->alpha(), 1) << "the box is back";
    EXPECT_EQ(dataManager->getWallet() == 350000, false);
    // The refusal is told in the app's message window, over the celebration.
    ASSERT_TRUE(find("genericMessage.button"));
    // The message window lies over the celebration, so it is closed first. Until then a tap aimed
    // at the collect button would not be sure to reach it.
    tap("genericMessage.button");
    advance(800);
    server().clearReply(kClaim);
    tapCollect();
    advance(800);
    ASSERT_TRUE(claimAnswered(2));
    EXPECT_EQ(dataManager->getWallet(), 350000);
}

TEST_F(BiggestWinOverlayTest, AMissingTitleStillOpensTheOverlayAndClaims) {
    server().setContentRule("/app_production/" + BiggestWinOverlay::picturePath(2), {{"http", 404}});
    ASSERT_TRUE(open(push(kRecord)));
    // Nothing was tapped, so hiding alone has to send the claim. The winnings must not depend on
    // the title picture, which is answered with 404 here.
    uiManager->hideOverlay();
    ASSERT_TRUE(claimAnswered(1));
}

TEST_F(BiggestWinOverlayTest, WhileAnotherOverlayIsOpenThePushWaitsInTheQueue) {
    uiManager->showOverlay("test.other");
    uiManager->unblockSceneChanges();
    casinoSocket->dispatch(SocketIOEventType::Message, push(kRecord));
    const std::string title = "/app_production/" + BiggestWinOverlay::picturePath(2);
    // The title is fetched while the other overlay is still open: the push preloads first and
    // joins the queue afterwards. Waiting for the request and then for the queue entry tells a
    // missing preload from a missing queue entry.
    ASSERT_TRUE(runUntil([&] {
        const auto requests = server().requests(title);
        return std::any_of(requests.begin(), requests.end(), [](const auto& r) { return r.method == "GET"; });
    }));
    // The preload's answer queues it; on a busy machine that may take a while after the request.
    ASSERT_TRUE(runUntil([] {
        const auto queued = uiManager->queuedOverlayNames();
        return std::find(queued.begin(), queued.end(), std::string(bigWinnerWinOverlay::kName)) != queued.end();
    }));
    advance(100);
    EXPECT_EQ(overlay(), nullptr) << "queued behind the open overlay";
    uiManager->hideOverlay();
    // 2900 ms lie just short of the 3000 ms pause and the next 200 ms lead past it, so both a
    // queue that opens too early and one that never opens are caught.
    advance(2900);
    EXPECT_EQ(overlay(), nullptr);
    advance(200);
    EXPECT_TRUE(overlay()) << "the queue opens it 3000 ms after the other closed";
}

// What one login started stays with it: a record pushed just before the
// session was lost opens nothing and claims nothing in the next login, and a
// claim answered after a logout leaves the next player's wallet alone.
TEST_F(BiggestWinOverlayTest, ARecordOfAnEndedLoginOpensAndClaimsNothing) {
    // The login ends right after the dispatch, with no clock step between them, so the preload of
    // the record is cut off by the logout.
    casinoSocket->dispatch(SocketIOEventType::Message, push(kRecord));
    loginSession->end("session lost");
    ASSERT_TRUE(pumpIoUntil([] { return !engine::net::hasPending(); }));
    // Longer than the 3000 ms pause of the overlay queue, so an entry that was wrongly kept would
    // have opened by now.
    advance(4000);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_TRUE(uiManager->queuedOverlayNames().empty());
    EXPECT_EQ(claims(), 0u);

    // The late answer carries 777 chips, a value unlike the 100 set below. If it were applied
    // after the logout, the wallet check would show it.
    server().setReply(kClaim, {{"@replies", {{{"delayMs", 300},
                                              {"body", {{"status", 200}, {"user", {{"wallet", {{"chips", 777}}}}}}}}}}});
    ASSERT_TRUE(open(push(kRecord)));
    advance(5500);
    tapCollect();
    advance(900);
    // Waits for the request only, not for its answer. The 300 ms delay leaves room for the logout
    // to fall between the two.
    ASSERT_TRUE(runUntil([] { return claims() == 1; }));
    loginSession->end("logout");
    dataManager->setWallet(100);
    ASSERT_TRUE(claimAnswered(1));
    EXPECT_EQ(dataManager->getWallet(), 100);
    uiManager->hideOverlay();
    advance(1000);
    EXPECT_EQ(claims(), 1u) << "closing the ended login's overlay claims nothing more";
}

TEST_F(BiggestWinOverlayTest, PictureAtTheCollectButton) {
    ASSERT_TRUE(open(push(kRecord)));
    advance(5500);
    ASSERT_TRUE(screenshot("biggest-win"));
    EXPECT_TRUE(shows(overlay()->view(), "5,000,000"));
    EXPECT_TRUE(shows(overlay()->view(), "250,000"));
}

}  // namespace
