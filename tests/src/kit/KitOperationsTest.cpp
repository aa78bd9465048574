// The view kit's operations by group: texts, buttons and shapes, small
// animations on the virtual clock, tables, and the pictures of the overlay
// spinner and skeletal animations.
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/display/TextMetrics.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchEvent.h"
#include "engine/platform/native/TextInput.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "src/manager/layoutManager.h"
#include "src/manager/spineManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/factory/base-overlay.h"
#include "tests/src/kit/KitTest.h"
#include "utils/kit/Anim.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextVariants.h"
#include "utils/kit/TimeKit.h"

using namespace kit;
using nlohmann::json;

namespace {

using KitOperationsTest = KitTest;

// Collects the texts of a group and its inner groups, in child order from back to front.
// Visibility is not looked at, so hidden texts are in the list too.
std::vector<std::string> shownTexts(const engine::Group& group) {
    std::vector<std::string> out;
    for (const auto& child : group.children()) {
        if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) out.push_back(text->text());
        if (auto inner = std::dynamic_pointer_cast<engine::Group>(child)) {
            auto more = shownTexts(*inner);
            out.insert(out.end(), more.begin(), more.end());
        }
    }
    return out;
}

// --- Texts ---------------------------------------------------------------------

struct TextRow {
    const char* name;
    // A function and not a finished object, so each text is built only when the loop reaches its
    // row.
    std::function<std::shared_ptr<TextObject>()> make;
    std::size_t layers;  // texts in the object's group, the front one included
};

TEST_F(KitOperationsTest, TextBuildersGiveTheirLayersAndFollowSetText) {
    // The front text counts as a layer, so a plain text has 1, a shadow or glow makes it 2, and
    // the border's 9 are the front with eight copies around it.
    const std::vector<TextRow> rows = {
        {"createText", [] { return Utils::createText(nullptr, "Win", 20, "ffffff", "Lato-Black"); }, 1},
        {"createText with shadow",
         [] { return Utils::createText(nullptr, "Win", 20, "ffffff", "Lato-Black", std::string("000000")); }, 2},
        {"createBorderText", [] { return Utils::createBorderText("Win", "Lato-Black", 20, "ffffff", "000000"); }, 9},
        {"createGlowText",
         [] { return Utils::createGlowText("Win", "Lato-Black", 20, Utils::gradient("ffee00", "ff8400"), "ff00ff"); },
         2},
        {"createGlowTextOption2",
         [] { return Utils::createGlowTextOption2(TextOption{.text = "Win", .color = "ffffff"}, "00ffff", 8); }, 2},
        {"createDropShadow", [] { return Utils::createDropShadow("Win", "Lato-Black", 20); }, 2},
    };
    for (const auto& row : rows) {
        auto text = row.make();
        ASSERT_TRUE(text) << row.name;
        EXPECT_EQ(shownTexts(*text->group()).size(), row.layers) << row.name;
        text->setText("Won");
        // A layer that missed the change would show the old word behind the new one.
        for (const auto& shown : shownTexts(*text->group())) EXPECT_EQ(shown, "Won") << row.name;
    }

    // Copies added under an existing text keep its place and follow it.
    auto title = Utils::createTextOption(nullptr, TextOption{.text = "Title", .size = 20, .x = 5});
    auto shadow = Utils::addDropShadowToTextfield(*title, "Lato-Black", "000000", 0.4, 1);
    auto glow = Utils::addGlowToTextfield(*title, "Lato-Black", "ffffff", 1);
    // The last argument moves the shadow by 1, while the glow stays exactly behind the title. The
    // shadow is not given a font size and takes the title's 20.
    EXPECT_EQ(shadow->x(), title->field()->x() + 1);
    EXPECT_EQ(shadow->style().fontSize, 20);
    EXPECT_EQ(glow->x(), title->field()->x());
    EXPECT_EQ(title->group()->child(title->group()->numChildren() - 1), title->field());  // front stays on top
    title->setText("New title");
    EXPECT_EQ(shadow->text(), "New title");
    EXPECT_EQ(glow->text(), "New title");
}

