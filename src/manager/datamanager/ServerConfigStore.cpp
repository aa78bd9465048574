/*
 * Holds the server's configuration and answers typed questions about it. setConfig takes a reply
 * apart: the device id goes to the player part, the inventory items to the inventory, and the main
 * and additional tables are kept here. The getters look a value up in one of these tables and pass
 * it through numberAt, levelAt, boolAt or textAt, which put a default in place of a missing or
 * mistyped value. They therefore work before the first reply, when no configuration is held.
 */
#include "src/manager/datamanager/ServerConfigStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/inventoryManager.h"

namespace {

// Lookups return references, so a miss needs a null that outlives the call; a reference to a local
// one would dangle.
const nlohmann::json& nullValue() {
    static const nlohmann::json value;
    return value;
}

// The log key contains the path, so each setting gets its own warning and a value read again and
// again does not fill the log.
void mistyped(std::string_view path, const nlohmann::json& value, const char* wanted) {
    engine::log::once(engine::log::Level::Warn, fmt::format("config:{}", path),
                      fmt::format("configuration \"{}\" is {} where {} was expected; using the default", path,
                                  value.type_name(), wanted));
}

// A value read as a number: numbers only, or numeric text too for the keys
// the server may send as text.
double numberAt(const nlohmann::json& value, std::string_view path, double fallback, bool textAllowed) {
    // Null means the server did not send the setting: the default is used without a warning. The
    // other readers below follow the same rule.
    if (value.is_null()) return fallback;
    if (value.is_number()) return value.get<double>();
    if (textAllowed) {
        // The text "12" gives 12 here; where text is not allowed it is reported and the default is
        // used.
        if (auto number = jsonvalues::toNumber(value)) return *number;
    }
    mistyped(path, value, textAllowed ? "a number or numeric text" : "a number");
    return fallback;
}

// A level setting: a number, as a whole number clamped to the 64-bit range.
std::int64_t levelAt(const nlohmann::json& value, std::string_view path, std::int64_t fallback) {
    // Text is refused even if numeric. The default passes through a double, which is exact for
    // whole numbers up to 2^53, far above the defaults used below.
    return engine::json::wholeNumber(numberAt(value, path, static_cast<double>(fallback), false), fallback,
                                     engine::json::range::kLevel, path);
}

bool boolAt(const nlohmann::json& value, std::string_view path, bool fallback) {
    if (value.is_null()) return fallback;
    // Strictly true or false: 1 or "true" is reported and gives the default.
    if (value.is_boolean()) return value.get<bool>();
    mistyped(path, value, "true or false");
    return fallback;
}

std::string textAt(const nlohmann::json& value, std::string_view path, std::string_view fallback) {
    if (value.is_null()) return std::string(fallback);
    if (value.is_string()) return value.get<std::string>();
    // A number is not turned into text here; getFacebookAppId, which accepts both, does its own
    // reading.
    mistyped(path, value, "text");
    return std::string(fallback);
}

}  // namespace

// Two tables with different lifetimes: a reply replaces or drops `config` each time, but touches
// `additional` only when it carries a new one.
struct ServerConfigStore::State {
    nlohmann::json config;            // null until the first reply
    nlohmann::json additional;        // survives resetData
    nlohmann::json revision;
};

ServerConfigStore::ServerConfigStore() : config_(std::make_unique<State>()) {}
// Defaulted here, where State is complete, as unique_ptr requires for deleting it.
ServerConfigStore::~ServerConfigStore() = default;

// Both casts rely on this object being the ServerConfigStore part of a DataManager.
const DataManager& ServerConfigStore::self() const { return static_cast<const DataManager&>(*this); }
DataManager& ServerConfigStore::self() { return static_cast<DataManager&>(*this); }

