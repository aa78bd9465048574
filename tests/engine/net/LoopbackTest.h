#pragma once

// The fixture of the network clients' tests: a clean app that trusts the
// loopback test server's certificate, the server's scripted replies reset.
#include <gtest/gtest.h>

#include "engine/net/NetSettings.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/AppTest.h"

class LoopbackTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        server().reset();
        ASSERT_TRUE(engine::net::setExtraCaFile(testserver::Server::caFile()));
    }
    void TearDown() override {
        (void)engine::net::setExtraCaFile({});
        AppTest::TearDown();
    }

    static testserver::Server& server() { return LoopbackServer::get(); }
};
