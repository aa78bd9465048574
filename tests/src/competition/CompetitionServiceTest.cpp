/*
 * Drives the competition service with binary frames, scripted HTTP replies and a test socket
 * server, and checks the events and the state that come out. The base fixture turns each event it
 * listens for into a short text in one list, which the tests compare in order. Frame tests make a
 * competition active directly and hand it bytes; the start and socket tests go through init, whose
 * answer decides the scenario and visibility, and then connect. The service outlives a single
 * case, so a test that loops over cases has to reset or restart it and clear the list in between.
 * Time passes only as far as a test advances or pumps the runtime.
 */
#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/socket/SocketIOClass.h"
#include "src/view/events-v2/rivozadiravi2/competition-frames.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "tests/src/competition/CompetitionFrames.h"
#include "tests/src/socket/SocketTestBase.h"

using nlohmann::json;
using namespace std::chrono_literals;
namespace cf = competitionframes;
using EventNames = std::vector<std::string>;

namespace {

// The numbers a status frame carries for the player's own state.
constexpr int kUnknown = 0, kMatching = 1, kRunning = 2, kPending = 3, kPaid = 4;
// The state inside a game frame counts separately: 3 means finished here but pending in a status
// frame, so the two sets must not be mixed.
constexpr int kFinished = 3;

class CompetitionTest : public SocketTest {
protected:
    // The base fixture goes first because the service URL below is taken from its server.
    void SetUp() override {
        SocketTest::SetUp();
        appConfig->setServiceUrl(server().url("/"));
        auto& s = *Rivozadiravi2;
        for (auto id : {s.EventType.GAME_UPDATE, s.EventType.TEAM_ADDED, s.EventType.USER_UPDATE, s.EventType.USER_ADDED,
                        s.EventType.STATUS_QUALIFYING, s.EventType.STATUS_MATCHING, s.EventType.STATUS_PAID,
                        s.EventType.STATUS_RUNNING, s.EventType.STATUS_PENDING, s.EventType.GAME_START_COUNTDOWN,
                        s.EventType.GAME_FINISHED, s.EventType.GAME_RESET}) {
            s.addEventListener(id, [this](int kind, const std::any& payload) { seen.push_back(describe(kind, payload)); });
        }
    }
    // The payload's type picks the text, since any_cast on a pointer gives null for a type that
    // does not match. A user reads as id@place with the place cut to a whole number, a null user
    // as a dash, a number without its fraction; any other payload leaves the bare event name.
    // Expectations spell names as eventKindName gives them, for example NEW_USER, which is not how
    // the EventType members are spelled.
    static std::string describe(int id, const std::any& payload) {
        std::string text = Rivozadiravi2->events().eventKindName(id);
        if (const auto* user = std::any_cast<CompetitionUserRef>(&payload)) {
            text += *user ? " " + (*user)->userId + "@" + std::to_string(static_cast<int>((*user)->place)) : " -";
        } else if (const auto* team = std::any_cast<Rivozadiravi2Service::TeamRef>(&payload)) {
            text += " " + (*team)->teamId;
        } else if (const auto* n = std::any_cast<double>(&payload)) {
            text += " " + std::to_string(static_cast<long long>(*n));
        }
        return text;
    }
    // An active competition of that scenario, without a socket.
    void start(const std::string& scenario) {
        // Both the scenario and the visibility are given as the server's initial answer would give
        // them; the empty object stands for an event without settings. Events raised by the start
        // itself are then cleared, so a test sees only what its own frames cause.
        Rivozadiravi2->applyInitialData({{"scenario", scenario}, {"visible", true}}, json::object());
        seen.clear();
    }
    void frame(const std::string& bytes) { Rivozadiravi2->handleFrame(bytes); }
    // The server time counts seconds, while frames and the service's game times count
    // milliseconds.
    double nowMs() const { return static_cast<double>(dataManager->getServerTime()) * 1000; }
    std::string socketBase() const { return "wss://" + hostAndPort() + "/rivozadiravi2"; }
    json event(json outputData = json::object()) {
        outputData["manager"] = "rivozadiravi2";
        // Release builds read "socket", the others "socket_dev".
        if (!outputData.contains("socket_dev")) outputData["socket_dev"] = socketBase();
        // Both keys end up with the same URL, so a test gives the same result in either kind of
        // build. A test that passes its own socket_dev changes both at once.
        outputData["socket"] = outputData["socket_dev"];
        return {{"slug", "team-race"}, {"event_type", "rivozadiravi2"}, {"outputData", outputData}};
    }
    // The count covers all requests since the server began recording, not those since the last
    // call, so a test with several rounds must pass a running total. It gives false when 5000 ms
    // go by first.
    bool waitForInitial(std::size_t count) {
        return engine::runtime().runUntil(
            [&] { return server().requests("/rivozadiravi2/initial").size() >= count; }, 5000);
    }

