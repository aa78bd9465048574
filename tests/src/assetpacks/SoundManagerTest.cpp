// The sound manager on the headless audio recorder.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/soundManager.h"
#include "tests/support/AppTest.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Plays go to a recorder instead of a device, so the tests can check the file, channel and volume
// of each one. Time moves only through advance(), which makes the delays exact.
class SoundManagerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        recorder = &engine::useAudioRecorder();
        fs::path res = dataDir() / "resources";
        // "win" exists both as an effect and as a plain resource, so the lookup order can be told
        // from the path that gets played.
        for (const char* file : {"assets/sounds/sfx/click.mp3", "assets/sounds/sfx/win.mp3",
                                 "assets/sounds/music/theme.mp3", "assets/res/lobbyBG.mp3", "assets/res/win.mp3",
                                 "assets/res/drop_item.mp3"}) {
            fs::create_directories((res / file).parent_path());
            // The stream is a temporary and closes at the end of the statement, so each file is
            // complete before the resource folder is set.
            std::ofstream(res / file) << file;
        }
        engine::files().setResourceDir(res);
    }
    void TearDown() override {
        engine::useAudioRecorder();
        AppTest::TearDown();
    }
    // Names in the order played. A sound that was refused or not found leaves no entry.
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        for (const auto& play : recorder->plays()) names.push_back(play.name);
        return names;
    }
    static void config(const json& config) { dataManager->setConfig({{"config", config}}); }

    engine::AudioRecorder* recorder = nullptr;
};

TEST_F(SoundManagerTest, NamesAreLookedUpInEffectsThenPacksThenResources) {
    ASSERT_TRUE(engine::files().write("leaguev2/sounds/win.mp3", "pack", engine::BaseDir::Temporary));
    assetFeatureLoadManager->checkFeatureInfoState("leaguev2");
    soundManager->playSFX("win");
    soundManager->playSFX("leaguev2/sounds/win");
    soundManager->playSFX("drop_item");
    soundManager->playSFX("absent");
    soundManager->playMusic("theme");
    // Five asks give four plays: "absent" is skipped without disturbing the ones after it.
    EXPECT_EQ(played(), (std::vector<std::string>{"assets/sounds/sfx/win.mp3", "leaguev2/sounds/win.mp3",
                                                  "assets/res/drop_item.mp3", "assets/sounds/music/theme.mp3"}));
    EXPECT_FALSE(soundManager->isRegistered("absent"));
    // A missing sound is looked for again, so a pack unpacked later serves it.
    soundManager->playSFX("leaguev2/sounds/new");
    ASSERT_TRUE(engine::files().write("leaguev2/sounds/new.mp3", "pack", engine::BaseDir::Temporary));
    soundManager->playSFX("leaguev2/sounds/new");
    EXPECT_EQ(played().back(), "leaguev2/sounds/new.mp3");
}

TEST_F(SoundManagerTest, ChannelsVolumeAndTheLobbyMusic) {
    EXPECT_EQ(soundManager->getVolume(), 0.8);
    EXPECT_EQ(soundManager->channels().size(), 32u);
    // The third argument is added to the general volume: 0.8 + 0.1 gives the 0.9 checked next. The
    // return value is the channel, counted from 1.
    EXPECT_EQ(soundManager->playSFX("click", {}, 0.1), 1);
    EXPECT_NEAR(recorder->plays().back().volume, 0.9, 1e-9);
    engine::PlayOptions endless;
    // -1 loops without end, so the channel stays taken for the rest of the test.
    endless.loops = -1;
    EXPECT_EQ(soundManager->playSFX("win", endless), 2);
    engine::PlayOptions same;
    // Naming a channel takes it over even though it is in use. Without this the play would go to
    // channel 3.
    same.channel = 1;
    EXPECT_EQ(soundManager->playSFX("win", same), 1);
    EXPECT_TRUE(soundManager->isSoundPlaying("click"));  // win plays on click's channel now

    // Channels 1 and 2 are taken, so the first 30 of these plays fill 3 to 32. The other 10 find
    // none free and all land on 32, the last one.
    for (int i = 0; i < 40; ++i) soundManager->playSFX("win", endless);
    EXPECT_EQ(soundManager->findFreeChannel(), 32);
    EXPECT_EQ(recorder->plays().back().channel, 32);

    soundManager->stopAll();
    // 0 stands for "not played", which is why channels start at 1.
    EXPECT_EQ(soundManager->playSFX("lobbyBG"), 0);  // the flag is off
    config({{"featureEnabled", {{"backgroundSound", true}}}});
    // All channels are free after stopAll, yet the lobby music gets 32 and not 1: it has a fixed
    // channel.
    EXPECT_EQ(soundManager->playSFX("lobbyBG"), 32);
    EXPECT_EQ(recorder->plays().back().name, "assets/res/lobbyBG.mp3");

    // Values outside 0 to 1 are brought to the nearer end: 1.5 becomes 1 and -1 becomes 0.
    soundManager->setVolume(1.5);
    EXPECT_EQ(soundManager->getVolume(), 1);
    soundManager->setVolume(-1);
    EXPECT_EQ(soundManager->getVolume(), 0);
    // The change also reaches the channels of the audio engine, not just the manager's own value.
    EXPECT_EQ(engine::audio().volume(5), 0);
}

