// The jackpot journey beside the slot with the pack and the journey from the
// test server, on the virtual clock: the panel's side views by status and
// slot, its countdown and shadow; the map's node looks and taps; the task
// rows' states, the joker finish and the collect; the end layer's layouts,
// its single collect, reveal and refresh; a logout mid-sequence; with
// pictures of the panel, a task view and the end layer.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/jackpot-journey/components/map.h"
#include "src/view/jackpot-journey/components/node.h"
#include "src/view/jackpot-journey/event-display.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/layers/end-journey.h"
#include "src/view/jackpot-journey/mapViewComp.h"
#include "src/view/jackpot-journey/subviews/sideViews.h"
#include "src/view/jackpot-journey/subviews/smallTaskView.h"
#include "src/view/jackpot-journey/subviews/taskView.h"
#include "tests/src/events/JackpotJourneyTestBase.h"
#include "tests/src/remote/FakePictures.h"

using nlohmann::json;

namespace {

using namespace jjtest;

// Places the journey panel on the stage beside a slot and follows it from the server's records to
// what is drawn and tapped. load() brings a journey into the shared manager, openPanel() builds
// the panel on top of it, and manager events then open and close its side views. Task pushes and
// map updates are drawn at the next frame, so a test advances the clock between a change and its
// check. The end layer tests reuse the same fixture and records, but open an overlay through the
// manager instead of the panel.
constexpr const char* kTasks = "journey3/node/tasks/get";
constexpr const char* kFinish = "journey3/node/task/finish";
constexpr const char* kTaskCollect = "journey3/node/task/collect";
constexpr const char* kRewardCollect = "journey3/node/reward/collect";
constexpr const char* kGame = "book-of-glimmer";

// The defaults describe a plain game node with three stars, none earned. The achieved and the
// collected stars are separate counts, and starsMin goes into the nested requirements as the
// server sends it.
json node(int slug, const char* status, const char* type, const char* game = "", double total = 3, double achieved = 0,
          double collected = 0, json rewards = json::array(), double starsMin = 0) {
    return {{"slug", std::to_string(slug)}, {"status", status},     {"type", type},
            {"game", game},                 {"starsTotal", total},  {"starsAchieved", achieved},
            {"starsCollected", collected},  {"rewards", rewards},   {"requirements", {{"starsMin", starsMin}}}};
}

json chips(int amount) { return {{"type", "chips"}, {"amount", amount}}; }

// Goal and progress are independent here: the goal stays 25 while the progress defaults to 40 and
// reaches 100 for an achieved task.
json task(const std::string& id, const char* status, double progress = 40, const std::string& title = "Spin 25 times") {
    return {{"id", id}, {"status", status}, {"type", "spin"}, {"goal", 25}, {"progress", progress},
            {"i18nTitle", title}, {"rewards", json::array({chips(1000)})}};
}

class JackpotJourneyPanelTest : public JackpotJourneyViewsTest {
protected:
    void SetUp() override {
        JackpotJourneyViewsTest::SetUp();
        // Game thumbnails from the virtual clock's file cache.
        ASSERT_TRUE(pictures.install(fixturesDir()));
    }
    void TearDown() override {
        // The picture source goes first and the base fixture last. The panel is destroyed
        // explicitly, because the stage holds its view as well and dropping the pointer alone
        // would not remove it. One test has already destroyed its panel by now, so destroy() must
        // bear a second call.
        remotefiles::setSource({});
        if (panel) panel->destroy();
        panel.reset();
        // The game manager is shared, and the slug left in it would make the next test's panel
        // believe that a slot is being played.
        gameManager->setLastStartedSlug("");
        JackpotJourneyViewsTest::TearDown();
    }
    // The journey with the pack's map file (its node places), the stars
    // collected of the total and the nodes given.
    static json journeyOf(const char* status, json nodes, double collected = 2, double total = 9,
                          double finishPrice = 2) {
        return {{"status", status},
                {"map", "jackpot-journey"},
                {"starsTotal", total},
                {"starsCollected", collected},
                {"expired", static_cast<double>(dataManager->getServerTime()) + 3600},
                {"jokerPrices", {{"expireUnlock", 5}, {"taskFinish", finishPrice}}},
                {"nodes", std::move(nodes)}};
    }
    // One node for each look the map knows. Node 2 needs 12 stars, node 3 holds two rewards of
    // which the last counts for its view, and node 7 is the final one with three rewards. Its slug
    // equals the number of nodes, which the final collect relies on.
    static json everyKind() {
        return json::array({node(1, "running", "task-game", kGame, 3, 1, 1), node(2, "restricted", "task-game", "glimmer-tower", 3, 0, 0, json::array(), 12),
                            node(3, "running", "reward-milestone", "", 0, 0, 0, json::array({chips(500), chips(50000)})),
                            node(4, "running", "task-video"), node(5, "finished", "task-game", "glimmer-tower", 3, 0, 3),
                            node(6, "locked", "task-game", "glimmer-tower"),
                            node(7, "locked", "reward-final", "", 0, 0, 0, json::array({chips(1), chips(2), chips(3)}))});
    }
    bool load(const json& data) {
        reply(kGet, {{"status", 200}, {"data", data}});
        // Taken before init, so a second load in one test waits for its own answer and not for an
        // earlier one.
        const auto before = answersOf(kGet);
        jackpotJourneyManager->init();
        return waitForAnswersOf(kGet, before + 1);
    }
    void openPanel() {
        // The panel reports its closing through this callback, which counts into the fixture. The
        // view has to be put on the stage and placed by its owner.
        panel = JourneyEventDisplay::init(55, [this] { ++closes; });
        engine::stage().root()->insert(panel->getView());
        panel->getView()->setPosition(55, engine::displayMetrics().contentHeight / 2);
    }
    // Null without a panel, without a side view and also when another kind of side view is open,
    // so it tells the views apart.
    std::shared_ptr<JourneyTaskView> taskView() const {
        return panel ? std::dynamic_pointer_cast<JourneyTaskView>(panel->sideView()) : nullptr;
    }
    // The task view's rows once its tasks are there.
    bool waitForRows(std::size_t count) const {
        return engine::runtime().runUntil([this, count] { return taskView() && taskView()->rows().size() == count; },
                                          10000);
    }
    // Looks the node up afresh at each call. A new layout replaces the node objects, so a pointer
    // kept from before would show the old look.
    std::shared_ptr<JourneyNode> mapNode(const std::string& slug) const {
        const auto& map = panel->mapView()->map();
        if (!map) return nullptr;
        for (const auto& n : map->nodes()) {
            if (n->record().slug == slug) return n;
        }
        return nullptr;
    }
    // A node gets its button once its picture is there, which takes some frames even from the
    // cache.
    bool waitForThumbnails() const {
        return engine::runtime().runUntil([this] { return mapNode("1") && mapNode("1")->hasButton(); }, 10000);
    }
    // Hands the tap straight to the named object without a position, so it does not prove that a
    // finger would hit it. The tap areas are measured separately in the task row test.
    static bool tapIn(const std::shared_ptr<engine::Group>& group, const std::string& name) {
        auto object = group ? group->findByName(name) : nullptr;
        if (!object) return false;
        object->deliverTap(engine::TapEvent{});
        return true;
    }
    std::size_t heardTimes(const std::string& event) const {
        return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), event));
    }

    FakePictures pictures;
    std::shared_ptr<JourneyEventDisplay> panel;
    int closes = 0;
};

