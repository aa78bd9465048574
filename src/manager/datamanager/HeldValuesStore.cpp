/*
 * Keeps loosely typed server values in one JSON object keyed by field name, with typed counters,
 * flags and notifications beside it. Simple setters store a value as it came, and the numeric
 * getters convert it on each read, so a malformed value turns into a default only when it is asked
 * for. Deals, inbox messages and the payment multiplier are worked on as they come in. The two
 * resets of the JSON object leave the counters, the last screen and the notifications alone.
 */
#include "src/manager/datamanager/HeldValuesStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/adManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/magicBonusManager.h"
#include "src/manager/offerManager.h"

namespace {

// Bounds the probing in getNextInsuranceId, so the loop ends even if the inventory has an answer
// for every name.
constexpr int kMostInsuranceItems = 99;

}  // namespace

struct HeldValuesStore::State {
    nlohmann::json fields = nlohmann::json::object();
    std::optional<std::string> advertisingId;
    NotificationList notifications;
    std::int64_t gameStarts = 0;
    std::int64_t spinCount = 0;
    std::string lastScreen = "appStart";
    bool avatarChanged = false;
};

HeldValuesStore::HeldValuesStore() : held_(std::make_unique<State>()) {}
HeldValuesStore::~HeldValuesStore() = default;

DataManager& HeldValuesStore::self() { return static_cast<DataManager&>(*this); }

// The reference may point into the held object: do not keep it across a write to that field or a
// reset.
const nlohmann::json& HeldValuesStore::sessionField(std::string_view name) const {
    return engine::json::field(held_->fields, name);
}

// The copy is made before the held object is touched, so the value may itself be a reference
// obtained from sessionField.
void HeldValuesStore::setSessionField(std::string_view name, const nlohmann::json& value) {
    setSessionField(name, nlohmann::json(value));
}

void HeldValuesStore::setSessionField(std::string_view name, nlohmann::json&& value) {
    // Null removes the key instead of storing null, so an unset field and a cleared one read the
    // same.
    if (value.is_null()) {
        held_->fields.erase(std::string(name));
    } else {
        held_->fields[std::string(name)] = std::move(value);
    }
}

// Each of these fields is a count or an amount: one below zero or wider than
// an amount is a broken reply (logged once) and reads as 0.
double HeldValuesStore::numberField(std::string_view name) const {
    const auto number = jsonvalues::toNumber(sessionField(name));
    if (!number) return 0;
    return engine::json::numberInRange(*number, engine::json::range::kAmount, "session:" + std::string(name)).value_or(0);
}

void HeldValuesStore::setSpinPoints(const nlohmann::json& points) { setSessionField("spinPoints", points); }
double HeldValuesStore::getSpinPoints() const { return numberField("spinPoints"); }
void HeldValuesStore::setEventSpins(const nlohmann::json& n) { setSessionField("eventSpins", n); }
double HeldValuesStore::getEventSpins() const { return numberField("eventSpins"); }
void HeldValuesStore::setMaxEventSpins(const nlohmann::json& n) { setSessionField("maxEventSpins", n); }
double HeldValuesStore::getMaxEventSpins() const { return numberField("maxEventSpins"); }
void HeldValuesStore::setTimeOffer(const nlohmann::json& data) { setSessionField("timeOffer", data); }
void HeldValuesStore::setVideoStatus(const nlohmann::json& data) { setSessionField("video", data); }
void HeldValuesStore::setUserStats(const nlohmann::json& stats) { setSessionField("userStats", stats); }

// Read without the range check of numberField; missing statistics or a value that is not numeric
// give 0.
double HeldValuesStore::getBiggestWin() const {
    return jsonvalues::toNumber(engine::json::field(sessionField("userStats"), "win_max")).value_or(0);
}

// Only win_max changes. The statistics are copied, edited and stored again so that their other
// entries survive; if none are held, a new record with this one entry is made.
void HeldValuesStore::setBiggestWin(const nlohmann::json& amount) {
    nlohmann::json stats = sessionField("userStats");
    if (!stats.is_object()) stats = nlohmann::json::object();
    stats["win_max"] = amount;
    setSessionField("userStats", stats);
}

double HeldValuesStore::getInsuranceCount() const {
    return jsonvalues::toNumber(engine::json::field(sessionField("userStats"), "inv_insurance_count")).value_or(0);
}

