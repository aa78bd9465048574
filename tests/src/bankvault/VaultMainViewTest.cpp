// The vault's main view hosted by a test overlay behind the manager's
// overlay interface, against the test server, drawn from the vault's pack
// on the virtual clock.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/CornerOffsets.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Stage.h"
#include "engine/skeletal/AnimationState.h"
#include "src/manager/spineManager.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/assetManager/FeaturePackAssets.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/components/mainView.h"
#include "src/view/events-v2/bank-vault/components/tileComp.h"
#include "src/view/events-v2/bank-vault/vaultOverlayLink.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Runs the main view through its life: a record is loaded into the global manager, open builds the
// view from it, and taps or clock steps move it on. The results are read from three places: the
// view's tiles, locks and ticket, the requests the server received, and the service lines of the
// trace, which tell when the app has dealt with an answer. A record must be loaded before open,
// because the view takes its tiles from the manager. The tests set replies for later requests
// ahead of the step that sends them.
constexpr const char* kData = "scrapbook2/data";
constexpr const char* kTilesSeen = "scrapbook2/tilesSeen";
constexpr const char* kCollect = "scrapbook2/collectReward";

// Global because observe is a free function and has no fixture to write to; SetUp empties it, so
// counts start at zero in each test.
std::vector<json> gServiceLines;

// Keeps the trace lines of kind service, from which linesOf counts. Parsing runs with exceptions
// off, so a malformed line comes back as a discarded value, fails is_object and is dropped instead
// of ending the test.
void observe(const std::string& line) {
    if (line.find("\"kind\":\"service\"") == std::string::npos) return;
    auto parsed = json::parse(line, nullptr, false);
    if (parsed.is_object()) gServiceLines.push_back(std::move(parsed));
}

json answer(json data) { return {{"status", 200}, {"data", std::move(data)}}; }

// Ids in the record count from 0 while the view's accessors count from 1: tile(0, ...) is read
// back as view->tile(1). The new items are part of the amount, so tile(0, 10, 5, 3) stands for 2
// items already seen and 3 to fly in.
json tile(int id, int items, int amount, int fresh = 0) {
    return {{"id", id},           {"rewardType", "Chips"},     {"amount", 1000},
            {"collectableItems", items}, {"collectableAmount", amount}, {"collectableAmountNew", fresh}};
}

json record(json rewards) { return {{"tiles", {{"rewards", std::move(rewards)}}}, {"hasPlus", false}}; }

// The vault overlay as far as the main view sees it: it hosts the view at
// the screen's centre and notes what the view asks of it.
struct TestOverlay : VaultOverlayLink {
    // The requests in the order they came, which lets a test compare the whole sequence at once.
    std::vector<std::string> calls;
    bool showsRaffleView() const override { return false; }
    void showRaffleView(const json&) override { calls.push_back("showRaffleView"); }
    void raffleAttention() override { calls.push_back("raffleAttention"); }
    void showMainView() override { calls.push_back("showMainView"); }
    void showPlusView() override { calls.push_back("showPlusView"); }
};

class VaultMainViewTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The skeletons and pictures of the view come from this pack, so it has to be in place
        // before a test opens the view.
        ASSERT_TRUE(installPacks({"bankvaultwiesnzauber"}));
        gServiceLines.clear();
        engine::trace::setObserver(&observe);
        // A fixed seed makes the random parts of the animations repeat from run to run, which the
        // time windows below rely on.
        engine::runtime().random().seed(7);
        bankVaultManager->setVaultOverlay(overlay);
        // The view is placed relative to its host, so with the host at the screen's centre a
        // tile's x of -88 means 88 left of the middle.
        host = kit::_newGrp(engine::stage().topLayer());
        host->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    }
    void TearDown() override {
        // The view is destroyed before the host that carries it is removed. Tests that close the
        // view themselves reset the pointer, hence the check.
        if (view) view->destroy();
        view.reset();
        host->removeSelf();
        engine::trace::setObserver(nullptr);
        ShellTest::TearDown();
    }

    // The record answered with `data` and loaded.
    bool load(const json& data) {
        server().setReply(kData, answer(data));
        bool loaded = false;
        bankVaultManager->getInitialData([&loaded] { loaded = true; });
        return runUntil([&loaded] { return loaded; });
    }
    // The vault's item progress answered and loaded: complete when amount
    // reaches limit.
    bool loadProgress(int amount, int limit) {
        server().setReply("scrapbook2/progress",
                          answer({{"collectableItems", limit}, {"collectableAmount", amount}, {"percent", 0.5}}));
        // Counted before the request goes out, so that a progress line from an earlier load in the
        // same test cannot satisfy the wait.
        const auto before = linesOf("scrapbook2/progress");
        bankVaultManager->getBEProgress();
        return waitForLine("scrapbook2/progress", before + 1);
    }
    void open() { view = std::make_unique<MainView>(*host, tweens); }
    // Counts the requests the app has finished with the given outcome. The comparison yields a
    // bool, which adds 1 for a match. Calling value on a line is fine here because observe stores
    // nothing but objects.
    static std::size_t linesOf(const std::string& path, const std::string& outcome = "success") {
        std::size_t n = 0;
        for (const json& line : gServiceLines) n += line.value("path", "") == path && line.value("outcome", "") == outcome;
        return n;
    }
    // Counts what has arrived at the server, which can be ahead of linesOf: a delayed reply is
    // already a request here and not yet a line there.
    static std::size_t requestsOf(const std::string& path) { return server().requests(path).size(); }
    // Runs the loop for `ms` of virtual time, pumping the loopback answers.
    static void wait(std::int64_t ms) { engine::runtime().advance(ms); }
    bool waitForLine(const std::string& path, std::size_t count) {
        return runUntil([&] { return linesOf(path) >= count; });
    }

    std::shared_ptr<TestOverlay> overlay = std::make_shared<TestOverlay>();
    std::shared_ptr<TweenGroup> tweens = TweenGroup::create();
    std::shared_ptr<engine::Group> host;
    std::unique_ptr<MainView> view;
};

// A missing text becomes a readable marker, so a comparison fails with a message instead of
// dereferencing null.
std::string shown(const std::shared_ptr<kit::TextObject>& text) { return text ? text->text() : "<none>"; }

TEST_F(VaultMainViewTest, NoNewItemsShowNoCharacterSendNothingAndSetTheCountersAtOnce) {
    // Four states without new items: full, partly filled, 0 of 0, and partly filled again. The
    // third shows that equal numbers alone do not make a tile full, since 0 of 0 must stay yellow.
    ASSERT_TRUE(load(record({tile(0, 10, 10), tile(1, 10, 4), tile(2, 0, 0), tile(3, 5, 2)})));
    open();
    wait(4000);
    EXPECT_FALSE(view->character());
    EXPECT_EQ(requestsOf(kTilesSeen), 0u);
    EXPECT_EQ(shown(view->tile(1)->countText()) + shown(view->tile(1)->maxText()), "10/10");
    EXPECT_EQ(view->tile(1)->counterColour(), TileComp::kGreen);
    EXPECT_TRUE(view->tile(1)->showsFullBackground());
    EXPECT_EQ(view->tile(3)->counterColour(), TileComp::kYellow) << "0 of 0 stays yellow";
    EXPECT_FALSE(view->tile(3)->showsFullBackground());
    EXPECT_FALSE(view->lockClosed(1));
    EXPECT_TRUE(view->lockClosed(2));
    EXPECT_EQ(view->tileLock(2)->parent()->x(), 33) << "closed beside its tile";
    EXPECT_EQ(view->tile(1)->container()->x(), -88);
    EXPECT_EQ(view->tile(4)->container()->y(), 61);
}

