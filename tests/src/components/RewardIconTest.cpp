// The reward icon: image, texts and value for each kind of reward, the time
// text and the entry animation.
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioRecorder.h"
#include "engine/files/FileSystem.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "tests/src/components/ComponentsTest.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;
using engine::runtime;
namespace fs = std::filesystem;

namespace {

class RewardIconTest : public ComponentsTest {};

struct IconCase {
    const char* name;
    json reward;
    json style;              // null: the default style
    const char* image;       // "" : no image
    const char* type;
    const char* desc;
    const char* amountText;
    const char* value;       // "" : no value drawn
    const char* onImage;     // a text drawn onto the image, "" for none
    // Defaults to true so that a row names it just when the reward is expected to be invalid.
    bool valid = true;
};

// Builds a sparse style of three keys instead of the full default one, so a row can show what
// happens when a key is missing. For example, own({}) has no valueChipShort, and 25000 chips are
// then drawn as 25.000.
json own(json changes) {
    json style = {{"iconScale", 1}, {"descVisible", true}, {"valueVisible", true}};
    // An empty {} arrives as a null json, and update() would throw on that, hence the check. Given
    // keys replace the three above.
    if (changes.is_object()) style.update(changes);
    return style;
}

class RewardIconCaseTest : public RewardIconTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(RewardIconCaseTest, DrawsItsImageTextsAndValue) {
    const auto& c = GetParam();
    // A null pointer selects the default style. Otherwise the pointer refers into the test
    // parameter, which outlives the call.
    const json* style = c.style.is_null() ? nullptr : &c.style;
    auto icon = rewardIcon::createItem(c.reward, false, style);
    if (*c.image) {
        ASSERT_TRUE(icon->getImg());
        EXPECT_EQ(icon->getImageName(), c.image);
    } else {
        // A reward without an image must leave nothing behind: no size and no stray text. The
        // texts are read from the whole view, so a leftover description would be found too.
        EXPECT_FALSE(icon->getImg());
        EXPECT_EQ(icon->getWidth(), 0);
        EXPECT_EQ(icon->getHeight(), 0);
        EXPECT_TRUE(texts(icon->getView()).empty());
    }
    EXPECT_EQ(icon->getItemType(), c.type);
    EXPECT_EQ(icon->getDescText(), c.desc);
    EXPECT_EQ(icon->getAmountText(), c.amountText);
    EXPECT_EQ(icon->getValueText(), c.value);
    if (*c.onImage) {
        // The search covers the symbol group rather than the whole view. In the premiumDays row
        // the text on the image equals the description, so a search of the view could find the
        // wrong one.
        auto drawn = texts(icon->getSymbolGrp());
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), c.onImage), drawn.end()) << ::testing::PrintToString(drawn);
    }
    EXPECT_EQ(icon->isValidItem(), c.valid);
}

