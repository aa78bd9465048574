#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/files/FileSystem.h"
#include "engine/net/HttpTypes.h"

namespace engine::zip {
struct UnzipResult;
}

// The zip of high-resolution ("@4x") pictures for the running app version:
// fetched through the file cache, unpacked into the temporary folder, its
// unpacked names remembered in "assetConfig.json" and missing files put back
// from the zip. Only needed when the picture suffix is "@4x"; with the app's
// empty suffix init reports ready at once.
class AssetHdLoadManager {
public:
    enum Code {
        kReady = 0,
        kZipNotCached = 1000,
        kUnpackFailed = 1001,
        kNoFallback = 1004,
        kRepairFailed = 1005,
    };
    static constexpr const char* kFolder = "hd_assets";

    using CompleteFn = std::function<void(int code)>;
    // ("download", transfer), ("unzip"), ("checkAssets"), ("finished")
    using ProgressFn = std::function<void(const std::string& type, const engine::net::HttpProgress& data)>;
    using UnzipFn = std::function<void(const engine::zip::UnzipResult&)>;

    AssetHdLoadManager();
    ~AssetHdLoadManager();
    AssetHdLoadManager(const AssetHdLoadManager&) = delete;
    AssetHdLoadManager& operator=(const AssetHdLoadManager&) = delete;

    // Reports exactly once to onComplete.
    void init(CompleteFn onComplete);
    void setProgressCallbackFunc(ProgressFn fn) { progress_ = std::move(fn); }
    bool checkZipFileExists() const;
    // The app version when none is given.
    void loadAssetZipFile(const std::string& version = {});
    // Unpacks the stored pack's zip: the listed files, or all of it.
    void unCompressAssetZipFile(std::optional<std::vector<std::string>> fileList, UnzipFn listener);
    engine::BaseDir getDirectory() const { return engine::BaseDir::Temporary; }
    const char* getFolder() const { return kFolder; }
    bool hasHDDataLoaded() const;
    // Queues a listed file to be unpacked again; false when it cannot be.
    bool repairHDFile(const std::string& name);

    // The zip's file name and where it is fetched from, for a version "a.b.c".
    static std::int64_t numericVersion(const std::string& version);
    std::string zipFileName(const std::string& version) const;
    std::string location(const std::string& version) const;

private:
    void report(int code);
    void progress(const std::string& type, const engine::net::HttpProgress& data = {});
    bool updateNeeded();
    void fullUnpack();
    void checkInternalAssets();
    void fallback(const std::string& failedVersion);
    void removeCurrentPack();
    std::optional<std::string> storedVersion() const;
    std::vector<std::string> storedList() const;
    void clearStored();
    std::string cacheKey(const std::string& version) const;
    bool zipCached(const std::string& version) const;
    void runRepairs();

    CompleteFn onComplete_;
    ProgressFn progress_;
    std::string loadingVersion_;
    std::vector<std::string> repairQueue_;
    bool repairRunning_ = false;
    engine::Handle unpackTimer_, repairTimer_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern engine::Global<AssetHdLoadManager> assetHdLoadManager;