void ServerConfigStore::setConfig(const nlohmann::json& reply) {
    auto& store = self();
    const auto& deviceId = engine::json::field(reply, "deviceId");
    if (deviceId.is_string()) {
        store.setDeviceId(deviceId.get<std::string>());
    } else if (deviceId.is_number_integer() || deviceId.is_number_unsigned()) {
        // A numeric id is kept as its digits. With neither text nor a whole number in the reply,
        // the earlier device id stays.
        store.setDeviceId(deviceId.dump());
    }
    const auto& config = engine::json::field(reply, "config");
    if (config.is_object()) {
        // Replaced as a whole, not merged: settings absent from the new reply, and values written
        // by setConfigValue, are gone afterwards.
        config_->config = config;
    } else {
        if (!config.is_null()) engine::log::warn("the server configuration is not a table; none is held");
        // A reply without a usable configuration drops the held one, so hasConfig turns false and
        // the getters fall back to their defaults.
        config_->config = nullptr;
    }
    // Tested first so that a reply without the table keeps the earlier one.
    if (engine::json::has(reply, "additionalConfig")) setAdditionalConfig(reply["additionalConfig"]);
    // Read from the table just stored, so this must come after the assignment above.
    const auto& items = engine::json::field(config_->config, "inventoryItems");
    if (!items.is_null()) inventoryManager->saveInvConfig(items);
    if (config_->config.is_null()) apteligentManager->logBreadcrump("setConfig() -> is NIL ");
}

bool ServerConfigStore::hasConfig() const { return !config_->config.is_null(); }

const nlohmann::json& ServerConfigStore::getConfig() const { return config_->config; }

const nlohmann::json& ServerConfigStore::getConfigValue(std::string_view name) const {
    // The name is one key of the top level and is not split at colons; nested settings need
    // getConfigValueSave.
    return engine::json::field(config_->config, name);
}

// Walks down one table per path part. In "league::minLevel" the first part ends at 6, the empty
// part between the colons is skipped, and "minLevel" is looked up from position 8. One colon or
// two therefore make no difference, and an empty path gives the whole configuration.
const nlohmann::json& ServerConfigStore::getConfigValueSave(std::string_view path) const {
    const nlohmann::json* at = &config_->config;
    if (at->is_null()) return nullValue();
    std::size_t pos = 0;
    while (pos < path.size()) {
        std::size_t end = path.find(':', pos);
        if (end == std::string_view::npos) end = path.size();
        if (end > pos) {
            // A path that leads through a number, text or list ends as null, which the typed
            // getters read as not set.
            if (!at->is_object()) return nullValue();
            auto it = at->find(path.substr(pos, end - pos));
            if (it == at->end()) return nullValue();
            at = &*it;
        }
        pos = end + 1;
    }
    return *at;
}

bool ServerConfigStore::setConfigValue(std::string_view name, const nlohmann::json& value) {
    // Indexing a null value would turn it into a new table, and hasConfig would then report a
    // configuration that the server never sent.
    if (!config_->config.is_object()) {
        engine::log::warn(fmt::format("no server configuration to store \"{}\" in", name));
        return false;
    }
    config_->config[std::string(name)] = value;
    return true;
}

void ServerConfigStore::setAdditionalConfig(const nlohmann::json& table) { config_->additional = table; }
void ServerConfigStore::setLastConfigVersion(const nlohmann::json& revision) { config_->revision = revision; }
const nlohmann::json& ServerConfigStore::getConfigRevision() const { return config_->revision; }

bool ServerConfigStore::isFeatureEnabled(std::string_view name) const {
    const auto& value = engine::json::field(engine::json::field(config_->config, "featureEnabled"), name);
    // Only a real true switches a feature on; a missing entry, 1 or "true" means off, without a
    // warning.
    return value.is_boolean() && value.get<bool>();
}

bool ServerConfigStore::isMaxLevelFeatureActive() const { return isFeatureEnabled("max-level-layer"); }
bool ServerConfigStore::hasLobbyFavs() const { return !self().isZentrixApp() && isFeatureEnabled("lobby-favorites"); }
bool ServerConfigStore::isJourneyEnabled() const { return isFeatureEnabled("journeyEvent"); }
bool ServerConfigStore::isPremiumGamesDisabled() const { return isFeatureEnabled("premiumGamesDisabled"); }
bool ServerConfigStore::magicBonusBottomBarEnabled() const { return isFeatureEnabled("magicBonusBottomBar"); }

bool ServerConfigStore::isRealPrizeVuzidi() const {
    // Read from the additional table, so the answer outlasts resetConfigFields.
    const auto& value = engine::json::field(config_->additional, "prizesAllowed");
    return value.is_boolean() && value.get<bool>();
}

bool ServerConfigStore::isVkLoginCountryEnabled(std::string_view country) const {
    const auto& list = getConfigValue("vkLoginCountry");
    if (!list.is_array()) return false;
    for (const auto& entry : list) {
        // The comparison is exact, including upper and lower case. Entries that are not text are
        // passed over.
        if (entry.is_string() && entry.get_ref<const std::string&>() == country) return true;
    }
    return false;
}