TEST_F(JackpotJourneyPanelTest, ShownByStatusAndSlotThePanelOpensTheStartTheTasksOrOnlyScrolls) {
    struct Case {
        const char* status;
        const char* playing;
        bool start, tasks;
    };
    // A journey that is not running opens the start view whatever is played. While it runs, the
    // tasks open only if the played slot has a running node: glimmer-tower belongs to nodes 2, 5
    // and 6, which are restricted, finished and locked, so nothing opens.
    for (const Case c : {Case{"locked", kGame, true, false}, Case{"finished", kGame, true, false},
                         Case{"running", kGame, false, true}, Case{"running", "glimmer-tower", false, false}}) {
        SCOPED_TRACE(std::string(c.status) + " " + c.playing);
        dataManager->setGames(json::array({{{"slug", kGame}}, {{"slug", "glimmer-tower"}}}));
        // Set before the panel is opened, because this slug is what the panel takes for the slot
        // being played.
        gameManager->setLastStartedSlug(c.playing);
        ASSERT_TRUE(load(journeyOf(c.status, everyKind())));
        openPanel();
        // Loading and building fire events of their own. Clearing here leaves those of
        // inView(true) to be counted.
        heard.clear();
        panel->inView(true);
        EXPECT_EQ(heardTimes("showStart"), c.start ? 1u : 0u);
        EXPECT_EQ(heardTimes("scrollToNode"), 1u);
        // Fired for the played running node; an open start view takes it not.
        EXPECT_EQ(heardTimes("showTasks"), std::string(c.playing) == kGame ? 1u : 0u);
        EXPECT_EQ(std::dynamic_pointer_cast<JourneyStartView>(panel->sideView()) != nullptr, c.start);
        EXPECT_EQ(taskView() != nullptr, c.tasks);
        EXPECT_FALSE(panel->shadowShown()) << "outside the slot scene";
        engine::runtime().advance(600);
        EXPECT_EQ(panel->countdownShown(), std::string(c.status) == "running");
        if (c.tasks) {
            ASSERT_TRUE(waitForRows(3));
            EXPECT_FALSE(taskView()->hasToSlot()) << "the slot being played";
            // Shown again with the view open: the same view stays.
            const auto open = panel->sideView();
            panel->inView(false);
            engine::runtime().advance(600);
            EXPECT_FALSE(panel->countdownShown()) << "hidden while the panel is";
            panel->inView(true);
            EXPECT_EQ(panel->sideView(), open);
            engine::runtime().advance(2000);
            ASSERT_TRUE(waitForThumbnails());
            EXPECT_TRUE(picture("journey-panel.png"));
            // Any hide event closes whichever view is open.
            jackpotJourneyManager->updateListenerCallBack("hideStart", nullptr);
            EXPECT_FALSE(panel->sideView());
            EXPECT_FALSE(open->isDestroyed()) << "it slides out first";
            engine::runtime().advance(500);
            EXPECT_TRUE(open->isDestroyed());
        }
        // Each case builds its own panel. A panel left alive would go on hearing the shared
        // manager's events in the next round.
        panel->destroy();
        panel.reset();
    }
}

