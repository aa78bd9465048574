/*
 * Keeps the feature packs' bookkeeping in the asset settings and derives from it what a download
 * or an unpack needs. A fresh record is built from name, version, scale and theme bundle, stored
 * under the name it carries, and later read back for its file name, target and cache key. Archive
 * entries pass one filter before unpacking and another before they are listed. The pack list also
 * feeds the path test of the image and sound lookups, so storing a new name updates both.
 */
#include "src/manager/assetpacks/PackStore.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/FeaturePackAssets.h"
#include "src/manager/assetpacks/PackSettings.h"
#include "src/manager/cdnManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/themeManager.h"

using nlohmann::json;

namespace packs {

namespace {

constexpr const char* kContext = "assetConfig.json";
constexpr const char* kPackFolder = "featurepacks/";

// Anything but an array gives an empty list, and items that are not strings are skipped, so a
// damaged setting costs entries rather than raising an error.
std::vector<std::string> stringsOf(const json& value) {
    std::vector<std::string> out;
    if (!value.is_array()) return out;
    for (const auto& item : value) {
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace

std::vector<std::string> packList() { return stringsOf(dataManager->getAssetConfigValue(kPackListKey)); }

// storeRecord announces a name only when it is new to the list; names already stored by an earlier
// run reach the path test through this call.
void publishPackNames() {
    for (const auto& name : packList()) featurePackAssets->addPackName(name);
}

json storedRecord(const std::string& name) {
    json record = dataManager->getAssetConfigValue(kRecordKeyPrefix + name);
    return record.is_object() ? record : json();
}

// A record without a featureName has no key to be stored under and is dropped.
void storeRecord(const json& record) {
    const std::string name = featureName(record);
    if (name.empty()) return;
    dataManager->setAssetConfigValue(kRecordKeyPrefix + name, record);
    auto list = packList();
    if (std::find(list.begin(), list.end(), name) == list.end()) {
        list.push_back(name);
        dataManager->setAssetConfigValue(kPackListKey, list);
        featurePackAssets->addPackName(name);
    }
}

// Writing null is enough to remove both: storedRecord and entryList read a null as nothing stored.
void forgetPack(const std::string& name) {
    dataManager->setAssetConfigValue(kEntryListKeyPrefix + name, nullptr);
    dataManager->setAssetConfigValue(kRecordKeyPrefix + name, nullptr);
}

std::vector<std::string> entryList(const std::string& name) {
    return stringsOf(dataManager->getAssetConfigValue(kEntryListKeyPrefix + name));
}

void storeEntryList(const std::string& name, const std::vector<std::string>& entries) {
    dataManager->setAssetConfigValue(kEntryListKeyPrefix + name, entries);
}

bool isArchiveLitter(std::string_view entry) {
    if (entry.starts_with("__MACOSX/") || entry.find("/__MACOSX/") != std::string_view::npos) return true;
    // Without its closing slash a folder entry is judged by its last segment like a file:
    // "loyalty/.DS_Store/" and "loyalty/.DS_Store" both count.
    if (entry.ends_with('/')) entry.remove_suffix(1);
    const auto slash = entry.rfind('/');
    return entry.substr(slash == std::string_view::npos ? 0 : slash + 1) == ".DS_Store";
}

// An archive of nothing but litter gives an empty list, which is distinct from the nothing
// returned for a refusal.
std::optional<std::vector<std::string>> entriesInsidePack(const std::string& name,
                                                          const std::vector<std::string>& archiveEntries) {
    const std::string topFolder = name + "/";
    std::vector<std::string> inside;
    for (const auto& entry : archiveEntries) {
        if (isArchiveLitter(entry)) continue;
        // The slash in the prefix keeps "loyalty2/bg.png" out of the pack "loyalty". The bare
        // entry "loyalty/" passes here and is dropped later by keptEntries.
        if (!entry.starts_with(topFolder)) {
            engine::log::warn(fmt::format("pack {}: the entry \"{}\" lies outside the folder {}; the pack is refused",
                                          name, entry.substr(0, 200), topFolder));
            return std::nullopt;
        }
        inside.push_back(entry);
    }
    return inside;
}

std::vector<std::string> keptEntries(const std::string& name, const std::vector<std::string>& unpacked) {
    const std::string topFolder = name + "/";
    std::vector<std::string> kept;
    for (const auto& entry : unpacked) {
        if (isArchiveLitter(entry)) continue;
        if (entry == topFolder) continue;
        kept.push_back(entry);
    }
    return kept;
}

json createNewFeatureInfo(const std::string& name, const std::string& version) {
    const std::string scale = currentAssetScale();
    std::string middle = version.empty() ? std::string() : "_" + version;
    const std::string bundle = themeManager->getCurrentAssetSetting().hd_asset_feature_bundle;
    // A theme's bundle name takes the place of the version in the file name; the record's version
    // field is still set. Without a bundle, "loyalty" in version "3" and an empty scale give
    // "loyalty_3.zip".
    if (!bundle.empty()) middle = bundle + "_";
    const std::string file = name + middle + scale + ".zip";

    json record = {{"featureName", name}, {"assetScale", scale}, {"fileName", file}};
    if (!version.empty()) record["version"] = version;
    // The target is a relative content path in release builds and a full address in the others;
    // cacheKey depends on the same distinction.
    record["fileTarget"] = fromContentDelivery()
                               ? kPackFolder + file
                               : packSettings->developmentStorageUrl + "mobile/app/" + kPackFolder + file;
    return record;
}

std::string featureName(const json& record) { return engine::json::getString(record, "featureName", "", kContext); }
std::string fileName(const json& record) { return engine::json::getString(record, "fileName", "", kContext); }
std::string fileTarget(const json& record) { return engine::json::getString(record, "fileTarget", "", kContext); }
std::string assetScale(const json& record) { return engine::json::getString(record, "assetScale", "", kContext); }

// The version may be stored as text or as a number; a number comes back as its text, so 3 and "3"
// compare equal.
std::optional<std::string> version(const json& record) {
    const json& value = engine::json::field(record, "version");
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

bool flag(const json& record, const char* field) { return engine::json::getBool(record, field, false, kContext); }

std::string currentAssetScale() {
    std::string suffix = packSettings->imageSuffix;
    if (!suffix.empty() && suffix.front() == '@') suffix.erase(0, 1);
    return suffix;
}

bool fromContentDelivery() { return appConfig->isReleaseBuild; }

std::string cacheKey(const json& record) {
    // The key is formed from the file name here, because a release record's target is only the
    // relative path.
    if (fromContentDelivery()) return cdnManager->createUrlWithoutParam(kPackFolder + fileName(record));
    return fileTarget(record);
}

}  // namespace packs
