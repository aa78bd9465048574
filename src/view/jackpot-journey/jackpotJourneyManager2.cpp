/*
 * Holds the journey maps by name, merges the map file and the server replies into them, and tells
 * the views through listeners. After init has read names and places, serverJourneyGet sends the
 * names; the journey in the reply picks the active map, sets hasData_ and restarts the countdown.
 * Most other requests return at once until hasData_ is set, and the current-map getters find
 * nothing before then. A change is merged first, then announced to the listeners, then reported to
 * the caller's callback. When the countdown ends it fetches the journey again, and that merge can
 * start the next countdown.
 */
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventmanager/SyntheticEvent.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "utils/loadsave.h"

// Reply and timer lambdas reach the manager through this global instead of a captured this. The
// reply wrapper in request and both timer callbacks test exists() first, so a late call without an
// instance does nothing.
engine::Global<JackpotJourneyManager> jackpotJourneyManager;

namespace {

using nlohmann::json;
namespace jr = engine::json;

constexpr const char* kContext = "jackpotJourney";
constexpr const char* kBailout = "src.view.joker.bailout";
const char* const kFallbackMaps[] = {"jackpot-journey", "jackpot-journey2"};

// Callbacks are optional throughout, and calling an empty std::function throws, so they are called
// through this check.
void run(const JackpotJourneyManager::Callback& callback) {
    if (callback) callback();
}

// Hands out a reference rather than a copy: use it only while the reply is alive. Callers test it
// with is_null() to see a reply without data.
const json& dataOf(const json& reply) { return jr::field(reply, "data"); }

}  // namespace

JackpotJourneyManager::JackpotJourneyManager() : RecordedCalls("jackpotJourneyManager") {}

// Both timers are cancelled with the object, so no countdown outlives it.
JackpotJourneyManager::~JackpotJourneyManager() { stopCountdown(); }

bool JackpotJourneyManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("jackpotJourney"); }

// A level equal to the minimum is enough: with a minimum of 10, level 10 passes and level 9 does
// not.
bool JackpotJourneyManager::hasLevelReached() const {
    return dataManager->getLevel() >= static_cast<double>(dataManager->getJackpotJourneyMinLevel());
}

json JackpotJourneyManager::getInGameEventConfig() const {
    return syntheticevent::make("jackpot-journey", syntheticevent::kOrder, syntheticevent::openEnd(), "gameviewteaser",
                                {{"slug", "jackpot-journey"}, {"source", "jackpotJourney"}, {"action", ""}});
}

// The names must be filled in before the fetch at the end, because serverJourneyGet sends
// mapNames_ as its request. The fallback names apply only when the loaded table is not an object;
// in that case no node places are read either, and maps_ stays as it was.
void JackpotJourneyManager::init(Callback onDone, Callback onError) {
    record("init");
    const json config = loadsave::loadTable(kMapFile, engine::BaseDir::Temporary);
    if (config.is_object()) {
        mapNames_.clear();
        const json& names = jr::field(config, "mapNames");
        if (names.is_array()) {
            for (const json& name : names) {
                // Entries that are not strings are dropped, so the request carries text names
                // only.
                if (name.is_string()) mapNames_.push_back(name.get<std::string>());
            }
        }
        // This replaces all of maps_, so it has to come before the fetch whose reply is merged
        // into those records.
        createJourneyFromConfig(jr::field(config, "maps"));
    } else {
        mapNames_.assign(std::begin(kFallbackMaps), std::end(kFallbackMaps));
    }
    serverJourneyGet(std::move(onDone), std::move(onError));
}

// Clearing hasData_ makes the guarded services silent again and currentMap() null. The names go
// too, so init has to run again before a fetch can ask for maps by name. Listeners and the
// game-visible flag are not touched.
void JackpotJourneyManager::reset() {
    stopCountdown();
    maps_.clear();
    mapNames_.clear();
    activeMapName_.clear();
    hasData_ = false;
    eventTimer_ = 0;
}

// --- Services ----------------------------------------------------------------------------

void JackpotJourneyManager::request(const char* service, const json& body, std::function<void(const json&)> onReply,
                                    std::function<void(const json&)> onFailure) {
    // Only the success path is wrapped with the instance check; onFailure is handed on as it is.
    // The reply lambdas below rely on that check when they dereference the global without testing
    // it.
    apiSessionCallReading(
        service, body,
        [onReply = std::move(onReply)](const json& reply) {
            if (jackpotJourneyManager.exists()) onReply(reply);
        },
        std::move(onFailure), "jackpotJourneyManager");
}

