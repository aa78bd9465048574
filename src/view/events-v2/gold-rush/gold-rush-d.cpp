/*
 * Turns the gold rush's JSON answers and channel messages into plain records. A builder reads its
 * own fields through the shared readers and hands nested objects to the next builder, so a lobby
 * list runs down to its rewards, and a game state to its teams, their players' stats and the
 * boosts. Nothing is kept between calls. A record that lacks its essential part comes back as an
 * empty optional or is skipped inside its map, so callers test for that before they go on.
 */
#include "src/view/events-v2/gold-rush/gold-rush-d.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

namespace jr = engine::json;
using nlohmann::json;

namespace channelrace::gold {

namespace {

constexpr const char* kContext = "gold rush record";

// Absent stays distinct from 0: callers choose their own default with value_or or keep the
// optional.
std::optional<double> number(const json& source, const char* key) {
    return channelrace::records::number(source, key, kContext);
}

// Divides only when a value is there, so a missing time stays empty instead of turning into 0. A
// field of 4500 gives 4.5.
std::optional<double> seconds(const json& source, const char* key) {
    auto ms = number(source, key);
    if (ms) *ms /= 1000;
    return ms;
}

template <class Fn>
void eachRecord(const json& source, const char* what, Fn fn) {
    channelrace::records::eachRecord(source, what, kContext, fn);
}

// The fields a game state and a finish share; none without teams.
std::optional<GameState> stateFields(const json& source, const char* what) {
    // An empty teams object passes this test; a missing one or another type does not. Both callers
    // return at once on nullopt, before they read their own times.
    if (!jr::field(source, "teams").is_object()) {
        engine::log::warn(fmt::format("gold rush record: a {} without teams was dropped", what));
        return std::nullopt;
    }
    GameState state;
    state.teams = newTeamsDef(jr::field(source, "teams"));
    state.jackpot = number(source, "jackpot").value_or(0);
    state.progress = number(source, "progress").value_or(0);
    state.ts = number(source, "ts").value_or(0);
    state.lobby = jr::field(source, "lobby");
    // Boosts are keyed as sent; the service looks up its own team's id among these keys to see
    // whether a boost runs.
    eachRecord(jr::field(source, "boosts"), "boosts",
               [&](const std::string& key, const json& entry) { state.boosts[key] = newBooster(entry); });
    return state;
}

}  // namespace

GlobalData newGlobalData(const json& source) {
    GlobalData out{channelrace::records::newGlobalData(source), {}};
    const json& texts = jr::field(source, "chatMessages");
    if (texts.is_array()) {
        // A text that is not a string becomes an empty one instead of being skipped, because chat
        // messages name texts by position. If the second of five were dropped, message 3 would
        // show the fourth text.
        for (const auto& text : texts) out.chatMessages.push_back(text.is_string() ? text.get<std::string>() : "");
    }
    return out;
}

LobbyStatus newLobbyStatusData(const json& source) {
    return channelrace::records::newLobbyStatusData(source, kContext);
}

LobbiesResponse newLobbiesResponse(const json& source) {
    LobbiesResponse out{channelrace::records::newLobbiesAnswer(source, kContext), std::nullopt};
    // A list that was not sent stays nullopt, which differs from a list that was sent empty.
    if (jr::has(source, "lobbies")) out.lobbies = newLobbies(jr::field(source, "lobbies"));
    return out;
}

Lobbies newLobbies(const json& source) {
    Lobbies out;
    eachRecord(source, "lobbies", [&](const std::string& key, const json& entry) {
        if (auto lobby = newLobby(entry)) {
            out[key] = std::move(*lobby);
        } else {
            engine::log::warn("gold rush record: the lobby \"" + key + "\" has no base reward and was left out");
        }
    });
    return out;
}

std::optional<Lobby> newLobby(const json& source) {
    // The rewards are read first because they alone decide whether the lobby exists; the other
    // fields may be missing without dropping it.
    auto rewards = newLobbyRewards(jr::field(source, "rewards"));
    if (!rewards) return std::nullopt;
    Lobby lobby;
    lobby.title = jr::getShownString(source, "title", "", kContext);
    lobby.winAmount = jr::field(source, "winAmount");
    lobby.minbet = number(source, "minbet");
    lobby.maxbet = number(source, "maxbet");
    lobby.betAmounts = jr::field(source, "betAmounts");
    lobby.bucketValue = jr::field(source, "bucketValue");
    lobby.bucketWinGoal = jr::field(source, "bucketWinGoal");
    lobby.mvpBonus = number(source, "mvpBonus");
    lobby.rewards = *rewards;
    return lobby;
}

// With a base amount of 500 and no bonus, the result is a bonus of 0 and a base of 500. Without a
// base amount there is no result, and newLobbies leaves the lobby out.
std::optional<LobbyRewards> newLobbyRewards(const json& source) {
    // The base reward is the card's smallest win; the bonus is never shown.
    const auto base = number(jr::field(source, "base"), "amount");
    if (!base) return std::nullopt;
    // The order follows the struct: bonus, then base. Both have the same type, so swapping them
    // would still compile.
    return LobbyRewards{newLobbyReward(number(jr::field(source, "bonus"), "amount").value_or(0)),
                        newLobbyReward(*base)};
}

LobbyReward newLobbyReward(double amount) { return {"chips", amount}; }

ChannelMessage newLeaveMessagePayload(const json& source) {
    return channelrace::records::newChannelMessage(source, kContext);
}

ChannelMessage newJoinMessagePayload(const json& source) { return newLeaveMessagePayload(source); }

// Stats without teams leave the stats member empty while the other fields are still filled.
SyncMessage newSyncMessagePayload(const json& source) {
    SyncMessage out;
    out.userId = jr::getString(source, "userId", "", kContext);
    out.gameChannel = jr::getString(source, "gameChannel", "", kContext);
    out.lobby = jr::field(source, "lobby");
    out.stats = newGameStatePayload(jr::field(source, "stats"));
    out.ts = number(source, "serverTime");
    return out;
}

std::optional<GameState> newGameStatePayload(const json& source) {
    auto state = stateFields(source, "game state");
    if (!state) return state;
    // The start stays in ms because the service subtracts ts, also in ms, and divides the
    // difference by 1000: 60000 and 45000 give 15 s. Converting it here would make that difference
    // negative and skip the match-making layer.
    state->startTime = number(source, "startTime").value_or(0);
    state->endTime = seconds(source, "endTime").value_or(0);
    return state;
}

std::optional<GameState> newFinishMessagePayload(const json& source) {
    auto state = stateFields(source, "finish");
    if (!state) return state;
    // Unlike in a game state, the start is converted here too, so a finish's startTime must not be
    // compared with one from newGameStatePayload.
    state->startTime = seconds(source, "startTime").value_or(0);
    state->endTime = seconds(source, "endTime").value_or(0);
    const json& winner = jr::field(source, "winningTeam");
    // An empty name counts as no winner. The service then takes its winning branch.
    if (winner.is_string() && !winner.get<std::string>().empty()) state->winningTeam = winner.get<std::string>();
    // Without them the result would never end: the result shows 5 s, the
    // next round follows 10 s later.
    state->gameWinLoseTimeout = number(source, "gameWinLoseTimeout").value_or(5);
    state->gameNextRoundTimeout = number(source, "gameNextRoundTimeout").value_or(10);
    return state;
}

Booster newBooster(const json& source) {
    // The values are positional, and the first four are all raw JSON, so a changed order in the
    // struct would go unnoticed by the compiler.
    return {jr::field(source, "created"), jr::field(source, "multiplier"), jr::field(source, "cooldown"),
            jr::field(source, "id"), seconds(source, "lifetime").value_or(0)};
}

TeamsDef newTeamsDef(const json& source) {
    TeamsDef out;
    eachRecord(source, "teams", [&](const std::string& key, const json& entry) {
        // A team dropped here takes its players with it: they get no avatar lookup and count in no
        // total.
        if (!jr::field(entry, "stats").is_object()) {
            engine::log::warn("gold rush record: the team \"" + key + "\" has no stats and was dropped");
            return;
        }
        out[key] = newTeamDef(entry, key);
    });
    return out;
}

TeamDef newTeamDef(const json& source, const std::string& id) {
    // The index is brought to a whole number before the cast, since casting a double that does not
    // fit an int is undefined.
    const auto index =
        jr::wholeNumber(number(source, "index").value_or(0), 0, jr::range::kIndex, "gold rush record:team index");
    // The buckets start at 0 here; updateGameState sums them from the members' totals.
    return {static_cast<int>(index), id, 0, newTeamStats(jr::field(source, "stats"))};
}

TeamStats newTeamStats(const json& source) {
    TeamStats out;
    channelrace::records::eachUserStat(
        source, kContext, [&](const std::string& key, const json& entry) { out[key] = newUserStat(entry, key); });
    return out;
}

UserStat newUserStat(const json& source, const std::string& id) {
    UserStat stat;
    stat.id = id;
    stat.current = number(source, "current").value_or(0);
    stat.total = number(source, "total").value_or(0);
    stat.reward = number(source, "reward").value_or(0);
    stat.bonus = number(source, "bonus").value_or(0);
    stat.currentChips = jr::field(source, "currentChips");
    // Kept optional, so that no claim time can be told from a time of 0.
    stat.bucketAutoClaimTime = seconds(source, "bucketAutoClaimTime");
    return stat;
}

AvatarData newAvatarData(const json& source) {
    // Frames exist for the divisions 1 to 11; 0 (none) and anything else draw 10.
    const double division = number(source, "division").value_or(0);
    // The range is tested on the double, before the cast, so a huge value never reaches it. 7.9
    // becomes 7, while 11.5 and 12 fail the test and become 10.
    return AvatarData{.name = jr::getString(source, "name", "", kContext),
                      .division = division >= 1 && division <= 11 ? static_cast<int>(division) : 10,
                      .avatarUrl = jr::getString(source, "url", "", kContext)};
}

ChatMessagePayload newChatMessagePayload(const json& source) {
    // A missing index becomes 0, which names no text because positions start at 1.
    const double sent = number(source, "messageIndex").value_or(0);
    const auto index = jr::wholeNumber(sent, 0, jr::range::kIndex, "gold rush record:chat message");
    return {number(source, "ts").value_or(0), jr::getString(source, "sender", "", kContext), static_cast<int>(index)};
}

Config newConfig(const json& source) {
    const json& timeouts = jr::field(source, "timeouts");
    // The last three values come from the nested timeouts object. All ten members are raw JSON in
    // positional order, so a new member must be added at the same place here and in the struct.
    return {jr::field(source, "visible"),         jr::field(source, "isLobby"),
            jr::field(source, "channel"),         jr::field(source, "userIds"),
            jr::field(source, "chatMessages"),    jr::field(source, "gameSlug"),
            jr::field(source, "autoClaim"),       jr::field(timeouts, "gameWinLoseTimeout"),
            jr::field(timeouts, "gameNextRoundTimeout"), jr::field(timeouts, "autoClaimDelay")};
}

ChatMessage newChatMessage(const std::string& userId, std::optional<AvatarData> avatarData, int messageIndex) {
    return {userId, std::move(avatarData), messageIndex};
}

ClaimBucketMessage newClaimBucketMessage(const json& source) { return {jr::field(source, "status")}; }

}  // namespace channelrace::gold
