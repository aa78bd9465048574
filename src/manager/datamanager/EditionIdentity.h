#pragma once

#include <string>
#include <string_view>

class DataManager;

// Which branded edition runs, derived from the bundle id on every call.
// Part of dataManager.
class EditionIdentity {
public:
    static constexpr const char* kVersion = "4.7.00";
    static constexpr const char* kDefaultBundleId = "de.vantrel.glimmora";

    // The edition key ("glimmora", "zentrix", ...) of a bundle id.
    static std::string editionKeyFor(std::string_view bundleId);

    // The bundle id the app runs under: on this desktop build the build
    // settings' default bundle id, which start-up hands in here.
    void setDefaultBundleId(const std::string& bundleId);
    std::string getBundleId() const;
    std::string getBundleName() const;

    bool isZentrixApp() const;
    bool isTolvaneApp() const;
    bool isPennacorApp() const;
    bool isFestruneApp() const;
    bool isCindral() const;
    bool isSorvaneApp() const;
    bool isHuaweiGlimmoraApp() const;
    bool isAlternativeShop() const;

    std::string getAppName() const;
    std::string getRealAppName() const;
    std::string getVersion() const { return kVersion; }

private:
    std::string bundleId_ = kDefaultBundleId;
};