TEST_F(VaultMainViewTest, ThreeNewItemsOfTileOneFlyInAndTheCharacterLeavesByTileFour) {
    ASSERT_TRUE(load(record({tile(0, 10, 5, 3), tile(1, 10, 0), tile(2, 10, 0), tile(3, 10, 0)})));
    // Replaces the reply for the reload that follows the tiles-seen request. It carries no new
    // items; the first record again would announce the same three once more.
    server().setReply(kData, answer(record({tile(0, 10, 5), tile(1, 10, 0), tile(2, 10, 0), tile(3, 10, 0)})));
    open();
    EXPECT_EQ(shown(view->tile(1)->countText()), "2") << "the seen count first";
    ASSERT_TRUE(view->character());
    const auto playing = [this] {
        auto entry = view->character() ? view->character()->animationState().current(0) : nullptr;
        return entry ? entry->animationName() : std::string("<none>");
    };
    // The flights are scheduled when "spreadBeer" completes.
    for (int ms = 0; ms < 3000 && playing() == "spreadBeer"; ++ms) wait(1);
    ASSERT_EQ(playing(), "idle");
    // The loop before this moves 1 ms at a time, so the stamp is within a millisecond of the end
    // of "spreadBeer". The windows that follow are measured from it and leave 10 ms on either
    // side.
    const auto scheduled = engine::runtime().getTimer();
    // Advances to an absolute offset from the stamp, not by a length. If waiting for the answer
    // took 40 ms, until(310) moves the clock by the remaining 270.
    const auto until = [&scheduled](std::int64_t ms) { engine::runtime().advance(scheduled + ms - engine::runtime().getTimer()); };
    EXPECT_TRUE(waitForLine(kTilesSeen, 1));
    // Waiting for the answer runs the same clock. Past this point until(310) could no longer look
    // at the moment it names.
    ASSERT_LT(engine::runtime().getTimer(), scheduled + 300) << "the answer came quickly";
    until(310);
    EXPECT_EQ(view->flightsInAir(), 1u) << "item 0 within 0..300 ms, item 1 from 500 ms";
    until(490);
    EXPECT_EQ(view->flightsInAir(), 1u);
    until(1310);
    // Items landed plus items in the air: with the counter at 3 one has landed, 3 - 2 = 1, and two
    // more in the air make up the 3. The sum holds whether or not the first has landed by now.
    EXPECT_GE(view->flightsInAir() + static_cast<std::size_t>(view->tile(1)->itemAmount() - 2), 3u)
        << "item 2 by 1300 ms";
    until(1910);
    EXPECT_EQ(playing(), "hide") << "1900 ms after the flights, tile 4 having none";
    until(3390);
    EXPECT_TRUE(view->character());
    until(3410);
    EXPECT_FALSE(view->character()) << "removed 3400 ms after the flights were scheduled";
    EXPECT_EQ(view->tile(1)->itemAmount(), 5) << "each landing counts one";
    EXPECT_EQ(view->flightsInAir(), 0u);
    EXPECT_EQ(requestsOf(kTilesSeen), 1u);
    EXPECT_EQ(linesOf(kTilesSeen), 1u);
}

TEST_F(VaultMainViewTest, ATileFilledByItsFlightsTurnsGreenShinesAndItsLockOpens) {
    ASSERT_TRUE(load(record({tile(0, 10, 10, 2), tile(1, 10, 0), tile(2, 10, 0), tile(3, 10, 0)})));
    // The reload must agree with the finished flights: the same 10 of 10, with nothing left to
    // announce.
    server().setReply(kData, answer(record({tile(0, 10, 10), tile(1, 10, 0), tile(2, 10, 0), tile(3, 10, 0)})));
    open();
    wait(100);
    // 10 held minus 2 new gives 8 shown, so the lock starts closed although the record already
    // says full.
    EXPECT_TRUE(view->lockClosed(1)) << "8 of 10 seen";
    ASSERT_TRUE(waitForLine(kTilesSeen, 1));
    // The first line is the load at the top of the test, the second the reload.
    ASSERT_TRUE(runUntil([] { return linesOf(kData) >= 2; })) << "the reload after tiles seen";
    wait(3000);
    EXPECT_EQ(shown(view->tile(1)->countText()), "10");
    EXPECT_EQ(view->tile(1)->counterColour(), TileComp::kGreen);
    EXPECT_TRUE(view->tile(1)->showsFullBackground());
    EXPECT_FALSE(view->lockClosed(1));
    EXPECT_TRUE(view->tile(1)->shineGroup()) << "the shine's group";
}

