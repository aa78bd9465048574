#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "tests/src/loyalty/LoyaltyTest.h"

// The loyalty screens opened through the loyalty manager over the
// scenario's rank details.
class LoyaltyScreensTest : public LoyaltyTest {
protected:
    void SetUp() override;

    // Every shown text under root.
    static std::vector<std::string> texts(const std::shared_ptr<engine::Group>& root);
    static bool hasText(const std::shared_ptr<engine::Group>& root, const std::string& text);
    // The first object of that name under root; null without one.
    static std::shared_ptr<engine::DisplayObject> find(const std::shared_ptr<engine::Group>& root,
                                                       const std::string& name);
    // The heartbeats the test server answered so far.
    static std::size_t heartbeats();
};