    // Events in the order they arrived. Helpers and tests clear it to mark the point from which
    // they compare.
    EventNames seen;
};

// --- Frames -------------------------------------------------------------------

TEST_F(CompetitionTest, FramesThatHoldNoClientMessageAreDropped) {
    const std::string valid = cf::status(kPaid);
    // Each row goes through the decoder and then through the service. The row of 0xff bytes claims
    // a root offset of 4294967295, far beyond its 40 bytes, so a decoder that followed the offset
    // without checking it would read outside the string.
    struct Case {
        const char* name;
        std::string bytes;
        bool decodes;
    } cases[] = {
        {"empty", "", false},
        {"one byte", std::string(1, '\0'), false},
        {"four bytes", std::string(4, '\0'), false},
        {"garbage", std::string(40, '\xff'), false},
        {"truncated", valid.substr(0, valid.size() - 6), false},
        {"no payload", cf::memberless(0), false},
        {"out of range", cf::memberless(9), false},
        {"claim", cf::claim(), true},
        {"status", valid, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(competition::decodeFrame(c.bytes).has_value(), c.decodes) << c.name;
        frame(c.bytes);  // the service takes it without harm
    }
    // Only the status frame told anything; the claim changed nothing.
    EXPECT_EQ(seen, (EventNames{"STATUS_PAID"}));
}

TEST_F(CompetitionTest, TheBufferStartsAfterTheLeadingByte) {
    // A root offset of 12 in bytes 1 to 4 puts the root table at byte 13.
    std::string bytes = cf::status(kRunning, std::nullopt, "42");
    // FlatBuffers stores the root offset as a little-endian 32-bit number; the low two bytes are
    // enough for a frame this short. The casts to an unsigned byte keep a value above 127 from
    // turning negative before the shift.
    const auto root = static_cast<std::uint8_t>(bytes[1]) | static_cast<std::uint8_t>(bytes[2]) << 8;
    ASSERT_GT(root, 0);
    const auto decoded = competition::decodeFrame(bytes);
    ASSERT_TRUE(decoded);
    // std::get throws if the frame decoded to another kind, so this line also checks that a status
    // came out.
    const auto& status = std::get<competition::StatusFrame>(*decoded);
    EXPECT_EQ(status.status, kRunning);
    EXPECT_EQ(status.amount, "42");
    EXPECT_FALSE(status.reward);
}

// --- Status -------------------------------------------------------------------

struct StatusCase {
    const char* scenario;
    // Fed one after the other within a single start; the expected events are those of the whole
    // sequence, not of each frame.
    std::vector<std::string> frames;
    EventNames events;
};

// DERBY resets the game at matching, while the other scenarios already do so at qualifying, and
// PAC-MAN does it at both. Status 7 lies outside the known numbers and adds no event: the SPIN-CUP
// row ends with the two events of its first frame.
TEST_F(CompetitionTest, StatusFramesGiveTheirEventsByScenario) {
    const auto unknown = cf::status(kUnknown), matching = cf::status(kMatching);
    // The reward holds no player id, yet the pending event must carry the fixture's user with the
    // reward's place, here 2. A pending frame without a reward gives a null user, which is the
    // dash in the last row.
    const auto pending = cf::status(kPending, cf::Reward{"2", "500", "80"}, "1000", 2);
    const std::vector<StatusCase> cases = {
        {"DERBY", {unknown, matching, cf::status(kRunning), cf::status(kPaid)},
         {"STATUS_QUALIFYING", "STATUS_MATCHING", "GAME_RESET", "STATUS_RUNNING", "STATUS_PAID"}},
        {"PAC-MAN", {unknown, matching}, {"STATUS_QUALIFYING", "GAME_RESET", "STATUS_MATCHING", "GAME_RESET"}},
        {"SLOT-RACE", {unknown}, {"STATUS_QUALIFYING", "GAME_RESET"}},
        {"SPIN-CUP", {unknown, cf::status(7)}, {"STATUS_QUALIFYING", "GAME_RESET"}},
        {"DERBY",
         {pending, pending, cf::status(kPending)},
         {"STATUS_PENDING " + user + "@2", "STATUS_PENDING " + user + "@2", "STATUS_PENDING -"}},
    };
    for (const auto& c : cases) {
        start(c.scenario);
        Rivozadiravi2->quit();  // the first status comes after a connect
        // quit may raise events of its own, so the list is emptied again before the first frame.
        seen.clear();
        for (const auto& f : c.frames) frame(f);
        EXPECT_EQ(seen, c.events) << c.scenario;
    }
    // The last row leaves these values: its final frame is pending and carries the default amount
    // of 1000.
    EXPECT_EQ(Rivozadiravi2->getCurrentUserStatus(), kPending);
    EXPECT_EQ(Rivozadiravi2->getGameAmount(), 1000);
}

// --- Game frames --------------------------------------------------------------

TEST_F(CompetitionTest, TheCountdownComesItsDelayBeforeTheStart) {
    // firesAfter is the time ahead minus the scenario's lead. SLOT-RACE with 10000 ms ahead and a
    // lead of 4000 fires after 6000; DERBY has a lead of 2000 and fires after 8000. A DERBY start
    // only 1500 ms ahead is already inside the lead, so the event comes at once, and a start in
    // the past gives none.
    struct Case {
        const char* scenario;
        double ahead;
        std::int64_t firesAfter;  // -1: never
    } cases[] = {{"PAC-MAN", 10000, 0}, {"SPIN-CUP", 10000, 0}, {"SLOT-RACE", 10000, 6000},
                 {"DERBY", 10000, 8000}, {"DERBY", 1500, 0},    {"DERBY", -1000, -1}};
    for (const auto& c : cases) {
        start(c.scenario);
        frame(cf::game(nowMs() + c.ahead, 1, {}));
        // The payload is the time left when the frame came, not when the event fires: DERBY still
        // reports 10000 after waiting 8000 ms.
        const std::string expected = "GAME_START_COUNTDOWN " + std::to_string(static_cast<long long>(c.ahead));
        const auto count = [&] { return std::count(seen.begin(), seen.end(), expected); };
        // Stopping one millisecond short and then taking the last step pins the delay exactly; a
        // timer that is early or late by one fails.
        if (c.firesAfter > 0) {
            engine::runtime().advance(c.firesAfter - 1);
            EXPECT_EQ(count(), 0) << c.scenario;
            engine::runtime().advance(1);
        }
        EXPECT_EQ(count(), c.firesAfter < 0 ? 0 : 1) << c.scenario << " " << c.ahead;
        // Runs out whatever this case may have left armed, so that it cannot fire during the next
        // one.
        engine::runtime().advance(10000);
    }
}

TEST_F(CompetitionTest, HugeFieldsOfAFrameAreHeldToTheirRanges) {
    // The text list keeps only id and place, so a second listener holds the user record itself to
    // let the reward be checked.
    CompetitionUserRef pending;
    Rivozadiravi2->addEventListener(Rivozadiravi2->EventType.STATUS_PENDING, [&pending](int, const std::any& payload) {
        if (const auto* user = std::any_cast<CompetitionUserRef>(&payload)) pending = *user;
    });
    for (const std::string huge : {"1e300", "-1e300"}) {
        SCOPED_TRACE(huge);
        start("DERBY");
        // The user's fields run id, place, progress, coins, index, end time, so everything but the
        // index is huge. The start reaches the service cut to 31 characters, about 1e30 or -1e29,
        // which is still far outside the range allowed below.
        frame(cf::game(huge[0] == '-' ? -1e300 : 1e300, 2, {{"t1", {{"a", huge, huge, huge, "0", huge}}}},
                       {huge, huge}));
        const auto& game = Rivozadiravi2->getCurrentGame();
        ASSERT_TRUE(game);
        EXPECT_GE(game->start, 0);
        EXPECT_LE(game->start, 4102444800000.0) << "no later than 2100";
        const auto a = Rivozadiravi2->getUser("a");
        ASSERT_TRUE(a);
        EXPECT_GE(a->place, 1);
        EXPECT_LE(a->place, 1000);
        EXPECT_LE(std::abs(a->progress), 1e15);
        EXPECT_LE(std::abs(a->coins), 1e15);
        // The end of a player is bounded relative to the game: at most seven days, or 604800000
        // ms, after the already limited start.
        EXPECT_LE(a->endTime, game->start + 7 * 86400 * 1000.0);
        for (const auto& coin : *Rivozadiravi2->getCurrentCoinStates()) EXPECT_TRUE(std::isfinite(coin.endTime));
        EXPECT_TRUE(std::isfinite(Rivozadiravi2->getSecondsTillGameEnd()));
        engine::runtime().advance(10000);
        // The positive start is held to a far future date and the negative one lies in the past,
        // so ten seconds later neither may have counted down.
        EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                                [](const std::string& e) { return e.starts_with("GAME_START_COUNTDOWN"); }),
                  0)
            << "a start far ahead waits";

        frame(cf::status(kRunning, cf::Reward{huge, huge, huge}, huge));
        EXPECT_LE(std::abs(Rivozadiravi2->getGameAmount()), 1e15);
        // The pending status is the one that hands out a user with a reward. In the negative round
        // the reward has to be raised to zero, while the amount above is only bounded in size.
        frame(cf::status(kPending, cf::Reward{huge, huge, huge}, huge));
        ASSERT_TRUE(pending);
        EXPECT_GE(pending->reward, 0) << "a reward is never below nothing";
        EXPECT_LE(pending->reward, 1e15);
        Rivozadiravi2->reset();
    }
}

