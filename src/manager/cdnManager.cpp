/*
 * Builds the addresses of content files and tags each with a version, so that a changed file gets
 * a new address. The constructor sets a base address, a start-time tag and a version map from
 * local copies, which makes the lookups usable before the server has answered. Once the config
 * reply arrives, onSuccessCDNInformation may replace the base and the map. The lookups read these
 * shared members on each call, so an address built earlier keeps the old base.
 */
#include "src/manager/cdnManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/json/JsonRead.h"
#include "engine/net/HttpTypes.h"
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
        // A whole float loses its fraction, so 12.0 gives "12" while 1.5 keeps its JSON text; the
        // bound keeps the number within the signed 64-bit range.
        if (number == std::trunc(number) && std::fabs(number) < 9.2e18) {
            return std::to_string(engine::json::wholeNumber(number));
        }
        return value.dump();
    }
    // Null, booleans, arrays and objects make no tag, and the callers then fall back to the
    // start-time tag.
    return std::nullopt;
}

// "host" or "host:port" of letters, digits, dots and hyphens: the server's
// value becomes the authority of every content address, so nothing in it may
// reach into the path, the query or another host ("a/b", "x@y").
bool isContentHost(std::string_view text) {
    const auto colon = text.find(':');
    const std::string_view host = text.substr(0, colon);
    if (host.empty() || host.size() > 253) return false;
    // A name of one label (a date, a word) is no service's address: looking
    // it up only waits for the resolver to give up.
    if (host != "localhost" && host.find('.') == std::string_view::npos) return false;
    // Capping a failed find at the host's length lets the last label be checked too, and the <=
    // bound makes a trailing dot fail: "a.b." ends with an empty label.
    for (std::size_t from = 0; from <= host.size();) {
        const std::size_t dot = std::min(host.find('.', from), host.size());
        const std::string_view label = host.substr(from, dot - from);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (unsigned char c : label) {
            if (!std::isalnum(c) && c != '-') return false;
        }
        from = dot + 1;
    }
    if (colon == std::string_view::npos) return true;
    const std::string_view port = text.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (unsigned char c : port) {
        if (!std::isdigit(c)) return false;
    }
    // At most five digits get here, so the conversion cannot overflow; 0 and 65536 to 99999 are
    // refused below.
    const long number = std::stol(std::string(port));
    return number >= 1 && number <= 65535;
}

// Gives null for a file that is unreadable, unparsable or not an object, which is_object() tells
// from a valid but empty map.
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
    // The base comes first because the cache key looked up below is built from it.
    base_ = appConfig->cdnFallbackUrl;
    startTimeTag_ = std::to_string(dataManager->getServerTime());
    if (auto offline = persistantManager->getFileFromCacheWithoutOnlineCheck(createUrlWithoutParam("cv.json"))) {
        json versions = readJsonObject(offline->file.fileName, offline->file.directory);
        if (versions.is_object()) map_->versions = std::move(versions);
    }
    loadPackagedMapIfEmpty();
}

// Defined here because unique_ptr needs the complete Map to delete it.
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
    // The map's keys include the content folder: "cv.json" is looked up as
    // "app_production/cv.json".
    const std::string member = kContentFolder + std::string(relativePath);
    auto it = map_->versions.find(member);
    if (it == map_->versions.end()) return std::nullopt;
    return tagText(*it);
}

std::size_t CdnManager::mapSize() const { return map_->versions.size(); }

CdnManager::TaggedUrl CdnManager::addCDNFlagToURL(std::string_view url, std::string_view relativePath) const {
    // Only the address gets the encoded tag; the raw one is returned. The url must not carry a
    // query yet, since "?" is appended.
    if (auto tag = versionOf(relativePath)) return {std::string(url) + "?__cv=" + engine::net::percentEncode(*tag), *tag};
    return {std::string(url) + "?ts=" + startTimeTag_, startTimeTag_};
}

void CdnManager::onSuccessCDNInformation(const nlohmann::json& reply) {
    // Set first so that the fetch below has a tag even when the reply brings no usable checksum.
    checksumTag_ = startTimeTag_;
    const json& cv = engine::json::getObject(reply, "cv", "config");
    const std::string host = engine::json::getString(cv, "cdn", {}, "config.cv");
    if (isContentHost(host)) {
        base_ = "https://" + host + "/";
    } else if (engine::json::has(cv, "cdn")) {
        engine::log::warn(fmt::format("config.cv.cdn \"{}\" is not a host[:port]; the content address stays {}",
                                      host.substr(0, 100), base_));
    }
    if (auto checksum = tagText(engine::json::field(cv, "checksum"))) checksumTag_ = *checksum;

    json versions;
    bool fetched = false;
    try {
        CachedFile file = persistantManager->getPersistentFile("", "", "cv.json", true,
                                                               "?__cv=" + engine::net::percentEncode(*checksumTag_),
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
    // Does nothing while the map still has entries, as after a failed fetch with a filled map.
    loadPackagedMapIfEmpty();
}