void JackpotJourneyManager::answerRefusal(const json& reply, Callback onClosed) {
    const auto& errors = jr::field(reply, "errors");
    // Only the first error decides. The emptiness test comes before errors[0], since indexing an
    // empty constant array is undefined.
    const auto* first = errors.is_array() && !errors.empty() ? &errors[0] : nullptr;
    // Either sign is enough: an error with code 412 and any other message also leads to the
    // bail-out.
    if (first && (jr::getString(*first, "message", "", kContext) == "Not enough credit." ||
                  jr::getNumber(*first, "code", 0, kContext) == 412)) {
        uiManager->hideOverlay();
        uiManager->showOverlay(kBailout, {}, {}, {.ignoreBlock = true});
        // With the bail-out, onClosed runs at once and does not wait for that overlay; in the
        // other case it is handed to the refusal message.
        run(onClosed);
        return;
    }
    // The player tapped for this: a refusal must not leave the screen as if nothing was asked.
    servicealerts::showRefusedRequest(std::move(onClosed));
}

// A reply whose journey record is merged, then `event` and onDone; with
// needsData a reply without one changes and calls nothing.
std::function<void(const json&)> JackpotJourneyManager::merging(const char* event, Callback onDone, bool needsData) {
    // With needsData false, a reply without a journey still sends the event and runs onDone; only
    // the merge is skipped. The event follows the merge so that listeners read the new records,
    // and onDone comes last.
    return [event, needsData, onDone = std::move(onDone)](const json& reply) {
        const json& data = dataOf(reply);
        if (needsData && data.is_null()) return;
        auto& self = *jackpotJourneyManager;
        self.updateJourneyFromServer(data);
        self.updateListenerCallBack(event, nullptr);
        run(onDone);
    };
}

// This is the one service without the hasData_ guard, because its reply is what first sets that
// flag. With the fallback names the body is {"maps": ["jackpot-journey", "jackpot-journey2"]}. A
// failure leaves the records alone and only runs onError.
void JackpotJourneyManager::serverJourneyGet(Callback onDone, Callback onError) {
    record("serverJourneyGet");
    json maps = json::array();
    for (const auto& name : mapNames_) maps.push_back(name);
    request(
        "journey3/journey/get", {{"maps", maps}},
        merging("updateMap", onDone), [onError](const json&) { run(onError); });
}

void JackpotJourneyManager::serverJourneyStart(Callback onDone, Callback onError) {
    if (!hasData_) return;
    // On a refusal, onError runs right after the message or bail-out is raised, without waiting
    // for it to be closed. serverJourneyNodeRewardCollect passes onError on instead.
    request(
        "journey3/journey/start", json::object(),
        merging("updateMap", std::move(onDone)), [onError](const json& reply) {
            answerRefusal(reply);
            run(onError);
        });
}

// Works like the start, but announces "resetMap" instead of "updateMap", so listeners can tell an
// unlocked map from an ordinary refresh.
void JackpotJourneyManager::serverJourneyExpireUnlock(Callback onDone, Callback onError) {
    if (!hasData_) return;
    request(
        "journey3/journey/expire/unlock", json::object(),
        merging("resetMap", std::move(onDone)), [onError](const json& reply) {
            answerRefusal(reply);
            run(onError);
        });
}

// A reply without data calls nothing, not even onDone, and a failed request has no handler here.
void JackpotJourneyManager::serverJourneyNodeTasksGet(const json& nodeSlug, TasksCallback onDone) {
    if (!hasData_) return;
    request(
        "journey3/node/tasks/get", {{"slug", nodeSlug}},
        [nodeSlug, onDone](const json& reply) {
            const json& data = dataOf(reply);
            if (data.is_null()) return;
            auto& self = *jackpotJourneyManager;
            self.updateTasks(nodeSlug, data);
            if (!onDone) return;
            // The tasks are read back from the node, not from the reply, because updateTasks may
            // have merged the reply into an older list. An unknown node gives an empty list. The
            // callback receives a temporary copy, so it must not keep the reference after it
            // returns.
            const auto* tasks = self.getTasksByNodeSlug(nodeSlug);
            onDone(tasks ? *tasks : std::vector<journey::TaskVO>{});
        },
        {});
}

