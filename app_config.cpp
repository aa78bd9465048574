/*
 * Picks the service, content, text and video addresses for a build kind and answers which hosts
 * are allowed. The constructor fills one table per kind and derive() copies the chosen one into
 * the live fields. useServer() then points all of them at a single server, until another derive()
 * puts the build's own back. These methods and setServiceUrl() finish by rebuilding the host list,
 * so code that assigns an address field directly leaves that list behind.
 */
#include "app_config.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/Url.h"

#ifndef GLIMMORA_BUILD_KIND
#define GLIMMORA_BUILD_KIND 3
#endif

engine::Global<AppConfig> appConfig;

namespace {

constexpr const char* kCdnFallbackUrl = "https://cdn.glimmora.example/";
constexpr const char* kTextStorageUrl = "https://texts.glimmora.example";
constexpr const char* kFallbackVideoUrl = "https://files.glimmora.example/";
constexpr const char* kSimulatorVersion = "4.7.1";

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

AppConfig::AppConfig() {
    staging = {"https://staging.service.glimmora.example/", kCdnFallbackUrl, true, 1};
    release = {"https://service.glimmora.example/", kCdnFallbackUrl, true, 0};
    store = {"https://service.glimmora.example/", kCdnFallbackUrl, false, 0};
    local = {"https://127.0.0.1:8443/", kCdnFallbackUrl, true, 1};
    staging2 = {"https://staging2.service.glimmora.example/", kCdnFallbackUrl, true, 1};
    shopPageHosts = {"pay.glimmora.example"};
    // Has to come last, because derive() copies the tables and reads the shop hosts set above.
    derive(GLIMMORA_BUILD_KIND);
}

void AppConfig::derive(int buildId) {
    build = buildId;
    isReleaseBuild = isReleaseBuildKind(build);
    const auto& device = engine::runtime().device();
    currentVersion = device.isSimulator() ? kSimulatorVersion : device.appVersion;

    defaultBundleId = "de.vantrel.glimmorauniversal";
    if (build == 7) defaultBundleId = "de.harnsby.pelisso";
    if (build == 5 || build == 6) defaultBundleId = "de.pelisso.universal";
    defaultPlatform = "android";
    defaultTargetAppStore = "google";
    logoutEnabled = true;

    r = {};
    r[STAGING_BUILD] = staging;
    r[RELEASE_BUILD] = release;
    r[STORE_BUILD] = store;
    r[LOCAL_BUILD] = local;
    r[STAGING2_BUILD] = staging2;

    const BuildTable* selected = nullptr;
    // The sign is tested before the cast, as -1 would turn into a huge index. A number in range
    // whose slot is empty also falls back to the store table.
    if (build >= 0 && static_cast<std::size_t>(build) < r.size() && r[static_cast<std::size_t>(build)]) {
        selected = &*r[static_cast<std::size_t>(build)];
    } else {
        engine::log::error("build kind " + std::to_string(build) +
                           " has no build settings; the store build's addresses are used");
        selected = &store;
    }
    serviceUrl = selected->serviceUrl;
    cdnFallbackUrl = selected->cdnFallbackUrl;
    // A table's false becomes an empty optional, not a stored false; initAppSettings() reads both
    // as no logging.
    permit_log = selected->permit_log ? std::optional<bool>(true) : std::nullopt;
    paymentSandbox = selected->paymentSandbox;
    textStorageUrl = kTextStorageUrl;
    fallbackVideoUrl = kFallbackVideoUrl;
    videoEmbedUrl.clear();
    serverHost_.clear();
    rebuildAllowedHosts();
}

std::string AppConfig::hostOf(std::string_view url) {
    auto parsed = engine::net::Url::parse(url);
    if (!parsed || !parsed->hasAuthority) return {};
    // A colon in the host marks an IPv6 address, which gets its square brackets back.
    return parsed->host.find(':') != std::string::npos ? "[" + parsed->host + "]" : parsed->host;
}

bool AppConfig::useServer(std::string_view url) {
    auto parsed = engine::net::Url::parse(url);
    // Paths are appended to this address below, and after a query or fragment they would become
    // part of it.
    if (!parsed || !parsed->isHttp() || parsed->query || parsed->fragment) {
        engine::log::error("not a game server address: " + std::string(url));
        return false;
    }
    std::string base(url);
    while (!base.empty() && base.back() == '/') base.pop_back();
    serviceUrl = base + "/";
    cdnFallbackUrl = base + "/";
    // Kept without a closing slash, as in kTextStorageUrl.
    textStorageUrl = base;
    fallbackVideoUrl = base + "/";
    videoEmbedUrl = base + "/embed/";
    serverHost_ = hostOf(url);
    rebuildAllowedHosts();
    return true;
}

void AppConfig::setServiceUrl(std::string url) {
    serviceUrl = std::move(url);
    rebuildAllowedHosts();
}

void AppConfig::rebuildAllowedHosts() {
    allowedHosts.clear();
    auto add = [this](const std::string& host) {
        // After useServer() several addresses share one host, which is listed once.
        if (!host.empty() && std::find(allowedHosts.begin(), allowedHosts.end(), host) == allowedHosts.end())
            allowedHosts.push_back(host);
    };
    add(hostOf(serviceUrl));
    add(hostOf(cdnFallbackUrl));
    add(hostOf(textStorageUrl));
    for (const auto& host : shopPageHosts) add(lower(host));
    add(serverHost_);
}

bool AppConfig::isAllowedHost(std::string_view host) const {
    std::string wanted = lower(host);
    return !wanted.empty() && std::find(allowedHosts.begin(), allowedHosts.end(), wanted) != allowedHosts.end();
}

bool AppConfig::isShopPageHost(std::string_view host) const {
    const std::string wanted = lower(host);
    // Needed before the next comparison: serverHost_ is empty until useServer() succeeds, so an
    // empty host would match it.
    if (wanted.empty()) return false;
    if (wanted == serverHost_) return true;
    return std::any_of(shopPageHosts.begin(), shopPageHosts.end(),
                       [&](const std::string& listed) { return lower(listed) == wanted; });
}

void initAppSettings(int buildId) {
    appConfig->derive(buildId);
    // Info messages stop here for builds without permit_log, while warnings and errors still come
    // through.
    if (!appConfig->permit_log.value_or(false)) engine::log::setMinimumLevel(engine::log::Level::Warn);
}
