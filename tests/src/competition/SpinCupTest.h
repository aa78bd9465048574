#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "tests/src/socket/SocketTestBase.h"

class SpinCupEventDisplay;
class SpinCupView;

// A spin cup against the test server: the competition active from the
// server's initial answer, the display made through the scenario registry,
// its socket on the server and the frames sent over it.
class SpinCupTest : public SocketTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Active from the server's answer; `makeDisplay` also makes the display
    // and waits for its socket's first "info".
    void start(bool makeDisplay = true);
    void makeDisplay();
    // Sends a frame over the competition socket and pumps until the service
    // told its events.
    void send(const std::string& frame);
    static double nowMs();
    static void advance(std::int64_t ms);

    SpinCupEventDisplay& display() const;
    SpinCupView& panel() const;
    std::string slug() const;
    // Log lines naming the feature loader's overlay (the service loads the
    // pack before it opens a scenario overlay).
    std::size_t overlayRequests() const;

    std::unique_ptr<competition::EventDisplay> made;
    int closes = 0;
    int events = 0;
};
