// The layout check on tree dumps: one dump per rule that holds and one that
// breaks it, the allowances of a run, and dumps of the scripted runs'
// screens as the screens list judged them.
#include "app/checks/LayoutCheck.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/checks/LayoutAllowances.h"
#include "tests/support/TreePaths.h"

namespace {

using json = nlohmann::json;

json dump(const std::string& path) {
    std::ifstream in(testpaths::sourceDir() / "tests/fixtures/layout" / path);
    return json::parse(in, nullptr, false);
}

// "rule object" per fault, for short expectations.
std::vector<std::string> summary(const std::vector<LayoutFault>& faults) {
    std::vector<std::string> lines;
    for (const auto& f : faults) lines.push_back(f.rule + " " + f.object);
    return lines;
}

TEST(LayoutCheckTest, EachRuleHoldsOnOneDumpAndFailsOnAnother) {
    struct Case {
        const char* file;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"rules/covered-pass.json", {}},
        {"rules/covered-fail.json", {"covered panel.sound"}},
        // A touch group covers where its parts are, not across the gaps between them.
        {"rules/covered-group-pass.json", {}},
        {"rules/covered-group-fail.json", {"covered menu.calendar"}},
        {"rules/off-screen-pass.json", {}},
        {"rules/off-screen-fail.json", {"off-screen roll", "off-screen footer"}},
        {"rules/scroll-off-screen-pass.json", {}},
        {"rules/scroll-off-screen-fail.json", {"scroll-off-screen history"}},
        {"rules/texts-overlap-pass.json", {}},
        {"rules/texts-overlap-fail.json", {"texts-overlap question"}},
        {"rules/placeholder-pass.json", {}},
        {"rules/placeholder-fail.json", {"placeholder prize"}},
        // What lies under an overlay's darkener is out of the check; what it covers is not.
        {"rules/blocker-pass.json", {}},
        {"rules/blocker-fail.json", {"covered overlay.close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const json d = dump(c.file);
        ASSERT_FALSE(d.is_discarded());
        EXPECT_EQ(summary(layoutFaults(d)), c.faults);
    }
}

TEST(LayoutCheckTest, TheFaultSaysWhereAndTheBlockerIsMarked) {
    const auto faults = layoutFaults(dump("rules/covered-fail.json"));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(describe(faults[0]),
              "covered \"panel.sound\": panel.sound at [110.0, 110.0, 140.0, 140.0] lies under tabs at "
              "[100.0, 100.0, 300.0, 150.0]");

    // The last full-screen object that takes touches or is opaque, not a
    // full-screen picture under it.
    json d = dump("rules/blocker-pass.json");
    d["children"][2].erase("blocker");
    d["children"].insert(d["children"].begin(),
                         json{{"type", "image"}, {"name", "backdrop"}, {"bounds", {0, 0, 568.9, 320}}, {"opaque", true}});
    // A group takes touches only where its children lie: no blocker.
    d["children"].push_back(json{{"type", "group"}, {"name", "page"}, {"bounds", {-10, -10, 600, 330}}, {"touch", true}});
    markTopmostBlocker(d);
    EXPECT_FALSE(d["children"][0].contains("blocker"));
    EXPECT_FALSE(d["children"][5].contains("blocker"));
    EXPECT_EQ(d["children"][3].value("blocker", false), true);
    EXPECT_TRUE(layoutFaults(d).empty());

    EXPECT_EQ(summary(layoutFaults(json::object())), std::vector<std::string>{"screen "});

    // A darkener lifted with the stage above the soft keyboard leaves a strip
    // only under the keyboard: it still blocks; without a keyboard it does not.
    for (const bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard ? "keyboard up" : "no keyboard");
        json lifted = dump("rules/blocker-pass.json");
        lifted["children"][2].erase("blocker");
        lifted["children"][2]["bounds"] = {0, -10, 568.9, 310};
        if (keyboard) lifted["keyboard"] = {0, 176, 568.9, 320};
        markTopmostBlocker(lifted);
        EXPECT_EQ(lifted["children"][2].value("blocker", false), keyboard);
    }
}

TEST(LayoutCheckTest, ARunAllowsOneObjectForOneRule) {
    const std::string text =
        R"({"run": "lobby", "object": "roll", "rule": "off-screen", "reason": "The board's roll button rests below the board until the board scrolls"})"
        "\n\n"
        R"({"run": "other", "object": "footer", "rule": "off-screen", "reason": "another run's"})"
        "\n"
        R"({"run": "lobby", "object": "footer", "rule": "covered", "reason": "another rule"})"
        "\n"
        R"({"run": "lobby", "size": "1920x1080", "object": "footer", "rule": "off-screen", "reason": "a larger screen's"})"
        "\n";
    std::vector<std::string> errors;
    const auto allowances = parseLayoutAllowances(text, "lobby", "1280x720", errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(allowances.size(), 2u);
    EXPECT_EQ(summary(notAllowed(layoutFaults(dump("rules/off-screen-fail.json")), allowances)),
              std::vector<std::string>{"off-screen footer"});
    // The line limited to 1920x1080 lets the footer pass at that size only.
    const auto larger = parseLayoutAllowances(text, "lobby", "1920x1080", errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(notAllowed(layoutFaults(dump("rules/off-screen-fail.json")), larger).empty());

    const std::string broken = "{\"run\": \"lobby\", \"object\": \"roll\", \"rule\": \"off-screen\"}\n"
                               "[1]\n"
                               "{\"run\": \"lobby\", \"object\": \"roll\", \"rule\": \"offscreen\", \"reason\": \"r\"}\n"
                               "{\"run\": \"lobby\", \"size\": \"1920\", \"object\": \"roll\", \"rule\": \"covered\", \"reason\": \"r\"}\n"
                               "{\"run\": \"lobby\", \"object\": \"buy\", \"rule\": \"tap\", \"reason\": \"r\"}\n"
                               "{\"run\": \"lobby\", \"object\": \"buy\", \"rule\": \"tap\", \"reason\": \"r\", \"until\": 7}\n";
    errors.clear();
    EXPECT_TRUE(parseLayoutAllowances(broken, "lobby", "1920x1080", errors).empty());
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "line 1: not an object of non-empty \"run\", \"object\", \"rule\" and \"reason\"",
                          "line 2: not an object of non-empty \"run\", \"object\", \"rule\" and \"reason\"",
                          "line 3: no rule \"offscreen\"", "line 4: \"size\" is not WIDTHxHEIGHT",
                          "line 5: a \"tap\" allowance needs \"until\"",
                          "line 6: \"until\" needs the title of the work that mends it"}));
}

