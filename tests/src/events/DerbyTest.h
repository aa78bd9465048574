#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/support/AppTest.h"

// The derby pack on the device with the sounds the track and the list play,
// the in-game frame in view, and every play recorded.
class DerbyTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        recorder = &engine::useAudioRecorder();
        briefcasePackPresent("derby2019",
                             {"sounds/gallop_1.mp3", "sounds/gallop_2.mp3", "sounds/gallop_3.mp3", "sounds/reward.mp3",
                              "sounds/table_slide_in.mp3", "sounds/table_slide_out.mp3", "sounds/horse_snort.mp3",
                              "sounds/table_change_rank1.mp3", "sounds/table_change_rank2.mp3",
                              "sounds/table_change_rank3.mp3", "sounds/flagge.mp3", "sounds/win_crowed.mp3",
                              "sounds/gallop_4.mp3"});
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
    static CompetitionUserRef racer(const std::string& id, double place, bool isMe = false, std::string avatarUrl = "") {
        auto user = std::make_shared<CompetitionUser>();
        user->userId = id;
        user->place = place;
        user->isMe = isMe;
        user->avatarData = AvatarData{.name = "name " + id, .avatarUrl = std::move(avatarUrl)};
        return user;
    }

    engine::AudioRecorder* recorder = nullptr;
    bool inView = true;
    DerbySetup setup;
};