TEST_F(JackpotJourneyPanelTest, NodesShowTheirStarsAndStateAndTapByType) {
    // Six collected stars for the whole map, which is the first number in the "6/12" shown at node
    // 2.
    ASSERT_TRUE(load(journeyOf("running", everyKind(), 6)));
    openPanel();
    ASSERT_TRUE(waitForThumbnails());
    // Nodes 1 and 6 belong to different games, so both pictures have to arrive before the looks
    // are compared.
    ASSERT_TRUE(engine::runtime().runUntil([this] { return mapNode("6") && mapNode("6")->hasButton(); }, 10000));
    struct Look {
        const char* slug;
        int lit;
        bool badge, blocked, running;
    };
    // Lit stars follow the collected count and the badge the achieved one. Node 5 has 3 collected
    // and 0 achieved, so it shows three stars and no badge; node 1 has 1 and 1 and shows both.
    // Restricted, locked and finished nodes take no tap.
    for (const Look l : {Look{"1", 1, true, false, true}, Look{"5", 3, false, true, false},
                         Look{"3", 0, false, false, true}, Look{"7", 0, false, true, false},
                         Look{"2", 0, false, true, false}}) {
        SCOPED_TRACE(l.slug);
        const auto n = mapNode(l.slug);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->litStars(), l.lit);
        EXPECT_EQ(n->nodeBadgeShown(), l.badge);
        EXPECT_EQ(n->tapBlocked(), l.blocked);
        EXPECT_EQ(n->isRunningLook(), l.running);
    }
    auto required = std::dynamic_pointer_cast<engine::Group>(mapNode("2")->view()->findByName("jj.node.required"));
    ASSERT_TRUE(required);
    // The count is the last child of the group: stars collected on the map, then the stars node 2
    // requires.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(required->children().back())->text(), "6/12");

    heard.clear();
    // Called on the node itself. The event it fires opens the task view at once, without a frame
    // in between.
    mapNode("4")->onTap();
    ASSERT_EQ(heard, std::vector<std::string>{"showTasks"});
    ASSERT_TRUE(taskView());
    EXPECT_TRUE(find(std::string(JourneyTaskView::kName) + ".video"));
    EXPECT_FALSE(taskView()->hasToSlot()) << "a video node";

    // The scroll comes once after a build.
    const auto& map = panel->mapView()->map();
    ASSERT_TRUE(map);
    const auto* first = jackpotJourneyManager->getNodeBySlug("1");
    // The first call uses up the one scroll a build allows, so the second reports false and leaves
    // the player's own scrolling alone.
    EXPECT_TRUE(map->scrollToNode(*first));
    EXPECT_FALSE(map->scrollToNode(*first));
    const auto* top = jackpotJourneyManager->getNodeBySlug("7");
    // The target for the last node is capped at the padding, so the map is not moved beyond its
    // edge.
    EXPECT_LE(map->scrollTarget(*top), map->verticalPadding());

    // A finished map greys and blocks every node.
    ASSERT_TRUE(load(journeyOf("finished", everyKind(), 6)));
    // The map lays its nodes out again at the next frame.
    ASSERT_TRUE(engine::runtime().runUntil([this] { return mapNode("1") && mapNode("1")->tapBlocked(); }, 10000));
    // These three nodes are still marked as running in the record, so the block comes from the
    // map's status and not from their own.
    for (const char* slug : {"1", "3", "4"}) {
        SCOPED_TRACE(slug);
        EXPECT_TRUE(mapNode(slug)->tapBlocked());
        EXPECT_FALSE(mapNode(slug)->isRunningLook());
    }
}

