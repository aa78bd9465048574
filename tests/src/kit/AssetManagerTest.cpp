/*
 * Follows a picture name to what is shown for it: an image from the app's resources or from a
 * feature pack in the temporary folder, its English version, or a 10 by 10 placeholder. The same
 * names also lead to masks and sprite sheets. Tests put the files they need in place with makePng,
 * ask the asset manager, and then look at size, base folder and reports. Tests that count
 * not-found events call onStorePhone first. Tables of locale, pack and mask names run through
 * parameterised suites.
 */
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/ContentFaults.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/FeaturePackAssets.h"
#include "src/manager/dataManager.h"
#include "tests/src/kit/KitTest.h"
#include "utils/fileSystemHelper.h"
#include "utils/imageSizeHelper.h"
#include "utils/kit/AssetPath.h"

using engine::BaseDir;

namespace {

class AssetManagerTest : public KitTest {};

// Kind and size together identify the placeholder; a real picture has the kind Image, so its size
// alone cannot confuse the two.
bool isPlaceholder(const engine::DisplayObject& o) {
    return o.kind() == engine::DisplayKind::Rect && o.width() == 10 && o.height() == 10;
}

// Works on a rectangle with a plain colour only. The reference cast and std::get both throw on
// anything else, which gtest reports as a failed test.
double fillAlpha(const engine::DisplayObject& o) {
    const auto& rect = dynamic_cast<const engine::Rect&>(o);
    return std::get<engine::Color>(rect.fill()).a;
}

TEST_F(AssetManagerTest, ResourcePicturesShowAtHalfTheirPixelSize) {
    auto image = assetManager->getImageRect("common/box");
    ASSERT_EQ(image->kind(), engine::DisplayKind::Image);
    // The file has 200 x 100 pixels, so half of it is 100 x 50.
    EXPECT_EQ(image->width(), 100);
    EXPECT_EQ(image->height(), 50);
    EXPECT_EQ(image->name(), "common/box");
    // A picture asked for without a parent waits in the holding group. That group is invisible, so
    // nothing shows until the caller inserts the picture elsewhere.
    EXPECT_EQ(image->parent(), assetManager->holdingGroup().get());
    EXPECT_FALSE(assetManager->holdingGroup()->isVisible());

    // This call takes the whole path with its extension and keeps the full pixel size. A missing
    // file gives null here, not a placeholder, so callers have to check the result.
    auto full = assetManager->getImageRectFromDir("assets/res/common/box.png", BaseDir::Resource);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width(), 200);
    EXPECT_EQ(full->height(), 100);
    EXPECT_EQ(assetManager->getImageRectFromDir("assets/res/common/missing.png", BaseDir::Resource), nullptr);
}

TEST_F(AssetManagerTest, AddInsertsIntoTheParentOrKeepsThePictureHeld) {
    auto parent = engine::Group::create();
    auto shown = assetManager->getImageRectAdd(parent.get(), "common/box");
    EXPECT_EQ(shown->parent(), parent.get());
    // A null parent is allowed and means the same as no parent: the picture goes to the holding
    // group.
    auto held = assetManager->getImageRectAdd(nullptr, "common/box");
    EXPECT_EQ(held->parent(), assetManager->holdingGroup().get());
}

// In the table each row fills either shown or reported, never both: a name ends in a picture or in
// a report.
struct FallbackCase {
    const char* locale;
    const char* name;
    const char* shown;     // the name the picture was made from; "" for the placeholder
    const char* reported;  // the name reported missing; "" for none
};

class LocaleFallback : public AssetManagerTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(LocaleFallback, MissingLocalisedPicturesFallBackToEnglish) {
    const auto& c = GetParam();
    onStorePhone();
    // The languages are configured before the locale is chosen. The assertion below makes sure
    // that the locale was taken, since with another one the row would test a different suffix.
    dataManager->setConfig({{"config", {{"languages", {"en", "de", "pt-br"}}}}});
    dataManager->setLocale(std::string(c.locale));
    ASSERT_EQ(dataManager->getLocale(), c.locale);
    auto image = assetManager->getImageRect(c.name);
    // Looks at the first character, so an empty string counts as "none".
    if (*c.shown) {
        EXPECT_EQ(image->kind(), engine::DisplayKind::Image);
        EXPECT_EQ(image->name(), c.shown);
    } else {
        EXPECT_TRUE(isPlaceholder(*image));
    }
    if (*c.reported) {
        EXPECT_EQ(imageNotFoundEvents(c.reported), 1);
    }
    // The localised name tried before its fallback is no content fault; a
    // picture missing in the end is one, under the name asked for.
    const auto& faults = engine::content::faults();
    // An assertion, because faults[0] below must not be read from an empty list. Event and fault
    // carry different names: for "common/big_deal_de" the event says "common/big_enal_en", the
    // name tried last, and the fault says "assets/res/common/big_deal_de.png".
    ASSERT_EQ(faults.size(), *c.reported ? 1u : 0u) << c.name;
    if (*c.reported) { EXPECT_EQ(faults[0].name, fmt::format("assets/res/{}.png", c.name)); }
}

