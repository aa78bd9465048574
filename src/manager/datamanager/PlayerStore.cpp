/*
 * Takes player data from server replies and keeps a checked copy that the rest of the app reads. A
 * login reply enters through saveServiceUser and a later record through updateUserData; both pass
 * the record to setUser, which keeps it as sent and copies chosen fields into a second table.
 * Levels and balances are checked before they replace the held value, so a bad number leaves the
 * old one standing. The state sits in one State object, and calls that belong to the settings or
 * configuration parts go through self(). resetPlayerFields and forgetPlayer clear different parts
 * of that state.
 */
#include "src/manager/datamanager/PlayerStore.h"

#include <array>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/inventoryManager.h"

namespace {

// A balance is never negative nor of more than 15 digits: a reply that says
// otherwise is broken (logged once under `what`), and the wallet stays.
std::optional<std::int64_t> balanceOf(double number, const char* what) {
    constexpr auto kRange = engine::json::range::kAmount;
    // Rounded before the test, so the limits apply to the whole number that would be stored. The
    // isfinite test stands beside them because NaN and infinity have no meaningful whole value.
    const auto chips = jsonvalues::roundHalfUp(number);
    if (std::isfinite(number) && chips >= kRange.min && chips <= kRange.max) return chips;
    engine::json::inRange(chips, 0, kRange, what);
    return std::nullopt;
}

// Copied from the record unchanged; a field missing from the record is unset.
constexpr std::array<const char*, 25> kCopiedFields{
    "name",          "email",      "created",          "locale",   "status",
    "newsletter",    "geoCountry", "cluster",          "level",    "levelProgress",
    "avatar",        "paymentsSum", "interstitialGroup", "forceInterstitial", "payments",
    "title",         "premium",    "likes",            "multiplier", "isFBUser",
    "isVKUser",      "isPayUser",  "mobile2web",       "purgeDate", "levelUp",
};

// A level outside its range (negative, or beyond any level a player reaches)
// is a broken reply: the level held stays, instead of the top bar's star
// showing "-999T+".
bool levelAccepted(const nlohmann::json& value) {
    // Text that reads as a number passes too, since the test runs on the converted value. Callers
    // must handle null beforehand: here it would count as not a number and be refused.
    const auto number = jsonvalues::toNumber(value);
    if (number && engine::json::numberInRange(*number, engine::json::range::kLevel, "player:level")) return true;
    if (!number)
        engine::log::once(engine::log::Level::Warn, "player:level", "player record: level is not a number; it stays");
    return false;
}

// Starting value of State::quickPlayEmailDomain. isUserEmailSet treats an address containing it as
// not the player's own, until setQuickPlayEmailDomain replaces it.
constexpr const char* kDefaultQuickPlayEmailDomain = "@guest.invalid";

std::string idText(const nlohmann::json& id) {
    // Text is taken as it is and a whole number becomes its digits, 42 giving "42". Other types,
    // fractions included, give "", which setSession takes as no id.
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer() || id.is_number_unsigned()) return id.dump();
    return {};
}

}  // namespace

// In `fields` an absent key means unset; setUser and setUserField do not store null there. The
// optional members tell "unset" from a real zero or false, which matters for lastBetAmount: it is
// 0.0 at the start and after forgetPlayer, but empty after resetPlayerFields.
struct PlayerStore::State {
    nlohmann::json user;                          // null while none is held
    nlohmann::json fields = nlohmann::json::object();
    std::optional<std::string> sessionId;
    std::optional<std::string> deviceId;
    std::optional<std::int64_t> wallet;
    std::int64_t realWallet = 0;
    // Seconds the server clock is ahead of the device clock, negative when it is behind; 0 means
    // the device clock is used as it is.
    double serverOffset = 0;
    std::string facebookToken;
    std::optional<double> lastBetAmount = 0.0;
    std::optional<bool> hasLevelUpNotification = false;
    std::string avatar;
    std::string quickPlayEmailDomain = kDefaultQuickPlayEmailDomain;
};

PlayerStore::PlayerStore() : player_(std::make_unique<State>()) {}
// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares that type.
PlayerStore::~PlayerStore() = default;

// Valid only while this object is the PlayerStore part of a DataManager; on a PlayerStore created
// alone the cast would be undefined behaviour.
DataManager& PlayerStore::self() { return static_cast<DataManager&>(*this); }

