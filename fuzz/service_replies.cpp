// The service replies as the operations that asked for them handle them:
// the logins (e-mail, registration, quick sign-up, Facebook, VK) with their
// error codes, the games list with its jackpots, the alternative chips and
// a reward's redemption. One answer a line: its first character names the
// operation (lower case: answered with HTTP 200, upper case: HTTP 500), the
// rest is the body the server sends, as it stands. The answers come from
// the in-process test server over loopback, so the whole road runs: the
// request core's decoding, its failure table and the handlers.
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"
#include "fuzz/FuzzFixture.h"
#include "src/init/login/loginEmail.h"
#include "src/init/login/loginFacebook.h"
#include "src/init/login/loginQuick.h"
#include "src/init/login/loginVK.h"
#include "src/init/loginProcess.h"
#include "src/init/vuzidiStartup/startupSteps.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/rewardManager.h"
#include "testserver/server.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

// The service path each operation posts to, and how it is started.
struct Operation {
    char key;
    const char* path;
    void (*start)();
};

void ignoreAnswer(int, const nlohmann::json&) {}

const Operation kOperations[] = {
    {'e', "login", [] { loginEmail->login("secret", "ada@example.org", ignoreAnswer); }},
    {'r', "signup",
     [] { loginEmail->registerQuickPlayWithEmail("ada@example.org", "Ada", "secret", ignoreAnswer, nullptr); }},
    {'u', "user/updateEmail", [] { loginEmail->updateEmail("ada@example.org", ignoreAnswer); }},
    {'q', "quickSignup", [] { loginQuick->signup(ignoreAnswer); }},
    {'f', "facebookLogin", [] { loginFacebook->connect(ignoreAnswer, "fb-token"); }},
    {'v', "vkLogin", [] { loginVK->connect(ignoreAnswer, "vk-token", "vk-7"); }},
    {'g', "games", [] { vuzidistartup::loadGameList([] {}); }},
    {'a', "prizetool/chips", [] { connectionManager->getAlternateChips(500, nullptr, 9); }},
    {'w', "rewards/redeem",
     [] { rewardManager->retrieveReward("rewards/redeem", "code", "R-1", "chips", [](const nlohmann::json&) {}); }},
};

const Operation* operationFor(char key) {
    for (const auto& op : kOperations) {
        if (op.key == std::tolower(static_cast<unsigned char>(key))) return &op;
    }
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    auto& testServer = LoopbackServer::get();
    testServer.reset();
    (void)engine::net::setExtraCaFile(testserver::Server::caFile());
    appConfig->derive(STORE_BUILD);
    (void)appConfig->useServer(testServer.url("/"));
    dataManager->setDeviceId("dev-1");
    dataManager->setSession({{"id", "sess-1"}});
    connectionManager->pauseHeartbeat();
    wireLoginLinks();

    for (auto line : fuzz::lines(fuzz::text(data, size))) {
        if (line.empty()) continue;
        const Operation* op = operationFor(line.front());
        if (!op) continue;
        nlohmann::json rule = {{"http", std::isupper(static_cast<unsigned char>(line.front())) ? 500 : 200}};
        try {
            rule["text"] = std::string(line.substr(1));
            (void)rule.dump();  // the server keeps the rule as JSON text: it must be UTF-8
        } catch (const nlohmann::json::exception&) {
            continue;
        }
        testServer.setReply(op->path, rule);
        const std::size_t before = testServer.requests(op->path).size();
        op->start();
        // The answer, then the handlers' own delayed steps.
        (void)engine::runtime().runUntil(
            [&] { return testServer.requests(op->path).size() > before && !engine::net::hasPending(); }, 3000);
        engine::runtime().advance(2000);
    }
    (void)engine::net::setExtraCaFile({});
    return 0;
}
