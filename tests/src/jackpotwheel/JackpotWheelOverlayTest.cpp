/*
 * Drives the real jackpot wheel through whole rounds on a clock that the tests advance themselves,
 * checking angles, sounds, the win panel and the collect request. A record normally goes into
 * jackpotWheelManager, which opens the overlay; panelOf() then advances time until the panel
 * exists, and pressing it sends the request or just closes the wheel. Sounds are judged from the
 * recorder's list of started plays, which open() empties. Within a test the advances add up from
 * the opening, so changing one shifts the checks after it.
 */
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "src/init/initAppLogin.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/soundManager.h"
#include "src/view/jackpotwheel/components/jackpotwheelcollect.h"
#include "src/view/jackpotwheel/components/wheelEffects.h"
#include "src/view/jackpotwheel/overlay.h"
#include "tests/src/jackpotwheel/JackpotWheelTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A winning record, with the keys of extra put over the defaults. The defaults hold two special
// cases: the amount 500 stands in fields 2 and 4, so the choice between equal fields shows, and
// jackpotAmount is the text "10000" while field 3 holds the number 10000, so the two must match
// across types.
json wheelRecord(const json& extra = json::object()) {
    json r = {{"jackpotStatus", "NEW"},
              {"amount", 500},
              {"jackpotAmount", "10000"},
              {"wheelValues", {100, 500, 10000, 500, 250, 1000}},
              {"gameSlug", "slot-a"}};
    // update() replaces whole top-level keys: {"jackpotStatus", "COLLECTED"} changes the status
    // and keeps the amounts, while a new wheelValues replaces the array instead of merging into
    // it.
    r.update(extra);
    return r;
}

