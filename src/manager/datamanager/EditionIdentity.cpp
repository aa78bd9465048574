/*
 * Turns the bundle id into a short edition key, which the edition checks and the app name are
 * built on. setDefaultBundleId has to run first, since the other methods read the id it stores.
 */
#include "src/manager/datamanager/EditionIdentity.h"

#include <vector>

#include "src/manager/deviceConfigManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"

namespace {

bool isGlimmoraAlias(std::string_view id) {
    return id == "net.vantrel.tarquo" || id == "net.vantrel.vessily" || id == "net.vantrel.orbanne";
}

// The non-empty parts between dots.
std::vector<std::string_view> splitAtDots(std::string_view id) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Using <= lets the last part, which has no dot behind it, go through the same steps. "a..b"
    // gives "a" and "b". The parts are views into id and must not outlive it.
    while (start <= id.size()) {
        std::size_t dot = id.find('.', start);
        if (dot == std::string_view::npos) dot = id.size();
        if (dot > start) parts.push_back(id.substr(start, dot - start));
        start = dot + 1;
    }
    return parts;
}

}  // namespace

// The fixed ids come first because the general rule would name them differently:
// "net.blumvale.vuzidi" would give "vuzidi" instead of "zentrix". Otherwise an id of exactly three
// parts gives its third, and any other shape gives "glimmora".
std::string EditionIdentity::editionKeyFor(std::string_view bundleId) {
    if (bundleId == "de.pelisso.universal") return "pelisso";
    if (isGlimmoraAlias(bundleId)) return "glimmora";
    if (bundleId == "net.blumvale.vuzidi") return "zentrix";
    auto parts = splitAtDots(bundleId);
    if (parts.size() == 3) return std::string(parts[2]);
    return "glimmora";
}

void EditionIdentity::setDefaultBundleId(const std::string& bundleId) { bundleId_ = bundleId; }

std::string EditionIdentity::getBundleId() const {
    return isGlimmoraAlias(bundleId_) ? std::string(kDefaultBundleId) : bundleId_;
}

std::string EditionIdentity::getBundleName() const { return editionKeyFor(bundleId_); }

bool EditionIdentity::isZentrixApp() const { return getBundleName() == "zentrix"; }
// The key compared counts here, not the method's name: an id of three parts ending in
// "universalapp" matches.
bool EditionIdentity::isTolvaneApp() const { return getBundleName() == "universalapp"; }
bool EditionIdentity::isPennacorApp() const { return getBundleName() == "pennacor"; }
bool EditionIdentity::isFestruneApp() const { return getBundleName() == "festrune"; }
bool EditionIdentity::isCindral() const { return getBundleName() == "cindral"; }
bool EditionIdentity::isSorvaneApp() const { return getBundleName() == "ambrelle"; }
// Needs the full id, because its four parts give the plain key "glimmora".
bool EditionIdentity::isHuaweiGlimmoraApp() const { return getBundleId() == "net.vantrel.glimmora.huawei"; }
bool EditionIdentity::isAlternativeShop() const { return isZentrixApp() && deviceConfig->isAndroidDevice(); }

std::string EditionIdentity::getAppName() const {
    return kit::S_("appgeoinformation.appname_" + getBundleName());
}

std::string EditionIdentity::getRealAppName() const {
    return kit::S_("appgeoinformation.appname2_" + themeManager->getLogoTheme2(deviceConfig->getDeviceLocale()));
}