// A wrapped text with a line limit ends in an ellipsis within its lines,
// its shadow shows the same, and a new text is cut anew.
TEST_F(KitOperationsTest, AWrappedTextIsCutToItsLinesWithAnEllipsis) {
    // The phrase has 15 characters, so the loop ends at exactly 600, far more than three lines of
    // width 200 can hold at size 14.
    std::string message;
    while (message.size() < 600) message += "sold out again ";
    auto text = Utils::createTextOption(nullptr, TextOption{.text = message, .size = 14, .shadowColor = std::string("000000"),
                                                            .maxAreaWidth = 200.0, .maxLines = 3});
    const auto& shown = text->field()->text();
    // Guards the next line: the size is unsigned, so taking 3 from a shorter text would wrap round
    // to a huge position.
    ASSERT_GE(shown.size(), 3u);
    // The ellipsis is one character but three bytes in UTF-8, hence the last three bytes.
    EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
    EXPECT_EQ(text->field()->wholeText(), message) << "lookups by content still find the whole text";
    EXPECT_EQ(text->text(), message);
    for (const auto& layer : shownTexts(*text->group())) EXPECT_EQ(layer, shown);
    engine::TextStyle style = text->field()->style();
    // The limit is the height of three measured lines in the same style, with half a unit of room
    // for rounding.
    EXPECT_LE(text->field()->height(), engine::textMetrics().measure("X\nX\nX", style).height + 0.5);
    // The new text fits, so it shows whole; a cut made from the old, shortened text would leave an
    // ellipsis behind.
    text->setText("Sold out.");
    EXPECT_EQ(text->field()->text(), "Sold out.");
}

TEST_F(KitOperationsTest, StyledAndMultiTextsStandInOneCentredRow) {
    auto parent = _newGrp();
    // The tag splits the text into three parts, "Win ", "1,000" and " chips". The spaces stay with
    // the plain parts, and the colour in the tag and the second font apply to the middle part.
    auto styled = Utils::createStyledText(parent.get(), "Win <style ff8400>1,000</style> chips", 14, "ffffff",
                                          "Lato-Regular", "Lato-Black");
    EXPECT_EQ(styled.group->parent(), parent.get());
    ASSERT_EQ(styled.parts.size(), 3u);
    EXPECT_EQ(styled.parts[0]->text(), "Win ");
    EXPECT_EQ(styled.parts[1]->text(), "1,000");
    EXPECT_EQ(styled.parts[1]->field()->style().font, "Lato-Black");
    EXPECT_EQ(styled.parts[0]->field()->style().font, "Lato-Regular");
    EXPECT_EQ(styled.parts[1]->field()->fill(), Utils::toPaint(std::string("ff8400")));
    EXPECT_LT(styled.parts[0]->group()->x(), styled.parts[1]->group()->x());
    // Centred: the row starts as far left of the origin as it ends right.
    const auto& last = styled.parts.back();
    EXPECT_NEAR(styled.parts[0]->group()->x(), -(last->group()->x() + last->getWidth()), 0.01);

    // Without a closing tag the style runs to the end, so "b" becomes a part of its own and no
    // text is lost.
    auto unclosed = Utils::createStyledText(nullptr, "a <style 00ff00>b", 14, "ffffff", "R", "B");
    ASSERT_EQ(unclosed.parts.size(), 2u);
    EXPECT_EQ(unclosed.parts[1]->text(), "b");

    auto multi = Utils::createMultiText({TextOption{.text = "1"}, TextOption{.text = "st"}});
    ASSERT_EQ(multi.parts.size(), 2u);
    // No parent was given, so the finished row is left for the caller to insert.
    EXPECT_EQ(multi.group->parent(), nullptr);
}

// --- Buttons and shapes ----------------------------------------------------------

