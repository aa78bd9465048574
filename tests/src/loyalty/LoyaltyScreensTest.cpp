/*
 * Brings the rank details in before each test and lets the tests look into the screens they open.
 * Texts and named objects are found by walking the display tree from a given root, depth first.
 * Heartbeats are counted from the requests the test server has seen.
 */
#include "tests/src/loyalty/LoyaltyScreensTest.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "src/manager/loyaltyManager.h"

namespace {

// A hidden object ends the walk for its whole branch, so a visible text inside a hidden group is
// not collected.
void collectTexts(const engine::DisplayObject* object, std::vector<std::string>& out) {
    if (!object || !object->isVisible()) return;
    // The whole text also where it is drawn cut short.
    if (auto* text = dynamic_cast<const engine::Text*>(object)) out.push_back(text->wholeText());
    if (auto* group = dynamic_cast<const engine::Group*>(object)) {
        for (const auto& child : group->children()) collectTexts(child.get(), out);
    }
}

// Unlike the text walk this one also finds hidden objects. An object is tested before its
// children, so the root itself can be the hit.
std::shared_ptr<engine::DisplayObject> findIn(const std::shared_ptr<engine::DisplayObject>& object,
                                              const std::string& name) {
    if (!object) return nullptr;
    if (object->name() == name) return object;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(object)) {
        for (const auto& child : group->children())
            if (auto hit = findIn(child, name)) return hit;
    }
    return nullptr;
}

}  // namespace

void LoyaltyScreensTest::SetUp() {
    LoyaltyTest::SetUp();
    bool done = false;
    loyaltyManager->checkLoyaltyData([&done] { done = true; });
    // The rank details arrive asynchronously; without them within 10 seconds the setup fails.
    ASSERT_TRUE(engine::runtime().runUntil([&done] { return done; }, 10000));
}

std::vector<std::string> LoyaltyScreensTest::texts(const std::shared_ptr<engine::Group>& root) {
    std::vector<std::string> out;
    collectTexts(root.get(), out);
    return out;
}

bool LoyaltyScreensTest::hasText(const std::shared_ptr<engine::Group>& root, const std::string& text) {
    const auto all = texts(root);
    // Matches a whole text, not a part of one.
    return std::find(all.begin(), all.end(), text) != all.end();
}

std::shared_ptr<engine::DisplayObject> LoyaltyScreensTest::find(const std::shared_ptr<engine::Group>& root,
                                                                const std::string& name) {
    return findIn(root, name);
}

std::size_t LoyaltyScreensTest::heartbeats() { return server().requests("heartbeat").size(); }
