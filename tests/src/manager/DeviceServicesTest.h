#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/native/FakeNativePlugin.h"
#include "tests/src/manager/StateTest.h"

// The player-state store of StateTest with helpers to put the app on a phone
// with the fake plug-in and to give it a player.
class DeviceServicesTest : public StateTest {
protected:
    std::shared_ptr<engine::platform::FakeNativePlugin> phone(const std::string& platform = "android",
                                                              const std::string& store = "google");
    static void givePlayer(std::int64_t level, std::int64_t chips);
    // The fake's calls of that name with their arguments.
    std::vector<nlohmann::json> sent(const std::string& call) const {
        return fake_ ? fake_->argsOf(call) : std::vector<nlohmann::json>{};
    }

private:
    std::shared_ptr<engine::platform::FakeNativePlugin> fake_;
};
