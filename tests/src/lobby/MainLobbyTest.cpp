/*
 * Runs the main lobby scene on made-up games, config and teaser records and checks what its games
 * list, teaser frame and overlays hold after taps, scrolling and waiting. A test usually fills
 * dataManager and eventManager first, enters the lobby, lets time pass with settle() and then
 * reads the scene back through lobby(). Icons are set up in timed batches and the frame slides in
 * over time, so many checks depend on how long was settled before them. The tests act on shared
 * managers, so those that set a favourite, a listener, a log sink or the tutorial state put it
 * back before they end.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/checks/ShownBox.h"
#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/adManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/firstvisit.h"
#include "src/manager/gameManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/view/scenes/lobby/gameIcon-realVuzidi.h"
#include "src/manager/uiManager.h"
#include "tests/support/TutorialStandIn.h"
#include "src/view/scenes/lobby/GameIconBase.h"
#include "src/view/lobby-favorite/overlay.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"
#include "src/view/scenes/lobby/listCell.h"
#include "src/view/events-v2/components/GameListTeaserComponentClass.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "engine/display/Mask.h"
#include "src/view/ui/components/gameslist.h"
#include "src/view/ui/sidebar/sideBar.h"
#include "src/manager/layoutManager.h"
#include "src/view/webview/featurebar/components/VideoAdsComponentClass.h"
#include "tests/src/lobby/LobbyBarsTest.h"
#include "tests/support/RecordedLaunch.h"

namespace {

using nlohmann::json;

// The real main lobby over the bars, with a game list of `count` plain
// tagged games "g0", "g1", ...
class MainLobbyTest : public LobbyBarsTest {
protected:
    // The launch recorder is linked and the lobby's item kinds are registered before a test enters
    // the lobby, so the list can make its icons and a tap has somewhere to report its start.
    void SetUp() override {
        LobbyBarsTest::SetUp();
        gameManager->linkLaunch(&launch);
        registerLobbyItems(*lobbyItemRegistry);
    }
    void TearDown() override {
        // The manager holds a bare pointer to a member of this fixture, and the fixture is
        // destroyed after TearDown. The link is cut here so that the pointer does not outlive the
        // recorder.
        gameManager->linkLaunch(nullptr);
        LobbyBarsTest::TearDown();
    }
    // The index serves as both id and slug number, so game 3 is "g3" in third place after "g0".
    // The call replaces the whole game set, and the tests make it before they enter the lobby.
    static void holdGames(int count) {
        json games = json::array();
        for (int i = 0; i < count; ++i)
            games.push_back({{"id", i}, {"slug", "g" + std::to_string(i)}, {"name", "G"}, {"tags", {"slot"}},
                             {"mobile", json::object()}, {"jackpots", json::array()}});
        dataManager->setGames(games);
    }
    // The first object under root with that name, or null.
    static std::shared_ptr<engine::DisplayObject> find(const std::shared_ptr<engine::DisplayObject>& root,
                                                       const std::string& name) {
        if (!root) return nullptr;
        if (root->name() == name) return root;
        // The search goes depth first: a child's whole subtree is looked through before its next
        // sibling. An object that is no group ends its branch.
        if (auto group = std::dynamic_pointer_cast<engine::Group>(root))
            for (const auto& child : group->children())
                if (auto hit = find(child, name)) return hit;
        return nullptr;
    }
    // Null while another scene is current, which is why several tests assert it after an entry. It
    // is looked up anew on each call rather than kept across a scene change.
    static MainLobbyScene* lobby() { return dynamic_cast<MainLobbyScene*>(uiManager->getCurrentScene()); }
    // Another scene in the lobby's place, then the lobby again, settled for settleMs.
    static void leaveAndReturn(std::int64_t settleMs = 100) {
        engine::scenes().registry().add("test.scene", [] { return std::make_unique<engine::Scene>(); });
        engine::scenes().gotoScene("test.scene");
        settle(100);
        engine::scenes().gotoScene(kMainLobbyScene);
        // Zero skips the wait, so a caller can measure time from the moment of entry, as the
        // tutorial test does.
        if (settleMs > 0) settle(settleMs);
    }
    // Counts the icons whose content exists, which shows how far the batches have come. Cells are
    // not game icons and do not count. The name differs from the fixture's SetUp in case alone.
    static int setUp(const GamesList& list) {
        int n = 0;
        for (const auto& item : list.items())
            if (auto icon = std::dynamic_pointer_cast<GameIconBase>(item); icon && icon->content()) ++n;
        return n;
    }
    // Counts the items that were told they are in view, cells included. This is a separate state
    // from having content: a favourite can stand in the frame and still not be ready until its
    // batch has come.
    static int ready(const GamesList& list) {
        int n = 0;
        for (const auto& item : list.items()) n += item->ready ? 1 : 0;
        return n;
    }
    // Keeps one line per started game, such as "g1 from its icon", so a test can check both the
    // game and where the start came from.
    RecordedLaunch launch;
};

// A teaser frame that always has teasers, so the registry alone decides
// whether it slides in.
class FilledFrame : public LobbyTeaserFrame {
public:
    std::shared_ptr<engine::Group> content() override { return content_; }
    bool hasTeasers() const override { return true; }
    void keepDotsLeftOf(double) override {}
    // Takes the group out of its parent, so a discarded frame leaves nothing on display.
    void destroy() override { content_->removeSelf(); }

private:
    // One group lives as long as the frame and is handed out on each content() call, so its x and
    // its parent can be read at any time.
    std::shared_ptr<engine::Group> content_ = engine::Group::create(nullptr);
};

// The main lobby with a teaser frame of its own; the frame factory is the
// process's, so it goes again after each test.
class LobbyFrameTest : public MainLobbyTest {
protected:
    void SetUp() override {
        MainLobbyTest::SetUp();
        // The factory has to be in place before the lobby is entered, since the scene gets its
        // frame from it.
        MainLobbyScene::setTeaserFrameFactory([] { return std::make_unique<FilledFrame>(); });
    }
    void TearDown() override {
        MainLobbyScene::setTeaserFrameFactory({});
        MainLobbyTest::TearDown();
    }
    // The kind is the key under mobileTeasers and decides which part of the lobby the record
    // reaches. event("a", "lobbyteaser") gives {"slug": "a", "mobileTeasers": {"lobbyteaser":
    // {"slug": "a"}}}.
    static json event(const std::string& slug, const char* kind) {
        return {{"slug", slug}, {"mobileTeasers", {{kind, {{"slug", slug}}}}}};
    }
    // Needs an entered lobby that has a frame; neither pointer is checked here.
    static double frameX() { return lobby()->teaserFrame()->content()->x(); }
};

// With 25 games the batches bring 10, then 20, then 25 set-up icons. The intro is still
// outstanding after the two waits of 250 ms and comes within the next 150 ms, which puts it around
// the 600 ms mark.
TEST_F(MainLobbyTest, SetsIconsUpTenAtATimeAndRunsTheIntroOnce600msAfterTheDraw) {
    holdGames(25);
    int intros = 0;
    // Started through uiManager directly because the intro callback is passed in here.
    uiManager->start([&] { ++intros; });
    settle();
    ASSERT_NE(lobby(), nullptr);
    auto* list = lobby()->gamesList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items().size(), 25u);
    EXPECT_EQ(setUp(*list), 10);
    EXPECT_EQ(ready(*list), 10) << "the first ten are told they are in view";
    settle(250);
    EXPECT_EQ(setUp(*list), 20);
    settle(250);
    EXPECT_EQ(setUp(*list), 25);
    EXPECT_EQ(intros, 0);
    settle(150);
    EXPECT_EQ(intros, 1);
    // A filter change draws the list a second time. Waiting well past 600 ms shows that this draw
    // does not call the intro again.
    lobby()->filterGamesList("all");
    settle(1000);
    EXPECT_EQ(intros, 1) << "the callback runs once";
}

// A long games list makes only the items near its frame, wherever it is
// scrolled; the last game stands at its place, set up, and takes the tap.
TEST_F(MainLobbyTest, ALongGamesListMakesOnlyTheItemsNearItsFrame) {
    constexpr int kGames = 2000;
    holdGames(kGames);
    // Taken before the entry, so the later difference counts what the lobby added and not what the
    // bars and the stage already held.
    const std::size_t before = engine::displayObjectsAlive();
    enterLobby();
    auto* list = lobby()->gamesList();
    ASSERT_EQ(list->size(), static_cast<std::size_t>(kGames));
    // madePlaces() is a half-open range: its second value is one past the last made place, so the
    // difference is the number of made items and equals size() at the list's end.
    const auto made = [list] { return list->madePlaces().second - list->madePlaces().first; };
    EXPECT_EQ(list->madePlaces().first, 0u);
    EXPECT_LT(made(), 200u);
    EXPECT_LT(engine::displayObjectsAlive() - before, 3000u);

    settle(kGames / MainLobbyScene::kBatchSize * MainLobbyScene::kBatchMs);  // every place set up
    const std::string last = "g" + std::to_string(kGames - 1);
    EXPECT_FALSE(lobby()->getGameIcon(last));
    // The target lies far beyond any real offset, so this relies on the list stopping at its own
    // end.
    list->scrollToPosition(1e9);
    EXPECT_EQ(list->madePlaces().second, static_cast<std::size_t>(kGames)) << "the last game is made";
    EXPECT_LT(made(), 200u);
    auto icon = lobby()->getGameIcon(last);
    ASSERT_TRUE(icon);
    // An item made late, on scrolling, must stand exactly where the list had reckoned its place
    // before the item existed.
    EXPECT_DOUBLE_EQ(icon->group()->x(), lobby()->getGamePosition(last)->x);
    EXPECT_TRUE(icon->ready) << "told it is in view";
    engine::input::tap(*icon->group());
    EXPECT_EQ(launch.starts, (std::vector<std::string>{last + " from its icon"}));

    list->scrollToStart();
    // The local pointer still keeps the old icon alive, so this checks that the list no longer
    // knows it, not that it was destroyed.
    EXPECT_FALSE(lobby()->getGameIcon(last)) << "dropped far from the frame";
    ASSERT_TRUE(lobby()->getGameIcon("g0"));
    // At the far end fewer than 200 places were made, up to 2000, so g0 had been dropped. This is
    // a newly made icon that had to be set up and told it is in view again.
    EXPECT_TRUE(lobby()->getGameIcon("g0")->ready);
    EXPECT_LT(made(), 200u);
}

TEST_F(MainLobbyTest, ATapOnAGameIconStartsThatGameFromItsIcon) {
    holdGames(3);
    enterLobby();
    auto icon = lobby()->getGameIcon("g1");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->group()->name(), "lobby.gameIcon.g1");
    engine::input::tap(*icon->group());
    EXPECT_EQ(launch.starts, (std::vector<std::string>{"g1 from its icon"}));
    // A slug that is not in the list gives an empty pointer, which callers have to check.
    EXPECT_FALSE(lobby()->getGameIcon("missing"));
}

// "popular" is the filter the lobby opens with, so the first call is a plain redraw and keeps
// offset 300, while "all" is a change and goes back to 0.
TEST_F(MainLobbyTest, KeepsTheScrollPositionForTheSameFilterAndResetsItForAnother) {
    holdGames(30);
    enterLobby();
    auto* list = lobby()->gamesList();
    list->scrollToPosition(300);
    EXPECT_DOUBLE_EQ(list->scrollOffset(), 300);
    lobby()->filterGamesList("popular");
    EXPECT_DOUBLE_EQ(lobby()->gamesList()->scrollOffset(), 300) << "a redraw of the same filter";
    lobby()->filterGamesList("all");
    EXPECT_DOUBLE_EQ(lobby()->gamesList()->scrollOffset(), 0);
    EXPECT_EQ(lobby()->getLastActiveFilter(), "all");

    // Leaving for a game and coming back keeps the filter and the place.
    lobby()->gamesList()->scrollToPosition(200);
    // The offset left behind is 200, which differs from both the reset value 0 and the earlier
    // 300, so neither can pass for the remembered place.
    leaveAndReturn();
    ASSERT_NE(lobby(), nullptr);
    EXPECT_EQ(lobby()->getLastActiveFilter(), "all");
    EXPECT_DOUBLE_EQ(lobby()->gamesList()->scrollOffset(), 200);
}

TEST_F(MainLobbyTest, AnotherFilterTellsTheFilterListenersOnceAndTheSameFilterDoesNot) {
    holdGames(5);
    enterLobby();
    std::vector<std::string> heard;
    // The listener reads the filter while it is being told. Hearing "vip" therefore shows that the
    // new filter was stored before the listeners were called.
    gameManager->addGameListFilterUpdateListener("test", [&heard, this] { heard.push_back(lobby()->getLastActiveFilter()); });
    lobby()->filterGamesList("vip");
    lobby()->filterGamesList("vip");
    lobby()->filterGamesList("popular");
    // The listener refers to the local vector, so it has to go before the test ends. Three calls
    // were made but two changed the filter, hence two entries.
    gameManager->removeGameListFilterUpdateListener("test");
    EXPECT_EQ(heard, (std::vector<std::string>{"vip", "popular"})) << "told after the filter is set, once per change";
}

TEST_F(MainLobbyTest, TheBackKeyAndTheBackButtonLeaveAFilterForTheRegularList) {
    holdGames(5);
    enterLobby();
    // Both ways out must end in the same state. The second round starts from the regular list that
    // the first one returned to.
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        lobby()->filterGamesList("vip");
        ASSERT_EQ(lobby()->getLastActiveFilter(), "vip");
        if (key) {
            uiManager->onDevicePressBackButton();
        } else {
            EXPECT_TRUE(uiManager->returnToRegularLobby());
        }
        EXPECT_EQ(lobby()->getLastActiveFilter(), "popular");
        // The result tells whether a filter was left: true above, when "vip" was active, and false
        // here, when there is nothing to go back from.
        EXPECT_FALSE(uiManager->returnToRegularLobby()) << "the regular list stays";
    }
}

TEST_F(MainLobbyTest, AnOverlayPutsTheListInLowProfileUntilItCloses) {
    holdGames(3);
    enterLobby();
    auto* list = lobby()->gamesList();
    uiManager->showOverlay(kOverlay);
    EXPECT_TRUE(list->isLow());
    // Low profile does not take the items out of view: all three keep their ready flag.
    EXPECT_EQ(ready(*list), 3);
    uiManager->hideOverlay();
    EXPECT_FALSE(list->isLow());
}

// A games-list teaser record: without positions (null) or at those positions.
json cellEvent(const std::string& slug, const json& positions = nullptr) {
    json teaser = {{"slug", slug}};
    // Without positions the key is missing altogether, which is the case of a teaser with no fixed
    // place. An empty array would be a different record.
    if (!positions.is_null()) teaser["fixedpositions"] = positions;
    // The event's slug gets a prefix, so a cell listed as "[a]" proves that the teaser's slug was
    // read and not the event's.
    return {{"slug", "event-" + slug}, {"mobileTeasers", {{"gamelistteaser", teaser}}}};
}

// The filtered part of the list as names: a game's slug, a cell's "[slug]".
std::vector<std::string> listed(const GamesList& list) {
    std::vector<std::string> out;
    const auto& items = list.items();
    // The favourites row takes the first places in items(), so the filtered games and the cells
    // begin at its count.
    for (std::size_t i = list.favouritesCount(); i < items.size(); ++i) {
        if (auto cell = std::dynamic_pointer_cast<ListCell>(items[i]))
            out.push_back("[" + cell->teaserSlug() + "]");
        else
            out.push_back(items[i]->getSlug());
    }
    return out;
}

// A cell without positions goes to the front. A fixed position counts the filtered games and not
// the places: 3 puts the cell before the game with index 3, however many cells stand earlier, and
// 9 in a list of five puts it at the end.
TEST_F(MainLobbyTest, TheGamesListPlacesOneCellPerGamesListTeaserAtItsPosition) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        json events;
        json config;  // sticky and new games
        const char* filter;
        V expected;
    };
    const json none = json::object();
    // In the fourth case "u" has no place and leads, "d" goes before g1 and again before g4, and
    // "b" and "a" share position 2 and keep their registry order before g2. In the fifth, "x" has
    // positions but none that count, so it gets no cell at all, not even at the front.
    const Case cases[] = {
        {"no teasers", json::array(), none, "popular", V{"g0", "g1", "g2", "g3", "g4"}},
        {"one without a place stands first", json::array({cellEvent("a")}), none, "popular",
         V{"[a]", "g0", "g1", "g2", "g3", "g4"}},
        {"positions 0, 3 and beyond the end", json::array({cellEvent("c", {9}), cellEvent("a", {0}), cellEvent("b", {3})}),
         none, "popular", V{"[a]", "g0", "g1", "g2", "[b]", "g3", "g4", "[c]"}},
        {"two records at one position, in registry order, and one at two positions",
         json::array({cellEvent("b", {2}), cellEvent("a", {2}), cellEvent("d", {1, 4}), cellEvent("u")}), none,
         "popular", V{"[u]", "g0", "[d]", "g1", "[b]", "[a]", "g2", "g3", "[d]", "g4"}},
        {"positions that are no list place are left out", json::array({cellEvent("x", {-1, 1.5, "2"}), cellEvent("a", {1})}),
         none, "popular", V{"g0", "[a]", "g1", "g2", "g3", "g4"}},
        {"a sticky game at a fixed cell's position follows the cell", json::array({cellEvent("a", {0})}),
         {{"sticky_games", {"g4"}}}, "popular", V{"[a]", "g4", "g0", "g1", "g2", "g3"}},
        {"another filter counts its own games", json::array({cellEvent("a", {0}), cellEvent("b", {1}), cellEvent("u")}),
         {{"new_games", {"g1", "g3"}}}, "new", V{"[u]", "[a]", "g1", "[b]", "g3"}},
    };
    holdGames(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round replaces both the config and the teaser records, so nothing from the previous
        // case stays in the list.
        dataManager->setConfig({{"config", c.config}});
        eventManager->refreshFromServer(c.events);
        enterLobby();
        lobby()->filterGamesList(c.filter);
        auto* list = lobby()->gamesList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(listed(*list), c.expected);
        // The lobby remembers its filter across entries, so the round ends on the regular one and
        // the next case starts from there.
        lobby()->filterGamesList("popular");
    }
}

// The size of the position list must not decide the size of the games list. Ten thousand positions
// from 0 give 50 cells, and ten thousand from 1,000,000 give none, although a slightly too large
// position such as 9 still puts a cell at the end.
TEST_F(MainLobbyTest, AGrownPositionListStandsACellAtAFewPlacesAndIsToldInOneLine) {
    struct Case {
        const char* name;
        double first;  // positions first, first + 1, ... 10,000 of them
        std::size_t cells;
        std::size_t lines;
    };
    const Case cases[] = {
        {"none has a place", 1e6, 0, 1},
        {"all have one: the first 50 are kept", 0, 50, 1},
    };
    holdGames(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json positions = json::array();
        for (int i = 0; i < 10000; ++i) positions.push_back(c.first + i);
        std::vector<std::string> lines;
        // Setting a sink hands back the previous one. This one keeps the messages that mention a
        // games-list teaser and writes to a local vector.
        auto previous = engine::log::setSink([&lines](engine::log::Level, std::string_view m) {
            if (m.find("games-list teaser") != std::string_view::npos) lines.emplace_back(m);
        });
        eventManager->refreshFromServer(json::array({cellEvent("a", positions)}));
        enterLobby();
        lobby()->filterGamesList("popular");
        // Put back before the assertion below, which can leave the test early while the sink would
        // still refer to the local vector.
        engine::log::setSink(std::move(previous));
        auto* list = lobby()->gamesList();
        ASSERT_NE(list, nullptr);
        // Counted from the entries: only the places in view have their items made.
        std::size_t cells = 0, games = 0;
        // The conditional picks one of the two counters and the increment applies to that one, so
        // each place is counted once, as a cell or as a game.
        for (std::size_t place = list->favouritesCount(); place < list->size(); ++place)
            ++(list->entry(place).cell ? cells : games);
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(games, 5u);
        // Entering and filtering may draw the list more than once. Equal lines are folded, so the
        // check is on how many different messages were written.
        std::sort(lines.begin(), lines.end());
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        EXPECT_EQ(lines.size(), c.lines);
    }
}

TEST_F(MainLobbyTest, ACellTakesItsPlaceInTheListsPositionsAndGoesWithItsCell) {
    holdGames(30);
    enterLobby();
    // Measured while no cell is in the list, as the base for the shift worked out below.
    const double firstAlone = lobby()->getGamePosition("g0")->x;
    const double tenthAlone = lobby()->getGamePosition("g10")->x;

    // The checksum changes: the list is drawn again with the new cell.
    eventManager->refreshFromServer(json::array({cellEvent("a", {0})}));
    // Read right after the refresh with no waiting: the redraw happens within the call.
    auto* list = lobby()->gamesList();
    ASSERT_EQ(listed(*list).front(), "[a]");
    auto cell = std::dynamic_pointer_cast<ListCell>(list->items().front());
    ASSERT_TRUE(cell && cell->frame());
    // A weak pointer, so that holding it does not keep the frame alive and its end can be seen
    // later.
    std::weak_ptr<GameListFrame> frame = cell->frame();
    auto content = cell->frame()->content();
    EXPECT_EQ(content->parent(), cell->group().get());
    // One cell moves the games behind it by its width and one gap, both scaled like the tiles. A
    // cell 200 wide with a gap of 10 at scale 0.9 would shift them by 189. The shift is the same
    // for g0 and g10, since a single cell stands before both.
    const double shift = (cell->itemWidth + GamesList::kGap) * list->itemScale();
    EXPECT_DOUBLE_EQ(lobby()->getGamePosition("g0")->x, firstAlone + shift);
    EXPECT_DOUBLE_EQ(lobby()->getGamePosition("g10")->x, tenthAlone + shift);
    EXPECT_DOUBLE_EQ(lobby()->getPositionOfFirstGame()->x, firstAlone + shift) << "the first game, not the cell";

    // The remembered exit position is the scroll offset with the cell in it.
    list->scrollToPosition(300);
    leaveAndReturn();
    EXPECT_DOUBLE_EQ(lobby()->gamesList()->scrollOffset(), 300);
    EXPECT_TRUE(content->isRemoved()) << "leaving the lobby dropped the cell's frame";
    // The old cell is still held by the local pointer at this point, so the frame ended because
    // the cell let go of it and not because the cell itself was destroyed.
    EXPECT_TRUE(frame.expired());

    // Another cell comes and the first goes: one cell each time, the old frame ended.
    cell = std::dynamic_pointer_cast<ListCell>(lobby()->gamesList()->items().front());
    ASSERT_TRUE(cell);
    content = cell->frame()->content();
    // "b" has no position and goes before "a" at position 0. "a" stays in the list, yet its old
    // content is removed, because the redraw gives the cell a new frame.
    eventManager->refreshFromServer(json::array({cellEvent("a", {0}), cellEvent("b")}));
    EXPECT_EQ(listed(*lobby()->gamesList())[0], "[b]");
    EXPECT_EQ(listed(*lobby()->gamesList())[1], "[a]");
    EXPECT_TRUE(content->isRemoved());
    eventManager->refreshFromServer(json::array({cellEvent("b")}));
    const auto names = listed(*lobby()->gamesList());
    // Names of cells begin with a bracket, so this counts the cells left over. One that survived
    // from an earlier draw would make it two.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.front() == '['; }), 1);
    EXPECT_EQ(names.front(), "[b]");
    eventManager->refreshFromServer(json::array());
    EXPECT_EQ(listed(*lobby()->gamesList()).front(), "g0");
}

TEST_F(MainLobbyTest, TheListsFrameIsTheBandBetweenTheBarsAndEveryTileStandsInsideIt) {
    holdGames(6);
    json games = dataManager->getGames();
    games.push_back({{"id", 99}, {"slug", "tall"}, {"name", "T"}, {"tags", {"slot"}}, {"mobile", json::object()},
                     {"jackpots", json::array({{{"amount", 100}}, {{"amount", 200}}})}});
    // The games are read back, extended and set as a whole. The extra tile has two jackpots, which
    // make it taller than the plain ones and force the list to scale down.
    dataManager->setGames(games);
    enterLobby();
    settle(1000);
    auto* list = lobby()->gamesList();
    const double top = layoutManager->getTop() + MainLobbyScene::kTopBarRoom;
    const double bottom = layoutManager->getBottom() - MainLobbyScene::kBottomBarRoom;
    const auto frame = list->getView()->contentBounds();
    EXPECT_NEAR(frame.yMin, top, 1e-6);
    EXPECT_NEAR(frame.yMax, bottom, 1e-6);
    EXPECT_LT(list->itemScale(), 1) << "the tall tile with its badges is higher than the band";
    ASSERT_TRUE(lobby()->getGameIcon("tall"));
    for (const auto& item : list->items()) {
        // What the tile shows: the tower's chips wait above its window, masked.
        const auto shownPart = shownbox::shownBox(*item->group());
        // Stops before the box is read, since a tile that shows nothing has no bounds to compare.
        ASSERT_TRUE(shownPart) << item->getSlug() << " shows nothing";
        const auto b = *shownPart;
        EXPECT_GE(b.yMin, top) << item->getSlug() << " is cut at the frame's top";
        EXPECT_LE(b.yMax, bottom) << item->getSlug() << " runs under the bottom bar";
    }
}

TEST_F(MainLobbyTest, BesideTheCarouselTheListStartsRightOfItsRoomAndWithoutItTakesTheFullWidth) {
    holdGames(30);
    dataManager->setConfig({{"config", {{"featureEnabled", {{"lobby-favorites", true}}}}}});
    // The favourite gives the list a row to the left of its first game, which the check on the
    // first item needs.
    gameManager->setFavoriteGame("g5", true);
    enterLobby();
    auto* list = lobby()->gamesList();
    // The icon is looked up again on each call, so the bounds belong to the mode just set.
    const auto first = [] { return lobby()->getGameIcon("g0")->group()->contentBounds(); };
    list->enableFullMode(false);
    EXPECT_DOUBLE_EQ(list->getView()->contentBounds().xMin, GamesList::kCarouselRoom) << "the room is outside the clipped frame";
    EXPECT_GE(first().xMin, GamesList::kCarouselRoom + GamesList::kCarouselLead)
        << "at the start the first game keeps clear of the carousel's edge";
    EXPECT_LE(list->items()[0]->group()->contentBounds().xMax, GamesList::kCarouselRoom)
        << "the favourites row waits left of the frame's edge, not under the carousel";
    list->enableFullMode(true);
    EXPECT_DOUBLE_EQ(list->getView()->contentBounds().xMin, 0);
    EXPECT_GE(first().xMin, GamesList::kGap);
    EXPECT_LT(first().xMin, GamesList::kCarouselRoom) << "at the start the list stays at its start";

    // Scrolled on, the games on screen stay where they are when the room comes.
    list->scrollToPosition(400);
    // The frame's left edge moves by the carousel's room on the next line, while the game must
    // stay at the same screen x. The scroll offset therefore has to make up for the move.
    const double tenth = lobby()->getGameIcon("g10")->group()->contentBounds().xMin;
    list->enableFullMode(false);
    EXPECT_DOUBLE_EQ(lobby()->getGameIcon("g10")->group()->contentBounds().xMin, tenth);
    gameManager->setFavoriteGame("g5", false);
}

TEST_F(MainLobbyTest, TheListFadesOutOverTheRightEndOfItsFrameInBothModes) {
    holdGames(30);
    enterLobby();
    auto* list = lobby()->gamesList();
    // The frame has a different left edge and width in each mode, so the mask has to be fitted
    // again on each switch.
    for (const bool full : {true, false}) {
        list->enableFullMode(full);
        const auto* fade = engine::mask(*list->view());
        ASSERT_TRUE(fade) << "the list carries its fade mask";
        // The mask stands in the list view's own units, the frame's bounds in the screen's.
        const auto frame = list->getView()->contentBounds();
        const auto& view = *list->view();
        // The mask's position is its centre, so it is compared with the middle of the frame: a
        // frame from 200 to 1000 needs the mask at 600. Adding the two positions holds as long as
        // the view itself is not scaled.
        EXPECT_NEAR(view.x() + fade->x, (frame.xMin + frame.xMax) / 2, 1e-6) << "full mode " << full;
        EXPECT_NEAR(view.y() + fade->y, (frame.yMin + frame.yMax) / 2, 1e-6);
        // Drawn width is natural width times scale: a mask 256 wide needs a scale of 3 to cover a
        // frame of 768.
        EXPECT_NEAR(fade->naturalWidth * fade->scaleX, frame.xMax - frame.xMin, 1e-6) << "it spans the frame, no more";
        EXPECT_NEAR(fade->naturalHeight * fade->scaleY, frame.yMax - frame.yMin, 1e-6);
    }
}

TEST_F(MainLobbyTest, TheFavouritesRowStandsBeforeTheFilteredGames) {
    holdGames(4);
    dataManager->setConfig({{"config", {{"featureEnabled", {{"lobby-favorites", true}}}}}});
    gameManager->setFavoriteGame("g2", true);
    enterLobby();
    auto* list = lobby()->gamesList();
    ASSERT_EQ(list->favouritesCount(), 1u);
    // Four games and one favourite make five items: the favourite has a tile in the row and keeps
    // its place among the filtered games.
    ASSERT_EQ(list->items().size(), 5u);
    EXPECT_EQ(list->items()[0]->getSlug(), "g2");
    EXPECT_LT(list->items()[0]->group()->x(), list->getFirstGamePosition()->x);
    gameManager->setFavoriteGame("g2", false);
}

TEST_F(MainLobbyTest, AFavouriteSetUpInALaterBatchIsDrawnWhereItStandsInTheFrame) {
    // Twelve games: the favourite, set up last, comes in the second batch.
    holdGames(12);
    dataManager->setConfig({{"config", {{"featureEnabled", {{"lobby-favorites", true}}}}}});
    gameManager->setFavoriteGame("g2", true);
    enterLobby();
    auto* list = lobby()->gamesList();
    ASSERT_EQ(list->favouritesCount(), 1u);
    // A reference into the list's items, valid as long as the list is not drawn again. Scrolling
    // and settling below do not redraw it.
    const auto& favourite = list->items()[0];
    list->scrollToStart(true);  // the row in the frame before its batch
    EXPECT_FALSE(favourite->ready);
    // Long enough for the second batch. The favourite was already in the frame by then, so no
    // scrolling comes afterwards that could report it in view.
    settle(300);
    EXPECT_TRUE(favourite->ready) << "the list reports it in view once it is set up";
    auto icon = std::dynamic_pointer_cast<GameIconBase>(favourite);
    ASSERT_TRUE(icon);
    EXPECT_GT(icon->content()->contentBounds().xMax - icon->content()->contentBounds().xMin, 0) << "drawn, not an empty place";
    gameManager->setFavoriteGame("g2", false);
}

TEST_F(MainLobbyTest, TwoTapsOnTheFavouriteButtonToggleTwiceAndRedrawTheLobbyOnce) {
    holdGames(3);
    // The overlay has to be registered before it can be shown by name.
    registerFavoriteBubbleOverlay(uiManager->overlays());
    enterLobby();
    uiManager->showOverlay(FavoriteBubbleOverlay::kName, json{{"gameSlug", "g1"}, {"x", 100}, {"y", 120}});
    settle(600);
    auto button = find(engine::stage().root(), FavoriteBubbleOverlay::kButton);
    ASSERT_TRUE(button);
    // Read once the overlay is up, so the later difference counts the draws caused by the taps
    // alone.
    const int draws = lobby()->drawCount();
    engine::input::tap(*button);
    EXPECT_TRUE(gameManager->isFavoriteGame("g1"));
    settle(500);
    engine::input::tap(*button);
    EXPECT_FALSE(gameManager->isFavoriteGame("g1")) << "the second tap toggles back";
    settle(650);
    EXPECT_FALSE(uiManager->isAnyOverlayShown()) << "closed 1200 ms after the first tap";
    // Each tap changes the favourite at once, but the redraw comes with the overlay's close, so
    // two toggles cost a single draw.
    EXPECT_EQ(lobby()->drawCount(), draws + 1);
    settle(1500);
    EXPECT_EQ(lobby()->drawCount(), draws + 1) << "the second tap's close does not come";
}

TEST_F(MainLobbyTest, TheFirstEntryTellsThePlugInThePlayerAndReadsThePushTokenOnce) {
    holdGames(2);
    plugin->setBundleId("de.vantrel.glimmora");
    plugin->setPushToken(std::string("push-token"));
    firstvisit->value = true;
    // The plug-in's call record already holds calls made earlier, so the scan below starts behind
    // them.
    const auto earlier = plugin->callNames().size();
    enterLobby();
    EXPECT_FALSE(firstvisit->value);
    std::vector<std::string> asked;
    const auto names = plugin->callNames();
    for (auto k = earlier; k < names.size(); ++k) {
        const auto& name = names[k];
        if (name == "initUserId" || name == "getFCMToken" || name == "registerIntercom") asked.push_back(name);
        // The bundle id may be asked for several times. It is noted only while nothing else has
        // been, so the list shows that it came before the other calls without depending on how
        // often it was read.
        if (name == "getBundleId" && asked.empty()) asked.push_back(name);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"getBundleId", "initUserId", "getFCMToken", "registerIntercom"}));
    // Sending is not finished when the entry returns, so the test runs on until a request body has
    // been recorded.
    ASSERT_TRUE(runUntil([] { return !bodies("user/setUserData").empty(); })) << "the push token is sent";
    EXPECT_EQ(bodies("user/setUserData").back().value("fcmToken", ""), "push-token");
    leaveAndReturn();
    ASSERT_NE(lobby(), nullptr);
    // The count goes on across the leave, so 2 means one draw for each entry. This makes sure that
    // the checks below follow a real second entry.
    EXPECT_EQ(lobby()->drawCount(), 2) << "the lobby was entered again";
    EXPECT_EQ(plugin->count("initUserId"), 1) << "later entries do not repeat the first visit";
    EXPECT_EQ(plugin->count("getFCMToken"), 1);
}

// Two kinds of change are kept apart here. A lobby teaser moves the frame and switches the list's
// full mode, and a games-list teaser redraws the list.
TEST_F(LobbyFrameTest, ARegistryUpdateRedrawsTheListOnlyWhenTheGamesListTeasersChanged) {
    holdGames(3);
    enterLobby();
    settle(MainLobbyScene::kSlideMs);
    EXPECT_DOUBLE_EQ(frameX(), MainLobbyScene::kFrameHiddenX) << "no lobby teasers yet";
    EXPECT_TRUE(lobby()->gamesList()->fullMode());
    const int draws = lobby()->drawCount();

    // A lobby teaser alone leaves the games-list teasers as they were.
    eventManager->refreshFromServer(json::array({event("a", "lobbyteaser")}));
    EXPECT_EQ(lobby()->drawCount(), draws) << "the same checksum: no redraw";
    settle(MainLobbyScene::kSlideMs);
    EXPECT_DOUBLE_EQ(frameX(), 73) << "the frame slides in all the same";
    EXPECT_FALSE(lobby()->gamesList()->fullMode());

    eventManager->refreshFromServer(json::array({event("a", "lobbyteaser"), event("b", "gamelistteaser")}));
    EXPECT_EQ(lobby()->drawCount(), draws + 1) << "a new games-list teaser redraws the list";
    // The lobby teaser goes while the games-list teaser stays the same, so the draw count stands
    // still and the frame alone reacts.
    eventManager->refreshFromServer(json::array({event("b", "gamelistteaser")}));
    EXPECT_EQ(lobby()->drawCount(), draws + 1);
    settle(MainLobbyScene::kSlideMs);
    EXPECT_DOUBLE_EQ(frameX(), MainLobbyScene::kFrameHiddenX) << "the last lobby teaser went: out again";
    EXPECT_TRUE(lobby()->gamesList()->fullMode());
}

TEST_F(LobbyFrameTest, TheListReloadRebuildsTheEventListAndTheListEndsUnderTheSideMenusRim) {
    holdGames(30);
    enterLobby();
    // Compared as a difference because the entry may already have rebuilt the event list.
    const int rebuilds = eventManager->rebuildCount();
    lobby()->reloadList();
    EXPECT_EQ(eventManager->rebuildCount(), rebuilds + 1);
    const double menuLeft = layoutManager->getRight() - SideBar::kWidth;
    const auto frame = lobby()->getScrollListView()->contentBounds();
    EXPECT_NEAR(frame.xMax, menuLeft - MainLobbyScene::kSideMenuAir, 0.5) << "the list's edge ends under the menu's rim";
    // Scrolled to its end, the last game stands whole inside the frame.
    settle(30 / MainLobbyScene::kBatchSize * MainLobbyScene::kBatchMs);
    // The scroll comes after the batches, so the last icon is already set up when its right edge
    // is measured.
    lobby()->gamesList()->scrollToPosition(1e9);
    const auto last = lobby()->getGameIcon("g29");
    ASSERT_TRUE(last);
    EXPECT_LE(last->group()->contentBounds().xMax, frame.xMax);
}

TEST_F(LobbyFrameTest, TheFirstScreenHoldsNoSliverAndBothRowsStayBetweenTheBars) {
    holdGames(30);
    enterLobby();
    const auto check = [](const char* where) {
        SCOPED_TRACE(where);
        // Covers the batches for all thirty games and the frame's slide, so sizes and list width
        // are final before anything is measured.
        settle(30 / MainLobbyScene::kBatchSize * MainLobbyScene::kBatchMs + MainLobbyScene::kSlideMs);
        const auto frame = lobby()->getScrollListView()->contentBounds();
        for (int i = 0; i < 30; ++i) {
            const auto icon = lobby()->getGameIcon("g" + std::to_string(i));
            // Games far from the frame have no icon, and those that start at or beyond its right
            // edge are not visible. Neither can be a sliver.
            if (!icon) continue;
            const auto b = icon->group()->contentBounds();
            if (b.xMin >= frame.xMax) continue;
            EXPECT_GE(b.yMin, frame.yMin - 0.01) << "g" << i;
            EXPECT_LE(b.yMax, frame.yMax + 0.01) << "g" << i << ": the lower row stays above the bottom bar";
            // A tile from 900 to 1100 in a frame ending at 1000 shows 100 of its 200 and passes.
            // From 950 to 1150 it would show 50 and fail.
            if (b.xMax > frame.xMax)
                EXPECT_GE(frame.xMax - b.xMin, (b.xMax - b.xMin) / 2) << "g" << i << ": a cut column shows at least half";
        }
    };
    check("full width");
    // The lobby teaser brings the frame in and narrows the list, and the games-list teaser adds a
    // cell, so the same rules are checked on a different layout.
    eventManager->refreshFromServer(json::array({event("a", "lobbyteaser"), event("b", "gamelistteaser")}));
    check("beside the carousel");
}

TEST_F(LobbyFrameTest, AFilterChangeWithTheEffectFadesTheListFor400msBeforeTheRedraw) {
    holdGames(3);
    enterLobby();
    const int draws = lobby()->drawCount();
    int completions = 0;
    // Taken before the filter call, so it is the view that fades. Its alpha is read only before
    // the redraw.
    auto scroll = lobby()->getScrollListView();
    lobby()->filterGamesList("all", true, [&] { ++completions; });
    settle(MainLobbyScene::kFilterFadeMs / 2);
    EXPECT_LT(scroll->alpha(), 1);
    EXPECT_GT(scroll->alpha(), 0);
    EXPECT_EQ(lobby()->drawCount(), draws) << "still fading";
    // The filter changes together with the redraw at the end of the fade, so until then the lobby
    // still reports the old one.
    EXPECT_EQ(lobby()->getLastActiveFilter(), "popular");
    settle(MainLobbyScene::kFilterFadeMs / 2);
    EXPECT_EQ(lobby()->drawCount(), draws + 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(lobby()->getLastActiveFilter(), "all");
    ASSERT_TRUE(lobby()->teaserFrame());
    EXPECT_EQ(lobby()->teaserFrame()->content()->parent(), lobby()->view().get()) << "the frame is drawn again";

    lobby()->filterGamesList("popular", false, [&] { ++completions; });
    // No time passes between the call and this check, so the redraw and the callback both ran
    // inside the call.
    EXPECT_EQ(lobby()->drawCount(), draws + 2) << "without the effect at once";
    EXPECT_EQ(completions, 2);
}

TEST_F(LobbyFrameTest, TheVideoAdIconJoinsTheFrameByTheFeatureSettingAndStartsTheTeaserVideo) {
    holdGames(2);
    enterLobby();
    EXPECT_FALSE(lobby()->videoAdIcon()) << "the setting is off";
    dataManager->setConfig({{"config", {{"featuresConfig", {{"admanager", {{"ad-gift-box-visible", true}}}}}}}});
    // The teaser part is drawn again by hand, so the new setting shows without another entry into
    // the lobby.
    lobby()->drawTeaser();
    auto* icon = lobby()->videoAdIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->content()->parent(), lobby()->teaserFrame()->content().get());
    EXPECT_DOUBLE_EQ(icon->content()->y(), MainLobbyScene::kVideoAdIconY);
    engine::input::tap(*icon->content()->child(0));
    EXPECT_EQ(adManager->lastAdUnit(), AdManager::kTeaserUnit);
    // Held by the test so that its state can still be asked after the next draw has replaced the
    // icon. The bare icon pointer is not used after that draw.
    auto content = icon->content();
    lobby()->drawTeaser();
    EXPECT_TRUE(content->isRemoved()) << "the old frame's icon went with it";
}

TEST_F(MainLobbyTest, TheTutorialsLobbyAndOfferStepsAreAskedAgain500msAfterEachEntry) {
    holdGames(2);
    struct Case {
        bool active;
        int step;
        int evaluations;
    };
    // The expected count depends on both fields: the same step gives one evaluation while the
    // tutorial is active and none while it is not. Steps 6 and 10 give none even when active.
    for (const auto& c : {Case{true, TutorialLinks::STEP_SHOW_OFFER, 1}, Case{true, TutorialLinks::STEP_INTRO, 1},
                          Case{true, 3, 1}, Case{true, TutorialLinks::STEP_PLAY_GAME, 1}, Case{true, 6, 0},
                          Case{true, 10, 0}, Case{false, TutorialLinks::STEP_SHOW_OFFER, 0},
                          Case{false, TutorialLinks::STEP_INTRO, 0}}) {
        tutorialStandIn().active = c.active;
        tutorialStandIn().currentStep = c.step;
        // Reset in each round before the new entry. The previous round waited past its own
        // re-check, so no late one can be counted here.
        tutorialStandIn().evaluations = 0;
        leaveAndReturn(0);
        // The check is made 50 ms before the re-check is due and again 50 ms after it: nothing at
        // 450 ms, the expected count at 550 ms.
        settle(MainLobbyScene::kTutorialRecheckMs - 50);
        EXPECT_EQ(tutorialStandIn().evaluations, 0);
        settle(100);
        EXPECT_EQ(tutorialStandIn().evaluations, c.evaluations) << "step " << c.step << " active " << c.active;
    }
    tutorialStandIn().active = false;
}

TEST_F(MainLobbyTest, TheRealMoneyListShowsItsGamesWithTheRealMoneyIcon) {
    dataManager->setGames(json::array({{{"id", 1}, {"slug", "social"}, {"tags", {"slot"}}, {"mobile", json::object()}},
                                       {{"id", 2}, {"slug", "money-1"}, {"tags", {"real-money"}}, {"mobile", json::object()}},
                                       {{"id", 3}, {"slug", "money-2"}, {"tags", {"real-money"}}, {"mobile", json::object()}}}));
    // Checked first, so that a missing icon kind is reported as such and not as a wrong list
    // further down.
    ASSERT_TRUE(lobbyItemRegistry->containsItem(lobbymodules::kGameIconRealVuzidi));
    dataManager->setDefaultBundleId("net.blumvale.vuzidi");
    enterLobby();
    realVuzidiManager->changeRealVuzidiVisible(true);
    lobby()->filterGamesList("realVuzidi");
    auto* list = lobby()->gamesList();
    // Three games are held, but "social" lacks the real-money tag, so two remain in the order they
    // were given.
    ASSERT_EQ(list->items().size(), 2u);
    EXPECT_EQ(list->items()[0]->getSlug(), "money-1");
    EXPECT_DOUBLE_EQ(list->items()[0]->itemWidth, 140);
    EXPECT_TRUE(std::dynamic_pointer_cast<GameIconRealVuzidi>(list->items()[0]));
    lobby()->filterGamesList("all");
    EXPECT_FALSE(realVuzidiManager->isRealVuzidiVisible()) << "another filter leaves the real-money lobby";
}

}  // namespace
