/*
 * Runs a slot race from the lobby choice to the result. prepareRace loads the pack, asks for
 * lobbies and lets the player resume or choose, then hands on to the game, with a race or without.
 * The chosen channel opens a socket whose intents feed the racer table: init and sync fill it,
 * stats and finish update it, and a timer counts racers in before the countdown. Start time and
 * join time must both be known before that timer runs. Late answers are cut off by a weak handle
 * to alive_, which reset replaces.
 */
#include "src/view/events-v2/slot-race/slotraceManager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/socket/SocketServiceClass.h"
#include "src/view/events-v2/slot-race/player.h"
#include "src/view/events-v2/slot-race/race-track.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace channelrace::slot {

namespace {

// Flags won are a count: a value outside it is a broken reply (logged once)
// and the count held stays, never "-1" on the main bar; none counts as 0.
double flagCountOf(const json& value, double held) {
    // With 12 held, a reply of 15 gives 15, a missing value gives 0 and -1 leaves 12.
    const auto number = jsonvalues::toNumber(value);
    if (!number) return 0;
    return jr::numberInRange(*number, jr::range::kCount, "slot race:flags").value_or(held);
}

constexpr const char* kSlotRaceContext = "slot race";

// An absent or non-numeric field gives no value rather than 0, because startGameTimer must tell an
// unknown time from a real one.
std::optional<std::int64_t> msField(const json& record, const char* key) {
    const auto value = jsonvalues::toNumber(jr::field(record, key));
    if (!value) return std::nullopt;
    return jr::wholeNumber(*value, 0, jr::range::kTimeMs, "slot race:time");
}
constexpr const char* kPack = "eventslotrace";

// Ids arrive as strings or integers, while the racer table is keyed by text: 42 becomes "42" and
// matches. Other kinds give an empty text, which avatarEntries skips.
std::string idText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    return {};
}

std::string ownId() { return idText(dataManager->userField("userId")); }

void traceIntent(const char* intent) {
    if (engine::trace::enabled()) {
        engine::trace::emit("channelrace", {{"race", "slot-race"}, {"event", intent}});
    }
}

// Each team of a list or keyed record, skipping what is no record.
template <class Fn>
void eachTeam(const json& teams, Fn fn) {
    // A missing field ends here and counts as no teams. Iterating an object visits its values, so
    // keyed teams and listed teams read alike.
    if (!teams.is_array() && !teams.is_object()) return;
    for (const auto& team : teams) {
        if (!team.is_object()) {
            engine::log::warn("slot race: a team that is no record was skipped");
            continue;
        }
        fn(team);
    }
}

}  // namespace

SlotRace* linkedSlotRace() {
    // The cast also gives null when the linked work is some other implementation, so callers need
    // the null check even after linking.
    return slotRaceManager.exists() ? dynamic_cast<SlotRace*>(slotRaceManager->work()) : nullptr;
}

SlotRaceSetup packSetup() { return slotrace::channelRaceSetup(); }

std::map<std::string, AvatarData> avatarEntries(const json& reply) {
    std::map<std::string, AvatarData> out;
    const json& data = jr::field(jr::field(reply, "getAvatarData"), "data");
    if (!data.is_array()) return out;
    for (const auto& entry : data) {
        const std::string id = idText(jr::field(entry, "_id"));
        if (id.empty()) continue;
        const double division = jsonvalues::toNumber(jr::field(jr::field(entry, "league"), "division")).value_or(0);
        // Only divisions from 1 to 11 are taken, cut to whole numbers: 3.7 becomes 3. A missing
        // one reads as 0 and, like 12, becomes 10. If an id occurs twice, the later entry wins.
        out[id] = AvatarData{.name = jr::getString(entry, "name", "", kSlotRaceContext),
                             .division = division >= 1 && division <= 11 ? static_cast<int>(division) : 10,
                             .avatarUrl = jr::getString(entry, "avatarUrl", "", kSlotRaceContext)};
    }
    return out;
}

SlotRace::SlotRace() : socketService_(std::make_unique<SocketServiceClass>(false)) {}

SlotRace::~SlotRace() {
    stopJoinTimer();
    // The track group holds the markers' views too, so emptying the table alone would leave them
    // on screen.
    for (auto& [id, marker] : racers_) marker->remove();
}