// A push names many nodes, and each asks for the map: it is laid out once,
// at the next frame, with the stars the last of them brought.
TEST_F(JackpotJourneyPanelTest, ManyPushedStarCountsLayTheMapOutOnceAtTheNextFrame) {
    ASSERT_TRUE(load(journeyOf("running", json::array({node(1, "running", "task-game", kGame, 3, 0, 0)}), 6)));
    openPanel();
    ASSERT_TRUE(engine::runtime().runUntil([this] { return mapNode("1") != nullptr; }, 10000));
    const auto before = mapNode("1");
    EXPECT_FALSE(before->nodeBadgeShown());
    // The first 499 pushes carry 0 stars and the last carries 2. The badge can therefore appear
    // only if the layout uses the latest count.
    for (int i = 0; i < 500; ++i) jackpotJourneyManager->updateStars(json("1"), json(i < 499 ? 0 : 2));
    // The same object as before means that no push has rebuilt the map yet. A rebuild for each
    // push would lay it out 500 times.
    EXPECT_EQ(mapNode("1"), before) << "no layout before the frame";
    ASSERT_TRUE(engine::runtime().runUntil([&] { return mapNode("1") && mapNode("1") != before; }, 1000));
    EXPECT_TRUE(mapNode("1")->nodeBadgeShown());
}

TEST_F(JackpotJourneyPanelTest, ARequiredStarCountOutOfRangeShowsNoGarbage) {
    ASSERT_TRUE(load(journeyOf("running", json::array({node(1, "running", "task-game", kGame, 3, 1, 1),
                                                       node(2, "restricted", "task-game", "glimmer-tower", 3, 0, 0,
                                                            json::array(), 1e300)}),
                               6)));
    openPanel();
    ASSERT_TRUE(engine::runtime().runUntil([this] { return mapNode("2") != nullptr; }, 10000));
    auto required = std::dynamic_pointer_cast<engine::Group>(mapNode("2")->view()->findByName("jj.node.required"));
    ASSERT_TRUE(required);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(required->children().back())->text(), "6/0");
}

