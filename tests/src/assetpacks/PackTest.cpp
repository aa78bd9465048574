/*
 * Sets up a test app that loads packs from the loopback server, and gives the pack tests their
 * means to serve zips, run loads and look at the results. Fixtures are written into the content
 * server and their paths noted, so that TearDown can take them away again. A load is started
 * through the feature manager and reports into a shared record, which the tests read after running
 * the loop. Log lines are collected through a sink that lives only from SetUp to TearDown.
 */
#include "tests/src/assetpacks/PackTest.h"

#include <fstream>
#include <sstream>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/assetpacks/PackSettings.h"
#include "src/manager/dataManager.h"
#include "tests/support/TreePaths.h"

// The base goes first, as the server and the app's settings are used right after it.
void PackTest::SetUp() {
    RemoteTest::SetUp();
    packSettings->developmentStorageUrl = server().url("/");
    appConfig->isReleaseBuild = false;  // packs from development storage
    engine::log::setSink([this](engine::log::Level, std::string_view m) { logLines.emplace_back(m); });
}

namespace {
// The content server lives as long as the test binary; what one test
// serves is taken away after it.
std::vector<std::string> gServed;
}  // namespace

// The sink holds a pointer to this test, so it has to be gone before the object is destroyed.
void PackTest::TearDown() {
    for (const auto& path : gServed) ContentServer::remove(path);
    gServed.clear();
    engine::log::setSink(nullptr);
    RemoteTest::TearDown();
}

// Read in binary mode so that the zip's bytes stay unchanged. A file that can't be opened gives an
// empty string, not an error.
std::string PackTest::fixture(const std::string& name) {
    std::ifstream in((testpaths::buildDir() / "tests/src/packs" / name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void PackTest::serve(const std::string& pack, const std::string& fixtureName) {
    serveAt(packPath(pack), fixtureName);
}

// Serving a path a second time is how the tests put a new edition of a pack on the server.
void PackTest::serveAt(const std::string& path, const std::string& fixtureName) {
    ContentServer::write(path, fixture(fixtureName));
    gServed.push_back(path);
}

// Returns without running the loop, so the load is usually still open. The callbacks share
// ownership of the record and may outlive the caller.
std::shared_ptr<PackTest::Load> PackTest::start(const std::string& name, const std::string& version,
                                                OwnerToken owner) {
    auto load = std::make_shared<Load>();
    assetFeatureLoadManager->initFeature(
        name, version,
        [load](bool success, const nlohmann::json& info, int code) {
            load->done = true;
            load->success = success;
            load->info = info;
            load->code = code;
            ++load->calls;
        },
        [load](const std::string& state, const engine::net::HttpProgress& data, const nlohmann::json&) {
            // The latest transfer is stored before the early return below, so it stays current
            // although repeated "download" states are dropped.
            if (state == "download") load->lastTransfer = data;
            if (state == "download" && !load->states.empty() && load->states.back() == "download") return;
            load->states.push_back(state);
        },
        std::move(owner));
    return load;
}

std::shared_ptr<PackTest::Load> PackTest::load(const std::string& name, const std::string& version) {
    auto started = start(name, version);
    // A load that doesn't complete fails the test but is still returned, with done false and code
    // -1.
    EXPECT_TRUE(finish(started)) << "the load of " << name << " did not complete";
    return started;
}

bool PackTest::inTemporary(const std::string& name) { return engine::files().exists(name, engine::BaseDir::Temporary); }

nlohmann::json PackTest::config(const std::string& key) { return dataManager->getAssetConfigValue(key); }

// Looks for a part of a line, so callers needn't know what the logger puts around the message.
bool PackTest::logged(const std::string& part) const {
    for (const auto& line : logLines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

bool PackTest::breadcrumb(const std::string& part) const {
    for (const auto& line : apteligentManager->breadcrumbs) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}
