// The gold-rush, league, road-to-vegas, temperature and treasure-card
// banners on the virtual clock, and their creators.
#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/view/goldrush/goldrushManager.h"
#include "src/view/ingamenotification/customNotifications/goldRushInfoEventNotification.h"
#include "src/view/ingamenotification/customNotifications/leagueNotification.h"
#include "src/view/ingamenotification/customNotifications/roadToVegasNotification.h"
#include "src/view/ingamenotification/customNotifications/thermometerEventNotification.h"
#include "src/view/ingamenotification/customNotifications/tresureCardNewCardNotification.h"
#include "src/view/roadtovegasv2/overlays/challenge/component/slotIcon.h"
#include "tests/src/banners/CustomBannerFixture.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

using namespace customBannerTest;
using nlohmann::json;

// The tests share one pattern: show a banner by its type name, wait until it has started, take the
// virtual clock's time as start, and check positions and texts at fixed offsets from it. The
// helpers here add typed access to the view and the check of the closing moment.
class FeatureBannerTest : public CustomBannerTest {
protected:
    template <class View>
    static std::shared_ptr<View> as(const std::string& type) {
        // Null when the view is of another class, so a wrong creator shows up as a null pointer in
        // the test.
        return std::dynamic_pointer_cast<View>(view(type));
    }
    static bool fills(const std::shared_ptr<kit::TextObject>& text, const std::string& hex) {
        // A missing text counts as the wrong colour, so the expectation fails instead of
        // dereferencing null.
        return text && text->field()->fill() == kit::Utils::toPaint(hex);
    }
    static bool has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    // Closes the banner on screen by its timer at `ms` after `start`, not a
    // millisecond earlier, and waits for its slide-out.
    static void closesAt(const std::shared_ptr<CustomBanner::Banner>& banner, std::int64_t start, std::int64_t ms) {
        // Checking one millisecond before and then the exact moment pins the timer from both
        // sides; a stay that is too short or too long fails.
        at(start, ms - 1);
        EXPECT_FALSE(banner->closing) << "still there at " << ms - 1;
        at(start, ms);
        EXPECT_TRUE(banner->closing) << "sliding out at " << ms;
        // Callers count ends() right after this, and the end is reported only once the slide-out
        // is over.
        engine::runtime().advance(500);
    }
};

// --- gold rush -------------------------------------------------------------------

struct GoldRushCase {
    const char* name;
    json data;
    // Hex colour of the message text, which depends on the side.
    const char* color;
    bool mirrored;
    bool small;
    std::int64_t stayMs;  // -1: until a tap
};

TEST_F(FeatureBannerTest, TheGoldRushBannerTakesItsSideItsPlaceAndItsStay) {
    const std::string type = "goldRushInfoEvent";
    // The rows fix the defaults too: without data the banner looks like the fox's and stays 5000
    // ms. An unknown side gets billy's text colour but not his mirrored background, so colour and
    // mirroring are separate choices.
    const GoldRushCase cases[] = {
        {"fox", {{"side", "fox"}, {"message", "Preparing"}}, "F5BBDF", false, false, 5000},
        {"billy", {{"side", "billy"}, {"message", "Axe"}, {"showTime", 3000}}, "80DAEA", true, false, 3000},
        {"other side, small, no timer", {{"side", "owl"}, {"small", true}, {"showTime", -1}}, "80DAEA", false, true, -1},
        {"no data", nullptr, "F5BBDF", false, false, 5000},
    };
    int before = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(type, c.data);
        ASSERT_TRUE(started(type));
        const auto start = engine::runtime().getTimer();
        auto banner = view(type)->banner();
        auto gold = as<GoldRushInfoEventNotification>(type);
        // value() throws on a json that is not an object, so the row with null data is given an
        // empty message by hand.
        EXPECT_EQ(gold->message()->text(),
                  kit::Utils::toUpper(c.data.is_object() ? c.data.value("message", "") : std::string()));
        EXPECT_TRUE(fills(gold->message(), c.color));
        EXPECT_EQ(banner->pictures->find("background")->group->xScale(), c.mirrored ? -1 : 1);
        EXPECT_EQ(banner->sounds, std::vector<std::string>{"alert"});
        // By 600 ms the slide-in is over and the banner rests at its place: kSmallY for a small
        // one, the layout's top for the others.
        at(start, 600);
        EXPECT_DOUBLE_EQ(banner->group->y(), c.small ? GoldRushInfoEventNotification::kSmallY : layoutManager->getTop());
        if (c.stayMs < 0) {
            // Two minutes is far beyond the stays of the other rows, so a default timer applied to
            // -1 would have closed the banner by now.
            at(start, 120000);
            EXPECT_FALSE(banner->closing) << "no close timer";
            view(type)->tap();
            engine::runtime().advance(500);
        } else {
            closesAt(banner, start, c.stayMs);
        }
        // Each row must report exactly one end, whether the timer or the tap closed the banner.
        EXPECT_EQ(ends(), ++before);
    }
    EXPECT_EQ(taps, 1);
}