TEST_F(KitOperationsTest, IconButtonsBadgesEllipsesAndStretchedPictures) {
    int taps = 0;
    auto icon = engine::Rect::create(nullptr, 0, 0, 60, 30);
    // A height of 40 leaves the icon a room of 32. The 60 x 30 icon is limited by its width: 32 /
    // 60 is about 0.533, which makes it 32 x 16.
    auto button = Utils::getGenericIconButton(icon, "Collect", 200, [&] { ++taps; }, "22aa22", 40, 14);
    EXPECT_EQ(button.icon, icon);
    EXPECT_NEAR(icon->width() * icon->xScale(), 32, 0.01);  // fitted into the height less 8
    EXPECT_LT(icon->x(), button.textfield->group()->x());
    // The tap is handed straight to the view, so the button works here without standing on the
    // stage.
    button.view->deliverTap(engine::TapEvent{});
    EXPECT_EQ(taps, 1);

    auto twoLines = Utils::getGeneric2LineIconButton("common/box", "Connect and win", 150, {});
    ASSERT_TRUE(twoLines.icon);
    EXPECT_NEAR(twoLines.icon->height() * twoLines.icon->yScale(), 16, 0.01);  // 200 x 100 into 32: 32 x 16

    auto parent = _newGrp();
    // A count of 0 hides the badge, and the first increment brings it back. Counts too long for it
    // are shortened: 120 is shown as "99+".
    auto badge = Utils::createBadge(parent.get(), 0);
    EXPECT_EQ(badge->view()->parent(), parent.get());
    EXPECT_FALSE(badge->view()->isVisible());
    badge->incrementCount();
    EXPECT_TRUE(badge->view()->isVisible());
    EXPECT_EQ(shownTexts(*badge->view()), std::vector<std::string>{"1"});
    badge->setCount(120);
    EXPECT_EQ(shownTexts(*badge->view()), std::vector<std::string>{"99+"});

    // The sizes given are radii, so 20 and 10 make an ellipse 40 wide and 20 high.
    auto ellipse = Utils::createEllipse(20, 10, 0.5, "ff0000");
    EXPECT_EQ(ellipse->width(), 40);
    EXPECT_EQ(ellipse->height(), 20);

    auto square = engine::Rect::create(nullptr, 0, 0, 50, 20);
    // The width sets the factor for both axes: 25 / 50 is 0.5, so the height of 20 shows as 10 and
    // the proportions stay.
    Utils::scaleImageRatio(*square, 25);
    EXPECT_DOUBLE_EQ(square->xScale(), 0.5);
    EXPECT_DOUBLE_EQ(square->yScale(), 0.5);

    // common/box is 200 x 100 pixels: thirds of its shown size are the corners.
    auto box = _newImg("common/box");
    const double cw = box->width() / 3, ch = box->height() / 3;
    // The picture is cut into nine pieces, with a corner at index 0, the middle at 4 and the
    // opposite corner at 8. Corners keep their size of about 33.3 x 16.7, and the middle takes up
    // the rest, here 400 - 2 * 33.3, about 333.3 wide.
    auto stretched = Utils::stretchAsset("common/box", 400, 300);
    ASSERT_EQ(stretched->numChildren(), 9u);
    auto corner = stretched->child(0), middle = stretched->child(4), lastCorner = stretched->child(8);
    EXPECT_NEAR(corner->width() * corner->xScale(), cw, 0.01);
    EXPECT_NEAR(corner->height() * corner->yScale(), ch, 0.01);
    EXPECT_NEAR(middle->width() * middle->xScale(), 400 - 2 * cw, 0.01);
    // The pieces lie around the group's origin, so a width of 400 runs from -200 to 200.
    EXPECT_NEAR(lastCorner->x() + lastCorner->width() * lastCorner->xScale(), 200, 0.01);
    EXPECT_NEAR(corner->x(), -200, 0.01);
}

// --- Animations on the virtual clock ----------------------------------------------

