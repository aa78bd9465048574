// The heartbeat's handling of the server's answer: the reply's forty steps
// with their owners, the update check and the socket host watch, and the
// failure table. One answer a line: its first character says how it came,
// the rest is the body as the server sent it:
//   R success of a regular heartbeat      L success of the login heartbeat
//   E error answer of a regular heartbeat e error answer of the login heartbeat
// A body that is not JSON arrives as null, as the request core hands it on.
// The clock then runs on so the update reminder and the delayed steps run.
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "fuzz/FuzzFixture.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    engine::runtime().setDeviceTime(1700000000);
    dataManager->setUser({{"id", 4711}, {"name", "Ada"}});
    // Every owner that checks a feature or its own presence takes part.
    dataManager->setConfig({{"config",
                             {{"revision", 1},
                              {"featureEnabled",
                               {{"jackpot_wheel", true}, {"matchthree", true}, {"personal-jackpots", true},
                                {"appswitchforce", true}}}}}});
    (void)spinRewardEventManager.get();
    // A heartbeat an owner asks for is not posted.
    connectionManager->pauseHeartbeat();

    int answered = 0;
    Heartbeat::HeartbeatCallback callback = [&answered](std::optional<int>, const nlohmann::json& reply) {
        ++answered;
        (void)reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    // The replies belong to a login that stays live for the whole input.
    const auto live = std::make_shared<int>(0);
    const std::weak_ptr<const void> session = live;
    for (auto line : fuzz::lines(fuzz::text(data, size))) {
        if (line.empty()) continue;
        const char kind = line.front();
        nlohmann::json reply = engine::json::parse(line.substr(1)).value_or(nlohmann::json());
        switch (kind) {
            case 'R': connectionManager->onHeartbeatReply(std::move(reply), callback, false, session); break;
            case 'L': connectionManager->onHeartbeatReply(std::move(reply), callback, true, session); break;
            case 'E': connectionManager->onHeartbeatError(reply, callback, false); break;
            case 'e': connectionManager->onHeartbeatError(reply, callback, true); break;
            default: break;
        }
    }
    engine::runtime().advance(70000);
    return 0;
}