TEST_F(FeatureBannerTest, ANotCloseableGoldRushBannerComesBackAndASecondOneWaitsForNothing) {
    const std::string type = "goldRushInfoEvent";
    for (bool notCloseAble : {true, false}) {
        SCOPED_TRACE(notCloseAble);
        // The stay of -1 sets no close timer, so only the tap below can end this banner.
        goldrush->showNotification("fox", "first", -1, notCloseAble);
        ASSERT_TRUE(started(type));
        auto first = view(type)->banner();
        goldrush->showNotification("billy", "second", 3000, false);
        EXPECT_EQ(view(type)->banner(), first) << "ignored while a gold-rush banner is on screen";
        view(type)->tap();
        // A tap on the banner that can't be closed drops it without a slide-out and builds a new
        // one from the same data. A closeable one slides out as usual and leaves the view empty.
        if (notCloseAble) {
            ASSERT_TRUE(started(type));
            EXPECT_NE(view(type)->banner(), first) << "the same banner again";
            EXPECT_EQ(view(type)->banner()->record.p_notificationData->value("message", ""), "first");
            EXPECT_FALSE(first->group->parent()) << "the tapped one is gone at once";
            // Another tap would only bring the banner back, so it is hidden through the manager
            // before the next round starts.
            ingameNotificationManager->hideCurrentNotification();
        } else {
            EXPECT_TRUE(first->closing);
            engine::runtime().advance(500);
            EXPECT_FALSE(view(type)->getView());
        }
    }
}

// --- league ----------------------------------------------------------------------

TEST_F(FeatureBannerTest, TheNewRankBannerShowsAtOnceInItsDivisionsColours) {
    const std::string type = "leagueNewRank";
    struct Case {
        int division, oldRank, rank;
        const char* bar;
        const char* color;
    };
    int before = 0;
    // The rows cover four bar pictures and the ways a rank can go: unchanged (5 to 5, 2 to 2),
    // better (10 to 3) and worse (1 to 4).
    for (const auto& c : {Case{11, 5, 5, "bronze", "ba8574"}, Case{1, 10, 3, "platinum", "80aac1"},
                          Case{8, 1, 4, "gold", "b08c37"}, Case{9, 2, 2, "silver", "9a9a9a"}}) {
        SCOPED_TRACE(c.division);
        show(type, {{"division", c.division}, {"oldRank", c.oldRank}, {"rank", c.rank}});
        auto banner = view(type)->banner();
        // There is no wait for a start here: the banner must be shown by the time show() returns.
        ASSERT_TRUE(banner && banner->shown) << "built at once, nothing to load";
        const auto start = engine::runtime().getTimer();
        // The slide-in runs from the layout's top at the start to 0 at 500 ms.
        EXPECT_DOUBLE_EQ(banner->group->y(), layoutManager->getTop());
        EXPECT_TRUE(has(banner->resources, std::string("league/notification2_bar_") + c.bar));
        EXPECT_TRUE(has(banner->resources, "league_internal/pp_liga_" + std::to_string(c.division)));
        auto league = as<LeagueNewRankNotification>(type);
        EXPECT_TRUE(fills(league->label(), c.color));
        // The count starts at the old rank, so the text still shows that one before the clock
        // moves. The new rank is checked 50 ms after the count's length.
        EXPECT_EQ(league->rankText()->text(), "#" + std::to_string(c.oldRank));
        EXPECT_TRUE(banner->sounds.empty());
        at(start, 500);
        EXPECT_DOUBLE_EQ(banner->group->y(), 0);
        at(start, LeagueNewRankNotification::kCountMs + 50);
        EXPECT_EQ(league->rankText()->text(), "#" + std::to_string(c.rank));
        closesAt(banner, start, CustomBanner::kStayMs);
        EXPECT_EQ(ends(), ++before);
    }
    // A force-hide during the slide-out ends it without the end report.
    show(type, {{"division", 3}, {"oldRank", 1}, {"rank", 1}});
    // The clock has to stop inside the slide-out, after the close timer and before the end; the
    // next assertion makes sure that it did.
    engine::runtime().advance(5200);
    ASSERT_TRUE(view(type)->banner()->closing);
    view(type)->forceHideNotification();
    // Long enough for a leftover timer or transition of the hidden banner to report an end, which
    // would raise the count above before.
    engine::runtime().advance(10000);
    EXPECT_EQ(ends(), before);
}