void JackpotJourneyManager::serverJourneyNodeTaskCollect(const json& nodeSlug, const std::string& taskId,
                                                         Callback onDone, Callback onError) {
    if (!hasData_) return;
    request(
        "journey3/node/task/collect", {{"slug", nodeSlug}, {"taskId", taskId}},
        [nodeSlug, onDone, onError](const json& reply) {
            const json& data = dataOf(reply);
            if (data.is_null()) {
                run(onError);
                return;
            }
            auto& self = *jackpotJourneyManager;
            // The reply is a whole journey, but its merge does not touch the nodes' task lists.
            // That is why the collected node's tasks are looked up and merged separately below.
            self.updateJourneyFromServer(data);
            const auto wanted = journey::nodeNumber(nodeSlug);
            const json& nodes = jr::field(data, "nodes");
            // Comparing numbers lets the slugs "7" and 7 match. The test of wanted is needed
            // because two empty optionals compare equal, so a slug without a number would
            // otherwise match every node lacking one.
            if (wanted && nodes.is_array()) {
                for (const json& node : nodes) {
                    if (journey::nodeNumber(jr::field(node, "slug")) == wanted) {
                        self.updateTasks(nodeSlug, jr::field(node, "tasks"));
                    }
                }
            }
            // Sent after both merges, so a view that redraws on it sees the new map and the new
            // tasks together. updateTasks has by then sent its own "updateTaskProgress".
            self.updateListenerCallBack("updateMap", nullptr);
            run(onDone);
        },
        [onError](const json& reply) {
            answerRefusal(reply);
            run(onError);
        });
}

void JackpotJourneyManager::serverJourneyNodeTaskFinish(const json& nodeSlug, const std::string& taskId,
                                                        Callback onError) {
    if (!hasData_) return;
    request(
        "journey3/node/task/finish", {{"slug", nodeSlug}, {"taskId", taskId}},
        [nodeSlug, onError](const json& reply) {
            const json& data = dataOf(reply);
            if (data.is_null()) {
                run(onError);
                return;
            }
            auto& self = *jackpotJourneyManager;
            // Here the data is the task list itself, not a journey, so the map's stars, status and
            // countdown stay as they were.
            self.updateTasks(nodeSlug, data);
            self.updateListenerCallBack("updateMap", nullptr);
        },
        [onError](const json& reply) {
            answerRefusal(reply);
            run(onError);
        });
}

void JackpotJourneyManager::serverJourneyNodeRewardCollect(const json& nodeSlug, Callback onDone, Callback onError) {
    if (!hasData_) return;
    request(
        "journey3/node/reward/collect", {{"slug", nodeSlug}},
        [onDone = merging("updateMap", std::move(onDone)), onError](const json& reply) {
            // The null test has to sit in front of the merging handler, which would otherwise
            // treat a reply without data as a success and run the caller's onDone.
            if (dataOf(reply).is_null()) {
                run(onError);
                return;
            }
            onDone(reply);
        },
        // The asking screen hears of the failure once its message is closed, so the
        // message's close and the screen's own never stand on screen together.
        [onError](const json& reply) { answerRefusal(reply, onError); });
}

// --- Merges ------------------------------------------------------------------------------

void JackpotJourneyManager::createJourneyFromConfig(const json& maps) { maps_ = journey::mapsFromConfig(maps); }

void JackpotJourneyManager::updateJourneyFromServer(const json& data) {
    if (data.is_object()) {
        activeMapName_ = jr::getString(data, "map", "", kContext);
        // Indexing creates the record when the map file did not list this map, so a journey can
        // run on a map without known places.
        journey::mergeJourney(maps_[activeMapName_], data);
        const double expired = jr::getNumber(data, "expired", 0, kContext);
        // The time left is the expiry minus the server's clock, not the device's: expired 1000 at
        // server time 940 gives 60. A past expiry gives a negative value, which startCountdown
        // turns away. It must be set before that call.
        eventTimer_ = expired - static_cast<double>(dataManager->getServerTime());
        hasData_ = true;
    }
    startCountdown();
}

