#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Global.h"

// The build kinds; the number is also the index into `r`. Kind 4 is a local
// development build on a developer's machine; 5 to 7 are kept for partner
// editions and hold no settings here.
inline constexpr int STAGING_BUILD = 1;
inline constexpr int RELEASE_BUILD = 2;
inline constexpr int STORE_BUILD = 3;
inline constexpr int LOCAL_BUILD = 4;
inline constexpr int STAGING2_BUILD = 8;

// 2, 3 and 5 are release builds; the others are development builds, the
// only ones that carry the developers' screens. A constant expression, so
// that a release binary can leave those screens out altogether.
constexpr bool isReleaseBuildKind(int kind) { return kind == RELEASE_BUILD || kind == STORE_BUILD || kind == 5; }

// The settings one build kind brings.
struct BuildTable {
    std::string serviceUrl;      // ends with "/"; a service path is appended
    std::string cdnFallbackUrl;  // ends with "/"
    bool permit_log = false;     // debug printing allowed
    int paymentSandbox = 0;      // 1 marks store receipts as sandbox receipts
};

// The build settings, derived from the build kind chosen when the app is
// built. Every service call starts with `serviceUrl`; the content-delivery
// base starts from `cdnFallbackUrl` until the service "config" names a host.
class AppConfig {
public:
    // Derives the fields for the configured kind; prints are left alone
    // until initAppSettings runs.
    AppConfig();

    int build = STORE_BUILD;
    bool isReleaseBuild = true;
    std::string currentVersion;
    std::string serviceUrl;
    std::string cdnFallbackUrl;
    std::optional<bool> permit_log;  // a false value is kept as absent
    int paymentSandbox = 0;

    // Base of the fallback videos played when no rewarded video loads; ends
    // with "/".
    std::string fallbackVideoUrl;
    // The embed player of the video service the calendar's live draws
    // stream on, ending with "embed/"; a video id follows. Empty: no stream.
    std::string videoEmbedUrl;
    // Base of the text mapping and catalogues, without a trailing slash.
    std::string textStorageUrl;
    // Hosts of the out-of-store payment pages the shop opens.
    std::vector<std::string> shopPageHosts;
    // Hosts whose page messages and URLs the app trusts: the service,
    // content and text hosts, then the shop's page hosts; rebuilt whenever
    // one of those moves.
    std::vector<std::string> allowedHosts;

    BuildTable staging, release, store, local, staging2;
    // The per-build tables by kind (index 0 unused; 5 to 7 empty).
    std::array<std::optional<BuildTable>, 9> r;

    int simulatorMinDeviceMemory = 9999999;
    std::string simulatorCountry = "de_de";
    std::string defaultBundleId;
    std::string defaultPlatform;
    std::string defaultTargetAppStore;

    // Where the teaser actions send the player outside the app: the store
    // listing's host (the path "/store/apps/details?id=" follows), the
    // Amazon store's app link (the bundle id follows), the Facebook app's
    // group link (the group id follows) and Facebook's mobile web host
    // ("/groups/" and the group id follow).
    std::string playStoreHost = "https://play.google.com";
    std::string amazonAppLink = "amzn://apps/android?p=";
    std::string facebookGroupAppLink = "fb://group?id=";
    std::string facebookMobileHost = "https://m.facebook.com";
    // The avatar shown for a leaderboard row without one.
    std::string defaultAvatarUrl = "https://www.glimmora.example/img/avatars/big/5.jpg";
    // Where a player enters the mobile-to-web transfer code, unless the
    // server configuration names another address ("codeurl").
    std::string codeWebAddress = "https://www.glimmora.example/code";

    // The payment checkout test page a developer console opens; empty: none.
    std::string debugCheckoutTestUrl;

    // Carried without effect.
    bool dynAssetLoading = false;
    bool showMemoryDisplay = true;
    bool logoutEnabled = true;
    std::optional<bool> forceHideServerConfig;

    // 3 and 5 are the store builds.
    bool isStoreBuild() const { return build == STORE_BUILD || build == 5; }

    // Every field for the given kind, afresh. A kind without settings is
    // reported and runs with the store build's addresses.
    void derive(int buildId);

    // Moves the service base (a heartbeat may), and the trusted hosts with it.
    void setServiceUrl(std::string url);

    // Points the run at another game server (the bundled test server): the
    // service base, the content-delivery fallback, the fallback videos, the
    // video embed player ("embed/") and the text storage then lie under `url`. False, changing nothing, for anything but an absolute
    // http or https URL with a host.
    bool useServer(std::string_view url);

    // Case-insensitive; a port is not part of a host.
    bool isAllowedHost(std::string_view host) const;
    // A host of the out-of-store payment pages: one of shopPageHosts, or the
    // server given to useServer (the test server serves its own page).
    bool isShopPageHost(std::string_view host) const;
    // The host of an absolute URL, lower-cased; empty when it has none.
    static std::string hostOf(std::string_view url);

private:
    void rebuildAllowedHosts();

    // The host of the server given to useServer; trusted for pages and
    // payment pages whatever the service base does later.
    std::string serverHost_;
};

// The load-time step: derives the settings for `buildId` and, when the kind
// does not permit logging, drops debug and info output for the rest of the
// run. Warnings and errors are never dropped.
void initAppSettings(int buildId);

extern engine::Global<AppConfig> appConfig;