TEST_F(FeatureBannerTest, TheStarBannerPopsTheReachedStarAndCountsTheBonus) {
    const std::string type = "leagueStarComplete";
    struct Case {
        int star;
        std::vector<bool> visible;
        bool pops;
    };
    // A star number lights that many stars, at most three, and the star with that very number
    // pops. With 2, stars 1 and 2 are visible and star 2 pops. With 0 or 5 there is no such star,
    // so nothing pops and no sound plays.
    for (const auto& c : {Case{0, {false, false, false}, false}, Case{2, {true, true, false}, true},
                          Case{3, {true, true, true}, true}, Case{5, {true, true, true}, false}}) {
        SCOPED_TRACE(c.star);
        // Only the row with star 2 wins gems, which covers the icon loaded for rewards other than
        // chips.
        const bool chips = c.star != 2;
        show(type, {{"star", c.star}, {"rewardType", chips ? "chips" : "gems"}, {"winAmount", 1500}});
        auto banner = view(type)->banner();
        ASSERT_TRUE(banner && banner->shown);
        const auto start = engine::runtime().getTimer();
        auto league = as<LeagueStarCompleteNotification>(type);
        const auto& stars = league->stars();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(stars[i]->isVisible(), c.visible[i]) << "star " << i + 1;
            const bool popping = c.pops && i + 1 == c.star;
            // A popping star starts at three times its resting scale and shrinks to it; the others
            // have the resting scale from the beginning.
            EXPECT_DOUBLE_EQ(stars[i]->xScale(), (popping ? 3 : 1) * LeagueStarCompleteNotification::kStarScale);
        }
        EXPECT_EQ(banner->sounds, c.pops ? std::vector<std::string>{"present_hunter"} : std::vector<std::string>{});
        EXPECT_EQ(has(banner->resources, "league/notification_liga_ico"), !chips) << "the icon of other rewards";
        // By 1100 ms both the pop and the count of the amount are done.
        at(start, 1100);
        for (const auto& s : stars) EXPECT_DOUBLE_EQ(s->xScale(), LeagueStarCompleteNotification::kStarScale);
        EXPECT_EQ(league->amountText()->text(), kit::Utils::formatNumber(1500));
        view(type)->forceHideNotification();
    }
    // Every row was force-hidden, and that reports no end.
    EXPECT_EQ(ends(), 0);
}

// --- road to vegas ---------------------------------------------------------------

// A journey state of one stage whose tasks have the given statuses; the
// first task with status 1 is the active one, playing `game`.
json journey(int stage, const std::vector<int>& statuses, const std::string& game = "", bool active = true) {
    // The containers start as empty objects, so they stay objects in the state even when no status
    // is given.
    json state{{"status", 200}, {"journey", true}, {"tasks", json::object()}};
    json ids = json::object();
    json running;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        // Ids are built from stage and position: the third task of stage 4 gets 403. The stage's
        // taskIds map the position, counted from 1 and written as a string, to that id.
        const int id = 100 * stage + static_cast<int>(i) + 1;
        ids[std::to_string(i + 1)] = id;
        json task{{"status", statuses[i]}, {"text", "Task " + std::to_string(i + 1)}};
        if (!game.empty()) task["preConditions"] = {{"game", game}};
        state["tasks"][std::to_string(id)] = task;
        // The active task is a copy with its own text, "Play 2" where the list says "Task 2", so a
        // test can tell which of the two a banner reads.
        if (statuses[i] == 1 && running.is_null()) {
            running = task;
            running.update({{"taskId", id}, {"challenge", stage}, {"text", "Play " + std::to_string(i + 1)}});
        }
    }
    state["challenges"] = {{std::to_string(stage), {{"taskIds", ids}}}};
    // Without an active task both keys are left out, not set to null.
    if (active) {
        // When no task has status 1 the active task is a stand-alone entry. Its id 1 matches no
        // listed task, since those start at 101 for stage 1.
        state["activeTask"] = running.is_null() ? json{{"taskId", 1}, {"challenge", stage}, {"text", "Waiting"}} : running;
        state["progress"] = {{"value", 1}};
    }
    return state;
}

