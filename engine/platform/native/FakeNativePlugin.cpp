#include "engine/platform/native/FakeNativePlugin.h"

#include "engine/core/Runtime.h"

namespace engine::platform {

using nlohmann::json;

std::shared_ptr<FakeNativePlugin> FakeNativePlugin::install() {
    auto fake = std::make_shared<FakeNativePlugin>();
    nativePlugin().setBackend(fake);
    return fake;
}

FakeNativePlugin::FakeNativePlugin() {
    results_["getBundleId"] = "de.vantrel.glimmora";
    results_["getDeviceSize"] = json::array({1920, 1080});
    results_["getTotalDeviceMemory"] = 4096;
    results_["getConnectionType"] = 2;
    results_["getDeviceId"] = "fake-device-0001";
    results_["getSpecialLocale"] = "en_US";
    results_["hasNotch"] = false;
    results_["isNewAppAvailable"] = false;
}

void FakeNativePlugin::setBundleId(const std::string& id) { results_["getBundleId"] = id; }

void FakeNativePlugin::setDeviceSize(double widthPx, double heightPx) {
    results_["getDeviceSize"] = json::array({widthPx, heightPx});
}

void FakeNativePlugin::setTotalDeviceMemory(std::int64_t megabytes) { results_["getTotalDeviceMemory"] = megabytes; }

void FakeNativePlugin::setDeviceId(std::optional<std::string> id) {
    results_["getDeviceId"] = id ? json(*id) : json(nullptr);
}

void FakeNativePlugin::setStartingParams(json params) { results_["getStartingParams"] = std::move(params); }

void FakeNativePlugin::setPushToken(std::optional<std::string> token) {
    results_["getFCMToken"] = token ? json(*token) : json(nullptr);
}

void FakeNativePlugin::setResult(const std::string& call, json result) { results_[call] = std::move(result); }

void FakeNativePlugin::onCall(const std::string& call, std::function<json(const json&)> handler) {
    handlers_[call] = std::move(handler);
}

void FakeNativePlugin::useDeviceProfile(const std::string& platform, const std::string& targetStore) {
    DeviceProfile& device = runtime().device();
    device.environment = "device";
    device.platform = platform;
    if (platform == "ios") {
        device.model = "iPhone";
    } else if (platform == "android") {
        device.model = "Android Phone";
    }
    if (!targetStore.empty()) device.targetStore = targetStore;
}

void FakeNativePlugin::scriptVkAnswer(VkAnswer a, Timing timing) {
    vkAnswers_.push_back({json{{"isError", a.isError},
                               {"accessToken", a.accessToken},
                               {"accessUserId", a.accessUserId},
                               {"accessEmail", a.accessEmail}},
                          timing});
}

void FakeNativePlugin::scriptGoogleToken(const std::string& idToken, Timing timing) {
    googleTokens_.push_back({json{{"idToken", idToken}}, timing});
}

void FakeNativePlugin::raise(const std::string& name, const json& fields) { NativePlugin::raise(name, fields); }

void FakeNativePlugin::raiseAt(Timing timing, const std::string& name, const json& fields) {
    deliver(timing, alive_, "fake native plug-in", [name, fields] { NativePlugin::raise(name, fields); });
}

std::vector<json> FakeNativePlugin::argsOf(const std::string& call) const {
    std::vector<json> out;
    for (const auto& c : calls_) {
        if (c.name == call) out.push_back(c.args);
    }
    return out;
}

int FakeNativePlugin::count(const std::string& call) const { return static_cast<int>(argsOf(call).size()); }

bool FakeNativePlugin::offers(std::string_view call) const { return withheld_.find(call) == withheld_.end(); }

json FakeNativePlugin::call(const std::string& name, const json& args, NativeResponder respond) {
    calls_.push_back({name, args});
    if (auto it = handlers_.find(name); it != handlers_.end()) return it->second(args);

    if (name == "vkLogin" && !vkAnswers_.empty()) {
        Scripted next = std::move(vkAnswers_.front());
        vkAnswers_.pop_front();
        deliver(next.timing, alive_, "fake vkLogin", [respond, answer = next.answer] {
            if (respond) respond(answer);
        });
    } else if ((name == "showGoogleSignIn" || name == "googleSignInRefreshToken") && !googleTokens_.empty()) {
        Scripted next = std::move(googleTokens_.front());
        googleTokens_.pop_front();
        raiseAt(next.timing, "onGoogleSignInTokenReceived", next.answer);
    } else if (name == "setDeviceId" && !args.empty()) {
        results_["getDeviceId"] = args[0];
    } else if (name == "deleteStartingParams") {
        results_.erase("getStartingParams");
    } else if (name == "openWebViewHiddenWithPosition") {
        return nextWebViewId_++;
    }
    auto it = results_.find(name);
    return it == results_.end() ? json(nullptr) : it->second;
}

}  // namespace engine::platform