void PlayerStore::saveServiceUser(const nlohmann::json& reply, bool persist) {
    if (reply.is_null()) return;
    if (!reply.is_object()) {
        engine::log::warn("a login reply that is not a record was ignored");
        return;
    }
    // Copied because a missing session is filled in below and the caller's reply is const.
    nlohmann::json kept = reply;
    if (!kept.contains("session")) {
        // With "abc" held this adds {"id": "abc"}; with none held the id is null and setSession
        // leaves it unset. Without this step the call below would drop the current session, and
        // the stored table would lack its id.
        kept["session"] = {{"id", player_->sessionId ? nlohmann::json(*player_->sessionId) : nlohmann::json()}};
    }
    // A `session` that the reply does carry wins even when its id is unusable: the held id is then
    // dropped.
    setSession(kept["session"]);
    if (engine::json::has(kept, "user")) setUser(kept["user"]);
    if (persist) self().storeTable("session", kept);
}

void PlayerStore::setUser(const nlohmann::json& record) {
    if (!record.is_object()) {
        if (!record.is_null()) engine::log::warn("a player record that is not a record was ignored");
        return;
    }
    auto& s = *player_;
    // The record is held as sent, before any check. Code that needs the checked level must read
    // userField("level") or getLevel, not this record.
    s.user = record;
    // Built aside and swapped in at the end, because the level check below may still need the
    // level in the old table. Starting from empty also unsets fields that the new record no longer
    // has.
    nlohmann::json fields = nlohmann::json::object();
    if (auto it = record.find("id"); it != record.end() && !it->is_null()) fields["userId"] = *it;
    for (const char* name : kCopiedFields) {
        if (auto it = record.find(name); it != record.end() && !it->is_null()) fields[name] = *it;
    }
    if (fields.contains("level") && !levelAccepted(fields["level"])) {
        fields.erase("level");
        // With level 12 held and -5 in the record, 12 is carried over. With none held the field
        // stays unset and getLevel gives 0.
        if (auto held = s.fields.find("level"); held != s.fields.end()) fields["level"] = *held;
    }
    s.fields = std::move(fields);

    const auto& wallet = engine::json::getObject(record, "wallet", "player record");
    if (engine::json::has(wallet, "chips")) {
        if (auto chips = jsonvalues::toNumber(wallet["chips"])) {
            // Assigned only when balanceOf accepts the number; a refused one must not empty the
            // optional, or getWallet would fall to 0.
            if (const auto whole = balanceOf(*chips, "player:wallet")) s.wallet = whole;
        } else {
            engine::log::once(engine::log::Level::Warn, "player:wallet.chips",
                              "player record: wallet.chips is not a number; the balance stays");
        }
    }
    if (engine::json::has(wallet, "real")) setRealWallet(wallet["real"]);
    if (engine::json::has(record, "paymentMulti")) self().setPaymentMultiplier(record["paymentMulti"]);
}

// Memory is updated first, then the stored table is read, given the new record and written back.
// Reading it first keeps its other entries, such as the session id, which the record alone does
// not carry.
void PlayerStore::updateUserData(const nlohmann::json& record) {
    if (!record.is_object()) return;
    setUser(record);
    appsflyerManager->checkUserData(record);
    nlohmann::json session = self().loadTable("session");
    // Nothing stored reads as null, so a new table is started. On an array or plain text the
    // string index below would throw.
    if (!session.is_object()) session = nlohmann::json::object();
    session["user"] = record;
    if (engine::json::has(record, "inventory")) inventoryManager->refreshInventoryData(record["inventory"]);
    self().storeTable("session", std::move(session));
}

const nlohmann::json& PlayerStore::getUserData() const { return player_->user; }
const nlohmann::json& PlayerStore::userFields() const { return player_->fields; }
// The reference may point into the table, so it must not be kept across setUser, setUserField or a
// reset.
const nlohmann::json& PlayerStore::userField(std::string_view name) const {
    return engine::json::field(player_->fields, name);
}

double PlayerStore::getLevel() const { return jsonvalues::toNumber(userField("level")).value_or(0); }

void PlayerStore::setUserField(std::string_view name, const nlohmann::json& value) {
    // Null skips the check so that it can still unset the level; levelAccepted would refuse it. A
    // refused level leaves the held one untouched.
    if (name == "level" && !value.is_null() && !levelAccepted(value)) return;
    if (value.is_null()) {
        player_->fields.erase(std::string(name));
    } else {
        player_->fields[std::string(name)] = value;
    }
}

std::string PlayerStore::getSessionID() const { return player_->sessionId.value_or(""); }