TEST_F(SoundManagerTest, TimedPlaysKeepA300MsGap) {
    soundManager->playSFXTimed("click");
    engine::runtime().advance(200);
    soundManager->playSFXTimed("click");
    EXPECT_EQ(recorder->plays().size(), 1u);
    engine::runtime().advance(200);
    // At 400 ms this is only 200 ms after the refused play, but 400 ms after the one that was
    // heard. The gap is measured from the last real play, so refused ones don't extend it.
    soundManager->playSFXTimed("click");
    EXPECT_EQ(recorder->plays().size(), 2u);
}

TEST_F(SoundManagerTest, DelayedPlaysAndWhatStopsThem) {
    // A delay of 0 is checked after the loop has moved on by 1 ms.
    soundManager->playDelayedSound("click", 0);
    engine::runtime().advance(1);
    EXPECT_EQ(played().size(), 1u);

    // A sound that played before: stopSound cancels its delayed play.
    soundManager->playDelayedSound("click", 100);
    soundManager->stopSound("click");
    // A sound that never played is not registered, so only stopDelayed reaches it.
    soundManager->playDelayedSound("win", 100);
    soundManager->stopSound("win");
    engine::runtime().advance(150);
    // At 150 ms the second "click" is missing because it was cancelled, while "win" played despite
    // stopSound.
    EXPECT_EQ(played(), (std::vector<std::string>{"assets/sounds/sfx/click.mp3", "assets/sounds/sfx/win.mp3"}));
    // The same sound is scheduled twice, and each time another call cancels it, so the count stays
    // at 2.
    soundManager->playDelayedSound("drop_item", 100);
    soundManager->stopDelayed("drop_item");
    soundManager->playDelayedSound("drop_item", 100);
    soundManager->stopAll();
    engine::runtime().advance(150);
    EXPECT_EQ(played().size(), 2u);

    // The event mute counts when the play is scheduled.
    soundManager->playDelayedSound("click", 50, {}, 0, "winter");
    soundManager->setSoundAllowedForEvent("winter", false);
    soundManager->playDelayedSound("click", 50, {}, 0, "winter");
    engine::runtime().advance(60);
    EXPECT_EQ(played().size(), 3u);
    // Nothing is left pending, so plays that ran, were cancelled or were refused have all been
    // removed from the list.
    EXPECT_EQ(soundManager->pendingDelayedCount(), 0u);
}

TEST_F(SoundManagerTest, TheSwitchAndTheEventMuteAreStored) {
    EXPECT_TRUE(soundManager->isSoundEnabled());
    // The default is written to storage as well, not only held in memory.
    EXPECT_EQ(dataManager->getLocalConfigValue("soundEnabled"), true);
    soundManager->enableSound(false);
    EXPECT_EQ(soundManager->playSFX("click"), 0);
    EXPECT_TRUE(soundManager->isRegistered("click"));  // loaded, not played
    EXPECT_TRUE(recorder->plays().empty());
    soundManager->enableSound(true);
    EXPECT_EQ(soundManager->playSFX("click"), 1);
    EXPECT_EQ(dataManager->getLocalConfigValue("soundEnabled"), true);

    soundManager->setSoundAllowedForEvent("theme", false);
    // Storage keeps the blocked events, not the allowed ones, so an event that isn't listed is
    // allowed.
    EXPECT_EQ(dataManager->getLocalConfigValue("soundBlockEvents"), json({{"theme", true}}));
    EXPECT_EQ(soundManager->playSFX("win", {}, 0, "theme"), 0);
    EXPECT_FALSE(soundManager->isSoundAllowedForEvent("theme"));
    // Sounds without an event pass an empty name and can't be muted this way.
    EXPECT_TRUE(soundManager->isSoundAllowedForEvent(""));
    soundManager->setSoundAllowedForEvent("theme", true);
    // Allowing an event again takes its entry out instead of storing false, which leaves an empty
    // object.
    EXPECT_EQ(dataManager->getLocalConfigValue("soundBlockEvents"), json::object());

    // A stored switch and mute are what the next run starts with.
    dataManager->setLocalConfigValue("soundEnabled", false);
    // Only a real true mutes an event. The text "yes" is ignored, so "odd" stays allowed.
    dataManager->setLocalConfigValue("soundBlockEvents", {{"dbc", true}, {"odd", "yes"}});
    engine::resetApp();
    // The reset app has to be pointed at the same data folder before the manager is used, or it
    // would not find the stored values.
    engine::files().useDataDir(dataDir());
    EXPECT_FALSE(soundManager->isSoundEnabled());
    EXPECT_FALSE(soundManager->isSoundAllowedForEvent("dbc"));
    EXPECT_TRUE(soundManager->isSoundAllowedForEvent("odd"));
}

TEST_F(SoundManagerTest, TheServersListAllowsTheLobbyMusicUnderChosenOverlays) {
    // Without a list from the server no overlay allows the music.
    EXPECT_FALSE(soundManager->isBackgroundMusicAllowed("src.view.shop.overlay"));
    config({{"bgmusic_overlay_whitelist", {{"src.view.shop.overlay", true}, {"src.view.league.overlay", false}}}});
    EXPECT_TRUE(soundManager->isBackgroundMusicAllowed("src.view.shop.overlay"));
    // Being on the list is not enough, the entry's value has to be true.
    EXPECT_FALSE(soundManager->isBackgroundMusicAllowed("src.view.league.overlay"));
    EXPECT_FALSE(soundManager->isBackgroundMusicAllowed(""));
}

}  // namespace