void JackpotJourneyManager::updateTasks(const json& nodeSlug, const json& updates) {
    record("updateTasks", json::array({nodeSlug, updates}));
    journey::NodeVO* node = nodeOf(nodeSlug);
    // An unknown node or a reply that is no list changes nothing and sends no event.
    if (!node || !updates.is_array()) return;
    json merged = json::array();
    // A node that already has tasks takes only status and progress from updates with a known id;
    // unknown ids are ignored. A node without tasks gets its list built from the updates, and the
    // event then carries an empty taskIds.
    if (node->tasks) {
        // The updates by id, in their order, read once: a long task list
        // against a long update list stays linear.
        std::unordered_map<std::string, std::vector<const json*>> byId;
        // The map holds pointers into updates, which stays alive and unchanged for the whole call.
        for (const json& update : updates) byId[journey::taskId(update)].push_back(&update);
        for (auto& task : *node->tasks) {
            const auto found = byId.find(task.id);
            if (found == byId.end()) continue;
            // Repeated updates of one task apply in order, so progress 3 followed by 5 ends at 5,
            // and the id is listed twice in taskIds. The present value is passed as the fallback,
            // so an update with only a status keeps the progress.
            for (const json* update : found->second) {
                task.status = jr::getString(*update, "status", task.status, kContext);
                task.progress = jr::getNumber(*update, "progress", task.progress, kContext);
                merged.push_back(task.id);
            }
        }
    } else {
        std::vector<journey::TaskVO> tasks;
        for (const json& update : updates) tasks.push_back(journey::createTaskVo(update));
        node->tasks = std::move(tasks);
    }
    updateListenerCallBack("updateTaskProgress", {{"taskIds", merged}});
}

void JackpotJourneyManager::updateStars(const json& nodeSlug, const json& starsAchieved) {
    record("updateStars", json::array({nodeSlug, starsAchieved}));
    // An unknown node or a value that is no number leaves the stars alone, yet the event below is
    // still sent.
    if (journey::NodeVO* node = nodeOf(nodeSlug); node && starsAchieved.is_number()) {
        node->starsAchieved = starsAchieved.get<double>();
    }
    updateListenerCallBack("updateMap", nullptr);
}

// --- The current map ---------------------------------------------------------------------

journey::MapVO* JackpotJourneyManager::currentMap() {
    // Maps from the map file already exist before the first reply, but none counts as current
    // until a journey has been merged. The pointer leads into maps_ and is lost with reset or a
    // new createJourneyFromConfig.
    if (!hasData_) return nullptr;
    auto it = maps_.find(activeMapName_);
    return it == maps_.end() ? nullptr : &it->second;
}

// The cast only shares the lookup with the private non-const version; nothing is changed, and the
// caller gets a const pointer.
const journey::MapVO* JackpotJourneyManager::getCurrentMapVO() const {
    return const_cast<JackpotJourneyManager*>(this)->currentMap();
}

// Unlike the current-map getters this does not ask for hasData_, so it finds the map file's
// records before any reply.
const journey::MapVO* JackpotJourneyManager::getMapVOByName(const std::string& name) const {
    auto it = maps_.find(name);
    return it == maps_.end() ? nullptr : &it->second;
}

journey::NodeVO* JackpotJourneyManager::nodeOf(const json& nodeSlug) {
    auto* map = currentMap();
    // The slug may be text or a number; both become the number that keys the nodes. A slug that
    // gives no number finds no node.
    const auto number = journey::nodeNumber(nodeSlug);
    if (!map || !number) return nullptr;
    auto it = map->nodes.find(*number);
    return it == map->nodes.end() ? nullptr : &it->second;
}

const journey::NodeVO* JackpotJourneyManager::getNodeBySlug(const json& nodeSlug) const {
    return const_cast<JackpotJourneyManager*>(this)->nodeOf(nodeSlug);
}

std::string JackpotJourneyManager::getMapStatus() const {
    const auto* map = getCurrentMapVO();
    return map ? map->status : "";
}

double JackpotJourneyManager::getStarsCollected() const {
    const auto* map = getCurrentMapVO();
    // A negative count stands for an unknown one and reads as 0.
    return map && map->starsCollected >= 0 ? map->starsCollected : 0;
}

double JackpotJourneyManager::getStarsTotal() const {
    const auto* map = getCurrentMapVO();
    // Without a map the stars read as 0 of 1 rather than 0 of 0, so an absent journey does not
    // look complete.
    if (!map) return 1;
    if (map->starsTotal >= 0) return map->starsTotal;
    // A map whose own total is missing or unreadable still has its nodes'
    // stars: counting those keeps a map from reading as all stars collected
    // of none.
    double total = 0;
    // A node whose total was missing holds -1. The clamp keeps it from lowering the sum: totals 3,
    // -1 and 3 give 6, not 5.
    for (const auto& [number, node] : map->nodes) total += std::max(0.0, node.starsTotal);
    return total;
}

