/*
 * Keeps the bazar's progress, item count and rewards as the server reports them and tells its
 * listeners about each record of the player. init asks for the state through the API and, given an
 * address and a delay, opens a socket later; both sources end in onSockUpdate, which checks and
 * stores the record. The overlay opens only once such a record has been stored. Delayed callbacks
 * first check a weak reference to alive_ or the login session, as they may run after either has
 * ended.
 */
#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/socket/SocketIOClass.h"
#include "src/socket/eventSocketAddress.h"
#include "utils/kit/AssetPath.h"

engine::Global<BonusBazarManager> bonusBazarManager;

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kBonusBazarContext = "bonusBazarManager";
// The longest wait before the socket opens that an event record may ask for.
constexpr double kMaxSocketDelayMs = 24 * 3600 * 1000.0;

// The record's user is the player: a record naming no user is no one's.
bool isPlayersRecord(const json& user) {
    const json& id = jr::field(user, "userId");
    // The null test comes first because two json nulls compare equal: without it, a record naming
    // no user would match a player whose own id is null.
    return !id.is_null() && id == dataManager->userField("userId");
}

}  // namespace

BonusBazarManager::BonusBazarManager() : RecordedCalls("bonusBazarManager") { rewards_ = json::array(); }

BonusBazarManager::~BonusBazarManager() { closeSocket(); }

void BonusBazarManager::init(const json& event) {
    record("init", {event});
    // Further calls are recorded but change nothing until reset clears the flag.
    if (inited_) return;
    inited_ = true;
    const json& out = jr::getObject(event, "outputData", kBonusBazarContext);
    theme_ = jr::getString(out, "theme", "", kBonusBazarContext);
    servertheme_ = jr::getString(out, "servertheme", "", kBonusBazarContext);
    // Sent after the themes are read, since onSockUpdate picks the scope by servertheme_, and
    // before the returns below, which concern only the socket.
    sendInit();

    // Without a usable address or delay the bazar runs on the init answer.
    const json& delay = jr::field(out, "socketDelay");
    const std::string address =
        eventSocketAddress(jr::getString(out, "socketHost", "", kBonusBazarContext), dataManager->userField("userId"), kBonusBazarContext);
    if (address.empty()) return;
    if (!delay.is_number()) {
        return engine::log::warn(std::string(kBonusBazarContext) + ": no socket opens: the event names no socketDelay");
    }
    // A delay of -5 becomes 0, 2.5 becomes 2, and 100000000 is cut to 86400000, one day.
    const auto ms = static_cast<std::int64_t>(std::clamp(delay.get<double>(), 0.0, kMaxSocketDelayMs));
    const std::weak_ptr<int> alive = alive_;
    connectTimer_ = loginSession->later(ms, [alive, address] {
        if (!alive.expired()) bonusBazarManager->connect(address);
    });
}

// Listeners and the last progress, count and rewards stay; clearing dataReceived_ is what keeps
// the overlay shut until a new record is stored.
void BonusBazarManager::reset() {
    record("reset");
    inited_ = false;
    dataReceived_ = false;
    // Without this a connection still waiting for its delay would open after the reset.
    if (connectTimer_) engine::runtime().cancelTimer(connectTimer_);
    connectTimer_ = {};
    closeSocket();
}

void BonusBazarManager::sendInit() {
    const std::weak_ptr<int> alive = alive_;
    apiSessionCall(
        API.BONUS_BAZAR_INIT, json::object(),
        [alive](const json& reply) {
            if (!alive.expired()) bonusBazarManager->onSockUpdate(reply);
        },
        {}, kBonusBazarContext);
}

void BonusBazarManager::connect(const std::string& address) {
    // The timer has fired, so its handle is dropped and a later reset does not try to cancel it.
    // Closing any earlier socket keeps the manager at one.
    connectTimer_ = {};
    closeSocket();
    SocketIOClass::Callbacks callbacks;
    callbacks.onEvent = [](SocketIOEventType, const json&) {};
    const std::weak_ptr<int> alive = alive_;
    // Every event message, whatever its name, carries a state record as its
    // first argument; the open packet's record is no array and tells nothing.
    callbacks.onRaw = [alive](const json& value) {
        // For ["state", {"u": {}}] the element at index 1 is passed on; an array holding only a
        // name is ignored.
        if (alive.expired() || !value.is_array() || value.size() < 2) return;
        bonusBazarManager->onSockUpdate(value[1]);
    };
    socketIO_ = SocketIOClass::create(address, {"hixie-75"}, std::move(callbacks));
}

void BonusBazarManager::closeSocket() {
    // Moving the pointer out empties socketIO_ before close runs, so code that close calls into
    // finds no socket here.
    if (auto socket = std::move(socketIO_)) socket->close();
}

