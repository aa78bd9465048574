// The temperature lottery's overview against the test server's record: its
// tabs and its terms page.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/thermometer/views/overview.h"
#include "src/view/eventsystem/thermometer/views/tabs/tabterm.h"
#include "tests/src/events/EventsTest.h"
#include "src/manager/localizationManager.h"

namespace {

using nlohmann::json;

json record(bool zipChanged, int tickets) {
    json all = json::array();
    for (int n = 0; n < tickets; ++n) all.push_back({{"temperature", 8 + n}, {"count", n + 1}, {"value", 5000}});
    return {{"status", 200},
            {"thermometer",
             {{"current", {{"temperature", 21}, {"city", "Berlin"}, {"zip", "10115"}}},
              {"user", {{"hasZipChanged", zipChanged}}},
              {"nextLotteryDate", 0},
              {"temperatures",
               json::array({{{"temperature", 8}, {"type", "lottery"}, {"value", 5000}, {"lotteryAll", all}},
                            {{"temperature", 20},
                             {"type", "payment"},
                             {"value", 5},
                             {"active", true},
                             {"activeItems",
                              {{"lotteryActive", {{"type", "lottery"}, {"value", 5000}}},
                               {"payment", {{"type", "payment"}, {"value", 5}}},
                               {"xpbooster", {{"type", "xpbooster"}, {"value", 2}}},
                               {"broken", {{"type", "jackpot"}}}}}}})}}}};
}

class ThermometerOverviewTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        registerThermometerScreens(uiManager->overlays());
    }
    void load(const json& body) {
        reply("thermometer/get", {{"@replies", {{{"body", body}}}}, {"@after", "last"}});
        auto done = std::make_shared<bool>(false);
        thermometerEventManager->loadEventData([done] { *done = true; }, [done] { *done = true; }, false);
        ASSERT_TRUE(pumpIoUntil([done] { return *done; }));
    }
    static std::shared_ptr<ThermometerOverview> open() {
        uiManager->showOverlay(ThermometerOverview::kPath);
        return std::dynamic_pointer_cast<ThermometerOverview>(uiManager->getCurrentOverlay());
    }
    static ThermometerTermsPage* terms(const ThermometerOverview& overview) {
        return dynamic_cast<ThermometerTermsPage*>(overview.page());
    }
};

TEST_F(ThermometerOverviewTest, WithoutARecordNothingIsBuilt) {
    uiManager->showOverlay(ThermometerOverview::kPath);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(ThermometerOverviewTest, ItOpensOnTheTermsPageAndTheSelectedTabDoesNothing) {
    load(record(false, 2));
    auto overview = open();
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->currentPage(), "tabterm");
    EXPECT_EQ(overview->selectedTab(), "tabterm");
    auto* page = terms(*overview);
    ASSERT_TRUE(page);
    auto view = page->getView();
    overview->switchTab("tabterm", json());
    EXPECT_EQ(page->getView(), view) << "the current page is not built again";
    overview->switchTab("", json());
    EXPECT_EQ(overview->currentPage(), "tabterm");
    // The tab switches at touch-down: a touch on the selected one keeps the page.
    auto tab = overview->view()->findByName("thermometer.tab.term");
    ASSERT_TRUE(tab);
    engine::input::tap(*tab);
    EXPECT_EQ(page->getView(), view);
    ASSERT_TRUE(engine::input::tap(*overview->view()->findByName("thermometer.close")));
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(ThermometerOverviewTest, TheTermsPageShowsTheRewardsTheTicketsAndTheNextDraw) {
    // The ticket items take their width from the pack's pictures.
    servePack(ThermometerEventManager::kPack);
    bool loaded = false;
    assetFeatureLoadManager->initFeature(ThermometerEventManager::kPack, "",
                                         [&loaded](bool ok, const json&, int) { loaded = ok; });
    ASSERT_TRUE(engine::runtime().runUntil([&loaded] { return loaded; }, 20000));
    const struct {
        bool zipChanged;
        int tickets;
        std::size_t rows;
    } cases[] = {{false, 2, 1}, {true, 11, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tickets);
        load(record(c.zipChanged, c.tickets));
        auto overview = open();
        ASSERT_TRUE(overview);
        auto* page = terms(*overview);
        ASSERT_TRUE(page);
        // The lottery and an item without a value are no active reward.
        EXPECT_EQ(page->rewardIcons(), 2u);
        EXPECT_EQ(page->ticketItems(), static_cast<std::size_t>(c.tickets));
        // Items 32 wide and 5 apart: a new row after the fifth, which passes x 160.
        EXPECT_EQ(page->ticketRows(), c.rows);
        EXPECT_EQ(static_cast<bool>(page->getView()->findByName("thermometer.changePosition")), !c.zipChanged);
        EXPECT_EQ(page->countdownText(), kit::S_("fortunewheel.expired_uc"));
        uiManager->hideOverlay();
        engine::runtime().advance(2500);
    }
}

}  // namespace