void SlotRace::init(const json& config) {
    // A second call does nothing while the race is active or its data is on the way. A failed or
    // unusable answer clears initRequested_, so a later call can try again.
    if (active_ || initRequested_) return;
    const json& settings = jr::field(config, "settings");
    socketHost_ = jr::getString(settings, appConfig->isReleaseBuild ? "socket" : "socket_dev", "", kSlotRaceContext);
    const std::string theme = jr::getString(jr::field(config, "outputData"), "theme", "", kSlotRaceContext);
    // The theme names the pack and every picture in it.
    if (!theme.empty() && !kit::isSafeAssetPath(std::string(kPack) + theme)) {
        engine::log::warn("slot race: the theme \"" + theme + "\" names no usable pack");
        // Remembered so that loadAssetsFromServer can fail at once; prepareRace then goes on to
        // the game without a race. An empty theme is not refused and means the pack without a
        // suffix.
        themeRefused_ = true;
        theme_.clear();
    } else {
        themeRefused_ = false;
        theme_ = theme;
    }
    defaultChannel_ = jr::getString(config, "sub_type", "", kSlotRaceContext);
    initRequested_ = true;
    // The weak handle expires when this object is destroyed or reset, and the token tells whether
    // the login that asked is still the live one. The handler tests both before it touches any
    // member.
    std::weak_ptr<int> alive = alive_;
    const auto token = loginSession->token();
    apiManager->request(
        INIT,
        [this, alive, token](const json& reply) {
            if (alive.expired() || !LoginSession::isLive(token)) return;
            initRequested_ = false;
            const json& data = jr::field(reply, "initialData");
            if (!data.is_object()) {
                engine::log::warn("slot race: the initial data is missing; the race stays off");
                return;
            }
            const json& flags = jr::field(data, "flags");
            // The held count passed is 0, not flagCount_: a first answer with an unusable count
            // starts from nothing instead of keeping an older number.
            flagCount_ = flagCountOf(jr::field(flags, "flags"), 0);
            const json& steps = jr::field(flags, "steps");
            flagList_ = steps.is_array() ? steps : json::array();
            // Set after the count and the list, so that listeners called by notifyUpdate find an
            // active race with its data in place.
            active_ = true;
            notifyUpdate();
        },
        [this, alive](const json&) {
            if (alive.expired()) return;
            initRequested_ = false;
            engine::log::warn("slot race: the initial data failed; the race stays off");
        },
        json::object());
}

void SlotRace::notifyUpdate() { updateListeners_.notifyProtected("slotRaceManager"); }

void SlotRace::setFlags(const json& flags, const json& steps) {
    // The two parts treat bad input differently: an out-of-range count keeps the one held, while
    // steps that are no array empty the list.
    flagCount_ = flagCountOf(flags, flagCount_);
    flagList_ = steps.is_array() ? steps : json::array();
    notifyUpdate();
}

void SlotRace::loadAssetsFromServer(std::function<void()> callback, std::function<void()> errorCallback) {
    if (themeRefused_) {
        if (errorCallback) errorCallback();
        return;
    }
    uiManager->initFeature(
        std::string(kPack) + theme_, kit::S_("eventsystem.slot_race_splash_title"),
        [callback = std::move(callback), errorCallback = std::move(errorCallback)](bool ok, const json&, int) {
            if (ok) {
                if (callback) callback();
            } else if (errorCallback) {
                errorCallback();
            }
        },
        "");
}

void SlotRace::prepareRace(const std::string& gameSlug, std::function<void()> onContinue) {
    // Both the success and the failure path of the loading need the continuation, so they share
    // one holder. startRaceLobby calls what it is given unchecked; the wrapper absorbs an empty
    // onContinue.
    auto done = std::make_shared<std::function<void()>>(std::move(onContinue));
    const auto go = [done] {
        if (*done) (*done)();
    };
    loadAssetsFromServer([this, gameSlug, go] { startRaceLobby(gameSlug, go); }, go);
}

void SlotRace::forgetConnection() {
    connected_ = false;
    currentChannel_.reset();
    // Unset is a third state besides lobby and game: startGameTimer shows no waiting banner for
    // it, and onConnect treats it like a game.
    inLobby_.reset();
}

