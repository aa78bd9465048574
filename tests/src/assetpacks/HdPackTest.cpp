// The HD asset pack: not needed with the app's empty picture suffix, and the
// full road with "@4x" given.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/files/FileSystem.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "src/manager/assetHdLoadManager.h"
#include "src/manager/assetpacks/PackSettings.h"
#include "src/manager/dataManager.h"
#include "tests/src/assetpacks/PackTest.h"

namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// Gives the HD loader an "@4x" suffix so that it has a pack to fetch, and records the order of its
// progress reports. Only the first test puts the empty suffix back.
class HdPackTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        packSettings->imageSuffix = "@4x";
        // Repeated reports of one type in a row are stored once, so a transfer with many
        // "download" reports still gives a single entry and the lists compared below don't depend
        // on its size.
        assetHdLoadManager->setProgressCallbackFunc([this](const std::string& type, const auto&) {
            if (progress.empty() || progress.back() != type) progress.push_back(type);
        });
    }
    static std::string hdPath(std::int64_t version) {
        return "/mobile/app/asset4x/android_hd_assets_" + std::to_string(version) + ".zip";
    }
    // Runs the loop until the loader answers. If it never does, the result stays empty, which is
    // unequal to every code the tests expect, so they fail without reading a missing value.
    std::optional<int> init() {
        std::optional<int> code;
        assetHdLoadManager->init([&code](int c) { code = c; });
        EXPECT_TRUE(runUntil([&code] { return code.has_value(); }));
        return code;
    }

    Strings progress;
};

TEST_F(HdPackTest, WithTheAppsEmptySuffixItIsReadyAtOnceWithoutARequest) {
    packSettings->imageSuffix = "";
    std::optional<int> code;
    assetHdLoadManager->init([&code](int c) { code = c; });
    // The loop has not run yet, so the callback must have come from within init() itself.
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(server().requests().empty());
    EXPECT_TRUE(breadcrumb("HD Loader need HD assets:false"));
}

TEST_F(HdPackTest, ThePackIsLoadedUnpackedAndLaterRepairedFileByFile) {
    // The version becomes major * 1000000 + minor * 1000 + patch: 4.7.00 gives 4007000, and 4.7.2
    // gives 4007002.
    EXPECT_EQ(assetHdLoadManager->zipFileName("4.7.00"), "android_hd_assets_4007000.zip");
    serveAt(hdPath(4007000), "hd.zip");
    EXPECT_EQ(init(), 0);
    EXPECT_EQ(progress, (Strings{"download", "unzip", "finished"}));
    // Mind the two keys: the one ending in "num" holds the dotted text, the one ending in "str"
    // holds the number.
    EXPECT_EQ(config("hdassetversionnum"), "4.7.00");
    EXPECT_EQ(config("hdassetversionstr"), 4007000);
    json list = config("hdassetlist");
    // Sorted so that the check doesn't depend on the order in which the zip's entries were listed.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, json({"hd_assets/bg@4x.png", "hd_assets/logo@4x.png"}));
    EXPECT_EQ(temporary("hd_assets/logo@4x.png"), "big logo");
    EXPECT_TRUE(assetHdLoadManager->checkZipFileExists());

    // One file gets other content and the other is removed. If the repair unpacked the whole zip
    // again, "kept" would be overwritten.
    ASSERT_TRUE(engine::files().write("hd_assets/logo@4x.png", "kept", engine::BaseDir::Temporary));
    ASSERT_TRUE(engine::files().remove("hd_assets/bg@4x.png", engine::BaseDir::Temporary));
    progress.clear();
    EXPECT_EQ(init(), 0);
    EXPECT_EQ(progress, (Strings{"checkAssets", "unzip", "finished"}));
    EXPECT_EQ(temporary("hd_assets/bg@4x.png"), "big background");
    EXPECT_EQ(temporary("hd_assets/logo@4x.png"), "kept");
    // One GET over both init() calls: the repair unpacks from the zip kept by the first.
    EXPECT_EQ(count("GET", hdPath(4007000)), 1u);
    EXPECT_TRUE(breadcrumb("HD Loader checkAllInternalAssets: unCompressAssetZipFile missing files"));
}

TEST_F(HdPackTest, AnOlderMinorVersionIsRemovedAndAMissingPackEndsWithoutFallback) {
    ASSERT_TRUE(engine::files().write("hd_assets/old@4x.png", "old", engine::BaseDir::Temporary));
    // 4.6.3 differs from the current 4.7.00 in its minor version, so the files named in the stored
    // list have to go before anything new is loaded.
    dataManager->setAssetConfigValue("hdassetversionnum", "4.6.3");
    dataManager->setAssetConfigValue("hdassetlist", json({"hd_assets/old@4x.png"}));
    EXPECT_EQ(init(), AssetHdLoadManager::kNoFallback);
    EXPECT_FALSE(inTemporary("hd_assets/old@4x.png"));
    EXPECT_TRUE(config("hdassetversionnum").is_null());
    // GET and HEAD are added up because only the number of tries matters: with patch 00 there is
    // no lower version to step down to.
    EXPECT_EQ(count("GET", hdPath(4007000)) + count("HEAD", hdPath(4007000)), 1u);
    EXPECT_TRUE(logged("HD Loader finished with code 1004"));
}

TEST_F(HdPackTest, AFailedDownloadStepsDownOnePatchVersionAtATime) {
    assetHdLoadManager->loadAssetZipFile("4.7.2");
    ASSERT_TRUE(runUntil([this] { return breadcrumb("HDLoader CallbackReady state:1004"); }));
    // From 4.7.2 the loader asks for 4007002, 4007001 and 4007000, each once, and gives up with
    // 1004 after patch 0.
    for (std::int64_t v : {4007002, 4007001, 4007000}) EXPECT_EQ(count("HEAD", hdPath(v)), 1u) << v;
}

TEST_F(HdPackTest, OffWifiNothingIsFetched) {
    auto phone = engine::platform::FakeNativePlugin::install();
    phone->useDeviceProfile("android", "google");
    phone->setResult("getConnectionType", 1);
    // Being off WiFi is reported as 0, the same code as a finished load, so a caller can't tell
    // from the code that the pack is absent.
    EXPECT_EQ(init(), 0);
    EXPECT_TRUE(breadcrumb("HD Loader - No WIFI"));
    EXPECT_TRUE(server().requests().empty());
}

}  // namespace
