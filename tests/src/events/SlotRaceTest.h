#pragma once

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/events/RaceTest.h"

// The slot-race pack on the device with the sounds the track and the list
// play, the in-game frame in view, and every play recorded.
class SlotRaceTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        briefcasePackPresent("slotrace2019",
                             {"sounds/state_stat.mp3", "sounds/car_pass_fast_1.mp3", "sounds/car_pass_fast_2.mp3",
                              "sounds/car_pass_fast_3.mp3", "sounds/car_pass_fast_4.mp3", "sounds/car_pass_fast_5.mp3",
                              "sounds/table_slide_in.mp3", "sounds/table_slide_out.mp3", "sounds/pitstop.mp3",
                              "sounds/table_change_rank1.mp3", "sounds/table_change_rank2.mp3",
                              "sounds/table_change_rank3.mp3"});
        setup.isInGameVisible = [this] { return inView; };
    }

    SlotRaceSetup setup;
};
