// The raw-key check of the scripted runs' pictures reads every text a player
// sees now or on scrolling or once it fades in, and passes over hidden ones.
#include <gtest/gtest.h>

#include "app/checks/ContentCheck.h"
#include "engine/core/ContentFaults.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "tests/support/AppTest.h"

class ContentCheckTest : public AppTest {};

namespace {

std::vector<std::string> faultNames() {
    std::vector<std::string> names;
    for (const auto& f : engine::content::faults()) names.push_back(f.name);
    return names;
}

}  // namespace

TEST_F(ContentCheckTest, ReadsRowsOffTheScreenAndFadedOutButNotHiddenTexts) {
    auto root = engine::Group::create(nullptr);
    auto faded = engine::Group::create(root.get());
    faded->setAlpha(0);
    engine::Text::create(faded.get(), {.text = "|rewards.reward_a|"});
    engine::Text::create(root.get(), {.text = "|rewards.reward_b|", .x = 5000});
    auto hidden = engine::Group::create(root.get());
    hidden->setVisible(false);
    engine::Text::create(hidden.get(), {.text = "|rewards.reward_c|"});
    engine::Text::create(root.get(), {.text = "A | B"});

    reportShownRawTextKeys(*root, "step 1 (screenshot)");

    EXPECT_EQ(faultNames(), (std::vector<std::string>{"rewards.reward_a", "rewards.reward_b"}));
}