void SlotRace::startRaceLobby(const std::string& gameSlug, std::function<void()> onContinue) {
    // The old channel goes before the question is asked, so isInRace is false until an answer or
    // an intent names a new one.
    forgetConnection();
    std::weak_ptr<int> alive = alive_;
    const auto token = loginSession->token();
    auto go = std::make_shared<std::function<void()>>(std::move(onContinue));
    apiManager->request(
        LOBBIES,
        [this, alive, token, go, gameSlug](const json& reply) {
            // An answer for an ended login also drops the continuation: the game it would open
            // belongs to that login.
            if (alive.expired() || !LoginSession::isLive(token)) return;
            const json& lobbies = jr::field(reply, "lobbies");
            if (!lobbies.is_object()) return (*go)();
            // Only an explicit false counts; a missing status falls through to the offers. False
            // with redirect true means a race can be resumed, false without it starts the game
            // directly.
            if (jr::field(lobbies, "status") == json(false)) {
                if (jr::field(lobbies, "redirect") != json(true)) return (*go)();
                const std::string channel = jr::getString(lobbies, "channel", "", kSlotRaceContext);
                showResumeGame([this, alive, go, gameSlug, channel](bool resume) {
                    if (alive.expired()) return;
                    // Declining first gives the race up on the server; quitGame then runs the
                    // continuation whether that request succeeds or fails.
                    if (!resume) return quitGame(gameSlug, *go);
                    // Serves as success and failure handler alike, so a failed continue request
                    // still joins the channel and starts the game. Channel and lobby state are set
                    // before the socket starts because onConnect subscribes and sets the start
                    // time from them.
                    const auto carryOn = [this, alive, go, channel](const json&) {
                        if (alive.expired()) return;
                        currentChannel_ = channel;
                        inLobby_ = false;
                        startSocketService();
                        (*go)();
                    };
                    apiManager->request(RESUMEGAME, carryOn, carryOn, {{"gameSlug", gameSlug}});
                });
                return;
            }
            const json& offers = jr::field(lobbies, "lobbies");
            // Without offers there is nothing to choose: the game starts.
            if (!offers.is_object() || offers.empty()) return (*go)();
            showLobbySelect(offers, [this, alive, go, gameSlug](std::optional<std::string> lobby) {
                if (alive.expired()) return;
                // No lobby means the player chose none or the layer did not open; the game starts
                // and no socket is opened.
                if (!lobby) return (*go)();
                setLobby(gameSlug, *lobby, *go);
            });
        },
        [go](const json&) { (*go)(); }, {{"gameSlug", gameSlug}});
}

void SlotRace::showResumeGame(std::function<void(bool)> callback) {
    // The answered flag lives inside the function object, and copying that object would copy the
    // flag. Behind one shared pointer the layer's answer and the fallback below see the same flag,
    // so the callback runs at most once.
    auto chosen = std::make_shared<std::function<void(bool)>>(
        [callback = std::move(callback), answered = false](bool resume) mutable {
            if (answered) return;
            answered = true;
            callback(resume);
        });
    OverlayParams params;
    params.with("onSelect", std::function<void(bool)>([chosen](bool resume) { (*chosen)(resume); }));
    // A layer that does not open counts as a "no". For startRaceLobby that means quitting the
    // resumable race, not just skipping it.
    if (uiManager->showOverlay(kResumeGame, std::move(params), {}, OverlayOptions{.ignoreBlock = true}) !=
        OverlayResult::Opened) {
        engine::log::warn("slot race: the resume layer did not open; the game starts without a race");
        (*chosen)(false);
    }
}

void SlotRace::showLobbySelect(const json& offers, std::function<void(std::optional<std::string>)> callback) {
    // Returns without calling the callback. startRaceLobby has already sent missing and empty
    // offers on to the game, so it does not wait on this path.
    if (offers.is_null()) return;
    // Once only: a layer that closes while it opens (nothing to choose) has
    // answered already when the opening reports it did not stay.
    auto chosen = std::make_shared<std::function<void(std::optional<std::string>)>>(
        [callback = std::move(callback), answered = false](std::optional<std::string> lobby) mutable {
            if (answered) return;
            answered = true;
            callback(std::move(lobby));
        });
    OverlayParams params(offers);
    params.with("onSelect", std::function<void(std::optional<std::string>)>(
                                [chosen](std::optional<std::string> lobby) { (*chosen)(std::move(lobby)); }));
    if (uiManager->showOverlay(kLobbySelect, std::move(params), {}, OverlayOptions{.ignoreBlock = true}) !=
        OverlayResult::Opened) {
        engine::log::warn("slot race: the lobby choice did not open; the game starts without a race");
        (*chosen)(std::nullopt);
    }
}

