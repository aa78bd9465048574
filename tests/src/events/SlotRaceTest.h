#pragma once

#include <cstddef>
#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/support/AppTest.h"

// The slot-race pack on the device with the sounds the track and the list
// play, the in-game frame in view, and every play recorded.
class SlotRaceTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        recorder = &engine::useAudioRecorder();
        briefcasePackPresent("slotrace2019",
                             {"sounds/state_stat.mp3", "sounds/car_pass_fast_1.mp3", "sounds/car_pass_fast_2.mp3",
                              "sounds/car_pass_fast_3.mp3", "sounds/car_pass_fast_4.mp3", "sounds/car_pass_fast_5.mp3",
                              "sounds/table_slide_in.mp3", "sounds/table_slide_out.mp3", "sounds/pitstop.mp3",
                              "sounds/table_change_rank1.mp3", "sounds/table_change_rank2.mp3",
                              "sounds/table_change_rank3.mp3"});
        setup.isInGameVisible = [this] { return inView; };
    }
    void TearDown() override {
        engine::useAudioRecorder();
        AppTest::TearDown();
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Plays whose sound name holds `part`.
    std::size_t plays(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& play : recorder->plays()) count += play.name.find(part) != std::string::npos;
        return count;
    }

    engine::AudioRecorder* recorder = nullptr;
    bool inView = true;
    SlotRaceSetup setup;
};
