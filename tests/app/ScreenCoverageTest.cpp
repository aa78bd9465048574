// The coverage of the listed screens by the runs' traces, on a small listing.
#include <gtest/gtest.h>

#include "app/checks/ScreenCoverage.h"

namespace {

// Each entry is a kind, a space and a name. Traces and allowances must spell the whole string the
// same way to match it.
const std::vector<std::string> kListed = {"overlay src.view.shop.overlay", "overlay src.view.piggybank.overlay",
                                          "teaser src.view.events-v2.newdoor.LobbyTeaserClass",
                                          "lobby-lock src.view.scenes.lobby.lock"};

std::set<std::string> shownBy(const std::string& trace) {
    std::set<std::string> shown;
    addShownScreens(trace, shown);
    return shown;
}

// Holds a line of another kind, a line that is not JSON and one "shown" line. That last line names
// one listed screen and one that kListed lacks, so the count of shown screens is 1, not 2.
const std::string kTrace =
    "{\"kind\":\"script\",\"step\":1,\"action\":\"tap\"}\n"
    "not json\n"
    "{\"kind\":\"shown\",\"step\":2,\"screens\":[\"overlay src.view.shop.overlay\",\"scene src.view.scenes.mainLobby\"]}\n";

}  // namespace

// The four listed screens each end differently: the shop overlay is in the trace, the teaser is
// excused until later work, the lock is excused as shown with the shop overlay, and the piggy bank
// overlay has neither a trace nor an allowance. That last one alone makes the coverage fail.
TEST(ScreenCoverageTest, AScreenNoRunShowsFailsUnlessAnAllowanceCoversIt) {
    std::vector<std::string> errors;
    const auto allowances = parseScreenAllowances(
        "{\"screen\": \"teaser src.view.events-v2.newdoor.LobbyTeaserClass\", \"reason\": \"no door yet\", "
        "\"until\": \"Doors open\"}\n\n"
        "{\"screen\": \"lobby-lock src.view.scenes.lobby.lock\", \"reason\": \"the badge of a game icon\", "
        "\"shownWith\": \"overlay src.view.shop.overlay\"}\n",
        errors);
    ASSERT_TRUE(errors.empty());
    const auto c = screenCoverage(kListed, shownBy(kTrace), allowances);
    EXPECT_FALSE(c.ok());
    EXPECT_EQ(c.unshown, std::vector<std::string>{"overlay src.view.piggybank.overlay"});
    EXPECT_TRUE(c.problems.empty());
    EXPECT_EQ(c.listed, 4);
    EXPECT_EQ(c.shown, 1);
    EXPECT_EQ(c.shownWith, 1);
    EXPECT_EQ(c.temporary, 1);
    EXPECT_NE(describe(c).find("no scripted run shows overlay src.view.piggybank.overlay"), std::string::npos);
}

TEST(ScreenCoverageTest, AnAllowanceThatDoesNotHoldFails) {
    const std::set<std::string> shown = {"overlay src.view.shop.overlay", "overlay src.view.piggybank.overlay"};
    struct Case {
        // The fields are filled in the order screen, reason, shownWith, until; an empty string
        // leaves out one of the last two.
        ScreenAllowance allowance;
        const char* problem;
    };
    const Case cases[] = {
        {{"overlay src.view.gone", "r", "", "x"}, "names no listed screen"},
        {{"lobby-lock src.view.scenes.lobby.lock", "r", "teaser src.view.events-v2.newdoor.LobbyTeaserClass", ""},
         "which no run shows"},
        {{"lobby-lock src.view.scenes.lobby.lock", "r", "overlay src.view.shop.overlay", "x"}, "both"},
    };
    for (const auto& k : cases) {
        // The other listed screens are covered on purpose, so that the case's own allowance is the
        // only thing that can go wrong. The two overlays are in the shown set, and the teaser gets
        // a valid allowance here.
        std::vector<ScreenAllowance> allowances = {
            k.allowance, {"teaser src.view.events-v2.newdoor.LobbyTeaserClass", "r", "", "x"}};
        // The lock needs a valid allowance only when the case does not bring its own; a second one
        // for the same screen would blur which of them is judged.
        if (k.allowance.screen != "lobby-lock src.view.scenes.lobby.lock")
            allowances.push_back({"lobby-lock src.view.scenes.lobby.lock", "r", "", "x"});
        const auto c = screenCoverage(kListed, shown, allowances);
        ASSERT_EQ(c.problems.size(), 1u) << k.problem;
        EXPECT_NE(c.problems[0].find(k.problem), std::string::npos) << c.problems[0];
        // A screen whose allowance is refused is reported as a problem only, not a second time as
        // unshown.
        EXPECT_TRUE(c.unshown.empty()) << k.problem;
    }
}

TEST(ScreenCoverageTest, AViewModuleIsNeverShownWithTheScreenItIsPartOf) {
    const std::vector<std::string> listed = {"overlay src.view.shop.overlay",
                                             "calendar-module src.view.cal.calendar.DayClass",
                                             "bar-entry src.view.ui.bottombar-v2.components.LeagueComponentClass"};
    // The parent named in both allowances is listed and shown, so the kind of the screen is the
    // only ground left for refusing them.
    const std::vector<ScreenAllowance> allowances = {
        {"calendar-module src.view.cal.calendar.DayClass", "r", "overlay src.view.shop.overlay", ""},
        {"bar-entry src.view.ui.bottombar-v2.components.LeagueComponentClass", "r", "overlay src.view.shop.overlay", ""}};
    const auto c = screenCoverage(listed, {"overlay src.view.shop.overlay"}, allowances);
    ASSERT_EQ(c.problems.size(), 2u);
    for (const auto& p : c.problems) EXPECT_NE(p.find("is a view module"), std::string::npos) << p;
    EXPECT_FALSE(c.ok());
}

TEST(ScreenCoverageTest, MalformedAllowanceLinesAreNamed) {
    std::vector<std::string> errors;
    parseScreenAllowances("{\"screen\": \"a\"}\n[1]\n{\"screen\": \"a\", \"reason\": \"r\", \"until\": 3}\n", errors);
    ASSERT_EQ(errors.size(), 3u);
    // rfind with position 0 tests for a prefix, so this checks the line number and leaves the
    // wording free.
    EXPECT_EQ(errors[0].rfind("line 1:", 0), 0u);
    EXPECT_EQ(errors[2].rfind("line 3:", 0), 0u);
}