TEST_F(FeatureBannerTest, TheStarBannerTellsTheStagesStars) {
    const std::string type = "roadtovegasv2Star";
    struct Case {
        std::vector<int> statuses;
        bool active;
        const char* title;
        std::string subtitle;
        int filled;
    };
    // The subtitle is the last task with status 2 or 3, and as many stars are filled as there are
    // such tasks, up to three: {3, 3, 3, 2, 1} has four, so it names Task 4 and fills three.
    // Without an active task the subtitle is empty and no star is filled, although both tasks have
    // status 2.
    for (const auto& c : {Case{{2, 1, 0}, true, "journeyv2.challenge_noti_completed", "Task 1", 1},
                          Case{{3, 3, 2}, true, "journeyv2.challenge_not_mastered", "Task 3", 3},
                          Case{{3, 3, 3, 2, 1}, true, "journeyv2.challenge_not_mastered", "Task 4", 3},
                          Case{{2, 2}, false, "journeyv2.challenge_noti_completed", "", 0}}) {
        SCOPED_TRACE(c.filled);
        roadToVegasManager->journeyState = journey(4, c.statuses, "", c.active);
        show(type, json::object());
        ASSERT_TRUE(started(type));
        const auto start = engine::runtime().getTimer();
        auto banner = view(type)->banner();
        ASSERT_EQ(banner->texts.size(), 2u);
        EXPECT_EQ(banner->texts[0], kit::S_(c.title));
        EXPECT_EQ(banner->texts[1], c.subtitle);
        EXPECT_DOUBLE_EQ(banner->pictures->find("thumbnail")->group->xScale(), 0.9);
        EXPECT_NE(banner->pictures->find("fireworks")->group->parent(), banner->background.get()) << "loaded, not shown";
        auto filled = [&](int i) { return banner->pictures->find("filled" + std::to_string(i))->group; };
        // Filled star i pops in from 200 + 150 i ms on, in 300 ms.
        for (int i = 1; i <= 3; ++i) {
            // Checks at 349, 499 and 649 ms, one millisecond before each star's turn. The starting
            // scale of 5 holds for stars that stay unfilled too.
            at(start, 200 + 150 * i - 1);
            EXPECT_DOUBLE_EQ(filled(i)->xScale(), 5) << "star " << i;
        }
        // Star 3 starts last, at 650 ms, and is done at 950, so all three have settled here.
        at(start, 1000);
        for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(filled(i)->alpha(), i <= c.filled ? 1 : 0) << "star " << i;
        EXPECT_EQ(banner->sounds, std::vector<std::string>{"bigwinner_note"});
        view(type)->tap();
        EXPECT_EQ(taps, 1);
        engine::runtime().advance(500);
        // Reset so that the count of one tap holds for each row on its own.
        taps = 0;
    }
}