// In "title-x_pt-br_old" the locale is not at the end, so the name stays as it is and is reported
// that way. An English name has no other language to fall back to.
INSTANTIATE_TEST_SUITE_P(
    Table, LocaleFallback,
    ::testing::Values(FallbackCase{"de", "common/banner_de", "common/banner_en", ""},
                      // every "_de" is replaced, also inside a word; the replaced name is reported
                      FallbackCase{"de", "common/big_deal_de", "", "common/big_enal_en"},
                      // a locale with "-": only at the end of a name with "-"
                      FallbackCase{"pt-br", "common/title-x_pt-br", "common/title-x_en", ""},
                      FallbackCase{"pt-br", "common/title-x_pt-br_old", "", "common/title-x_pt-br_old"},
                      FallbackCase{"en", "common/nothing_en", "", "common/nothing_en"}));

TEST_F(AssetManagerTest, MissingPictureIsReportedOncePerNameAndRun) {
    onStorePhone();
    auto first = assetManager->getImageRect("common/gone");
    auto second = assetManager->getImageRect("common/gone");
    EXPECT_TRUE(isPlaceholder(*first));
    EXPECT_TRUE(isPlaceholder(*second));
    // Each call makes its own placeholder, so two callers can place theirs independently; only the
    // report is limited to one.
    EXPECT_NE(first, second);
    EXPECT_EQ(fillAlpha(*first), 0);  // transparent on a device
    // Unlike a picture that was found, the placeholder is not put into the holding group and has
    // no name.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->name(), "");
    EXPECT_EQ(imageNotFoundEvents("common/gone"), 1);

    // The limit counts per name, so a second missing name still gets its own report.
    assetManager->getImageRect("common/other");
    EXPECT_EQ(imageNotFoundEvents("common/other"), 1);
}

TEST_F(AssetManagerTest, PlaceholderIsGreyInTheSimulatorAndNamesAreChecked) {
    auto grey = assetManager->getImageRect("common/gone");
    ASSERT_TRUE(isPlaceholder(*grey));
    const auto& fill = std::get<engine::Color>(dynamic_cast<engine::Rect&>(*grey).fill());
    // This test does not call onStorePhone, and the placeholder is opaque grey instead of
    // transparent: 0x80 of 255 is about 0.502.
    EXPECT_NEAR(fill.r, 0x80 / 255.0, 1e-9);
    EXPECT_EQ(fill.a, 1);

    // Each name breaks one rule: empty, "..", a leading slash, an empty folder, a second
    // extension, a space, a percent sign. The caller still gets a placeholder and no exception.
    // One extension is fine, as the accepted path below shows.
    for (const char* bad : {"", "../secret", "/etc/passwd", "common/../box", "common//box", "common/box.png.png",
                            "common/b ox", "rewards/reward_%2e"}) {
        EXPECT_TRUE(isPlaceholder(*assetManager->getImageRect(bad))) << bad;
        EXPECT_FALSE(kit::isSafeAssetPath(bad)) << bad;
    }
    EXPECT_TRUE(kit::isSafeAssetPath("events/my-slug_2/ingame/bar_fill.png"));
    EXPECT_TRUE(logged("refused image name"));
}

TEST_F(AssetManagerTest, UnreadableHeaderFallsBackAndThenToThePlaceholder) {
    // The size is read from the file itself. When that fails the result is nullopt, and the
    // picture ends as a placeholder just like a missing one.
    EXPECT_EQ(ImageSizeHelper::getImageSizeByPath("assets/res/common/broken.png", BaseDir::Resource), std::nullopt);
    EXPECT_TRUE(isPlaceholder(*assetManager->getImageRect("common/broken")));
    auto size = ImageSizeHelper::getImageSizeByPath("assets/res/common/box.png", BaseDir::Resource);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 200);
    EXPECT_FALSE(FileSystemHelper::checkFileExists("nowhere/box.png", BaseDir::Resource));
    // Takes an asset name without folder and extension, where getImageSizeByPath takes the path of
    // the file.
    EXPECT_EQ(ImageSizeHelper::getScaleImageSize("common/none", BaseDir::Resource), std::nullopt);
}

struct PackCase {
    const char* path;
    bool inPack;
};

class FeatureAsset : public AssetManagerTest, public ::testing::WithParamInterface<PackCase> {};