void SlotRace::setLobby(const std::string& gameSlug, const std::string& lobby, std::function<void()> onContinue) {
    std::weak_ptr<int> alive = alive_;
    const auto token = loginSession->token();
    auto go = std::make_shared<std::function<void()>>(std::move(onContinue));
    apiManager->request(
        SETLOBBY,
        [this, alive, token, go](const json& reply) {
            if (alive.expired() || !LoginSession::isLive(token)) return;
            const json& set = jr::field(reply, "setLobby");
            // Without a setLobby record the game starts with no socket and therefore no race.
            if (set.is_object()) {
                const std::string channel = jr::getString(set, "channel", "", kSlotRaceContext);
                // An empty name leaves the channel unset. The socket still starts: onConnect
                // subscribes to the default channel, and a later join or sync can name the race's
                // own.
                if (!channel.empty()) currentChannel_ = channel;
                inLobby_ = jr::getBool(set, "isLobby", false, kSlotRaceContext);
                startSocketService();
            }
            (*go)();
        },
        [go](const json&) { (*go)(); }, {{"gameSlug", gameSlug}, {"lobby", lobby}});
}

void SlotRace::quitGame(const std::string& gameSlug, std::function<void()> onQuit) {
    // Forgotten before the server answers, so the race counts as left at once, even if the request
    // fails.
    forgetConnection();
    auto go = std::make_shared<std::function<void()>>(std::move(onQuit));
    const auto done = [go](const json&) {
        if (*go) (*go)();
    };
    apiManager->request(QUIT, done, done, {{"gameSlug", gameSlug}});
}

void SlotRace::startSocketService() {
    // Closes an earlier connection first, so its intents do not mix with those of the new channel.
    socketService_->closeSocket();
    const auto on = [this](const char* intent, std::function<void(const json&)> fn) {
        // The handlers are in place before connect is called below, so the first "connect" already
        // finds onConnect. They may hold a plain this because the socket service is a member of
        // this object.
        socketService_->setIntent(intent, [intent, fn = std::move(fn)](const json& p) {
            traceIntent(intent);
            fn(p);
        });
    };
    on("connect", [this](const json&) { onConnect(); });
    on("disconnect", [this](const json&) { stopRace(); });
    on("join", [this](const json& p) { onJoin(p); });
    on("leave", [this](const json& p) { onLeave(p); });
    on("stats", [this](const json& p) { onStats(p); });
    on("init", [this](const json& p) { onInit(p); });
    on("finish", [this](const json& p) { onFinish(p); });
    on("sync", [this](const json& p) { onSync(p); });
    socketService_->connect(socketHost_, kEntryPoint);
}

void SlotRace::onConnect() {
    connected_ = true;
    // Must precede the start time set below, because clearRacers also resets it.
    clearRacers();
    if (!defaultChannel_.empty()) socketService_->addSubscription(defaultChannel_, true);
    if (currentChannel_) socketService_->addSubscription(*currentChannel_, true);
    // Outside a lobby the race counts as started now, so startGameTimer finds no wait left and
    // joins the racers at once. In a lobby the start time stays unset until init brings it.
    if (inLobby_ != true) startTime_ = serverNowMs();
}

void SlotRace::onJoin(const json& p) {
    // Stored before startGameTimer is called, which needs it together with the start time.
    joinTime_ = msField(p, "ts");
    const std::string channel = jr::getString(p, "channel", "", kSlotRaceContext);
    if (jr::getString(p, "type", "", kSlotRaceContext) == "game") {
        // Entering the game drops the lobby's racers and start time; the next init or sync brings
        // the new ones.
        clearRacers();
        inLobby_ = false;
    } else {
        inLobby_ = true;
        startGameTimer();
    }
    // A join without a channel still switches between lobby and game but keeps the current
    // subscription.
    if (channel.empty()) return;
    currentChannel_ = channel;
    socketService_->addSubscription(channel, false);
}

void SlotRace::onLeave(const json& p) {
    const std::string channel = jr::getString(p, "channel", "", kSlotRaceContext);
    socketService_->removeSubscription(channel);
    // Only the current channel is forgotten. Leaving a lobby after the game's channel has taken
    // over keeps the player in the race.
    if (currentChannel_ == channel) currentChannel_.reset();
}

