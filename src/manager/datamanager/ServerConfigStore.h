#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class DataManager;

// The server's app configuration with its feature flags and the additional
// configuration. Every getter has a fixed default for when the server is
// silent; a value of the wrong type gives that default and one log line.
// Part of dataManager.
class ServerConfigStore {
public:
    ServerConfigStore();
    ~ServerConfigStore();

    // A device-init or heartbeat reply: its deviceId, config (replaced even
    // when absent), additionalConfig and the inventory item configuration.
    void setConfig(const nlohmann::json& reply);
    bool hasConfig() const;
    // The whole configuration table; null without one.
    const nlohmann::json& getConfig() const;
    // The configuration's value under name; null without a configuration.
    const nlohmann::json& getConfigValue(std::string_view name) const;
    // Walks "a::b::c" (runs of colons separate keys, empty parts are
    // skipped); null when a key is missing or a step is not a table.
    const nlohmann::json& getConfigValueSave(std::string_view path) const;
    // Puts value under name in the held configuration (a screen filling in
    // a table the server left out); false, storing nothing, without one.
    bool setConfigValue(std::string_view name, const nlohmann::json& value);
    void setAdditionalConfig(const nlohmann::json& table);
    void setLastConfigVersion(const nlohmann::json& revision);
    const nlohmann::json& getConfigRevision() const;

    // True only for the boolean true under featureEnabled[name].
    bool isFeatureEnabled(std::string_view name) const;

    bool isMaxLevelFeatureActive() const;
    bool hasLobbyFavs() const;
    bool isJourneyEnabled() const;
    bool isPremiumGamesDisabled() const;
    bool magicBonusBottomBarEnabled() const;
    bool isRealPrizeVuzidi() const;
    bool isVkLoginCountryEnabled(std::string_view country) const;

    std::int64_t getMaxLevel() const;
    std::int64_t getLeagueMinLevel() const;
    std::int64_t getJackpotJourneyMinLevel() const;
    std::int64_t getJackpotWheelMinLevel() const;
    std::int64_t getRoadToVegasMinLevel() const;
    std::int64_t getMaxBetManiaMinLevel() const;
    bool getContinueButtonEnabled() const;
    bool getRoadToVegasResetReal() const;
    std::string getRoadToVegasResetShopId() const;
    double getRoadToVegasResetChipPrice() const;
    std::string getEventPriceId(std::string_view key) const;
    double getNotificationDelay() const;
    double getDeleteTotalTime() const;
    double getFeatureDownloadSize() const;
    std::optional<std::string> getFacebookAppId() const;
    double getFirstPaymentMulti() const;
    double getLobbyJackpotLayerLevel() const;

protected:
    void resetConfigFields();  // the configuration and its revision; the additional one stays

private:
    struct State;
    std::unique_ptr<State> config_;

    const DataManager& self() const;
    DataManager& self();
};