// A pack name has to be a whole folder: a slash after it, and the start or a slash before it. So
// "events/loyalty/bg" counts, but "myloyalty/bg", "loyaltyx/bg" and a bare "loyalty" do not. The
// path below "revarevchest" is an exception and stays outside the pack although its second folder
// matches.
TEST_P(FeatureAsset, PackNameCountsAtTheStartOrAfterASlash) {
    featurePackAssets->addPackName("loyalty");
    // An empty name in the list must not turn other paths into pack assets; the rows that expect
    // false are checked with it present.
    featurePackAssets->addPackName("");
    EXPECT_EQ(featurePackAssets->isFeatureAsset(GetParam().path), GetParam().inPack) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Table, FeatureAsset,
                         ::testing::Values(PackCase{"loyalty/bg", true}, PackCase{"events/loyalty/bg", true},
                                           PackCase{"myloyalty/bg", false}, PackCase{"loyalty", false},
                                           PackCase{"loyaltyx/bg", false}, PackCase{"common/box", false},
                                           PackCase{"revarevchest/loyalty/bg", false}, PackCase{"", false}));

TEST_F(AssetManagerTest, PackPicturesComeFromThePackFolder) {
    onStorePhone();
    featurePackAssets->addPackName("loyalty");
    // Pack files lie in the temporary folder directly under the pack's name, without
    // "assets/res/". The halving applies to them too: 120 pixels show as 60.
    makePng(temporary(), "loyalty/bg.png", 120, 60);
    auto image = assetManager->getImageRect("loyalty/bg");
    ASSERT_EQ(image->kind(), engine::DisplayKind::Image);
    EXPECT_EQ(image->width(), 60);
    EXPECT_EQ(dynamic_cast<engine::Image&>(*image).base(), BaseDir::Temporary);

    auto missing = assetManager->getImageRect("loyalty/none");
    EXPECT_TRUE(isPlaceholder(*missing));
    EXPECT_EQ(fillAlpha(*missing), 0);
    // A missing picture of a listed pack gives the transparent placeholder without a not-found
    // event, unlike a missing picture of the app.
    EXPECT_EQ(imageNotFoundEvents("loyalty/none"), 0);
    EXPECT_TRUE(assetManager->imageExits("loyalty/none"));  // its placeholder counts

    auto mask = assetManager->getAssetMask("loyalty/bg");
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->file, "loyalty/bg.png");
    EXPECT_EQ(mask->base, BaseDir::Temporary);
}

// A pack is listed before it is unpacked, and the app may hold a picture of
// the same name at another size: until the pack brings its picture the
// app's stands in, and then the pack's shows at its own size.
TEST_F(AssetManagerTest, AppPictureStandsInUntilThePackBringsItsOwn) {
    onStorePhone();
    makePng(resources(), "assets/res/loyalty/ico_top_opal.png", 48, 48);
    auto before = assetManager->getImageRect("loyalty/ico_top_opal");
    ASSERT_EQ(before->kind(), engine::DisplayKind::Image);
    EXPECT_EQ(before->width(), 24);

    featurePackAssets->addPackName("loyalty");
    auto loading = assetManager->getImageRect("loyalty/ico_top_opal");
    ASSERT_EQ(loading->kind(), engine::DisplayKind::Image);
    // The pack is listed but has no file yet, so the lookup goes on to the app's resources.
    EXPECT_EQ(dynamic_cast<engine::Image&>(*loading).base(), BaseDir::Resource);
    EXPECT_EQ(loading->width(), 24);

    makePng(temporary(), "loyalty/ico_top_opal.png", 30, 30);
    // The same name is looked up afresh, so the earlier answer does not stick. The pack's 30
    // pixels now give 15, where the app's 48 gave 24.
    auto installed = assetManager->getImageRect("loyalty/ico_top_opal");
    ASSERT_EQ(installed->kind(), engine::DisplayKind::Image);
    EXPECT_EQ(dynamic_cast<engine::Image&>(*installed).base(), BaseDir::Temporary);
    EXPECT_EQ(installed->width(), 15);
    // The time with the app's picture standing in is no content fault.
    EXPECT_TRUE(engine::content::faults().empty());
}

TEST_F(AssetManagerTest, MasksSheetsAndExistence) {
    auto mask = assetManager->getAssetMask("common/box");
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->file, "assets/res/common/box.png");
    EXPECT_EQ(mask->scale, 0.5);
    auto target = engine::Group::create();
    // The mask's own scale is multiplied by the one passed in: 0.5 times 2 gives the 1 expected
    // below.
    ASSERT_TRUE(mask->applyTo(*target, 2));
    ASSERT_TRUE(engine::mask(*target));
    EXPECT_EQ(engine::mask(*target)->scaleX, 1);
    EXPECT_FALSE(assetManager->getAssetMask(""));
    EXPECT_TRUE(logged("ERROR getAssetMask path is nil"));

    // Frame sizes are in file pixels, not in the halved size shown: 200 x 100 pixels cut into 50 x
    // 100 frames makes four.
    auto sheet = assetManager->getImageSheet("common/box", {.frameWidth = 50, .frameHeight = 100, .numFrames = 4});
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->frameCount(), 4);
    EXPECT_EQ(assetManager->getImageSheet("common/gone", {.frameWidth = 5, .frameHeight = 5, .numFrames = 1}),
              nullptr);

    EXPECT_TRUE(assetManager->imageExits("common/box"));
    EXPECT_FALSE(assetManager->imageExits("common/gone"));
    // A refused name simply does not exist for this question.
    EXPECT_FALSE(assetManager->imageExits("../x"));
}

