#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/race-standings-row.h"
#include "tests/support/AppTest.h"

// What the tests of the race scenarios share: every sound play recorded,
// the in-game frame in view, racers' records and the standings' order.
class RaceTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        recorder = &engine::useAudioRecorder();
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
    // The ids a, b, c and me that have a row, by the rows' target positions.
    static std::vector<std::string> orderOf(const std::function<const RaceStandingsRow*(const std::string&)>& row) {
        std::vector<std::pair<double, std::string>> rows;
        for (const auto& id : {"a", "b", "c", "me"}) {
            if (const auto* found = row(id)) rows.emplace_back(found->targetY(), id);
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> ids;
        for (const auto& [y, id] : rows) ids.push_back(id);
        return ids;
    }

    // What a track reported of its racers, in order.
    struct Report {
        std::string id;
        int point;
        bool finished;
    };

    engine::AudioRecorder* recorder = nullptr;
    bool inView = true;
};