// The rows pin down which field wins. For xpDataThree the duration of 3600 beats the amount of 9
// and gives 01:00:00; for xpSubTypeWins the subType 5 beats the data 3 and gives x5. premiumHours
// and premiumOwnStyle share one reward: by default 5 hours become 05:00:00, but under the sparse
// style the amount text is 0 and no value is drawn. A reward whose type ends up empty is invalid,
// whereas upsaleWheel stays valid without an image.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardIconCaseTest,
    ::testing::Values(
        IconCase{"chips", {{"type", "chips"}, {"amount", 500}}, nullptr, "rewards/reward_chips", "chips",
                 "|rewards.reward_chips|", "500", "500", ""},
        IconCase{"currencyIsChips", {{"type", "Currency"}, {"amount", "500"}}, nullptr, "rewards/reward_chips", "chips",
                 "|rewards.reward_chips|", "500", "500", ""},
        IconCase{"vipChips", {{"type", "chips"}, {"amount", 500}}, own({{"vipIcon", true}, {"valueChipShort", false}}),
                 "rewards/vip_reward_chips", "chips", "|rewards.reward_chips|", "500", "500", ""},
        IconCase{"shortChipsWhenTheFlagIsMissing", {{"type", "chips"}, {"amount", 25000}}, own({}),
                 "rewards/reward_chips", "chips", "|rewards.reward_chips|", "25000", "25.000", ""},
        IconCase{"premiumDays", {{"type", "premium"}, {"amount", 7}, {"unit", "Days"}}, nullptr,
                 "rewards/reward_premium", "premium", "|rewards.reward_premium|", "7 |div.label_days|",
                 "7 |div.label_days|", "|rewards.reward_premium|"},
        IconCase{"premiumHours", {{"type", "premium"}, {"amount", 5}, {"unit", "hours"}}, nullptr,
                 "rewards/reward_premium", "premium", "|rewards.reward_premium|", "05:00:00", "05:00:00", ""},
        IconCase{"premiumOwnStyle", {{"type", "premium"}, {"amount", 5}, {"unit", "hours"}}, own({}),
                 "rewards/reward_premium", "premium", "|rewards.reward_premium|", "0", "", ""},
        IconCase{"xpDataThree", {{"type", "XpBooster"}, {"data", "xp3"}, {"duration", 3600}, {"amount", 9}}, nullptr,
                 "rewards/reward_xpboost", "xpboost", "|rewards.reward_xpboost|", "01:00:00", "01:00:00", "x3"},
        IconCase{"xpSubTypeWins", {{"type", "xp-boost"}, {"data", "3"}, {"subType", 5}, {"lifetime", 60}}, nullptr,
                 "rewards/reward_xpboost", "xpboost", "|rewards.reward_xpboost|", "00:01:00", "00:01:00", "x5"},
        IconCase{"xpPlain", {{"type", "LevelTurbo"}, {"amount", 120}}, nullptr, "rewards/reward_xpboost", "xpboost",
                 "|rewards.reward_xpboost|", "00:02:00", "00:02:00", "x2"},
        IconCase{"inventoryItem", {{"type", "inventory"}, {"inventoryItem", "premium"}, {"amount", 3600}}, nullptr,
                 "rewards/reward_premium", "premium", "|rewards.reward_premium|", "01:00:00", "01:00:00", ""},
        IconCase{"inventoryAlone", {{"type", "inventory"}, {"amount", 1}}, nullptr, "rewards/reward_", "", "", "1",
                 "1", "", false},
        IconCase{"userXmasBox", {{"type", "user"}, {"slug", "Xmas-Box_Large"}, {"amount", 2}}, nullptr,
                 "rewards/reward_xmasbox", "xmasbox", "|rewards.reward_xmasbox|", "2", "2", ""},
        IconCase{"paymentHundred", {{"type", "PaymentMultiplier"}, {"slug", "pm_100"}, {"amount", 100}}, nullptr,
                 "rewards/reward_payment_multi100", "paymentbonus", "|rewards.reward_paymentbonus|", "100", "100", ""},
        IconCase{"paymentOther", {{"type", "paymentmultiplier"}, {"slug", "pm_75"}}, nullptr,
                 "rewards/reward_paymentmultiplier", "paymentbonus", "|rewards.reward_paymentbonus|", "0", "", ""},
        IconCase{"upsaleWheel", {{"type", "upsale_wheel"}, {"amount", 3}}, nullptr, "", "", "", "", "", ""},
        IconCase{"hiddenOne", {{"type", "user"}, {"slug", "ticket"}, {"amount", 1}}, own({{"valueHideOneValues", true}}),
                 "rewards/reward_ticket", "ticket", "|rewards.reward_ticket|", "1", "", ""},
        IconCase{"chipsOneStays", {{"type", "chips"}, {"amount", 1}},
                 own({{"valueHideOneValues", true}, {"valueChipShort", false}}), "rewards/reward_chips", "chips",
                 "|rewards.reward_chips|", "1", "1", ""},
        IconCase{"insurance", {{"type", "chip_insurance"}}, nullptr, "rewards/reward_insurance", "insurance",
                 "|rewards.reward_insurance|", "24 |div.label_hours|", "24 |div.label_hours|", ""},
        IconCase{"jackpotBooster",
                 {{"type", "PersonalJackpotBooster"}, {"lifetime", 7200}, {"amount", 5}, {"meta", {{"multiplier", 3}}}},
                 nullptr, "rewards/reward_personaljackpotbooster", "personaljackpotbooster",
                 "|rewards.reward_personaljackpotbooster|", "02:00:00", "02:00:00", "x3"},
        IconCase{"boosterTimeHidden", {{"type", "PersonalJackpotBooster"}, {"lifetime", 7200}, {"subType", "Gold"}},
                 own({{"valueHideTimeValues", true}}), "rewards/reward_personaljackpotbooster",
                 "personaljackpotbooster", "|rewards.reward_personaljackpotbooster|", "0", "", "Gold"},
        IconCase{"spinCup", {{"type", "spin-cup-booster"}, {"subType", 2}, {"amount", 60}}, nullptr,
                 "rewards/reward_spincupboosterx2", "spincupboosterx2", "|rewards.reward_spincupboosterx2|",
                 "00:01:00", "00:01:00", ""},
        IconCase{"personalJackpot", {{"type", "personaljackpot"}, {"amount", "1.500"}}, nullptr,
                 "rewards/reward_personaljackpot", "personaljackpot", "|rewards.reward_personaljackpot|", "1.500",
                 "1.500", ""},
        IconCase{"brokenFields", {{"type", 7}, {"amount", {1, 2}}, {"meta", "x"}}, nullptr, "rewards/reward_", "", "",
                 "0", "", "", false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RewardIconTest, TheTimeTextFollowsDaysHoursAndClock) {
    using rewardIcon::calcTime;
    // No duration gives no text, which differs from a duration of 0, shown as a clock.
    EXPECT_EQ(calcTime(std::nullopt), "");
    EXPECT_EQ(calcTime(0), "00:00:00");
    EXPECT_EQ(calcTime(3661), "01:01:01");
    // The clock form ends below one day. From 86400 seconds on the text counts hours, so 90000
    // gives 25, and days start at 172800.
    EXPECT_EQ(calcTime(86400), "24 |div.label_hours|");
    EXPECT_EQ(calcTime(90000), "25 |div.label_hours|");
    EXPECT_EQ(calcTime(172800), "2 |div.label_days|");
    // 180000 seconds are two days (172800) and 7200 left over, which makes the 2 hours.
    EXPECT_EQ(calcTime(180000), "2 |div.label_days| 2 |div.label_hoursshort|");
    // Amounts beyond any whole number of seconds (a server's days times 86400).
    EXPECT_EQ(calcTime(std::nan("")), "");
    // The input is capped before it is split, as it would not fit an integer. The text is that of
    // 1e15 seconds: 11574074074 days, then 6400 seconds left, of which one full hour is shown.
    EXPECT_EQ(calcTime(1e300), "11574074074 |div.label_days| 1 |div.label_hoursshort|");
    EXPECT_EQ(calcTime(-1), "00:00:00") << "a duration below zero has run out";
    EXPECT_EQ(calcTime(-1e300), "00:00:00");
}

TEST_F(RewardIconTest, TheDefaultStyleIsNewOnEveryCall) {
    auto style = rewardIcon::getDefaultStyle();
    // Changes the returned object alone. If the function handed out shared data, the 99 would show
    // in the next call and in icons made later.
    style["descSize"] = 99;
    EXPECT_EQ(rewardIcon::getDefaultStyle()["descSize"], 12);
    // descSize was already a key, so setting it adds nothing and the count is that of the default
    // style itself.
    EXPECT_EQ(style.size(), 17u);
}

TEST_F(RewardIconTest, TheEntryAnimationCountsUpWithItsSounds) {
    fs::path res = dataDir() / "resources";
    for (const char* name : {"pop3", "mark2"}) {
        fs::path file = res / "assets/sounds/sfx" / (std::string(name) + ".mp3");
        fs::create_directories(file.parent_path());
        // The files contain just their own names as text: they must exist to be found, while the
        // recorder notes the plays.
        std::ofstream(file) << name;
    }
    engine::files().setResourceDir(res);
    auto& recorder = engine::useAudioRecorder();
    // The recorder stamps plays with the runtime's timer, which need not be at 0 here, so the
    // times below are taken relative to this.
    const auto start = static_cast<std::int64_t>(runtime().getTimer());

    auto icon = rewardIcon::createItem({{"type", "chips"}, {"amount", 800}});
    // The 300 is a delay before the animation. The starting state is set at once all the same:
    // value 0, invisible, and 14 below the final position.
    icon->showAnimation(300);
    EXPECT_EQ(icon->getValueText(), "0");
    EXPECT_EQ(icon->getSymbolGrp()->alpha(), 0);
    EXPECT_EQ(icon->getSymbolGrp()->y(), 14);
    // That is 550 ms after the delay, when the symbol has reached its place and full size. The
    // value is still checked later, as the counting ends after the movement.
    runtime().advance(850);
    EXPECT_EQ(icon->getSymbolGrp()->y(), 0);
    EXPECT_EQ(icon->getSymbolGrp()->xScale(), 1);
    runtime().advance(450);
    EXPECT_EQ(icon->getValueText(), kit::Utils::formatNumber(800));
    ASSERT_EQ(recorder.plays().size(), 2u);
    // Less the delay of 300 the sounds come at 200 and 800 ms, so changing the delay moves both.
    EXPECT_EQ(recorder.plays()[0].atMs - start, 500);
    EXPECT_EQ(recorder.plays()[1].atMs - start, 1100);

    icon->destroy();
    // Calls on a destroyed icon must have no effect. The 2000 ms below reach past the 1100 at
    // which the last sound came before, so a restarted animation would add plays to the two.
    icon->showAnimation();
    icon->visibleBottom(false);
    runtime().advance(2000);
    EXPECT_EQ(recorder.plays().size(), 2u);
    engine::useAudioRecorder();
}

}  // namespace
