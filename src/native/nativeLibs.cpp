/*
 * Puts the app's native calls behind one object and decides for each what happens when the plug-in
 * or the ads module is not there. Bubble, pointer and page calls pass through guarded or
 * protectedCall, so an exception thrown by them is logged and goes no further. The Huawei calls
 * and the token refresh go straight to the plug-in. The device id comes from the plug-in when
 * usable, otherwise from a random id kept in a dataManager table. The ad calls add the player's
 * pay flag where the ad takes one.
 */
#include "src/native/nativeLibs.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <exception>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/deviceConfigManager.h"
#include "engine/scene/DisplayMetrics.h"

engine::Global<NativeLibs> nativeLibs;

namespace {

engine::platform::NativePlugin& plugin() { return engine::platform::nativePlugin(); }

// 128 bits from the kernel's random source: the fallback id must not be
// guessable by anyone who knows roughly when the app was installed.
std::array<unsigned char, 16> randomBytes() {
    std::array<unsigned char, 16> bytes{};
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked for, so the loop goes on behind those already
    // filled: after 10 bytes it asks for the other 6. An interruption by a signal is simply tried
    // again.
    while (filled < bytes.size()) {
        ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled < bytes.size()) {
        engine::log::warn("getrandom failed; the fallback device id is drawn from std::random_device");
        std::random_device device;
        // The whole array is drawn anew, including bytes that getrandom had already filled.
        for (auto& b : bytes) b = static_cast<unsigned char>(device() & 0xff);
    }
    return bytes;
}

std::string makeFallbackId(const std::string& bundleId) {
    std::string hex;
    // Two digits per byte with a leading zero, so 10 becomes 0a and the 16 bytes make exactly 32
    // characters.
    for (unsigned char b : randomBytes()) hex += fmt::format("{:02x}", b);
    return "fallback-" + hex + bundleId;
}

}  // namespace

// Skips the call without the plug-in. A call that must work without it uses protectedCall
// directly.
void NativeLibs::guarded(const char* operation, const std::function<void()>& call) {
    if (!plugin().present()) return;
    protectedCall(operation, call);
}

// Catches whatever the call throws, so the caller sees neither the exception nor a result. The
// function is run before this returns, which is why the lambdas below can capture their arguments
// by reference.
void NativeLibs::protectedCall(const char* operation, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::log::error(fmt::format("nativeLibs|{} failed: {}", operation, e.what()));
    } catch (...) {
        engine::log::error(fmt::format("nativeLibs|{} failed", operation));
    }
}

void NativeLibs::showTextBubble(const std::string& text, double x, double y, double textWidth,
                                const std::string& pointer) {
    guarded("showTextBubble", [&] { plugin().showTextBubble(text, x, y, textWidth, pointer); });
}

void NativeLibs::showInfoPointer(double x, double y, double pointerWidth) {
    guarded("showInfoPointer", [&] { plugin().showInfoPointer(x, y, pointerWidth); });
}

void NativeLibs::showBubbleDialog(const std::string& text, const std::string& btn1Text, const std::string& btn2Text,
                                  double x, double y, const std::string& pointer) {
    // Without the plug-in its stand-in asks with an alert, which answers as
    // the plug-in would: the tutorial's skip question needs an answer.
    protectedCall("showBubbleDialog", [&] { plugin().showBubbleDialog(text, btn1Text, btn2Text, x, y, pointer); });
}

void NativeLibs::hideTextBubble() {
    guarded("hideTextBubble", [] { plugin().hideTextBubble(); });
}
void NativeLibs::hideInfoPointer() {
    guarded("hideInfoPointer", [] { plugin().hideInfoPointer(); });
}
void NativeLibs::hideBubbleDialog() {
    // Not guarded, like showBubbleDialog, so a dialog that was asked for without the plug-in can
    // be taken down as well.
    protectedCall("hideBubbleDialog", [] { plugin().hideBubbleDialog(); });
}

void NativeLibs::callJSGetGameSessionZurivud(std::optional<std::int64_t> webViewId) {
    guarded("callJSGetGameSessionZurivud", [&] { plugin().callJSGetGameSessionZurivud(webViewId); });
}

void NativeLibs::callJSStartVuzidiFreespinsZurivud(std::optional<std::int64_t> webViewId) {
    guarded("callJSStartVuzidiFreespinsZurivud", [&] { plugin().callJSStartVuzidiFreespinsZurivud(webViewId); });
}

void NativeLibs::callJSReloadCoinsZurivud(std::optional<std::int64_t> webViewId) {
    guarded("callJSReloadCoinsZurivud", [&] { plugin().callJSReloadCoinsZurivud(webViewId); });
}

