#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Global.h"
#include "engine/platform/native/NativeTypes.h"

// The app's way into the native plug-in and the advertising plug-in for the
// calls that need a defined answer when a plug-in is absent (the desktop
// build): each does nothing there or answers a fall-back. It also replaces
// device ids that identify nothing and adds the player's payment flag to ad
// requests. Other calls go to engine::platform::nativePlugin() directly.
class NativeLibs {
public:
    static constexpr const char* kDeviceIdTable = "______deviceId";

    // Bubbles and the pointing circle. A failing plug-in call is logged and
    // the caller carries on.
    void showTextBubble(const std::string& text, double x, double y, double textWidth,
                        const std::string& pointer = "none");
    void showInfoPointer(double x, double y, double pointerWidth);
    void showBubbleDialog(const std::string& text, const std::string& btn1Text, const std::string& btn2Text, double x,
                          double y, const std::string& pointer = "none");
    void hideTextBubble();
    void hideInfoPointer();
    void hideBubbleDialog();

    // The real screen in pixels; without the plug-in the visible content size.
    std::pair<double, double> getDeviceSize();

    // The plug-in's device id when it names a device, else the fallback id
    // made once per installation. Never empty.
    std::string getDeviceId();
    // The stored fallback id, made and stored first when there is none.
    std::string getFallbackDeviceId();
    // Whether a plug-in answer names no device (nothing, "", the bundle id
    // alone or behind one of the known placeholder prefixes).
    static bool isUnusableDeviceId(const std::optional<std::string>& id, const std::string& bundleId);

    void huaweiInit();
    void huaweiLoadProducts(const std::string& productIdListJson);
    void huaweiPurchase(const std::string& storeProductId);
    void huaweiConsumePurchase(const std::string& purchaseData);

    void showAdMobRewardedVideo(const std::string& adUnit);
    // The plug-in's Amazon interstitial, which stands in for every rewarded
    // video of an Amazon-store build; nothing where the plug-in is missing.
    void showAmazonInterstitialAd();
    // With the advertising plug-in the callback is left to the ad manager,
    // which waits for the closing events; without it, it runs at once.
    void showAdMobInterstitial(const std::string& adUnit, std::function<void()> callback = {});

    // Calls into the slot page, with the plug-in's web view id on iOS.
    void callJSGetGameSessionZurivud(std::optional<std::int64_t> webViewId);
    void callJSStartVuzidiFreespinsZurivud(std::optional<std::int64_t> webViewId);
    void callJSReloadCoinsZurivud(std::optional<std::int64_t> webViewId);

    engine::platform::InstantAppCookie getInstantAppCookie();
    void googleSignInRefreshToken();
    // On Android a fresh token is asked for 1000 ms later.
    void showGoogleSignIn();

private:
    // Only while the plug-in is present; a failing call is logged.
    void guarded(const char* operation, const std::function<void()>& call);
    // Present or not (the plug-in's stand-in answers); a failing call is logged.
    void protectedCall(const char* operation, const std::function<void()>& call);
};

extern engine::Global<NativeLibs> nativeLibs;