// Four slots split a track of 100 into quarters and each coin sits in the middle of its own, so
// slot 0 is at 12.5 and slot 3 at 87.5. The frame gives end times in seconds after the start: 30
// becomes begin + 30000 and 2 becomes begin + 2000, while both 0 and 1 mean the start itself.
TEST_F(CompetitionTest, CoinSlotsShareTheTrackAndEndAfterTheStart) {
    start("PAC-MAN");
    const double begin = nowMs() - 60000;
    frame(cf::game(begin, 2, {}, {"1", "30", "0", "2"}));
    const auto& coins = *Rivozadiravi2->getCurrentCoinStates();
    ASSERT_EQ(coins.size(), 4u);
    const double positions[] = {12.5, 37.5, 62.5, 87.5};
    const double ends[] = {begin, begin + 30000, begin, begin + 2000};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(coins[i].position, positions[i]);
        EXPECT_DOUBLE_EQ(coins[i].endTime, ends[i]);
        EXPECT_EQ(coins[i].userIndex, std::to_string(i));
    }
    // A game frame without coins empties the list instead of keeping the old one. The reference
    // taken above is not used past this point; the states are fetched anew.
    frame(cf::game(begin, 2, {}));
    EXPECT_TRUE(Rivozadiravi2->getCurrentCoinStates()->empty());
}

