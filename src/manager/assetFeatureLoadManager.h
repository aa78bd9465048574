#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/files/FileSystem.h"
#include "engine/net/HttpTypes.h"
#include "utils/ownerToken.h"

namespace engine::zip {
struct UnzipResult;
}

// Feature asset packs: one zip per feature on the content service, fetched
// through the file cache, unpacked into the temporary folder and checked
// entry by entry. One load runs at a time; its progress goes to one
// listener. Pack names are cleaned first everywhere ("jackpot-journey" is
// "jackpotjourney"); records live in "assetConfig.json".
class AssetFeatureLoadManager {
public:
    // The error codes of a load's completion (0 on success).
    enum ErrorCode {
        kAlreadyLoading = 2001,
        kBadName = 2002,
        kDownloadFailed = 2003,
        kUnpackFailed = 2004,
        kZipMissing = 2005,
        kFilesMissing = 2006,
    };
    static constexpr std::int64_t kStepMs = 250;
    static constexpr int kMaxRepairPasses = 150;

    // (success, featureInfo or null, errorCode)
    using CompleteFn = std::function<void(bool, const nlohmann::json&, int)>;
    // (state, transfer event for "download" else zero, featureInfo of the load)
    using UpdateFn = std::function<void(const std::string&, const engine::net::HttpProgress&, const nlohmann::json&)>;
    using UnzipFn = std::function<void(const engine::zip::UnzipResult&, const nlohmann::json& record)>;
    // Content-Length, Last-Modified and ETag; all nothing after a failure.
    using HeadFn = std::function<void(const std::optional<std::string>&, const std::optional<std::string>&,
                                      const std::optional<std::string>&)>;

    AssetFeatureLoadManager();
    ~AssetFeatureLoadManager();
    AssetFeatureLoadManager(const AssetFeatureLoadManager&) = delete;
    AssetFeatureLoadManager& operator=(const AssetFeatureLoadManager&) = delete;

    static std::string cleanupName(std::string_view name);

    // {featureInfo, zipFileExists, brokenFiles, fileVersionChanged,
    // needRepairFiles, needLoadingZipFile, ready}; stores the record (a fresh
    // one for a pack without a record). A name that cannot name a pack gets
    // the fresh answer and stores nothing.
    nlohmann::json checkFeatureInfoState(const std::string& name, const std::string& version = {});
    // Makes the pack ready: at once when it is, else by a download, an unpack
    // or a repair. onComplete runs once per call, possibly before this returns;
    // the listeners are dropped when the load ends. With an owner (the
    // loader view's token, loginSession->token()) neither runs once the
    // owner is gone.
    void initFeature(const std::string& name, const std::string& version, CompleteFn onComplete,
                     UpdateFn onUpdate = {}, OwnerToken owner = {});
    bool isFeatureLoading() const;
    // The stored record, or null.
    nlohmann::json getFeatureInfo(const std::string& name) const;
    bool checkZipFileExists(const std::string& name) const;
    // A HEAD of the zip a fresh record for name and version would name.
    void getFeatureFileDownloadInfo(const std::string& name, const std::string& version, HeadFn callback);
    // Unpacks the record's cached zip: the given entries, or all of it.
    void unCompressFeatureZipFile(const nlohmann::json& record, std::optional<std::vector<std::string>> entries,
                                  UnzipFn listener);
    // Asks the server, one downloaded pack after the other, whether its zip
    // changed; returns at once.
    void versionCheckForAllFeatures();
    void disableUpdateFeatureFlag(const std::string& name);
    // Whether an asset path lies in a listed pack (a name at the start or
    // after a "/", followed by "/"); the lookups of pictures and sounds ask.
    bool isFeatureAsset(std::string_view path);
    engine::BaseDir getDirectory() const { return engine::BaseDir::Temporary; }
    // "" for 0, else "ERROR <code> - <text>".
    std::string getErrorMassage(int errorCode) const;

private:
    void complete(bool success, int errorCode = 0);
    void report(const std::string& state, const engine::net::HttpProgress& data = {});
    void downloadZip();
    void onDownloaded();
    void onFullUnpack(const engine::zip::UnzipResult& result, const nlohmann::json& record);
    void checkUnpackedFiles(int pass);
    void repairFiles(const std::vector<std::string>& brokenFiles);
    void flagForceLoading(nlohmann::json record);
    void removeOldPack(const nlohmann::json& oldRecord);
    std::vector<std::string> missingEntries(const std::string& name);
    // Runs fn after ms, unless the load that armed it has ended by then.
    void after(std::int64_t ms, std::function<void()> fn);
    bool isLoad(std::uint64_t serial) const { return current_ && serial == serial_; }
    // The pack list of earlier runs reaches the lookups' pack test.
    void publishNamesOnce();
    void checkVersionOf(std::shared_ptr<std::vector<std::string>> names, std::size_t index);

    std::unique_ptr<nlohmann::json> current_;  // the record being loaded; null while idle
    CompleteFn onComplete_;
    UpdateFn onUpdate_;
    OwnerToken listenersOwner_;
    bool namesPublished_ = false;
    std::uint64_t serial_ = 0;  // counts loads, so late answers of an ended one are dropped
    engine::Handle stepTimer_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern engine::Global<AssetFeatureLoadManager> assetFeatureLoadManager;
