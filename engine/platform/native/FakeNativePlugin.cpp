/*
 * Stands in for the native plug-in with an in-memory table of results. call() logs the request,
 * then lets a handler registered for that name decide alone; otherwise it plays the next scripted
 * sign-in answer or updates the state the call affects, and normally falls back to the results
 * table. The setters write into that table, so a later one for the same call wins. Scripted
 * vkLogin answers go through the responder, while Google tokens come back as raised events.
 */
#include "engine/platform/native/FakeNativePlugin.h"

#include <deque>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace engine::platform {

using nlohmann::json;

// Defined here so that the header needs only the forward declarations of the JSON library.
struct FakeNativePlugin::State {
    struct Scripted {
        json answer;
        Timing timing;
    };
    struct Call {
        std::string name;
        json args;
    };
    std::map<std::string, json> results;
    std::map<std::string, std::function<json(const json&)>> handlers;
    // std::less<> lets offers() look up a string_view without building a string.
    std::set<std::string, std::less<>> withheld;
    std::deque<Scripted> vkAnswers;
    std::deque<Scripted> googleTokens;
    std::vector<Call> calls;
    std::int64_t nextWebViewId = 1;
};

std::shared_ptr<FakeNativePlugin> FakeNativePlugin::install() {
    auto fake = std::make_shared<FakeNativePlugin>();
    nativePlugin().setBackend(fake);
    return fake;
}

// Starting params, the push token and other unset calls have no entry here, so they answer null
// until a test sets them.
FakeNativePlugin::FakeNativePlugin() : s_(std::make_unique<State>()) {
    s_->results["getBundleId"] = "de.vantrel.glimmora";
    s_->results["getDeviceSize"] = json::array({1920, 1080});
    s_->results["getTotalDeviceMemory"] = 4096;
    s_->results["getConnectionType"] = 2;
    s_->results["getDeviceId"] = "fake-device-0001";
    s_->results["getSpecialLocale"] = "en_US";
    s_->results["hasNotch"] = false;
    s_->results["isNewAppAvailable"] = false;
}

// Must be defined where State is complete, because unique_ptr deletes it here.
FakeNativePlugin::~FakeNativePlugin() = default;

// Affects offers() only; call() still logs and answers a withheld name.
void FakeNativePlugin::withhold(const std::string& call) { s_->withheld.insert(call); }

void FakeNativePlugin::setBundleId(const std::string& id) { s_->results["getBundleId"] = id; }

void FakeNativePlugin::setDeviceSize(double widthPx, double heightPx) {
    s_->results["getDeviceSize"] = json::array({widthPx, heightPx});
}

void FakeNativePlugin::setTotalDeviceMemory(std::int64_t megabytes) { s_->results["getTotalDeviceMemory"] = megabytes; }

// No id is stored as null, which replaces the constructor's default rather than bringing it back.
void FakeNativePlugin::setDeviceId(std::optional<std::string> id) {
    s_->results["getDeviceId"] = id ? json(*id) : json(nullptr);
}

void FakeNativePlugin::setStartingParams(const json& params) { s_->results["getStartingParams"] = params; }

void FakeNativePlugin::setPushToken(std::optional<std::string> token) {
    s_->results["getFCMToken"] = token ? json(*token) : json(nullptr);
}

void FakeNativePlugin::setResult(const std::string& call, const json& result) { s_->results[call] = result; }

void FakeNativePlugin::onCall(const std::string& call, std::function<json(const json&)> handler) {
    s_->handlers[call] = std::move(handler);
}

// Edits the runtime's device profile, not the fake. A platform other than "ios" or "android" keeps
// the current model, and an empty store keeps the current target store.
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
    s_->vkAnswers.push_back({json{{"isError", a.isError},
                               {"accessToken", a.accessToken},
                               {"accessUserId", a.accessUserId},
                               {"accessEmail", a.accessEmail}},
                          timing});
}

void FakeNativePlugin::scriptGoogleToken(const std::string& idToken, Timing timing) {
    s_->googleTokens.push_back({json{{"idToken", idToken}}, timing});
}

void FakeNativePlugin::raise(const std::string& name) { NativePlugin::raise(name, json::object()); }

void FakeNativePlugin::raise(const std::string& name, const json& fields) { NativePlugin::raise(name, fields); }

void FakeNativePlugin::raiseAt(Timing timing, const std::string& name, const json& fields) {
    deliver(timing, alive_, "fake native plug-in", [name, fields] { NativePlugin::raise(name, fields); });
}

std::vector<std::string> FakeNativePlugin::callNames() const {
    std::vector<std::string> names;
    for (const auto& c : s_->calls) names.push_back(c.name);
    return names;
}

std::vector<json> FakeNativePlugin::argsOf(const std::string& call) const {
    std::vector<json> out;
    for (const auto& c : s_->calls) {
        if (c.name == call) out.push_back(c.args);
    }
    return out;
}

int FakeNativePlugin::count(const std::string& call) const { return static_cast<int>(argsOf(call).size()); }

bool FakeNativePlugin::offers(std::string_view call) const { return s_->withheld.find(call) == s_->withheld.end(); }

json FakeNativePlugin::call(const std::string& name, const json& args, NativeResponder respond) {
    // Logged first, so calls taken by a handler are counted too.
    s_->calls.push_back({name, args});
    // A handler replaces everything below: no script entry is used up and `respond` is never
    // called.
    if (auto it = s_->handlers.find(name); it != s_->handlers.end()) return it->second(args);

    // With no scripted answer left, vkLogin never calls its responder.
    if (name == "vkLogin" && !s_->vkAnswers.empty()) {
        State::Scripted next = std::move(s_->vkAnswers.front());
        s_->vkAnswers.pop_front();
        deliver(next.timing, alive_, "fake vkLogin", [respond, answer = next.answer] {
            if (respond) respond(answer);
        });
    } else if ((name == "showGoogleSignIn" || name == "googleSignInRefreshToken") && !s_->googleTokens.empty()) {
        State::Scripted next = std::move(s_->googleTokens.front());
        s_->googleTokens.pop_front();
        raiseAt(next.timing, "onGoogleSignInTokenReceived", next.answer);
    } else if (name == "setDeviceId" && !args.empty()) {
        // A later getDeviceId now returns the id just set.
        s_->results["getDeviceId"] = args[0];
    } else if (name == "deleteStartingParams") {
        s_->results.erase("getStartingParams");
    } else if (name == "openWebViewHiddenWithPosition") {
        // Ids run 1, 2, 3 and so on; a result set for this call is not consulted.
        return s_->nextWebViewId++;
    }
    auto it = s_->results.find(name);
    return it == s_->results.end() ? json(nullptr) : it->second;
}

}  // namespace engine::platform
