/*
 * Keeps two JSON settings files and a set of named tables on disk, with the secrets of some tables
 * split off into the credential store. The settings files are read once, on first use, then served
 * from memory, and each setter writes its whole file again. storeTable takes the secrets out
 * before saving and loadTable puts them back, both guided by kSecretFields. The locale, start
 * counter and review methods build on the local settings.
 */
#include "src/manager/datamanager/LocalSettingsStore.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/credentials/CredentialStore.h"
#include "engine/files/FileSystem.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/localizationManager.h"
#include "utils/loadsave.h"

namespace {

// Fields of stored tables that are secrets, kept as credential entries.
struct SecretField {
    std::string_view table;
    std::array<const char*, 2> path;  // second key empty for a top-level field
    const char* entry;
};

// Storing, loading and deleting all walk this list, so one row covers a new secret in all three.
// The last column names the saved credential: changing it would leave entries already saved under
// the old name unread.
constexpr std::array<SecretField, 3> kSecretFields{{
    {"session", {"session", "id"}, "session.id"},
    {"autologin", {"password", ""}, "autologin.password"},
    {"autologin", {"token", ""}, "autologin.token"},
}};

// Finds the object that directly holds the secret: the table itself for a path of one key, else
// the nested object, such as table["session"] for the session id. With create set, a missing
// nested object is added; one that exists with another type is never replaced and gives null.
nlohmann::json* secretParent(nlohmann::json& table, const SecretField& field, bool create) {
    if (!table.is_object()) return nullptr;
    if (!*field.path[1]) return &table;
    auto it = table.find(field.path[0]);
    if (it == table.end()) {
        if (!create) return nullptr;
        return &(table[field.path[0]] = nlohmann::json::object());
    }
    return it->is_object() ? &*it : nullptr;
}

const char* secretKey(const SecretField& field) { return *field.path[1] ? field.path[1] : field.path[0]; }

// Takes the secret out of the table; nothing when it holds none.
std::optional<std::string> takeSecret(nlohmann::json& table, const SecretField& field) {
    nlohmann::json* parent = secretParent(table, field, false);
    if (!parent) return std::nullopt;
    auto it = parent->find(secretKey(field));
    if (it == parent->end()) return std::nullopt;
    std::optional<std::string> secret;
    if (it->is_string()) {
        secret = it->get<std::string>();
    } else if (it->is_number_integer() || it->is_number_unsigned()) {
        // A whole number is kept as its decimal text, so an id of 123 comes back from loadTable as
        // "123".
        secret = it->dump();
    }
    // An empty value (a token cleared at logout) is no secret and stays.
    if (secret && secret->empty()) return std::nullopt;
    // A value that is neither text nor a whole number is erased too but reported as no secret.
    parent->erase(it);
    return secret;
}

std::string tableFile(std::string_view name) { return fmt::format("{}.cfg", name); }

// The local date of the device without zero padding. It is only compared for equality, so it need
// not sort.
std::string todayText() {
    auto local = engine::toLocalTime(engine::runtime().deviceTime());
    return fmt::format("{}-{}-{}", local.year, local.month, local.day);
}

std::string asciiLowered(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Reads one settings file; an undecodable one is kept beside it for later
// inspection and the settings start empty.
nlohmann::json readSettingsFile(const char* fileName) {
    auto& files = engine::files();
    // No file yet is a normal first start, so nothing is logged.
    if (!files.exists(fileName, engine::BaseDir::Documents)) return nlohmann::json::object();
    auto text = files.read(fileName, engine::BaseDir::Documents);
    if (!text) {
        engine::log::error(fmt::format("{} cannot be read; the settings start empty", fileName));
        return nlohmann::json::object();
    }
    auto parsed = engine::json::parse(*text);
    // Valid JSON that is not an object is treated like an undecodable file, since the settings are
    // read by key.
    if (parsed && parsed->is_object()) return *parsed;
    std::string keep = fmt::format("{}.bad", fileName);
    // The copy has to be made now: the next setter writes the nearly empty settings over the
    // original file.
    if (files.write(keep, *text, engine::BaseDir::Documents)) {
        engine::log::warn(fmt::format("{} cannot be decoded; it was kept as {} and the settings start empty",
                                      fileName, keep));
    } else {
        engine::log::error(fmt::format("{} cannot be decoded and no copy could be kept; the settings start empty",
                                       fileName));
    }
    return nlohmann::json::object();
}

void writeSettingsFile(const char* fileName, const nlohmann::json& settings) {
    std::string text;
    // dump throws on text that is not valid UTF-8. Serializing before the file is touched leaves
    // the earlier file as it was.
    try {
        text = settings.dump();
    } catch (const nlohmann::json::exception&) {
        engine::log::error(fmt::format("{} holds text that is not UTF-8; it was not written", fileName));
        return;
    }
    if (!engine::files().write(fileName, text, engine::BaseDir::Documents)) {
        engine::log::error(fmt::format("{} could not be written", fileName));
    }
}

// Numeric text counts as a number and fractions are rounded, so "7.5" gives 8; anything else gives
// the fallback.
std::int64_t wholeNumber(const nlohmann::json& value, std::int64_t fallback) {
    auto number = jsonvalues::toNumber(value);
    return number ? jsonvalues::roundHalfUp(*number) : fallback;
}

// Counters read from the settings file may already stand at the largest whole number; they stay there.
std::int64_t wholeNumberPlus(const nlohmann::json& value, std::int64_t fallback, std::int64_t step) {
    std::int64_t sum = 0;
    // The steps passed in this code are positive, so an overflow can only be upwards and the
    // largest value is the right limit.
    if (__builtin_add_overflow(wholeNumber(value, fallback), step, &sum)) return INT64_MAX;
    return sum;
}

}  // namespace

struct LocalSettingsStore::State {
    bool loaded = false;
    nlohmann::json local = nlohmann::json::object();
    nlohmann::json asset = nlohmann::json::object();
    std::optional<std::string> countryCode;
    // Held in memory only; loadTable fills it in for a quick login.
    std::string quickPlayPassword;
};

LocalSettingsStore::LocalSettingsStore() : local_(std::make_unique<State>()) {}
LocalSettingsStore::~LocalSettingsStore() = default;

DataManager& LocalSettingsStore::self() { return static_cast<DataManager&>(*this); }

void LocalSettingsStore::loadSettings() {
    if (local_->loaded) return;
    // Set before reading, so the files are read once per object, and a failed read is not tried
    // again.
    local_->loaded = true;
    local_->local = readSettingsFile(kLocalConfigFile);
    local_->asset = readSettingsFile(kAssetConfigFile);
}

void LocalSettingsStore::writeLocalConfig() { writeSettingsFile(kLocalConfigFile, local_->local); }
void LocalSettingsStore::writeAssetConfig() { writeSettingsFile(kAssetConfigFile, local_->asset); }

// "chat" reads as false whatever is stored. Other keys give a copy, null when unset.
nlohmann::json LocalSettingsStore::getLocalConfigValue(std::string_view key) {
    if (key == "chat") return false;
    loadSettings();
    return engine::json::field(local_->local, key);
}

// Null removes the key. The whole file is written on each call, so code that changes several keys
// edits the held object and writes once.
void LocalSettingsStore::setLocalConfigValue(std::string_view key, const nlohmann::json& value) {
    loadSettings();
    if (value.is_null()) {
        local_->local.erase(std::string(key));
    } else {
        local_->local[std::string(key)] = value;
    }
    writeLocalConfig();
}

nlohmann::json LocalSettingsStore::getAssetConfigValue(std::string_view key) {
    loadSettings();
    return engine::json::field(local_->asset, key);
}

// Follows setLocalConfigValue, but for the asset file.
void LocalSettingsStore::setAssetConfigValue(std::string_view key, const nlohmann::json& value) {
    loadSettings();
    if (value.is_null()) {
        local_->asset.erase(std::string(key));
    } else {
        local_->asset[std::string(key)] = value;
    }
    writeAssetConfig();
}

bool LocalSettingsStore::storeTable(std::string_view name, const nlohmann::json& table) {
    return storeTable(name, nlohmann::json(table));
}

// Saves the secrets first and the file last. If the credential store does not answer, the call
// returns false before the file is written, so the previous table stays on disk.
bool LocalSettingsStore::storeTable(std::string_view name, nlohmann::json&& table) {
    nlohmann::json plain = std::move(table);
    auto& store = engine::credentials();
    for (const auto& field : kSecretFields) {
        if (field.table != name) continue;
        std::optional<std::string> secret = takeSecret(plain, field);
        engine::CredentialStatus status = engine::CredentialStatus::Ok;
        if (secret) {
            // Read first so that an unchanged secret is not written again.
            auto current = store.get(field.entry);
            if (current.status == engine::CredentialStatus::Unavailable) {
                status = current.status;
            } else if (!current.found() || current.secret != *secret) {
                status = store.set(field.entry, *secret);
            }
        } else {
            // A table without the secret also clears the saved entry; otherwise loadTable would
            // bring the old one back. A token cleared to empty text takes this path: the entry
            // goes and the empty text stays in the file.
            status = store.remove(field.entry);
        }
        if (status == engine::CredentialStatus::Unavailable) {
            engine::log::warn(fmt::format(
                "the table \"{}\" was not stored: the credential store did not answer, and it is not written over",
                name));
            return false;
        }
    }
    return loadsave::saveTable(std::move(plain), tableFile(name));
}

// Reads the table and puts the secrets back where storeTable took them out. A result that is not
// an object is handed on unchanged.
nlohmann::json LocalSettingsStore::loadTable(std::string_view name) {
    nlohmann::json table = loadsave::loadTable(tableFile(name));
    if (!table.is_object()) return table;
    auto& store = engine::credentials();
    for (const auto& field : kSecretFields) {
        if (field.table != name) continue;
        auto value = store.get(field.entry);
        if (!value.found()) continue;
        // The nested object is created when the file lacks it, so a saved secret still finds its
        // place.
        if (nlohmann::json* parent = secretParent(table, field, true)) (*parent)[secretKey(field)] = value.secret;
    }
    // Has to follow the merge above, because storeTable leaves no id in the file. An entry that
    // could not be read ends here as well, and the caller gets null instead of half a session.
    if (name == "session") {
        const auto& id = engine::json::field(engine::json::field(table, "session"), "id");
        if (!id.is_string() || id.get_ref<const std::string&>().empty()) {
            engine::log::info("the stored session has no session id; it counts as a session the server refused");
            return nullptr;
        }
    }
    // Fills in the remembered password only when neither the file nor the credential store gave
    // one. A password present as empty text counts as given and stays.
    if (name == "autologin" && engine::json::getString(table, "lastLoginType") == "quick" &&
        !table.contains("password") && !local_->quickPlayPassword.empty()) {
        table["password"] = local_->quickPlayPassword;
    }
    return table;
}

// The file is removed even when a credential entry could not be; that case is only logged.
void LocalSettingsStore::deleteTable(std::string_view name) {
    auto& store = engine::credentials();
    for (const auto& field : kSecretFields) {
        if (field.table != name) continue;
        if (store.remove(field.entry) == engine::CredentialStatus::Unavailable) {
            engine::log::warn(fmt::format("a credential entry of the table \"{}\" could not be removed now", name));
        }
    }
    engine::files().remove(tableFile(name), engine::BaseDir::Documents);
}

nlohmann::json LocalSettingsStore::getAutoLoginData() { return loadTable("autologin"); }

void LocalSettingsStore::setQuickPlayPassword(const std::string& password) { local_->quickPlayPassword = password; }

// Takes the first locale that is not empty from the stored setting, the device configuration and
// the device language, then checks it against the configured languages. With nothing stored, a
// device set to "fr" and the languages "en" and "de", the answer is "en". Without a configured
// list the localization manager picks the fallback.
std::string LocalSettingsStore::getLocale() {
    std::string locale;
    const auto stored = getLocalConfigValue("locale");
    if (stored.is_string()) locale = stored.get<std::string>();
    if (locale.empty()) locale = deviceConfig->getDeviceLocale();
    if (locale.empty()) locale = engine::runtime().device().language;
    const auto& languages = self().getConfigValue("languages");
    if (languages.is_array()) {
        // The comparison is exact, including case; setLocale lowers the text before storing it.
        bool listed = std::any_of(languages.begin(), languages.end(),
                                  [&](const nlohmann::json& entry) { return entry == locale; });
        return listed ? locale : "en";
    }
    return LocalizationManager::getCheckFallbackLocale(locale);
}

// The short lowered form is stored, while the connection manager gets the long form. No locale
// leaves both unchanged.
void LocalSettingsStore::setLocale(const std::optional<std::string>& locale) {
    if (!locale) return;
    std::string lowered = asciiLowered(*locale);
    setLocalConfigValue("locale", lowered);
    connectionManager->setLocale(LocalizationManager::localeShortToLong(lowered));
}

std::vector<std::string> LocalSettingsStore::getSupportedLocales() const {
    std::vector<std::string> locales;
    // self() is not const, so this const method makes its own cast.
    const auto& languages = static_cast<const DataManager&>(*this).getConfigValue("languages");
    if (!languages.is_array()) return locales;
    for (const auto& entry : languages) {
        if (entry.is_string()) locales.push_back(entry.get<std::string>());
    }
    return locales;
}

// A code set through setCountryCode wins and comes back with its case unchanged; the device region
// is lowered.
std::string LocalSettingsStore::getCountryCode() const {
    if (local_->countryCode) return *local_->countryCode;
    return asciiLowered(engine::runtime().device().region);
}

void LocalSettingsStore::setCountryCode(const std::string& code) { local_->countryCode = code; }

// With no counter stored yet, the first start stores 1.
void LocalSettingsStore::countAppStart() {
    setLocalConfigValue("appStartCounter", wholeNumberPlus(getLocalConfigValue("appStartCounter"), 0, 1));
}

std::int64_t LocalSettingsStore::getAppStartCounter() {
    return wholeNumber(getLocalConfigValue("appStartCounter"), 0);
}

// Gives the start count at which a review is due: 4 while nothing is stored. With the reset
// setting present and a version other than the last recorded one, the due count moves to four
// starts from now: at a counter of 20 it becomes 24.
std::int64_t LocalSettingsStore::getAppStartCountForReview() {
    const auto due = getLocalConfigValue("nextAppStartCountForReview");
    if (due.is_null()) return 4;
    const auto& reset = self().getConfigValue("reset_feedback_with_new_version");
    const std::string version = self().getVersion();
    if (!reset.is_null() && getLocalConfigValue("lastReviewVersion") != nlohmann::json(version)) {
        loadSettings();
        local_->local["nextAppStartCountForReview"] = wholeNumberPlus(getLocalConfigValue("appStartCounter"), 1, 4);
        // Recording the version makes the move happen once per version; without it each call would
        // push the due count further away.
        local_->local["lastReviewVersion"] = version;
        writeLocalConfig();
    }
    return wholeNumber(getLocalConfigValue("nextAppStartCountForReview"), 4);
}

// After a review the due count is -1, which a counter rising from 0 does not reach. Otherwise the
// next request waits ten more starts: at a counter of 12 it becomes 22.
void LocalSettingsStore::updateNextAppStartCountForReview(bool reviewed) {
    loadSettings();
    if (reviewed) {
        local_->local["nextAppStartCountForReview"] = -1;
        local_->local["lastReviewVersion"] = self().getVersion();
    } else {
        local_->local["nextAppStartCountForReview"] = wholeNumberPlus(getLocalConfigValue("appStartCounter"), 0, 10);
    }
    writeLocalConfig();
}

// Counts as well as reads: the first call on a day gives 1, the second 2, and a changed device
// date starts again at 1. Call it once per start to be counted.
std::int64_t LocalSettingsStore::getStartCounter() {
    loadSettings();
    std::string today = todayText();
    std::int64_t count = 1;
    if (getLocalConfigValue("startDate") == nlohmann::json(today)) {
        count = wholeNumberPlus(getLocalConfigValue("startCounter"), 0, 1);
    }
    // Date and count are set together and written once, so the file does not pair a new date with
    // an old count.
    local_->local["startDate"] = today;
    local_->local["startCounter"] = count;
    writeLocalConfig();
    return count;
}

// Stored as given; null removes the setting.
void LocalSettingsStore::setZado2VizovSplash(const nlohmann::json& onOff) {
    setLocalConfigValue("zado2vizov_splash_off", onOff);
}

void LocalSettingsStore::setZado2VizovTimeout(const nlohmann::json& onOff) {
    setLocalConfigValue("zado2vizov_timeout_off", onOff);
}

// Only the country code override goes, so getCountryCode answers with the device region again. The
// settings in memory and on disk and the quick play password stay.
void LocalSettingsStore::resetLocalFields() { local_->countryCode.reset(); }