TEST_F(JackpotJourneyPanelTest, TaskRowsFollowTheirTaskThroughTheJokerFinishAndTheCollect) {
    dataManager->setGames(json::array({{{"slug", kGame}}}));
    ASSERT_TRUE(load(journeyOf("running", everyKind())));
    openPanel();
    panel->inView(true);
    const std::string long44(44, 'x');
    struct Rows {
        json tasks;
        std::vector<std::string> ids;
    };
    // Task 2 missing; four tasks; titles of 44 and 45 letters, some not ASCII.
    const std::string umlauts = "\xC3\xA4\xC3\xB6\xC3\xBC";
    // The first round has a hole in its list: the empty entry is skipped and "c" moves up. The
    // second has four tasks, of which the view shows the first three.
    for (const Rows& r : {Rows{json::array({task("a", "running"), nullptr, task("c", "achieved")}), {"a", "c"}},
                          Rows{json::array({task("a", "running", 40, umlauts + std::string(41, 'x')),
                                            task("b", "running", 40, umlauts + std::string(42, 'x')),
                                            task("c", "collected"), task("d", "running")}),
                               {"a", "b", "c"}}}) {
        reply(kTasks, {{"status", 200}, {"data", r.tasks}});
        // The event is fired directly, so the view opens although node 6 is locked and would not
        // take a tap.
        jackpotJourneyManager->updateListenerCallBack("showTasks", {{"nodeSlug", "6"}, {"gameSlug", "glimmer-tower"}});
        ASSERT_TRUE(waitForRows(r.ids.size()));
        EXPECT_TRUE(taskView()->hasToSlot()) << "another game than the one played";
        std::vector<std::string> ids;
        for (const auto& row : taskView()->rows()) ids.push_back(row->task().id);
        EXPECT_EQ(ids, r.ids);
        engine::runtime().advance(1000);
        // Rows stand 50 apart by their place in the view and not in the server's list, so the
        // skipped task leaves no gap.
        EXPECT_DOUBLE_EQ(taskView()->rows()[1]->getView()->y() - taskView()->rows()[0]->getView()->y(), 50);
        if (r.ids.size() == 3) {
            EXPECT_EQ(taskView()->rows()[0]->titleSize(), 8) << "44 characters";
            EXPECT_EQ(taskView()->rows()[1]->titleSize(), 7) << "45 characters";
        }
        jackpotJourneyManager->updateListenerCallBack("hideTasks", nullptr);
        engine::runtime().advance(500);
        // Both rounds use node 6. The reset drops its fetched tasks, so the next round asks the
        // server again and gets its own list.
        jackpotJourneyManager->reset();
        ASSERT_TRUE(load(journeyOf("running", everyKind())));
    }

    // Node 1 of the default tasks: running, achieved, collected.
    reply(kTasks, {{"status", 200}, {"data", json::array({task("spin-25", "running"), task("win-10000", "achieved"),
                                                          task("bet-50", "collected")})}});
    jackpotJourneyManager->updateListenerCallBack("showTasks", {{"nodeSlug", "1"}, {"gameSlug", kGame}});
    ASSERT_TRUE(waitForRows(3));
    engine::runtime().advance(1000);
    EXPECT_TRUE(picture("journey-taskview.png"));
    // A copy of the list, which keeps the rows alive after the view and the panel are gone. The
    // last checks of this test ask them then.
    const auto rows = taskView()->rows();
    const auto& running = rows[0];
    EXPECT_EQ(running->drawnState(), "running");
    EXPECT_EQ(rows[1]->drawnState(), "achieved");
    EXPECT_EQ(rows[2]->drawnState(), "collected");

    // A finger finds each tap area where its control is drawn: the joker button's centred 30 left of and
    // 10 below its picture, yes and no on a quarter and three quarters of the joker face.
    {
        const auto centre = [&](const char* name) {
            auto object = running->getView()->findByName(name);
            // An ASSERT would have to return nothing, which a lambda with a result cannot do. The
            // missing object is reported here and a pair of zeros is returned instead.
            EXPECT_TRUE(object) << name;
            if (!object) return std::pair<double, double>{0, 0};
            const auto box = object->contentBounds();
            return std::pair<double, double>{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
        };
        const auto [pictureX, pictureY] = centre("jackpotjourney/taskview/joker_btn_active");
        const auto [switchX, switchY] = centre("jj.taskrow.jokerbutton");
        EXPECT_NEAR(switchX, pictureX - 30, 0.5);
        EXPECT_NEAR(switchY, pictureY + 10, 0.5);
        const auto face = running->getView()->findByName("jj.taskrow.joker")->contentBounds();
        // Yes and no each sit in the middle of one half of the face. On a face 80 wide the quarter
        // is 20, so yes is centred at 20 and no at 60 from the left edge.
        const double quarter = (face.xMax - face.xMin) / 4;
        EXPECT_NEAR(centre("jj.taskrow.yes").first, face.xMin + quarter, 1);
        EXPECT_NEAR(centre("jj.taskrow.no").first, face.xMax - quarter, 1);
    }

    // Pushed progress of another task changes nothing; of its own moves the bar.
    jackpotJourneyManager->updateTasks("1", json::array({{{"id", "bet-50"}, {"progress", 100}}}));
    engine::runtime().advance(20);  // rows follow their task at the next frame
    // Still the 40 that task() gave it, although a push for the same node has gone through.
    EXPECT_EQ(running->task().progress, 40);
    jackpotJourneyManager->updateTasks("1", json::array({{{"id", "spin-25"}, {"progress", 60}}}));
    engine::runtime().advance(20);  // rows follow their task at the next frame
    EXPECT_EQ(running->task().progress, 60);

    // The joker finish: one request, the joker face until the update.
    ASSERT_TRUE(tapIn(running->getView(), "jj.taskrow.jokerbutton"));
    EXPECT_TRUE(running->jokerFaceShown());
    // The face with yes and no has to survive the refusal, since the next tap on yes is made on
    // the same face.
    reply(kFinish, {{"status", 500}});
    ASSERT_TRUE(tapIn(running->getView(), "jj.taskrow.yes"));
    ASSERT_TRUE(waitForAnswersOf(kFinish, 1));
    engine::runtime().advance(100);
    EXPECT_TRUE(running->jokerFaceShown()) << "a failed finish keeps the face";
    // The reply to a finish is a list of task updates, and it turns the row to achieved without a
    // push.
    reply(kFinish, {{"status", 200}, {"data", json::array({{{"id", "spin-25"}, {"status", "achieved"}, {"progress", 100}}})}});
    ASSERT_TRUE(tapIn(running->getView(), "jj.taskrow.yes"));
    // Tapped again while the first request is still open, so it must send nothing. The total of
    // two is the refused finish plus this one.
    ASSERT_TRUE(tapIn(running->getView(), "jj.taskrow.yes"));
    EXPECT_TRUE(running->jokerFaceShown());
    ASSERT_TRUE(waitForAnswersOf(kFinish, 2));
    engine::runtime().advance(500);
    EXPECT_EQ(answersOf(kFinish), 2u) << "one finish until its answer";
    EXPECT_EQ(bodyOf(kFinish, 1)["slug"], "1");
    EXPECT_EQ(bodyOf(kFinish, 1)["taskId"], "spin-25");
    EXPECT_EQ(running->drawnState(), "achieved");

    // The collect: one request, then collected; a collected row takes no tap.
    ASSERT_TRUE(tapIn(rows[1]->getView(), "jj.taskrow.background"));
    ASSERT_TRUE(tapIn(rows[1]->getView(), "jj.taskrow.background"));
    ASSERT_TRUE(waitForAnswersOf(kTaskCollect, 1));
    engine::runtime().advance(500);
    EXPECT_EQ(answersOf(kTaskCollect), 1u);
    EXPECT_EQ(rows[1]->drawnState(), "collected") << "the default reply collects win-10000";
    EXPECT_TRUE(rows[1]->getView()->findByName("jj.taskrow.check"));

    // Destroyed as the view slides out: no row reacts afterwards.
    jackpotJourneyManager->updateListenerCallBack("hideTasks", nullptr);
    // Destroyed right after the hide, while the view is still sliding out. The rows must go with
    // the panel and not wait for the end of the slide.
    panel->destroy();
    for (const auto& row : rows) EXPECT_TRUE(row->isDestroyed());
    // The rows are still held by the copy above, so a listener or timer left in one of them would
    // act on this push or in the second that follows.
    jackpotJourneyManager->updateTasks("1", json::array({{{"id", "spin-25"}, {"status", "achieved"}}}));
    engine::runtime().advance(20);  // rows follow their task at the next frame
    engine::runtime().advance(1000);
}

TEST_F(JackpotJourneyPanelTest, WithoutAFinishPriceARunningRowStaysEmptyUntilItsTaskIsAchieved) {
    // The last argument is the finish price. At 0 there is no joker finish to offer, so a running
    // task has nothing to draw and its row takes no height.
    ASSERT_TRUE(load(journeyOf("running", everyKind(), 2, 9, 0)));
    openPanel();
    reply(kTasks, {{"status", 200}, {"data", json::array({task("a", "running")})}});
    jackpotJourneyManager->updateListenerCallBack("showTasks", {{"nodeSlug", "1"}, {"gameSlug", kGame}});
    ASSERT_TRUE(waitForRows(1));
    const auto row = taskView()->rows()[0];
    EXPECT_EQ(row->drawnState(), "");
    EXPECT_EQ(row->getHeight(), 0);
    jackpotJourneyManager->updateTasks("1", json::array({{{"id", "a"}, {"status", "achieved"}, {"progress", 100}}}));
    engine::runtime().advance(20);  // rows follow their task at the next frame
    // The same row object draws itself once the push arrives; no new row is needed.
    EXPECT_EQ(row->drawnState(), "achieved");
}

TEST_F(JackpotJourneyPanelTest, TheMilestoneViewShowsTheLastRewardAndClosesOnlyAfterItsCollect) {
    ASSERT_TRUE(load(journeyOf("running", everyKind())));
    openPanel();
    // Node 3 carries 500 and 50000 chips. The view shows one reward, the last in the list.
    jackpotJourneyManager->updateListenerCallBack("showMilestoneReward", {{"nodeSlug", "3"}});
    auto view = std::dynamic_pointer_cast<JourneyMilestoneView>(panel->sideView());
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->shownReward());
    // The expected amount is built by the same icon code, so the test does not depend on how
    // amounts are written. The icon belongs to no view and is destroyed by hand.
    const auto expected = rewardIcon::createItem(chips(50000));
    EXPECT_EQ(view->shownReward()->getAmountText(), expected->getAmountText());
    expected->destroy();
    reply(kRewardCollect, {{"status", 500}});
    ASSERT_TRUE(tap(std::string(JourneyMilestoneView::kName) + ".collect"));
    ASSERT_TRUE(waitForAnswersOf(kRewardCollect, 1));
    engine::runtime().advance(100);
    EXPECT_EQ(panel->sideView(), view) << "a failed collect leaves the view";
    // The message has to be closed before the collect can be tried again.
    ASSERT_TRUE(tap("genericMessage.button")) << "the refusal is said";
    engine::runtime().advance(100);
    reply(kRewardCollect, {{"status", 200}, {"data", journeyOf("running", everyKind())}});
    heard.clear();
    ASSERT_TRUE(tap(std::string(JourneyMilestoneView::kName) + ".collect"));
    ASSERT_TRUE(waitForAnswersOf(kRewardCollect, 2));
    engine::runtime().advance(100);
    // The map is brought up to date before the view is told to close, so the reward is already
    // booked when the map comes into sight.
    EXPECT_EQ(heard, (std::vector<std::string>{"updateMap", "hideMilestoneReward"}));
    EXPECT_FALSE(panel->sideView());
}

