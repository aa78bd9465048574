#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Where content-delivery files live and which version of each to ask for:
// the base address (the build setting until the "config" reply names a
// host), the fixed folder "app_production/" and the content-version map
// "cv.json". Files the map does not list are asked for with the run's start
// time, so they are fetched again once per run.
class CdnManager {
public:
    static constexpr const char* kContentFolder = "app_production/";
    static constexpr const char* kPackagedMap = "fallback/cv.json";

    // Loading: the base from the build settings' `cdnFallbackUrl` (read
    // once, here), the start-time tag, then the map from the cache's offline
    // copy of "cv.json" or else from the packaged copy.
    CdnManager();
    ~CdnManager();

    struct TaggedUrl {
        std::string url;
        std::string tag;
    };

    // base + "app_production/" + relativePath: the file's key in the cache.
    std::string createUrlWithoutParam(std::string_view relativePath) const;
    // url + "?__cv=" + the map's tag of the path, or url + "?ts=" + the
    // start-time tag; the tag comes back for the cache to store.
    TaggedUrl addCDNFlagToURL(std::string_view url, std::string_view relativePath) const;
    // Takes the "config" reply: a new base from cv.cdn, the checksum tag from
    // cv.checksum, and a fresh map fetched (blocking) through the cache.
    void onSuccessCDNInformation(const nlohmann::json& reply);

    const std::string& base() const { return base_; }
    const std::string& startTimeTag() const { return startTimeTag_; }
    const std::optional<std::string>& checksumTag() const { return checksumTag_; }
    // The map's tag for a relative path, if it lists one.
    std::optional<std::string> versionOf(std::string_view relativePath) const;
    std::size_t mapSize() const;

private:
    struct Map;
    std::unique_ptr<Map> map_;
    std::string base_;
    std::string startTimeTag_;
    std::optional<std::string> checksumTag_;

    void loadPackagedMapIfEmpty();
};

extern engine::Global<CdnManager> cdnManager;
