/*
 * Brings feature packs onto the device, one load at a time: it downloads a pack's zip, unpacks it
 * into the temporary folder and checks that its files are there. initFeature compares the stored
 * record with the files and picks the way: done already, download, full unpack of the cached zip
 * or repair of single files. The running load lives in current_, and the asynchronous steps carry
 * its serial number, so a late answer of an ended load is ignored. complete ends a load and frees
 * the manager for the next one. Beside the loads, a version check walks the known packs and marks
 * those whose file on the server has changed.
 */
#include "src/manager/assetFeatureLoadManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "engine/zip/Unzip.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/assetManager/FeaturePackAssets.h"
#include "src/manager/assetpacks/PackNames.h"
#include "src/manager/assetpacks/PackStore.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/persistantManager.h"
#include "src/manager/persistant/PersistentFileDownload.h"

using nlohmann::json;

engine::Global<AssetFeatureLoadManager> assetFeatureLoadManager;

namespace {

void breadcrumb(const std::string& text) { apteligentManager->logBreadcrump(text); }

// The cached zip of a record as the file cache lists it, when its file is there.
std::optional<CacheEntry> cachedZip(const json& record) {
    // An entry in the cache index is not enough: the file itself must exist too, otherwise the
    // pack counts as not downloaded.
    if (packs::fileName(record).empty()) return std::nullopt;
    auto entry = persistantManager->getFileFromCacheWithoutOnlineCheck(packs::cacheKey(record));
    if (!entry || !CacheIndex::fileExists(entry->file.fileName)) return std::nullopt;
    return entry;
}

// The answer for a pack that nothing is known about. It asks for the zip and not for a repair,
// since there are no unpacked files to compare yet.
json freshAnswer(const json& record) {
    return {{"featureInfo", record},        {"zipFileExists", false},      {"brokenFiles", json::array()},
            {"fileVersionChanged", false},  {"needRepairFiles", false},    {"needLoadingZipFile", true},
            {"ready", false},               {"forceLoadingZipFile", false}};
}

std::vector<std::string> stringsOf(const json& value) {
    std::vector<std::string> out;
    for (const auto& item : value) {
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace

AssetFeatureLoadManager::AssetFeatureLoadManager() = default;

// Cancels the waiting step. Downloads, head requests and unpacking cannot be stopped from here;
// their callbacks find alive_ expired instead.
AssetFeatureLoadManager::~AssetFeatureLoadManager() { engine::runtime().cancelTimer(stepTimer_); }

std::string AssetFeatureLoadManager::cleanupName(std::string_view name) { return packs::cleanupName(name); }

bool AssetFeatureLoadManager::isFeatureLoading() const { return current_ != nullptr; }

// Gives null both for an unusable name and for a pack without a record, so callers have one case
// to test.
json AssetFeatureLoadManager::getFeatureInfo(const std::string& name) const {
    const std::string clean = cleanupName(name);
    return packs::isUsablePackName(clean) ? packs::storedRecord(clean) : json();
}

bool AssetFeatureLoadManager::checkZipFileExists(const std::string& name) const {
    json record = getFeatureInfo(name);
    return !record.is_null() && cachedZip(record).has_value();
}

std::vector<std::string> AssetFeatureLoadManager::missingEntries(const std::string& name) {
    if (current_) report("checkAssets");
    std::vector<std::string> missing;
    for (const auto& entry : packs::entryList(name)) {
        // Looks for presence only; a file with damaged content is not noticed here.
        if (!engine::files().exists(entry, engine::BaseDir::Temporary)) missing.push_back(entry);
    }
    return missing;
}

// Asking also writes: a usable name without a record gets a new one stored, even if no load
// follows. versionCheckForAllFeatures therefore meets records of packs that were not downloaded
// and has to skip them.
json AssetFeatureLoadManager::checkFeatureInfoState(const std::string& name, const std::string& version) {
    publishNamesOnce();
    const std::string clean = cleanupName(name);
    if (!packs::isUsablePackName(clean)) {
        if (!clean.empty()) engine::log::warn(fmt::format("FeatureLoadManager refuses the pack name \"{}\"", name));
        return freshAnswer(packs::createNewFeatureInfo(clean, version));
    }
    json record = packs::storedRecord(clean);
    if (record.is_null()) {
        json answer = freshAnswer(packs::createNewFeatureInfo(clean, version));
        packs::storeRecord(answer["featureInfo"]);
        return answer;
    }
    const auto entries = packs::entryList(clean);
    const auto broken = missingEntries(clean);
    const bool zipExists = cachedZip(record).has_value();
    const bool changed = packs::flag(record, "fileVersionChanged");
    // An empty entry list counts as broken, because without it nothing shows that the unpacked
    // files are complete.
    const bool needRepair = !broken.empty() || entries.empty();
    // An empty version becomes nullopt, so it differs from a record that carries a version and
    // leads to a download.
    const std::optional<std::string> asked = version.empty() ? std::nullopt : std::optional(version);
    // The zip is needed when the record was made for another asset scale, when files are missing
    // and no cached zip can restore them, or when another version is asked for. With missing files
    // and the zip still cached, the repair does without the network.
    const bool needLoading = packs::assetScale(record) != packs::currentAssetScale() || (needRepair && !zipExists) ||
                             packs::version(record) != asked;
    packs::storeRecord(record);
    return {{"featureInfo", record},
            {"zipFileExists", zipExists},
            {"brokenFiles", broken},
            {"fileVersionChanged", changed},
            {"needRepairFiles", needRepair},
            {"needLoadingZipFile", needLoading},
            {"ready", !needRepair && !needLoading && !changed},
            {"forceLoadingZipFile", packs::flag(record, "forceLoadingZipFile")}};
}

void AssetFeatureLoadManager::initFeature(const std::string& name, const std::string& version, CompleteFn onComplete,
                                          UpdateFn onUpdate, OwnerToken owner) {
    const json state = checkFeatureInfoState(name, version);
    breadcrumb("FeatureLoadManager initFeature " + name);
    if (current_) {
        // The running load is left exactly as it is.
        if (onComplete) onComplete(false, json(), kAlreadyLoading);
        return;
    }
    // Callbacks of a load keep this number and compare it through isLoad, so an answer meant for
    // an earlier load cannot act on this one.
    ++serial_;
    current_ = std::make_unique<json>(state["featureInfo"]);
    onComplete_ = std::move(onComplete);
    onUpdate_ = std::move(onUpdate);
    listenersOwner_ = std::move(owner);

    const std::string clean = cleanupName(name);
    // The refusal goes through complete and not through a plain return, since current_ and the
    // listeners are already set and have to be released.
    if (!packs::isUsablePackName(clean)) return complete(false, kBadName);
    if (engine::json::getBool(state, "ready")) return complete(true);
    const bool needLoading = engine::json::getBool(state, "needLoadingZipFile");
    if (needLoading || packs::flag(*current_, "forceLoadingZipFile") ||
        engine::json::getBool(state, "fileVersionChanged")) {
        breadcrumb((needLoading || packs::flag(*current_, "forceLoadingZipFile")
                        ? "FeatureLoadManager needLoadingZipFile "
                        : "FeatureLoadManager fileVersionChanged ") +
                   clean);
        *current_ = packs::createNewFeatureInfo(clean, version);
        // Only the record in memory is new at this point. The stored one stays until onDownloaded,
        // which compares the two to find out whether an old pack has to go; a failed download
        // leaves it in place.
        return downloadZip();
    }
    breadcrumb("FeatureLoadManager needRepairFiles " + clean);
    // Here the zip is cached and the version fits, so the one thing left is a repair: either files
    // are missing or the entry list is empty.
    const auto broken = stringsOf(state["brokenFiles"]);
    if (broken.empty()) {
        // The entry list is empty while the zip is cached: unpack all of it.
        const std::uint64_t serial = serial_;
        return unCompressFeatureZipFile(*current_, std::nullopt, [this, serial](const auto& result, const json& record) {
            if (isLoad(serial)) onFullUnpack(result, record);
        });
    }
    repairFiles(broken);
}

void AssetFeatureLoadManager::complete(bool success, int errorCode) {
    engine::runtime().cancelTimer(stepTimer_);
    stepTimer_ = {};
    const std::string name = current_ ? packs::featureName(*current_) : std::string();
    const std::string line = fmt::format("FeatureLoadManager FeatureName: {} success: {} - ErrorID {}", name,
                                         success ? "true" : "false", errorCode);
    if (success) {
        breadcrumb(line);
    } else {
        engine::log::error(line);
    }
    // The record is moved out before the reset because the callback still receives it, while
    // isFeatureLoading already answers false and a new initFeature is accepted.
    json record = current_ ? std::move(*current_) : json();
    current_.reset();
    // The load's listeners end with it (taken first: the callback may start
    // the next load); an owner that is gone hears nothing.
    CompleteFn onComplete = std::move(onComplete_);
    onComplete_ = {};
    onUpdate_ = {};
    // The owner has to be asked before the token is replaced in the next line.
    const bool ownerGone = listenersOwner_.isGone();
    listenersOwner_ = {};
    if (onComplete && !ownerGone) onComplete(success, record, errorCode);
}

void AssetFeatureLoadManager::report(const std::string& state, const engine::net::HttpProgress& data) {
    // The steps of a load in the trace, so a run shows where its time went;
    // the download's progress is in the trace's own request line.
    if (current_ && state != "download" && engine::trace::enabled()) {
        engine::trace::emit("pack", {{"name", packs::featureName(*current_)}, {"state", state}});
    }
    if (!current_ || !onUpdate_ || listenersOwner_.isGone()) return;
    // Both the function and the record are copied first: a listener may end this load, which would
    // clear onUpdate_ and current_ while it is still running.
    UpdateFn onUpdate = onUpdate_;
    const json record = *current_;
    onUpdate(state, data, record);
}

// Runs the next step of the current load after a pause. There is one timer for all steps, so a new
// step replaces a waiting one, and a step whose load has ended in the meantime does nothing.
void AssetFeatureLoadManager::after(std::int64_t ms, std::function<void()> fn) {
    engine::runtime().cancelTimer(stepTimer_);
    std::weak_ptr<int> alive = alive_;
    const std::uint64_t serial = serial_;
    stepTimer_ = engine::runtime().performWithDelay(ms, [this, alive, serial, fn = std::move(fn)](const auto&) {
        if (alive.expired() || !isLoad(serial)) return;
        // Cleared before the step runs, because the step may call after again and its new timer
        // must not be overwritten.
        stepTimer_ = {};
        fn();
    });
}

void AssetFeatureLoadManager::downloadZip() {
    std::weak_ptr<int> alive = alive_;
    const std::uint64_t serial = serial_;
    // The order matters: isLoad uses this and may be asked only once alive shows that the manager
    // still exists.
    auto live = [this, alive, serial] { return !alive.expired() && isLoad(serial); };
    PersistentFileDownload download;  // the fetch keeps itself alive
    download.setProgressCallbackFunc([this, live](const engine::net::HttpProgress& progress) {
        if (live()) report("download", progress);
    });
    download.getPersistentFileASync(
        packs::fileTarget(*current_),
        [this, live](const std::string&, engine::BaseDir) {
            if (live()) onDownloaded();
        },
        [this, live](const std::string& address, const engine::net::HttpResult& event) {
            if (!live()) return;
            breadcrumb(fmt::format("LOAD-ZIP-Error Response: {} Http-status: {} file: {}", event.body, event.status,
                                   address));
            breadcrumb(std::string("Has WIFI Connection: ") + (deviceConfig->isWifiConnection() ? "true" : "false"));
            complete(false, kDownloadFailed);
        },
        packs::fromContentDelivery(), true, true);
}

void AssetFeatureLoadManager::onDownloaded() {
    const std::string name = packs::featureName(*current_);
    const json old = packs::storedRecord(name);
    if (!old.is_null() && (packs::fileName(old) != packs::fileName(*current_) ||
                           packs::assetScale(old) != packs::assetScale(*current_))) {
        // Must come before storeRecord below: the old and the new record share the pack name, and
        // forgetPack goes by that name.
        removeOldPack(old);
    }
    (*current_)["fileVersionChanged"] = false;
    packs::storeRecord(*current_);
    const std::uint64_t serial = serial_;
    after(kStepMs, [this, serial] {
        unCompressFeatureZipFile(*current_, std::nullopt, [this, serial](const auto& result, const json& record) {
            if (isLoad(serial)) onFullUnpack(result, record);
        });
    });
}

void AssetFeatureLoadManager::removeOldPack(const json& oldRecord) {
    const std::string name = packs::featureName(oldRecord);
    // The name was checked to be [a-z0-9]+, so this folder lies in the temporary folder.
    if (packs::isUsablePackName(name)) engine::files().removeTree(name, engine::BaseDir::Temporary);
    persistantManager->deletePersistFile(packs::cacheKey(oldRecord));
    packs::forgetPack(name);
}

// Takes the record by value and marks the stored copy, so that the next initFeature that does not
// find the pack ready downloads the zip anew instead of unpacking the same one again.
void AssetFeatureLoadManager::flagForceLoading(json record) {
    record["forceLoadingZipFile"] = true;
    packs::storeRecord(record);
}

void AssetFeatureLoadManager::onFullUnpack(const engine::zip::UnzipResult& result, const json& record) {
    if (result.isError) {
        engine::log::warn("FeatureLoadManager unpack failed: " + result.reason);
        complete(false, kUnpackFailed);
        // The record is the unpacking callback's own copy and not current_, which complete has
        // just reset, so it can still be used here.
        flagForceLoading(record);
        return;
    }
    const std::string name = packs::featureName(record);
    // This list is what missingEntries checks from now on, so it has to be stored before the file
    // check starts.
    packs::storeEntryList(name, packs::keptEntries(name, result.names));
    packs::storeRecord(*current_);
    after(kStepMs, [this] {
        report("check files");
        checkUnpackedFiles(0);
    });
}

// Checks the unpacked files and unpacks the missing ones again, then checks once more with the
// next pass number. Pass 0 is the check after the full unpack; at pass kMaxRepairPasses the load
// fails, so that many extra unpacks are tried at most.
void AssetFeatureLoadManager::checkUnpackedFiles(int pass) {
    const auto missing = missingEntries(packs::featureName(*current_));
    if (missing.empty()) {
        after(kStepMs, [this] {
            report("finished");
            complete(true);
        });
        return;
    }
    if (pass >= kMaxRepairPasses) return complete(false, kFilesMissing);
    const std::uint64_t serial = serial_;
    // Only the missing entries are unpacked, not the whole zip.
    unCompressFeatureZipFile(*current_, missing, [this, serial, pass](const auto&, const json&) {
        // Whatever the unpacker answered, the next check decides.
        if (isLoad(serial)) after(kStepMs, [this, pass] { checkUnpackedFiles(pass + 1); });
    });
}

// Unpacks just the named entries. The entry list stays as stored, and a result without an error
// finishes the load without the check passes that follow a full unpack.
void AssetFeatureLoadManager::repairFiles(const std::vector<std::string>& brokenFiles) {
    const std::uint64_t serial = serial_;
    unCompressFeatureZipFile(*current_, brokenFiles, [this, serial](const auto& result, const json& record) {
        if (!isLoad(serial)) return;
        if (result.isError) {
            engine::log::warn("FeatureLoadManager repair failed: " + result.reason);
            complete(false, kUnpackFailed);
            flagForceLoading(record);
            return;
        }
        after(kStepMs, [this] {
            report("finished");
            complete(true);
        });
    });
}

// Unpacks the cached zip of a record, either the given entries or, with nullopt, all of them, and
// makes that record the current load if it is not already. The listener gets the result together
// with a copy of the record.
void AssetFeatureLoadManager::unCompressFeatureZipFile(const json& record,
                                                       std::optional<std::vector<std::string>> entries,
                                                       UnzipFn listener) {
    const std::string name = packs::featureName(record);
    auto zip = checkZipFileExists(name) ? cachedZip(record) : std::nullopt;
    auto archive = zip ? engine::files().pathFor(zip->file.fileName, persistantManager->getPersistRootDirectory())
                       : std::nullopt;
    // A missing zip ends the load right here and the listener is not called, so callers must not
    // count on it for this case.
    if (!archive) return complete(false, kZipMissing);
    if (!current_ || &record != current_.get()) {
        json copy = record;  // record may be the current load itself
        current_ = std::make_unique<json>(std::move(copy));
    }
    // A pack writes into its own folder only: its entries are judged before
    // anything is written, and one outside refuses the whole pack (2004).
    if (auto names = entries ? entries : engine::zip::entryNames(*archive)) {
        // The checked names replace the request, so a full unpack also goes on with an explicit
        // list from here.
        entries = packs::entriesInsidePack(name, *names);
        if (!entries) {
            const json load = *current_;  // the listener's completion takes the current load
            if (listener) listener({true, {}, "an entry lies outside the pack's folder"}, load);
            return;
        }
    }
    report("unzip");
    // The callback looks only at the manager's lifetime; whether the load is still the same one is
    // for each listener to check by its serial number. The record is copied now, so the listener
    // sees it as it was when the unpacking began.
    std::weak_ptr<int> alive = alive_;
    (void)engine::zip::unzip(*archive, engine::files().folder(getDirectory()), std::move(entries),
                             [alive, listener = std::move(listener), record = *current_](const auto& result) {
                                 if (!alive.expired() && listener) listener(result, record);
                             });
}

// Asks the server about a pack's file without storing a record or touching the running load, so it
// may be called during one. For an unusable name the callback runs at once, before the method
// returns, with three empty values.
void AssetFeatureLoadManager::getFeatureFileDownloadInfo(const std::string& name, const std::string& version,
                                                         HeadFn callback) {
    const std::string clean = cleanupName(name);
    if (!packs::isUsablePackName(clean)) {
        if (callback) callback(std::nullopt, std::nullopt, std::nullopt);
        return;
    }
    const json record = packs::createNewFeatureInfo(clean, version);
    std::weak_ptr<int> alive = alive_;
    PersistentFileDownload head;
    head.getFileHeadInfo(
        packs::fileTarget(record),
        [alive, callback = std::move(callback)](const auto& size, const auto& modified, const auto& eTag) {
            if (!alive.expired() && callback) callback(size, modified, eTag);
        },
        {}, packs::fromContentDelivery(), true);
}

void AssetFeatureLoadManager::versionCheckForAllFeatures() {
    publishNamesOnce();
    checkVersionOf(std::make_shared<std::vector<std::string>>(packs::packList()), 0);
}

// Handles one pack per request: the loop passes over names that need none, sends the first request
// and returns, and the answer goes on with the following index. With the packs a, b and c, where b
// has no record, the answer for a leads straight to the request for c. The shared list stays alive
// through the callbacks that hold it.
void AssetFeatureLoadManager::checkVersionOf(std::shared_ptr<std::vector<std::string>> names, std::size_t index) {
    for (; index < names->size(); ++index) {
        const std::string name = (*names)[index];
        if (!packs::isUsablePackName(name)) continue;
        const json record = packs::storedRecord(name);
        if (record.is_null()) continue;  // only asked about
        auto cached = persistantManager->getFileFromCacheWithoutOnlineCheck(packs::cacheKey(record));
        if (!cached) continue;  // never downloaded
        std::weak_ptr<int> alive = alive_;
        PersistentFileDownload head;
        head.getFileHeadInfo(
            packs::fileTarget(record),
            [this, alive, names, index, name, cached = *cached, file = packs::fileName(record)](
                const auto& size, const auto&, const auto& eTag) {
                if (alive.expired()) return;
                // The record is read again because it may have been changed while the request was
                // running.
                json now = packs::storedRecord(name);
                // A download in the meantime may have replaced the record.
                if (!now.is_null() && packs::fileName(now) == file) {
                    // Either a different size or a different eTag marks the pack: the same 1000
                    // bytes under a new eTag count as changed. An answer without a size counts as
                    // unchanged and also clears a mark set earlier.
                    now["fileVersionChanged"] = size.has_value() && (size != cached.fileSize || eTag != cached.eTag);
                    packs::storeRecord(now);
                }
                checkVersionOf(names, index + 1);
            },
            {}, packs::fromContentDelivery(), true);
        return;
    }
}

// Takes back the mark of the version check, so that a pack with complete files counts as ready
// again. The next version check sets it anew if the server's file still differs from the cached
// one.
void AssetFeatureLoadManager::disableUpdateFeatureFlag(const std::string& name) {
    json record = getFeatureInfo(name);
    if (record.is_null()) return;
    record["fileVersionChanged"] = false;
    packs::storeRecord(record);
}

void AssetFeatureLoadManager::publishNamesOnce() {
    // Both checkFeatureInfoState and isFeatureAsset come through here often, so the names are
    // published with the first use only.
    if (namesPublished_) return;
    namesPublished_ = true;
    packs::publishPackNames();
}

bool AssetFeatureLoadManager::isFeatureAsset(std::string_view path) {
    publishNamesOnce();
    return featurePackAssets->isFeatureAsset(path);
}

std::string AssetFeatureLoadManager::getErrorMassage(int errorCode) const {
    // Code 0 is success and has no text. Any other code picks its text by key, for example
    // "featureloader.error2004" for 2004.
    if (errorCode == 0) return {};
    kit::TextParams params;
    // This text names the pack that is loading now, so it has to be asked for while that load is
    // still running; afterwards the name is empty.
    if (errorCode == kAlreadyLoading) params.emplace_back("value", current_ ? packs::featureName(*current_) : "");
    return fmt::format("ERROR {} - {}", errorCode, kit::S_("featureloader.error" + std::to_string(errorCode), params));
}