// Adds the opening of the end layer to the panel fixture. No panel is built here: the manager
// shows the layer as an overlay over the same journey records.
class JackpotJourneyEndLayerTest : public JackpotJourneyPanelTest {
protected:
    // Gives null if the journey, the overlay or its type is not as expected, so callers assert the
    // result first. The stars collected and the total choose the layout: 24 of 24 has no continue
    // button, 23 of 24 has one. The 600 ms let the layer finish opening.
    std::shared_ptr<JourneyEndLayer> openLayer(double collected, double total) {
        if (!load(journeyOf("running", everyKind(), collected, total))) return nullptr;
        jackpotJourneyManager->showEndJourneyOverlay();
        if (!waitForOverlay(JackpotJourneyManager::kEndJourney)) return nullptr;
        engine::runtime().advance(600);
        return std::dynamic_pointer_cast<JourneyEndLayer>(uiManager->overlays().get(JackpotJourneyManager::kEndJourney));
    }
    static const std::string& name() {
        static const std::string n = JourneyEndLayer::kName;
        return n;
    }
};

TEST_F(JackpotJourneyEndLayerTest, EveryStarOpensTheChestOnceAndTheRevealRefreshesTheJourney) {
    auto layer = openLayer(24, 24);
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->allStars());
    EXPECT_FALSE(find(name() + ".continue"));
    EXPECT_TRUE(picture("journey-end-allstars.png"));

    ASSERT_TRUE(tap(name() + ".open"));
    ASSERT_TRUE(tap(name() + ".open"));
    // The layer cannot be closed from the first tap on, as the collect is still waiting for its
    // answer.
    EXPECT_FALSE(find(name() + ".close")->isVisible());
    ASSERT_TRUE(waitForAnswersOf(kRewardCollect, 1));
    engine::runtime().advance(50);
    EXPECT_EQ(answersOf(kRewardCollect), 1u) << "one collect";
    // The final node is addressed by the number of nodes, 7 here, and not by its slug, which is
    // the text "7".
    EXPECT_EQ(bodyOf(kRewardCollect)["slug"], json(7)) << "the node count as a number";
    // The default reply's final node holds two rewards, 100 apart and centred.
    ASSERT_EQ(layer->rewards().size(), 2u);
    EXPECT_DOUBLE_EQ(layer->rewards()[0]->getView()->x(), -50);
    EXPECT_DOUBLE_EQ(layer->rewards()[1]->getView()->x(), 50);

    // Loading the journey has already fetched once, so the refresh is counted from here.
    const auto gets = answersOf(kGet);
    // Comes too early, about 50 ms after the answer. It is ignored and not kept for later, so the
    // refresh needs a new tap.
    layer->getDarkener()->deliverTap(engine::TapEvent{});
    engine::runtime().advance(100);
    EXPECT_EQ(answersOf(kGet), gets) << "no refresh before 1000 ms";
    engine::runtime().advance(2000);
    EXPECT_TRUE(picture("journey-end-reveal.png"));
    // The refreshed journey is locked and has no nodes, which is why a start view is asked for
    // among the events below.
    reply(kGet, {{"status", 200}, {"data", journeyOf("locked", json::array())}});
    heard.clear();
    layer->getDarkener()->deliverTap(engine::TapEvent{});
    // The second tap falls into the wait for the first refresh and must not send another.
    layer->getDarkener()->deliverTap(engine::TapEvent{});
    ASSERT_TRUE(waitForAnswersOf(kGet, gets + 1));
    engine::runtime().advance(800);
    EXPECT_EQ(answersOf(kGet), gets + 1) << "one refresh until its answer";
    EXPECT_EQ(heard, (std::vector<std::string>{"updateMap", "showStart", "resetMap"}));
    EXPECT_NE(overlayName(), JackpotJourneyManager::kEndJourney);
}

