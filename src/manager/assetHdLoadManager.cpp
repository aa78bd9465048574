/*
 * Keeps one pack of "@4x" images matching the app version: downloads its zip, unpacks it, checks
 * the files and re-extracts lost ones. init picks the path, and each path ends in report, which
 * hands a code to the waiting callback. The asset config holds the pack's version and file list,
 * and these decide between download, unpack and repair on the next start. The version is written
 * after the download and the list only after a full unpack, so a version without a list means the
 * unpack is still owed. Single-file repairs run beside this on their own queue and timer.
 */
#include "src/manager/assetHdLoadManager.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/zip/Unzip.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/assetpacks/PackSettings.h"
#include "src/manager/cdnManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/persistantManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/persistant/PersistentFileDownload.h"

using nlohmann::json;

engine::Global<AssetHdLoadManager> assetHdLoadManager;

namespace {

// The key ending in "num" holds the version as text and the one ending in "str" holds the computed
// number. Stored configs depend on these exact strings, so swapping them would make storedVersion
// reject the number it then finds.
constexpr const char* kVersionTextKey = "hdassetversionnum";
constexpr const char* kVersionNumberKey = "hdassetversionstr";
constexpr const char* kListKey = "hdassetlist";
constexpr const char* kPackFolder = "asset4x/";
constexpr std::int64_t kUnpackDelayMs = 150;
constexpr std::int64_t kRepairDelayMs = 3000;
constexpr std::int64_t kRepairAgainMs = 1000;

void breadcrumb(const std::string& text) { apteligentManager->logBreadcrump(text); }

// Accepts a string only when all of it is one integer: "12" gives 12, while "", "12a" and values
// too large for 64 bits give nothing.
std::optional<std::int64_t> number(const std::string& text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Splits at dots and pads to at least three parts, so callers may index 0 to 2 unchecked: "1.4"
// becomes "1", "4", "". Further parts are kept but not read here.
std::vector<std::string> parts(const std::string& version) {
    std::vector<std::string> out(1);
    for (char c : version) {
        if (c == '.') {
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    while (out.size() < 3) out.emplace_back();
    return out;
}

// The second test drops the metadata entries macOS adds to zips, whose names can also contain
// "@4x".
bool isHdName(const std::string& name) {
    return name.find("@4x") != std::string::npos && name.find("__MACOSX/") == std::string::npos;
}

}  // namespace

AssetHdLoadManager::AssetHdLoadManager() = default;

// Pending timers are cancelled here; downloads and unzips still under way find their weak alive_
// pointer expired and do not touch the object.
AssetHdLoadManager::~AssetHdLoadManager() {
    engine::runtime().cancelTimer(unpackTimer_);
    engine::runtime().cancelTimer(repairTimer_);
}

// Packs the version into one comparable number: "1.12.3" gives 1012003. Order holds only while the
// second and third parts stay below 1000; an unreadable part counts as 0.
std::int64_t AssetHdLoadManager::numericVersion(const std::string& version) {
    const auto p = parts(version);
    return number(p[0]).value_or(0) * 1000000 + number(p[1]).value_or(0) * 1000 + number(p[2]).value_or(0);
}

// The current theme's bundle is part of the name, so the same version gives a different zip, and a
// different cache key, under another bundle. Version "1.2.3" with bundle "x" ends in
// "_hd_assets_x_1002003.zip".
std::string AssetHdLoadManager::zipFileName(const std::string& version) const {
    const std::string platform = deviceConfig->isSimulator() ? appConfig->defaultPlatform : deviceConfig->getPlatform();
    std::string bundle = themeManager->getCurrentAssetSetting().hd_asset_bundle;
    if (!bundle.empty()) bundle += "_";
    return fmt::format("{}_hd_assets_{}{}.zip", platform, bundle, numericVersion(version));
}

std::string AssetHdLoadManager::location(const std::string& version) const {
    if (appConfig->isReleaseBuild) return kPackFolder + zipFileName(version);
    return packSettings->developmentStorageUrl + "mobile/app/" + kPackFolder + zipFileName(version);
}

// Cache lookups and deletions of the zip all go through this key. Release builds turn the relative
// location into a CDN address first, while other builds already have a full address.
std::string AssetHdLoadManager::cacheKey(const std::string& version) const {
    if (appConfig->isReleaseBuild) return cdnManager->createUrlWithoutParam(location(version));
    return location(version);
}

// An index entry alone is not enough, since the file behind it may have gone from disk.
bool AssetHdLoadManager::zipCached(const std::string& version) const {
    auto entry = persistantManager->getFileFromCacheWithoutOnlineCheck(cacheKey(version));
    return entry && CacheIndex::fileExists(entry->file.fileName);
}

// An empty string or a value of another type counts as no pack.
std::optional<std::string> AssetHdLoadManager::storedVersion() const {
    const json value = dataManager->getAssetConfigValue(kVersionTextKey);
    if (value.is_string() && !value.get<std::string>().empty()) return value.get<std::string>();
    return std::nullopt;
}

std::vector<std::string> AssetHdLoadManager::storedList() const {
    std::vector<std::string> out;
    const json value = dataManager->getAssetConfigValue(kListKey);
    if (!value.is_array()) return out;
    for (const auto& item : value) {
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
    return out;
}

// Forgets the records only; unpacked files and the zip stay. Code that still needs the stored
// version to find the zip must run before this.
void AssetHdLoadManager::clearStored() {
    dataManager->setAssetConfigValue(kListKey, nullptr);
    dataManager->setAssetConfigValue(kVersionTextKey, nullptr);
    dataManager->setAssetConfigValue(kVersionNumberKey, nullptr);
}

bool AssetHdLoadManager::checkZipFileExists() const {
    auto version = storedVersion();
    return version && zipCached(*version);
}

// Looks at the records alone and does not test whether the files are still on disk.
bool AssetHdLoadManager::hasHDDataLoaded() const { return storedVersion() && !storedList().empty(); }

// The callback runs at most once per init; a further report finds it empty and only logs.
void AssetHdLoadManager::report(int code) {
    breadcrumb(fmt::format("HDLoader CallbackReady state:{}", code));
    if (code != kReady) engine::log::error(fmt::format("HD Loader finished with code {}", code));
    // Moved out: the callback may start the next init.
    auto onComplete = std::move(onComplete_);
    onComplete_ = {};
    if (onComplete) onComplete(code);
}

void AssetHdLoadManager::progress(const std::string& type, const engine::net::HttpProgress& data) {
    // Called through a copy, so a listener that replaces progress_ does not destroy the function
    // being run.
    auto fn = progress_;
    if (fn) fn(type, data);
}

void AssetHdLoadManager::init(CompleteFn onComplete) {
    onComplete_ = std::move(onComplete);
    const bool needed = packSettings->imageSuffix == "@4x";
    breadcrumb(std::string("HD Loader need HD assets:") + (needed ? "true" : "false"));
    if (!needed) return report(kReady);
    if (updateNeeded()) return loadAssetZipFile(dataManager->getVersion());
    checkInternalAssets();
}

bool AssetHdLoadManager::updateNeeded() {
    auto stored = storedVersion();
    if (!stored) return true;
    const std::string app = dataManager->getVersion();
    if (*stored == app) return false;
    const auto a = parts(*stored), b = parts(app);
    if (number(a[0]) != number(b[0]) || number(a[1]) != number(b[1])) removeCurrentPack();
    return true;
}

void AssetHdLoadManager::loadAssetZipFile(const std::string& version) {
    const std::string v = version.empty() ? dataManager->getVersion() : version;
    if (!deviceConfig->isWifiConnection()) {
        breadcrumb("HD Loader - No WIFI");
        // Without Wi-Fi the load ends as ready, so the caller goes on with whatever files are
        // there.
        return report(kReady);
    }
    // Records without their zip could not be repaired from, so they are dropped and the coming
    // download counts as a first one.
    if (!checkZipFileExists()) clearStored();
    loadingVersion_ = v;
    const std::string address = location(v);
    breadcrumb("HD Loader loadAssetZipFile:" + address);
    std::weak_ptr<int> alive = alive_;
    PersistentFileDownload download;  // the fetch keeps itself alive
    download.setProgressCallbackFunc([this, alive](const engine::net::HttpProgress& event) {
        if (!alive.expired()) progress("download", event);
    });
    download.getPersistentFileASync(
        address,
        [this, alive, v](const std::string&, engine::BaseDir) {
            if (alive.expired()) return;
            // Must come before the new version is stored, because removeCurrentPack finds the old
            // zip through the stored version. It also clears the old file list, so an interrupted
            // unpack is noticed on the next start.
            if (storedVersion() != v) removeCurrentPack();
            dataManager->setAssetConfigValue(kVersionTextKey, v);
            dataManager->setAssetConfigValue(kVersionNumberKey, numericVersion(v));
            engine::runtime().cancelTimer(unpackTimer_);
            unpackTimer_ = engine::runtime().performWithDelay(kUnpackDelayMs, [this, alive](const auto&) {
                if (!alive.expired()) fullUnpack();
            });
        },
        [this, alive, v](const std::string&, const engine::net::HttpResult&) {
            if (!alive.expired()) fallback(v);
        },
        appConfig->isReleaseBuild, true);
}

void AssetHdLoadManager::fullUnpack() {
    // Capturing this alone is enough, as unCompressAssetZipFile checks alive_ before it calls the
    // listener. After a failure the list is not written, and with an empty list the next check
    // unpacks the cached zip again.
    unCompressAssetZipFile(std::nullopt, [this](const engine::zip::UnzipResult& result) {
        if (result.isError) {
            engine::log::warn("HD Loader unpack failed: " + result.reason);
            return report(kUnpackFailed);
        }
        std::vector<std::string> kept;
        for (const auto& name : result.names) {
            if (isHdName(name)) kept.push_back(name);
        }
        dataManager->setAssetConfigValue(kListKey, kept);
        progress("finished");
        report(kReady);
    });
}

// Chooses the cheapest way to a complete pack: nothing when all listed files exist, an unpack of
// just the missing ones while the zip is cached, otherwise a new download. An empty list means no
// full unpack was recorded, so all of the zip is unpacked.
void AssetHdLoadManager::checkInternalAssets() {
    const auto list = storedList();
    if (list.empty()) {
        if (checkZipFileExists()) {
            breadcrumb("HD Loader checkAllInternalAssets: unCompressAssetZipFile");
            return fullUnpack();
        }
        breadcrumb("HD Loader checkAllInternalAssets: loadAssetZipFile");
        removeCurrentPack();
        return loadAssetZipFile();
    }
    progress("checkAssets");
    std::vector<std::string> missing;
    for (const auto& name : list) {
        if (!engine::files().exists(name, getDirectory())) missing.push_back(name);
    }
    if (missing.empty()) {
        breadcrumb("HD Loader checkAllInternalAssets: Ready");
        return report(kReady);
    }
    if (!checkZipFileExists()) {
        breadcrumb("HD Loader checkAllInternalAssets: loadAssetZipFile");
        return loadAssetZipFile();
    }
    breadcrumb("HD Loader checkAllInternalAssets: unCompressAssetZipFile missing files");
    unCompressAssetZipFile(missing, [this](const engine::zip::UnzipResult& result) {
        if (result.isError) return report(kRepairFailed);
        progress("finished");
        report(kReady);
    });
}

// Steps down one patch per failed download: after 1.4.2 it tries 1.4.1, then 1.4.0, then reports
// kNoFallback. A stored pack at or above the lower version is used instead of downloading, so with
// 1.4.1 stored a failed 1.4.2 ends in a check of 1.4.1.
void AssetHdLoadManager::fallback(const std::string& failedVersion) {
    const auto p = parts(failedVersion);
    const auto patch = number(p[2]);
    if (!patch || *patch <= 0) return report(kNoFallback);
    const std::string lower = fmt::format("{}.{}.{}", p[0], p[1], *patch - 1);
    auto stored = storedVersion();
    if (!stored || numericVersion(*stored) < numericVersion(lower)) return loadAssetZipFile(lower);
    // With the zip present, checkInternalAssets can only unpack or report, so it cannot start a
    // download that would fail back into here.
    if (checkZipFileExists()) return checkInternalAssets();
    loadAssetZipFile(lower);
}

void AssetHdLoadManager::removeCurrentPack() {
    engine::files().removeTree(kFolder, getDirectory());
    // The key is built from the stored version, so the zip has to be deleted before the records
    // are cleared.
    if (auto version = storedVersion()) persistantManager->deletePersistFile(cacheKey(*version));
    clearStored();
}

// No fileList means the whole zip. When the zip is not cached this reports kZipNotCached itself
// and the listener never runs, so callers must not wait for it.
void AssetHdLoadManager::unCompressAssetZipFile(std::optional<std::vector<std::string>> fileList, UnzipFn listener) {
    auto version = storedVersion();
    auto entry = version ? persistantManager->getFileFromCacheWithoutOnlineCheck(cacheKey(*version)) : std::nullopt;
    auto archive = entry && CacheIndex::fileExists(entry->file.fileName)
                       ? engine::files().pathFor(entry->file.fileName, persistantManager->getPersistRootDirectory())
                       : std::nullopt;
    if (!archive) return report(kZipNotCached);
    progress("unzip");
    std::weak_ptr<int> alive = alive_;
    (void)engine::zip::unzip(*archive, engine::files().folder(getDirectory()), std::move(fileList),
                             [alive, listener = std::move(listener)](const engine::zip::UnzipResult& result) {
                                 if (!alive.expired() && listener) listener(result);
                             });
}

// True means the file was queued, not that it is restored. Names outside the stored list are
// refused.
bool AssetHdLoadManager::repairHDFile(const std::string& name) {
    const auto list = storedList();
    if (!checkZipFileExists() || std::find(list.begin(), list.end(), name) == list.end()) return false;
    breadcrumb("HD Loader repair file:" + name);
    repairQueue_.push_back(name);
    // Each request restarts the 3000 ms wait, so a burst of missing files ends up in one unzip.
    engine::runtime().cancelTimer(repairTimer_);
    std::weak_ptr<int> alive = alive_;
    repairTimer_ = engine::runtime().performWithDelay(kRepairDelayMs, [this, alive](const auto&) {
        if (!alive.expired()) runRepairs();
    });
    return true;
}

// One repair runs at a time; names queued meanwhile stay for the next round. It looks up the zip
// itself instead of calling unCompressAssetZipFile, so neither the init callback nor the progress
// listener hears of repairs.
void AssetHdLoadManager::runRepairs() {
    if (repairRunning_ || repairQueue_.empty()) return;
    repairRunning_ = true;
    auto files = std::move(repairQueue_);
    repairQueue_.clear();
    std::weak_ptr<int> alive = alive_;
    auto version = storedVersion();
    auto entry = version ? persistantManager->getFileFromCacheWithoutOnlineCheck(cacheKey(*version)) : std::nullopt;
    auto archive = entry ? engine::files().pathFor(entry->file.fileName, persistantManager->getPersistRootDirectory())
                         : std::nullopt;
    auto onResult = [this, alive](const engine::zip::UnzipResult& result) {
        if (alive.expired()) return;
        // Reset before the error check, or one failed unzip would block all later repairs. After
        // an error no new round is armed, and names still queued wait for the next repairHDFile.
        repairRunning_ = false;
        if (result.isError) {
            breadcrumb("HD Loader - ERROR onFileRepairListener");
            engine::log::error("HD Loader - ERROR onFileRepairListener: " + result.reason);
            return;
        }
        repairTimer_ = engine::runtime().performWithDelay(kRepairAgainMs, [this, alive](const auto&) {
            if (!alive.expired()) runRepairs();
        });
    };
    // A missing zip goes through onResult as an error too, so repairRunning_ is released on this
    // path as well.
    if (!archive) return onResult({true, {}, "the HD pack's zip is not in the cache"});
    (void)engine::zip::unzip(*archive, engine::files().folder(getDirectory()), std::move(files), onResult);
}