TEST_F(CompetitionTest, NewPlayersWaitForTheirAvatarsThenUpdateInPlace) {
    // Player b is the logged-in user here, which is what makes it the current game user with isMe
    // set further down.
    dataManager->setUser({{"id", "b"}});
    start("DERBY");
    // The answer mixes a player nobody asked about, a normal one, and one with a name of 102400
    // characters and division 0. The last has to come out with an empty name and division 10, the
    // same division a player gets when the lookup fails.
    server().setReply("rivozadiravi2/getAvatarData",
                      {{"status", 200},
                       {"getAvatarData",
                        {{"data", json::array({{{"_id", "zz"}, {"name", "Ghost"}},
                                               {{"_id", "a"}, {"name", "Ann"}, {"league", {{"division", 3}}}},
                                               {{"_id", "b"}, {"name", std::string(100 * 1024, '4')},
                                                {"league", {{"division", 0}}}}})}}}});
    const double begin = nowMs() - 1000;
    frame(cf::game(begin, 2, {{"t1", {{"a", "1", "10"}, {"b", "2", "5"}}}}, {}, 2));
    // Only the team is announced at once. The players, and the game update that closes the frame,
    // wait for the avatar answer.
    EXPECT_EQ(seen, (EventNames{"TEAM_ADDED t1"}));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return seen.size() >= 4; }, 5000));
    const auto asked = server().requests("/rivozadiravi2/getAvatarData");
    ASSERT_EQ(asked.size(), 1u);
    // The ids go out as one string with a space before each, the first included.
    EXPECT_EQ(json::parse(asked[0].body).value("userIds", ""), " a b");
    // The unknown id is skipped; the others come in the answer's order.
    EXPECT_EQ(seen, (EventNames{"TEAM_ADDED t1", "NEW_USER a@1", "NEW_USER b@2", "GAME_UPDATE"}));
    EXPECT_EQ(Rivozadiravi2->getUser("a")->avatarData->division, 3);
    EXPECT_EQ(Rivozadiravi2->getUser("b")->avatarData->division, 10);
    EXPECT_EQ(Rivozadiravi2->getUser("a")->avatarData->name, "Ann");
    EXPECT_EQ(Rivozadiravi2->getUser("b")->avatarData->name, "") << "a name no player should see is left out";
    ASSERT_TRUE(Rivozadiravi2->getCurrentGameUser());
    EXPECT_EQ(Rivozadiravi2->getCurrentGameUser()->userId, "b");
    EXPECT_TRUE(Rivozadiravi2->getCurrentGameUser()->isMe);
    ASSERT_TRUE(Rivozadiravi2->getGameStepRewards());
    EXPECT_EQ(Rivozadiravi2->getGameStepRewards()->size(), 2u);

    // b pulls ahead: places follow progress whatever the frame says; the
    // records are the very ones handed out before.
    const auto a = Rivozadiravi2->getUser("a");
    seen.clear();
    frame(cf::game(begin, kFinished, {{"t1", {{"a", "1", "20", "7"}, {"b", "1", "60"}}}}, {}, 0));
    // Players are updated one by one and each event shows the place at that moment. a rises to 20
    // while b still holds 5, so a reports place 1; then b rises to 60, reports place 1 as well and
    // pushes a down to 2, which is what the kept record shows next.
    EXPECT_EQ(seen, (EventNames{"UPDATE_USER a@1", "UPDATE_USER b@1", "GAME_UPDATE", "GAME_FINISHED"}));
    EXPECT_EQ(a->place, 2);
    EXPECT_EQ(a->coins, 0);  // the first frame's
    // The newest coin count lands in ocoins, while coins keeps its earlier value; both have to be
    // read to know what changed.
    EXPECT_EQ(a->ocoins, 7);
    EXPECT_EQ(Rivozadiravi2->getGameStepRewards()->size(), 2u);  // kept until the reset
    EXPECT_EQ(Rivozadiravi2->getTeamUsersByPlace().front()->userId, "b");
    // Both players already have their avatars, so the second frame must not ask again.
    EXPECT_EQ(server().requests("/rivozadiravi2/getAvatarData").size(), 1u);
}

TEST_F(CompetitionTest, AFailedAvatarLookupStillBringsThePlayersOn) {
    start("PAC-MAN");
    server().setReply("rivozadiravi2/getAvatarData", {{"@replies", json::array({{{"http", 500}}})}});
    frame(cf::game(nowMs(), 2, {{"t1", {{"a", "1", "10"}}}}));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return seen.size() >= 3; }, 15000));
    // An HTTP 500 must not hold players back: the waiting events still come, in the usual order,
    // and the player gets an avatar record with the default division, so code reading avatarData
    // finds one.
    EXPECT_EQ(seen, (EventNames{"TEAM_ADDED t1", "NEW_USER a@1", "GAME_UPDATE"}));
    EXPECT_EQ(Rivozadiravi2->getUser("a")->avatarData->division, 10);
}

TEST_F(CompetitionTest, APlayerTheAvatarAnswerLeavesOutStillComesOnAndLaterFramesUpdate) {
    start("DERBY");
    server().setReply("rivozadiravi2/getAvatarData",
                      {{"status", 200}, {"getAvatarData", {{"data", json::array({{{"_id", "a"}, {"name", "Ann"}}})}}}});
    const double begin = nowMs() - 1000;
    frame(cf::game(begin, 2, {{"t1", {{"a", "1", "10"}, {"b", "2", "5"}}}}));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return seen.size() >= 4; }, 5000));
    EXPECT_EQ(seen, (EventNames{"TEAM_ADDED t1", "NEW_USER a@1", "NEW_USER b@2", "GAME_UPDATE"}));
    // b is missing from the answer but still needs a record, with an empty name. Without one b
    // would have no avatar to show it has come on, and the next frame could not be a plain update.
    ASSERT_TRUE(Rivozadiravi2->getUser("b")->avatarData);
    EXPECT_EQ(Rivozadiravi2->getUser("b")->avatarData->name, "");
    seen.clear();
    frame(cf::game(begin, 2, {{"t1", {{"a", "1", "20"}, {"b", "2", "30"}}}}));
    // Again the place is the one at the moment of the update: a at 20 still leads b at 5, then b
    // passes it with 30.
    EXPECT_EQ(seen, (EventNames{"UPDATE_USER a@1", "UPDATE_USER b@1", "GAME_UPDATE"}));
}