// Dumps of the scripted runs' screens (tests/runs/<scenario>/<run>.json,
// named scenario--run--screenshot): ten that a player could not use, each
// flagged by the rule that says why, and ten that a player accepts and the
// lobby's first screen, none flagged.
TEST(LayoutCheckTest, ScreensOfTheRunsAsAPlayerJudgesThem) {
    struct Case {
        const char* screen;
        const char* fault;  // "rule object" among its faults; none for a fine screen
    };
    const Case cases[] = {
        {"calendar-live--calendar-overlay--calendar-overlay", "covered calendar.sound"},
        {"calendar-live--calendar-overlay--calendar-live-view", "covered calendar.plus"},
        {"default--profile--profile-achievements", "covered profile.menu.profile"},
        {"spin-cup--spin-cup-round--spin-cup-countdown", "covered spincup.close"},
        {"default--board--board-intro", "off-screen boardgame.rollButton"},
        {"zentrix--cashier--history-deposits", "scroll-off-screen transhistory/container"},
        {"calendar-halloween19--classic-raffle--classic-raffle-buy-page", "texts-overlap topLayer/text"},
        {"default--personal-jackpot--pjp-chips-win", "texts-overlap topLayer/text"},
        {"default--risky-bar--riskybar", "placeholder gameview.teasers/image"},
        {"default--match-three--match3-won", "placeholder match3.won/image"},
        {"ball-drop--ball-drop-games--ball-drop-bet", nullptr},
        {"ball-drop--ball-drop-games--ball-drop-win", nullptr},
        {"bank-vault--vault-main-view--vault-main-view", nullptr},
        {"bank-vault--vault-main-view--vault-main-collected", nullptr},
        {"biggest-winner--win-layer--win-layer-bonus", nullptr},
        {"calendar-xmas18--xmas18-hub--xmas18-giftbox-chips", nullptr},
        {"default--easter-game--easter-run", nullptr},
        {"default--jackpot-wins--jackpot-win", nullptr},
        {"shop-tombola--tombola-claim--claim-winner", nullptr},
        {"shop-tombola--tombola-info--info-page-three", nullptr},
        {"default--lobby-bars--lobby-bars", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const json d = dump(std::string("screens/") + c.screen + ".json");
        ASSERT_FALSE(d.is_discarded());
        const auto faults = summary(layoutFaults(d));
        if (!c.fault) {
            EXPECT_EQ(faults, std::vector<std::string>{});
        } else {
            EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << ::testing::PrintToString(faults);
        }
    }
}

}  // namespace