TEST_F(JackpotJourneyEndLayerTest, MissingStarsLetTheJourneyGoOnAndAFailedCollectRearmsTheLayer) {
    // One star short is enough for the choice between going on and opening the chest.
    auto layer = openLayer(23, 24);
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->allStars());
    EXPECT_TRUE(picture("journey-end-choice.png"));
    ASSERT_TRUE(tap(name() + ".continue"));
    engine::runtime().advance(700);
    EXPECT_NE(overlayName(), JackpotJourneyManager::kEndJourney);
    // Going on gives nothing away: the layer closes without a collect, so it can be opened again
    // below.
    EXPECT_EQ(answersOf(kRewardCollect), 0u);

    layer = openLayer(23, 24);
    ASSERT_TRUE(layer);
    reply(kRewardCollect, {{"status", 500}});
    ASSERT_TRUE(tap(name() + ".open"));
    ASSERT_TRUE(waitForAnswersOf(kRewardCollect, 1));
    engine::runtime().advance(100);
    EXPECT_FALSE(find(name() + ".close")->isVisible()) << "one close at a time: the message's";
    ASSERT_TRUE(tap("genericMessage.button"));
    engine::runtime().advance(100);
    EXPECT_TRUE(find(name() + ".close")->isVisible()) << "closable again once the message is closed";
    // The layer is ready for another try. Without this the next tap on open would be ignored like
    // the second tap in the test above.
    EXPECT_FALSE(layer->opened());

    // Three rewards pop in at 1400, 1800 and 2200 ms.
    reply(kRewardCollect, {{"status", 200}, {"data", journeyOf("running", everyKind(), 23, 24)}});
    ASSERT_TRUE(tap(name() + ".open"));
    ASSERT_TRUE(waitForAnswersOf(kRewardCollect, 2));
    // Waits for the moment the three icons exist, so that the times that follow are measured from
    // the start of the reveal and not from the request.
    ASSERT_TRUE(engine::runtime().runUntil([&layer] { return layer->rewards().size() == 3; }, 1000));
    const auto icons = layer->rewards();
    // Three rewards, 100 apart and centred, stand at -100, 0 and 100.
    EXPECT_DOUBLE_EQ(icons[0]->getView()->x(), -100);
    EXPECT_DOUBLE_EQ(icons[2]->getView()->x(), 100);
    // Just before the first icon at 1400 ms. Another 700 ms lead to 2000, which is past the second
    // at 1800 but before the third at 2200.
    engine::runtime().advance(1300);
    for (const auto& icon : icons) EXPECT_EQ(icon->getSymbolGrp()->alpha(), 0);
    engine::runtime().advance(700);
    EXPECT_GT(icons[0]->getSymbolGrp()->alpha(), 0);
    EXPECT_GT(icons[1]->getSymbolGrp()->alpha(), 0);
    EXPECT_EQ(icons[2]->getSymbolGrp()->alpha(), 0);
}

TEST_F(JackpotJourneyEndLayerTest, ALogoutBeforeTheCollectAnswersRevealsNothing) {
    auto layer = openLayer(24, 24);
    ASSERT_TRUE(layer);
    ASSERT_TRUE(tap(name() + ".open"));
    // The collect is already on its way, so its answer still arrives after the logout. The layer
    // must not act on it.
    loginSession->end("test logout");
    ASSERT_TRUE(waitForAnswersOf(kRewardCollect, 1));
    // Longer than the whole reveal takes, so icons or a prompt started by the late answer would be
    // there by now.
    engine::runtime().advance(3000);
    EXPECT_TRUE(layer->rewards().empty());
    EXPECT_FALSE(find(name() + ".prompt"));
}

}  // namespace