// The same two ids in two teams make four separate records, but the lookup answers by id. One
// entry for a therefore has to reach both of its records, and b, left out of the answer, needs an
// empty one in both teams.
TEST_F(CompetitionTest, APlayerNamedInTwoTeamsGetsItsAvatarInBothAndLaterFramesUpdate) {
    start("DERBY");
    server().setReply("rivozadiravi2/getAvatarData",
                      {{"status", 200}, {"getAvatarData", {{"data", json::array({{{"_id", "a"}, {"name", "Ann"}}})}}}});
    const double begin = nowMs() - 1000;
    frame(cf::game(begin, 2, {{"t1", {{"a", "1", "10"}, {"b", "2", "5"}}}, {"t2", {{"a", "1", "10"}, {"b", "2", "5"}}}}));
    // Waits for the closing event rather than for a number of events, so the check does not depend
    // on how the doubled players are announced.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !seen.empty() && seen.back() == "GAME_UPDATE"; }, 5000));
    for (const auto& team : Rivozadiravi2->teams()) {
        for (const auto& user : team->users) {
            ASSERT_TRUE(user->avatarData) << team->teamId << " " << user->userId;
            EXPECT_EQ(user->avatarData->name, user->userId == "a" ? "Ann" : "");
        }
    }
    seen.clear();
    frame(cf::game(begin, 2, {{"t1", {{"a", "1", "20"}, {"b", "2", "30"}}}, {"t2", {{"a", "1", "20"}, {"b", "2", "30"}}}}));
    // The four records are ranked together, and ties go to the team held first. After t1 the order
    // is b 30, a 20, then t2 with 10 and 5. In t2, a rises to 20 and ties with t1's a, so it is
    // third; b rises to 30 and ties with t1's b, so it is second.
    EXPECT_EQ(seen, (EventNames{"UPDATE_USER a@1", "UPDATE_USER b@1", "UPDATE_USER a@3", "UPDATE_USER b@2", "GAME_UPDATE"}));
    EXPECT_EQ(server().requests("/rivozadiravi2/getAvatarData").size(), 1u);
}

// Every update numbers the places by the full sort of all held users; the
// service moves only the updated one, and each update must show the same.
class CompetitionPlacesTest : public CompetitionTest {
protected:
    void SetUp() override {
        CompetitionTest::SetUp();
        // Every asked player comes on without a name, so updates follow.
        server().setReply("rivozadiravi2/getAvatarData", {{"status", 200}, {"getAvatarData", {{"data", json::array()}}}});
        // The check runs inside the event, while the rest of the frame is still to be applied, so
        // a wrong place in between is caught even if a later update would repair it. The counter
        // is tested before it grows, so the first update is checked; after that every
        // checkEvery-th one is. Only the first mismatch is kept.
        Rivozadiravi2->addEventListener(Rivozadiravi2->EventType.USER_UPDATE, [this](int, const std::any&) {
            if (updates++ % checkEvery == 0 && mismatch.empty()) mismatch = placesOffTheFullSort();
        });
        start("DERBY");
    }
    // The service's sorted list is the measure: the player at index i must have place i + 1.
    // Returns the first player that breaks this, or an empty text when all fit, also for an empty
    // list.
    static std::string placesOffTheFullSort() {
        const auto ordered = Rivozadiravi2->getTeamUsersByPlace();
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            if (ordered[i]->place != static_cast<double>(i + 1)) {
                return ordered[i]->userId + " at " + std::to_string(i + 1) + " has place " +
                       std::to_string(ordered[i]->place);
            }
        }
        return {};
    }
    // One frame; then its new players' avatars.
    void play(const std::vector<cf::Team>& teams) {
        frame(cf::game(nowMs() - 1000, 2, teams));
        // The next frame gives updates only for players whose avatars are in, so the helper waits
        // for all of them. A fatal assertion in a helper leaves only the helper; the calling test
        // runs on.
        ASSERT_TRUE(engine::runtime().runUntil(
            [] {
                for (const auto& team : Rivozadiravi2->teams()) {
                    for (const auto& user : team->users) {
                        if (!user->avatarData) return false;
                    }
                }
                return true;
            },
            10000));
    }
    static std::string standings() {
        std::string text;
        for (const auto& user : Rivozadiravi2->getTeamUsersByPlace()) {
            text += (text.empty() ? "" : " ") + user->userId + "@" + std::to_string(static_cast<int>(user->place));
        }
        return text;
    }

    // checkEvery is raised by the large test, because a full sort at each of its updates would
    // take far too long.
    std::size_t updates = 0, checkEvery = 1;
    std::string mismatch;
};