std::size_t JackpotJourneyManager::getNodeTotal() const {
    const auto* map = getCurrentMapVO();
    return map ? map->nodes.size() : 0;
}

// Null means that the node is unknown or its tasks were never set; a node whose list is empty
// gives a pointer to an empty vector.
const std::vector<journey::TaskVO>* JackpotJourneyManager::getTasksByNodeSlug(const json& nodeSlug) const {
    const auto* node = getNodeBySlug(nodeSlug);
    return node && node->tasks ? &*node->tasks : nullptr;
}

const journey::TaskVO* JackpotJourneyManager::getTaskByNodeSlugAndTaskId(const json& nodeSlug,
                                                                          const std::string& taskId) const {
    const auto* tasks = getTasksByNodeSlug(nodeSlug);
    if (!tasks) return nullptr;
    for (const auto& task : *tasks) {
        if (task.id == taskId) return &task;
    }
    return nullptr;
}

const journey::NodeVO* JackpotJourneyManager::getRunningNodeByGameSlug(const std::string& gameSlug) const {
    const auto* map = getCurrentMapVO();
    if (!map) return nullptr;
    // The node must be running as well as belong to the game; a node of the same game in another
    // status is passed over.
    for (const auto& [number, node] : map->nodes) {
        if (node.status == "running" && node.game == gameSlug) return &node;
    }
    return nullptr;
}

const journey::NodeVO* JackpotJourneyManager::getFirstRunningNode() const {
    const auto* map = getCurrentMapVO();
    if (!map) return nullptr;
    for (const auto& [number, node] : map->nodes) {
        if (node.status == "running") return &node;
    }
    return nullptr;
}

// A joker price is a whole count of jokers: a fraction or a value past any
// price reads as none, so no text shows "1e-300 Joker".
double JackpotJourneyManager::getPriceToFinishTask() const {
    const auto* map = getCurrentMapVO();
    return map ? static_cast<double>(jr::getInt(map->jokerPrices, "taskFinish", 0, kContext, jr::range::kAmount)) : 0;
}

// As with the finish price, 0 covers both no current map and no usable price, so a caller cannot
// tell these apart.
double JackpotJourneyManager::getPriceToUnlockMap() const {
    const auto* map = getCurrentMapVO();
    return map ? static_cast<double>(jr::getInt(map->jokerPrices, "expireUnlock", 0, kContext, jr::range::kAmount))
               : 0;
}

// --- Countdown ---------------------------------------------------------------------------

// Only a running journey with time left counts down; any other merge leaves
// a running countdown going on from the new time.
void JackpotJourneyManager::startCountdown() {
    if (getMapStatus() != "running" || eventTimer_ <= 0) return;
    // Cancelling first keeps a single chain of ticks, as each merge may come here again, and drops
    // a refetch still waiting. The first tick then runs at once: 60 seconds left reads 59
    // immediately.
    stopCountdown();
    tick();
}

void JackpotJourneyManager::stopCountdown() {
    if (tick_) engine::runtime().cancelTimer(tick_);
    if (refetch_) engine::runtime().cancelTimer(refetch_);
    // The emptied handles make a second stop harmless and let isCountingDown() read false.
    tick_ = refetch_ = {};
}

// Ticks and the refetch belong to the login: a logout cancels both.
void JackpotJourneyManager::tick() {
    // The timer that led here has fired, so its handle is cleared. It is set again only if time
    // remains, which keeps isCountingDown() true to the state.
    tick_ = {};
    eventTimer_ -= 1;
    if (eventTimer_ > 0) {
        tick_ = loginSession->later(kTickMs, [] {
            if (jackpotJourneyManager.exists()) jackpotJourneyManager->tick();
        });
        return;
    }
    // Fractions can step past zero, such as 0.5 to -0.5, so the value is set back to exactly 0.
    eventTimer_ = 0;
    // Spread over 2.5 s, so the players' refetches do not all arrive at once.
    const auto delay = static_cast<std::int64_t>(std::lround(kRefetchSpreadMs * engine::runtime().random().fraction()));
    refetch_ = loginSession->later(delay, [] {
        if (!jackpotJourneyManager.exists()) return;
        // The spent handle is cleared before the fetch. If the reply still shows no time left,
        // startCountdown returns early and the refetching ends there.
        jackpotJourneyManager->refetch_ = {};
        jackpotJourneyManager->serverJourneyGet();
    });
}

