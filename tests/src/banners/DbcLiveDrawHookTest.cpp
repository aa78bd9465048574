// The live-draw reminder as the spring calendar asks for it: each rebuild of
// its lobby entries while a draw with video runs checks the timer, so the
// banner comes back with the first rebuild after its spacing.
#include "src/manager/dataManager.h"
#include "src/manager/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/livestream-notification.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/notificationTimer.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "tests/src/banners/DbcLiveDrawFixture.h"

namespace {

using namespace customBannerTest;
using nlohmann::json;

// The draw's times and the server clock set in SetUp both count from this one value, so the draw
// is running whatever the real date is.
constexpr std::int64_t kServerNow = 1'700'000'000;

// The calendar's state with one draw from 10 minutes ago for two hours.
json stateWithDraw(bool video, const std::string& subTheme = "spring") {
    // The draw opened 600 s ago and ends in 7200 s. The longest case rebuilds for 300 + 600 = 900
    // s, so the draw's end can't be what keeps a banner away.
    const json draw = {{"slug", "draw-now"},         {"prestart", kServerNow - 1800}, {"start", kServerNow - 600},
                       {"end", kServerNow + 7200},   {"showVideo", video}};
    // Lists are spelled with json::array because nlohmann reads a braced list of string-first
    // pairs as an object, and a single braced value is ambiguous.
    return {{"r", true},
            {"data",
             {{"calendar", {{"currentDay", 1}, {"rewards", json::array({{{"day", 1}, {"bought", true}}})}}},
              {"broadcasts", json::array({draw})},
              {"subTheme", subTheme}}}};
}

class DbcLiveDrawHookTest : public DbcLiveDrawFixture {
protected:
    void SetUp() override {
        // The override hides the base set-up from gtest, so it has to be called here, before the
        // managers are used.
        DbcLiveDrawFixture::SetUp();
        dataManager->setServerTime(kServerNow);
        dbc::registerSpring20();
        // A null from the cast fails the assertion below, and gtest then skips the test body, so
        // the tests use the pointer without checking it.
        calendar = dynamic_cast<dbc::CalendarCore*>(dbcManager->select(dbc::kSpring20Key));
        ASSERT_TRUE(calendar);
    }

    // The calendar's lobby entries rebuilt every 40 s for `seconds`: the
    // device times of the banners the rebuilds asked for.
    std::vector<std::int64_t> rebuildFor(int seconds) {
        // The first callback reads the time of the last banner and the second does a rebuild. The
        // second reads the calendar member at each call, so it follows a test that selects another
        // edition.
        return rebuildEvery40s(
            seconds, [] { return dbcLiveDrawTimer->lastShown(); }, [this] { calendar->getEventConfig(); });
    }

    dbc::CalendarCore* calendar = nullptr;
};

}  // namespace

TEST_F(DbcLiveDrawHookTest, TheCalendarsRebuildsBringTheBannerBackAfterItsSpacing) {
    // Taken before setData, since that call may already show the first banner.
    const auto start = engine::runtime().deviceTime();
    calendar->setData(stateWithDraw(true));
    // A data change may rebuild the lobby's list at once.
    std::vector<std::int64_t> shown;
    if (dbcLiveDrawTimer->lastShown()) shown.push_back(*dbcLiveDrawTimer->lastShown());
    for (const auto time : rebuildFor(600)) shown.push_back(time);
    // Rebuilds come on a 40 s grid, so the repeats fall on multiples of it: 280 = 7 x 40 and 560 =
    // 14 x 40. The next would be at 840, after the 600 s.
    EXPECT_EQ(shown, (std::vector<std::int64_t>{start, start + 280, start + 560}));
    auto made = std::dynamic_pointer_cast<DbcLivestreamNotification>(bannerViews->made(DbcLivestreamNotification::kModule));
    ASSERT_TRUE(made) << "the rebuild's hook shows the calendar's own banner";
}