TEST_F(CompetitionPlacesTest, EachUpdateSeesThePlacesOfTheFullSort) {
    using Frames = std::vector<std::vector<cf::Team>>;
    // The frame claims place 9 for everyone, which no row with at most six players can end with,
    // so the places must come from the progress.
    const auto u = [](const std::string& id, const std::string& progress) { return cf::User{id, "9", progress}; };
    // Ties follow the order in which the service first met the players, not the frame's order: in
    // the first row c, b, a arrive with 5 each and still end as a, b, c. A player missing from a
    // later frame stays with its last progress; in the third row b keeps 5 and ends fourth. In the
    // last row t1 is held before t2 even where a frame lists t2 first, so a, b and f come before c
    // and d, all at 10.
    const struct {
        const char* name;
        Frames frames;
        std::string standings;
    } cases[] = {
        {"ties keep the list order",
         {{{"t1", {u("a", "0"), u("b", "0"), u("c", "0")}}}, {{"t1", {u("c", "5"), u("b", "5"), u("a", "5")}}}},
         "a@1 b@2 c@3"},
        {"up, down and staying",
         {{{"t1", {u("a", "10"), u("b", "20"), u("c", "30"), u("d", "40")}}},
          {{"t1", {u("a", "50"), u("d", "5"), u("b", "20"), u("c", "30")}}},
          {{"t1", {u("d", "30"), u("c", "30"), u("a", "50"), u("b", "20")}}}},
         "a@1 c@2 d@3 b@4"},
        {"new players between updates",
         {{{"t1", {u("a", "10"), u("b", "20")}}},
          {{"t1", {u("a", "15"), u("n", "17"), u("b", "5"), u("m", "15")}}},
          {{"t1", {u("m", "16"), u("a", "15"), u("n", "15")}}}},
         "m@1 a@2 n@3 b@4"},
        {"ties across teams follow the held teams' order",
         {{{"t1", {u("a", "10"), u("b", "10")}}, {"t2", {u("c", "10"), u("d", "20")}}},
          {{"t2", {u("c", "30"), u("d", "10")}}, {"t1", {u("a", "10"), u("b", "30")}}},
          {{"t3", {u("e", "30")}}, {"t2", {u("c", "10")}}, {"t1", {u("f", "10"), u("b", "10")}}}},
         "e@1 a@2 b@3 f@4 c@5 d@6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& teams : c.frames) play(teams);
        EXPECT_EQ(mismatch, "");
        EXPECT_GT(updates, 0u);
        EXPECT_EQ(standings(), c.standings);
        // A new game numbers its players afresh.
        frame(cf::status(kMatching));
        mismatch.clear();
    }
}

TEST_F(CompetitionPlacesTest, AFrameOfTenThousandPlayersIsNumberedWithoutASortForEach) {
    constexpr int kPlayers = 10000;
    const auto team = [](int round) {
        std::vector<cf::Team> teams{{"t1", {}}, {"t2", {}}};
        for (int i = 0; i < kPlayers; ++i) {
            // Many ties, and players jumping far up and down between frames.
            const int progress = (i * (round * 7919 + 1)) % 997;
            teams[i % 2].users.push_back({"p" + std::to_string(i), "1", std::to_string(progress)});
        }
        return teams;
    };
    // Checks 21 of the 20000 updates, numbers 0, 997 and so on up to 19940.
    checkEvery = 997;
    play(team(0));
    play(team(1));
    play(team(2));
    // The first frame only adds players; each of the other two updates all of them.
    EXPECT_EQ(updates, 2u * kPlayers);
    EXPECT_EQ(mismatch, "");
    // The last sampled update comes before the end of the frame, so the final places are checked
    // once more here.
    EXPECT_EQ(placesOffTheFullSort(), "");
}

TEST_F(CompetitionTest, WithoutAGameTheClockReadsZeroAndStarted) {
    // An active competition that has received no game frame yet. It reports itself as started, so
    // isGameStarted alone does not tell whether there is a game.
    start("DERBY");
    EXPECT_EQ(Rivozadiravi2->getSecondsTillGameEnd(), 0);
    EXPECT_TRUE(Rivozadiravi2->isGameStarted());
    frame(cf::game(nowMs() + 5000, 1, {}));
    EXPECT_EQ(Rivozadiravi2->getSecondsTillGameStart(), 5);
    EXPECT_FALSE(Rivozadiravi2->isGameStarted());
}

// --- After the finish -----------------------------------------------------------

TEST_F(CompetitionTest, ASlotRaceReturnsToQualifyingByItselfWithinTheLogin) {
    // Both rounds run the same 12000 ms. Without a logout the heartbeat is running again by 2800
    // ms, with exactly one more request, and one qualifying status follows by the end. A logout
    // after 1000 ms must stop both steps, since they belong to the login that armed them.
    for (const bool logout : {false, true}) {
        start("SLOT-RACE");
        const int beats = connectionManager->heartbeatRequests;
        frame(cf::game(nowMs() - 60000, kFinished, {}));
        EXPECT_EQ(seen, (EventNames{"GAME_UPDATE", "GAME_FINISHED"}));
        EXPECT_TRUE(connectionManager->isHeartbeatPaused());
        engine::runtime().advance(1000);
        if (logout) loginSession->end("logout");
        engine::runtime().advance(1800);
        EXPECT_EQ(connectionManager->isHeartbeatPaused(), logout) << logout;
        EXPECT_EQ(connectionManager->heartbeatRequests, beats + (logout ? 0 : 1)) << logout;
        engine::runtime().advance(9200);
        const auto requalified = std::count(seen.begin(), seen.end(), "STATUS_QUALIFYING");
        EXPECT_EQ(requalified, logout ? 0 : 1) << logout;
        // After the logout nothing in the service resumes the heartbeat, so the test does it and
        // leaves the shared manager as it found it.
        connectionManager->resumeHeartbeat();
    }
}

// --- Start ----------------------------------------------------------------------

TEST_F(CompetitionTest, InitLearnsTheScenarioAndItsVisibility) {
    // Settings of the event win over the server's answer: it can hide a visible competition or
    // name another scenario. A visible value of 1 counts as true. An unknown scenario or a failed
    // request leaves the service inactive, with no scenario name.
    struct Case {
        const char* name;
        json reply;
        json outputData;
        bool active, visible;
        std::string scenario;
    } cases[] = {
        {"visible", {{"scenario", "DERBY"}, {"visible", true}}, json::object(), true, true, "DERBY"},
        {"hidden by the event", {{"scenario", "DERBY"}, {"visible", true}}, {{"visible", false}, {"disableHiddenMode", true}},
         true, false, "DERBY"},
        {"scenario of the event", {{"scenario", "DERBY"}, {"visible", 1}}, {{"scenario", "SPIN-CUP"}}, true, true,
         "SPIN-CUP"},
        {"unknown scenario", {{"scenario", "CHESS"}, {"visible", true}}, json::object(), false, false, ""},
        {"failing", {{"@replies", json::array({{{"http", 500}}})}}, json::object(), false, false, ""},
    };
    std::size_t asked = 0;
    for (const auto& c : cases) {
        Rivozadiravi2->reset();
        server().setReply("rivozadiravi2/initial", c.reply);
        Rivozadiravi2->init(event(c.outputData));
        ASSERT_TRUE(waitForInitial(++asked)) << c.name;
        // The result is not checked because a row that stays inactive meets the condition at once.
        // The 3000 ms after it give a late answer time to arrive, so a row that wrongly turns
        // active is still caught.
        engine::runtime().runUntil([&] { return Rivozadiravi2->isActive() == c.active; }, 3000);
        engine::runtime().advance(3000);
        EXPECT_EQ(Rivozadiravi2->isActive(), c.active) << c.name;
        EXPECT_EQ(Rivozadiravi2->isVisible(), c.visible) << c.name;
        EXPECT_EQ(Rivozadiravi2->getScenario(), c.scenario) << c.name;
        if (c.active) {
            EXPECT_EQ(Rivozadiravi2->getScenarioConfigValue("LOKAKEY"), c.scenario == "DERBY" ? "derby2019" : "spincup");
        }
    }
    // A visible competition asks nothing more until it is reset.
    Rivozadiravi2->reset();
    server().setReply("rivozadiravi2/initial", {{"scenario", "DERBY"}, {"visible", true}});
    Rivozadiravi2->init(event());
    ASSERT_TRUE(waitForInitial(++asked));
    engine::runtime().runUntil([&] { return Rivozadiravi2->isActive(); }, 3000);
    Rivozadiravi2->init(event());
    engine::runtime().advance(3000);
    EXPECT_EQ(server().requests("/rivozadiravi2/initial").size(), asked);
}

TEST_F(CompetitionTest, AHiddenCompetitionAsksAgainAfterItsReloadDelay) {
    server().setReply("rivozadiravi2/initial", {{"scenario", "PAC-MAN"}, {"visible", false}});
    const auto now = dataManager->getServerTime();
    // disableHiddenMode keeps a hidden competition from opening its socket, which hasSocket
    // confirms below; without the flag it would open one.
    Rivozadiravi2->init(event({{"reloadDelay", 60}, {"disableHiddenMode", true}}));
    ASSERT_TRUE(waitForInitial(1));
    ASSERT_TRUE(engine::runtime().runUntil([] { return Rivozadiravi2->isActive(); }, 3000));
    // With a reload delay of 60 the next request is due 61 to 181 seconds after the first. An init
    // before that time sends nothing, and one made a second after it asks again.
    const auto next = *Rivozadiravi2->nextInitTime();
    EXPECT_GE(next - now, 61);
    EXPECT_LE(next - now, 181);  // the answer may come a second later
    EXPECT_FALSE(Rivozadiravi2->hasSocket());
    Rivozadiravi2->init(event());
    engine::runtime().advance(2000);
    EXPECT_EQ(server().requests("/rivozadiravi2/initial").size(), 1u);
    // The times are in seconds and advance takes milliseconds; the extra second puts the clock
    // past the due time, not just on it.
    engine::runtime().advance((next - dataManager->getServerTime() + 1) * 1000);
    Rivozadiravi2->init(event());
    EXPECT_TRUE(waitForInitial(2));
}

TEST_F(CompetitionTest, AnInitialAnswerAfterALogoutIsDropped) {
    server().setReply("rivozadiravi2/initial",
                      {{"@replies", json::array({{{"delayMs", 300}, {"body", {{"scenario", "DERBY"}, {"visible", true}}}}})}});
    Rivozadiravi2->init(event());
    // The logout falls between the request and its answer, which the server holds back for 300 ms.
    // The wait below shows that the request did go out, so an inactive service means the answer
    // was dropped, not that none was asked for.
    loginSession->end("logout");
    ASSERT_TRUE(waitForInitial(1));
    // A condition that is never true pumps the full 1000 ms, long enough for the delayed answer to
    // arrive.
    engine::runtime().runUntil([] { return false; }, 1000);
    EXPECT_FALSE(Rivozadiravi2->isActive());
}

// --- The socket ----------------------------------------------------------------

TEST_F(CompetitionTest, OnlyASecureSocketOnTheAppsHostsOpens) {
    // Four URLs that each break one rule: a scheme that is not a socket's, an unencrypted socket,
    // a foreign host, and the right host with a line break in the path.
    const std::string cases[] = {"https://" + hostAndPort() + "/rivozadiravi2", "ws://" + hostAndPort() + "/rivozadiravi2",
                                 "wss://elsewhere.example/rivozadiravi2", "wss://" + hostAndPort() + "/riv\nozadiravi2"};
    for (const auto& url : cases) {
        // A hidden competition opens its socket by itself during init, so no connect is needed to
        // put the URL to the test.
        server().setReply("rivozadiravi2/initial", {{"scenario", "DERBY"}, {"visible", false}});
        Rivozadiravi2->reset();
        // Without this the message logged for an earlier URL would satisfy the check for the next
        // one.
        logLines.clear();
        Rivozadiravi2->init(event({{"socket_dev", url}}));
        ASSERT_TRUE(engine::runtime().runUntil([] { return Rivozadiravi2->isActive(); }, 5000)) << url;
        EXPECT_FALSE(Rivozadiravi2->hasSocket()) << url;
        EXPECT_TRUE(logged("no socket opens")) << url;
    }
}

class CompetitionSocketTest : public CompetitionTest {
protected:
    testserver::SocketTarget target() const { return testserver::SocketTarget(user, "/rivozadiravi2/"); }
    // A visible competition opens its socket only on connect, unlike a hidden one. The info
    // command is the first thing sent on a connection, so waiting for it means that the socket is
    // up and can take frames from the server.
    void connectNow(const std::string& scenario) {
        server().setReply("rivozadiravi2/initial", {{"scenario", scenario}, {"visible", true}});
        Rivozadiravi2->init(event());
        ASSERT_TRUE(engine::runtime().runUntil([] { return Rivozadiravi2->isActive(); }, 5000));
        seen.clear();
        Rivozadiravi2->connect();
        // The prefix is the Socket.IO framing: 4 marks an Engine.IO message and 2 a Socket.IO
        // event, followed by the event name and its argument as JSON.
        ASSERT_TRUE(waitForSent(R"(42["command",{"type":"info"}])"));
    }
};

TEST_F(CompetitionSocketTest, SendsInfoOnEveryConnectionAndTheCommandsAsTyped) {
    connectNow("DERBY");
    const auto sockets = waitForOpenSockets(1);
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets[0].path.rfind("/rivozadiravi2", 0), 0u);

    EXPECT_TRUE(Rivozadiravi2->bet(true));
    EXPECT_TRUE(Rivozadiravi2->bet(false));
    EXPECT_TRUE(Rivozadiravi2->cancelBet());
    EXPECT_TRUE(Rivozadiravi2->collectReward());
    // Collect is the last command issued; once it has arrived, the counts below cover the ones
    // before it too.
    ASSERT_TRUE(waitForSent(R"(42["command",{"type":"collect"}])"));
    // A lone 2 is an Engine.IO ping and depends on timing, so pings are taken out. What remains is
    // info, two bets, cancel and collect.
    EXPECT_EQ(sentTexts().size() - countSent("2"), 5u);
    EXPECT_EQ(countSent(R"(42["command",{"type":"bet"}])"), 1u);
    EXPECT_EQ(countSent(R"(42["command",{"data":"free","type":"bet"}])"), 1u);
    EXPECT_EQ(countSent(R"(42["command",{"type":"cancel"}])"), 1u);

    // The server's status frame is read; a forced close brings "info" again.
    seen.clear();
    ASSERT_EQ(server().sendBinary(target(), cf::status(kPaid)), 1u);
    ASSERT_TRUE(pumpUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, (EventNames{"STATUS_PAID"}));
    // The drop comes from the server without any call to connect, so the second info proves that
    // the service reconnects and asks for its status by itself. The count includes the first info,
    // hence two.
    ASSERT_EQ(server().closeSocket(target(), testserver::CloseKind::Drop), 1u);
    ASSERT_TRUE(engine::runtime().runUntil(
        [&] { return countSent(R"(42["command",{"type":"info"}])") >= 2; }, 30000));

    // Without a connection the commands are dropped and say so.
    Rivozadiravi2->quit();
    EXPECT_FALSE(Rivozadiravi2->bet(true));
    EXPECT_FALSE(Rivozadiravi2->requestStatusAsync());
}

