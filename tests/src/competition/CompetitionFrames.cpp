/*
 * Builds the binary frames that the tests feed to the competition code. Each public function fills
 * a FlatBuffers builder of its own, children before parents, and passes the finished payload to
 * one helper that wraps it in a client message and puts a zero byte in front. No state is shared
 * between calls, so a returned string is a complete frame that owns its bytes.
 */
#include "tests/src/competition/CompetitionFrames.h"

#include <cstdio>

#include "competition_generated.h"

namespace competitionframes {
namespace {

namespace w = competition::wire;
using Builder = flatbuffers::FlatBufferBuilder;

// The buffer holds zero bytes, so it is appended by pointer and size, never as a C string. It is
// copied out because the memory belongs to the builder, which dies with the caller.
std::string finish(Builder& b, w::ClientPayload type, flatbuffers::Offset<void> payload) {
    b.Finish(w::CreateClientMessage(b, 0, type, payload));
    std::string out(1, '\0');
    out.append(reinterpret_cast<const char*>(b.GetBufferPointer()), b.GetSize());
    return out;
}

// With n = 2 this gives the steps 25 and 50, worth 100 and 200 chips. Zero gives an empty list,
// which the callers replace by null.
std::vector<flatbuffers::Offset<w::GameStepReward>> steps(Builder& b, int n) {
    std::vector<flatbuffers::Offset<w::GameStepReward>> list;
    for (int i = 1; i <= n; ++i) {
        auto reward = w::CreateRewardDirect(b, "chips", "", std::to_string(i * 100).c_str(), "0");
        list.push_back(w::CreateGameStepRewardDirect(b, std::to_string(i * 25).c_str(), reward));
    }
    return list;
}

// A null string makes the generated Direct creators leave the field out, so an empty member
// becomes an absent field, not an empty one. The pointer is valid only while s lives.
const char* orNull(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }

}  // namespace

std::string status(int status, std::optional<Reward> reward, const std::string& amount, int stepRewards) {
    Builder b;
    flatbuffers::Offset<w::ClientReward> r = 0;
    if (reward) {
        r = w::CreateClientRewardDirect(b, orNull(reward->reward), orNull(reward->place), orNull(reward->progress),
                                        "3", "1");
    }
    const auto list = steps(b, stepRewards);
    auto s = w::CreateClientStatusDirect(b, static_cast<std::int8_t>(status), r, stepRewards ? &list : nullptr,
                                         amount.c_str());
    return finish(b, w::ClientPayload::ClientStatus, s.Union());
}

std::string game(double start, int status, const std::vector<Team>& teams, const std::vector<std::string>& coinEnds,
                 int stepRewards) {
    Builder b;
    std::vector<flatbuffers::Offset<w::ClientTeam>> teamList;
    for (const auto& team : teams) {
        std::vector<flatbuffers::Offset<w::ClientUser>> users;
        for (const auto& u : team.users) {
            users.push_back(w::CreateClientUserDirect(b, u.id.c_str(), orNull(u.place), "0", orNull(u.progress), false,
                                                      orNull(u.coins), "0", orNull(u.index), "false",
                                                      orNull(u.endTime), "", "0"));
        }
        teamList.push_back(w::CreateClientTeamDirect(b, team.id.c_str(), &users));
    }
    std::vector<flatbuffers::Offset<w::ClientCoinState>> coins;
    for (std::size_t i = 0; i < coinEnds.size(); ++i) {
        coins.push_back(w::CreateClientCoinStateDirect(b, std::to_string(i).c_str(), coinEnds[i].c_str()));
    }
    char startText[32];
    // Prints whole milliseconds without an exponent. A start such as 1e300 has 301 digits;
    // snprintf cuts it to the 31 characters that fit, which still reads as a huge number.
    std::snprintf(startText, sizeof startText, "%.0f", start);
    const auto list = steps(b, stepRewards);
    auto g = w::CreateClientGameDirect(b, "game-1", startText, static_cast<std::int8_t>(status), &teamList, nullptr,
                                       nullptr, stepRewards ? &list : nullptr, coinEnds.empty() ? nullptr : &coins);
    return finish(b, w::ClientPayload::ClientGame, g.Union());
}

std::string claim() {
    Builder b;
    auto c = w::CreateClientClaimDirect(b, "500");
    return finish(b, w::ClientPayload::ClientClaim, c.Union());
}

std::string memberless(int payloadType) {
    Builder b;
    auto c = w::CreateClientClaimDirect(b, "500");
    return finish(b, static_cast<w::ClientPayload>(payloadType), c.Union());
}

}  // namespace competitionframes