TEST_F(FeatureBannerTest, TheInfoBannerShowsTheRunningTasksGameOrTheThumbnail) {
    const std::string type = "roadtovegasv2Info";
    // The list knows just this one game, so "gone-game" finds no entry and its banner falls back
    // to the thumbnail.
    dataManager->setGames(json::array({{{"slug", "book-of-glimmer"}}}));
    struct Case {
        const char* name;
        json state;
        bool icon, face, thumbnail, checkmark;
    };
    // An icon needs an active task whose game is in the list; with an active task but no such game
    // the thumbnail stands in. In the row without an active task neither appears. The checkmark
    // comes with a status 3 in the stage, but again only when there is an active task.
    const Case cases[] = {
        {"game in the list", journey(2, {3, 1}, "book-of-glimmer"), true, true, false, true},
        {"no game", journey(2, {2, 1}), false, false, true, false},
        {"not running", journey(2, {3, 0}, "book-of-glimmer"), false, false, true, true},
        {"game not in the list", journey(2, {1}, "gone-game"), false, false, true, false},
        {"no active task", journey(2, {3, 1}, "book-of-glimmer", false), false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadToVegasManager->journeyState = c.state;
        show(type, json::object());
        ASSERT_TRUE(started(type));
        auto banner = view(type)->banner();
        auto info = as<RoadtovegasV2InfoNotification>(type);
        const auto* task = roadToVegasManager->getActiveTask();
        // In the "not running" row this is the "Waiting" entry that journey() makes up, so the
        // banner has a text although no task has status 1.
        EXPECT_EQ(banner->texts[0], task ? task->value("text", "") : "");
        const auto& icon = info->slotIcon();
        EXPECT_EQ(icon && icon->hasIcon(), c.icon);
        EXPECT_EQ(icon && icon->getView()->numChildren() > 0, c.face);
        EXPECT_EQ(banner->pictures->find("thumbnail")->group->isVisible(), c.thumbnail);
        EXPECT_EQ(banner->pictures->find("checkmark")->group->isVisible(), c.checkmark);
        EXPECT_TRUE(banner->sounds.empty());
        // Keeps the icon's view alive past the hide, which drops the banner's icon, so that its
        // removal from the display tree can still be checked.
        auto iconView = icon ? icon->getView() : nullptr;
        view(type)->forceHideNotification();
        EXPECT_FALSE(info->slotIcon()) << "destroyed with the banner";
        if (iconView) { EXPECT_FALSE(iconView->parent()); }
    }
}

TEST_F(FeatureBannerTest, AReloadingJourneyPushShowsTheStarBannerOnlyWhenTheStageGainedStars) {
    // The whole config is copied, changed in one flag and set again, so the other settings stay as
    // they were.
    json config = dataManager->getConfig();
    config["featureEnabled"]["journeyV2Event"] = true;
    dataManager->setConfig({{"config", config}});
    connect();
    struct Case {
        const char* name;
        json payload;
        std::vector<int> reloaded;
        bool shows;
        bool active = true;
    };
    // The state before is {2, 1, 0}, which is one star. {2, 2, 1} makes it two, and the first and
    // last rows use it as well, so there the missing banner comes from the lacking reload or
    // active task and not from equal stars.
    const Case cases[] = {
        {"no reload", {{"reload", false}}, {2, 2, 1}, false},
        {"reload, same stars", {{"reload", true}}, {2, 1, 0}, false},
        {"reload, one more star", {{"reload", true}}, {2, 2, 1}, true},
        {"reload, no task was active", {{"reload", true}}, {2, 2, 1}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadToVegasManager->journeyState = journey(1, {2, 1, 0}, "", c.active);
        auto reloaded = journey(1, c.reloaded);
        // A marker that only the server's reply carries; the wait below uses it to see that the
        // new state has replaced the old one.
        reloaded["reloaded"] = true;
        server().setReply(RoadToVegasManager::kIndexService, {{"status", 200}, {"journeyData", reloaded}});
        // Cleared per row, so a call left from an earlier row can't satisfy the wait or the check
        // below.
        roadToVegasManager->calls.clear();
        push("user", "journey2", c.payload);
        const bool reload = c.payload.value("reload", false);
        // With a reload the wait ends when the marked state has arrived. Without one no state will
        // come, so the first recorded call shows that the push was handled.
        ASSERT_TRUE(pumpIoUntil([&] {
            return reload ? roadToVegasManager->journeyState->value("reloaded", false)
                          : !roadToVegasManager->calls.empty();
        }));
        EXPECT_EQ(has(roadToVegasManager->calls, "showGetStarNotificationBar"), c.shows);
        if (!c.shows) continue;
        ASSERT_TRUE(started("roadtovegasv2Star"));
        // The old state would give "Task 1" here.
        EXPECT_EQ(view("roadtovegasv2Star")->banner()->texts[1], "Task 2") << "the reloaded state's task";
        view("roadtovegasv2Star")->tap();
        EXPECT_EQ(roadToVegasManager->calls.back(), "showRoadToVegas") << "the tap opens the map";
    }
}

// --- temperature lottery ---------------------------------------------------------

TEST_F(FeatureBannerTest, TheTemperatureBannerNamesThePrizeIconAndShowsTheBetOnlyWithOne) {
    const std::string type = "thermometerEvent";
    // A payment's item is only a number, so the type is put in front of it; a lottery's item
    // already names its icon.
    EXPECT_EQ(ThermometerEventNotification::iconName("payment", "5"), "payment_5");
    EXPECT_EQ(ThermometerEventNotification::iconName("lottery", "gold"), "gold");
    struct Case {
        json data;
        std::string icon;  // empty: none
        std::vector<std::string> texts;
    };
    const std::string chips = " " + kit::S_("thermometerevent.chips");
    // The lists are compared whole, so an extra text fails as well. The city is in capitals, a
    // whole temperature has no decimals, and the bet's label and amount appear only if the data
    // has a bet. The last row has no type and no item, and so no icon is loaded.
    const Case cases[] = {
        {{{"type", "payment"}, {"activeItem", 5}, {"city", "Graz"}, {"temp", 21.5}, {"bet", 25000}},
         "thermometerevent/icons/ico_payment_5_on",
         {"GRAZ", "21.5°", kit::S_("eventsystem.event_bet"), "25000" + chips}},
        {{{"type", "lottery"}, {"activeItem", "gold"}, {"city", "Linz"}, {"temp", -3}},
         "thermometerevent/icons/ico_gold_on",
         {"LINZ", "-3°"}},
        {{{"city", "Wels"}, {"temp", 8}, {"bet", 100}}, "", {"WELS", "8°", kit::S_("eventsystem.event_bet"), "100" + chips}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.dump());
        show(type, c.data);
        ASSERT_TRUE(started(type));
        auto banner = view(type)->banner();
        EXPECT_EQ(banner->texts, c.texts);
        EXPECT_EQ(banner->resources, c.icon.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.icon});
        engine::runtime().advance(100);
        EXPECT_EQ(banner->sounds, std::vector<std::string>{"bigwinner_note"});
        view(type)->forceHideNotification();
    }
}

TEST_F(FeatureBannerTest, TheDegreeNoticeNeedsANewTemperatureAndAPrize) {
    const std::string type = "thermometerEvent";
    // The event's pack is installed before the event list arrives and before the first load.
    ASSERT_TRUE(installPacks({ThermometerEventManager::kPack}));
    eventManager->refreshFromServer(json::parse(R"([{"slug": "thermometer", "event_type": "thermometer",
        "mobileTeasers": {"smallsuperteaser": {"slug": "thermometer"}}}])"), true);
    auto record = [](double temperature, json degree) {
        return json{{"status", 200}, {"thermometer", {{"current", {{"temperature", temperature}, {"city", "Graz"}, {"minBet", 500}}},
                                     {"temperatures", json::array({std::move(degree)})}}}};
    };
    const json payment = {{"temperature", 20}, {"type", "payment"}, {"value", "5"}, {"activeItems", json::object()}};
    // The replies are used up in order, one for each load: 20 without a prize, 20 with one, 21, 22
    // and 22 again.
    server().setReply("thermometer/get",
                      {{"@replies", json::array({{{"body", record(20, {{"temperature", 20}})}},
                                                 {{"body", record(20, payment)}}, {{"body", record(21, payment)}},
                                                 {{"body", record(22, payment)}}, {{"body", record(22, payment)}}})},
                       {"@after", "last"}});
    auto load = [] {
        bool done = false;
        // Success and failure both end the wait, so a failed load shows up in the expectations
        // after it and not as a timeout.
        thermometerEventManager->loadEventData([&done] { done = true; }, [&done] { done = true; }, true);
        ASSERT_TRUE(runUntil([&done] { return done; }));
        engine::runtime().advance(50);
    };
    load();
    EXPECT_FALSE(view(type)) << "no active degree";
    // Called while the loaded record has 20 degrees and no prize: nothing is shown, but 20 counts
    // as noticed, which the next load relies on.
    thermometerEventManager->showNotification();
    load();
    EXPECT_FALSE(view(type)) << "20 was noticed already, without a banner";
    load();
    ASSERT_TRUE(started(type)) << "a new temperature";
    // The item comes from the degree's value, the bet from the current record's minBet. nlohmann
    // compares numbers by value, so 21 and 21.0 are equal.
    EXPECT_EQ(*view(type)->banner()->record.p_notificationData,
              json({{"temp", 21.0}, {"bet", 500}, {"activeItem", "5"}, {"type", "payment"}, {"city", "Graz"}}));
    const auto first = view(type)->banner();
    load();
    EXPECT_EQ(view(type)->banner(), first) << "not over a temperature banner; 22 counts as noticed";
    // Lets the banner's stay and slide-out pass, so the last load meets a free screen and only the
    // repeated temperature can stop it.
    engine::runtime().advance(5500);
    ASSERT_FALSE(view(type)->getView());
    load();
    EXPECT_FALSE(view(type)->getView()) << "the same temperature again";
}