TEST_F(CompetitionSocketTest, ConnectTwiceResetsTwiceAndKeepsOneSocket) {
    connectNow("PAC-MAN");
    seen.clear();
    Rivozadiravi2->connect();
    Rivozadiravi2->connect();
    EXPECT_EQ(seen, (EventNames{"GAME_RESET", "GAME_RESET"}));
    // One info is from connectNow. The second connect may replace the socket of the first before
    // it has sent anything, so only one more is certain.
    ASSERT_TRUE(pumpUntil([&] { return countSent(R"(42["command",{"type":"info"}])") >= 2; }));
    ASSERT_TRUE(pumpUntil([&] { return openSockets().size() == 1; }));
}

TEST_F(CompetitionSocketTest, HiddenModeOpensTheSocketAndAReconnectKeepsTheCountdown) {
    server().setReply("rivozadiravi2/initial", {{"scenario", "DERBY"}, {"visible", false}});
    // connect is never called here: info arriving at the server shows that init alone opened the
    // socket.
    Rivozadiravi2->init(event());
    ASSERT_TRUE(waitForSent(R"(42["command",{"type":"info"}])"));
    EXPECT_FALSE(Rivozadiravi2->isVisible());
    seen.clear();
    ASSERT_EQ(server().sendBinary(target(), cf::game(nowMs() + 10000, 1, {})), 1u);
    ASSERT_TRUE(pumpUntil([&] { return !seen.empty(); }));
    Rivozadiravi2->connect();  // within the login: the countdown stays armed
    // The DERBY countdown leads the start by 2000 ms, so it is due 8000 ms after the frame. The
    // reconnect in between must neither cancel it nor start its delay again, or the last
    // millisecond would not bring it.
    engine::runtime().advance(7999);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "GAME_START_COUNTDOWN 10000"), 0);
    engine::runtime().advance(1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "GAME_START_COUNTDOWN 10000"), 1);
}

}  // namespace

