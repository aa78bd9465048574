#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "testserver/server.h"
#include "tests/support/AppTest.h"

// Tests of the push sockets against the test server on loopback. The player
// is logged in with a user id of the test's own, and TLS trusts the server's
// build-time certificate.
//
// Waiting for loopback I/O pumps the sockets with the virtual clock held
// still, so that only advance() moves time: runUntil would let an open, idle
// socket's timers race ahead while a frame is on its way.
class SocketTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static testserver::Server& server();
    // "127.0.0.1:<TLS port>"
    static std::string hostAndPort();
    // The casino socket's URI on the test server for this test's player.
    std::string casinoUri() const;

    // Pumps I/O (clock held) until done or 10 s of wall time.
    static bool pumpUntil(const std::function<bool()>& done);
    // The text frames this test's player sent, oldest first.
    std::vector<std::string> sentTexts() const;
    // Pumps until the server recorded a text frame equal to `frame`.
    bool waitForSent(const std::string& frame) const;
    std::size_t countSent(const std::string& frame) const;
    // The server's open sockets of this test's player.
    std::vector<testserver::SocketInfo> openSockets() const;
    // Pumps until the server counts `n` open sockets of this player (it records
    // a socket only after the handshake's reply went out, so a connected
    // client can be a step ahead of it), then lists them.
    std::vector<testserver::SocketInfo> waitForOpenSockets(std::size_t n) const;

    bool logged(const std::string& part) const;
    // The trace lines of one kind and event.
    std::vector<nlohmann::json> traced(const std::string& kind, const std::string& event) const;

    std::string user;  // this test's user id
    std::vector<std::string> logLines;

private:
    engine::log::Sink previousSink_;
};