// Turns the insurance count into an item id, limited to the highest item configured. With
// insurance1 to insurance4 configured, a count of 3 gives "insurance3", a count of 7 gives
// "insurance4" and a count of 0 gives plain "insurance".
std::string HeldValuesStore::getNextInsuranceId() const {
    auto count = jsonvalues::roundHalfUp(getInsuranceCount());
    int highest = 0;
    // Items are expected to be numbered from 1 without gaps: the probing stops at the first number
    // that has no configuration, and later ones are not seen.
    while (highest < kMostInsuranceItems &&
           !inventoryManager->getInvConfig(fmt::format("insurance{}", highest + 1)).is_null()) {
        ++highest;
    }
    if (count > highest) count = highest;
    return count > 0 ? fmt::format("insurance{}", count) : std::string("insurance");
}

void HeldValuesStore::setPaymentMultiplier(const nlohmann::json& record) {
    if (record.is_null()) return;
    // operator[] creates the entry when there is none yet, so the reference is valid on the first
    // call too.
    auto& held = held_->fields["paymentMulti"];
    // Compares addresses, not contents: a separate record with equal values is still stored and
    // still fires the notification.
    if (&record == &held) return;
    held = record;
    // Fired after the assignment, so code that runs in response reads the new multiplier.
    connectionManager->_dispatchChangeEvent();
}

// Without a usable record the multiplier is 1, which leaves a multiplied amount unchanged.
double HeldValuesStore::getPaymentMulti() const {
    return jsonvalues::toNumber(engine::json::field(sessionField("paymentMulti"), "value")).value_or(1);
}

double HeldValuesStore::getPaymentMultiExpire() const {
    return jsonvalues::toNumber(engine::json::field(sessionField("paymentMulti"), "expire")).value_or(0);
}

// Stores the deals after switching off what may not be shown: "event" is set to false every time,
// and "offer" when the offers feature is off or the offer has no outputData. So {"offer": {"id":
// 3}, "event": {"id": 8}} is held with both set to false. Null clears the field.
void HeldValuesStore::setDeals(const nlohmann::json& deals) {
    if (deals.is_null()) {
        setSessionField("deals", nullptr);
        return;
    }
    nlohmann::json filtered = deals;
    if (filtered.is_object()) {
        if (!self().isFeatureEnabled("offers")) filtered["offer"] = false;
        filtered["event"] = false;
        // Read after the feature check, so an offer switched off there is already false and skips
        // the outputData test.
        const auto& offer = engine::json::field(filtered, "offer");
        if (jsonvalues::isTruthy(offer) && !engine::json::has(offer, "outputData")) {
            engine::log::debug("offer not configured for mobile");
            filtered["offer"] = false;
        }
    }
    setSessionField("deals", std::move(filtered));
}

// Handed straight on; no session field is written here.
void HeldValuesStore::setMagicWheelBonus(const nlohmann::json& data) { magicBonusManager->setBonus(data); }

void HeldValuesStore::setAdvertisingId(const std::optional<std::string>& id) { held_->advertisingId = id; }
const std::optional<std::string>& HeldValuesStore::getAdvertisingId() const { return held_->advertisingId; }

double HeldValuesStore::getFriendInvitationCount() const { return numberField("friendInvitationCount"); }
double HeldValuesStore::getGiftNotificationCount() const { return numberField("giftNotificationCount"); }