class JackpotWheelOverlayTest : public JackpotWheelTest {
protected:
    void SetUp() override {
        JackpotWheelTest::SetUp();
        registerJackpotWheelOverlay(uiManager->overlays());
        recorder = &engine::useAudioRecorder();
        withSounds();
    }
    // The app's resources with stand-in files for the wheel's sounds, which
    // the app takes from its packs.
    void withSounds() {
        const fs::path app = engine::files().folder(engine::BaseDir::Resource);
        const fs::path res = dataDir() / "wheel-resources";
        // A leftover tree has to go first, since creating a link whose name exists throws.
        // remove_all deletes links themselves and does not follow them into the app's folders.
        fs::remove_all(res);
        fs::create_directories(res / "assets");
        // assets, and sounds below it, become real folders instead of links because files are
        // added inside them; through a folder link these would land in the app's own resources.
        for (const auto& entry : fs::directory_iterator(app)) {
            if (entry.path().filename() != "assets") fs::create_directory_symlink(entry.path(), res / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(app / "assets")) {
            if (entry.path().filename() != "sounds") fs::create_directory_symlink(entry.path(), res / "assets" / entry.path().filename());
        }
        fs::create_directories(res / "assets/sounds/sfx");
        for (const char* folder : {"assets/sounds", "assets/sounds/sfx"}) {
            if (!fs::is_directory(app / folder)) continue;
            for (const auto& entry : fs::directory_iterator(app / folder)) {
                // While assets/sounds is walked, its sfx entry is left out: a real folder of that
                // name already exists in the new tree, and a link there would fail.
                if (entry.path().filename() != "sfx") fs::create_symlink(entry.path(), res / folder / entry.path().filename());
            }
        }
        for (const char* name : {"slot_loop", "ww_wush", "win_kling", "normal_win", "ww_winbell", "multiwheel_spin",
                                 "bonus_cash_multi", "big_win2", "big_chip_fall_short1"}) {
            std::ofstream(res / "assets/sounds/sfx" / (std::string(name) + ".mp3")) << name;
        }
        engine::files().setResourceDir(res);
    }
    void TearDown() override {
        engine::useAudioRecorder();
        JackpotWheelTest::TearDown();
    }

    // The wheel opened from a record, as the heartbeat or the push hand it over.
    std::shared_ptr<JackpotWheelOverlay> open(const json& record = wheelRecord()) {
        jackpotWheelManager->updateJackpotData(record);
        // Cleared after the opening, so sounds() and played() don't count leftovers of an earlier
        // wheel in the same test.
        recorder->clearRecords();
        return wheel();
    }
    // Null both when no overlay is open and when the current one has another type.
    static std::shared_ptr<JackpotWheelOverlay> wheel() {
        return std::dynamic_pointer_cast<JackpotWheelOverlay>(uiManager->getCurrentOverlay());
    }
    // Whether the last start of the spin loop still plays on its channel.
    bool loopPlaying() const {
        const auto& plays = recorder->plays();
        for (auto it = plays.rbegin(); it != plays.rend(); ++it) {
            if (fs::path(it->name).stem() != "slot_loop") continue;
            // base() of a reverse iterator points one element past the one it refers to, so this
            // walks the plays after the loop's start. If slot_loop took channel 3 and a later
            // sound also got channel 3, isPlaying(3) would speak of that later sound, so the
            // answer is already false.
            for (auto later = it.base(); later != plays.end(); ++later) {
                if (later->channel == it->channel) return false;
            }
            return engine::audio().isPlaying(it->channel);
        }
        return false;
    }
    // Names in order of their start, without folder and extension: a play of "sfx/ww_wush.mp3" is
    // listed as "ww_wush".
    std::vector<std::string> sounds() const {
        std::vector<std::string> names;
        for (const auto& play : recorder->plays()) names.push_back(fs::path(play.name).stem().string());
        return names;
    }
    // True for a sound started since the last clearing, even if it has ended; use loopPlaying() to
    // learn whether the loop is still heard.
    bool played(const std::string& name) const {
        for (const auto& s : sounds()) {
            if (s == name) return true;
        }
        return false;
    }
    // Up to the win panel, which comes 11800 ms after the opening.
    std::shared_ptr<JackpotWheelCollect> panelOf(const std::shared_ptr<JackpotWheelOverlay>& overlay) {
        // The clock moves on from wherever it stands, so this belongs right after open(). A null
        // overlay gives a null panel, which the caller's ASSERT_TRUE catches.
        engine::runtime().advance(11900);
        return overlay ? overlay->panel() : nullptr;
    }
    static json collectReply(json body) {
        body["status"] = 200;
        return body;
    }

    // Not owned. Set in SetUp(), and needed by open() and the sound queries.
    engine::AudioRecorder* recorder = nullptr;
};

TEST_F(JackpotWheelOverlayTest, TheWheelSpinsOntoTheWonFieldAndShowsThePanelOnTime) {
    auto overlay = open();
    ASSERT_TRUE(overlay);
    ASSERT_EQ(overlay->fields().size(), 6u);
    std::vector<bool> jackpots;
    for (const auto& f : overlay->fields()) jackpots.push_back(f.isJackpot);
    EXPECT_EQ(jackpots, (std::vector<bool>{false, false, true, false, false, false})) << "numeric text marks the jackpot";
    EXPECT_EQ(overlay->target(), 4) << "the later of two equal fields";
    EXPECT_TRUE(find("jackpotwheel/jackpot_text_en"));
    EXPECT_GE(overlay->jitter(), -8);
    EXPECT_LE(overlay->jitter(), 8);

    engine::runtime().advance(2400);
    EXPECT_EQ(overlay->titleAmount()->text(), kit::Utils::formatNumber(10000)) << "the title has counted up";
    EXPECT_EQ(overlay->wheel()->rotation(), 0);
    EXPECT_FALSE(played("ww_wush"));
    engine::runtime().advance(1000);  // 3400: the spin runs
    EXPECT_TRUE(played("slot_loop"));
    EXPECT_TRUE(played("ww_wush"));
    EXPECT_TRUE(loopPlaying());
    EXPECT_NE(overlay->wheel()->rotation(), 0);
    // 9950 and 10150 enclose the stop at about 10000 ms: no win sound before it, then all three
    // started and the loop silent.
    engine::runtime().advance(6550);  // 9950: not yet stopped
    EXPECT_FALSE(played("win_kling"));
    engine::runtime().advance(200);  // 10150
    EXPECT_TRUE(played("win_kling"));
    EXPECT_TRUE(played("normal_win"));
    EXPECT_TRUE(played("ww_winbell"));
    EXPECT_FALSE(loopPlaying());
    // Six fields give 60 degrees each and targets count from 1, so target 4 rests at 60 * (1 - 4)
    // + 1440 = 1260 degrees plus the jitter. At most 8 degrees of jitter is well below half a
    // field, 30 degrees, so the wheel still shows the won field.
    EXPECT_DOUBLE_EQ(overlay->wheel()->rotation(), 60 * (1 - 4) + 1440 + overlay->jitter());
    engine::runtime().advance(1550);  // 11700
    EXPECT_FALSE(overlay->panel());
    engine::runtime().advance(200);  // 11900
    ASSERT_TRUE(overlay->panel());
    EXPECT_TRUE(played("bonus_cash_multi"));
    // Now at 14000 ms, when the panel's amount has finished counting up to the won 500.
    engine::runtime().advance(2100);
    EXPECT_TRUE(played("big_win2"));
    EXPECT_EQ(overlay->panel()->amountText()->text(), kit::Utils::formatNumber(500));
}

TEST_F(JackpotWheelOverlayTest, TheLightsSwingAndSwapAndTheElectricEffectsRunOnlyDuringTheSpin) {
    auto overlay = open();
    ASSERT_TRUE(overlay);
    ASSERT_EQ(overlay->spotlights().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(overlay->spotlights()[i]->rotation(), wheeleffects::kSpotlights[i].start);
        EXPECT_EQ(overlay->spotlights()[i]->alpha(), 0.4);
    }
    const auto& lights = overlay->frameLights();
    ASSERT_TRUE(lights[0] && lights[1]);
    EXPECT_TRUE(lights[0]->isVisible());
    EXPECT_FALSE(lights[1]->isVisible());
    const auto effects = overlay->effects();
    ASSERT_EQ(effects.size(), 3u);
    for (const auto& e : effects) EXPECT_EQ(e->view()->alpha(), 0) << "invisible at rest";

    // The two frame lights trade places every 500 ms: the second shows at 500, the first again at
    // 1000.
    engine::runtime().advance(500);
    EXPECT_FALSE(lights[0]->isVisible());
    EXPECT_TRUE(lights[1]->isVisible());
    engine::runtime().advance(500);
    EXPECT_TRUE(lights[0]->isVisible());
    engine::runtime().advance(2500);  // 3500: the first swings of 3500 ms are done, the spin runs
    EXPECT_NEAR(overlay->spotlights()[0]->rotation(), 10, 0.5);
    EXPECT_NEAR(overlay->spotlights()[2]->rotation(), -10, 0.5);
    for (const auto& e : effects) EXPECT_TRUE(e->running());
    EXPECT_GT(effects[0]->view()->alpha(), 0);
    engine::runtime().advance(3500);  // 7000: the short swings are at the other angle of their rows
    EXPECT_NEAR(overlay->spotlights()[0]->rotation(), -45, 0.5);
    EXPECT_NEAR(overlay->spotlights()[2]->rotation(), 45, 0.5);
    engine::runtime().advance(1000);  // 8000: so are the long ones
    EXPECT_NEAR(overlay->spotlights()[1]->rotation(), 20, 0.5);
    EXPECT_NEAR(overlay->spotlights()[3]->rotation(), -20, 0.5);

    engine::runtime().advance(2500);  // 10500: stopped 500 ms ago, faded in 400 ms
    for (const auto& e : effects) {
        EXPECT_FALSE(e->running());
        EXPECT_EQ(e->view()->alpha(), 0);
    }
    uiManager->onDevicePressBackButton();
    EXPECT_FALSE(wheel());
}

TEST_F(JackpotWheelOverlayTest, TargetsAndRestingAngles) {
    struct Case {
        const char* name;
        json record;
        int target;
        std::vector<double> amounts;
    };
    // Targets count from 1, and 0 means no match. The last match wins, so 5 in {5, 1, 5} gives 3.
    // Text is read as a number, and what can't be read counts as 0: {"x", null, "12"} becomes {0,
    // 0, 12}, where amount 0 picks field 2.
    const std::vector<Case> cases = {
        {"two equal fields", {{"amount", 5}, {"wheelValues", {5, 1, 5}}}, 3, {5, 1, 5}},
        {"none", {{"amount", 7}, {"wheelValues", {5, 1}}}, 0, {5, 1}},
        {"first", {{"amount", "5"}, {"wheelValues", {5, 1, 2, 3}}}, 1, {5, 1, 2, 3}},
        {"not numbers", {{"amount", 0}, {"wheelValues", {"x", nullptr, "12"}}}, 2, {0, 0, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fields = JackpotWheelOverlay::fieldsOf(c.record);
        std::vector<double> amounts;
        for (const auto& f : fields) amounts.push_back(f.amount);
        EXPECT_EQ(amounts, c.amounts);
        EXPECT_EQ(JackpotWheelOverlay::targetOf(fields, c.record), c.target);
    }
    // Four fields give 90 degrees each, and the angle is 90 * (1 - target) + 1440 + jitter: 1443
    // for target 1 with jitter 3, 1170 for target 4, and 1530 for target 0.
    EXPECT_EQ(JackpotWheelOverlay::restRotation(4, 1, 3), 1443) << "target 1: four turns and j";
    EXPECT_EQ(JackpotWheelOverlay::restRotation(4, 4, 0), 1440 - 270) << "target N: N - 1 steps less";
    EXPECT_EQ(JackpotWheelOverlay::restRotation(4, 0, 0), 1530) << "none: the last field on top";
}

// Shown through uiManager directly, so the overlay itself has to refuse the parameters: first
// without wheelValues, then with text in place of the array.
TEST_F(JackpotWheelOverlayTest, BrokenRecordsOpenNothing) {
    uiManager->showOverlay(JackpotWheelManager::kWheelOverlay, json{{"jackpotStatus", "NEW"}, {"amount", 5}});
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    EXPECT_TRUE(logged("wheelValues is NOT SET"));
    uiManager->showOverlay(JackpotWheelManager::kWheelOverlay, json{{"wheelValues", "nope"}});
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    // Past the 11800 ms of a full round, so a spin started by a refused record would have shown
    // up.
    engine::runtime().advance(12000);
    EXPECT_FALSE(loopPlaying());
}

TEST_F(JackpotWheelOverlayTest, TheJokerLookHasConfettiForTheRing) {
    auto overlay = open(wheelRecord({{"type", "joker"}}));
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->isJoker());
    EXPECT_TRUE(find("jackpotwheel-joker/wheel_confetti"));
    EXPECT_FALSE(find("jackpotwheel/neon_ring"));
}

TEST_F(JackpotWheelOverlayTest, LeavingMidSpinSilencesTheLoopAndALaterNewRecordReopens) {
    struct Road {
        const char* name;
        std::function<void()> leave;
    };
    const std::vector<Road> roads = {
        {"back key", [] { uiManager->onDevicePressBackButton(); }},
        {"logout", [] { initAppLogin->logout(false); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        auto overlay = open();
        ASSERT_TRUE(overlay);
        engine::runtime().advance(4000);
        ASSERT_TRUE(loopPlaying());
        road.leave();
        EXPECT_FALSE(loopPlaying());
        EXPECT_FALSE(wheel());
        // Emptied after leaving, so whatever is listed 12 seconds later must have been started by
        // a timer that outlived the wheel.
        recorder->clearRecords();
        engine::runtime().advance(12000);
        EXPECT_TRUE(sounds().empty()) << "nothing of the closed wheel plays on";
        EXPECT_TRUE(bodies("jackpot-wheel/collect").empty());
        // Reopening is tested only while logged in. The break also ends the loop, so logout has to
        // stay the last row.
        if (std::string(road.name) == "logout") break;
        ASSERT_TRUE(open()) << "a later NEW record opens it again";
        uiManager->onDevicePressBackButton();
    }
}

TEST_F(JackpotWheelOverlayTest, TwoPressesCollectOnceSetTheWalletAndClose) {
    server().setReply("jackpot-wheel/collect",
                      collectReply({{"jackpotv2", {{"jackpotStatus", "COLLECTED"}}}, {"wallet", 12345}}));
    auto overlay = open();
    auto panel = panelOf(overlay);
    ASSERT_TRUE(panel);
    const int notified = connectionManager->changeEvents;
    panel->press();
    panel->press();
    ASSERT_TRUE(runUntil([] { return !uiManager->getCurrentOverlay(); }));
    // Time for a second request to arrive, if the second press had sent one; without the wait the
    // count of 1 would prove little.
    settle(500);
    ASSERT_EQ(bodies("jackpot-wheel/collect").size(), 1u);
    EXPECT_EQ(bodies("jackpot-wheel/collect")[0]["gameId"], dataManager->getGameBySlug("slot-a")["id"]);
    EXPECT_EQ(dataManager->getWallet(), 12345);
    EXPECT_GT(connectionManager->changeEvents, notified);
    EXPECT_TRUE(played("big_chip_fall_short1"));
    jackpotWheelManager->updateJackpotData(wheelRecord({{"jackpotStatus", "COLLECTED"}}));
    EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(JackpotWheelManager::kWheelOverlay));
}

TEST_F(JackpotWheelOverlayTest, CollectAnswersAndInvalidRecords) {
    // Without a wallet the balance comes from a heartbeat.
    server().setReply("jackpot-wheel/collect", collectReply({{"jackpotv2", {{"jackpotStatus", "COLLECTED"}}}}));
    const auto heartbeats = bodies("heartbeat").size();
    auto panel = panelOf(open());
    ASSERT_TRUE(panel);
    panel->press();
    ASSERT_TRUE(runUntil([&] { return bodies("heartbeat").size() > heartbeats; }));
    EXPECT_FALSE(wheel());

    // A refused collect makes the button live again.
    server().setReply("jackpot-wheel/collect", failing());
    auto overlay = open();
    panel = panelOf(overlay);
    ASSERT_TRUE(panel);
    panel->press();
    // The count of 2 includes the collect of the first part, so it depends on that part having
    // sent exactly one.
    ASSERT_TRUE(runUntil([&] { return bodies("jackpot-wheel/collect").size() == 2 && !panel->isPressed(); }));
    EXPECT_EQ(wheel(), overlay);
    uiManager->onDevicePressBackButton();

    // A pushed "COLLECTED" or an unknown game: the press just closes.
    struct Case {
        const char* name;
        json record;
        bool collectedMeanwhile;
    };
    for (const Case& c : {Case{"collected meanwhile", wheelRecord(), true},
                          Case{"unknown game", wheelRecord({{"gameSlug", "no-such-game"}}), false}}) {
        SCOPED_TRACE(c.name);
        const auto calls = bodies("jackpot-wheel/collect").size();
        panel = panelOf(open(c.record));
        ASSERT_TRUE(panel);
        // Arrives while the panel is already open, so the press has to go by the current status
        // and not by the one the wheel opened with.
        if (c.collectedMeanwhile) jackpotWheelManager->updateJackpotData(wheelRecord({{"jackpotStatus", "COLLECTED"}}));
        panel->press();
        EXPECT_FALSE(wheel());
        settle(500);
        EXPECT_EQ(bodies("jackpot-wheel/collect").size(), calls);
    }
}

}  // namespace