// --- treasure cards --------------------------------------------------------------

TEST_F(FeatureBannerTest, SevenNewCardsShowFiveThatRiseAndBobInTurn) {
    const std::string type = "tresureCardNewCard";
    json dealt = json::array();
    // Dealt from 7 down to 1, so a banner that took the cards as they came would start with card
    // 7. The rarity follows from the id, which lets the style tell which card lies at which place.
    for (int id = 7; id >= 1; --id) dealt.push_back({{"cardId", id}, {"rarity", id % 4 + 1}});
    treasureCardManager->updateData({{"cards", dealt}});
    show(type, json::object());
    ASSERT_TRUE(started(type));
    const auto start = engine::runtime().getTimer();
    auto cards = as<TresureCardNewCardNotification>(type)->cards();
    ASSERT_EQ(cards.size(), 5u);
    // The resting heights of the five places in the fan, which the rise ends at and the bob starts
    // from.
    const double fanY[] = {25, 26.25, 26.25, 29, 29};
    auto face = [&](int n) { return cards[n - 1].image->getDisplayGroup(); };
    // Card n rises from 80 below its place from 400 + 200 n ms on, in 600 ms.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(cards[n - 1].place, n);
        EXPECT_EQ(cards[n - 1].style, treasureCardManager->getStyleByRarity(n % 4 + 1)) << "taken by cardId";
        // Checks at 599, 799 and so on up to 1399 ms: each card still waits 80 below its place in
        // the last millisecond before its rise.
        at(start, 400 + 200 * n - 1);
        EXPECT_DOUBLE_EQ(face(n)->y(), fanY[n - 1] + 80) << "card " << n;
    }
    // Card 5 starts at 1400 ms and needs 600, so the whole fan is at rest from 2000 on.
    at(start, 2100);
    for (int n = 1; n <= 5; ++n) EXPECT_DOUBLE_EQ(face(n)->y(), fanY[n - 1]) << "card " << n;
    EXPECT_TRUE(engine::mask(*view(type)->banner()->group)) << "the banner is clipped";
    ASSERT_EQ(view(type)->banner()->sounds.size(), 1u);
    // Only the beginning of the sound's name is fixed; rfind with position 0 works as a
    // starts-with test.
    EXPECT_EQ(view(type)->banner()->sounds[0].rfind("cardnew0", 0), 0u);
    // 3 s after the cards came, each bobs 200 ms after the one before: up in 600 ms, back in 600.
    for (int n = 1; n <= 5; ++n) {
        // Each card's highest point is 5 above its place, halfway through its bob. The tolerance
        // absorbs rounding in the transition.
        at(start, TresureCardNewCardNotification::kIdleMs + 200 * (n - 1) + 600);
        EXPECT_NEAR(face(n)->y(), fanY[n - 1] - 5, 1e-9) << "card " << n << " up";
    }
    for (int n = 1; n <= 5; ++n) {
        at(start, TresureCardNewCardNotification::kIdleMs + 200 * (n - 1) + 1200);
        EXPECT_NEAR(face(n)->y(), fanY[n - 1], 1e-9) << "card " << n << " down";
    }
    // The last card settles as the banner starts sliding out at 5 s; the next
    // bob would come at 6 s, when it has gone.
    EXPECT_TRUE(view(type)->banner()->closing);
    engine::runtime().advance(500);
    EXPECT_EQ(ends(), 1);
    // The cards are checked after a hide that follows the normal end, so hiding a banner that is
    // already gone must be harmless and leave no cards behind.
    view(type)->forceHideNotification();
    EXPECT_TRUE(as<TresureCardNewCardNotification>(type)->cards().empty());
}