TEST_F(VaultMainViewTest, ASkeletonMissingFromThePackIsLoggedAndTheFlightsStillCount) {
    ASSERT_TRUE(load(record({tile(0, 10, 2, 2), tile(1, 10, 1, 1), tile(2, 10, 0), tile(3, 10, 0)})));
    const auto base = featurePackAssets->getDirectory();
    const std::string file = "bankvaultwiesnzauber/collectItem.json";
    // The content is kept in memory, since the file is really deleted from the installed pack and
    // has to be put back at the end.
    const auto kept = engine::files().read(file, base);
    ASSERT_TRUE(kept);
    ASSERT_TRUE(engine::files().remove(file, base));
    open();
    wait(5000);
    // Both tiles start at 0 seen, 2 - 2 and 1 - 1, so these counts can come from nothing but
    // landings that happen without the skeleton.
    EXPECT_EQ(view->tile(1)->itemAmount(), 2);
    EXPECT_EQ(view->tile(2)->itemAmount(), 1);
    EXPECT_EQ(view->flightsInAir(), 0u);
    EXPECT_TRUE(logged("collectItem.json"));
    ASSERT_TRUE(engine::files().write(file, *kept, base));
}

// A tap on a tile, as a table: what a tile that is not full, a full tile of
// a complete vault and a full tile of an incomplete one do.
TEST_F(VaultMainViewTest, TileTaps) {
    struct Case {
        const char* name;
        json rewards;
        std::size_t collects;  // requests after one tap (and a yes)
        bool asks;
    } cases[] = {
        {"not full", {tile(0, 10, 4), tile(1, 10, 10), tile(2, 10, 10), tile(3, 10, 10)}, 0, false},
        {"full, the vault complete", {tile(0, 10, 10), tile(1, 10, 10), tile(2, 10, 10), tile(3, 10, 10)}, 1, false},
        {"full, the vault not complete", {tile(0, 10, 10), tile(1, 10, 3), tile(2, 10, 10), tile(3, 10, 10)}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server().reset();
        ASSERT_TRUE(load(record(c.rewards)));
        // The vault's completeness comes from the progress, not from the tiles: 10 + 3 + 10 + 10 =
        // 33 of 40 makes it incomplete, 40 of 40 complete. The first case is also loaded as
        // complete, so it is the tile's own state that stops the collect there.
        ASSERT_TRUE(loadProgress(c.asks ? 33 : 40, 40));
        server().setReply(kCollect, answer({{"rewards", c.rewards}}));
        // Both counters are read after loading and compared as differences, which keeps one case's
        // requests out of the next one's result.
        const auto before = requestsOf(kCollect);
        const auto answered = linesOf(kCollect);
        open();
        wait(2000);
        tap("bankvault.tile.1");
        if (!c.asks) {
            EXPECT_FALSE(view->tile(1)->confirmBox());
            if (c.collects == 0) {
                wait(350);
                EXPECT_EQ(view->tile(1)->counterColour(), TileComp::kRed) << "the flash shows red at 350 ms";
                wait(400);
                EXPECT_EQ(view->tile(1)->counterColour(), TileComp::kYellow);
            }
        } else {
            ASSERT_TRUE(view->tile(1)->confirmBox());
            EXPECT_EQ(view->tile(1)->confirmBox()->x(), -85);
            EXPECT_EQ(view->tile(1)->confirmBox()->y(), -5);
            // Declining has to close the box and leave the tile able to ask again, which the next
            // tap checks.
            tap("bankvault.confirm.no");
            EXPECT_FALSE(view->tile(1)->confirmBox());
            tap("bankvault.tile.1");
            // A finger meets the open box's blocker; the tile still asks only once.
            find("bankvault.tile.1")->deliverTap(engine::TapEvent{});
            std::size_t boxes = 0;
            // Looks through the view's direct children and counts those holding a yes button,
            // since a lookup by name would not reveal a second box.
            for (const auto& child : view->container()->children()) {
                boxes += static_cast<bool>(find(child, "bankvault.confirm.yes"));
            }
            EXPECT_EQ(boxes, 1u) << "one box at a time";
            tap("bankvault.confirm.yes");
        }
        if (c.collects > 0) {
            // Until the app has read the answer: a late one would otherwise
            // land on the next case's record and fill its tiles.
            EXPECT_TRUE(waitForLine(kCollect, answered + c.collects));
        }
        // Leaves time for a stray second request to arrive before the exact count is compared. For
        // the tile that is not full the expected difference is 0.
        wait(600);
        EXPECT_EQ(requestsOf(kCollect), before + c.collects);
        view->destroy();
        view.reset();
    }
}

// A tile once scheduled a timer per new item (1e8 of them) and showed
// "-2147483648" for counts beyond an int.
TEST_F(VaultMainViewTest, HostileCountsScheduleNoFlightsAndShowNoWrappedCounters) {
    json hostile = tile(0, 10, 5);
    // Three sizes of trouble: a new count far above the amount a tile needs, a limit above the
    // largest 32-bit int, 2147483647, and an amount that no integer type holds.
    hostile["collectableAmountNew"] = 1e8;
    hostile["collectableItems"] = 3e9;
    hostile["collectableAmount"] = 1e300;
    json negative = tile(1, 10, 0);
    negative["collectableAmountNew"] = -1;
    // One below the smallest 32-bit int, -2147483648, so a plain conversion to int has no valid
    // result.
    negative["collectableItems"] = -2147483649.0;
    ASSERT_TRUE(load(record({hostile, negative, tile(2, 10, 0), tile(3, 10, 0)})));
    open();
    wait(4000);
    EXPECT_FALSE(view->character()) << "no new items to bring";
    EXPECT_EQ(view->flightsInAir(), 0u);
    for (int id = 1; id <= 2; ++id) {
        const std::string counter = shown(view->tile(id)->countText()) + shown(view->tile(id)->maxText());
        EXPECT_EQ(counter.find('-'), std::string::npos) << counter;
        // Written out, 1e300 would take 301 digits; the length limit shows that the counter is cut
        // to a sane range as well as kept free of a minus sign.
        EXPECT_LE(counter.size(), 12u) << counter;
    }
}

// The counter as a table of forced and animated updates.
TEST_F(VaultMainViewTest, Counters) {
    ASSERT_TRUE(load(record({tile(0, 10, 0), tile(1, 10, 0), tile(2, 10, 0), tile(3, 10, 0)})));
    open();
    wait(2000);
    auto& t = *view->tile(2);
    // With force set, the first number is the new count and is shown at once. Without it, as
    // further down, the number is added to the count one step at a time.
    t.updateAmount(10, 10, true);
    EXPECT_EQ(shown(t.countText()) + shown(t.maxText()), "10/10");
    EXPECT_EQ(t.counterColour(), TileComp::kGreen);
    EXPECT_TRUE(t.showsFullBackground());
    t.setTileToActive(false);
    t.updateAmount(0, 0, true);
    EXPECT_EQ(t.counterColour(), TileComp::kYellow) << "0 of 0";
    EXPECT_FALSE(t.showsFullBackground());
    t.updateAmount(8, 10, true);
    // Adds 3 to the 8 shown, one every 200 ms: 9, 10, 11. The checks at 210, 410 and 610 ms each
    // look 10 ms after a step.
    t.updateAmount(3, 10, false);
    wait(210);
    EXPECT_EQ(shown(t.countText()), "9");
    EXPECT_EQ(t.counterColour(), TileComp::kYellow);
    wait(200);
    EXPECT_EQ(shown(t.countText()), "10");
    EXPECT_EQ(t.counterColour(), TileComp::kGreen) << "the second step reaches the maximum";
    EXPECT_TRUE(t.showsFullBackground());
    wait(200);
    // The count may run past its maximum; 11 over /10 is shown as it is, without clamping.
    EXPECT_EQ(shown(t.countText()), "11");
    EXPECT_EQ(t.counterColour(), TileComp::kGreen) << "and stays green";
    EXPECT_EQ(shown(t.maxText()), "/10");
    wait(2000);
    // From 11 to 12 the count is above the maximum throughout, yet the tile turns yellow: the
    // colour is reset at the start and goes green when the count meets the maximum on the way.
    t.updateAmount(1, 10, false);
    wait(250);
    EXPECT_EQ(shown(t.countText()), "12");
    EXPECT_EQ(t.counterColour(), TileComp::kYellow) << "every count-up starts yellow";
}

TEST_F(VaultMainViewTest, ACollectWithThreeLocksOpenResetsTheTileAndShakesEveryLock) {
    const json full = json::array({tile(0, 10, 10), tile(1, 10, 10), tile(2, 10, 10), tile(3, 10, 4)});
    ASSERT_TRUE(load(record(full)));
    json next = full;
    // The collected tile comes back as a new one, with another limit, reward type and amount, so
    // that each visible part can be told from the old.
    next[0] = tile(0, 25, 0);
    next[0]["rewardType"] = "Premium";
    next[0]["amount"] = 86400;
    server().setReply(kCollect, answer({{"rewards", next}}));
    // The collect is followed by a reload, and the old record would fill the tile again.
    server().setReply(kData, answer(record(next)));  // the record after the collect
    open();
    wait(3000);
    tap("bankvault.tile.1");
    tap("bankvault.confirm.yes");
    ASSERT_TRUE(runUntil([] { return linesOf(kCollect) >= 1; }));
    EXPECT_TRUE(runUntil([] { return linesOf(kData) >= 2; })) << "the collect reloads the record";
    wait(100);
    // A lock at rest has rotation 0, so a value other than 0 soon after the collect shows it in
    // motion, the closed fourth lock included.
    for (int i = 1; i <= 4; ++i) EXPECT_NE(view->tileLock(i)->rotation(), 0) << "lock " << i << " shakes";
    wait(1700);
    EXPECT_EQ(shown(view->tile(1)->countText()) + shown(view->tile(1)->maxText()), "0/25");
    EXPECT_FALSE(view->tile(1)->showsFullBackground());
    EXPECT_TRUE(view->lockClosed(1));
    ASSERT_TRUE(view->tile(1)->prize());
    // The reward type from the answer is the last part of the picture's name.
    EXPECT_EQ(view->tile(1)->prize()->prizeImg()->name(), "bankvaultwiesnzauber/rewards/Premium");
    // Three open locks give a new tile, not an opening; that takes four.
    EXPECT_FALSE(view->vaultOpened());
}

// A refused collect once left the full tile as it was without a word.
TEST_F(VaultMainViewTest, ARefusedCollectTellsThePlayerAndLeavesTheTileFull) {
    const json full = json::array({tile(0, 10, 10), tile(1, 10, 10), tile(2, 10, 10), tile(3, 10, 4)});
    ASSERT_TRUE(load(record(full)));
    // One scripted reply with status 500. The trace files it under "failure", so the wait below
    // has to ask for that outcome.
    server().setReply(kCollect, {{"@replies", json::array({{{"http", 500}}})}});
    open();
    wait(3000);
    tap("bankvault.tile.1");
    tap("bankvault.confirm.yes");
    ASSERT_TRUE(runUntil([] { return linesOf(kCollect, "failure") >= 1; }));
    wait(600);
    ASSERT_EQ(uiManager->messageLayers.size(), 1u);
    EXPECT_EQ(uiManager->messageLayers[0].title, kit::S_("connection.server_error"));
    EXPECT_EQ(shown(view->tile(1)->countText()) + shown(view->tile(1)->maxText()), "10/10");
    EXPECT_TRUE(view->tile(1)->showsFullBackground());
}

TEST_F(VaultMainViewTest, ACollectWithFourLocksOpenOpensTheVaultOnceAndTheTicketFliesOff) {
    struct Case {
        const char* name;
        json ticketNumber;
        // Four places are shown: "12345" is cut to its first four digits, and an answer without a
        // number fills them with dashes.
        std::string digits;
    } cases[] = {{"a number", "12345", "1234"}, {"none", nullptr, "----"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        overlay->calls.clear();
        const json full = json::array({tile(0, 10, 10), tile(1, 10, 10), tile(2, 10, 10), tile(3, 10, 10)});
        ASSERT_TRUE(load(record(full)));
        json data = {{"rewards", full}};
        // The key is left out when there is no number, so that case tests an absent field and not
        // a null one.
        if (!c.ticketNumber.is_null()) data["ticketNumber"] = c.ticketNumber;
        open();
        wait(3000);
        view->getTicket(1, data);
        // A second collect while the vault is opening must not start another opening; the 15
        // flowers below are those of a single burst.
        view->getTicket(2, data);
        EXPECT_TRUE(view->vaultOpened());
        wait(2700);
        std::string digits;
        for (const auto& child : view->ticketImageLayer()->children()) {
            if (child->name() == "bankvault.ticket.digit") digits += texts(child).front();
        }
        EXPECT_EQ(digits, c.digits);
        EXPECT_EQ(view->flowers(), 15u) << "one burst";
        EXPECT_EQ(view->ticket()->xScale(), 1);
        // At 2700 ms the ticket is in place and the overlay has not been told anything yet. Both
        // calls come within the next 2900 ms, the live marker's before the fresh view's.
        EXPECT_TRUE(overlay->calls.empty());
        wait(1600 + 1300);
        EXPECT_EQ(overlay->calls, (std::vector<std::string>{"raffleAttention", "showMainView"}));
        // The host sits at the screen's centre, so minus half the height is the top edge and the
        // ticket has left through it.
        EXPECT_LT(view->ticketImageLayer()->y(), -kit::_screenHeight() / 2);
        view->destroy();
        view.reset();
    }
}

TEST_F(VaultMainViewTest, ATicketTapShakesTheLocksAndFlashesExactlyTheClosedTiles) {
    ASSERT_TRUE(load(record({tile(0, 10, 10), tile(1, 10, 2), tile(2, 10, 10), tile(3, 10, 7)})));
    open();
    wait(3000);
    tap("bankvault.ticket");
    // The red of a flash is visible at 350 ms. Tiles 2 and 4 are short of their limits, 2 and 7 of
    // 10, and turn red; the full ones keep their green.
    wait(350);
    for (int i = 1; i <= 4; ++i) EXPECT_NE(view->tileLock(i)->rotation(), 0) << "lock " << i;
    EXPECT_EQ(view->tile(1)->counterColour(), TileComp::kGreen);
    EXPECT_EQ(view->tile(2)->counterColour(), TileComp::kRed);
    EXPECT_EQ(view->tile(3)->counterColour(), TileComp::kGreen);
    EXPECT_EQ(view->tile(4)->counterColour(), TileComp::kRed);
    wait(1000);
    EXPECT_EQ(requestsOf(kCollect) + requestsOf(kTilesSeen), 0u) << "nothing is sent";
    // The one request is the load at the top, so the tap does not reload the record either.
    EXPECT_EQ(requestsOf(kData), 1u);
}

TEST_F(VaultMainViewTest, TheBadgeOpensPlusAndNeitherAsksNorCollects) {
    ASSERT_TRUE(load(record({tile(0, 10, 10), tile(1, 10, 3), tile(2, 10, 10), tile(3, 10, 10)})));
    open();
    wait(3000);
    auto badge = find(view->tile(1)->container(), "bankvault.prize.badge");
    ASSERT_TRUE(badge);
    // Tile 1 is full while tile 2 stands at 3 of 10, so a tap that went through to the tile would
    // bring up the question or send a collect.
    badge->deliverTap(engine::TapEvent{});
    EXPECT_EQ(overlay->calls, std::vector<std::string>{"showPlusView"});
    EXPECT_FALSE(view->tile(1)->confirmBox());
    EXPECT_EQ(requestsOf(kCollect), 0u);
    EXPECT_EQ(view->tile(1)->prize()->badgeIcon()->name(), "bankvaultwiesnzauber/main/lockIcon_small");
    view->tile(1)->showPrize("bankvaultwiesnzauber/rewards/Chips", 0, {"Chips", "1"}, true);
    wait(1000);
    EXPECT_EQ(view->tile(1)->prize()->badgeIcon()->name(), "bankvaultwiesnzauber/raffle/iconValidTicket");
    EXPECT_NEAR(view->tile(1)->prize()->badgeIcon()->xScale(), 0.7, 1e-9);
    // Tile 2 has had one prize and tile 1 two. Equal numbers of texts mean the second prize took
    // the place of the first.
    EXPECT_EQ(texts(view->tile(1)->container()).size(), texts(view->tile(2)->container()).size())
        << "one name and one amount after a second prize";
}

TEST_F(VaultMainViewTest, AQuickSecondTapSendsOneCollectAndAnAnswerAfterTheViewClosedDoesNothing) {
    const json full = json::array({tile(0, 10, 10), tile(1, 10, 10), tile(2, 10, 10), tile(3, 10, 10)});
    ASSERT_TRUE(load(record(full)));
    ASSERT_TRUE(loadProgress(40, 40));
    // The 300 ms delay leaves room to close the view between the request's arrival and its answer.
    server().setReply(kCollect, {{"@replies", json::array({{{"body", answer({{"rewards", full}, {"ticketNumber", "9"}})},
                                                             {"delayMs", 300}}})}});
    open();
    wait(3000);
    tap("bankvault.tile.1");
    tap("bankvault.tile.2");
    ASSERT_TRUE(runUntil([] { return requestsOf(kCollect) >= 1; }));
    view->destroy();
    view.reset();
    ASSERT_TRUE(waitForLine(kCollect, 1));
    // Longer than a whole opening takes, so a late answer that still reached the closed view would
    // have called the overlay by now.
    wait(5000);
    EXPECT_EQ(requestsOf(kCollect), 1u) << "the second tap within 500 ms";
    EXPECT_TRUE(overlay->calls.empty()) << "no opening for a closed view";
}

TEST_F(VaultMainViewTest, HidingSlidesTheTilesOutAndCallsBackOnce) {
    ASSERT_TRUE(load(record({tile(0, 10, 4, 2), tile(1, 10, 3), tile(2, 10, 10), tile(3, 10, 10)})));
    open();
    // Hides the view during the welcome, while the character is out and its two items are still to
    // come.
    wait(300);
    int called = 0;
    view->hideView([&called] { ++called; });
    EXPECT_FALSE(view->character()) << "gone with the hide";
    wait(1300);
    EXPECT_EQ(called, 1);
    // Half the screen's width is the right edge as seen from the centred host, so the tile has
    // left the screen entirely.
    EXPECT_GT(view->tile(2)->container()->x(), kit::_screenWidth() / 2);
    wait(3000);
    EXPECT_EQ(requestsOf(kTilesSeen), 0u) << "the welcome's pending steps stopped";
}

TEST_F(VaultMainViewTest, APictureOfTheQuestion) {
    ASSERT_TRUE(load(record({tile(0, 20, 20), tile(1, 30, 12, 3), tile(2, 40, 5), tile(3, 50, 0)})));
    // 10 of 140, the sum of the four limits 20 + 30 + 40 + 50, keeps the vault incomplete; a tap
    // on the full tile then asks first.
    ASSERT_TRUE(loadProgress(10, 140));
    open();
    wait(6000);
    EXPECT_TRUE(screenshot("vault-question-before"));
    tap("bankvault.tile.1");
    wait(300);
    EXPECT_TRUE(screenshot("vault-question"));
    // The dimmer darkens the tiles beside the question too.
    EXPECT_LT(shownAt("bankvaultwiesnzauber/main/tile4").r, 0.45);
}

TEST_F(VaultMainViewTest, APictureOfTheView) {
    ASSERT_TRUE(load(record({tile(0, 20, 20), tile(1, 30, 12), tile(2, 40, 5), tile(3, 50, 0)})));
    open();
    wait(3500);
    EXPECT_TRUE(screenshot("vault-main-view"));
    EXPECT_TRUE(shows(view->container(), "20"));
    // The full board's picture appears because tile 1 holds 20 of 20. The sample is taken at half
    // its width and 15 percent of its height.
    EXPECT_TRUE(redLed(shownAt("bankvaultwiesnzauber/main/tile1_activ", 0.5, 0.15))) << "the pack's full board";
}

}  // namespace
