#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "tools/artwork/ToneKit.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/files/FileSystem.h"
#include "tests/support/AppTest.h"

namespace {

using engine::BaseDir;
using tones::Voice;

class ToneKitTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::useAudioRecorder();
    }
};

// Every voice makes a file that the audio layer takes under its ".mp3"
// name, as long as its notes together, rests included.
TEST_F(ToneKitTest, TheAudioLayerPlaysEveryVoiceForTheLengthOfItsNotes) {
    const auto folder = *engine::files().pathFor("", BaseDir::Temporary);
    for (Voice voice : {Voice::Bell, Voice::Blip, Voice::Whoosh, Voice::Pad}) {
        const tones::Tone tone{"sounds/sfx/tone" + std::to_string(static_cast<int>(voice)), voice,
                               {{523.3, 120}, {0, 40}, {784, 240}}};
        ASSERT_TRUE(tones::write(folder, tone));
        engine::Sound sound = engine::audio().load(tone.name + ".mp3", BaseDir::Temporary);
        ASSERT_TRUE(sound) << tone.name;
        EXPECT_NEAR(static_cast<double>(engine::audio().info(sound)->durationMs), 400, 2) << tone.name;
    }
}

// A sound that is all silence would pass for a missing one at a listen.
TEST(ToneKit, EveryVoiceIsAudible) {
    for (Voice voice : {Voice::Bell, Voice::Blip, Voice::Whoosh, Voice::Pad}) {
        float loudest = 0;
        for (float v : tones::render({"probe", voice, {{2000, 200}}})) loudest = std::max(loudest, std::abs(v));
        EXPECT_GT(loudest, 0.1f) << static_cast<int>(voice);
    }
}

}  // namespace
