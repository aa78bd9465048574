/*
 * Turns one binary socket frame into plain records. decodeFrame() checks the length, has the
 * buffer verified, and picks by payload type the converter for a status, a game or a claim. The
 * converters copy each text out of the buffer, so the returned records hold no pointer into the
 * frame. Absent texts become empty strings, and only the step rewards have their texts converted
 * to numbers here.
 */
#include "src/view/events-v2/rivozadiravi2/competition-frames.h"

#include "competition_generated.h"
#include "engine/codec/FlatBufferReader.h"
#include "engine/core/Log.h"
#include "src/manager/datamanager/JsonValues.h"

#include <nlohmann/json.hpp>

namespace competition {
namespace {

namespace w = competition::wire;

// The frame's first byte is the socket's own; the buffer starts after it and
// its root offset is counted from there.
constexpr std::size_t kLeadingBytes = 1;
// The 4 is the size of a FlatBuffer's root offset, so 1 + 4 = 5 bytes is the least that can be
// read at all.
constexpr std::size_t kMinFrameBytes = kLeadingBytes + 4;

bool verifyMessage(flatbuffers::Verifier& verifier) { return w::VerifyClientMessageBuffer(verifier); }

std::string text(const flatbuffers::String* s) { return s ? s->str() : std::string(); }

double number(const flatbuffers::String* s) { return jsonvalues::toNumber(text(s)).value_or(0); }

// Keeps an absent list apart from an empty one: no list gives nullopt, a list of none gives an
// empty vector. The difference travels on to the win overlay's parameters, where the first becomes
// null and the second an empty array.
std::optional<std::vector<StepReward>> stepRewards(
    const flatbuffers::Vector<flatbuffers::Offset<w::GameStepReward>>* list) {
    if (!list) return std::nullopt;
    std::vector<StepReward> out;
    for (const auto* step : *list) {
        if (!step) continue;
        StepReward r;
        r.progress = number(step->progress());
        // A step without a reward table is kept with its progress; its type stays empty and its
        // amounts 0.
        if (const auto* reward = step->reward()) {
            r.type = text(reward->type());
            r.subType = text(reward->subType());
            r.amount = number(reward->amount());
            r.value = number(reward->value());
        }
        out.push_back(std::move(r));
    }
    return out;
}

StatusFrame statusFrame(const w::ClientStatus& s) {
    StatusFrame f;
    f.status = s.status();
    if (const auto* r = s.reward()) {
        f.reward = RewardFrame{text(r->reward()), text(r->place()), text(r->progress()), text(r->coins()),
                               text(r->overtaken())};
    }
    f.stepRewards = stepRewards(s.additionalRewards());
    f.amount = text(s.amount());
    return f;
}

UserFrame userFrame(const w::ClientUser& u) {
    return {text(u.userId()),   text(u.place()),    text(u.reward()),  text(u.progress()),
            text(u.coins()),    text(u.overtaken()), text(u.index()),  text(u.oneRound()),
            text(u.endTime()),  text(u.frozenBy()), text(u.stolenCoins())};
}

GameFrame gameFrame(const w::ClientGame& g) {
    GameFrame f;
    f.gameId = text(g.gameId());
    f.start = text(g.start());
    f.end = text(g.end());
    f.status = g.status();
    if (const auto* teams = g.teams()) {
        for (const auto* team : *teams) {
            if (!team) continue;
            TeamFrame t{text(team->teamId()), {}};
            if (const auto* users = team->users()) {
                for (const auto* user : *users) {
                    if (user) t.users.push_back(userFrame(*user));
                }
            }
            f.teams.push_back(std::move(t));
        }
    }
    f.stepRewards = stepRewards(g.additionalRewards());
    if (const auto* coins = g.coinStates()) {
        for (const auto* coin : *coins) {
            if (coin) f.coins.push_back({text(coin->userIndex()), text(coin->endTime())});
        }
    }
    return f;
}

void dropped(const std::string& reason) {
    // The reason is part of the key, so a short frame and a missing payload are logged apart.
    engine::log::once(engine::log::Level::Warn, "competition frame " + reason,
                      "competition: a frame was dropped (" + reason + ")");
}

}  // namespace

std::optional<Frame> decodeFrame(std::string_view frame) {
    if (frame.size() < kMinFrameBytes) {
        dropped("shorter than 5 bytes");
        return std::nullopt;
    }
    const auto message = engine::codec::VerifiedFlatBuffer<w::ClientMessage>::read(
        frame.substr(kLeadingBytes), verifyMessage, "competition frame");
    if (!message) return std::nullopt;
    switch ((*message)->payload_type()) {
    case w::ClientPayload::ClientStatus:
        // A union may name its type and still carry no table; the pointer is then null and the
        // frame ends as dropped below.
        if (const auto* s = (*message)->payload_as_ClientStatus()) return statusFrame(*s);
        break;
    case w::ClientPayload::ClientGame:
        if (const auto* g = (*message)->payload_as_ClientGame()) return gameFrame(*g);
        break;
    case w::ClientPayload::ClientClaim:
        if (const auto* c = (*message)->payload_as_ClientClaim()) return ClaimFrame{text(c->amount())};
        break;
    default:
        break;
    }
    dropped("no client payload");
    return std::nullopt;
}

}  // namespace competition
