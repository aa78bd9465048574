// The biggest-winner overviews of the three themes drawn headless from the
// test server's drawn packs.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Runtime.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/view/events-v2/biggest-winner/themes/winOverview.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Each test starts with the three theme packs installed and a six-step ladder already loaded into
// the manager. A body then opens an overlay by its path, lets the clock run, looks for texts and
// takes a screenshot.
class BigWinnerPicturesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerBigWinnerOverviews(uiManager->overlays());
        ASSERT_TRUE(installPacks({"bigwinner-inferno", "bigwinner", "bigwinner-olymp"}));
        json steps = json::array();
        // The win doubles along this list: 10000, 20000 and 40000 are won, 80000 is active, 160000
        // and 320000 are open. The overview test looks for 80000, so a change of the start value
        // or of the order of statuses has to be carried over there.
        const char* statuses[] = {"won", "won", "won", "active", "open", "open"};
        double win = 10000;
        for (const char* status : statuses) {
            steps.push_back({{"win", win}, {"reward", win / 2}, {"status", status}});
            win *= 2;
        }
        server().setReply("events/biggestWinner2Data",
                          {{"status", 200}, {"biggestWinnerData", {{"steps", steps}, {"climbProgress", 40}}}});
        bigWinnerManager->updateEventData();
        // The reply arrives only while the loop runs. An overview opened before the data is there
        // would have no steps to draw.
        ASSERT_TRUE(runUntil([] { return bigWinnerManager->getServerData() != nullptr; }));
    }
};

TEST_F(BigWinnerPicturesTest, TheOverviewsOfTheThreeThemes) {
    for (const char* theme : {"", "-inferno", "-olymp"}) {
        SCOPED_TRACE(theme);
        const std::string path =
            std::string("src.view.events-v2.biggest-winner.themes.big-winner") + theme + ".winOverview";
        uiManager->showOverlay(path);
        auto overview = std::dynamic_pointer_cast<BigWinnerWinOverview>(uiManager->overlays().made(path));
        ASSERT_TRUE(overview && overview->view());
        // Texts and picture are taken 1500 ms after opening, not in the middle of the entrance.
        engine::runtime().advance(1500);
        EXPECT_TRUE(shows(overview->view(), kit::Utils::formatNumber(80000))) << "the next step's win";
        EXPECT_TRUE(shows(overview->view(), "???")) << "the wins beyond it";
        EXPECT_TRUE(screenshot(std::string("biggest-winner-overview") + theme));
        uiManager->hideOverlay();
        engine::runtime().advance(100);
    }
}

TEST_F(BigWinnerPicturesTest, TheOlympClimbDownNotice) {
    const std::string path = "src.view.events-v2.biggest-winner.themes.big-winner-olymp.winOverview";
    uiManager->showOverlay(path, OverlayParams(json{{"showClimbDownLayer", true}}));
    auto overview = std::dynamic_pointer_cast<BigWinnerWinOverview>(uiManager->overlays().made(path));
    // With this parameter the olymp overlay opens on its notice, so the notice's own group is
    // checked here instead of the table.
    ASSERT_TRUE(overview && overview->climbDown());
    engine::runtime().advance(1500);
    EXPECT_TRUE(shows(overview->climbDown(), kit::Utils::toUpper(kit::S_("bigwinner.winlayer_button"))));
    EXPECT_TRUE(screenshot("biggest-winner-climbdown-olymp"));
    uiManager->hideOverlay();
}

}  // namespace