void PlayerStore::setSession(const nlohmann::json& session) {
    // An id that idText cannot use clears the held session instead of keeping the old one.
    std::string id = idText(engine::json::field(session, "id"));
    if (id.empty()) {
        player_->sessionId.reset();
    } else {
        player_->sessionId = std::move(id);
    }
}

std::string PlayerStore::getDeviceId() const { return player_->deviceId.value_or(""); }
void PlayerStore::setDeviceId(const std::string& deviceId) { player_->deviceId = deviceId; }

std::optional<double> PlayerStore::lastBetAmount() const { return player_->lastBetAmount; }
void PlayerStore::setLastBetAmount(std::optional<double> amount) { player_->lastBetAmount = amount; }
std::optional<bool> PlayerStore::hasLevelUpNotification() const { return player_->hasLevelUpNotification; }
void PlayerStore::setHasLevelUpNotification(std::optional<bool> value) { player_->hasLevelUpNotification = value; }

std::int64_t PlayerStore::getWallet() const { return player_->wallet.value_or(0); }

// Two kinds of bad input part ways here: a value that is no number asks the server for the
// balance, while a number out of range is dropped without a heartbeat.
void PlayerStore::setWallet(const nlohmann::json& value) {
    auto number = jsonvalues::toNumber(value);
    if (!number) {
        engine::log::info("setWallet got no number; asking the server for the balance");
        connectionManager->makeHeartbeat();
        return;
    }
    const auto chips = balanceOf(*number, "player:wallet");
    if (!chips) return;
    player_->wallet = *chips;
    auto& user = player_->user;
    // Keeps the held record in step with the balance, so readers of getUserData see the change
    // too. The checks come first because indexing a missing key would create it.
    if (user.is_object() && user.contains("wallet") && user["wallet"].is_object()) user["wallet"]["chips"] = *number;
}

std::int64_t PlayerStore::getRealWallet() const { return player_->realWallet; }

// Unlike setWallet, a value that is no number only leaves a log entry here; no heartbeat is asked
// for.
void PlayerStore::setRealWallet(const nlohmann::json& value) {
    if (auto number = jsonvalues::toNumber(value)) {
        if (const auto real = balanceOf(*number, "player:realWallet")) player_->realWallet = *real;
    } else {
        engine::log::once(engine::log::Level::Warn, "player:realWallet",
                          "the real-money balance given is not a number; it stays");
    }
}

double PlayerStore::getJackpotJoker() const {
    return jsonvalues::toNumber(engine::json::field(player_->user, "jackpotJoker")).value_or(0);
}

void PlayerStore::setJackpotJoker(const nlohmann::json& value) {
    auto number = jsonvalues::toNumber(value);
    // The joker balance lives in the player record alone, so without a record there is nowhere to
    // store it, and the next setUser replaces it with whatever the new record says.
    if (!number || !player_->user.is_object()) return;
    player_->user["jackpotJoker"] = jsonvalues::roundHalfUp(*number);
}

// The time is kept as a distance from the device clock, so it runs on between server replies. Null
// quietly goes back to the device clock; other unusable input does so with a warning.
void PlayerStore::setServerTime(const nlohmann::json& seconds) {
    // Seconds since 1970 up to the year 9999: anything beyond is no clock
    // reading, and would overflow every time computed from it.
    constexpr double kLatestSeconds = 253402300799.0;
    auto number = jsonvalues::toNumber(seconds);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused as
    // well.
    if (number && !(*number >= 0 && *number <= kLatestSeconds)) {
        engine::log::once(engine::log::Level::Warn, "player:serverTimeRange",
                          "the server time given is out of range; using the device clock");
        number.reset();
    } else if (!number && !seconds.is_null()) {
        engine::log::once(engine::log::Level::Warn, "player:serverTime",
                          "the server time given is not a number; using the device clock");
    }
    // Server time 1000 at device time 940 stores 60; when the device reads 950, getServerTime
    // gives 1010.
    player_->serverOffset = number ? *number - static_cast<double>(engine::runtime().deviceTime()) : 0;
}

std::int64_t PlayerStore::getServerTime() const {
    // Rounded down, not towards zero: server time 999.6 at device time 1000 gives an offset of
    // -0.4, which becomes -1 and so 999, the whole second the server is in.
    return engine::runtime().deviceTime() + engine::json::wholeNumber(std::floor(player_->serverOffset));
}

