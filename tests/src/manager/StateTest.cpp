/*
 * Sets up and takes down the surroundings of the state tests and gives them ways to feed
 * dataManager and look at the result. SetUp captures the log into lines, which logged and
 * neighbourCalls search later. Replies go in through applyHeartbeat, and what ends up on disk is
 * read back from the documents folder.
 */
#include "tests/src/manager/StateTest.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/credentials/CredentialStore.h"
#include "engine/files/FileSystem.h"
#include "src/manager/dataManager.h"

void StateTest::SetUp() {
    AppTest::SetUp();
    // Credentials, clock and log capture are in place before dataManager->init, so init already
    // works with all three.
    secrets = &engine::credentials().useMemoryBackend();
    engine::runtime().setDeviceTime(kDeviceTime);
    engine::log::setMinimumLevel(engine::log::Level::Debug);
    // The sink holds a pointer to this fixture, so TearDown has to put the previous one back
    // before the fixture goes away.
    previousSink_ = engine::log::setSink([this](engine::log::Level, std::string_view m) { lines.emplace_back(m); });
    dataManager->init();
}

void StateTest::TearDown() {
    engine::log::setSink(std::move(previousSink_));
    engine::log::setMinimumLevel(engine::log::Level::Info);
    AppTest::TearDown();
}

nlohmann::json StateTest::fixture(const std::string& name) {
    std::ifstream in(fixturesDir() / "state" / name);
    std::stringstream text;
    text << in.rdbuf();
    // A missing fixture leaves the text empty, and parse then throws, so a wrong name fails the
    // test at once.
    return nlohmann::json::parse(text.str());
}

void StateTest::applyHeartbeat(const nlohmann::json& reply) {
    auto& store = *dataManager;
    // A reply without "time" passes null on, whereas the other parts are skipped when absent.
    // setConfig receives the whole reply, not just its "config" part.
    store.setServerTime(reply.value("time", nlohmann::json()));
    if (reply.contains("config")) {
        store.setConfig(reply);
        store.setLastConfigVersion(reply["config"].value("revision", nlohmann::json()));
    }
    if (reply.contains("additionalConfig")) store.setAdditionalConfig(reply["additionalConfig"]);
    if (reply.contains("user")) store.updateUserData(reply["user"]);
    if (reply.contains("spinpoints")) store.setSpinPoints(reply["spinpoints"]);
    if (reply.contains("userStats")) store.setUserStats(reply["userStats"]);
    if (reply.contains("paymentMulti")) store.setPaymentMultiplier(reply["paymentMulti"]);
    if (reply.contains("deals")) store.setDeals(reply["deals"]);
    if (reply.contains("magicwheelBonus")) store.setMagicWheelBonus(reply["magicwheelBonus"]);
}

std::optional<std::string> StateTest::document(const std::string& name) {
    return engine::files().read(name, engine::BaseDir::Documents);
}

unsigned StateTest::documentMode(const std::string& name) {
    struct stat info{};
    auto path = engine::files().pathFor(name, engine::BaseDir::Documents);
    if (!path || ::stat(path->c_str(), &info) != 0) return 0;
    // The mask keeps the permission bits: a regular file with mode 0100600 gives 0600. A result of
    // 0 also stands for a file that could not be looked up.
    return info.st_mode & 0777;
}

bool StateTest::logged(const std::string& part) const {
    for (const auto& line : lines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> StateTest::neighbourCalls() const {
    static const std::vector<std::string> names{"offerManager.", "journeyManager.", "leagueManager.",
                                                "mainBar.",      "scrapbookEventManager.", "dbcManager.",
                                                "adManager.",    "connectionManager."};
    std::vector<std::string> calls;
    for (const auto& line : lines) {
        for (const auto& name : names) {
            // rfind with position 0 matches at the start of the line only. No name in the list
            // begins another, so a line is taken at most once.
            if (line.rfind(name, 0) == 0) calls.push_back(line);
        }
    }
    return calls;
}
