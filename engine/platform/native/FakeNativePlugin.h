#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Timing.h"
#include "engine/platform/native/NativePlugin.h"

namespace engine::platform {

// The native plug-in in tests: present, with scriptable device facts and
// answers, a record of every call, and events raised on demand. It can also
// put the runtime's device profile on a phone so the phone branches run.
class FakeNativePlugin : public NativePluginBackend {
public:
    // Installs a fresh fake as the plug-in until reset.
    static std::shared_ptr<FakeNativePlugin> install();
    FakeNativePlugin();
    ~FakeNativePlugin() override;

    // Device facts (answers of the "get" calls).
    void setBundleId(const std::string& id);
    void setDeviceSize(double widthPx, double heightPx);
    void setTotalDeviceMemory(std::int64_t megabytes);
    void setDeviceId(std::optional<std::string> id);
    void setStartingParams(const nlohmann::json& params);
    void setPushToken(std::optional<std::string> token);
    // Any call's result, fixed; or computed from its arguments.
    void setResult(const std::string& call, const nlohmann::json& result);
    void onCall(const std::string& call, std::function<nlohmann::json(const nlohmann::json& args)> handler);
    // Optional calls the plug-in lacks (offers() is false for them).
    void withhold(const std::string& call);

    // Runs the phone branches: environment "device" on `platform`
    // ("android" or "ios"), and the target store when given.
    void useDeviceProfile(const std::string& platform, const std::string& targetStore = {});

    // Sign-in answers: the next vkLogin calls are answered in order; the next
    // Google sign-in or refresh raises "onGoogleSignInTokenReceived".
    void scriptVkAnswer(VkAnswer answer, Timing timing = {});
    void scriptGoogleToken(const std::string& idToken, Timing timing = {});

    // Raises a plug-in event now, or at `timing`.
    void raise(const std::string& name);
    void raise(const std::string& name, const nlohmann::json& fields);
    void raiseAt(Timing timing, const std::string& name, const nlohmann::json& fields);

    // The names of all calls received, in order.
    std::vector<std::string> callNames() const;
    // The arguments (a JSON array each) of every call of that name.
    std::vector<nlohmann::json> argsOf(const std::string& call) const;
    int count(const std::string& call) const;

    bool present() const override { return true; }
    bool offers(std::string_view call) const override;
    nlohmann::json call(const std::string& name, const nlohmann::json& args, NativeResponder respond) override;

private:
    struct State;
    std::unique_ptr<State> s_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::platform