void SlotRace::onInit(const json& p) {
    // Avatars are skipped racer by racer because requestAvatars below fetches them in one request.
    // Racers without a place get provisional ones, which the join count later works through.
    updateRacers(jr::field(p, "teams"), true, Places::Provisional, false);
    // The player counts as the first one in.
    joinedCount_ = 1;
    startTime_ = msField(p, "startTime");
    joinTime_ = msField(p, "ts");
    totalCount_ = static_cast<int>(racers_.size());
    requestAvatars();
    // A track shown before this init has none of the new markers yet. Its call may start the join
    // timer; startGameTimer below stops that one before starting anew.
    if (trackGroup_) setTrackDisplay(trackGroup_, trackView_);
    sortDrawOrder();
    startGameTimer();
}

void SlotRace::onStats(const json& p) {
    // Ranks are not forced, so a racer still at progress 0 keeps the rank it stands on.
    updateRacers(jr::field(p, "teams"), false, Places::Provisional, false);
    sortDrawOrder();
}

void SlotRace::onFinish(const json& p) {
    // Places count as sent and are forced, so even a racer that never left the start gets its
    // final rank.
    updateRacers(jr::field(p, "teams"), false, Places::AsSent, true);
    sortDrawOrder();
    std::vector<std::shared_ptr<Player>> order;
    for (const auto& [id, marker] : racers_) order.push_back(marker);
    // The table runs in id order and the sort is stable, so equal ranks stay ordered by id.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->rank < b->rank; });
    json ranking = json::array();
    for (const auto& marker : order) {
        ranking.push_back({{"rank", marker->rank},
                           {"flags", marker->status.flags},
                           {"winamount", marker->status.reward},
                           {"avatarUrl", marker->avatarUrl},
                           {"name", marker->name}});
    }
    // Built now, while the markers exist, and copied into the timer. If the player is not among
    // the racers it stays empty and no result is shown, but the clearing and the next wait still
    // follow.
    std::optional<json> result;
    if (auto me = getUserStatus(ownId())) {
        result = json{{"rank", me->rank}, {"flags", me->status.flags}, {"winamount", me->status.reward},
                      {"name", me->name}, {"ranking", ranking}};
    }
    std::weak_ptr<int> alive = alive_;
    // One second after the finish comes the result, at four the markers go, at eleven the wait for
    // the next race begins. The timers are independent of each other, so the order rests on these
    // delays alone.
    loginSession->later(1000, [this, alive, result] {
        if (!alive.expired() && result) showRaceResult(*result);
    });
    loginSession->later(4000, [this, alive] {
        if (!alive.expired()) clearRacers();
    });
    loginSession->later(11000, [this, alive] {
        if (!alive.expired()) showWaitingForPlayers();
    });
}

void SlotRace::onSync(const json& p) {
    const std::string gameChannel = jr::getString(p, "gameChannel", "", kSlotRaceContext);
    const std::string lobby = jr::getString(p, "lobby", "", kSlotRaceContext);
    const json& stats = jr::field(p, "stats");
    // Takes over a running game only when its channel differs from the current one; a repeated
    // sync for the same channel must not rebuild the racers.
    if (!gameChannel.empty() && !stats.is_null() && currentChannel_ != gameChannel) {
        clearRacers();
        inLobby_ = false;
        currentChannel_ = gameChannel;
        socketService_->removeSubscription(lobby);
        socketService_->addSubscription(gameChannel, true);
        updateRacers(jr::field(stats, "teams"), true, Places::AsSent, true);
        // The new racers wait for their avatars and names as those of an init
        // do: without this one request they would stay faceless and nameless,
        // in the race and in its result.
        requestAvatars();
        // The racers of a running game's channel are all in the race: they
        // stand on the track at once, and the lobby's wait for racers ends.
        stopJoinTimer();
        if (bannerQueueLink->visibleType() == kWaitingBanner) bannerQueueLink->hideCurrent();
        joinAll();
        return;
    }
    // The way back to a lobby: inQueue must be an explicit false, and no game channel may be
    // named. A sync for the lobby already joined changes nothing.
    if (jr::field(p, "inQueue") == json(false) && gameChannel.empty() && currentChannel_ != lobby) {
        inLobby_ = true;
        startGameTimer();
        currentChannel_ = lobby;
        socketService_->addSubscription(lobby, true);
    }
}