void BonusBazarManager::sendInfo() {
    if (!socketIO_) return;
    if (!socketIO_->sendMessage({{"type", "info"}})) {
        engine::log::debug(std::string(kBonusBazarContext) + ": the command info was dropped: not connected");
    }
}

// --- State records ----------------------------------------------------------

void BonusBazarManager::onSockUpdate(const json& record) {
    const json& user = jr::field(record, "u");
    if (!user.is_object() || !isPlayersRecord(user)) return;
    const json& scopes = jr::getArray(user, "scopes", kBonusBazarContext);
    if (scopes.is_array()) {
        for (const json& scope : scopes) {
            // Scopes of other themes are passed over. The loop does not stop at a match, so if two
            // scopes name the same theme, the later one stands.
            if (!scope.is_object() || jr::getString(scope, "theme", "", kBonusBazarContext) != servertheme_) continue;
            // A progress of 130 is stored as 100 and a missing one as 0.
            progress_ = std::clamp(jr::getNumber(scope, "progress", 0, kBonusBazarContext), 0.0, 100.0);
            collectedItems_ = jr::wholeNumber(jr::getNumber(scope, "collected", 0, kBonusBazarContext), 0, jr::range::kAmount,
                                              "bonus bazar:collected");
            // The list as it came; what is no list is no offer.
            rewards_ = jr::getArray(scope, "rewards", kBonusBazarContext);
            if (!rewards_->is_array()) *rewards_ = nullptr;
            dataReceived_ = true;
        }
    }
    // Runs for each record of the player, even if no scope matched, so listeners must cope with
    // unchanged values.
    notifyListeners();
}

// Adding under a tag already in use replaces the earlier listener.
void BonusBazarManager::addUpdateListener(const std::string& tag, Listener fn) { listener_[tag] = std::move(fn); }

void BonusBazarManager::removeUpdateListener(const std::string& tag) { listener_.erase(tag); }

void BonusBazarManager::notifyListeners() {
    // A listener may add or remove listeners: each tag is looked up again
    // before its call, so a removed one is never called.
    std::vector<std::string> tags;
    // The tags are fixed before the first call: a listener added under a new tag during the round
    // waits for the next one.
    for (const auto& [tag, fn] : listener_) tags.push_back(tag);
    for (const auto& tag : tags) {
        const auto it = listener_.find(tag);
        if (it == listener_.end() || !it->second) continue;
        // A copy, because the listener may erase its own entry while it runs, which would destroy
        // the function being executed.
        const Listener fn = it->second;
        fn();
    }
}

// --- Overlay and claims -----------------------------------------------------

void BonusBazarManager::showBazarOverlay() {
    record("showBazarOverlay");
    if (!dataReceived_) return;
    if (!kit::isSafeAssetPath(theme_)) {
        return engine::log::warn(std::string(kBonusBazarContext) + ": the theme \"" + theme_ + "\" names no pack; the bazar stays shut");
    }
    // Loading the pack takes time; if this session has ended when it finishes, nothing opens.
    const auto session = loginSession->token();
    uiManager->initFeature(
        theme_, "",
        [session](bool ok, const json&, int code) {
            if (!LoginSession::isLive(session)) return;
            if (!ok) {
                return engine::log::warn(std::string(kBonusBazarContext) + ": the pack failed (" + std::to_string(code) +
                                         "); the bazar stays shut");
            }
            const auto result = uiManager->showOverlayOrQueue(kOverlay);
            // Only these two results are logged; any other outcome of the queueing call passes
            // silently.
            if (result == OverlayResult::Failed || result == OverlayResult::Refused) {
                engine::log::warn(std::string(kBonusBazarContext) + ": " + kOverlay + " did not open");
            }
        },
        "");
}

void BonusBazarManager::claimReward(const json& rewardId, ClaimCallback onComplete) {
    const double now = engine::runtime().getTimer();
    // A claim inside the block is dropped without calling onComplete. If the block were 1000 ms, a
    // claim at 5000 would hold off others up to and including 6000.
    if (!(blockTime_ < now)) return;
    blockTime_ = now + kClaimBlockMs;
    const std::weak_ptr<int> alive = alive_;
    apiSessionCall(
        API.BONUS_BAZAR_CLAIM, {{"rewardId", rewardId}},
        [alive, onComplete = std::move(onComplete)](const json& reply) {
            if (alive.expired()) return;
            // Asks for fresh state over the socket before the caller hears of the reply; without a
            // socket this does nothing.
            bonusBazarManager->sendInfo();
            if (onComplete) onComplete(reply);
        },
        {}, kBonusBazarContext);
}