TEST_F(KitOperationsTest, SmallAnimationsEndWhereTheyShould) {
    auto& rt = engine::runtime();
    auto pulse = engine::Rect::create(nullptr, 0, 0, 10, 10);
    Utils::pulsate(pulse, 1.5, 600);
    // Half of the 600 is the way up and half the way back: the peak is at 300, and at 700 the
    // pulse is over.
    rt.advance(300);
    EXPECT_NEAR(pulse->xScale(), 1.5, 0.01);
    rt.advance(400);
    EXPECT_NEAR(pulse->xScale(), 1, 0.001);

    auto plop = engine::Rect::create(nullptr, 0, 0, 10, 10);
    // The scale is set before the call because plopIn grows the object back to the scale it finds,
    // here 2 and not 1.
    plop->setScale(2, 2);
    Utils::plopIn(plop, 300);
    EXPECT_LT(plop->xScale(), 0.1);
    rt.advance(350);
    EXPECT_NEAR(plop->xScale(), 2, 0.001);

    auto tweens = TWEEN->createTweenGroup();
    auto layer = _newGrp();
    int arrived = 0;
    // The callback belongs to the whole flow and not to each coin: five coins are on the way, yet
    // it runs once, between 650 and 750. By then the coins have left the layer.
    Utils::createCoinFlow(layer.get(), tweens, {0, 0}, {100, 50}, 200, 5,
                          {.spawnRangeX = {-10, 10}, .callback = [&] { ++arrived; }});
    EXPECT_EQ(layer->numChildren(), 5u);
    rt.advance(650);
    EXPECT_EQ(arrived, 0);
    rt.advance(100);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(layer->numChildren(), 0u);

    std::vector<std::shared_ptr<engine::DisplayObject>> tiles = {
        engine::Rect::create(nullptr, 0, 0, 5, 5), engine::Rect::create(nullptr, 0, 0, 5, 5),
        engine::Rect::create(nullptr, 0, 0, 5, 5)};
    Utils::imageBlendAnimation(tiles, tweens, 1300, 300, 500);
    EXPECT_EQ(tiles[0]->alpha(), 1);
    EXPECT_EQ(tiles[1]->alpha(), 0);
    // One image at a time reaches full alpha. Counted from the call, the second has it by 1310,
    // the third by 1610 and the first again by 2140.
    rt.advance(1310);
    EXPECT_NEAR(tiles[1]->alpha(), 1, 0.001);
    EXPECT_NEAR(tiles[0]->alpha(), 0, 0.001);
    rt.advance(300);
    EXPECT_NEAR(tiles[2]->alpha(), 1, 0.001);
    rt.advance(530);  // each step starts at the frame after the last one ended
    EXPECT_GT(tiles[0]->alpha(), 0.95);  // round again, the first image back
    EXPECT_LT(tiles[2]->alpha(), 0.05);
    tweens->cancelAll();
    // The value is read after the cancel and compared 2000 later, so any blend still running would
    // show.
    const double stopped = tiles[1]->alpha();
    rt.advance(2000);
    EXPECT_EQ(tiles[1]->alpha(), stopped);  // stopped with its tween group

    auto score = Utils::createTextOption(nullptr, TextOption{.text = "0"});
    int done = 0;
    Utils::showScoreOption(score, 300, 0, 300, TextOption{.size = 40, .font = "Lato-Black", .color = "ff0000"},
                           {.suffix = " chips", .onComplete = [&] { ++done; }});
    // The style is applied at once, before the clock moves; only the number takes its time, and
    // the suffix stands in the final text.
    EXPECT_EQ(score->field()->style().fontSize, 40);
    EXPECT_EQ(score->field()->style().font, "Lato-Black");
    rt.advance(400);
    EXPECT_EQ(score->text(), "300 chips");
    EXPECT_EQ(done, 1);
}

// --- Tables, durations and modules -------------------------------------------------

