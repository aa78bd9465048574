#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "engine/platform/alerts/Alerts.h"
#include "testserver/server.h"
#include "tests/support/AppTest.h"

// The app's own entry module against the in-process test server over TLS,
// with the app's artwork and scripted native alerts.
class LoopbackAppTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static testserver::Server& server();
    static bool runUntil(const std::function<bool()>& done);

    std::shared_ptr<engine::platform::ScriptedAlerts> alerts;
};

// The app's start watched: startToLobby runs the start until the casino
// start's last step has run.
class InProcessAppTest : public LoopbackAppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // False when the casino start did not end in the lobby in time.
    static bool startToLobby();
    // The first object named `name` under root (depth first), or null.
    static std::shared_ptr<engine::DisplayObject> named(const std::shared_ptr<engine::DisplayObject>& root,
                                                        const std::string& name);
};
