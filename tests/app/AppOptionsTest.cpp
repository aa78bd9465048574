/*
 * Checks how the app's command line is read, how a window's size becomes a content area, and what
 * the dump of the display tree says about its objects. The option tests need no fixture and go
 * through parse(). The display tests run on AppTest, put objects on the stage's layers and read
 * them back from the JSON of displayTreeJson(). The last one also passes that JSON to
 * shownValueFaults().
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/shell/AppOptions.h"
#include "app/shell/DisplaySetup.h"
#include "app/checks/ShownValues.h"
#include "app/checks/TreeDump.h"
#include "engine/core/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/render/Snapshot.h"
#include "tests/support/AppTest.h"
#include "utils/kit/NumberKit.h"

namespace {

// The error text is copied out on success too, so a caller can tell an empty reason from a given
// one.
std::optional<AppOptions> parse(std::vector<std::string> args, std::string* errorOut = nullptr) {
    std::string error;
    auto options = parseAppOptions(args, error);
    if (errorOut) *errorOut = error;
    return options;
}

}  // namespace

TEST(AppOptionsTest, ReadsEveryOption) {
    auto o = parse({"--headless", "--run-for", "1000", "--size", "800x600", "--screenshot", "a.png",
                    "--screenshot-dir", "shots", "--screenshot-every", "250", "--dump-tree", "t.json", "--trace",
                    "trace.jsonl", "--data-dir", "d", "--resource-dir", "r", "--ca-file", "ca.pem",
                    "--alert-answer", "2", "--script", "steps.json", "--strict-content", "--clock", "virtual",
                    "--bundle-id", "net.blumvale.vuzidi", "--store-price", "499=499", "--store-price", "a=b=1999"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->virtualClock);
    EXPECT_EQ(o->runForMs, 1000);
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_EQ(o->screenshotFile, "a.png");
    EXPECT_EQ(o->screenshotDir, "shots");
    EXPECT_EQ(o->screenshotEveryMs, 250);
    EXPECT_EQ(o->dumpTreeFile, "t.json");
    EXPECT_EQ(o->traceFile, "trace.jsonl");
    EXPECT_EQ(o->caFile, "ca.pem");
    EXPECT_EQ(o->alertAnswer, 2);
    EXPECT_EQ(o->scriptFile, "steps.json");
    EXPECT_TRUE(o->strictContent);
    EXPECT_EQ(o->bundleId, "net.blumvale.vuzidi");
    // A price entry is split at its last equals sign: "a=b=1999" gives the product "a=b" at 1999.
    // The option may be repeated, and each use adds an entry.
    EXPECT_EQ(o->storePrices, (std::map<std::string, std::int64_t>{{"499", 499}, {"a=b", 1999}}));
    // An empty command line is valid and yields the defaults.
    auto defaults = parse({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->width, 1280);
    EXPECT_EQ(defaults->height, 720);
    EXPECT_FALSE(defaults->virtualClock);
    EXPECT_TRUE(defaults->bundleId.empty());
    EXPECT_TRUE(std::string(appUsage()).find("--screenshot-every") != std::string::npos);
}

TEST(AppOptionsTest, RefusesBadValuesWithAReason) {
    // Besides malformed values, the list holds options that are refused for their company: a
    // screenshot interval without a directory and the reverse, a virtual clock without headless,
    // strict or lenient content without a script, and both of these together. The first entry
    // spells out its type because the compiler cannot deduce one from nested braces alone.
    for (std::vector<std::string> args : {std::vector<std::string>{"--size", "800"}, {"--size", "0x600"},
                                          {"--size", "800x600x2"}, {"--size", "99999x600"},
                                          {"--screenshot-every", "0", "--screenshot-dir", "d"},
                                          {"--screenshot-dir", "d"}, {"--screenshot-every", "100"},
                                          {"--run-for", "-5"}, {"--dump-tree"}, {"--fullscreen"},
                                          {"--alert-answer", "0"}, {"--alert-answer", "x"}, {"--ca-file"}, {"--bundle-id"},
                                          {"--script"}, {"--strict-content"}, {"--headless", "--clock", "fast"},
                                          {"--clock", "virtual"}, {"--lenient"}, {"--store-price", "499"},
                                          {"--store-price", "=499"}, {"--store-price", "499=-1"},
                                          {"--store-price", "499=4.99"}, {"--store-price"},
                                          {"--script", "s.json", "--lenient", "--strict-content"}}) {
        // A new string for each case, so a reason left by the previous one cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(parse(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

class DisplaySetupTest : public AppTest {};

TEST_F(DisplaySetupTest, ContentAreaFromTheScreensShapeWithCentredLetterbox) {
    // The height is 320 and the width follows the shape: 320 * 1280 / 720 = 568.889. The scale is
    // 720 / 320 = 2.25, and nothing is left over for bands.
    auto wide = displayMetricsFor(1280, 720);  // 16:9: the content fills the screen
    EXPECT_NEAR(wide.contentWidth, 568.889, 0.001);
    EXPECT_DOUBLE_EQ(wide.contentHeight, 320);
    EXPECT_DOUBLE_EQ(wide.contentScaleX, 2.25);
    EXPECT_NEAR(wide.screenOriginX, 0, 1e-9);
    EXPECT_EQ(wide.orientation, "landscapeRight");

    // The width decides the scale, 1000 / 480 = 2.083, at which the 900 pixels of height are 432
    // units. That is 72 more than the content's 360, so half of it, 36, lies above the origin.
    auto square = displayMetricsFor(1000, 900);  // aspect below 1.5: 480 x 360, bands above and below
    EXPECT_DOUBLE_EQ(square.contentWidth, 480);
    EXPECT_DOUBLE_EQ(square.contentHeight, 360);
    EXPECT_NEAR(square.contentScaleX, 1000.0 / 480, 1e-9);
    EXPECT_NEAR(square.actualContentHeight, 432, 1e-9);
    EXPECT_NEAR(square.screenOriginX, 0, 1e-9);
    EXPECT_NEAR(square.screenOriginY, -36, 1e-9);

    // The width still follows the shape here: 320 * 1200 / 720 = 533.333.
    auto letterboxed = displayMetricsFor(1200, 720);  // 1.667: 533.3 x 320 exactly
    EXPECT_NEAR(letterboxed.contentWidth, 533.333, 0.001);

    engine::runtime().device().model = "iPad Pro";
    auto pad = displayMetricsFor(2048, 1536);
    EXPECT_DOUBLE_EQ(pad.contentWidth, 480);
    // At 1536 / 360 = 4.267 pixels a unit the screen is about 640.3 high, 160.3 more than the
    // content. The origin is therefore near -80.2, and adding it twice to the full height gives
    // 480 again, which shows that the bands are equal.
    auto tall = displayMetricsFor(1536, 2732);  // portrait: the content is 360 x 480, bands above and below
    EXPECT_DOUBLE_EQ(tall.contentWidth, 360);
    EXPECT_LT(tall.screenOriginY, 0);
    EXPECT_NEAR(tall.screenOriginY * 2 + tall.actualContentHeight, 480, 1e-9);
    EXPECT_EQ(tall.orientation, "portrait");
}

TEST_F(DisplaySetupTest, TheTreeDumpNamesEachObjectsLook) {
    auto rect = engine::Rect::create(engine::stage().sceneLayer().get(), 10, 20, 30, 40);
    rect->setName("button");
    rect->setAlpha(0.5);
    auto text = engine::Text::create(engine::stage().topLayer().get(), {.text = "Hello"});
    text->setVisible(false);
    auto snap = engine::Snapshot::create(engine::stage().topLayer().get(), 10, 10);
    snap->setPosition(100, 50);
    // Drawn from the snapshot's own group, whose origin is the box's centre.
    engine::Rect::create(snap->group().get(), 0, 0, 4, 4);

    // The dump starts at the root, whose children are the layers in drawing order: the scene layer
    // is at index 1 and the top layer at index 2. Hidden objects are listed as well, with visible
    // set to false.
    auto j = displayTreeJson(*engine::stage().root());
    const auto& layers = j["children"];
    ASSERT_EQ(layers.size(), 3u);
    const auto& r = layers[1]["children"][0];
    EXPECT_EQ(r["type"], "rect");
    EXPECT_EQ(r["name"], "button");
    EXPECT_EQ(r["x"], 10);
    EXPECT_EQ(r["width"], 30);
    EXPECT_EQ(r["alpha"], 0.5);
    EXPECT_EQ(r["visible"], true);
    const auto& t = layers[2]["children"][0];
    EXPECT_EQ(t["type"], "text");
    EXPECT_EQ(t["text"], "Hello");
    EXPECT_EQ(t["visible"], false);
    EXPECT_EQ(layers[2]["children"][1]["type"], "snapshot");
    // The bounds are left, top, right and bottom on the stage, not within the snapshot: a 4 by 4
    // box centred on (100, 50) runs from 98 to 102 and from 48 to 52.
    EXPECT_EQ(layers[2]["children"][1]["group"]["children"][0]["bounds"], nlohmann::json({98, 48, 102, 52}));
}

TEST_F(DisplaySetupTest, TheTreeDumpMarksTheFormattersNumbersBelowZero) {
    // The number comes from the formatter itself, so the test follows whatever sign it writes for
    // German.
    const std::string fee = kit::Utils::formatNumber(-499, "de");
    auto line = engine::Text::create(engine::stage().topLayer().get(), {.text = "Mindestauszahlung: " + fee + " Coins"});
    line->setName("fee");
    auto word = engine::Text::create(engine::stage().topLayer().get(), {.text = "E-Mail"});
    // Here the sign directly follows a digit, as in a range from 2 to 499, so it must not count as
    // a number below zero. The hyphen in the word above must not either.
    auto range = engine::Text::create(engine::stage().topLayer().get(), {.text = "Runde 2" + fee});

    const auto j = displayTreeJson(*engine::stage().root());
    const auto& texts = j["children"][2]["children"];
    EXPECT_EQ(texts[0]["formatted"], nlohmann::json({"-499"}));
    EXPECT_FALSE(texts[1].contains("formatted"));
    EXPECT_FALSE(texts[2].contains("formatted"));
    // Only the line with a free-standing negative amount is reported, under the object's name.
    const auto faults = shownValueFaults(j);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].object, "fee");
    EXPECT_EQ(faults[0].fault.rule, "negative-number");
}