TEST_F(KitOperationsTest, TablesDurationsAndModules) {
    // Texts and null are passed over, so the smallest value is -2.5 and the largest 9. A list
    // without any number gives nullopt, not 0.
    const json list = {3, "x", -2.5, 9, nullptr};
    EXPECT_EQ(Utils::getTableMinValue(list), -2.5);
    EXPECT_EQ(Utils::getTableMaxValue(list), 9);
    EXPECT_EQ(Utils::getTableMinValue(json::array({"a"})), std::nullopt);
    EXPECT_EQ(Utils::copyToList(json{{"b", 2}, {"a", 1}}), json({1, 2}));  // object values in key order
    // Something that is no container gives an empty list instead of an error.
    EXPECT_EQ(Utils::copyToList(json(5)), json::array());
    json nested = {{"a", {{"b", 1}}}};
    json copy = Utils::deepCopyTable(nested);
    // The inner object is changed, not the outer one, because a copy of the top level alone would
    // still share it.
    copy["a"]["b"] = 2;
    EXPECT_EQ(nested["a"]["b"], 1);
    EXPECT_EQ(Utils::copyTable(nested), nested);
    EXPECT_EQ(Utils::countTable(json{{"a", 1}, {"b", 2}}), 2u);

    // A second unit appears only when it is not zero: 90000 is 86400 + 3600, one day and one hour,
    // while 86400 is just one day. Negative time reads as zero. The spaces are non-breaking, so a
    // number is not parted from its unit at a line end.
    const std::pair<std::int64_t, const char*> durations[] = {
        {7200, "2\u00A0Std."}, {5400, "1\u00A0Std.\u00A030\u00A0Min."}, {90000, "1\u00A0T.\u00A01\u00A0Std."}, {86400, "1\u00A0T."},
        {90, "1\u00A0Min.\u00A030\u00A0Sek."}, {0, "0\u00A0Sek."}, {-5, "0\u00A0Sek."}};
    for (const auto& [seconds, text] : durations) EXPECT_EQ(Utils::timeleftToReadable2(seconds), text) << seconds;

    EXPECT_FALSE(Utils::checkPackageExits("src.view.events-v2.kit-test.GameViewTeaserClass"));
    Utils::registerPackage("src.view.events-v2.kit-test.GameViewTeaserClass");
    EXPECT_TRUE(Utils::checkPackageExits("src.view.events-v2.kit-test.GameViewTeaserClass"));

    // The desktop is no tablet and no old iPhone; an iPad is a tablet.
    EXPECT_FALSE(Utils::isTablet());
    EXPECT_FALSE(Utils::isiPhone4());
    // Only the model changes between the two questions, so the answer has to be worked out from it
    // each time and not kept from the first call.
    engine::runtime().device().model = "iPad13,1";
    EXPECT_TRUE(Utils::isTablet());
    // No resize is watched off Android.
    int resized = 0;
    Utils::activateAndroidResizeHandler([&] { ++resized; });
    // The event is really sent, so a count of 0 means that the handler was not registered.
    engine::runtime().events().dispatchEvent("resize", json::object());
    EXPECT_EQ(resized, 0);
    Utils::deactivateAndroidResizeHandler();
}

