#pragma once

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/events/RaceTest.h"

// The derby pack on the device with the sounds the track and the list play,
// the in-game frame in view, and every play recorded.
class DerbyTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        briefcasePackPresent("derby2019",
                             {"sounds/gallop_1.mp3", "sounds/gallop_2.mp3", "sounds/gallop_3.mp3", "sounds/reward.mp3",
                              "sounds/table_slide_in.mp3", "sounds/table_slide_out.mp3", "sounds/horse_snort.mp3",
                              "sounds/table_change_rank1.mp3", "sounds/table_change_rank2.mp3",
                              "sounds/table_change_rank3.mp3", "sounds/flagge.mp3", "sounds/win_crowed.mp3",
                              "sounds/gallop_4.mp3"});
        setup.isInGameVisible = [this] { return inView; };
    }

    DerbySetup setup;
};
