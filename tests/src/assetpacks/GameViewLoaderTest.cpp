// The feature-pack loader inside a side-bar panel, against the loopback
// test server.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/GameViewFeatureLoaderClass.h"
#include "src/view/featureLoader/LoaderTexts.h"
#include "tests/src/assetpacks/PackTest.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

// Each test gets a new fixture object, so the owner is fresh and the reports start empty.
class GameViewLoaderTest : public PackTest {
protected:
    std::shared_ptr<GameViewFeatureLoaderClass> start(const std::string& pack) {
        return GameViewFeatureLoaderClass::create(pack, owner, [this](bool success, const json& info, int code) {
            // The info can be null when a load is refused, and json's value() throws on anything
            // but an object, hence the check first.
            reports.push_back({success, info.is_object() ? info.value("featureName", "") : "", code});
        });
    }
    struct Report {
        bool success;
        std::string pack;
        int code;
    };
    std::shared_ptr<TweenGroup> owner = TweenGroup::create();
    std::vector<Report> reports;
};

}  // namespace

TEST_F(GameViewLoaderTest, ASuccessIsReportedAfterHalfASecond) {
    serve("leaguev2", "leaguev2.zip");
    auto panel = engine::Group::create();
    auto loader = start("leaguev2");
    panel->insert(loader->view());
    EXPECT_EQ(loader->progressLabel()->text(), "0%");
    // The completed text marks the moment the load ended; the half second up to the report is
    // counted from here.
    ASSERT_TRUE(runUntil([&] { return loader->sizeLabel()->text() == kit::S_("featureloader.complete"); }));
    EXPECT_GT(loader->gameViewSparksAlive(), 0);
    EXPECT_LE(loader->gameViewSparksAlive(), 20);
    // At 499 ms the panel shows the end state but has reported nothing; the next millisecond
    // brings exactly one report.
    engine::runtime().advance(499);
    EXPECT_EQ(loader->progressLabel()->text(), "100%");
    EXPECT_TRUE(reports.empty());
    engine::runtime().advance(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].success);
    EXPECT_EQ(reports[0].pack, "leaguev2");
    EXPECT_EQ(reports[0].code, 0);
}

// No pack is served, so the download fails. The error stays readable for 15000 ms, and the owner
// learns of it only then.
TEST_F(GameViewLoaderTest, AFailureShowsItsErrorFor15SecondsBeforeTheReport) {
    auto loader = start("leaguev2");
    const std::string error = "ERROR 2003 - " + kit::S_("featureloader.error2003");
    ASSERT_TRUE(runUntil([&] { return loader->sizeLabel()->text() == error; }));
    engine::runtime().advance(14999);
    EXPECT_TRUE(reports.empty());
    engine::runtime().advance(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].success);
    EXPECT_EQ(reports[0].code, 2003);
}

TEST_F(GameViewLoaderTest, RemovingTheOwnersPanelEndsTheLoaderWithoutAReport) {
    auto root = engine::Group::create();
    auto panel = engine::Group::create();
    root->insert(panel);
    auto loader = start("leaguev2");
    panel->insert(loader->view());
    const std::string error = "ERROR 2003 - " + kit::S_("featureloader.error2003");
    ASSERT_TRUE(runUntil([&] { return loader->sizeLabel()->text() == error; }));
    // Removes the parent, not the loader's own view, at a time when the delayed report is still
    // pending. The loader has to notice and cancel it.
    panel->removeSelf();
    EXPECT_TRUE(loader->isDestroyed());
    EXPECT_FALSE(loader->view());
    // Goes past the 15 seconds after which the failure would have been reported.
    engine::runtime().advance(16000);
    EXPECT_TRUE(reports.empty());
    loader->destroy();  // again: nothing
}

// Sizes are in units of 1048576 bytes with a decimal comma: 1572864 gives "1,5" and 262144 gives
// "0,25". Zero, a negative number and an empty optional all count as no estimate, which leaves out
// the slash and the total.
TEST_F(GameViewLoaderTest, TheSizeLineShowsTheEstimateOnlyWhenThereIsOne) {
    const auto mb = [](const std::string& value) { return kit::S_("featureloader.size_suffix", {{"value", value}}); };
    EXPECT_EQ(featureloader::percentOf(3145728, 6291456), 50);
    EXPECT_EQ(featureloader::downloadSizes(3145728, 6291456), mb("3") + "/" + mb("6"));
    EXPECT_EQ(featureloader::downloadSizes(1572864, 0), mb("1,5"));
    EXPECT_EQ(featureloader::downloadSizes(262144, -1), mb("0,25"));
    EXPECT_EQ(featureloader::downloadSizes(262144, std::nullopt), mb("0,25"));
}
