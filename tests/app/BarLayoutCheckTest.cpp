/*
 * Runs barLayoutFaults on one stored tree dump, changed a little for each case, and compares the
 * returned fault texts word for word. Unchanged, the fixture holds two entries of the bottom bar
 * in one slot, so a case that expects no fault has to undo or hide that overlap first. The helpers
 * reach the bar and its piggy bank entry by fixed child positions, so they and the fixture's child
 * order must change together.
 */
#include "app/checks/BarLayoutCheck.h"

#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "tests/support/TreePaths.h"

namespace {

using json = nlohmann::json;

// A missing or malformed fixture makes parse throw, which ends the test instead of checking an
// empty dump.
json fixture() {
    std::ifstream in(testpaths::sourceDir() / "tests/fixtures/bar-layout/two-in-one-slot.json");
    return json::parse(in);
}

json& bar(json& dump) { return dump["children"][0]["children"][0]; }
json& piggy(json& dump) { return bar(dump)["children"][2]; }
// The entry and its first child get the same box, so neither stays behind in the old slot.
void movePiggy(json& dump, const json& box) {
    piggy(dump)["bounds"] = box;
    piggy(dump)["children"][0]["bounds"] = box;
}

// Every box of the dump moved by dy, as the stage's offset moves them.
void lift(json& node, double dy) {
    // Boxes are left, top, right, bottom, so only places 1 and 3 move: by -20, [266, 2, 300, 34]
    // becomes [266, -18, 300, 14].
    for (const char* key : {"bounds", "mask"}) {
        if (auto it = node.find(key); it != node.end() && it->is_array() && it->size() == 4) {
            (*it)[1] = (*it)[1].get<double>() + dy;
            (*it)[3] = (*it)[3].get<double>() + dy;
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (auto& child : *it) lift(child, dy);
}

TEST(BarLayoutCheckTest, EntriesOfABarKeepApartAndOnTheScreen) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::vector<std::string> faults;
    };
    const std::string piggyName = "src.view.ui.bottombar-v2.components.PiggyBankComponentClass";
    const std::string journey = "src.view.jackpot-journey.components.bottombar-component";
    const std::string bottom = "src.view.ui.bottombar-v2.BottomBarClass";
    const Case cases[] = {
        {"two entries in one slot", [](json&) {},
         {bottom + ": " + journey + " at [383.0, 282.0, 423.0, 318.0] and " + piggyName +
          " at [386.0, 284.0, 420.0, 316.0] overlap"}},
        {"the piggy bank in a slot of its own",
         [](json& d) { movePiggy(d, {266, 284, 300, 316}); }, {}},
        {"boxes that only touch", [](json& d) { movePiggy(d, {423, 284, 457, 316}); }, {}},
        {"a hidden entry is not seen", [](json& d) { piggy(d)["visible"] = false; }, {}},
        {"a transparent entry is not seen", [](json& d) { piggy(d)["alpha"] = 0; }, {}},
        {"a bar's picture is its backdrop, not an entry",
         [](json& d) {
             bar(d)["children"][0]["bounds"] = {0, 250, 568.9, 330};
             movePiggy(d, {266, 284, 300, 316});
         },
         {}},
        {"a masked part is cut to its mask",
         [](json& d) {
             // Uncut, this child would run into the journey entry, which starts at 383; the mask
             // ends it at 380.
             piggy(d)["children"][0]["bounds"] = {300, 284, 420, 316};
             piggy(d)["mask"] = {300, 284, 380, 316};
         },
         {}},
        {"an entry past the screen's right edge",
         [](json& d) { movePiggy(d, {550, 284, 584, 316}); },
         {bottom + ": " + piggyName + " at [550.0, 284.0, 584.0, 316.0] lies outside the screen [0.0, 0.0, 568.9, 320.0]"}},
        {"a stage lifted above the keyboard takes its bars along",
         [](json& d) {
             movePiggy(d, {266, 2, 300, 34});
             lift(d, -20);
             // The lifted entry's top is at -18 while "screen" stays put, so it passes only
             // because the dump names the stage's offset.
             d["y"] = -20;
         },
         {}},
        {"a hidden bar is not checked", [](json& d) { bar(d)["visible"] = false; }, {}},
        {"a dump without its screen", [](json& d) { d.erase("screen"); }, {"the dump names no visible screen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json dump = fixture();
        c.change(dump);
        EXPECT_EQ(barLayoutFaults(dump), c.faults);
    }
}

}  // namespace