void SlotRace::clearRacers() {
    totalCount_ = joinedCount_ = 0;
    // Without a start time startGameTimer cannot count anyone in, so an old race's start does not
    // carry over to new racers.
    startTime_.reset();
    for (auto& [id, marker] : racers_) marker->remove();
    racers_.clear();
}

void SlotRace::updateRacers(const json& teams, bool skipAvatarLoading, Places places, bool forceRank) {
    const std::string me = ownId();
    eachTeam(teams, [&](const json& team) {
        const json& stats = jr::field(team, "stats");
        if (!stats.is_object()) return;
        // Unplaced racers: the player waits on place 1, the others on 2, 3, ...
        // in visiting order (the counter grows with each racer visited).
        int counter = 1;
        // The counter starts afresh for each team. With ids a, b (the player) and c, none placed:
        // a takes 2; b raises the counter to 3, takes 1 and puts it back to 2; c takes 3.
        for (const auto& [userId, racer] : stats.items()) {
            if (!racer.is_object()) {
                engine::log::warn("slot race: the stats of \"" + userId + "\" are no record and were skipped");
                continue;
            }
            RacerStatus status;
            status.u = userId;
            status.p = SlotRace::raceProgressOf(racer);
            // A missing place reads as 0, which marks the racer as unplaced.
            status.rank = static_cast<int>(jr::wholeNumber(jsonvalues::toNumber(jr::field(racer, "place")).value_or(0),
                                                           0, jr::range::kCount, "slot race:place"));
            status.flags = jsonvalues::toNumber(jr::field(racer, "flags")).value_or(0);
            status.reward = static_cast<double>(jr::wholeNumber(
                jsonvalues::toNumber(jr::field(racer, "reward")).value_or(0), 0, jr::range::kAmount, "slot race:reward"));
            ++counter;
            if (places == Places::Provisional && status.rank == 0) {
                if (userId == me) {
                    status.rank = 1;
                    --counter;
                } else {
                    status.rank = counter;
                }
            }
            auto it = racers_.find(userId);
            if (it == racers_.end()) {
                auto marker = Player::createPlayer(userId, userId == me, skipAvatarLoading);
                marker->status = status;
                marker->setRank(status.rank, skipAvatarLoading);
                // Hidden until putOnTrack shows it, so a racer not yet counted in stays invisible.
                marker->view()->setAlpha(0);
                racers_[userId] = marker;
                marker->updatePosition();
                if (marker->isJoined) putOnTrack(marker);
                continue;
            }
            auto& marker = it->second;
            // Whole steps decide whether a racer has started: from 0.8 to 1.2 the floors go from 0
            // to 1, which counts as the start. The old rank is then cleared, so setRank below
            // begins from 0 even if the place is unchanged.
            const double oldProgress = std::floor(marker->status.p);
            status.p = std::floor(status.p);
            if (oldProgress == 0 && status.p > 0) marker->rank = 0;
            marker->status = status;
            // At progress 0 the provisional rank stands, unless finish or sync forces the sent
            // one.
            if (status.p > 0 || forceRank) marker->setRank(status.rank, false);
            marker->updatePosition();
        }
    });
}

void SlotRace::sortDrawOrder() {
    std::vector<std::shared_ptr<Player>> order;
    for (const auto& [id, marker] : racers_) order.push_back(marker);
    // Highest rank number first: bringing markers forward in this order leaves rank 1 above the
    // others. The player's own marker is lifted last and covers even that one.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->rank > b->rank; });
    std::shared_ptr<Player> me;
    for (const auto& marker : order) {
        if (marker->view()->parent()) marker->view()->toFront();
        if (marker->isMe) me = marker;
    }
    if (me && me->view()->parent()) me->view()->toFront();
}

void SlotRace::putOnTrack(const std::shared_ptr<Player>& marker) {
    // With no usable track this does nothing, but isJoined stays set, so setTrackDisplay can place
    // the marker later.
    if (!trackGroup_ || trackGroup_->isRemoved() || marker->view()->isRemoved()) return;
    marker->view()->setAlpha(1);
    if (marker->view()->parent() != trackGroup_.get()) trackGroup_->insert(marker->view());
    // Repeated after each placement, so a newly placed racer does not cover the player.
    if (auto me = getUserStatus(ownId()); me && me->view()->parent()) me->view()->toFront();
}

void SlotRace::joinAll() {
    for (auto& [id, marker] : racers_) {
        marker->isJoined = true;
        putOnTrack(marker);
    }
    sortDrawOrder();
}

