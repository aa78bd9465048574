// The biggest-winner ladder as the player reads it: the step tables of the
// three themes, their pulse, the overviews and the panels beside the slot
// with the climb-down ring, on the virtual clock with a fake picture cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/biggest-winner-inferno/GameViewTeaserClass.h"
#include "src/view/events-v2/biggest-winner/GameViewTeaserClass.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/view/events-v2/biggest-winner/progressRing.h"
#include "src/view/events-v2/biggest-winner/themes/layerComponents/tableComponent.h"
#include "src/view/events-v2/biggest-winner/themes/winOverview.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

constexpr const char* kData = "events/biggestWinner2Data";
const std::string kFolder = "src.view.events-v2.biggest-winner.themes.big-winner";

json step(double win, const char* status) { return {{"win", win}, {"reward", win / 2}, {"status", status}}; }
// Highest step first, as the table lists them: row 0 is the open 400, row 1 the active 300, rows 2
// and 3 the won ones. The left column shows the win and the right one the reward, which is half of
// it.
const json kFour = json::array({step(400, "open"), step(300, "active"), step(200, "won"), step(100, "won")});

json ladder(const json& steps, json progress = 40) {
    return {{"status", 200}, {"biggestWinnerData", {{"steps", steps}, {"climbProgress", std::move(progress)}}}};
}

struct Theme {
    const char* name;
    WinnerTableLook look;
};
// The default entry keeps the unframed look, and the tests branch on that flag. Other tests take
// index 1 as their framed look, so the order matters.
const Theme kThemes[] = {
    {"default", {}},
    {"inferno", {.framed = true, .images = "bigwinnerinferno/", .avatarMaskScale = 0.2, .avatarFrameX = -1}},
    {"olymp", {.framed = true, .images = "bigwinnerolymp/", .avatarMaskScale = 0.18, .avatarPictureY = 7}},
};

const engine::Paint& fillOf(const WinnerColumn::Row& row) { return row.text->field()->fill(); }

// Tables are built directly from step arrays, while panels and overviews get their ladder through
// the manager from a queued server reply. Time moves only when a test advances the runtime, so the
// millisecond values in the bodies are exact positions in the animations. The overviews are not
// registered here; a test that opens one does that first.
class BigWinnerViewsTest : public RemotePicturesTest {
protected:
    void TearDown() override {
        // Panels go before the base fixture is taken down. One that a test has already destroyed
        // is still in this list, so destroy() has to bear a second call.
        for (auto& t : made) t->destroy();
        RemotePicturesTest::TearDown();
    }
    bool load(const json& rule) {
        reply(kData, rule);
        // Counted before the request, so that an answer from an earlier load cannot end the wait.
        const auto before = answersOf(kData);
        bigWinnerManager->updateEventData();
        return waitForAnswersOf(kData, before + 1);
    }
    // The panel of the listed event's teaser record (source and slug added).
    template <class Panel>
    std::shared_ptr<Panel> panel(json record = json::object()) {
        record["slug"] = "big-winner";
        record["source"] = "biggest-winner";
        // This reply carries no ladder, so a new panel starts without steps. It also replaces a
        // reply queued earlier, which is why the tests load their ladder after making the panel.
        reply(kData, {{"status", 200}});
        const auto before = answersOf(kData);
        EXPECT_TRUE(heartbeatWith(json::array({{{"slug", "big-winner"},
                                                {"event_type", "big-winner"},
                                                {"end", dataManager->getServerTime() + 3600},
                                                {"outputData", {{"manager", "big-winner"}}},
                                                {"mobileTeasers", {{"gameviewteaser", record}}}}})));
        // The heartbeat that lists the event is itself what sets off the data request; nothing
        // here asks the manager for it.
        EXPECT_TRUE(waitForAnswersOf(kData, before + 1));
        auto p = std::make_shared<Panel>("big-winner", nullptr);
        made.push_back(p);
        p->inView(true);
        engine::runtime().advance(200);
        return p;
    }
    // A finger on the background, beside everything the overview shows.
    static void tapBackground() {
        // Four units inside the left and bottom edges, since y grows downwards. A screen of 320 x
        // 480 centred on 160, 240 gives the point 4, 476.
        const double x = kit::_screenCenterX() - kit::_screenWidth() / 2 + 4;
        const double y = kit::_screenCenterY() + kit::_screenHeight() / 2 - 4;
        engine::input::touchAt(x, y, engine::TouchPhase::Began);
        engine::input::touchAt(x, y, engine::TouchPhase::Ended);
    }
    // Counts over the whole test so far, not since the last showing: a second showing of the same
    // path that closes once brings the count to 2.
    std::size_t hides(const std::string& path) const {
        return std::count(events.begin(), events.end(), "ui.hideOverlay " + path);
    }

