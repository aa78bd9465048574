// The briefcase game's win list and chip amount on the virtual clock: rows
// by value, the strike after two seconds with its sound, equal values, a list
// built mid-game, values without a row, the halloween copies.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "src/view/events-v2/deal-or-no-deal/components/chipAmount.h"
#include "src/view/events-v2/deal-or-no-deal/components/winlist.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/support/AppTest.h"
#include "utils/kit/TextKit.h"

namespace {


// Each test builds its own lists and reads rows straight from them, while the strike sounds are
// counted through the audio recorder. Strikes depend on the virtual clock, so a test sees one only
// after it advances the runtime itself.
class BriefcaseWinListTest : public AppTest {
protected:
    // The base set-up runs first, then the recorder is taken. markers() reads through this
    // pointer, so it can be called only after this step.
    void SetUp() override {
        AppTest::SetUp();
        recorder = &engine::useAudioRecorder();
        briefcasePackPresent("dealnodeal", {"sounds/list_marker.mp3"});
    }
    void TearDown() override {
        engine::useAudioRecorder();
        AppTest::TearDown();
    }
    // Adds one for each recorded play whose name contains "list_marker", whatever folder or
    // extension surrounds it. The count runs over the whole recording, so a test that has already
    // struck rows must compare with an earlier count, not with zero.
    std::size_t markers() const {
        std::size_t count = 0;
        for (const auto& play : recorder->plays()) count += play.name.find("list_marker") != std::string::npos;
        return count;
    }
    // Marks an entry as revealed by its value and not by its position: values {500, 100, 500} with
    // revealed {500} give true, false, true. The exact comparison of doubles works because both
    // lists are written with the same literals. A revealed value missing from the values adds no
    // entry.
    static std::vector<WinListEntry> entries(const std::vector<double>& values, const std::vector<double>& revealed) {
        std::vector<WinListEntry> list;
        for (double v : values) list.push_back({v, std::find(revealed.begin(), revealed.end(), v) != revealed.end()});
        return list;
    }
    engine::AudioRecorder* recorder = nullptr;
};

// Twelve ascending values, as many as the column holds. The tests below address rows by index in
// this list: 0 is 1000, 6 is 75000 and 8 is 250000, so inserting or reordering a value shifts what
// they check.
const std::vector<double> kValues = {1000,   2500,   5000,   10000,  25000,  50000,
                                     75000, 100000, 250000, 500000, 750000, 1000000};

TEST_F(BriefcaseWinListTest, TwelveRowsTopDownAndAStrikeTwoSecondsAfterThePickWithItsSound) {
    const auto& theme = briefcasethemes::dealnodeal();
    WinList list(theme, entries(kValues, {}));
    ASSERT_EQ(list.rows().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(list.rows()[i]->getValue(), kValues[i]);
        // Rows are 26.3 apart from a first row at 13, so row 11 lies at 13 + 289.3 = 302.3. The
        // tolerance absorbs the rounding of the fraction.
        EXPECT_NEAR(list.rows()[i]->getView()->y(), 13 + 26.3 * static_cast<double>(i), 1e-9);
        EXPECT_FALSE(list.rows()[i]->strike()->isVisible());
    }
    EXPECT_EQ(list.rows()[0]->text()->text(), "1.000") << "grouped digits";

    // Only 250000 changes to revealed, which is row 8.
    list.updateData(entries(kValues, {250000}));
    const auto& row = *list.rows()[8];
    // The struck state and the visibility change within updateData, but the opacity stays at 0
    // until the delay has passed. Code that asks isStruck() therefore gets the answer before the
    // player sees the strike.
    EXPECT_TRUE(row.isStruck());
    EXPECT_TRUE(row.strike()->isVisible());
    EXPECT_EQ(row.strike()->alpha(), 0);
    // One millisecond short of the delay: neither the fade nor the sound may have begun.
    engine::runtime().advance(1999);
    EXPECT_EQ(row.background()->alpha(), 0);
    EXPECT_EQ(markers(), 0u);
    // The first millisecond completes the two seconds, the other 500 let the fade run to its end.
    // The background becomes opaque while the strike itself stops at 0.9.
    engine::runtime().advance(1 + 500);
    EXPECT_EQ(row.background()->alpha(), 1);
    EXPECT_NEAR(row.strike()->alpha(), 0.9, 1e-9);
    EXPECT_EQ(markers(), 1u);
    // The other eleven rows must be untouched by the strike of row 8.
    for (std::size_t i = 0; i < 12; ++i) {
        if (i != 8) { EXPECT_FALSE(list.rows()[i]->isStruck()) << i; }
    }
    // The same list again changes nothing; a value without a row is ignored.
    auto later = entries(kValues, {250000});
    // 333 is revealed but matches none of the twelve rows.
    later.push_back({333, true});
    list.updateData(later);
    // An update without a list must leave the strikes as they are; it doesn't count as a list with
    // nothing revealed.
    list.updateData(std::nullopt);
    // Longer than the strike's delay, so a strike started again by one of the two updates would
    // have added a second sound by now.
    engine::runtime().advance(3000);
    EXPECT_EQ(markers(), 1u);
    // Struck off again at once.
    list.updateData(entries(kValues, {}));
    // Checked without advancing the clock: taking a strike away has neither delay nor fade.
    EXPECT_FALSE(row.strike()->isVisible());
    EXPECT_FALSE(row.background()->isVisible());
}

TEST_F(BriefcaseWinListTest, EqualValuesStrikeTogetherAndAListBuiltMidGameShowsItsStrikesAtOnceInSilence) {
    const auto& theme = briefcasethemes::dealnodeal();
    WinList list(theme, entries({500, 100, 500}, {}));
    // Both rows of 500 match the revealed value, so one update strikes rows 0 and 2 and leaves the
    // 100 between them.
    list.updateData(entries({500, 100, 500}, {500}));
    engine::runtime().advance(2500);
    EXPECT_TRUE(list.rows()[0]->isStruck());
    EXPECT_FALSE(list.rows()[1]->isStruck());
    EXPECT_TRUE(list.rows()[2]->isStruck());

    // Values already revealed when the list is constructed get their final opacities in the
    // constructor, so the checks below need no clock step.
    WinList midGame(theme, entries(kValues, {1000, 75000}));
    EXPECT_TRUE(midGame.rows()[0]->strike()->isVisible());
    EXPECT_NEAR(midGame.rows()[0]->strike()->alpha(), 0.9, 1e-9);
    EXPECT_EQ(midGame.rows()[6]->background()->alpha(), 1);
    EXPECT_FALSE(midGame.rows()[1]->strike()->isVisible());
    // The strikes of the first list have already been through the same recorder, hence a baseline
    // here instead of zero.
    const auto before = markers();
    engine::runtime().advance(3000);
    EXPECT_EQ(markers(), before) << "no sound for strikes shown at build";

    // More values than the column holds keep the twelve smallest; a strike still finds its row.
    std::vector<double> many;
    // The values 1 to 10000 arrive in ascending order and the twelve smallest stay, so row i holds
    // i + 1: row 11 holds 12 and row 2 holds 3.
    for (int i = 1; i <= 10000; ++i) many.push_back(i);
    WinList crowded(theme, entries(many, {}));
    ASSERT_EQ(crowded.rows().size(), 12u);
    EXPECT_EQ(crowded.rows()[11]->getValue(), 12);
    // 3 finds row 2, while 9000 lost its place in the column and is passed over like a value
    // without a row.
    crowded.updateData(entries(many, {3, 9000}));
    EXPECT_TRUE(crowded.rows()[2]->isStruck());
    EXPECT_FALSE(crowded.rows()[3]->isStruck());

    WinList empty(theme, std::nullopt);
    EXPECT_TRUE(empty.rows().empty());
    EXPECT_EQ(empty.getView()->numChildren(), 2u) << "only the two backgrounds";
}

TEST_F(BriefcaseWinListTest, HalloweenRowsSwapTheirVioletTextForABlackCopyWhenStruck) {
    const auto& theme = briefcasethemes::halloween();
    // 200 is revealed at construction, so row 1 starts with its copy shown and its normal text
    // hidden; row 0 starts the other way round.
    WinList list(theme, entries({100, 200}, {200}));
    const auto& struck = *list.rows()[1];
    EXPECT_FALSE(struck.text()->group()->isVisible());
    EXPECT_TRUE(struck.struckText()->group()->isVisible());
    const auto& open = *list.rows()[0];
    EXPECT_TRUE(open.text()->group()->isVisible());
    EXPECT_FALSE(open.struckText()->group()->isVisible());

    // This update does two things: it strikes 100 and takes 200 out of the revealed values. The
    // copy of row 0 is made visible at once but transparent, ready to fade in after the delay.
    list.updateData(entries({100, 200}, {100}));
    EXPECT_TRUE(open.struckText()->group()->isVisible());
    EXPECT_EQ(open.struckText()->group()->alpha(), 0);
    // Two seconds of delay plus the 500 ms fade. The two texts cross over, one ending at 0 and the
    // other at 1.
    engine::runtime().advance(2500);
    EXPECT_EQ(open.text()->group()->alpha(), 0);
    EXPECT_EQ(open.struckText()->group()->alpha(), 1);
    // Un-struck: the violet text at full opacity at once, the copy hidden.
    list.updateData(entries({100, 200}, {}));
    // This is the 200 row, struck at construction and no longer revealed since the update before.
    // Its opacity is checked as well as its visibility, because a struck row's text may have been
    // faded to 0.
    EXPECT_TRUE(struck.text()->group()->isVisible());
    EXPECT_EQ(struck.text()->group()->alpha(), 1);
    EXPECT_FALSE(struck.struckText()->group()->isVisible());
}

TEST_F(BriefcaseWinListTest, AChipAmountWithoutArgumentsShowsZeroAt24AndADestroyedListStrikesNothingLater) {
    ChipAmount amount;
    const auto& view = *amount.getView();
    ASSERT_EQ(view.numChildren(), 3u) << "two amounts and the chip";
    // The second child is taken as the front amount. A different insertion order in the view makes
    // this cast or the search below fail.
    auto front = std::dynamic_pointer_cast<engine::Group>(view.children()[1]);
    ASSERT_TRUE(front);
    bool zeroAt24 = false;
    // The group may hold other layers than texts, so the cast filters them. One text that has both
    // the "0" and the size 24 is enough, since the flag only ever turns true.
    for (const auto& layer : front->children()) {
        if (auto text = std::dynamic_pointer_cast<engine::Text>(layer)) zeroAt24 |= text->text() == "0" && text->style().fontSize == 24;
    }
    EXPECT_TRUE(zeroAt24);
    ChipAmount(5000, 32).score(10);  // does nothing

    auto list = std::make_unique<WinList>(briefcasethemes::dealnodeal(), entries({100}, {}));
    // The strike is now waiting for its two seconds. The list is destroyed and freed before they
    // pass, so a timer left behind would fire into a list that no longer exists, or at least play
    // the marker during the 3000 ms below.
    list->updateData(entries({100}, {100}));
    list->destroy();
    list.reset();
    engine::runtime().advance(3000);
    EXPECT_EQ(markers(), 0u);
}

}  // namespace
