#include "src/manager/cdnManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/persistantManager.h"

engine::Global<CdnManager> cdnManager;

using nlohmann::json;

namespace {

// A version tag as it goes into an address: text as is, numbers in decimal.
std::optional<std::string> tagText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
    if (value.is_number_float()) {
        double number = value.get<double>();
        if (number == static_cast<double>(static_cast<std::int64_t>(number))) {
            return std::to_string(static_cast<std::int64_t>(number));
        }
        return value.dump();
    }
    return std::nullopt;
}

json readJsonObject(std::string_view name, engine::BaseDir folder) {
    auto text = engine::files().read(name, folder);
    if (!text) return json();
    auto parsed = engine::json::parse(*text);
    if (!parsed || !parsed->is_object()) return json();
    return *parsed;
}

}  // namespace

struct CdnManager::Map {
    json versions = json::object();
};

CdnManager::CdnManager() : map_(std::make_unique<Map>()) {
    base_ = appConfig->cdnFallbackUrl;
    startTimeTag_ = std::to_string(dataManager->getServerTime());
    if (auto offline = persistantManager->getFileFromCacheWithoutOnlineCheck(createUrlWithoutParam("cv.json"))) {
        json versions = readJsonObject(offline->file.fileName, offline->file.directory);
        if (versions.is_object()) map_->versions = std::move(versions);
    }
    loadPackagedMapIfEmpty();
}

CdnManager::~CdnManager() = default;

void CdnManager::loadPackagedMapIfEmpty() {
    if (!map_->versions.empty()) return;
    json versions = readJsonObject(kPackagedMap, engine::BaseDir::Resource);
    if (versions.is_object()) {
        map_->versions = std::move(versions);
    } else {
        engine::log::warn(fmt::format("the packaged {} is missing or not a map; the version map stays empty",
                                      kPackagedMap));
    }
}

std::string CdnManager::createUrlWithoutParam(std::string_view relativePath) const {
    return base_ + kContentFolder + std::string(relativePath);
}

std::optional<std::string> CdnManager::versionOf(std::string_view relativePath) const {
    const std::string member = kContentFolder + std::string(relativePath);
    auto it = map_->versions.find(member);
    if (it == map_->versions.end()) return std::nullopt;
    return tagText(*it);
}

std::size_t CdnManager::mapSize() const { return map_->versions.size(); }

CdnManager::TaggedUrl CdnManager::addCDNFlagToURL(std::string_view url, std::string_view relativePath) const {
    if (auto tag = versionOf(relativePath)) return {std::string(url) + "?__cv=" + *tag, *tag};
    return {std::string(url) + "?ts=" + startTimeTag_, startTimeTag_};
}

void CdnManager::onSuccessCDNInformation(const nlohmann::json& reply) {
    checksumTag_ = startTimeTag_;
    const json& cv = engine::json::getObject(reply, "cv", "config");
    const std::string host = engine::json::getString(cv, "cdn", {}, "config.cv");
    if (!host.empty()) base_ = "https://" + host + "/";
    if (auto checksum = tagText(engine::json::field(cv, "checksum"))) checksumTag_ = *checksum;

    json versions;
    bool fetched = false;
    try {
        CachedFile file = persistantManager->getPersistentFile("", "", "cv.json", true, "?__cv=" + *checksumTag_,
                                                               *checksumTag_);
        versions = readJsonObject(file.fileName, file.directory);
        fetched = true;
    } catch (const CacheFetchError& e) {
        engine::log::warn(fmt::format("cv.json could not be fetched: {}", e.what()));
    }
    if (fetched && !versions.empty()) {
        map_->versions = std::move(versions);
        return;
    }
    engine::log::warn("no CDN JSON loaded");
    // A failed fetch keeps the map of the start; a fetched file that is no
    // map gives way to the packaged copy.
    if (fetched) map_->versions = json::object();
    loadPackagedMapIfEmpty();
}
