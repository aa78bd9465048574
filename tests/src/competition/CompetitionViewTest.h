#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/src/remote/FakePictures.h"
#include "tests/src/socket/SocketTestBase.h"

// The competition's views beside the slot against the test server: the
// player logged in with an id of the test's own, the competition socket on
// loopback, remote pictures from a file cache on the virtual clock, and the
// display registry emptied before and after each test.
class CompetitionViewTest : public SocketTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The socket of this test's player at the competition's entry point.
    testserver::SocketTarget target() const { return testserver::SocketTarget(user, "/rivozadiravi2/"); }
    // The live event record naming the competition with this server's socket.
    nlohmann::json event() const;
    // The competition active for the scenario (no socket yet).
    void activate(const std::string& scenario, bool visible = true);
    // The derby pack unpacked on the device.
    static void derbyPackPresent();
    // A competition frame (tests/src/competition/CompetitionFrames.h) to
    // this player's socket, pumped until `read` holds.
    bool sendFrame(const std::string& bytes, const std::function<bool()>& read);
    // A status frame, pumped until the service has read it.
    bool sendStatus(const std::string& bytes);
    double nowMs() const;
    static void advance(std::int64_t ms);

    FakePictures pictures;
};