void SlotRace::setTrackDisplay(const std::shared_ptr<engine::Group>& displayGroup,
                               const std::shared_ptr<engine::DisplayObject>& track) {
    // Runs before the new track is stored. If the wait is already over it marks the racers as
    // joined, and the loop below then places them in the new group.
    startGameTimer();
    trackView_ = track;
    trackGroup_ = displayGroup;
    for (auto& [id, marker] : racers_) {
        if (marker->isJoined) putOnTrack(marker);
    }
}

std::int64_t SlotRace::serverNowMs() const {
    auto& loop = engine::runtime();
    // Adds the whole-second offset between server and device clock to the device's milliseconds.
    // With the device at 100 s (100400 ms) and the server at 103 s, the result is 103400.
    return loop.deviceTimeMs() + (dataManager->getServerTime() - loop.deviceTime()) * 1000;
}

void SlotRace::stopJoinTimer() {
    if (joinTimer_) engine::runtime().cancelTimer(joinTimer_);
    // An emptied handle makes a second call harmless; reset, for one, stops the timer twice.
    joinTimer_ = {};
}

void SlotRace::startGameTimer() {
    if (inLobby_ == true) showWaitingForPlayers();
    // The waiting banner may already be up, but counting needs both times. Whichever intent brings
    // the second one calls here again.
    if (!startTime_ || !joinTime_) return;
    stopJoinTimer();
    // The joining should end about LOBBY_WAIT before the start. A start 12000 ms away leaves 7000
    // ms, that is 14 ticks and joinSteps_ 13. The test joinTick_ > joinSteps_ first holds on the
    // 15th tick, after 7500 ms.
    const double ahead = static_cast<double>(*startTime_ - serverNowMs() - LOBBY_WAIT);
    joinSteps_ = static_cast<int>(jr::wholeNumber(std::ceil(ahead / kJoinTickMs), 0, jr::range::kSeconds)) - 1;
    // Too late to count anyone in: a start 5400 ms away leaves 400 ms, one tick, and so 0 steps.
    // The racers join at once, without a countdown and without a call to the join listener.
    if (joinSteps_ <= 0) {
        bannerQueueLink->hideCurrent();
        for (auto& [id, marker] : racers_) marker->isJoined = true;
        joinAll();
        return;
    }
    joinTick_ = 0;
    std::weak_ptr<int> alive = alive_;
    // Repeats until stopJoinTimer cancels it, bound to the login's token.
    joinTimer_ = engine::runtime().performWithDelay(
        loginSession->token(), kJoinTickMs,
        [this, alive](const engine::TimerEvent&) {
            if (alive.expired()) return;
            // Asked on each tick because the game view may have come back on top; while the banner
            // is visible the call does nothing.
            showWaitingForPlayers();
            if (joinTick_ > joinSteps_) {
                // Those the chance has not let in by the last tick are joined here, so the
                // listener hears the full count before the countdown.
                joinedCount_ = totalCount_;
                stopJoinTimer();
                joinAll();
                if (joinListener_) joinListener_(totalCount_, totalCount_);
                loginSession->later(kCountDownDelayMs, [this, alive] {
                    if (!alive.expired()) showCountDown();
                });
                return;
            }
            // Holds the last racer back for the final tick: of 5 racers at most 4 are in before
            // it.
            if (totalCount_ - joinedCount_ > 1) {
                // One racer joins on about three ticks in ten; over 14 counting ticks that is
                // roughly four.
                if (engine::runtime().random().fraction() < kJoinChance) ++joinedCount_;
                for (auto& [id, marker] : racers_) {
                    // Racers enter by rank, so a joined count of 3 shows ranks 1 to 3. The
                    // provisional ranks put the player first.
                    if (marker->rank <= joinedCount_) {
                        marker->isJoined = true;
                        putOnTrack(marker);
                    }
                }
                sortDrawOrder();
            }
            if (joinListener_) joinListener_(joinedCount_, totalCount_);
            ++joinTick_;
        },
        0);
}

