// The chip insurance's pushes over the loopback casino socket: the offer
// opens the insurance screen, a payout announces itself with the charges
// left after it, and copies meant for everyone change nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/uiManager.h"
#include "src/view/insurance/insuranceManager.h"
#include "src/view/insurance/overlay.h"
#include "tests/src/banners/PushedSocket.h"
#include "tests/src/shell/ShellTest.h"

namespace {

using nlohmann::json;

class InsurancePushTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerInsuranceOverlays(uiManager->overlays());
        dataManager->setUser({{"id", user}, {"level", 12}});
        // Empties the inventory so that each test begins without insurance; TearDown does the same
        // for whatever runs next.
        insure(json());
        // Takes the place of the banner display and keeps the data of each payout in order of
        // arrival. It captures the fixture, so TearDown has to remove it before the fixture is
        // gone.
        bannerQueueLink->forced = [this](notificationDataVO banner, bool) {
            EXPECT_EQ(banner.p_notificationPath, InsuranceManager::kBannerView);
            payouts.push_back(banner.p_notificationData.get());
        };
        pushedsocket::start();
        ASSERT_TRUE(pumpIoUntil(pushedsocket::connected));
    }
    void TearDown() override {
        // With the socket closed first, no further payout can arrive while the hook is being
        // removed.
        casinoSocket->closeWebSocketService();
        bannerQueueLink->forced = {};
        insure(json());
        ShellTest::TearDown();
    }
    static json inventory(const json& item) {
        json active = json::object();
        // A null item leaves "active" an empty object, which stands for a player without
        // insurance.
        if (!item.is_null()) active["insurance"] = item;
        return {{"available", json::object()}, {"active", active}};
    }
    static void insure(const json& item) { inventoryManager->refreshInventoryData(inventory(item)); }
    static double now() { return static_cast<double>(dataManager->getServerTime()); }
    static std::shared_ptr<InsuranceOverlay> screen() {
        return std::dynamic_pointer_cast<InsuranceOverlay>(uiManager->getCurrentOverlay());
    }
    // Does not wait for an effect, unlike the popup's push, because some of these pushes must have
    // none. The callers wait for what they expect.
    void push(const std::string& target, const json& payload) {
        ASSERT_EQ(pushedsocket::server().push(user, "u", {{"target", target}, {"type", "payload"}, {"payload", payload}}),
                  1u);
    }
    static json offer() {
        return {{"shopItemPrice", "499"}, {"shopItemSlug", "insurance1"},
                {"settings", {{"duration", 86400}, {"bonusChips", 50000}, {"charge", 3}}}};
    }
    // A payout whose inventory leaves `charges`.
    json payout(double chips, int charges) const {
        // The charge count is the one left after this payout, and the end lies ahead of the server
        // time so the insurance is still running.
        return {{"event", "insurance-used"}, {"user", {{"level", 12}}}, {"rewards", {{"chips", chips}}},
                {"inventory", inventory({{"end", now() + 3600}, {"charge", charges}})}};
    }

    std::string user = "insured-player";
    std::vector<json> payouts;
};

TEST_F(InsurancePushTest, AnOfferOpensTheScreenInTheStateOfTheInventory) {
    struct Case {
        json item;
        bool active;
    };
    // Having charges is not enough: with 2 left but an end 10 before the server time, the screen
    // shows no active insurance. An end sent as text has to count like a number.
    const Case cases[] = {
        {json(), false},
        {{{"end", now() - 10}, {"charge", 2}}, false},  // run out
        {{{"end", std::to_string(static_cast<long long>(now()) + 3600)}, {"charge", 2}}, true},  // end as text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.dump());
        // The inventory is set before the offer arrives, since the screen takes its state from
        // there and not from the offer.
        insure(c.item);
        push("user", {{"event", "insurance-available"}, {"insurance", offer()}});
        ASSERT_TRUE(pumpIoUntil([] { return screen() != nullptr; }));
        EXPECT_EQ(screen()->showsActive(), c.active);
        uiManager->hideOverlay();
        // The hidden screen needs time to leave. If it were still current, the next round's wait
        // would end at once on the old screen.
        engine::runtime().advance(2100);
    }
}

// Both pushes go out before either is handled. The first must still report its own 2 charges and
// not the 1 left after the second.
TEST_F(InsurancePushTest, EachPayoutCountsItselfInTheChargesLeft) {
    push("user", payout(5000, 2));
    push("user", payout(7000, 1));
    ASSERT_TRUE(pumpIoUntil([this] { return payouts.size() == 2; }));
    EXPECT_EQ(payouts[0], json({{"chipsAdded", 5000}, {"restCharges", 2}}));
    EXPECT_EQ(payouts[1], json({{"chipsAdded", 7000}, {"restCharges", 1}}));
    EXPECT_EQ(insuranceManager->getCharges(), 1);
}

TEST_F(InsurancePushTest, CopiesForEveryoneChangeNothing) {
    // Starts from a running insurance with 3 charges, so there is something the copies could
    // change.
    insure({{"end", now() + 3600}, {"charge", 3}});
    push("broadcast", {{"event", "insurance-available"}, {"insurance", offer()}});
    push("broadcast", payout(9000, 0));
    // A push to this player after them: once it is handled, so are they.
    push("user", payout(5000, 2));
    ASSERT_TRUE(pumpIoUntil([this] { return !payouts.empty(); }));
    // Had the payout for everyone been handled, its 9000 chips would stand here before the 5000.
    EXPECT_EQ(payouts, std::vector<json>{json({{"chipsAdded", 5000}, {"restCharges", 2}})});
    EXPECT_FALSE(screen()) << "no screen for an offer meant for everyone";
    // An unwanted offer could also be waiting its turn, so the queue is checked along with the
    // screen.
    EXPECT_TRUE(uiManager->queuedOverlayNames().empty());
}

}  // namespace
