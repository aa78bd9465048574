#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/native/NativeTypes.h"

namespace engine::platform {

// The other side of the app's native plug-in: a device's native layer, or a
// stand-in. Each call comes with its arguments in order (a JSON array); its
// result is the returned value (null: none). Answers that come later are
// raised as app-wide events through NativePlugin::raise.
class NativePluginBackend {
public:
    virtual ~NativePluginBackend() = default;
    virtual bool present() const = 0;
    // Some calls are optional in the plug-in; callers ask first.
    virtual bool offers(std::string_view /*call*/) const { return present(); }
    // `respond` is set for calls that answer through a handler (vkLogin).
    virtual nlohmann::json call(const std::string& name, const nlohmann::json& args, NativeResponder respond) = 0;
};

// The app's native plug-in as one interface of typed calls. On Linux it is
// absent (present() false: every call does nothing and answers nothing);
// tests install FakeNativePlugin. Coordinates are device pixels.
class NativePlugin {
public:
    NativePlugin();
    bool present() const;
    bool offers(std::string_view call) const;

    // Device and app facts.
    std::string getBundleId();
    std::optional<std::pair<double, double>> getDeviceSize();
    std::int64_t getTotalDeviceMemory();  // megabytes; -1 when unknown
    int getConnectionType();              // 2: Wi-Fi
    std::optional<std::string> getDeviceId();
    void setDeviceId(const std::string& id);
    std::string getSpecialLocale();
    bool hasNotch();
    void hideSystemUI();
    std::optional<std::string> getIdentifierForAdvertising();  // Android answers with "onAdvertisingIdSet"
    void initUserId(const std::string& userId, std::int64_t level, bool trackingEnabled);
    std::optional<std::string> getFCMToken();
    nlohmann::json getStartingParams();  // an object, or null
    void deleteStartingParams();
    InstantAppCookie getInstantAppCookie();

    // Local notifications.
    void createNotification(const LocalNotification& n);
    void cancelNotification(int nativeId);

    // Bubbles; taps raise "onClickTextBubble", "onClickInfoPointerCircle", "onClickBubbleDialog".
    void showTextBubble(const std::string& text, double x, double y, double textWidth, const std::string& pointer);
    void showInfoPointer(double x, double y, double pointerWidth);
    void showBubbleDialog(const std::string& text, const std::string& btn1Text, const std::string& btn2Text, double x,
                          double y, const std::string& pointer);
    void hideTextBubble();
    void hideInfoPointer();
    void hideBubbleDialog();

    // Analytics, attribution, support chat.
    void trackFirebaseEvent(const std::string& name, const std::string& parametersJson);
    void setFirebaseAnalyticsEnabled(bool enabled);
    void trackGoogleAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                                   double value);
    void trackGoogleAnalyticsScreen(const std::string& screen);
    void trackAppsFlyerEvent(const AppsFlyerEvent& e);
    void trackAppsFlyerPaymentEvent(const AppsFlyerPayment& p);
    AppsFlyerData getAppsFlyerData();
    void trackTutorialCompleteEvent(int step);
    void trackLevelup(std::int64_t level, std::int64_t chips);
    void trackEarnedChips(std::int64_t chips, bool wasPurchase);
    void trackBrazePurchase(const std::string& productId, const std::string& currency, double revenue);
    void registerIntercom(const IntercomUser& u);
    void showIntercom();

    // Sign-in. The Google token arrives with "onGoogleSignInTokenReceived" {idToken}.
    void vkLogin(std::function<void(const VkAnswer&)> onResponse, bool firstTry);
    void showGoogleSignIn();
    void googleSignInRefreshToken();

    // Huawei store: answered by the store stand-in (store/HuaweiStore.h).
    void huaweiInit();
    void huaweiLoadProducts(const std::string& productIdListJson);
    void huaweiPurchase(const std::string& storeProductId);
    void huaweiConsumePurchase(const std::string& purchaseData);

    // App switching.
    bool isNewAppAvailable(const std::optional<std::string>& appPackage = {},
                           const std::optional<std::string>& appUrl = {});
    void startNewApp(const NewAppStart& s);
    void startOldApp();

    // The plug-in's own web view (iOS) and the slot page's script calls;
    // its pages post "onWebViewMessage" {msg, origin}.
    std::optional<std::int64_t> openWebViewHiddenWithPosition(const std::string& url, double x, double y, double width,
                                                              double height, const std::string& kind);
    void showWebView(std::int64_t id);
    void webViewToFront(std::int64_t id);
    void removeWebView(std::int64_t id);
    void setWebViewSettings(bool first, bool second);
    void callJSStartVuzidiFreespinsZurivud(std::optional<std::int64_t> webViewId);
    void callJSGetGameSessionZurivud(std::optional<std::int64_t> webViewId);
    void callJSReloadCoinsZurivud(std::optional<std::int64_t> webViewId);

    // Native particle animations. These three write a trace line before
    // they send, also with no plug-in installed, so a run can see them.
    void startParticleAnimationWithPath(const std::string& folder, const std::string& imageSuffix, int x, int y);
    void showParticleEffect(int kind, const std::vector<double>& values);
    // The collection's fly icon by name, at whole device pixels.
    void showParticleEffect(int kind, const std::string& icon, int x, int y);
    // The icon by name; this plug-in takes device pixels unrounded.
    void startEMAnimation(const std::string& icon, double x, double y);
    void startCarrotAnimation(double progress);

    // Raises an event of the plug-in app-wide, now. Traced by name only.
    static void raise(const std::string& name, const nlohmann::json& fields);

    // nullptr brings back the default: absent.
    void setBackend(std::shared_ptr<NativePluginBackend> backend);
    NativePluginBackend& backend() { return *backend_; }
    void reset();

private:
    std::shared_ptr<NativePluginBackend> backend_;
    std::shared_ptr<int> alive_;
    // Without a plug-in the bubble dialog shows as an alert (drawn in the
    // window, answered by a tap, a key or --alert-answer headless), so the
    // questions it asks can still be answered.
    std::uint64_t bubbleAlert_ = 0;

    void showBubbleAsAlert(const std::string& text, const std::string& btn1Text, const std::string& btn2Text);
    void closeBubbleAlert();

    nlohmann::json send(const std::string& name, nlohmann::json args, NativeResponder respond = {});
};

NativePlugin& nativePlugin();
std::shared_ptr<NativePluginBackend> makeAbsentNativePlugin();

}  // namespace engine::platform
