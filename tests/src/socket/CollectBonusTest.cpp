/*
 * Checks how a bonus is collected: the request, the booking of the reply in the wallet and
 * session, and the chip rain after a delay. The fixture swaps the casino socket's hooks for
 * recorders, so nothing is sent. Hooks and callbacks write to one list, events, which therefore
 * shows the sequence of steps. The delay runs only when a test advances the runtime's clock.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "tests/support/AppTest.h"

namespace {

// The request core is a neighbour: a poster that records the call and answers
// with the reply the test gives.
class CollectBonusTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A fixed server time lets the booked time be compared exactly.
        dataManager->setServerTime(1000);
        auto& n = casinoSocket->neighbours();
        // Answers inside the call itself, so when collect() returns only the delayed part is still
        // to come.
        n.post = [this](const std::string& path, const nlohmann::json& fields, CasinoNeighbours::Reply ok,
                        CasinoNeighbours::Reply fail) {
            posted.push_back({path, fields});
            if (succeed) {
                ok(reply);
            } else {
                fail(reply);
            }
        };
        n.dispatchChangeEvent = [this](bool spin) { events.push_back(spin ? "change:spin" : "change"); };
        n.reloadSlotCoins = [this] { events.emplace_back("reloadCoins"); };
        n.bigChipRain = [this](const nlohmann::json& params, std::function<void()> onComplete) {
            events.emplace_back("chipRain");
            rain = params;
            // Completes at once, so "complete" follows "chipRain" without any more time passing.
            onComplete();
        };
        n.trackErrorWithData = [this](const std::string& action, const nlohmann::json&) {
            events.push_back("error:" + action);
        };
        n.boldFont = [] { return std::string("Bold-Face"); };
    }
    void collect(bool noAutoDispatch = false, std::int64_t delayMs = 1000) {
        casinoSocket->collectBonus(
            "magicwheel", [this] { events.emplace_back("preComplete"); }, [this] { events.emplace_back("complete"); },
            [this] { events.emplace_back("onError"); }, noAutoDispatch, delayMs);
    }

    bool succeed = true;
    // The reply's key is magicwheelBonus, while the session field it is stored under is
    // magicWheelBonus. The two differ in one capital letter.
    nlohmann::json reply = {
        {"status", 200},
        {"user", {{"wallet", {{"chips", 5000}, {"real", 12}}}}},
        {"magicwheelBonus", {{"amount", 1000}, {"nextBook", 3600}, {"detail", {{"bonusMagicwheel_amount_premium", "500"}}}}},
    };
    std::vector<std::pair<std::string, nlohmann::json>> posted;
    std::vector<std::string> events;
    nlohmann::json rain;
};

TEST_F(CollectBonusTest, BooksTheBonusAndPlaysTheChipRainAfterTheChange) {
    collect();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].first, "bonus");
    EXPECT_EQ(posted[0].second, (nlohmann::json{{"type", "magicwheel"}}));
    EXPECT_EQ(dataManager->getWallet(), 5000);
    EXPECT_EQ(dataManager->getRealWallet(), 12);
    const auto& stored = dataManager->sessionField("magicWheelBonus");
    EXPECT_EQ(stored["amount"], 1000);
    // The reply gives the next booking relative to now. It is stored as a point in server time:
    // 1000 + 3600 = 4600.
    EXPECT_EQ(stored["nextBookIn"], 1000 + 3600);
    EXPECT_EQ(events, (std::vector<std::string>{"reloadCoins", "preComplete", "change"}));

    // The default delay is 1000 ms: after 999 ms there are still three events, and one more
    // millisecond starts the rain.
    engine::runtime().advance(999);
    EXPECT_EQ(events.size(), 3u);
    engine::runtime().advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"reloadCoins", "preComplete", "change", "chipRain", "complete"}));
    EXPECT_EQ(rain["amount"], 1500);  // 1000 and the premium 500 given as text
    // The simulator marks a text it has no translation for with bars.
    EXPECT_EQ(rain["titleText_option"], (nlohmann::json{{"text", "|MAGICBONUS.TITLE|"}, {"font", "Bold-Face"},
                                                        {"fontSize", 22}}));
    EXPECT_EQ(rain["titleText_bgHexColor"], "000000");
    EXPECT_EQ(rain["titleText_colorsetForeGround"],
              (nlohmann::json{{"type", "gradient"}, {"color1", "FEFE9C"}, {"color2", "D7A82A"}, {"direction", "down"}}));
    EXPECT_EQ(rain["titleText_sigma"], 0.5);
    EXPECT_EQ(rain["titleText_alpha"], 0.7);
    EXPECT_EQ(rain["counterGraphic"], "common/display");
    EXPECT_EQ(rain["counterGraphicScale"], 0.7);
    EXPECT_EQ(rain["yText"], 1);
    EXPECT_FALSE(rain.contains("loyaltyBonusPercent"));  // no loyalty record known
}

// With noAutoDispatch set there is no "change" event, and the rain and completion still follow.
// Without the detail record no premium is added, so the amount stays 1000 rather than 1500. The
// loyalty record's percent and rank are handed on to the rain.
TEST_F(CollectBonusTest, TheBannerCallLeavesTheChangeToItsOwnCompletion) {
    casinoSocket->neighbours().loyaltyBonus = [] { return nlohmann::json{{"percent", 15}, {"rank", 3}}; };
    reply["magicwheelBonus"].erase("detail");
    collect(true, 200);
    engine::runtime().advance(200);
    EXPECT_EQ(events, (std::vector<std::string>{"reloadCoins", "preComplete", "chipRain", "complete"}));
    EXPECT_EQ(rain["amount"], 1000);
    EXPECT_EQ(rain["loyaltyBonusPercent"], 15);
    EXPECT_EQ(rain["loyaltyBonusRank"], 3);
}

// Without a bonus entry the wallet is still booked and the change announced, but neither
// preComplete nor complete is called, even long after the delay.
TEST_F(CollectBonusTest, WithoutAMagicBonusOnlyTheWalletChanges) {
    reply.erase("magicwheelBonus");
    collect();
    engine::runtime().advance(5000);
    EXPECT_EQ(events, std::vector<std::string>{"change"});
    EXPECT_EQ(dataManager->getWallet(), 5000);
    EXPECT_TRUE(dataManager->sessionField("magicWheelBonus").is_null());
}

TEST_F(CollectBonusTest, AFailureReportsAndChangesNothing) {
    succeed = false;
    reply = {{"status", 500}};
    collect();
    // Runs well past the 1000 ms delay to show that a failure leaves no chip rain pending.
    engine::runtime().advance(5000);
    EXPECT_EQ(events, (std::vector<std::string>{"error:Collect Bonus", "onError"}));
    EXPECT_EQ(dataManager->getWallet(), 0);
    EXPECT_TRUE(dataManager->sessionField("magicWheelBonus").is_null());
}

TEST_F(CollectBonusTest, ALateAnswerAfterResetIsDropped) {
    CasinoNeighbours::Reply late;
    casinoSocket->neighbours().post = [&late](const std::string&, const nlohmann::json&, CasinoNeighbours::Reply ok,
                                              CasinoNeighbours::Reply) { late = std::move(ok); };
    collect();
    // late is a local of the test, so the callback outlives the reset that ends its owner. Calling
    // it afterwards must do nothing.
    engine::resetApp();
    ASSERT_TRUE(late);
    late(reply);  // the casino socket it belonged to is gone
    EXPECT_TRUE(events.empty());
}

}  // namespace