TEST_F(KitOperationsTest, AFocusedFieldHiddenByTheKeyboardLiftsTheStageToTheKeyboardsEdge) {
    auto& stage = engine::stage();
    const double scaleY = engine::displayMetrics().contentScaleY;
    const double visibleBottom = layoutManager->getTop() + layoutManager->getActualSize().second;
    // The low anchor starts 40 units above the visible bottom, inside the 100 the keyboard will
    // cover. The high one is 40 from the top and stays clear of it.
    auto lowAnchor = engine::Rect::create(stage.root().get(), 100, visibleBottom - 40, 120, 30);
    auto highAnchor = engine::Rect::create(stage.root().get(), 100, 40, 120, 30);
    auto low = NativeField::create(lowAnchor, 100, 20), high = NativeField::create(highAnchor, 100, 20);
    // The platform reports the keyboard's height in pixels while the stage uses units, so the 100
    // units are converted and rounded.
    const int keyboardPx = static_cast<int>(std::lround(100 * scaleY));  // its top 100 units above the bottom
    auto bottomOf = [](const NativeField& f) {
        // The native field is first brought to its anchor's current place; without this the
        // position read could be the one from before the stage moved.
        f.follow();
        return f.field()->y() + f.field()->height();
    };

    Utils::androidMoveStageAboveKeyboard(low.get());
    EXPECT_EQ(stage.verticalOffset(), 0) << "no keyboard";
    engine::platform::textInput().setKeyboardHeight(keyboardPx);
    Utils::iosMoveStageAboveKeyboard(low.get());
    EXPECT_NEAR(bottomOf(*low), visibleBottom - 100, 0.01) << "a hidden field meets the keyboard's edge";
    const double lifted = stage.verticalOffset();
    // A negative offset means that the stage has moved up.
    EXPECT_LT(lifted, 0);
    // A field that is already clear neither lifts the stage further nor drops it. Only the call
    // without a field, below, brings it back to rest.
    Utils::androidMoveStageAboveKeyboard(high.get());
    EXPECT_EQ(stage.verticalOffset(), lifted) << "a field above the keyboard keeps the stage where it is";
    Utils::androidMoveStageAboveKeyboard(nullptr);
    EXPECT_EQ(stage.verticalOffset(), 0) << "no field: back to rest";
    // The keyboard height and the stage are shared with later tests, so both are tidied up here.
    // The fields go before the anchors they follow.
    engine::platform::textInput().setKeyboardHeight(0);
    low->removeSelf();
    high->removeSelf();
    lowAnchor->removeSelf();
    highAnchor->removeSelf();
}

// --- Pictures: the overlay spinner and skeletal animations -------------------------

class SpinnerOverlay : public BaseOverlay {};

TEST_F(KitOperationsTest, TheOverlaySpinnerIsTheRotatorPictureAtItsSize) {
    auto overlay = std::make_shared<SpinnerOverlay>();
    overlay->init({});
    overlay->addSpinner();
    ASSERT_TRUE(overlay->spinner());
    auto rotator = overlay->spinner()->child(1);
    // The expected size is read from a fresh picture of the same name and not written as numbers.
    // If the picture were missing, both would be equal placeholders, so the width of 10 and the
    // not-found event are ruled out separately.
    const auto expected = _newImg("common-v2/loader_rotator");
    EXPECT_EQ(rotator->kind(), engine::DisplayKind::Image);
    EXPECT_EQ(rotator->width(), expected->width());
    EXPECT_EQ(rotator->height(), expected->height());
    EXPECT_NE(rotator->width(), 10);  // not the placeholder of a missing picture
    EXPECT_EQ(imageNotFoundEvents("common-v2/loader_rotator"), 0);
    overlay->destroy();
}

TEST_F(KitOperationsTest, NewSpineStandsInItsParent) {
    // The atlas and the json are given by bare file names, so the resource folder has to point at
    // the fixtures before the first spine is made.
    engine::files().setResourceDir(fixturesDir() / "skeletal");
    auto parent = _newGrp();
    auto spine = Anim::newSpine(parent.get(), {.atlasFile = "hero.atlas", .jsonFile = "hero.json", .animation = "walk"});
    ASSERT_TRUE(spine);
    EXPECT_EQ(spine->skeleton().group()->parent(), parent.get());
    // A missing atlas gives null and leaves nothing behind: the parent still has only the first
    // spine.
    EXPECT_EQ(Anim::newSpine(parent.get(), {.atlasFile = "missing.atlas", .jsonFile = "hero.json"}), nullptr);
    EXPECT_EQ(parent->numChildren(), 1u);
    spine->destroy();
}

}  // namespace
