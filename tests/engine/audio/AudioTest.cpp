/*
 * Checks how the audio layer times, replaces, pauses and releases plays, using small sound files
 * built as bytes in memory. The fixture puts a recorder behind the audio layer before each test,
 * so time moves only when a test advances the virtual clock, and completions can be checked to
 * within a few milliseconds. It also collects log lines, through which the tests see refused files
 * and channels. Files are written to the temporary folder first and then loaded by name. The last
 * test swaps the recorder for the SDL backend and waits in real time instead.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "tests/support/AppTest.h"

using engine::Audio;
using engine::BaseDir;
using engine::PlayOptions;
using engine::Sound;
using engine::SoundCompletion;

namespace {

// Low byte first, as WAV requires, whatever the byte order of the host: 0x1234 is stored as 34 12.
void put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
// The low half goes first, so the four bytes stay little-endian as a whole.
void put32(std::string& s, std::uint32_t v) {
    put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(s, static_cast<std::uint16_t>(v >> 16));
}

// A mono 16-bit PCM WAV file of `ms` milliseconds of a quiet tone.
std::string wavFile(int ms, int rate = 8000) {
    // Multiplying before dividing keeps rates that are no multiple of 1000 exact: 22050 Hz for 120
    // ms gives 2646 samples. The product must fit in 32 bits.
    const std::uint32_t samples = static_cast<std::uint32_t>(rate) * static_cast<std::uint32_t>(ms) / 1000;
    std::string s = "RIFF";
    // The RIFF size counts all that follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of
    // data header make 36, plus two per sample. At 8000 Hz, 300 ms is 2400 samples, so 4836.
    put32(s, 36 + samples * 2);
    s += "WAVEfmt ";
    // Length of the format fields that follow, up to the "data" tag; a reader uses it to find the
    // next chunk.
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 1);  // mono
    put32(s, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with mono 16-bit.
    put32(s, static_cast<std::uint32_t>(rate) * 2);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The step through int16_t matters: converting a negative double straight to an unsigned
        // type is undefined, while int16_t to uint16_t keeps the bit pattern.
        put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(800 * std::sin(i * 0.2))));
    }
    return s;
}

// Silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, mono): 1152 samples each.
std::string mp3File(int frames) {
    // A frame's length follows from its header: 144 * 128000 / 44100, rounded down, is 417 bytes
    // without padding. With another length the next header would not be where a decoder looks for
    // it.
    std::string frame(417, '\0');
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    frame[3] = static_cast<char>(0xC4);
    std::string s;
    for (int i = 0; i < frames; ++i) s += frame;
    return s;
}

class AudioTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        recorder = &engine::useAudioRecorder();
        // The sink holds this fixture's pointer, so it must not outlive the test. Each message is
        // copied, since a string_view does not own its text.
        previousSink = engine::log::setSink([this](engine::log::Level, std::string_view m) { logged.emplace_back(m); });
    }
    void TearDown() override {
        // Restored before the base class tears down, so nothing logged from there on reaches this
        // fixture.
        engine::log::setSink(previousSink);
        AppTest::TearDown();
    }

    Sound writeAndLoad(const std::string& name, const std::string& bytes) {
        // A failed write is reported but does not stop the helper, because gtest's ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(engine::files().write(name, bytes, BaseDir::Temporary));
        return engine::audio().load(name, BaseDir::Temporary);
    }

    // Searches every line since SetUp, as the list is not cleared within a test.
    bool loggedAbout(const std::string& word) const {
        for (const auto& line : logged) {
            if (line.find(word) != std::string::npos) return true;
        }
        return false;
    }

    engine::AudioRecorder* recorder = nullptr;
    std::vector<std::string> logged;
    engine::log::Sink previousSink;
};

struct TimingRow {
    // Rounds after the first one: 2 plays the sound three times, -1 repeats it without end.
    int loops;
    // Cuts the play off after this time whatever rounds are left; 0 sets no limit.
    std::int64_t durationMs;
    std::int64_t stillPlayingAtMs;
    std::int64_t doneByMs;  // 0: never
};

class PlayTimingTest : public AudioTest, public ::testing::WithParamInterface<TimingRow> {};

// A 300 ms sound, with rounds and an optional duration.
TEST_P(PlayTimingTest, CompletesWhenItHasPlayedOutOnTheVirtualClock) {
    const TimingRow& row = GetParam();
    Sound ding = writeAndLoad("sounds/ding.wav", wavFile(300));
    ASSERT_TRUE(ding);
    EXPECT_EQ(engine::audio().info(ding)->durationMs, 300);
    std::vector<SoundCompletion> done;
    PlayOptions options;
    options.channel = 7;
    options.loops = row.loops;
    options.durationMs = row.durationMs;
    options.onComplete = [&](const SoundCompletion& c) { done.push_back(c); };
    ASSERT_EQ(engine::audio().play(ding, options), 7);

    engine::runtime().advance(row.stillPlayingAtMs);
    EXPECT_TRUE(engine::audio().isPlaying(7));
    EXPECT_TRUE(done.empty());
    // The endless row has no end to wait for, so it checks that the play outlasts another 100
    // seconds without completing.
    if (row.doneByMs == 0) {
        engine::runtime().advance(100000);
        EXPECT_TRUE(engine::audio().isPlaying(7));
        EXPECT_TRUE(done.empty());
        return;
    }
    // The clock advances by a step, not to a point in time, so the part already passed is taken
    // off: 320 - 290 = 30 ms.
    engine::runtime().advance(row.doneByMs - row.stillPlayingAtMs);
    EXPECT_FALSE(engine::audio().isPlaying(7));
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].channel, 7);
    EXPECT_EQ(done[0].sound, ding);
    // Extra time shows that the completion comes once and is not repeated.
    engine::runtime().advance(2000);
    EXPECT_EQ(done.size(), 1u);
}

// Each row looks 10 ms before the expected end and 20 ms after it. Two extra rounds of 300 ms end
// at 900; with three extra rounds the sound would last 1200 ms, but the limit ends it at 450.
INSTANTIATE_TEST_SUITE_P(Rounds, PlayTimingTest,
                         ::testing::Values(TimingRow{0, 0, 290, 320}, TimingRow{2, 0, 890, 920},
                                           TimingRow{-1, 500, 490, 520}, TimingRow{3, 450, 440, 470},
                                           TimingRow{-1, 0, 1000, 0}));

TEST_F(AudioTest, RecordsPlaysOnChosenAndFreeChannels) {
    Sound ding = writeAndLoad("ding.wav", wavFile(200));
    engine::audio().setVolume(1, 0.4);
    engine::runtime().advance(50);
    PlayOptions first;
    first.loops = 2;
    first.fadeInMs = 300;
    // With no channel chosen, the lowest free one is taken: 1 here, then 2 and 3 below, while 32
    // is used only because it was asked for.
    EXPECT_EQ(engine::audio().play(ding, first), 1);
    PlayOptions second;
    second.channel = 32;
    EXPECT_EQ(engine::audio().play(ding, second), 32);
    EXPECT_EQ(engine::audio().play(ding, PlayOptions{}), 2);
    engine::audio().pause(2);
    EXPECT_EQ(engine::audio().play(ding, PlayOptions{}), 3);  // a paused channel is not free

    ASSERT_EQ(recorder->plays().size(), 4u);
    const auto& p = recorder->plays()[0];
    EXPECT_EQ(p.name, "ding.wav");
    EXPECT_EQ(p.channel, 1);
    EXPECT_EQ(p.loops, 2);
    // The volume set on the channel before the play is what gets recorded; channel 32 was never
    // set and shows the default 1.0.
    EXPECT_DOUBLE_EQ(p.volume, 0.4);
    EXPECT_EQ(p.atMs, 50);
    EXPECT_EQ(p.fadeInMs, 300);
    EXPECT_DOUBLE_EQ(recorder->plays()[1].volume, 1.0);

    // All 32 busy: nothing plays on a free channel.
    for (int ch = 1; ch <= Audio::kChannels; ++ch) {
        PlayOptions o;
        o.channel = ch;
        // Endless plays keep every channel busy. Naming a channel also takes over those already in
        // use, so the loop needs no stop first.
        o.loops = -1;
        engine::audio().play(ding, o);
    }
    EXPECT_EQ(engine::audio().play(ding, PlayOptions{}), 0);
}

TEST_F(AudioTest, ChannelVolumesAreClampedAndBadChannelsIgnored) {
    struct Row {
        double set;
        double read;
    };
    // Values outside 0 to 1 go to the nearer end. NaN needs its own row because it fails every
    // comparison, so a plain range check could let it through; it must read as 0.
    for (Row row : {Row{0.8, 0.8}, Row{1.7, 1.0}, Row{3.8, 1.0}, Row{-0.55, 0.0}, Row{0.25, 0.25},
                    Row{std::numeric_limits<double>::quiet_NaN(), 0.0}}) {
        engine::audio().setVolume(12, row.set);
        EXPECT_DOUBLE_EQ(engine::audio().volume(12), row.read) << row.set;
    }
    EXPECT_DOUBLE_EQ(engine::audio().volume(11), 1.0);
    engine::audio().setVolume(33, 0.5);
    // Repeated on purpose: the count below expects a single log line for channel 33, so the second
    // call must stay quiet.
    engine::audio().setVolume(33, 0.5);
    engine::audio().setVolume(0, 0.5);
    EXPECT_EQ(engine::audio().volume(33), 0);
    EXPECT_FALSE(engine::audio().isPlaying(-1));
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("channel 33") != std::string::npos; }),
              1);
    Sound ding = writeAndLoad("ding.wav", wavFile(200));
    PlayOptions bad;
    bad.channel = 40;
    EXPECT_EQ(engine::audio().play(ding, bad), 0);
}

TEST_F(AudioTest, StopPauseAndReleaseEndPlaysWithoutCompletion) {
    Sound ding = writeAndLoad("ding.wav", wavFile(300));
    int completions = 0;
    PlayOptions o;
    o.onComplete = [&](const SoundCompletion&) { ++completions; };
    for (int ch : {1, 2, 3}) {
        o.channel = ch;
        engine::audio().play(ding, o);
    }
    engine::audio().stopAll();
    for (int ch : {1, 2, 3}) EXPECT_FALSE(engine::audio().isPlaying(ch));
    engine::runtime().advance(1000);
    EXPECT_EQ(completions, 0);

    // Paused time does not count.
    o.channel = 4;
    engine::audio().play(ding, o);
    engine::runtime().advance(100);
    engine::audio().pause(4);
    EXPECT_TRUE(engine::audio().isPaused(4));
    EXPECT_FALSE(engine::audio().isPlaying(4));
    engine::runtime().advance(1000);
    EXPECT_EQ(completions, 0);
    engine::audio().resume(4);
    // 100 ms before the pause and 180 after it make 280 of 300, so nothing has completed yet; the
    // next 40 ms pass the end.
    engine::runtime().advance(180);
    EXPECT_EQ(completions, 0);
    engine::runtime().advance(40);
    EXPECT_EQ(completions, 1);

    // Replacing a play on its channel, and releasing the sound, end it silently.
    o.channel = 5;
    engine::audio().play(ding, o);
    engine::audio().play(ding, o);
    engine::audio().release(ding);
    EXPECT_FALSE(engine::audio().isPlaying(5));
    engine::runtime().advance(1000);
    // Still the one completion from the paused play: neither the replaced play nor the released
    // one adds to it.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::audio().play(ding, o), 0);
    EXPECT_FALSE(engine::audio().info(ding));
}

// An opening jingle whose completion starts an endless loop on channel 10.
TEST_F(AudioTest, ACompletionMayStartTheNextPlay) {
    Sound jingle = writeAndLoad("jingle.wav", wavFile(250));
    Sound loop = writeAndLoad("loop.wav", wavFile(100));
    PlayOptions o;
    // Runs inside the advance call below, so the audio layer must allow a new play while it is
    // still finishing the old one. The captured loop sound outlives that call.
    o.onComplete = [&](const SoundCompletion&) {
        PlayOptions l;
        l.channel = 10;
        l.loops = -1;
        engine::audio().play(loop, l);
        engine::audio().setVolume(10, 0.4);
    };
    EXPECT_EQ(engine::audio().play(jingle, o), 1);
    engine::runtime().advance(300);
    EXPECT_TRUE(engine::audio().isPlaying(10));
    EXPECT_DOUBLE_EQ(engine::audio().volume(10), 0.4);
    EXPECT_FALSE(engine::audio().isPlaying(1));

    // A reset ends plays, restores volumes and forgets loaded sounds and recorded plays, yet the
    // recorder pointer stays usable.
    engine::resetApp();
    EXPECT_FALSE(engine::audio().isPlaying(10));
    EXPECT_DOUBLE_EQ(engine::audio().volume(10), 1.0);
    EXPECT_TRUE(recorder->plays().empty());
    EXPECT_FALSE(engine::audio().info(loop));
}

TEST_F(AudioTest, FilesThatCannotBePlayedGiveTheInertSound) {
    EXPECT_FALSE(engine::audio().load("sounds/missing.mp3", BaseDir::Resource));
    EXPECT_TRUE(loggedAbout("sounds/missing.mp3"));
    // The file name climbs out of the base folder, and is refused and logged like a missing file.
    EXPECT_FALSE(engine::audio().load("../outside.wav", BaseDir::Temporary));
    EXPECT_TRUE(loggedAbout("../outside.wav"));
    // A WAV header without a data chunk.
    Sound broken = writeAndLoad("broken.wav", wavFile(100).substr(0, 36));
    // The 36 bytes kept are the 12-byte RIFF header and the 24-byte format chunk.
    EXPECT_FALSE(broken);
    EXPECT_TRUE(loggedAbout("broken.wav"));
    EXPECT_EQ(engine::audio().play(broken, PlayOptions{}), 0);
    EXPECT_EQ(engine::audio().play(Sound{}, PlayOptions{}), 0);
    EXPECT_TRUE(recorder->plays().empty());
}

TEST_F(AudioTest, DurationsOfOtherFormatsComeFromTheDecoder) {
    Sound mp3 = writeAndLoad("silence.mp3", mp3File(40));
    ASSERT_TRUE(mp3);
    // 40 frames come to about 1045 ms; the tolerance is a little over one frame of 26 ms.
    EXPECT_NEAR(static_cast<double>(engine::audio().info(mp3)->durationMs), 40 * 1152 * 1000.0 / 44100, 30);
    // Unlike the broken WAV, bytes that cannot be decoded under this name still load, with the
    // recorder's default duration.
    Sound unknown = writeAndLoad("noise.ogg", std::string(200, 'x'));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(engine::audio().info(unknown)->durationMs, engine::AudioRecorder::kDefaultDurationMs);
}

// The SDL backend on SDL's dummy driver, which plays in real time.
TEST_F(AudioTest, SdlBackendDeliversCompletionsOnTheEventLoop) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine::useSystemAudio());
    Sound ding = writeAndLoad("ding.wav", wavFile(120, 22050));
    ASSERT_TRUE(ding);
    EXPECT_NEAR(static_cast<double>(engine::audio().info(ding)->durationMs), 120, 2);
    engine::audio().setVolume(3, 2.5);
    EXPECT_DOUBLE_EQ(engine::audio().volume(3), 1.0);
    bool done = false;
    PlayOptions o;
    o.channel = 3;
    o.onComplete = [&](const SoundCompletion& c) { done = c.channel == 3; };
    ASSERT_EQ(engine::audio().play(ding, o), 3);
    EXPECT_TRUE(engine::audio().isPlaying(3));
    // Completions arrive through the event loop, so the test has to run it; 5000 ms bounds the
    // wait for a 120 ms sound.
    EXPECT_TRUE(engine::runtime().runUntil([&] { return done; }, 5000));
    EXPECT_FALSE(engine::audio().isPlaying(3));

    PlayOptions endless;
    endless.channel = 4;
    endless.loops = -1;
    engine::audio().play(ding, endless);
    engine::audio().stopAll();
    EXPECT_FALSE(engine::audio().isPlaying(4));
    EXPECT_FALSE(engine::audio().load("missing.wav", BaseDir::Temporary));
    engine::setAudio(nullptr);
}

}  // namespace