// --- Slots and overlays ------------------------------------------------------------------

void JackpotJourneyManager::setGameVisible(bool state) {
    gameVisible_ = state;
    recordWith("setGameVisible", state ? "true" : "false");
}

void JackpotJourneyManager::autoStartGame() {
    record("autoStartGame");
    serverJourneyGet(
        [] {
            auto& self = *jackpotJourneyManager;
            const auto* map = self.getCurrentMapVO();
            // The fewest collected stars first; among equals the lowest node number.
            if (map && map->status == "running") {
                // Only nodes with exactly 0, 1 or 2 collected stars qualify. A node with 3, or
                // with the -1 of a missing count, is never started from here.
                for (double stars : {0.0, 1.0, 2.0}) {
                    for (const auto& [number, node] : map->nodes) {
                        if (node.status == "running" && node.starsCollected == stars && !node.game.empty()) {
                            // startSlot takes a reference, so the name is copied to keep it
                            // independent of the node record while the game starts.
                            const std::string game = node.game;
                            self.startSlot(game);
                            return;
                        }
                    }
                }
            }
            // The player asked to play the journey: a reply that leaves no slot
            // to start must not end the tap in silence.
            engine::log::warn("jackpotJourney: the journey reply has no running game node to start");
            servicealerts::showRefusedRequest();
        },
        {});
}

void JackpotJourneyManager::startSlot(const std::string& gameSlug) {
    if (gameSlug.empty()) return;
    // Outside the lobby the last played game counts as the open one, and asking for it again does
    // nothing and records nothing. From the lobby the same game may be started again.
    if (!uiManager->isInLobby()) {
        const json last = gameManager->getLastPlayedGame();
        const std::string lastSlug = jr::getString(last, "slug", "-", kContext);
        if (lastSlug == gameSlug) return;
    }
    recordWith("startSlot", gameSlug);
    gameManager->startGame(gameSlug);
}

void JackpotJourneyManager::openAfterPack(const char* overlay, Callback before) {
    // Opening needs the feature to be enabled and its pack loaded; if either fails, nothing is
    // shown. A given before replaces the overlay, so it has to open it itself. The lambda keeps
    // overlay as a bare pointer until the pack is ready, so pass only strings with static
    // lifetime, such as the class constants.
    if (!isFeatureEnabled()) return;
    uiManager->initFeature(kPack, kit::S_("jackpotjourney.feature_name"),
                           [overlay, before = std::move(before)](bool success, const json&, int) {
                               if (!success) return;
                               if (!before) {
                                   uiManager->showOverlayOrQueue(overlay);
                                   return;
                               }
                               before();
                           },
                           {});
}

void JackpotJourneyManager::showMapSelectionOverlay() {
    record("showMapSelectionOverlay");
    openAfterPack(kMapSelection, [] {
        // Checked after the pack has loaded, not at the tap, so a journey that arrived in the
        // meantime is used without another fetch.
        if (jackpotJourneyManager->getCurrentMapVO()) {
            uiManager->showOverlayOrQueue(kMapSelection);
            return;
        }
        // Nothing to choose from yet: the journey first; a failure shows nothing.
        jackpotJourneyManager->serverJourneyGet([] { uiManager->showOverlayOrQueue(kMapSelection); }, {});
    });
}

void JackpotJourneyManager::showInfoLayer() {
    record("showInfoLayer");
    openAfterPack(kHelp);
}

void JackpotJourneyManager::showEndJourneyOverlay() { openAfterPack(kEndJourney); }

// --- Event bus ---------------------------------------------------------------------------

int JackpotJourneyManager::addListenerCallback(Listener fn) {
    // The counter is raised before use and never set back, so keys start at 1 and 0 can stand for
    // no listener. A removed key is not given out again.
    listeners_.add(std::to_string(++nextListener_), std::move(fn));
    return nextListener_;
}

void JackpotJourneyManager::removeListenerCallback(int key) { listeners_.remove(std::to_string(key)); }

void JackpotJourneyManager::updateListenerCallBack(const std::string& event, const json& data) {
    // An event without a name is dropped. Map events carry null as their data and
    // "updateTaskProgress" an object, so a listener must look at the event before reading the
    // data.
    if (event.empty()) return;
    listeners_.notifyProtected("jackpotJourneyManager", event, data);
}
