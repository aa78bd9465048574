/*
 * Points a fresh app at the loopback content server and reads back what it did there. Both SetUp
 * and newRun end in pointAtServer, since a new run starts without these settings.
 */
#include "tests/src/remote/RemoteTest.h"

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetSettings.h"
#include "src/manager/cdnManager.h"
#include "src/manager/localizationManager.h"

void RemoteTest::SetUp() {
    AppTest::SetUp();
    server().reset();
    pointAtServer();
}

// The empty path withdraws the test certificate before the app is taken down.
void RemoteTest::TearDown() {
    (void)engine::net::setExtraCaFile({});
    AppTest::TearDown();
}

void RemoteTest::pointAtServer() {
    ASSERT_TRUE(engine::net::setExtraCaFile(testserver::Server::caFile()));
    appConfig->cdnFallbackUrl = server().url("/");
    appConfig->textStorageUrl = server().plainUrl("");
}

// The reset also drops the folders, so they are set again before anything reads files.
void RemoteTest::newRun() {
    engine::resetApp();
    auto& files = engine::files();
    files.setResourceDir(resourceDir());
    files.useDataDir(dataDir());
    pointAtServer();
}

bool RemoteTest::runUntil(const std::function<bool()>& done) { return engine::runtime().runUntil(done, 20000); }

std::size_t RemoteTest::count(const std::string& method, const std::string& path) {
    std::size_t n = 0;
    for (const auto& request : server().requests(path)) n += request.method == method;
    return n;
}

// A missing file reads as empty text.
std::string RemoteTest::readTemporary(const std::string& name) {
    return engine::files().read(name, engine::BaseDir::Temporary).value_or("");
}

nlohmann::json RemoteTest::index() {
    auto text = engine::files().read("persist/persist.info", engine::BaseDir::Temporary);
    // Broken JSON yields a discarded value instead of an exception.
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}