std::int64_t ServerConfigStore::getMaxLevel() const {
    // The last argument is the answer when the setting is missing or no number; the level getters
    // below work the same way with their own defaults.
    return levelAt(getConfigValue("maxLevel"), "maxLevel", 10000);
}
std::int64_t ServerConfigStore::getLeagueMinLevel() const {
    return levelAt(getConfigValueSave("league::minLevel"), "league::minLevel", 30);
}
std::int64_t ServerConfigStore::getJackpotJourneyMinLevel() const {
    return levelAt(getConfigValueSave("jackpotjourney::minLevel"), "jackpotjourney::minLevel", 15);
}
std::int64_t ServerConfigStore::getJackpotWheelMinLevel() const {
    return levelAt(getConfigValueSave("jackpotwheel::minLevel"), "jackpotwheel::minLevel", 10);
}
std::int64_t ServerConfigStore::getRoadToVegasMinLevel() const {
    return levelAt(getConfigValueSave("roadtovegas::minLevel"), "roadtovegas::minLevel", 8);
}
std::int64_t ServerConfigStore::getMaxBetManiaMinLevel() const {
    return levelAt(getConfigValueSave("maxbetmania::minLevel"), "maxbetmania::minLevel", 5);
}
bool ServerConfigStore::getContinueButtonEnabled() const {
    return boolAt(getConfigValueSave("maxbetmania::continueButton"), "maxbetmania::continueButton", false);
}
bool ServerConfigStore::getRoadToVegasResetReal() const {
    return boolAt(getConfigValueSave("roadtovegas::resetRtvReal"), "roadtovegas::resetRtvReal", false);
}
std::string ServerConfigStore::getRoadToVegasResetShopId() const {
    return textAt(getConfigValueSave("roadtovegas::resetRtvShopId"), "roadtovegas::resetRtvShopId", "");
}
double ServerConfigStore::getRoadToVegasResetChipPrice() const {
    return numberAt(getConfigValueSave("roadtovegas::resetRtvChips"), "roadtovegas::resetRtvChips", 0, false);
}
std::string ServerConfigStore::getEventPriceId(std::string_view key) const {
    const auto& ids = getConfigValue("eventPrizeIds");
    // The key is part of the reported path, so each bad entry is logged under its own name. The
    // formatted text lives until the call returns, long enough for the view passed on.
    return textAt(engine::json::field(ids, key), fmt::format("eventPrizeIds::{}", key), "");
}
double ServerConfigStore::getNotificationDelay() const {
    // The last argument lets the server send this number as text; the Road to Vegas chip price
    // above does not allow that.
    return numberAt(getConfigValue("notification_delay"), "notification_delay", 0, true);
}
double ServerConfigStore::getDeleteTotalTime() const {
    return numberAt(getConfigValue("userDeleteTime"), "userDeleteTime", 604800, true);
}
double ServerConfigStore::getFeatureDownloadSize() const {
    return numberAt(getConfigValue("featureAutoDownloadSize"), "featureAutoDownloadSize", 4, true);
}
std::optional<std::string> ServerConfigStore::getFacebookAppId() const {
    const auto& id = getConfigValueSave("facebook::appId");
    if (id.is_string()) return id.get<std::string>();
    // An id sent as a whole number becomes its digits. There is no default to fall back on, so a
    // missing or mistyped id gives nullopt and the caller must handle it.
    if (id.is_number_integer() || id.is_number_unsigned()) return id.dump();
    if (!id.is_null()) mistyped("facebook::appId", id, "text");
    return std::nullopt;
}
double ServerConfigStore::getFirstPaymentMulti() const {
    // The 3 also applies before any additional table has arrived, and
    // PlayerStore::setUserAsPayuser computes with it.
    return numberAt(engine::json::field(config_->additional, "firstPaymentMultiplier"),
                    "additionalConfig::firstPaymentMultiplier", 3, true);
}
double ServerConfigStore::getLobbyJackpotLayerLevel() const {
    return numberAt(engine::json::field(config_->additional, "lobbyJackpotLayerLevel"),
                    "additionalConfig::lobbyJackpotLayerLevel", 0, true);
}

// The additional table is left alone, so the first-payment multiplier, the lobby jackpot level and
// the prize permission keep their values, while settings from the main table return to their
// defaults until the next setConfig.
void ServerConfigStore::resetConfigFields() {
    config_->config = nullptr;
    config_->revision = nullptr;
}