void SlotRace::requestAvatars() {
    std::string ids;
    // The ids go in one text, separated by spaces, as in "a b c".
    for (const auto& [id, marker] : racers_) ids += (ids.empty() ? "" : " ") + id;
    if (ids.empty()) return;
    std::weak_ptr<int> alive = alive_;
    const auto token = loginSession->token();
    apiManager->request(
        AVATAR,
        [this, alive, token](const json& reply) {
            if (alive.expired() || !LoginSession::isLive(token)) return;
            for (const auto& [id, avatar] : avatarEntries(reply)) {
                // A racer cleared while the answer was on its way is no longer found and is
                // skipped.
                if (auto marker = getUserStatus(id)) marker->setAvatarData(avatar.name, avatar.avatarUrl, avatar.division);
            }
        },
        [](const json&) { engine::log::info("slot race: the avatars failed; the markers keep their placeholders"); },
        {{"userIds", ids}});
}

void SlotRace::showBanner(const char* path, const json& data) {
    bannerQueueLink->hideCurrent();
    bannerQueueLink->showForced(notificationDataVO::newCustomWithPath(path, data), true);
}

void SlotRace::showRaceResult(const json& result) { showBanner(kResultBanner, {{"data", result}}); }

void SlotRace::showWaitingForPlayers() {
    // Without the second test each join tick would hide the waiting banner and show it anew.
    if (!uiManager->isGameWebViewOnTop() || bannerQueueLink->visibleType() == kWaitingBanner) return;
    showBanner(kWaitingBanner, json::object());
}

void SlotRace::showCountDown() {
    if (!uiManager->isGameWebViewOnTop()) return;
    showBanner(kCountDownBanner, json::object());
}

void SlotRace::stopRace() {
    // A stopped race waits for no racers: the join ticks would bring the
    // waiting banner back over the slot.
    stopJoinTimer();
    if (trackView_) trackView_->removeSelf();
    trackView_.reset();
    bannerQueueLink->hideCurrent();
    // Only the track, the banner and the socket go here. The racer table and the channel stay
    // until other calls, such as reset, clear them.
    trackGroup_.reset();
    socketService_->closeSocket();
}

void SlotRace::reset() {
    stopRace();
    stopJoinTimer();
    clearRacers();
    forgetConnection();
    joinTime_.reset();
    flagCount_ = 0;
    flagList_ = json::array();
    // Clearing both flags lets init ask again for the next login.
    active_ = initRequested_ = false;
    joinListener_ = {};
    // Answers still on their way belong to the login that ended.
    alive_ = std::make_shared<int>(0);
}

void SlotRace::showStatus() {
    std::weak_ptr<int> alive = alive_;
    // Passes no error callback, so a refused or failed pack leaves the status layer closed without
    // a word.
    loadAssetsFromServer([alive] {
        if (!alive.expired()) uiManager->showOverlay(kStatusLayer);
    });
}

std::shared_ptr<Player> SlotRace::getUserStatus(const std::string& userId) const {
    auto it = racers_.find(userId);
    return it == racers_.end() ? nullptr : it->second;
}

void SlotRace::cleanupOldUsers(const json& userIds) {
    for (auto it = racers_.begin(); it != racers_.end();) {
        // The racers named as keys stay. If userIds is no object, none match and the table is
        // emptied. totalCount_ is not adjusted.
        if (userIds.is_object() && userIds.contains(it->first)) {
            ++it;
            continue;
        }
        it->second->remove();
        it = racers_.erase(it);
    }
}

void SlotRace::onSlotStarted(double x, double y, double w, double h) {
    if (!trackView_ || trackView_->isRemoved()) return;
    // The page stands inside the track's U (RaceTrack::fitPage): the track
    // follows from the page's width and bottom edge (its top gives way to a
    // banner for a while).
    const double scale = RaceTrack::scaleForPage(w);
    trackView_->setScale(scale, scale);
    // The track is centred on the page: with x 10 and w 300 its centre is at 160.
    trackView_->setPosition(x + w / 2, RaceTrack::centreYForPage(y + h, scale));
}

std::shared_ptr<RaceFrame> SlotRace::createTrack(engine::Group& parent) { return RaceTrack::create(parent); }

double SlotRace::raceProgressOf(const nlohmann::json& racer) {
    // The track runs from 0 to 100.
    const double progress = jsonvalues::toNumber(jr::field(racer, "progress")).value_or(0);
    // NaN needs its own test, because clamp would let it through. Otherwise 120 becomes 100 and -3
    // becomes 0.
    return std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 100.0);
}

}  // namespace channelrace::slot

// The manager takes ownership; from here on linkedSlotRace finds the race.
void linkSlotRaceManager() { slotRaceManager->link(std::make_unique<channelrace::slot::SlotRace>()); }
