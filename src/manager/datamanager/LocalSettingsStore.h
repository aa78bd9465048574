#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class DataManager;

// What the app keeps on the device between runs: the local settings
// ("localConfig.json"), the asset settings ("assetConfig.json") and the
// stored tables ("<name>.cfg"), with the locale, the country code and the
// app-start counters on top. Secrets of the login tables (the session id,
// access tokens, passwords) go to the engine's credential store, never into
// the files. Part of dataManager.
class LocalSettingsStore {
public:
    static constexpr const char* kLocalConfigFile = "localConfig.json";
    static constexpr const char* kAssetConfigFile = "assetConfig.json";

    LocalSettingsStore();
    ~LocalSettingsStore();

    // Reads both settings files; done at the latest on first use, so a change
    // never writes an empty object over settings not yet read.
    void loadSettings();

    // The value under key, null when unset; "chat" always answers false.
    nlohmann::json getLocalConfigValue(std::string_view key);
    // Stores the value (null removes the key) and rewrites the file.
    void setLocalConfigValue(std::string_view key, const nlohmann::json& value);
    nlohmann::json getAssetConfigValue(std::string_view key);
    void setAssetConfigValue(std::string_view key, const nlohmann::json& value);

    // Writes "<name>.cfg" (mode 0600) together with the table's credential
    // entries; false, writing nothing, when the credential store does not
    // answer. Storing null leaves a table that reads back as nothing.
    bool storeTable(std::string_view name, const nlohmann::json& table);
    bool storeTable(std::string_view name, nlohmann::json&& table);  // without a copy
    // The table merged with its credential entries; null when none is stored.
    // A "session" whose id entry is missing reads as nothing (the server would
    // refuse it); a "quick" auto-login record without its password entry gets
    // the quick-play password setting.
    nlohmann::json loadTable(std::string_view name);
    // Removes the file and the table's credential entries.
    void deleteTable(std::string_view name);
    nlohmann::json getAutoLoginData();
    // The password of every quick-play account of this build (a build setting).
    void setQuickPlayPassword(const std::string& password);

    // --- Locale and country ---------------------------------------------------
    std::string getLocale();
    // Stores the lower-cased locale and tells the server its long form.
    void setLocale(const std::optional<std::string>& locale);
    std::vector<std::string> getSupportedLocales() const;
    std::string getCountryCode() const;
    void setCountryCode(const std::string& code);

    // --- Counters and flags ---------------------------------------------------
    void countAppStart();
    std::int64_t getAppStartCounter();
    std::int64_t getAppStartCountForReview();
    void updateNextAppStartCountForReview(bool reviewed);
    // Calls on the current local date, counted across runs.
    std::int64_t getStartCounter();
    void setZado2VizovSplash(const nlohmann::json& onOff);
    void setZado2VizovTimeout(const nlohmann::json& onOff);

protected:
    void resetLocalFields();  // the country code; the settings stay

private:
    struct State;
    std::unique_ptr<State> local_;

    DataManager& self();
    void writeLocalConfig();
    void writeAssetConfig();
};
