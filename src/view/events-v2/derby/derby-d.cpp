/*
 * Turns the derby's JSON into typed records and answers which stage of an achievement to show. The
 * readers nest: a game state reads its teams, each team its user stats, an achievement its stages.
 * Input of the wrong shape is mostly met with empty optionals, zeros or empty containers, and
 * several fields stay raw JSON, so their users must check the type. The stage helpers at the end
 * clamp their input, which lets the layers use the result without range checks.
 */
#include "src/view/events-v2/derby/derby-d.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

namespace jr = engine::json;
using nlohmann::json;

namespace channelrace::horse {

namespace {

constexpr const char* kContext = "derby record";

std::optional<double> number(const json& source, const char* key) {
    return channelrace::records::number(source, key, kContext);
}

template <class Fn>
void eachRecord(const json& source, const char* what, Fn fn) {
    channelrace::records::eachRecord(source, what, kContext, fn);
}

// The part that the state and finish messages share; each adds its own fields afterwards. The
// times stay optional so that "not sent" differs from 0, while a missing jackpot simply counts as
// 0.
GameState gameStateFields(const json& source) {
    GameState state;
    state.startTime = number(source, "startTime");
    state.ts = number(source, "ts");
    if (jr::has(source, "teams")) state.teams = newTeamsDef(jr::field(source, "teams"));
    state.jackpot = number(source, "jackpot").value_or(0);
    state.lobby = jr::field(source, "lobby");
    return state;
}

std::string description(const json& descriptions, std::size_t index) {
    // The size is compared before the element is touched, because indexing a const JSON array past
    // its end is undefined.
    if (!descriptions.is_array() || descriptions.size() <= index || !descriptions[index].is_string()) return {};
    return descriptions[index].get<std::string>();
}

}  // namespace

GlobalData newGlobalData(const json& source) { return channelrace::records::newGlobalData(source); }

LobbyStatus newLobbyStatusData(const json& source) {
    return channelrace::records::newLobbyStatusData(source, kContext);
}

LobbiesResponse newLobbiesResponse(const json& source) {
    LobbiesResponse out{channelrace::records::newLobbiesAnswer(source, kContext), std::nullopt};
    // Keeps "no lobbies sent" (null) apart from "sent but empty" (an empty map).
    if (jr::has(source, "lobbies")) out.lobbies = newLobbies(jr::field(source, "lobbies"));
    return out;
}

Lobby newLobby(const json& source) {
    return {jr::getString(source, "id", "", kContext), number(source, "bet"),    number(source, "winAmount"),
            number(source, "jackpot"),                 number(source, "minBet"), number(source, "maxBet")};
}

Lobbies newLobbies(const json& source) {
    Lobbies out;
    eachRecord(source, "lobbies", [&](const std::string& key, const json& entry) {
        Lobby lobby = newLobby(entry);
        // The map key replaces any id inside the entry, so a lobby's id and its key in the result
        // agree.
        lobby.id = key;
        out[key] = std::move(lobby);
    });
    return out;
}

ChannelMessage newLeaveMessagePayload(const json& source) {
    return channelrace::records::newChannelMessage(source, kContext);
}

ChannelMessage newJoinMessagePayload(const json& source) { return newLeaveMessagePayload(source); }

SyncMessage newSyncMessagePayload(const json& source) {
    SyncMessage out;
    out.userId = jr::getString(source, "userId", "", kContext);
    out.gameChannel = jr::getString(source, "gameChannel", "", kContext);
    out.lobby = jr::field(source, "lobby");
    // Stats that are not an object are left out instead of being parsed into a state full of
    // defaults.
    if (jr::field(source, "stats").is_object()) out.stats = newGameStatePayload(jr::field(source, "stats"));
    // Here the time is read from "serverTime", whereas the game state reads its own from "ts".
    out.ts = number(source, "serverTime");
    return out;
}

GameState newGameStatePayload(const json& source) {
    GameState state = gameStateFields(source);
    const json& rawTeams = jr::field(source, "rawTeams");
    // Only the first raw team supplies the user ids; with none, the field keeps its default.
    if (rawTeams.is_array() && !rawTeams.empty()) state.usersIds = jr::field(rawTeams[0], "users");
    return state;
}

GameState newFinishMessagePayload(const json& source) {
    GameState state = gameStateFields(source);
    // This message's start time is scaled down, 1500000 becoming 1500, while newGameStatePayload
    // keeps the number as sent. An absent start time stays absent.
    if (state.startTime) *state.startTime /= 1000;
    state.progress = jr::field(source, "progress");
    state.winningTeam = jr::field(source, "winningTeam");
    state.gameWinLoseTimeout = jr::field(source, "gameWinLoseTimeout");
    state.gameNextRoundTimeout = jr::field(source, "gameNextRoundTimeout");
    return state;
}

Teams newTeamsDef(const json& source) {
    Teams out;
    // The key is both the map key and the team's id, because the id is not read from the entry.
    eachRecord(source, "teams", [&](const std::string& key, const json& entry) { out[key] = newTeamDef(entry, key); });
    return out;
}

Team newTeamDef(const json& source, const std::string& id) {
    return {number(source, "index"), id, newTeamStats(jr::field(source, "stats"))};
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
    stat.place = number(source, "place").value_or(0);
    // A horse's place on its track, in percent: held to the track's ends, so
    // 1e9 finishes and -500 waits at the start instead of leaving the track.
    const auto progress = number(source, "progress");
    // A missing progress, or one the range check gives no value for, counts as 0.
    stat.progress = progress ? jr::numberInRange(*progress, jr::range::kProgress, "derby:progress").value_or(0) : 0;
    stat.reward = number(source, "reward");
    return stat;
}

AvatarData newAvatarData(const json& source) {
    // Frames exist for the divisions 1 to 11; 0 (none) and anything else draw 10.
    const double division = number(jr::field(source, "league"), "division").value_or(0);
    return AvatarData{.name = jr::getString(source, "name", "", kContext),
                      .division = division >= 1 && division <= 11 ? static_cast<int>(division) : 10,
                      .avatarUrl = jr::getString(source, "avatarUrl", "", kContext)};
}

Config newConfig(const json& source) {
    // The two timeouts sit one level deeper than the other fields; all seven are handed on as raw
    // JSON.
    const json& timeouts = jr::field(source, "timeouts");
    return {jr::field(source, "visible"),  jr::field(source, "isLobby"),
            jr::field(source, "channel"),  jr::field(source, "userIds"),
            jr::field(source, "gameSlug"), jr::field(timeouts, "gameWinLoseTimeout"),
            jr::field(timeouts, "gameNextRoundTimeout")};
}

AchievementStage newAchievementStage(const json& source) {
    // The required value stays optional, which lets a description tell a real 1 from a missing
    // one; the counting value falls back to 0.
    return {number(source, "requiredValue"), number(source, "requiredCountingValue").value_or(0),
            jr::field(source, "rewards")};
}

Achievement newAchievement(const json& source) {
    Achievement out;
    out.title = jr::getString(source, "title", "", kContext);
    const json& descriptions = jr::field(source, "descriptions");
    out.descriptionOne = description(descriptions, 0);
    out.descriptionMany = description(descriptions, 1);
    // With one text given, it serves for every amount, so the plural wording is empty only when
    // the singular is too.
    if (out.descriptionMany.empty()) out.descriptionMany = out.descriptionOne;
    out.slug = jr::getString(source, "slug", "", kContext);
    out.sort = jr::field(source, "sort");
    const json& stages = jr::field(source, "stages");
    const auto present = [&](std::size_t i) { return stages.is_array() && stages.size() > i && stages[i].is_object(); };
    // Stage 1 always; 2 with a second; 3 only with a second and a third.
    out.stages.push_back(newAchievementStage(present(0) ? stages[0] : json::object()));
    // Stops at the first gap: of [a, null, c] only a is kept. The position in the list plus 1 is
    // therefore the stage number shownStage relies on.
    for (std::size_t i = 1; i < 3 && present(i); ++i) out.stages.push_back(newAchievementStage(stages[i]));
    return out;
}

AchievementsData newAchievementsData(const json& source) {
    AchievementsData out;
    const auto fill = [&](const char* key, std::map<std::string, Achievement>& into) {
        const json& list = jr::field(source, key);
        if (!list.is_array()) return;
        for (const auto& entry : list) {
            if (!entry.is_object()) continue;
            Achievement a = newAchievement(entry);
            // The key is copied from the slug before the record is moved in. A repeated slug
            // replaces the earlier entry.
            into[a.slug] = std::move(a);
        }
    };
    fill("meta", out.meta);
    fill("achievements", out.achievements);
    return out;
}

// The first chips entry decides, even when its value is 0 or unreadable: chips of 250 and then 100
// give 250, not 350.
double stageChips(const AchievementStage& stage) {
    if (!stage.rewards.is_array()) return 0;
    for (const auto& reward : stage.rewards) {
        if (jr::getString(reward, "type", "", kContext) != "chips") continue;
        return jsonvalues::toNumber(jr::field(reward, "value")).value_or(0);
    }
    return 0;
}

int shownStageNumber(const Achievement& achievement) {
    const int defined = static_cast<int>(achievement.stages.size());
    // With three stages a current stage of 5 shows 3 and 0 shows 1. The inner max keeps the upper
    // bound at 1 for an empty list, since clamp needs its bounds in order.
    return std::clamp(achievement.currentStage, 1, std::max(defined, 1));
}

const AchievementStage& shownStage(const Achievement& achievement) {
    // Static, so the returned reference outlives the call. In the other case the reference points
    // into the given achievement and is good only as long as that lives.
    static const AchievementStage kNone{};
    if (achievement.stages.empty()) return kNone;
    return achievement.stages[static_cast<std::size_t>(shownStageNumber(achievement) - 1)];
}

// Numbers outside 1 to 3 are held to the ends, so 0 gives blue and 7 gives yellow, and the table
// is never read out of bounds.
const char* stageColour(int stage) {
    static constexpr const char* kColours[] = {"blue", "red", "yellow"};
    return kColours[std::clamp(stage, 1, 3) - 1];
}

}  // namespace channelrace::horse