TEST_F(FeatureBannerTest, CardBacksFollowTheRarityAndACardWithoutStyleIsLeftOut) {
    const std::string type = "tresureCardNewCard";
    // Dealt as 2, 1, 3 with a rarity of its own for each, so the backs below show both the order
    // by cardId and the choice by rarity.
    treasureCardManager->updateData({{"cards", {{{"cardId", 2}, {"rarity", 1}}, {{"cardId", 1}, {"rarity", 4}},
                                                {{"cardId", 3}, {"rarity", 9}}}}});
    show(type, json::object());
    ASSERT_TRUE(started(type));
    const auto& cards = as<TresureCardNewCardNotification>(type)->cards();
    ASSERT_EQ(cards.size(), 2u) << "rarity 9 has no style";
    // Card 1 comes first although it was dealt second, and its rarity 4 gives the legendary back.
    EXPECT_EQ(cards[0].image->url(), TresureCardNewCardNotification::backOf("legendary"));
    EXPECT_EQ(cards[1].image->url(), TresureCardNewCardNotification::backOf("normal"));
    // The fade strip over the cards: a plain box on the banner's background.
    const auto strips = [&] {
        // Only direct children of the background are counted, so boxes inside nested groups don't
        // matter.
        const auto& background = *view(type)->banner()->background;
        int count = 0;
        for (std::size_t i = 0; i < background.numChildren(); ++i)
            count += std::dynamic_pointer_cast<engine::Rect>(background.child(i)) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(strips(), 1);
    auto* fan = cards[0].image->getDisplayGroup()->parent();
    ASSERT_TRUE(fan);
    // Children are drawn in index order, so the lower index lies behind.
    EXPECT_LT(fan->indexOf(*cards[1].image->getDisplayGroup()), fan->indexOf(*cards[0].image->getDisplayGroup()))
        << "the second card lies behind the first";
    // Hidden before the new data, so the next show builds a fresh banner without the old cards.
    view(type)->forceHideNotification();
    // No new cards: texts only.
    treasureCardManager->updateData({{"cards", json::array()}});
    show(type, json::object());
    ASSERT_TRUE(started(type));
    EXPECT_TRUE(as<TresureCardNewCardNotification>(type)->cards().empty());
    EXPECT_EQ(view(type)->banner()->texts.size(), 2u);
    EXPECT_EQ(strips(), 0) << "no fade strip without cards: it would stand alone as a black bar";
}

// --- creators without a live caller ----------------------------------------------

TEST_F(FeatureBannerTest, TheCreatorsWithoutALiveCallerShowTheirBanners) {
    treasureCardManager->showNewCardNotificationBar();
    // Together with the direct call before it, this tries both ways to a new-card banner.
    treasureCardManager->updateData({{"cards", {{{"cardId", 1}, {"rarity", 1}}}}}, false, true);
    EXPECT_FALSE(view("tresureCardNewCard")) << "the feature is off: new cards bring no banner";

    EXPECT_FALSE(roadToVegasManager->showCurrentInfoNotificationBar()) << "no task runs";
    // The second task has status 1, so there is a running task and the creator now returns true.
    roadToVegasManager->journeyState = journey(3, {2, 1});
    EXPECT_TRUE(roadToVegasManager->showCurrentInfoNotificationBar());
    ASSERT_TRUE(started("roadtovegasv2Info"));
    view("roadtovegasv2Info")->tap();
    EXPECT_EQ(roadToVegasManager->calls.back(), "showRoadToVegas");
    // Lets the tapped banner slide out; its end is the first of the two counted below.
    engine::runtime().advance(500);

    boardgameManager->setThemeForTest("spooky");
    boardgameManager->showNotification();
    // The second end comes from the banner whose picture can't be loaded. Waiting for it leaves
    // the screen free for the next theme.
    ASSERT_TRUE(pumpIoUntil([] { return ends() == 2; })) << "no picture for the theme: it ends";
    boardgameManager->setThemeForTest("treasurehunt");
    boardgameManager->showNotification();
    ASSERT_TRUE(started("boardgameEvent"));
    auto banner = view("boardgameEvent")->banner();
    boardgameManager->showNotification();
    EXPECT_EQ(view("boardgameEvent")->banner(), banner) << "not over its own banner";
    // A banner of another type is asked for as well, since the check before covers only a repeat
    // of its own type.
    show("riskyBarRiskFail", json::object());
    EXPECT_EQ(view("boardgameEvent")->banner(), banner) << "locked in view";
    view("boardgameEvent")->tap();
    EXPECT_EQ(boardgameManager->calls.back(), "openBoardgame");
}

}  // namespace