// Merges one message into the inbox by the conversationId in its meta. A known conversation gets
// the new text, creation time, unread count and lastMessage and keeps its place and other fields;
// an unknown one is appended whole.
void HeldValuesStore::updateInbox(const nlohmann::json& message) {
    if (!message.is_object()) {
        engine::log::warn("an inbox message that is not a record was ignored");
        return;
    }
    const auto& item = engine::json::field(message, "item");
    const auto& meta = engine::json::field(message, "meta");
    // Works on a copy that is stored at the end, since sessionField gives read access only.
    nlohmann::json inbox = sessionField("inbox");
    nlohmann::json added = message;
    added["lastMessage"] = item;
    if (!inbox.is_array()) {
        setSessionField("inbox", nlohmann::json::array({added}));
        return;
    }
    const auto& conversationId = engine::json::field(meta, "conversationId");
    bool matched = false;
    // There is no early exit: if several entries carry the same conversationId, each is updated.
    for (auto& conversation : inbox) {
        if (!conversation.is_object()) continue;
        if (engine::json::field(engine::json::field(conversation, "meta"), "conversationId") != conversationId) continue;
        matched = true;
        // A missing or wrongly typed part is replaced by an empty object first, because writing a
        // key into text or a number would throw.
        if (!conversation["item"].is_object()) conversation["item"] = nlohmann::json::object();
        if (!conversation["meta"].is_object()) conversation["meta"] = nlohmann::json::object();
        conversation["item"]["text"] = engine::json::field(item, "text");
        conversation["item"]["created"] = engine::json::field(item, "created");
        conversation["meta"]["unreads"] = engine::json::field(meta, "unreads");
        conversation["lastMessage"] = item;
    }
    if (!matched) inbox.push_back(added);
    setSessionField("inbox", inbox);
}

bool HeldValuesStore::haveEventsChanged() {
    setSessionField("eventsStateChanged", nullptr);
    return true;
}

void HeldValuesStore::setHasAvatarChanged(bool value) { held_->avatarChanged = value; }
bool HeldValuesStore::getHasAvatarChanged() const { return held_->avatarChanged; }

// The count goes up before the two checks, so they already see the spin that was just made.
void HeldValuesStore::increaseSpinCount() {
    ++held_->spinCount;
    adManager->checkGameSpinInterstitial();
    offerManager->checkGameSpinOffer();
}

std::int64_t HeldValuesStore::getGameSpinCount() const { return held_->spinCount; }

// Spins are counted per game start, so the spin count begins again at 0 here.
void HeldValuesStore::increaseGameStarts() {
    ++held_->gameStarts;
    held_->spinCount = 0;
}

std::int64_t HeldValuesStore::getGameStarts() const { return held_->gameStarts; }

// Keeps the last part of a dotted path, or the part before it when the last one is "overlay". Thus
// "a.overlay" gives "a", while a bare "overlay" has nothing before it and stays. Without a path
// the previous screen is kept.
void HeldValuesStore::setLastScreen(const std::optional<std::string>& path) {
    if (!path) return;
    std::string_view text = *path;
    std::size_t lastDot = text.rfind('.');
    std::string screen(lastDot == std::string_view::npos ? text : text.substr(lastDot + 1));
    if (screen == "overlay" && lastDot != std::string_view::npos) {
        std::string_view before = text.substr(0, lastDot);
        std::size_t dot = before.rfind('.');
        screen = std::string(dot == std::string_view::npos ? before : before.substr(dot + 1));
    }
    // Depends on increaseGameStarts: once it has run, the lobby is recorded under its plain name,
    // as nothing here sets the count back.
    if (screen == "mainLobby" && held_->gameStarts < 1) screen = "firstMainLobby";
    held_->lastScreen = std::move(screen);
}

const std::string& HeldValuesStore::getLastScreen() const { return held_->lastScreen; }

void HeldValuesStore::saveNotification(const notificationDataVO::Fields& fields) {
    saveMotificationDataVO(notificationDataVO::create(fields));
}

void HeldValuesStore::saveCustomNotification(const std::string& type, const JsonBox& data) {
    saveMotificationDataVO(notificationDataVO::newCustom(type, data));
}

void HeldValuesStore::saveMotificationDataVO(const notificationDataVO& record) {
    held_->notifications.insert_or_assign(record.p_id, record);
}

// Hands out the held map itself, so changes by the caller stick. It iterates by ascending p_id.
HeldValuesStore::NotificationList& HeldValuesStore::getIngameNotifications() { return held_->notifications; }

// Drops every field, the socket addresses included, unlike forgetPlayerValues.
void HeldValuesStore::resetHeldFields() { held_->fields = nlohmann::json::object(); }

void HeldValuesStore::forgetPlayerValues() {
    nlohmann::json kept = nlohmann::json::object();
    // Copied out before the old object is replaced, which would destroy it.
    if (auto it = held_->fields.find("socketConfigs"); it != held_->fields.end()) kept["socketConfigs"] = *it;
    held_->fields = std::move(kept);
}
void HeldValuesStore::clearNotifications() { held_->notifications.clear(); }
