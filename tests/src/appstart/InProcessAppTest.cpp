/*
 * Starts the app inside the test process against a local server and reports when its start has
 * reached the lobby. Each SetUp builds on its base class, and the matching TearDown releases its
 * own hooks before calling the base. A trace observer sets a flag at the last start step, and
 * startToLobby runs the app until that flag is up or the time limit passes.
 */
#include "tests/src/appstart/InProcessAppTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Events.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/net/NetSettings.h"
#include "main.h"
#include "src/init/initAppEnvironment.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TreePaths.h"

namespace {

// Lives at file level because the observer is a plain function without access to the fixture.
// SetUp clears it, or a lobby reached in one test would count for the next.
bool gInLobby = false;

void watchCasinoStart(const std::string& line) {
    if (line.find("\"kind\":\"casinoStart\"") == std::string::npos) return;
    // Parsing without exceptions turns a malformed line into a non-object, which the next check
    // skips.
    auto step = nlohmann::json::parse(line, nullptr, false);
    if (step.is_object() && step.value("step", 0) == 22) gInLobby = true;
}

}  // namespace

void LoopbackAppTest::SetUp() {
    AppTest::SetUp();
    engine::files().setResourceDir(testpaths::appResourceDir());
    server().reset();
    // The server's certificate comes from a test authority, so TLS connections fail unless this
    // file is accepted first.
    ASSERT_TRUE(engine::net::setExtraCaFile(testserver::Server::caFile()));
    alerts = engine::platform::ScriptedAlerts::install();
    initAppEnvironment->serverOverride = server().url("/");
}

void LoopbackAppTest::TearDown() {
    engine::platform::alerts().setBackend(nullptr);
    (void)engine::net::setExtraCaFile({});
    AppTest::TearDown();
}

testserver::Server& LoopbackAppTest::server() { return LoopbackServer::get(); }

bool LoopbackAppTest::runUntil(const std::function<bool()>& done) { return engine::runtime().runUntil(done, 15000); }

void InProcessAppTest::SetUp() {
    LoopbackAppTest::SetUp();
    gInLobby = false;
    engine::trace::setObserver(&watchCasinoStart);
}

void InProcessAppTest::TearDown() {
    engine::trace::setObserver(nullptr);
    LoopbackAppTest::TearDown();
}

bool InProcessAppTest::startToLobby() {
    entry::main();
    // The event has to follow main(), which sets up the app that is to receive it.
    engine::runtime().dispatchSystemEvent({engine::SystemEventType::ApplicationStart, {}});
    return runUntil([] { return gInLobby; });
}

std::shared_ptr<engine::DisplayObject> InProcessAppTest::named(const std::shared_ptr<engine::DisplayObject>& root,
                                                               const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(root))
        for (const auto& child : group->children())
            if (auto hit = named(child, name)) return hit;
    return nullptr;
}