bool PlayerStore::isPremium() const { return jsonvalues::isTruthy(userField("premium")); }
bool PlayerStore::isFacebookUser() const { return jsonvalues::isTruthy(userField("isFBUser")); }
bool PlayerStore::userIsFacebookConnected() const { return isFacebookUser() || !player_->facebookToken.empty(); }
const std::string& PlayerStore::getFacebookToken() const { return player_->facebookToken; }
void PlayerStore::setFacebookToken(const std::string& token) { player_->facebookToken = token; }
void PlayerStore::forgetFacebookToken() { player_->facebookToken.clear(); }

std::string PlayerStore::getUserEmail() const {
    // Without a record the answer is "", even if setUserField has written an email.
    if (!player_->user.is_object()) return {};
    const auto& email = userField("email");
    return email.is_string() ? email.get<std::string>() : std::string();
}

bool PlayerStore::isUserEmailSet() const {
    std::string email = getUserEmail();
    if (email.empty()) return false;
    const auto& domain = player_->quickPlayEmailDomain;
    // An empty domain needs its own test: find("") matches at position 0 in any text, so every
    // address would count as not set.
    return domain.empty() || email.find(domain) == std::string::npos;
}

void PlayerStore::setQuickPlayEmailDomain(const std::string& domain) { player_->quickPlayEmailDomain = domain; }
const std::string& PlayerStore::getQuickPlayEmailDomain() const { return player_->quickPlayEmailDomain; }

std::string PlayerStore::isPaymentUser() const {
    const auto& flag = userField("isPayUser");
    // Unset is told apart from false: only a record that carries the flag can give "Non Pay User".
    if (flag.is_null()) return "No Information";
    return jsonvalues::isTruthy(flag) ? "Pay User" : "Non Pay User";
}

void PlayerStore::setUserAsPayuser() {
    // Once the flag is set, later calls stop here, so the multiplier below is not lowered again
    // for each payment.
    if (jsonvalues::isTruthy(userField("isPayUser"))) return;
    setUserField("isPayUser", true);
    auto& store = self();
    const auto& multiplier = store.sessionField("paymentMulti");
    if (store.isFeatureEnabled("200PercentShop") && multiplier.is_object()) {
        auto value = jsonvalues::toNumber(engine::json::field(multiplier, "value"));
        double first = static_cast<double>(store.getFirstPaymentMulti());
        if (value && *value <= first) {
            nlohmann::json changed = multiplier;
            // With a first-payment multiplier of 3, a value of 3 becomes 3 - 3 + 1 = 1. The change
            // is made on a copy, so the other entries of the table go back unchanged.
            changed["value"] = *value - first + 1;
            store.setSessionField("paymentMulti", changed);
        }
    }
    // Sent last, when both the flag and the multiplier have their new values.
    connectionManager->_dispatchChangeEvent();
}

bool PlayerStore::isMobile2WebActive() const {
    auto value = jsonvalues::toNumber(userField("mobile2web"));
    // The is_number test rules out the text "1", which toNumber alone would accept.
    return userField("mobile2web").is_number() && value && *value == 1;
}

bool PlayerStore::hasAccountDeleteTime() const { return !userField("purgeDate").is_null(); }
// 0 also stands for no time set; hasAccountDeleteTime tells the two apart.
double PlayerStore::getAccountDeleteTime() const { return jsonvalues::toNumber(userField("purgeDate")).value_or(0); }

// The quick-play e-mail domain also keeps its value. The last bet and the level-up mark become
// empty, not 0 and false as in forgetPlayer.
void PlayerStore::resetPlayerFields() {
    auto& s = *player_;
    s.user = nullptr;
    s.fields = nlohmann::json::object();
    s.sessionId.reset();
    s.deviceId.reset();
    s.wallet.reset();
    s.facebookToken.clear();
    s.lastBetAmount.reset();
    s.hasLevelUpNotification.reset();
    s.avatar.clear();
}

// The Facebook token is not touched here; forgetFacebookToken clears it separately.
void PlayerStore::forgetPlayer() {
    auto& s = *player_;
    s.user = nullptr;
    s.fields = nlohmann::json::object();
    s.wallet.reset();
    s.realWallet = 0;
    s.lastBetAmount = 0.0;
    s.hasLevelUpNotification = false;
    s.avatar.clear();
}

const std::string& PlayerStore::getAvatar() const { return player_->avatar; }
void PlayerStore::setAvatar(std::string url) { player_->avatar = std::move(url); }
std::string PlayerStore::shownAvatar() const {
    // setUser does not clear the uploaded address, so it goes on hiding the record's avatar until
    // setAvatar("") or one of the two resets.
    if (!player_->avatar.empty()) return player_->avatar;
    const auto& field = userField("avatar");
    return field.is_string() ? field.get<std::string>() : std::string();
}
