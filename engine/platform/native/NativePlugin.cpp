/*
 * Turns typed calls into named requests with a JSON argument array and turns the loosely typed
 * answers back into C++ values. Requests go through send(), which reaches the backend only when a
 * plug-in is present, so without one the getters return their fallback values. Events travel the
 * other way: raise() traces them and passes them to the runtime's event dispatcher. The bubble
 * dialog falls back to an alert without a plug-in, and the Huawei calls go to the store module
 * instead of the backend. A runtime reset restores the absent backend and expires callbacks still
 * pending.
 */
#include "engine/platform/native/NativePlugin.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/store/HuaweiStore.h"

namespace engine::platform {
namespace {

using nlohmann::json;
namespace jr = engine::json;

// Used when there is no plug-in, so backend_ is never null. Its call() returns null and never runs
// the responder.
class AbsentNativePlugin : public NativePluginBackend {
public:
    bool present() const override { return false; }
    bool offers(std::string_view) const override { return false; }
    json call(const std::string&, const json&, NativeResponder) override { return nullptr; }
};

// A value of another type counts as missing, so a null answer gives nullopt instead of the
// exception get() would throw.
std::optional<std::string> optionalText(const json& j) {
    if (j.is_string()) return j.get<std::string>();
    return std::nullopt;
}

// Takes floating-point numbers too and cuts off the fraction: 2.9 gives 2. Booleans and numeric
// strings give nullopt.
std::optional<std::int64_t> optionalInt(const json& j) {
    if (j.is_number()) return j.get<std::int64_t>();
    return std::nullopt;
}

// Returns a reference into `array`, or to one static null when `array` is no array or is too
// short. The caller must keep the array in a variable while using the result.
const json& at(const json& array, std::size_t i) {
    static const json null;
    return array.is_array() && i < array.size() ? array[i] : null;
}

// Sends a missing value as null rather than leaving it out, so the arguments after it keep their
// positions.
json optionalArg(const std::optional<std::string>& v) { return v ? json(*v) : json(nullptr); }

// Order matters, as the receiver sees positions and not names. trackAppsFlyerEvent() appends
// paymentUser as the eighth entry.
json appsFlyerArgs(const AppsFlyerEvent& e) {
    return json::array({e.eventType, e.userId, e.level, e.wallet, e.version, e.premium, optionalArg(e.param)});
}

}  // namespace

NativePlugin::NativePlugin() {
    reset();
    runtime().addResetHook([this] { reset(); });
}

bool NativePlugin::present() const { return backend_->present(); }
bool NativePlugin::offers(std::string_view call) const { return backend_->offers(call); }

// Single gate to the backend. With no plug-in it returns null and drops `respond` uncalled, so a
// caller waiting for the response must not count on getting one.
json NativePlugin::send(const std::string& name, json args, NativeResponder respond) {
    if (!backend_->present()) return nullptr;
    return backend_->call(name, args, std::move(respond));
}

void NativePlugin::raise(const std::string& name, const json& fields) {
    // The sign-in token is masked in the trace. Other events are traced by name alone, and the
    // dispatcher gets the full fields in both cases.
    if (name == "onGoogleSignInTokenReceived") {
        trace::emit("signin", {{"provider", "google"},
                               {"phase", "token"},
                               {"idToken", trace::mask(jr::getString(fields, "idToken"))}});
    } else {
        trace::emit("native", {{"event", name}});
    }
    runtime().events().dispatchEvent(name, fields);
}

// --- Device and app facts ------------------------------------------------------

std::string NativePlugin::getBundleId() { return optionalText(send("getBundleId", json::array())).value_or(""); }

std::optional<std::pair<double, double>> NativePlugin::getDeviceSize() {
    json r = send("getDeviceSize", json::array());
    // at() covers a null or short answer, so r[0] and r[1] below are read only when both exist and
    // are numbers: [1920, 1080] passes, [1920] gives nullopt.
    if (!at(r, 0).is_number() || !at(r, 1).is_number()) return std::nullopt;
    return std::make_pair(r[0].get<double>(), r[1].get<double>());
}

// -1 means the amount is unknown, so callers must test for it before comparing sizes.
std::int64_t NativePlugin::getTotalDeviceMemory() {
    return optionalInt(send("getTotalDeviceMemory", json::array())).value_or(-1);
}

int NativePlugin::getConnectionType() {
    return static_cast<int>(optionalInt(send("getConnectionType", json::array())).value_or(0));
}

std::optional<std::string> NativePlugin::getDeviceId() { return optionalText(send("getDeviceId", json::array())); }
void NativePlugin::setDeviceId(const std::string& id) { send("setDeviceId", json::array({id})); }

std::string NativePlugin::getSpecialLocale() {
    return optionalText(send("getSpecialLocale", json::array())).value_or("");
}

bool NativePlugin::hasNotch() {
    json r = send("hasNotch", json::array());
    // Anything but a JSON true, including null, counts as no notch.
    return r.is_boolean() && r.get<bool>();
}

void NativePlugin::hideSystemUI() { send("hideSystemUI", json::array()); }

std::optional<std::string> NativePlugin::getIdentifierForAdvertising() {
    return optionalText(send("getIdentifierForAdvertising", json::array()));
}

void NativePlugin::initUserId(const std::string& userId, std::int64_t level, bool trackingEnabled) {
    send("initUserId", json::array({userId, level, trackingEnabled}));
}

std::optional<std::string> NativePlugin::getFCMToken() { return optionalText(send("getFCMToken", json::array())); }

json NativePlugin::getStartingParams() {
    json r = send("getStartingParams", json::array());
    // Lets only an object through, so callers need to check for null alone.
    return r.is_object() ? r : json(nullptr);
}

void NativePlugin::deleteStartingParams() { send("deleteStartingParams", json::array()); }

InstantAppCookie NativePlugin::getInstantAppCookie() {
    json r = send("getInstantAppCookie", json::array());
    // The two slots are read separately: [7] fills the first and leaves the second empty.
    return {optionalInt(at(r, 0)), optionalInt(at(r, 1))};
}

// --- Notifications and bubbles -------------------------------------------------

void NativePlugin::createNotification(const LocalNotification& n) {
    send("createNotification", json::array({n.nativeId, n.type, n.title, n.description, n.timeType, n.time, n.imgSlug,
                                            n.imgLocal, n.rewardId, n.rewardCode}));
}

void NativePlugin::cancelNotification(int nativeId) { send("cancelNotification", json::array({nativeId})); }

void NativePlugin::showTextBubble(const std::string& text, double x, double y, double textWidth,
                                  const std::string& pointer) {
    send("showTextBubble", json::array({text, x, y, textWidth, pointer}));
}

void NativePlugin::showInfoPointer(double x, double y, double pointerWidth) {
    send("showInfoPointer", json::array({x, y, pointerWidth}));
}

void NativePlugin::showBubbleDialog(const std::string& text, const std::string& btn1Text, const std::string& btn2Text,
                                    double x, double y, const std::string& pointer) {
    // The alert has no place for x, y and pointer, so they are dropped.
    if (!backend_->present()) return showBubbleAsAlert(text, btn1Text, btn2Text);
    send("showBubbleDialog", json::array({text, btn1Text, btn2Text, x, y, pointer}));
}

void NativePlugin::showBubbleAsAlert(const std::string& text, const std::string& btn1Text,
                                     const std::string& btn2Text) {
    // Must come before show(): cancelling runs the old alert's listener, which sets bubbleAlert_
    // to 0 and would otherwise wipe the new id.
    closeBubbleAlert();
    std::weak_ptr<int> alive = alive_;
    bubbleAlert_ = alerts().show("", text, {btn1Text, btn2Text}, [this, alive](const AlertEvent& event) {
        // reset() replaces alive_, so a listener made before it does nothing afterwards.
        if (alive.expired()) return;
        bubbleAlert_ = 0;
        // The plug-in's own answer: the button the player chose.
        if (event.action == "clicked") raise("onClickBubbleDialog", json{{"returnValue", event.index == 1 ? "btn1" : "btn2"}});
    }).id;
}

void NativePlugin::closeBubbleAlert() {
    if (bubbleAlert_ == 0) return;
    const Handle open{bubbleAlert_};
    // Cleared before cancel(), which calls out to the backend and the listener, so a nested close
    // finds nothing left to do.
    bubbleAlert_ = 0;
    alerts().cancel(open);
}

void NativePlugin::hideTextBubble() { send("hideTextBubble", json::array()); }
void NativePlugin::hideInfoPointer() { send("hideInfoPointer", json::array()); }
void NativePlugin::hideBubbleDialog() {
    // Mirrors showBubbleDialog(): without a plug-in the bubble is an alert, so that is what gets
    // closed.
    if (!backend_->present()) return closeBubbleAlert();
    send("hideBubbleDialog", json::array());
}

// --- Analytics ------------------------------------------------------------------

void NativePlugin::trackFirebaseEvent(const std::string& name, const std::string& parametersJson) {
    send("trackFirebaseEvent", json::array({name, parametersJson}));
}

void NativePlugin::setFirebaseAnalyticsEnabled(bool enabled) {
    send("setFirebaseAnalyticsEnabled", json::array({enabled}));
}

void NativePlugin::trackGoogleAnalyticsEvent(const std::string& category, const std::string& action,
                                             const std::string& label, double value) {
    send("trackGoogleAnalyticsEvent", json::array({category, action, label, value}));
}

void NativePlugin::trackGoogleAnalyticsScreen(const std::string& screen) {
    send("trackGoogleAnalyticsScreen", json::array({screen}));
}

void NativePlugin::trackAppsFlyerEvent(const AppsFlyerEvent& e) {
    json args = appsFlyerArgs(e);
    args.push_back(e.paymentUser);
    send("trackAppsFlyerEvent", std::move(args));
}

void NativePlugin::trackAppsFlyerPaymentEvent(const AppsFlyerPayment& p) {
    // The payment call has its own order: revenue comes first, currency and paymentUser follow
    // param, and base.eventType is not sent, so appsFlyerArgs() cannot be reused.
    const AppsFlyerEvent& b = p.base;
    send("trackAppsFlyerPaymentEvent",
         json::array({p.revenue, b.userId, b.level, b.wallet, b.version, b.premium, optionalArg(b.param), p.currency,
                      b.paymentUser, p.productId, p.category}));
}

AppsFlyerData NativePlugin::getAppsFlyerData() {
    json r = send("getAppsFlyerData", json::array());
    // Each slot is optional by itself; a null answer leaves all six empty.
    return {optionalText(at(r, 0)), optionalText(at(r, 1)), optionalText(at(r, 2)),
            optionalText(at(r, 3)), optionalText(at(r, 4)), optionalText(at(r, 5))};
}

void NativePlugin::trackTutorialCompleteEvent(int step) { send("trackTutorialCompleteEvent", json::array({step})); }

void NativePlugin::trackLevelup(std::int64_t level, std::int64_t chips) {
    send("trackLevelup", json::array({level, chips}));
}

void NativePlugin::trackEarnedChips(std::int64_t chips, bool wasPurchase) {
    send("trackEarnedChips", json::array({chips, wasPurchase}));
}

void NativePlugin::trackBrazePurchase(const std::string& productId, const std::string& currency, double revenue) {
    send("trackBrazePurchase", json::array({productId, currency, revenue}));
}

void NativePlugin::registerIntercom(const IntercomUser& u) {
    send("registerIntercom", json::array({u.id, u.name, u.email, u.paymentsSum, u.created, u.language, u.bundleId}));
}

void NativePlugin::showIntercom() { send("showIntercom", json::array()); }

// --- Sign-in --------------------------------------------------------------------

void NativePlugin::vkLogin(std::function<void(const VkAnswer&)> onResponse, bool firstTry) {
    // With no plug-in onResponse is never called, so a caller cannot wait on it.
    if (!present()) return;
    trace::emit("signin", {{"provider", "vk"}, {"call", "vkLogin"}, {"firstTry", firstTry}});
    // An answer that arrives after reset() is ignored: alive_ has been replaced by then and the
    // weak pointer has expired.
    std::weak_ptr<int> alive = alive_;
    send("vkLogin", json::array({firstTry}), [alive, firstTry, onResponse = std::move(onResponse)](const json& a) {
        if (alive.expired()) return;
        // The fallback for isError is true, so an answer without that field counts as a failed
        // login rather than as one with empty tokens.
        VkAnswer answer{jr::getBool(a, "isError", true, "vkLogin"), jr::getString(a, "accessToken", {}, "vkLogin"),
                        jr::getString(a, "accessUserId", {}, "vkLogin"),
                        jr::getString(a, "accessEmail", {}, "vkLogin")};
        trace::emit("signin", {{"provider", "vk"},
                               {"phase", answer.isError ? "error" : "answer"},
                               {"firstTry", firstTry},
                               {"accessToken", trace::mask(answer.accessToken)}});
        if (onResponse) onResponse(answer);
    });
}

void NativePlugin::showGoogleSignIn() {
    if (present()) trace::emit("signin", {{"provider", "google"}, {"call", "showGoogleSignIn"}});
    // Nothing is returned or passed to a callback here; the token comes later as the event
    // onGoogleSignInTokenReceived.
    send("showGoogleSignIn", json::array());
}

void NativePlugin::googleSignInRefreshToken() {
    if (present()) trace::emit("signin", {{"provider", "google"}, {"call", "googleSignInRefreshToken"}});
    send("googleSignInRefreshToken", json::array());
}

// --- Huawei store -----------------------------------------------------------------

void NativePlugin::huaweiInit() {
    if (present()) huawei::init();
}
void NativePlugin::huaweiLoadProducts(const std::string& productIdListJson) {
    if (present()) huawei::loadProducts(productIdListJson);
}
void NativePlugin::huaweiPurchase(const std::string& storeProductId) {
    if (present()) huawei::purchase(storeProductId);
}
void NativePlugin::huaweiConsumePurchase(const std::string& purchaseData) {
    if (present()) huawei::consumePurchase(purchaseData);
}

// --- App switching, web views, particles -----------------------------------------

bool NativePlugin::isNewAppAvailable(const std::optional<std::string>& appPackage,
                                     const std::optional<std::string>& appUrl) {
    json args = json::array();
    // With neither value the array stays empty; with only a URL it is [null, url], so the URL
    // keeps second place.
    if (appPackage || appUrl) args = json::array({optionalArg(appPackage), optionalArg(appUrl)});
    json r = send("isNewAppAvailable", std::move(args));
    return r.is_boolean() && r.get<bool>();
}

void NativePlugin::startNewApp(const NewAppStart& s) {
    send("startNewApp", json::array({s.appPackage, s.directlink, s.appURLWithParams, s.iTunesURL, s.rewardId}));
}

void NativePlugin::startOldApp() { send("startOldApp", json::array()); }

std::optional<std::int64_t> NativePlugin::openWebViewHiddenWithPosition(const std::string& url, double x, double y,
                                                                        double width, double height,
                                                                        const std::string& kind) {
    // The seventh argument is a fixed null. The returned number is the id that the other web view
    // calls take; nullopt means no id came back.
    return optionalInt(send("openWebViewHiddenWithPosition", json::array({url, x, y, width, height, kind, nullptr})));
}

void NativePlugin::showWebView(std::int64_t id) { send("showWebView", json::array({id})); }
void NativePlugin::webViewToFront(std::int64_t id) { send("webViewToFront", json::array({id})); }
void NativePlugin::removeWebView(std::int64_t id) { send("removeWebView", json::array({id})); }

void NativePlugin::setWebViewSettings(bool first, bool second) {
    send("setWebViewSettings", json::array({first, second}));
}

void NativePlugin::callJSStartVuzidiFreespinsZurivud(std::optional<std::int64_t> webViewId) {
    // No id sends an empty array, not a null entry; the two calls below do the same.
    send("callJSStartVuzidiFreespinsZurivud", webViewId ? json::array({*webViewId}) : json::array());
}

void NativePlugin::callJSGetGameSessionZurivud(std::optional<std::int64_t> webViewId) {
    send("callJSGetGameSessionZurivud", webViewId ? json::array({*webViewId}) : json::array());
}

void NativePlugin::callJSReloadCoinsZurivud(std::optional<std::int64_t> webViewId) {
    send("callJSReloadCoinsZurivud", webViewId ? json::array({*webViewId}) : json::array());
}

void NativePlugin::startParticleAnimationWithPath(const std::string& folder, const std::string& imageSuffix, int x,
                                                  int y) {
    // Traced before send() and without a presence test, so the trace shows the request even when
    // no plug-in is there.
    trace::emit("native", {{"call", "startParticleAnimationWithPath"}});
    send("startParticleAnimationWithPath", json::array({folder, imageSuffix, x, y}));
}

void NativePlugin::showParticleEffect(int kind, const std::vector<double>& values) {
    trace::emit("native", {{"call", "showParticleEffect"}});
    // Flattens kind and values into one array: kind 3 with {1.5, 2.0} sends [3, 1.5, 2.0].
    json args = json::array({kind});
    for (double v : values) args.push_back(v);
    send("showParticleEffect", std::move(args));
}

void NativePlugin::showParticleEffect(int kind, const std::string& icon, int x, int y) {
    trace::emit("native", {{"call", "showParticleEffect"}});
    send("showParticleEffect", json::array({kind, icon, x, y}));
}

void NativePlugin::startEMAnimation(const std::string& icon, double x, double y) {
    trace::emit("native", {{"call", "startEMAnimation"}});
    send("startEMAnimation", json::array({icon, x, y}));
}

void NativePlugin::startCarrotAnimation(double progress) { send("startCarrotAnimation", json::array({progress})); }

// --- Backend ------------------------------------------------------------------------

void NativePlugin::setBackend(std::shared_ptr<NativePluginBackend> backend) {
    // null selects the absent backend, so send() can use backend_ without a null check.
    backend_ = backend ? std::move(backend) : makeAbsentNativePlugin();
}

void NativePlugin::reset() {
    setBackend(nullptr);
    // A new token expires the weak pointers held by pending callbacks, which then return early.
    alive_ = std::make_shared<int>(0);
    bubbleAlert_ = 0;
}

NativePlugin& nativePlugin() {
    static NativePlugin instance;
    return instance;
}

std::shared_ptr<NativePluginBackend> makeAbsentNativePlugin() { return std::make_shared<AbsentNativePlugin>(); }

}  // namespace engine::platform