TEST_F(DbcLiveDrawHookTest, NoBannerWithoutVideoOrWithAnUnusableSubTheme) {
    struct Case {
        const char* name;
        json state;
    };
    // Each case spoils one condition and keeps the other good, so a banner points to the check
    // that let it through.
    const Case cases[] = {{"a draw without video", stateWithDraw(false)},
                          {"a sub-theme that names no folder", stateWithDraw(true, "../spring")}};
    for (const auto& c : cases) {
        calendar->setData(c.state);
        // 300 s is longer than the 280 s spacing, so a banner held back only by its spacing would
        // show up here.
        EXPECT_TRUE(rebuildFor(300).empty()) << c.name;
    }
    // Covers setData too, whose own banner would not be in the list rebuildFor returns.
    EXPECT_FALSE(dbcLiveDrawTimer->lastShown());
}

namespace {

// The first generation with its theme taken as its start would take it,
// without the start's request.
class ThemedClassic : public dbc::ClassicManager {
public:
    // The theme has to be one classicTheme knows, because its result is dereferenced at once.
    explicit ThemedClassic(const char* theme) { chooseTheme(*dbc::classicTheme(theme)); }
};

struct EditionRow {
    const char* name;
    const char* key;
    const char* bannerPath;
    const char* pictureFolder;
};

class DbcEditionBannerTest : public DbcLiveDrawHookTest, public ::testing::WithParamInterface<EditionRow> {};

}  // namespace

TEST_P(DbcEditionBannerTest, EachEditionShowsItsOwnBannerAfterItsSpacingAndNoneOverAnOverlay) {
    const auto& row = GetParam();
    ContentServer::write("app_production/events/" + std::string(row.pictureFolder) + "/notification/livestream_" +
                             localizationManager->getLocaleShort() + ".png",
                         servedPictureBytes());
    dataManager->setAdditionalConfig({{"prizesAllowed", true}});
    dbc::registerXmas19();
    dbcManager->registerGeneration(dbc::kClassicKey, [] { return std::make_unique<ThemedClassic>("halloween19"); });
    // Replaces the spring calendar that SetUp selected; rebuildFor works on this one from here on.
    calendar = dynamic_cast<dbc::CalendarCore*>(dbcManager->select(row.key));
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->edition().liveBannerPath, row.bannerPath);

    const auto start = engine::runtime().deviceTime();
    calendar->setData(stateWithDraw(true));
    std::vector<std::int64_t> shown;
    if (dbcLiveDrawTimer->lastShown()) shown.push_back(*dbcLiveDrawTimer->lastShown());
    for (const auto time : rebuildFor(300)) shown.push_back(time);
    EXPECT_EQ(shown, (std::vector<std::int64_t>{start, start + 280}));
    EXPECT_TRUE(std::dynamic_pointer_cast<DbcLivestreamNotification>(bannerViews->made(row.bannerPath)));
    EXPECT_FALSE(bannerViews->made(DbcLivestreamNotification::kModule)) << "not the spring's banner";

    addPlainOverlay();
    uiManager->showOverlay(kPlainOverlay);
    // 600 s without an overlay would bring two banners, so both the empty list and the unchanged
    // time show that the overlay blocks them.
    const auto last = dbcLiveDrawTimer->lastShown();
    EXPECT_TRUE(rebuildFor(600).empty()) << "none while an overlay shows";
    EXPECT_EQ(dbcLiveDrawTimer->lastShown(), last);
}

// The row's name becomes the test's suffix, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Editions, DbcEditionBannerTest,
    ::testing::Values(EditionRow{"Winter", dbc::kXmas19Key, DbcLivestreamNotification::kWinterModule,
                                 "dbc-xmas19-raffle-now"},
                      EditionRow{"FirstGeneration", dbc::kClassicKey, DbcLivestreamNotification::kClassicModule,
                                 "dbc-halloween19-raffle-now"}),
    [](const ::testing::TestParamInfo<EditionRow>& row) { return std::string(row.param.name); });
