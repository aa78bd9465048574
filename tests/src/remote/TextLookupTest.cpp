/*
 * Checks how a slug turns into text, with small tables put straight into the localization manager
 * and no download. The mapping gives a source text for group.key, the catalogue may translate that
 * text, and placeholders are filled last. A slug without an entry falls back to a built-in text or
 * to the slug itself, and the simulator environment marks such results with bars. The last test
 * covers the language listeners, which are called by an explicit dispatch.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/manager/localization/BuiltinTexts.h"
#include "src/manager/localizationManager.h"
#include "tests/support/AppTest.h"

namespace {

class TextLookupTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::runtime().device().environment = "device";
    }
    // With withCatalogue false the catalogue is left as it was. Groups are written with
    // underscores here, while callers may ask for golden-hour.
    static void loadLeague(bool withCatalogue) {
        localizationManager->setMapping({{"league", {{"rank", "Rank {rank}"}}},
                                         {"golden_hour", {{"main_raffle_at", "Raffle at {time}"}}},
                                         {"fbinvite", {{"dialog", "Invite your friends"}}},
                                         {"bankvault", {{"reward_amount_text_Chips", "Chips: {chips}"}}}});
        // The catalogue is keyed by source text, not by slug: league.rank gives Rank {rank}, which
        // gives Platz {rank}.
        if (withCatalogue) localizationManager->setCatalogue({{"Rank {rank}", "Platz {rank}"}}, "de_DE");
    }
};

struct FillCase {
    const char* text;
    kit::TextParams params;
    const char* result;
};

class PlaceholderTest : public ::testing::TestWithParam<FillCase> {};

// Double braces have to go first: with n = x, filling single braces first would turn {{n}} into
// {x}.
TEST_P(PlaceholderTest, FillsDoubleThenSingleBraces) {
    EXPECT_EQ(kit::fillPlaceholders(GetParam().text, GetParam().params), GetParam().result);
}

// An empty parameter list returns the text untouched, backslash included. Any parameter, even one
// that matches nothing, drops the backslash: a\b {x} with y = 1 becomes ab {x}. Whole doubles
// print without decimals, so 7.0 gives 7.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaceholderTest,
    ::testing::Values(FillCase{"{{amount}}", {{"amount", 2}}, "2"}, FillCase{"{amount}", {{"amount", 2}}, "2"},
                      FillCase{"{amount}", {{"other", 2}}, "{amount}"},
                      FillCase{"{{count}}..", {{"count", 3}}, "3.."},
                      FillCase{"a\\b {x}", {}, "a\\b {x}"}, FillCase{"a\\b {x}", {{"y", 1}}, "ab {x}"},
                      FillCase{"{n} and {{n}} and {n}", {{"n", "x"}}, "x and x and x"},
                      FillCase{"{v}", {{"v", 2.5}}, "2.5"}, FillCase{"{v}", {{"v", 7.0}}, "7"}));

TEST_F(TextLookupTest, SlugGoesThroughMappingCatalogueAndParameters) {
    loadLeague(true);
    EXPECT_EQ(kit::S_("league.rank", {{"rank", 5}}), "Platz 5");
    localizationManager->setCatalogue({}, "de_DE");
    EXPECT_EQ(kit::S_("league.rank", {{"rank", 5}}), "Rank 5");
    EXPECT_EQ(kit::S_("golden-hour.main_raffle_at", {{"time", "20:00"}}), "Raffle at 20:00");
    // The mapping ends at fbinvite.dialog; the surplus third part of the slug does not stop the
    // lookup.
    EXPECT_EQ(kit::S_("fbinvite.dialog.invite_message"), "Invite your friends");
    // kit::_ takes the source text itself, so no mapping entry is involved.
    EXPECT_EQ(kit::_("Rank {rank}", {{"rank", 1}}), "Rank 1");
}

TEST_F(TextLookupTest, UnresolvedSlugsShowBuiltInTextOrTheSlug) {
    // Pins the size of the built-in table, so adding or removing an entry means changing this
    // number.
    EXPECT_EQ(builtintexts::count(), 96u);
    // Before the first load the slug stays as it is.
    EXPECT_EQ(kit::S_("golden-hour.main_winner"), "golden-hour.main_winner");
    EXPECT_EQ(kit::S_("bankvault.reward_amount_text_Premium", {{"days", 7}}), "7 days");
    // hasLocaSlug answers for the mapping alone: a built-in text does not count.
    EXPECT_FALSE(localizationManager->hasLocaSlug("bankvault.reward_amount_text_Premium"));

    loadLeague(false);
    // Once a mapping is loaded, an unresolved slug comes back with its hyphen turned into an
    // underscore.
    EXPECT_EQ(kit::S_("golden-hour.main_winner"), "golden_hour.main_winner");
    // A group name without a key is no text, even though the group exists.
    EXPECT_EQ(kit::S_("league"), "league");
    EXPECT_EQ(kit::S_("bankvault.reward_amount_text_Premium", {{"days", 7}}), "7 days");
    // With an entry of its own, the mapping wins over the built-in text.
    EXPECT_EQ(kit::S_("bankvault.reward_amount_text_Chips", {{"chips", 9}}), "Chips: 9");
    EXPECT_TRUE(localizationManager->hasLocaSlug("golden-hour.main_raffle_at"));
    EXPECT_FALSE(localizationManager->hasLocaSlug("bankvault.reward_amount_text_Premium"));
    EXPECT_EQ(kit::S_("jackpotjourney.mapselection_buy_now"), "Jetzt kaufen");
}

TEST_F(TextLookupTest, SimulatorEnclosesMissingTextsInBars) {
    engine::runtime().device().environment = "simulator";
    loadLeague(false);
    EXPECT_EQ(kit::S_("golden-hour.main_winner"), "|golden_hour.main_winner|");
    // A built-in text still counts as missing and gets its bars, after its parameters are filled.
    EXPECT_EQ(kit::S_("bankvault.reward_amount_text_Premium", {{"days", 7}}), "|7 days|");
    EXPECT_EQ(kit::S_("league.rank", {{"rank", 2}}), "Rank 2");
}

TEST_F(TextLookupTest, ListenersRunInOrderAndLeaveOneEntryPerRemoval) {
    std::vector<int> calls;
    auto first = localizationManager->addLanguageChangeListener([&] { calls.push_back(1); });
    localizationManager->addLanguageChangeListener([&] { calls.push_back(2); });
    auto again = localizationManager->addLanguageChangeListener([&] { calls.push_back(1); });
    // The handle names one registration, not the function: the first entry with an equal body
    // stays, so 1 is still called.
    localizationManager->removeLanguageChangeListener(again);
    // A default handle matches no entry, and removing it changes nothing.
    localizationManager->removeLanguageChangeListener(engine::Handle{});
    localizationManager->dispatchLanguageChangeEvent();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    localizationManager->removeLanguageChangeListener(first);
    calls.clear();
    localizationManager->dispatchLanguageChangeEvent();
    EXPECT_EQ(calls, (std::vector<int>{2}));
}

}  // namespace
