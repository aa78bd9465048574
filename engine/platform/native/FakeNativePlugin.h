#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Timing.h"
#include "engine/platform/native/NativePlugin.h"

namespace engine::platform {

struct NativeCall {
    std::string name;
    nlohmann::json args;  // in order
};

// The native plug-in in tests: present, with scriptable device facts and
// answers, a record of every call, and events raised on demand. It can also
// put the runtime's device profile on a phone so the phone branches run.
class FakeNativePlugin : public NativePluginBackend {
public:
    // Installs a fresh fake as the plug-in until reset.
    static std::shared_ptr<FakeNativePlugin> install();
    FakeNativePlugin();

    // Device facts (answers of the "get" calls).
    void setBundleId(const std::string& id);
    void setDeviceSize(double widthPx, double heightPx);
    void setTotalDeviceMemory(std::int64_t megabytes);
    void setDeviceId(std::optional<std::string> id);
    void setStartingParams(nlohmann::json params);
    void setPushToken(std::optional<std::string> token);
    // Any call's result, fixed; or computed from its arguments.
    void setResult(const std::string& call, nlohmann::json result);
    void onCall(const std::string& call, std::function<nlohmann::json(const nlohmann::json& args)> handler);
    // Optional calls the plug-in lacks (offers() is false for them).
    void withhold(const std::string& call) { withheld_.insert(call); }

    // Runs the phone branches: environment "device" on `platform`
    // ("android" or "ios"), and the target store when given.
    void useDeviceProfile(const std::string& platform, const std::string& targetStore = {});

    // Sign-in answers: the next vkLogin calls are answered in order; the next
    // Google sign-in or refresh raises "onGoogleSignInTokenReceived".
    void scriptVkAnswer(VkAnswer answer, Timing timing = {});
    void scriptGoogleToken(const std::string& idToken, Timing timing = {});

    // Raises a plug-in event now, or at `timing`.
    void raise(const std::string& name, const nlohmann::json& fields = nlohmann::json::object());
    void raiseAt(Timing timing, const std::string& name, const nlohmann::json& fields = nlohmann::json::object());

    const std::vector<NativeCall>& calls() const { return calls_; }
    std::vector<nlohmann::json> argsOf(const std::string& call) const;
    int count(const std::string& call) const;

    bool present() const override { return true; }
    bool offers(std::string_view call) const override;
    nlohmann::json call(const std::string& name, const nlohmann::json& args, NativeResponder respond) override;

private:
    struct Scripted {
        nlohmann::json answer;
        Timing timing;
    };
    std::map<std::string, nlohmann::json> results_;
    std::map<std::string, std::function<nlohmann::json(const nlohmann::json&)>> handlers_;
    std::set<std::string, std::less<>> withheld_;
    std::deque<Scripted> vkAnswers_;
    std::deque<Scripted> googleTokens_;
    std::vector<NativeCall> calls_;
    std::int64_t nextWebViewId_ = 1;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::platform