std::pair<double, double> NativeLibs::getDeviceSize() {
    if (plugin().present()) {
        // Two cases end in the content size below: no plug-in, and a plug-in that has no answer.
        // Only the second is worth a warning, and it is logged once.
        if (auto size = plugin().getDeviceSize()) return *size;
        engine::log::once(engine::log::Level::Warn, "nativeLibs.getDeviceSize",
                          "the native plug-in answered no screen size; the visible content size is used");
    }
    return {engine::displayMetrics().actualContentWidth, engine::displayMetrics().actualContentHeight};
}

bool NativeLibs::isUnusableDeviceId(const std::optional<std::string>& id, const std::string& bundleId) {
    if (!id || id->empty() || *id == bundleId) return true;
    for (const char* prefix : {"0123456789ABCDEF", "unknown", "0", "blank"}) {
        // The comparison is for the whole id. With the bundle id com.example.app,
        // unknowncom.example.app is refused, while an id that merely begins with 0 is accepted.
        if (*id == prefix + bundleId) return true;
    }
    return false;
}

std::string NativeLibs::getDeviceId() {
    if (plugin().present()) {
        std::optional<std::string> id = plugin().getDeviceId();
        // A missing id counts as unusable, so the optional holds a value whenever it is
        // dereferenced here.
        if (!isUnusableDeviceId(id, dataManager->getBundleId())) return *id;
    }
    return getFallbackDeviceId();
}

// The stored id is looked up before a new one is made, so the device keeps the same fallback id
// for as long as the table survives.
std::string NativeLibs::getFallbackDeviceId() {
    std::string stored = engine::json::getString(dataManager->loadTable(kDeviceIdTable), "uUId", {}, kDeviceIdTable);
    if (!stored.empty()) return stored;

    std::string made = makeFallbackId(dataManager->getBundleId());
    if (!dataManager->storeTable(kDeviceIdTable, {{"uUId", made}})) {
        engine::log::error("the fallback device id could not be stored; it serves this call only");
        return made;
    }
    // Read back after storing, so the returned id is the one later calls will find. If the read
    // gives nothing, the new id is still returned.
    stored = engine::json::getString(dataManager->loadTable(kDeviceIdTable), "uUId", {}, kDeviceIdTable);
    return stored.empty() ? made : stored;
}

void NativeLibs::huaweiInit() { plugin().huaweiInit(); }
void NativeLibs::huaweiLoadProducts(const std::string& productIdListJson) {
    plugin().huaweiLoadProducts(productIdListJson);
}
void NativeLibs::huaweiPurchase(const std::string& storeProductId) { plugin().huaweiPurchase(storeProductId); }
void NativeLibs::huaweiConsumePurchase(const std::string& purchaseData) {
    plugin().huaweiConsumePurchase(purchaseData);
}

namespace {

// Three answers are possible: no value when the field is null, otherwise true or false. The ad
// calls can thus tell an unknown player from one who does not pay.
std::optional<bool> payUserFlag() {
    const nlohmann::json& flag = dataManager->userField("isPayUser");
    if (flag.is_null()) return std::nullopt;
    return jsonvalues::isTruthy(flag);
}

}  // namespace

void NativeLibs::showAdMobRewardedVideo(const std::string& adUnit) {
    auto& ads = engine::platform::ads();
    if (ads.present()) ads.showAdMobRewardedVideo(adUnit, payUserFlag());
}

void NativeLibs::showAmazonInterstitialAd() {
    auto& ads = engine::platform::ads();
    if (ads.present()) ads.showAmazonInterstitialAd();
}

void NativeLibs::showAdMobInterstitial(const std::string& adUnit, std::function<void()> callback) {
    auto& ads = engine::platform::ads();
    if (ads.present()) {
        ads.showAdMobInterstitial(adUnit, payUserFlag());
        return;
    }
    // Reached only without the ads module: no ad will be shown, so the callback runs at once and
    // the caller can go on.
    if (callback) callback();
}

engine::platform::InstantAppCookie NativeLibs::getInstantAppCookie() {
    // Without the plug-in the caller gets a default-constructed cookie.
    if (!plugin().present()) return {};
    return plugin().getInstantAppCookie();
}

void NativeLibs::googleSignInRefreshToken() { plugin().googleSignInRefreshToken(); }

void NativeLibs::showGoogleSignIn() {
    if (!plugin().present()) return;
    plugin().showGoogleSignIn();
    if (deviceConfig->isAndroidDevice()) {
        // On Android the token refresh is asked for one second after the sign-in is opened,
        // whether or not the player has finished by then. The lambda captures nothing and fetches
        // the plug-in again, so it does not depend on this object still existing.
        engine::runtime().performWithDelay(1000, [](const engine::TimerEvent&) {
            engine::platform::nativePlugin().googleSignInRefreshToken();
        });
    }
}