namespace {

// The first pending status with a result opens the win overlay once the
// scenario's pack is there: here the pack's loader opens, and only for the
// scenarios that show the overlay.
TEST_F(CompetitionTest, TheFirstPendingResultAsksForTheScenariosWinOverlay) {
    // The overlay is observed only through the log, so the count covers the whole test until the
    // lines are cleared.
    const auto loaders = [&] {
        return std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
            return line.find("showOverlay: src.view.featureLoader.overlay") != std::string::npos;
        });
    };
    const auto pending = cf::status(kPending, cf::Reward{"1", "900", "100"});
    for (const std::string scenario : {"PAC-MAN", "SLOT-RACE"}) {
        start(scenario);
        // As in the status test, the pending frame has to be the first status after a connection;
        // quit puts the service back into that state.
        Rivozadiravi2->quit();
        frame(pending);
    }
    engine::runtime().advance(100);
    // Both scenarios have had their pending result by now and the queued work has had 100 ms to
    // run, so the one loader counted later can only be DERBY's.
    EXPECT_EQ(loaders(), 0);
    start("DERBY");
    Rivozadiravi2->quit();
    frame(pending);
    frame(pending);  // not the first: nothing more
    engine::runtime().advance(100);
    EXPECT_EQ(loaders(), 1);
    // A name the scenario does not open is refused.
    logLines.clear();
    // The name is matched against the scenario's own overlays, so one shaped like a path ends in a
    // log message instead of being used to load something.
    Rivozadiravi2->showScenarioOverlay("../../boot");
    EXPECT_TRUE(logged("is not one of DERBY's"));
}

}  // namespace
