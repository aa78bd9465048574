/*
 * Opens the winners overlay through jackpotWheelManager and checks its bar row, list, slide, rules
 * and avatar addresses. A test sets the server's reply with open(), which shows the overlay and
 * waits for it, then reads the parts through overlay(). That helper asks uiManager anew at each
 * call, so it also tells when the overlay has closed.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/widgets/ScrollView.h"
#include "src/manager/localizationManager.h"
#include "src/view/jackpotwheel/components/jackpotInfoList.h"
#include "src/view/jackpotwheel/components/jackpotInfoListItem.h"
#include "src/view/jackpotwheel/info-overlay.h"
#include "tests/src/jackpotwheel/JackpotWheelTest.h"
#include "utils/kit/NumberKit.h"

namespace {

using nlohmann::json;

// The winners overlay itself, against the test server's "jackpot/score".
class JackpotInfoOverlayTest : public JackpotWheelTest {
protected:
    // overlay() casts to JackpotInfoOverlay, so that type has to be registered before a test shows
    // anything.
    void SetUp() override {
        JackpotWheelTest::SetUp();
        registerJackpotInfoOverlay(uiManager->overlays());
    }
    // Null both when nothing is up and when the current overlay is of another type.
    static std::shared_ptr<JackpotInfoOverlay> overlay() {
        return std::dynamic_pointer_cast<JackpotInfoOverlay>(uiManager->getCurrentOverlay());
    }
    // Null rows leave the "scores" key out altogether, which is not the same as an empty list. The
    // type goes on the one jackpot and decides which set of rules the overlay shows.
    static json scores(const json& rows, const char* type = "mega") {
        json session = {{"jackpots", json::array({{{"amount", 1}, {"type", type}}})}};
        if (!rows.is_null()) session["scores"] = rows;
        return {{"status", 200}, {"gameSession", session}};
    }
    // Returns void because ASSERT_TRUE needs that. The reply must be set before showInfoLayer
    // sends the request.
    void open(const json& reply) {
        server().setReply("jackpot/score", reply);
        jackpotWheelManager->showInfoLayer("slot-big");
        ASSERT_TRUE(runUntil([] { return overlay() != nullptr; }));
        settle();
    }
};

TEST_F(JackpotInfoOverlayTest, TheFirstWinnerStandsOnTheBarAndInTheList) {
    open(scores(json::array({{{"userName", "Ann"}, {"userPic", ""}, {"winAmount", 125000}, {"date", "2026-12-01"}}})));
    auto shown = overlay();
    ASSERT_TRUE(shown->barRow());
    EXPECT_TRUE(shows(shown->barRow()->getView(), "Ann"));
    EXPECT_TRUE(shows(shown->barRow()->getView(), kit::Utils::formatNumber(125000)));
    EXPECT_TRUE(shows(shown->barRow()->getView(), "2026-12-01")) << "the date unchanged";
    EXPECT_EQ(shown->barRow()->getView()->name(), "jackpotwheel.winner.bar");
    // The winner on the bar is counted in the list too, so one score gives one row and not zero.
    ASSERT_EQ(shown->list()->rowCount(), 1u);
    EXPECT_TRUE(shows(shown->list()->getView(), "Ann"));
    EXPECT_TRUE(find("jackpotwheel.info.show_more"));
    EXPECT_FALSE(find("jackpotwheel.info.no_winner"));
}

TEST_F(JackpotInfoOverlayTest, TheDefaultScenarioShowsItsLatestWinnerFirst) {
    // No reply is set here, so the test server's own scenario answers.
    jackpotWheelManager->showInfoLayer("slot-big");
    ASSERT_TRUE(runUntil([] { return overlay() != nullptr; }));
    settle();
    ASSERT_TRUE(overlay()->barRow());
    EXPECT_TRUE(shows(overlay()->barRow()->getView(), "Mia"));
    EXPECT_EQ(overlay()->list()->rowCount(), 2u);
}

TEST_F(JackpotInfoOverlayTest, NoScoresShowsNoWinnerYetAndNoButton) {
    open(scores(nullptr));
    EXPECT_FALSE(overlay()->barRow());
    EXPECT_TRUE(find("jackpotwheel.info.no_winner"));
    EXPECT_FALSE(find("jackpotwheel.info.show_more"));
    EXPECT_EQ(overlay()->list()->rowCount(), 0u);
    // The list object exists without winners as well; it is empty and hidden.
    EXPECT_FALSE(overlay()->list()->isShown());
}

TEST_F(JackpotInfoOverlayTest, TheListSlidesIn750MsAndHidingScrollsToTheTopAndLocks) {
    json rows = json::array();
    for (int i = 0; i < 12; ++i) rows.push_back({{"userName", "P" + std::to_string(i)}, {"winAmount", 10 * i}});
    open(scores(rows));
    auto list = overlay()->list();
    ASSERT_EQ(list->rowCount(), 12u);
    EXPECT_EQ(list->getView()->y(), JackpotInfoOverlay::kListHideY);
    EXPECT_TRUE(list->scroll()->isVerticalLocked());
    tap("jackpotwheel.info.show_more");
    // Halfway through the slide the list must still be above kListShowY in value. The next wait
    // brings the total to one and a half times kMoveMs, past the end.
    settle(JackpotInfoList::kMoveMs / 2);
    EXPECT_GT(list->getView()->y(), JackpotInfoOverlay::kListShowY);
    settle(JackpotInfoList::kMoveMs);
    EXPECT_EQ(list->getView()->y(), JackpotInfoOverlay::kListShowY);
    EXPECT_FALSE(list->scroll()->isVerticalLocked());
    // Scrolls away first, at once; otherwise the check for position 0 after hiding would pass
    // without any scrolling back.
    list->scroll()->scrollToPosition({.y = -100, .timeMs = 0});
    settle();
    tap("jackpotwheel.info.show_more");
    settle(JackpotInfoList::kMoveMs + 100);
    EXPECT_EQ(list->getView()->y(), JackpotInfoOverlay::kListHideY);
    EXPECT_EQ(list->scroll()->contentPosition().y, 0) << "back at the top";
    EXPECT_TRUE(list->scroll()->isVerticalLocked());
    tap("jackpotwheel.info.close");
    EXPECT_FALSE(overlay());
}

TEST_F(JackpotInfoOverlayTest, RulesAreTheKnownSlugsOfTheJackpotKind) {
    open(scores(nullptr));
    const int ordinary = count(overlay()->rules(), "jackpotwheel.info.rule");
    // open() waits just for a non-null overlay(), so the ordinary one must be gone before the
    // joker one is requested.
    uiManager->hideOverlay();
    settle(3500);
    open(scores(nullptr, "joker"));
    const int joker = count(overlay()->rules(), "jackpotwheel.info.rule");
    int known = 0, knownJoker = 0;
    // The expected numbers come from the loaded texts. Numbering starts at 1 and a gap does not
    // end the count: with texts 1 and 3 known, two rules are expected.
    for (int i = 1; i <= JackpotInfoOverlay::kRuleCount; ++i) {
        known += localizationManager->hasLocaSlug("jackpotbetlayer.info_" + std::to_string(i)) ? 1 : 0;
        knownJoker += localizationManager->hasLocaSlug("jackpotbetlayer.info_joker_" + std::to_string(i)) ? 1 : 0;
    }
    EXPECT_EQ(ordinary, known);
    EXPECT_EQ(joker, knownJoker);
}

TEST_F(JackpotInfoOverlayTest, WithoutParametersItClosesAfter20Ms) {
    uiManager->showOverlay(JackpotWheelManager::kInfoOverlay);
    ASSERT_TRUE(overlay());
    // Goes 5 ms past the limit, so the closing timer has run.
    settle(JackpotInfoOverlay::kNoParamsCloseMs + 5);
    EXPECT_FALSE(overlay());
}

TEST_F(JackpotInfoOverlayTest, AvatarAddressesAreFetchedSecurelyOrNotAtAll) {
    // An address without a scheme gets "https:" in front, http and https addresses stay as they
    // are, and the file address and the empty one give an empty string.
    EXPECT_EQ(JackpotInfoListItem::avatarAddress("//cdn/a.png"), "https://cdn/a.png");
    EXPECT_EQ(JackpotInfoListItem::avatarAddress("http://x/a.png"), "http://x/a.png");
    EXPECT_EQ(JackpotInfoListItem::avatarAddress("https://x/a.png"), "https://x/a.png");
    EXPECT_EQ(JackpotInfoListItem::avatarAddress("file:///etc/passwd"), "");
    EXPECT_EQ(JackpotInfoListItem::avatarAddress(""), "");
    // Values of the wrong type become defaults: the null name and the number 7 as picture turn
    // into empty strings, the null date into 0. The text "12" is read as the number 12.
    const json entry = JackpotInfoListItem::createDataVo(nullptr, 7, "12", nullptr, 3);
    EXPECT_EQ(entry, json({{"name", ""}, {"picturePath", ""}, {"chips", 12}, {"dateTime", 0}, {"gameId", 3},
                           {"style", "LIST"}}));
}

}  // namespace
