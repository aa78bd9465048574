// The version check of downloaded packs against the server's entity tags.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/dataManager.h"
#include "tests/src/assetpacks/PackTest.h"

namespace {

using nlohmann::json;

// Loads packs for real first, so that each has a stored record with the server's tag, then changes
// the server and runs the check.
class PackVersionTest : public PackTest {
protected:
    // A record without the flag counts as unchanged. The pack must have a record, though: value()
    // throws when called on null.
    static bool changed(const std::string& pack) {
        return config("assetfeature" + pack).value("fileVersionChanged", false);
    }
};

TEST_F(PackVersionTest, OnlyDownloadedPacksAreAskedOneAfterTheOtherAndAChangedTagFlagsThem) {
    serve("leaguev2", "leaguev2.zip");
    serve("loyalty", "loyalty.zip");
    ASSERT_TRUE(load("leaguev2")->success);
    ASSERT_TRUE(load("loyalty")->success);
    // Being asked about gives this pack a record but no download, so the check has to pass over
    // it.
    assetFeatureLoadManager->checkFeatureInfoState("bigwinner");  // only asked about

    serve("loyalty", "loyaltyb.zip");
    // Drops the requests of the two loads, leaving just those of the check to be counted.
    server().clearRequests();
    assetFeatureLoadManager->versionCheckForAllFeatures();
    // loyalty is asked about last, so once it is flagged the request for leaguev2 is over as well.
    ASSERT_TRUE(runUntil([] { return changed("loyalty"); }));
    auto heads = server().requests();
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].method, "HEAD");
    EXPECT_EQ(heads[0].path, packPath("leaguev2"));
    EXPECT_EQ(heads[1].path, packPath("loyalty"));
    EXPECT_FALSE(changed("leaguev2"));
    EXPECT_TRUE(changed("loyalty"));
    EXPECT_FALSE(config("assetfeaturebigwinner").contains("fileVersionChanged"));

    // A flagged pack is not ready; its next load fetches the new zip and
    // clears the flag.
    json state = assetFeatureLoadManager->checkFeatureInfoState("loyalty");
    EXPECT_FALSE(state["ready"]);
    EXPECT_TRUE(state["fileVersionChanged"]);
    auto updated = load("loyalty");
    EXPECT_TRUE(updated->success);
    // A flagged pack starts again with a download, though its files are still unpacked.
    EXPECT_EQ(updated->states.front(), "download");
    EXPECT_FALSE(changed("loyalty"));
}

TEST_F(PackVersionTest, AFailedHeadRequestClearsTheFlag) {
    serve("leaguev2", "leaguev2.zip");
    ASSERT_TRUE(load("leaguev2")->success);
    // The flag starts out true, otherwise a check that did nothing would pass as well.
    dataManager->setAssetConfigValue("assetfeatureleaguev2",
                                     [] {
                                         json record = config("assetfeatureleaguev2");
                                         record["fileVersionChanged"] = true;
                                         return record;
                                     }());
    server().setContentRule(packPath("leaguev2"), {{"http", 500}});
    server().clearRequests();
    assetFeatureLoadManager->versionCheckForAllFeatures();
    // A server error says nothing about the version, so the pack goes back to being usable instead
    // of staying flagged.
    ASSERT_TRUE(runUntil([] { return !changed("leaguev2"); }));
    EXPECT_EQ(count("HEAD", packPath("leaguev2")), 1u);

    assetFeatureLoadManager->checkFeatureInfoState("leaguev2");
    // The name is cleaned to "neverseen" for its key. Clearing the flag of an unknown pack must
    // not create a record.
    assetFeatureLoadManager->disableUpdateFeatureFlag("never-seen");
    EXPECT_TRUE(config("assetfeatureneverseen").is_null());
}

}  // namespace