struct MaskCase {
    const char* name;
    const char* file;  // "" when no mask results
    BaseDir base;
};

class MaskName : public AssetManagerTest, public ::testing::WithParamInterface<MaskCase> {};

// Callers name masks with and without the extension, as asset names or as
// files of the app's "assets/" folder: each gives the one existing file.
TEST_P(MaskName, TheNameWithOrWithoutItsExtensionGivesTheFile) {
    const auto& row = GetParam();
    // The same pack and files are set up for every row, so a row differs from the others only by
    // the name asked for.
    featurePackAssets->addPackName("loyalty");
    makePng(temporary(), "loyalty/bar_mask.png", 40, 20);
    makePng(resources(), "assets/masks/player_img_mask.png", 140, 140);
    makePng(resources(), "assets/masks/loyalty/deal_bg_mask.png", 60, 60);
    auto mask = assetManager->getAssetMask(row.name);
    // An empty file in the row expects no mask. The return keeps the checks below from following a
    // null result.
    if (std::string(row.file).empty()) {
        EXPECT_FALSE(mask) << row.name;
        return;
    }
    ASSERT_TRUE(mask) << row.name;
    EXPECT_EQ(mask->file, row.file);
    EXPECT_EQ(mask->base, row.base);
    EXPECT_EQ(mask->scale, 0.5);
}

// The leading "assets/" marks a file of the app, even when a pack's name follows in the path.
// Without it the name is an asset name, so "masks/player_img_mask" does not reach the app's mask
// file.
INSTANTIATE_TEST_SUITE_P(
    Table, MaskName,
    ::testing::Values(MaskCase{"common/box", "assets/res/common/box.png", BaseDir::Resource},
                      MaskCase{"common/box.png", "assets/res/common/box.png", BaseDir::Resource},
                      MaskCase{"assets/masks/player_img_mask.png", "assets/masks/player_img_mask.png", BaseDir::Resource},
                      MaskCase{"assets/masks/player_img_mask", "assets/masks/player_img_mask.png", BaseDir::Resource},
                      // an app file even where a pack's name is one of its folders
                      MaskCase{"assets/masks/loyalty/deal_bg_mask", "assets/masks/loyalty/deal_bg_mask.png",
                               BaseDir::Resource},
                      MaskCase{"loyalty/bar_mask", "loyalty/bar_mask.png", BaseDir::Temporary},
                      MaskCase{"loyalty/bar_mask.png", "loyalty/bar_mask.png", BaseDir::Temporary},
                      MaskCase{"common/box.png.png", "", BaseDir::Resource},
                      MaskCase{"masks/player_img_mask", "", BaseDir::Resource}));

TEST_F(AssetManagerTest, TexturePackFrameTablesAreJsonFiles) {
    // A texture pack needs two files with the same number: the picture under "atlas" and the frame
    // table under "pack". The 64 x 32 picture holds the table's two 32 x 32 frames side by side.
    makePng(resources(), "assets/custom/easter/atlas/texpack0.png", 64, 32);
    std::filesystem::create_directories(resources() / "assets/custom/easter/pack");
    // The stream is a temporary object, so it is written out and closed at the end of this
    // statement, before the sheet is read.
    std::ofstream(resources() / "assets/custom/easter/pack/texpack0.json")
        << R"({"frames":[{"x":0,"y":0,"width":32,"height":32},{"x":32,"y":0,"width":32,"height":32}],
              "frameIndex":{"egg":1,"bunny":2}})";
    auto sheet = assetManager->getSpecialSheet("easter");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->frameCount(), 2);
    // The name splits into the pack "easter" and the frame "bunny", which frameIndex maps to 2.
    // Frame numbers start at 1, and "easter0" is the pack with the number of texpack0.
    auto frame = assetManager->getSpecialFrame("easter_bunny");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->first, "easter0");
    EXPECT_EQ(frame->second, 2);
    EXPECT_EQ(assetManager->getSpecialSheet("nopack"), nullptr);
    EXPECT_EQ(assetManager->getSpecialSheet("../x"), nullptr);
}

}  // namespace