    std::vector<std::shared_ptr<Teaser>> made;
};

TEST_F(BigWinnerViewsTest, TheRingIsAPieFromTwelveOClockWithAVertexPerDegree) {
    auto ring = ProgressRing::init();
    // The angle is held between 0 and 360 and cut to whole degrees, and the outline has two
    // vertices more than that: 90.7 gives 90 + 2 = 92. Zero would leave two, too few for a
    // polygon, so the smallest pie has 3. NaN and negative angles end there too.
    struct Case {
        double degrees;
        std::size_t vertices;
    } cases[] = {{0, 3}, {-5, 3}, {180, 182}, {360, 362}, {90.7, 92},
                 // A progress far past the goal (once a vertex per 3.6 x climb) is the full circle.
                 {3.6 * 5e7, 362}, {1e300, 362}, {std::nan(""), 3}, {-1e300, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // One ring serves all the cases, so it also has to shrink back from the full circle to the
        // sliver.
        ring->update(c.degrees);
        EXPECT_EQ(ring->vertexCount(), c.vertices);
        const auto outline = ring->sector()->outline();
        // The centre sits on the origin, the first edge points up.
        const double cx = ring->sector()->x() + outline[0].x, cy = ring->sector()->y() + outline[0].y;
        EXPECT_NEAR(cx, 0, 1e-6);
        EXPECT_NEAR(cy, 0, 1e-6);
        EXPECT_NEAR(ring->sector()->x() + outline[1].x, 0, 1e-6);
        EXPECT_NEAR(ring->sector()->y() + outline[1].y, -125, 1e-6);
    }
    ring->destroy();
    EXPECT_FALSE(ring->view());
}

TEST_F(BigWinnerViewsTest, FourStepsShowTheirStatusInEachTheme) {
    dataManager->setAvatar("http://avatars.example/me.png");
    for (const auto& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        auto table = WinnerTable::createWinnerTable(kFour, theme.look);
        ASSERT_TRUE(table->tableLeft() && table->tableRight());
        const auto& left = table->tableLeft()->rows();
        const auto& right = table->tableRight()->rows();
        ASSERT_EQ(left.size(), 4u);
        // Row 0 is open and lies above the active step, so its win is masked, while its reward of
        // 200 stays readable in the right column.
        EXPECT_EQ(left[0].text->text(), "???") << "the wins beyond the next step stay hidden";
        EXPECT_EQ(right[0].text->text(), kit::Utils::formatNumber(200));
        EXPECT_EQ(left[1].text->text(), kit::Utils::formatNumber(300));
        EXPECT_EQ(left[1].text->field()->style().fontSize, 11);
        EXPECT_EQ(left[2].text->field()->style().fontSize, 9);
        EXPECT_EQ(fillOf(right[0]), kit::Utils::toPaint(kit::Utils::gradient("FFCC33", "FFCC33")));
        // Won rows are coloured by the look, framed or not; the reward colour checked above is the
        // same in all three themes.
        const auto won =
            theme.look.framed ? kit::Utils::gradient("9af241", "ffffff") : kit::Utils::gradient("88AB08", "D6F23F");
        EXPECT_EQ(fillOf(left[2]), kit::Utils::toPaint(won));
        EXPECT_NEAR(table->tableLeft()->rowY(1) - table->tableLeft()->rowY(0), 14.65, 1e-9);
        EXPECT_FALSE(left[0].bar);
        EXPECT_TRUE(left[1].bar);
        // The unframed look ends here: its won rows have bars too, and it has neither the bar with
        // the dots nor an avatar. The checks below hold for the framed themes.
        if (!theme.look.framed) {
            EXPECT_TRUE(left[2].bar && left[3].bar);
            EXPECT_FALSE(table->dotBar());
            EXPECT_FALSE(table->avatar());
            continue;
        }
        EXPECT_FALSE(left[2].bar) << "won rows have no bar in the framed themes";
        EXPECT_TRUE(left[1].shadow);
        EXPECT_EQ(table->tableLeft()->rowY(0), -33);
        EXPECT_EQ(table->tableLeft()->view()->x(), -48);
        EXPECT_EQ(table->dots().size(), 4u) << "blue, selected and two green";
        ASSERT_TRUE(table->avatar());
        // Row 2 is the topmost won row, so the avatar marks the highest step reached, 10 units
        // above that row's position.
        EXPECT_EQ(table->avatar()->y(), table->tableLeft()->rowY(2) - 10);
        // Avatar and dot bar scale in; after 1100 ms both have reached full size.
        engine::runtime().advance(1100);
        EXPECT_NEAR(table->avatar()->xScale(), 1, 0.01);
        EXPECT_NEAR(table->dotBar()->xScale(), 1, 0.01);
        table->destroy();
    }
}

TEST_F(BigWinnerViewsTest, BarsShortenDownTheTableAndATableWithoutWonStepsHasNoAvatar) {
    json ten = json::array();
    for (int i = 0; i < 10; ++i) ten.push_back(step(1000.0 * (10 - i), "won"));
    auto table = WinnerTable::createWinnerTable(ten);
    const auto& rows = table->tableLeft()->rows();
    ASSERT_EQ(rows.size(), 10u);
    auto length = [](const WinnerColumn::Row& row) {
        // The bar's first child is stretched by its scale, so its plain width alone would not show
        // the drawn length.
        const auto& stretched = row.bar->children().at(0);
        return stretched->width() * stretched->xScale();
    };
    // From 122 down to 87.8 is 34.2 over nine row gaps, 3.8 a row on average.
    EXPECT_NEAR(length(rows[0]), 122, 1e-6);
    EXPECT_NEAR(length(rows[9]), 87.8, 1e-6);
    EXPECT_NEAR(table->tableLeft()->rowY(9) - table->tableLeft()->rowY(0), 9 * 14.65, 1e-9);

    // The avatar belongs to a won row. With one active and one open step there is no place for it,
    // although the look is framed.
    auto ahead = WinnerTable::createWinnerTable(json::array({step(1, "active"), step(2, "open")}), kThemes[1].look);
    EXPECT_FALSE(ahead->avatar());
    EXPECT_EQ(ahead->dots().size(), 2u) << "blue and selected, no green";

    // An empty ladder still gives a table object with a view, but no columns, so callers have to
    // test the columns before using them.
    auto empty = WinnerTable::createWinnerTable(json::array());
    EXPECT_FALSE(empty->tableLeft());
    EXPECT_TRUE(empty->view()->children().empty());
}

TEST_F(BigWinnerViewsTest, ThePulseRunsUpTheRowsAndStartsAgainAfterFiveSeconds) {
    auto table = WinnerTable::createWinnerTable(kFour);
    const auto& rows = table->tableLeft()->rows();
    const auto& right = table->tableRight()->rows();
    const auto t0 = static_cast<std::int64_t>(engine::runtime().getTimer());
    // Moves the clock to a time counted from t0 by advancing just the difference: at(1500) after
    // at(999) runs 501 ms. The times have to be given in rising order.
    auto at = [t0](std::int64_t ms) {
        engine::runtime().advance(t0 + ms - static_cast<std::int64_t>(engine::runtime().getTimer()));
    };
    table->startIdle();
    // One millisecond before the last row starts at 1000, so nothing may have moved yet.
    at(999);
    EXPECT_EQ(rows[3].view->xScale(), 1);
    at(1500);
    // Row 3 is 500 ms into its pulse and at its peak. Row 2 started at 1300 and is 200 ms in, so
    // its scale lies between 1 and 1.1, and row 0 does not start before 1900.
    EXPECT_NEAR(rows[3].view->xScale(), 1.1, 0.01) << "the last row first";
    EXPECT_NEAR(right[3].view->xScale(), 1.1, 0.01) << "both columns together";
    EXPECT_NEAR(rows[3].view->x(), rows[3].restX - 1, 0.01) << "outward";
    EXPECT_GT(rows[2].view->xScale(), 1.0) << "the row above 300 ms later";
    EXPECT_LT(rows[2].view->xScale(), 1.1);
    EXPECT_EQ(rows[0].view->xScale(), 1);
    at(2100);
    EXPECT_NEAR(rows[3].view->xScale(), 1, 0.01);
    // Rows 3, 2, 1, 0 start at 1000, 1300, 1600, 1900; the next round 5000 ms after row 0.
    at(6899);
    EXPECT_EQ(rows[3].view->xScale(), 1);
    at(7400);
    EXPECT_NEAR(rows[3].view->xScale(), 1.1, 0.01);
    table->destroy();
    EXPECT_TRUE(table->view()->isRemoved());
}

TEST_F(BigWinnerViewsTest, TheOverviewClosesOnceAndWithoutStepsAtOnce) {
    registerBigWinnerOverviews(uiManager->overlays());
    const std::string path = kFolder + ".winOverview";
    uiManager->showOverlay(path);
    // No ladder has been loaded in this test, so the overlay has nothing to show and hides itself.
    engine::runtime().advance(10);
    EXPECT_EQ(hides(path), 1u) << "no ladder: closed within 10 ms";

    ASSERT_TRUE(load(ladder(kFour)));
    uiManager->showOverlay(path);
    auto overview = std::dynamic_pointer_cast<BigWinnerWinOverview>(uiManager->overlays().made(path));
    ASSERT_TRUE(overview && overview->view() && overview->table());
    engine::runtime().advance(800);
    ASSERT_TRUE(engine::input::tap(*overview->mainButton()));
    engine::runtime().advance(50);
    // The second tap falls into the closing animation. Whether it is taken is left open; what
    // counts is that the overlay is hidden once.
    engine::input::tap(*overview->mainButton());
    EXPECT_TRUE(overview->closing());
    engine::runtime().advance(400);
    EXPECT_EQ(hides(path), 2u) << "two taps, one closing";
    EXPECT_FALSE(overview->view());
}

TEST_F(BigWinnerViewsTest, OnlyTheOlympOverviewShowsTheClimbDownNoticeFirst) {
    registerBigWinnerOverviews(uiManager->overlays());
    ASSERT_TRUE(load(ladder(kFour)));
    for (const char* theme : {"", "-inferno"}) {
        SCOPED_TRACE(theme);
        const std::string path = kFolder + theme + ".winOverview";
        // Both themes get the same parameter as olymp below but go straight to the table.
        uiManager->showOverlay(path, OverlayParams(json{{"showClimbDownLayer", true}}));
        auto overview = std::dynamic_pointer_cast<BigWinnerWinOverview>(uiManager->overlays().made(path));
        ASSERT_TRUE(overview && overview->mainButton());
        EXPECT_FALSE(overview->climbDown());
        tapBackground();
        engine::runtime().advance(400);
        // Each theme has its own path, so the count starts from 0 in both rounds.
        EXPECT_EQ(hides(path), 1u) << "the darkener closes from the start";
    }
    const std::string path = kFolder + "-olymp.winOverview";
    uiManager->showOverlay(path, OverlayParams(json{{"showClimbDownLayer", true}}));
    auto overview = std::dynamic_pointer_cast<BigWinnerWinOverview>(uiManager->overlays().made(path));
    ASSERT_TRUE(overview && overview->climbDown());
    EXPECT_FALSE(overview->mainButton());
    tapBackground();
    engine::runtime().advance(400);
    EXPECT_EQ(hides(path), 0u) << "the notice takes no background taps";
    auto button = overview->climbDown()->findByName(BigWinnerWinOverview::kClimbDownButton);
    ASSERT_TRUE(button);
    ASSERT_TRUE(engine::input::tap(*button));
    // Checked without advancing the clock: the tap itself removes the notice and builds the
    // overview in its place.
    EXPECT_FALSE(overview->climbDown());
    ASSERT_TRUE(overview->mainButton()) << "the overview comes in";
    engine::runtime().advance(600);
    // This tap comes 600 ms after the overview began to enter and is ignored. The next one, at
    // 1000 ms, is accepted and closes it.
    tapBackground();
    engine::runtime().advance(400);
    EXPECT_EQ(hides(path), 0u) << "not before the right table is in";
    tapBackground();
    engine::runtime().advance(400);
    EXPECT_EQ(hides(path), 1u);
}

TEST_F(BigWinnerViewsTest, ThePanelShowsTheNextStepAndSetsTheRingOnEveryCall) {
    auto p = panel<GameViewTeaserBiggestWinner>();
    ASSERT_TRUE(p->ring());
    EXPECT_EQ(p->stepAmountText(), "-") << "no ladder yet";
    EXPECT_EQ(p->ring()->vertexCount(), 3u) << "progress 0: the sliver";
    EXPECT_EQ(p->ring()->view()->name(), GameViewTeaserBiggestWinner::kRing);

    ASSERT_TRUE(load(ladder(kFour, 50)));
    EXPECT_EQ(p->stepAmountText(), kit::Utils::formatNumber(300));
    // A progress of 50 makes 50 x 3.6 = 180 degrees, which gives 182 vertices.
    EXPECT_EQ(p->ring()->vertexCount(), 182u) << "a half disc";
    // A marker written over the label shows whether the panel sets the text again. The step is
    // still 300, so the marker has to survive the update while the ring follows the new progress.
    p->amount()->setText("touched");
    bigWinnerManager->setClimbDownProgress(100);
    EXPECT_EQ(p->stepAmountText(), "touched") << "an unchanged step leaves the text";
    EXPECT_EQ(p->ring()->vertexCount(), 362u);
    bigWinnerManager->setClimbDownProgress(nullptr);
    EXPECT_EQ(p->ring()->vertexCount(), 3u) << "none counts as 0";

    // A second panel made while the first lives keeps its own listener.
    auto second = panel<GameViewTeaserBiggestWinner>();
    // Removing the first panel must not take the second one's listener along. The step of 7
    // reaches the second panel only if its listener is still registered.
    p->destroy();
    ASSERT_TRUE(load(ladder(json::array({step(7, "active")}))));
    EXPECT_EQ(second->stepAmountText(), kit::Utils::formatNumber(7));
}

TEST_F(BigWinnerViewsTest, PicturesComeFromTheThemeFolderWithTheLocalizedLogo) {
    auto p = panel<GameViewTeaserBiggestWinner>({{"theme", "chip-olymp"}, {"multilanguage_logo", true}});
    // With the multilanguage flag the logo's file name ends in the short locale, while the timer
    // background has one name for all languages.
    const std::string logo = "events/chip-olymp/ingame/logo/logo_" + localizationManager->getLocaleShort() + ".png";
    EXPECT_EQ(requestsOf(logo), 1u);
    EXPECT_EQ(requestsOf("events/chip-olymp/ingame/timer-bg.png"), 1u);

    // A theme that would lead out of the events folder is refused before any content is built.
    auto unsafe = panel<GameViewTeaserBiggestWinner>({{"theme", "../x"}});
    EXPECT_FALSE(unsafe->content()) << "an unsafe folder loads nothing";
}

TEST_F(BigWinnerViewsTest, TheInfernoPanelHasNoRingAndLaunchesFreshSprites) {
    auto p = panel<GameViewTeaserBiggestWinnerInferno>();
    ASSERT_TRUE(p->content());
    EXPECT_FALSE(p->ring());
    ASSERT_TRUE(p->batGroup());
    engine::runtime().advance(100);
    EXPECT_EQ(p->batGroup()->children().size(), 3u) << "three at the build";
    engine::runtime().advance(GameViewTeaserBiggestWinnerInferno::kBatEveryMs);
    // One interval later at least one more sprite has been added to the first three.
    EXPECT_GE(p->batGroup()->children().size(), 4u);
    // The sprites show only on the panel's background.
    ASSERT_TRUE(p->bg());
    // The sprites' parent is a clipping container, as tall as the background and no wider, so a
    // sprite flying past the edge is cut off there.
    const auto* clip = dynamic_cast<const engine::Container*>(p->batGroup()->parent());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->height(), p->bg()->height());
    EXPECT_LE(clip->width(), p->bg()->width());
    // A restart launches its own three at once.
    const auto before = p->batGroup()->children().size();
    p->startAnimation();
    // No time passes between the two counts, so the three new sprites come from the call itself,
    // and those already flying stay.
    EXPECT_EQ(p->batGroup()->children().size(), before + 3);
    p->inView(false);
    const auto flying = p->batGroup()->children().size();
    engine::runtime().advance(GameViewTeaserBiggestWinnerInferno::kBatEveryMs * 3);
    // Sprites already in the air may finish during the three intervals, so the number may fall but
    // not rise.
    EXPECT_LE(p->batGroup()->children().size(), flying) << "none launched out of view";
}

TEST_F(BigWinnerViewsTest, APlainHttpAvatarKeepsThePlaceholder) {
    dataManager->setAvatar("http://avatars.example/me.png");
    auto table = WinnerTable::createWinnerTable(kFour, kThemes[1].look);
    ASSERT_TRUE(table->avatar());
    engine::runtime().advance(1000);
    // The avatar group exists all the same, because the placeholder fills it without a request.
    EXPECT_EQ(requests.size(), 0u) << "nothing is fetched for it";
    table->destroy();
}

}  // namespace
