// The calendar's scenery and layer kit on the virtual clock: parallax,
// grass, decorations, snow, meteor, sub-views, message layers, buttons and
// the FAQ list, with the spring calendar as the running manager.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/CornerOffsets.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchEvent.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/SnowFlakesClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Background.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Decoration.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/SnowFlakesClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/meteor.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/CookieWalletClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/ElfFactoryClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/MenuClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/PlusMenu.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/StarWalletClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SymbolNumber.h"
#include "tests/src/dbc/CalendarTest.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

using namespace dbctest;

// What a sub-view's host offers, with its calls recorded.
struct ViewsHost : dbc::CalendarHost {
    // Sub-views hang their own groups under this one, so the tests can count them through it.
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    // In call order. Only the option of showOverlay is kept, its params are dropped, so a test can
    // compare plain strings such as "show cookiefactory".
    std::vector<std::string> calls;
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    void showOverlay(const std::string& option, const json&) override { calls.push_back("show " + option); }
    void closeOverlay() override { calls.push_back("close"); }
};

// Lays a small resource folder under the data directory and gives the calendar a state through
// setData, so views can be built at once without a request to the server.
class CalendarViewsTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        engine::useAudioRecorder();
        // A sound to stop and a real picture, which takes corner offsets.
        const auto res = dataDir() / "resources";
        std::filesystem::create_directories(res / "assets/sounds/sfx");
        std::ofstream(res / "assets/sounds/sfx/win.mp3") << "win";
        std::filesystem::create_directories(res / "assets/res/dbcspring");
        // The same 40 by 200 picture serves for the meteor and the nine symbols. The symbol tests
        // tell them apart by file name, not by content.
        auto png = engine::encodePng(*engine::Picture::create(40, 200));
        ASSERT_TRUE(png);
        std::ofstream(res / "assets/res/dbcspring/meteor2.png", std::ios::binary) << *png;
        const auto symbols = res / "assets/res/dbcspring/lotterie/raffle_ticket_symbols";
        std::filesystem::create_directories(symbols);
        // The names run from 1 to 9 while ticket values run from 0 to 8, so value 0 belongs to
        // symbol_1 and value 8 to symbol_9.
        for (int n = 1; n <= 9; ++n) {
            std::ofstream(symbols / ("symbol_" + std::to_string(n) + "_active.png"), std::ios::binary) << *png;
        }
        engine::files().setResourceDir(res);
        // A fixed seed makes the runtime's random draws repeat from run to run, so the checks on
        // ranges and counts do not depend on luck.
        engine::runtime().random().seed(7);
        theme("spring");
    }
    void TearDown() override {
        engine::useAudioRecorder();
        CalendarTest::TearDown();
    }
    // Replaces the two doors of the small state with the given number of bought ones; 0 leaves an
    // empty list. Call it before building a view that depends on the sub-theme or the door count,
    // since the state goes straight into the running calendar.
    void theme(const std::string& subTheme, int doors = 2) {
        json state = smallState(subTheme);
        state["calendar"]["rewards"] = json::array();
        for (int day = 1; day <= doors; ++day) state["calendar"]["rewards"].push_back(door(day, true, true));
        calendar->setData(answer(state)["daily-bonus-calendar"]);
    }
    // Separate from the group in ViewsHost: views built directly on this one are not stopped or
    // counted by the host's.
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
};

TEST_F(CalendarViewsTest, TheBackLayersFollowTheScrollAndTheSkyStopsAtItsEnd) {
    dbc::Background background(group, 24000);
    // The point where the sky stops depends on its width, so the test fixes one instead of relying
    // on a picture.
    background.sky()->setWidth(3000);
    const double cx = kit::_screenCenterX();
    struct Row {
        double x, hills, backSnow, sky;
    };
    // At -1000 the hills move by a factor of 0.2 to -200, the back snow by 0.05 to -50 and the sky
    // by 0.028 to -28, each from its start at -cx. A pull to +50 leaves the three at their start.
    // At -200000 the sky would reach -5600 - cx, but stops at -3000 + cx, where its right end
    // meets the right edge of the screen.
    for (const auto& row : {Row{0, -cx, -cx, -cx}, Row{-1000, -200 - cx, -50 - cx, -28 - cx},
                            Row{50, -cx, -cx, -cx}, Row{-200000, -40000 - cx, -10000 - cx, -3000 + cx}}) {
        SCOPED_TRACE(row.x);
        background.setScrollPosition(row.x);
        EXPECT_DOUBLE_EQ(background.layer(2)->x(), row.hills);
        EXPECT_DOUBLE_EQ(background.layer(1)->x(), row.backSnow);
        EXPECT_DOUBLE_EQ(background.getLayer0()->x(), row.sky);
        EXPECT_EQ(background.mainlayerX(), row.x);
    }
}

TEST_F(CalendarViewsTest, TheGrassIsMadeOnceForTheDoorsAndStaysInFront) {
    // The strip before the doors and the tiles after them: as many as the
    // doors ask for, and never fewer than reach across the screen.
    for (const auto& [doors, forDoors] : {std::pair{0, 1.0}, std::pair{31, 18.0}}) {
        theme("spring", doors);
        dbc::Background background(group, 24000);
        background.addScrollContent(kit::_newGrp());
        background.onFieldsAdded();
        ASSERT_TRUE(background.grass());
        ASSERT_GT(background.grass()->numChildren(), 1u);
        // Child 0 is the strip, so child 1 is the first tile and gives the width the expected
        // count is worked out from.
        const double tileWidth = background.grass()->child(1)->width();
        ASSERT_GT(tileWidth, 0);
        // Each tile is centred on its place, the first on the strip's start.
        const auto tiles =
            1 + static_cast<std::size_t>(std::max(forDoors, std::ceil(kit::_screenWidth() / tileWidth + 0.5)));
        // The added 0.5 makes up for the half of the first tile that lies before its place. With a
        // screen 1000 wide and tiles of 400, the screen needs ceil(2.5 + 0.5) = 3, so no doors
        // give 1 + 3 = 4 children and 31 doors give 1 + 18 = 19.
        EXPECT_EQ(background.grass()->numChildren(), tiles) << doors << " doors";
        const auto grass = background.grass();
        auto doorsAgain = kit::_newGrp();
        // New door content goes into the main layer after the grass already there, so
        // onFieldsAdded has to bring the grass back to the last place, without building it again.
        background.addScrollContent(doorsAgain);
        EXPECT_DOUBLE_EQ(doorsAgain->y(), kit::_screenCenterY() - dbc::Background::kContentOffsetY);
        background.onFieldsAdded();
        EXPECT_EQ(background.grass(), grass);
        EXPECT_EQ(grass->numChildren(), tiles) << "a second call adds nothing";
        const auto& main = *background.getMainLayer();
        EXPECT_EQ(main.child(main.numChildren() - 1), grass) << "in front of the re-made doors";
    }
}

TEST_F(CalendarViewsTest, EachSubThemeHasItsDecoration) {
    // The sub-theme is set before the background is built, because the decorations are made from
    // the state found at that moment. Winter is the case without any.
    for (const auto& [subTheme, count] :
         {std::pair{"easter", 8u}, std::pair{"carnival", 200u}, std::pair{"spring", 14u}, std::pair{"winter", 0u}}) {
        theme(subTheme);
        dbc::Background background(group, 24000);
        EXPECT_EQ(background.decorations().size(), count) << subTheme;
        // The group outlives the background of this round, so what the decorations still run on it
        // is stopped before the next theme begins.
        group->cancelAll();
    }
}

TEST_F(CalendarViewsTest, ADecorationFallsFadesAndRestartsWithinItsWindow) {
    auto parent = kit::_newGrp();
    // The last two arguments bound the delay of the first fall only; after a restart the delay is
    // drawn from 1000 to 5000 instead.
    auto item = dbc::createParachuteEgg(dbc::DecorationKind::Spring, parent.get(), group, 500, 900);
    ASSERT_TRUE(item);
    const auto d = item->delay();
    const auto fall = item->fallTime();
    const double s = item->scale();
    EXPECT_GE(d, 500);
    EXPECT_LE(d, 900);
    EXPECT_DOUBLE_EQ(item->image()->y(), -kit::_screenCenterY() - 60);
    // The fade begins at 80 percent of the fall. With a delay of 700 and a fall of 10000 that is
    // 700 + 8000 = 8700 ms.
    const auto fadeAt = d + static_cast<std::int64_t>(0.8 * static_cast<double>(fall));
    engine::runtime().advance(fadeAt - 20);
    EXPECT_DOUBLE_EQ(item->image()->alpha(), 1) << "no fade before d + 0.8 T";
    // This lands 200 ms into the fade, still in the first cycle. The later step of 250 ms goes
    // past its end, so the fade must last more than 200 ms and at most 450.
    engine::runtime().advance(220);
    EXPECT_LT(item->image()->alpha(), 1);
    EXPECT_EQ(item->cycles(), 1);
    const double top = -kit::_screenCenterY() - 60;
    EXPECT_GT(item->image()->y(), top) << "on its way down";
    // The end of the fall depends on the square of the scale: a scale of 0.5 gives 120 * 0.25 =
    // 30, so small items stop higher up than large ones.
    EXPECT_LT(item->image()->y(), 120 * s * s);
    engine::runtime().advance(250);
    EXPECT_EQ(item->cycles(), 2) << "restarted at the end of the fade";
    EXPECT_GE(item->delay(), 1000);
    EXPECT_LE(item->delay(), 5000);
    EXPECT_DOUBLE_EQ(item->image()->alpha(), 1);

    // An item whose picture is gone does not restart.
    item->image()->removeSelf();
    engine::runtime().advance(30000);
    EXPECT_EQ(item->cycles(), 2);

    // Halfway through its fall time it is halfway down to 120 * s * s.
    auto egg = dbc::createParachuteEgg(dbc::DecorationKind::Easter, parent.get(), group, 0, 0);
    // With no delay the fall starts at once, and it is linear. For a top of -220 and a target of
    // 30, half the time gives -220 + 250 / 2 = -95.
    engine::runtime().advance(egg->fallTime() / 2);
    const double target = 120 * egg->scale() * egg->scale();
    EXPECT_NEAR(egg->image()->y(), top + (target - top) / 2, 1.0);
    // Without a parent there is nothing to hang the picture on, and the result is null, not an
    // item that runs unseen.
    EXPECT_FALSE(dbc::createParachuteEgg(dbc::DecorationKind::Spring, nullptr, group));
}

TEST_F(CalendarViewsTest, SnowStopsAtItsCap) {
    auto back = kit::_newGrp();
    auto front = kit::_newGrp();
    dbc::LayeredSnow snow(group, back, front);
    // makeSnow goes on returning true once the cap is reached, so its result does not tell whether
    // a flake was added; the counter and the two layers do.
    for (int i = 0; i < 3000; ++i) EXPECT_TRUE(snow.makeSnow(0));
    EXPECT_EQ(snow.flakes(), dbc::LayeredSnow::kMaxSnowFlakes);
    EXPECT_EQ(back->numChildren() + front->numChildren(), 100u);
    EXPECT_GT(back->numChildren(), 0u);
    EXPECT_GT(front->numChildren(), 0u);

    // Here the cap is the last argument, 30, and the width of 300 is centred on the view, which
    // keeps x between -150 and 150.
    dbc::SnowFlakes single(group, 300, 200, 50, 30);
    for (int i = 0; i < 5000; ++i) single.makeSnow();
    EXPECT_EQ(single.flakes(), 30);
    for (const auto& flake : single.view()->children()) EXPECT_LE(std::abs(flake->x()), 150);
    // The second call has to do nothing, since an owner may destroy the snow both by hand and on
    // its own way out.
    single.destroy();
    single.destroy();
    EXPECT_TRUE(single.view()->isRemoved() || !single.view()->parent());
    // The flakes above were made at one instant of the virtual clock, so none had landed while
    // they were counted. Only this step lets them fall, and a landed flake has to lower the
    // counter or no new one could follow at the cap.
    engine::runtime().advance(22000);
    EXPECT_LT(snow.flakes(), 100) << "fallen flakes are removed and uncounted";
}

TEST_F(CalendarViewsTest, AMeteorUnfoldsFliesAndFadesThenIsAvailable) {
    auto sky = kit::_newGrp();
    dbc::Meteor meteor(sky.get(), group);
    EXPECT_EQ(meteor.view()->parent(), sky.get());
    EXPECT_DOUBLE_EQ(meteor.view()->rotation(), 30);
    // The picture starts folded by its corners; the flight is told from their offsets going to
    // their end values.
    EXPECT_DOUBLE_EQ(engine::cornerOffsets(*meteor.image()).y2, -150);
    EXPECT_FALSE(meteor.available());
    meteor.start();
    EXPECT_DOUBLE_EQ(meteor.view()->alpha(), 0);
    engine::runtime().advance(200);
    EXPECT_NEAR(engine::cornerOffsets(*meteor.image()).y3, 0, 1e-6) << "unfolded";
    EXPECT_GT(meteor.view()->alpha(), 0);
    engine::runtime().advance(100);
    EXPECT_NEAR(engine::cornerOffsets(*meteor.image()).y1, 0, 1e-6) << "the tail starts at 300";
    // Timeline from start(): unfolded by 200, the first corner level at 300, faded out at 650, and
    // available again by 900. Invisible is not yet available: the 250 ms after the fade still
    // belong to the flight.
    engine::runtime().advance(350);
    EXPECT_NEAR(meteor.view()->alpha(), 0, 1e-6);
    EXPECT_NEAR(engine::cornerOffsets(*meteor.image()).y4, 250, 1e-6);
    EXPECT_FALSE(meteor.available());
    engine::runtime().advance(250);
    EXPECT_TRUE(meteor.available());

    meteor.start();
    engine::runtime().advance(500);
    meteor.start();  // while still flying: from the beginning
    EXPECT_DOUBLE_EQ(engine::cornerOffsets(*meteor.image()).y2, -150);
    EXPECT_DOUBLE_EQ(meteor.view()->xScale(), 1);
    // The first flight would have ended 400 ms after the second start. That the meteor is still
    // unavailable after 850 shows the restart cancelled the old flight, and the next 60 ms pass
    // the end of the new one.
    engine::runtime().advance(850);
    EXPECT_FALSE(meteor.available());
    engine::runtime().advance(60);
    EXPECT_TRUE(meteor.available());
}

TEST_F(CalendarViewsTest, ASubViewClosesWithOrWithoutTheSoundsAndShowsItsCloseButtonLate) {
    auto host = std::make_shared<ViewsHost>();
    // Null params turn into an object, so a sub-view can look up keys without checking for null
    // first.
    auto view = dbc::CalendarSubView::make<dbc::CalendarSubView>(host, json());
    EXPECT_TRUE(view->params().is_object());
    EXPECT_EQ(host->group->subGroupCount(), 1u);
    // An endless sound cannot run out during the test, so when it is no longer playing, close()
    // must have stopped it.
    engine::PlayOptions endless;
    endless.loops = -1;
    const int music = soundManager->playSFX("win", endless);
    ASSERT_TRUE(engine::audio().isPlaying(music));
    // The flag only spares the sounds; the host is asked to close either way. ViewsHost just notes
    // the request, which is why the same view can be closed twice here.
    view->close(true);
    EXPECT_TRUE(engine::audio().isPlaying(music)) << "the music goes on";
    view->close();
    EXPECT_FALSE(engine::audio().isPlaying(music));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"close", "close"}));

    view->showCloseButton();
    ASSERT_TRUE(view->closeButton());
    EXPECT_DOUBLE_EQ(view->closeButton()->x(), kit::_screenCenterX() - 55);
    EXPECT_DOUBLE_EQ(view->closeButton()->y(), -kit::_screenCenterY() + 25);
    // 490 and then 520 ms enclose the default delay of 500 ms.
    engine::runtime().advance(490);
    EXPECT_FALSE(view->closeButton()->isVisible());
    engine::runtime().advance(30);
    EXPECT_TRUE(view->closeButton()->isVisible());
    bool called = false;
    // The three arguments replace the close action, skip the delay and shift the button: an inset
    // of 55 less 10 leaves 45 from the right edge.
    view->showCloseButton([&called] { called = true; }, true, 10);
    EXPECT_TRUE(view->closeButton()->isVisible()) << "at once";
    EXPECT_DOUBLE_EQ(view->closeButton()->x(), kit::_screenCenterX() - 45);
    // The own callback takes the place of closing. The host still has two calls after this tap,
    // and the full touch below adds the third.
    view->closeButton()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(called);

    view->enableFullTouchClose();
    view->view()->deliverTap(engine::TapEvent{});
    EXPECT_EQ(host->calls.size(), 3u);
    view->destroy();
    view->destroy();
    EXPECT_TRUE(view->view()->isRemoved() || !view->view()->parent());
}

// One layer style with the two options that change its behaviour: a darkener decides whether taps
// get through, a second button decides where the first one stands.
struct LayerRow {
    const char* name;
    dbc::LayerStyle style;
    bool darkener;
    bool twoButtons;
};

class CalendarLayersTest : public CalendarViewsTest, public ::testing::WithParamInterface<LayerRow> {};

TEST_P(CalendarLayersTest, ALayerBlocksOrPassesTapsAndGoesAfterItsButton) {
    const auto& row = GetParam();
    const auto& scene = engine::stage().sceneLayer();
    bool below = false;
    auto under = engine::Rect::create(scene.get(), kit::_screenCenterX(), kit::_screenCenterY(), kit::_screenWidth(),
                                      kit::_screenHeight());
    // The assignment doubles as the return value, so the listener notes the tap and reports it as
    // handled.
    under->addTapListener([&below](const engine::TapEvent&) { return below = true; });
    int confirmed = 0;
    dbc::LayerContent content;
    content.title = "Café";
    content.subTitle = "text";
    content.confirmText = "ok";
    content.darkener = row.darkener;
    std::shared_ptr<dbc::MessageLayer> layer;
    // The callback holds the layer by reference because the layer is only created afterwards. It
    // destroys the layer while the button's tap is still being handled, so the layer must not
    // touch what it has torn down once the callback returns.
    content.onConfirm = [&] {
        ++confirmed;
        layer->destroy();  // the callback destroys the layer itself
    };
    if (row.twoButtons) content.alternativeText = "no";
    layer = dbc::MessageLayer::create(row.style, group, content);
    // Inserted after the rectangle, so the layer lies above it and gets the touch first.
    scene->insert(layer->view());
    layer->setPos(kit::_screenCenterX(), kit::_screenCenterY());

    // A tap in the screen's corner, beside the layer and its buttons.
    engine::input::touchAt(5, 5, engine::TouchPhase::Began);
    engine::input::touchAt(5, 5, engine::TouchPhase::Ended);
    // The darkener takes the tap even beside the layer. Without one, the tap falls through to what
    // lies below.
    EXPECT_EQ(below, !row.darkener);
    EXPECT_EQ(static_cast<bool>(layer->darkener()), row.darkener);
    if (row.twoButtons) {
        ASSERT_TRUE(layer->alternativeButton());
        EXPECT_DOUBLE_EQ(layer->confirmButton()->view()->x(), 60);
        EXPECT_DOUBLE_EQ(layer->alternativeButton()->view()->x(), -60);
    } else {
        EXPECT_FALSE(layer->alternativeButton());
        EXPECT_DOUBLE_EQ(layer->confirmButton()->view()->x(), 0) << "one button is centred";
    }
    // Delivered straight to the button, without a hit test, so the result does not depend on where
    // the layer stands.
    layer->confirmButton()->view()->deliverTap(engine::TapEvent{});
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(layer->destroyed());
    layer->destroy();
    // The rectangle hangs on the stage's shared scene layer and would otherwise still catch taps
    // in the next test.
    under->removeSelf();
}

// The row's name becomes part of the test's name, so it may hold only letters, digits and
// underscores, and no two rows may share one.
INSTANTIATE_TEST_SUITE_P(Layers, CalendarLayersTest,
                         ::testing::Values(LayerRow{"PlainWithDarkener", dbc::LayerStyle::PlainInfo, true, false},
                                           LayerRow{"ThemedWithout", dbc::LayerStyle::ThemedInfo, false, true},
                                           LayerRow{"PopupWithout", dbc::LayerStyle::Popup, false, false}),
                         [](const ::testing::TestParamInfo<LayerRow>& row) { return std::string(row.param.name); });

TEST_F(CalendarViewsTest, ThePlainLayerShowsItsTitleInCapitalsAndLiftsItsTextWithoutOne) {
    dbc::LayerContent content;
    content.title = "café";
    content.subTitle = "text";
    content.confirmText = "ok";
    auto titled = dbc::MessageLayer::create(dbc::LayerStyle::PlainInfo, group, content);
    ASSERT_TRUE(titled->titleText());
    EXPECT_EQ(titled->titleText()->text(), "CAFÉ");
    // The title is optional: no value at all, not an empty string, is what drops the title and
    // moves the text.
    content.title.reset();
    auto untitled = dbc::MessageLayer::create(dbc::LayerStyle::PlainInfo, group, content);
    EXPECT_FALSE(untitled->titleText());
    // The offset may sit on the text's group or on the field within it, so both are added to
    // compare real heights.
    const auto yOf = [](const kit::TextObject& text) { return text.group()->y() + text.field()->y(); };
    EXPECT_DOUBLE_EQ(yOf(*untitled->text()), yOf(*titled->text()) - 20);
}

TEST_F(CalendarViewsTest, ButtonsTapAndModulesComeOnlyFromTheRegistry) {
    bool tapped = false;
    auto button = dbc::makeConfirmButton(group, nullptr, "ok", [&tapped] { tapped = true; });
    button->view()->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(tapped);
    button->destroy();
    button->destroy();
    // A module is found by its name and its signature together. When either does not match, the
    // result is an empty function, which callers have to test before they call it.
    auto make = dbc::calendarModules().find<dbc::modules::ThemedButtonMake>("components.theme.AlternativeButtonClass");
    ASSERT_TRUE(make) << "the running calendar's module";
    EXPECT_TRUE(make(group, nullptr, "no", {}, {}, {}));
    EXPECT_FALSE(dbc::calendarModules().find<dbc::modules::ThemedButtonMake>("components.theme.Nothing"));
    EXPECT_FALSE(dbc::calendarModules().find<dbc::modules::LayerMake>("components.theme.ConfirmButtonClass"))
        << "asked with other arguments";
}

TEST_F(CalendarViewsTest, AnFAQEntryOpensClosesAndOpensAgainWithOneText) {
    auto page = engine::Rect::create(nullptr, 0, 0, 300, 400);
    // The convis flag opens an entry from the start; an entry without it starts closed.
    const json entries = json::array({{{"name", "Q1"}, {"conText", "A1"}, {"convis", true}},
                                      {{"name", "Q2"}, {"conText", "A2"}},
                                      {{"name", "Q3"}, {"conText", "A3"}}});
    dbc::FAQScrollList list(group, *page, entries, "faq/header", "000000", 8, 0.5, {.textBg = true});
    ASSERT_EQ(list.size(), 3u);
    // Boxes start at 20 with a gap of 5. Heights of 40, 60 and 40 give tops of 20, 65 and 130,
    // while the scroll height is the plain sum, 140, with neither the start nor the gaps in it. It
    // has to hold after each toggle, since a box changes its height.
    const auto expectStacked = [&list] {
        double y = 20;
        double total = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_DOUBLE_EQ(list.box(i)->y(), y) << "box " << i;
            y += list.box(i)->height() + 5;
            total += list.box(i)->height();
        }
        EXPECT_DOUBLE_EQ(list.scrollView()->scrollHeight(), total);
    };
    EXPECT_TRUE(list.answerShown(0));
    EXPECT_FALSE(list.answerShown(1));
    expectStacked();
    // A closed box serves as the measure: an open one must hold exactly one child more, so a text
    // left over from an earlier opening would show up here.
    const auto closedChildren = list.box(1)->numChildren();
    list.toggle(0);
    EXPECT_FALSE(list.answerShown(0));
    expectStacked();
    list.toggle(0);
    EXPECT_TRUE(list.answerShown(0));
    EXPECT_EQ(list.box(0)->numChildren(), closedChildren + 1) << "one text box";
    expectStacked();
}

// The symbol a ticket position shows: the file's name, "" for none.
std::string symbolFile(const dbc::SymbolNumber* symbol) {
    // A missing position, an empty one and one that holds something other than a picture all end
    // in a null image and so in the empty name.
    const auto* image = symbol ? dynamic_cast<const engine::Image*>(symbol->symbol().get()) : nullptr;
    return image ? std::filesystem::path(image->file()).stem().string() : "";
}

TEST_F(CalendarViewsTest, ASymbolShowsValuesZeroToEightOnly) {
    dbc::SymbolNumber symbol(group);
    // The same symbol goes through the rows in order. The text "8" counts as the number 8, and the
    // 9 that follows must also take away the picture shown before it.
    for (const auto& [value, file] : {std::pair{json(0), "symbol_1_active"}, std::pair{json("8"), "symbol_9_active"},
                                      std::pair{json(9), ""}, std::pair{json("x"), ""}}) {
        symbol.set(value);
        EXPECT_EQ(symbolFile(&symbol), file) << value.dump();
    }
}

TEST_F(CalendarViewsTest, ATicketRowShowsItsSymbolsLeftToRight) {
    dbc::SymbolNumberArray row("0123", group);
    ASSERT_EQ(row.size(), 4u);
    const auto shown = [&row] {
        std::size_t count = 0;
        for (std::size_t i = 1; i <= row.size(); ++i) count += symbolFile(row.symbol(i)).empty() ? 0 : 1;
        return count;
    };
    // The symbols appear one after another: one is there at 50 ms, two at 150 and four at 350.
    engine::runtime().advance(50);
    EXPECT_EQ(shown(), 1u);
    engine::runtime().advance(100);
    EXPECT_EQ(shown(), 2u);
    engine::runtime().advance(200);
    EXPECT_EQ(shown(), 4u);
    EXPECT_EQ(symbolFile(row.symbol(4)), "symbol_4_active");
    EXPECT_LT(row.symbol(1)->view()->x(), row.symbol(2)->view()->x());

    // A number is split into its digits like a text, and the last argument shows them without the
    // staggered start. The digit 1 is drawn by symbol_2, the digit 4 by symbol_5.
    dbc::SymbolNumberArray atOnce(1234, group, 0, true);
    EXPECT_EQ(symbolFile(atOnce.symbol(1)), "symbol_2_active");
    EXPECT_EQ(symbolFile(atOnce.symbol(4)), "symbol_5_active");

    const auto* same = atOnce.symbol(2)->symbol().get();
    // Positions count from 1. Position 2 already shows the 2 of 1234, so this call must leave the
    // picture object alone.
    atOnce.setNumber(2, 2);
    EXPECT_EQ(atOnce.symbol(2)->symbol().get(), same) << "the same value keeps its symbol";
    const auto* first = atOnce.symbol(1)->symbol().get();
    atOnce.setNumber(2, 7);
    EXPECT_EQ(symbolFile(atOnce.symbol(2)), "symbol_8_active");
    EXPECT_EQ(atOnce.symbol(1)->symbol().get(), first) << "only position 2 changes";

    // A drawn value of 100 KB once became a symbol per character (5 s frozen).
    dbc::SymbolNumberArray huge(std::string(100 * 1024, '3'), group, 0, true);
    EXPECT_EQ(huge.size(), dbc::SymbolNumberArray::kMaxPlaces);
    // A position beyond the row is ignored; it neither grows the row nor fails.
    huge.setNumber(100 * 1024, 1);
    EXPECT_EQ(huge.size(), dbc::SymbolNumberArray::kMaxPlaces) << "no place beyond the row's";
}

TEST_F(CalendarViewsTest, TwoStarWalletsBothFollowTheCurrency) {
    auto host = std::make_shared<ViewsHost>();
    auto overlayWallet = std::make_unique<dbc::StarWallet>(host);
    EXPECT_EQ(overlayWallet->tag(), "starwallet");
    EXPECT_EQ(overlayWallet->label()->text(), "10");
    auto noticeWallet = std::make_unique<dbc::StarWallet>(host);
    // The tag is the name under which a wallet listens for data. Two wallets open together need
    // different ones, so that the end of one does not end the updates of the other.
    EXPECT_NE(noticeWallet->tag(), overlayWallet->tag());
    calendar->setData(answer(smallState("spring", 42))["daily-bonus-calendar"]);
    EXPECT_EQ(overlayWallet->label()->text(), "42");
    EXPECT_EQ(noticeWallet->label()->text(), "42");

    noticeWallet.reset();  // the notice closes
    calendar->setData(answer(smallState("spring", 7))["daily-bonus-calendar"]);
    EXPECT_EQ(overlayWallet->label()->text(), "7") << "still current";

    overlayWallet->view()->deliverTap(engine::TapEvent{});
    EXPECT_EQ(host->calls, std::vector<std::string>{"show jokertoelixir"});
    // Taking the view off the screen is enough to end the listening, even though the wallet object
    // itself is still alive.
    overlayWallet->view()->removeSelf();
    EXPECT_FALSE(overlayWallet->listening()) << "a removed wallet gets no updates";
    EXPECT_FALSE(calendar->hasDataUpdateListener("starwallet"));
}

TEST_F(CalendarViewsTest, TheMenuSelectsOneEntryAndCallsBackWithItsName) {
    std::vector<std::string> tapped;
    dbc::Menu menu(group, [&tapped](const std::string& name) { tapped.push_back(name); });
    // The order matters further down: index 1 is the cookie factory and index 3 the raffle.
    const std::vector<std::string> names = {"calendar", "cookiefactory", "prizes", "raffle"};
    ASSERT_EQ(menu.entries().size(), names.size()) << "the spring calendar has no help entry";
    for (const auto& entry : menu.entries()) EXPECT_FALSE(entry.label) << "localised pictures carry the names";
    for (const auto& name : names) {
        menu.setOptionEnabled(name);
        EXPECT_EQ(menu.getOption(), name);
        for (const auto& entry : menu.entries()) {
            EXPECT_EQ(entry.active->isVisible(), entry.name == name) << name << " / " << entry.name;
            EXPECT_EQ(entry.normal->isVisible(), entry.name != name);
        }
    }
    // This menu has no such entry, so no tab is lit, yet the option remembered from the loop
    // stays.
    menu.setOptionEnabled("help");
    EXPECT_EQ(menu.getOption(), "raffle") << "an unknown name keeps the remembered one";
    for (const auto& entry : menu.entries()) EXPECT_FALSE(entry.active->isVisible());
    menu.entries()[1].view->deliverTap(engine::TapEvent{});
    EXPECT_EQ(tapped, std::vector<std::string>{"cookiefactory"});

    // Switching back and forth within a flash leaves the chosen tab fully shown.
    menu.setOptionEnabled("raffle");
    // The two switches follow each other with no time between them. A fade started for the
    // calendar tab must not run on over the raffle tab and leave it half transparent.
    engine::runtime().advance(200);
    menu.setOptionEnabled("calendar");
    menu.setOptionEnabled("raffle");
    engine::runtime().advance(400);
    EXPECT_DOUBLE_EQ(menu.entries()[3].active->alpha(), 1);
}

TEST_F(CalendarViewsTest, ThePlusButtonGoesOnceThePlayerHasPlus) {
    auto host = std::make_shared<ViewsHost>();
    // The state differs only in the bought flag, so what changes on the menu comes from that
    // alone.
    const auto withPlus = [](bool bought) {
        json state = smallState();
        state["plus"] = {{"slug", "dbc-plus-spring"}, {"bought", bought}};
        return answer(state)["daily-bonus-calendar"];
    };
    {
        calendar->setData(withPlus(true));
        dbc::PlusMenu owned(host);
        EXPECT_DOUBLE_EQ(owned.button()->alpha(), 0) << "never seen with Plus";
        // With Plus the content comes to rest at 20; without it, where the button is still shown,
        // at 0.
        owned.activate();
        engine::runtime().advance(600);
        EXPECT_DOUBLE_EQ(owned.content()->y(), 20);
    }
    calendar->setData(withPlus(false));
    dbc::PlusMenu menu(host);
    EXPECT_DOUBLE_EQ(menu.content()->y(), dbc::PlusMenu::kCreatedY);
    EXPECT_DOUBLE_EQ(menu.button()->alpha(), 1);
    menu.button()->deliverTap(engine::TapEvent{});
    EXPECT_EQ(host->calls, std::vector<std::string>{"show buyplusfeature"});
    menu.activate();
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(menu.content()->y(), 0);
    menu.deactivate();
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(menu.content()->y(), -120);
    EXPECT_FALSE(menu.content()->isVisible()) << "slid out, it takes no taps off the screen";
    calendar->setData(withPlus(true));  // bought on the Plus page, over the deactivated doors
    // The data listener updates the button even while the menu is slid out, but it must not start
    // the slide back in.
    EXPECT_DOUBLE_EQ(menu.button()->alpha(), 0);
    engine::runtime().advance(600);
    EXPECT_DOUBLE_EQ(menu.content()->y(), -120) << "it stays out while the doors are deactivated";
    // Coming back, the menu rests at 20 and no longer at 0, because the purchase arrived in
    // between.
    menu.activate();
    engine::runtime().advance(600);
    EXPECT_TRUE(menu.content()->isVisible());
    EXPECT_DOUBLE_EQ(menu.content()->y(), 20);
    dbc::PlusMenu fresh(host);
    fresh.deactivate();
    EXPECT_FALSE(fresh.content()->isVisible()) << "never shown, it goes at once";
}

TEST_F(CalendarViewsTest, TheCookieWalletKeepsItsLabelWhileTheShopsWalletIsNotLoaded) {
    dbc::CookieWallet wallet(group);
    EXPECT_EQ(wallet.label()->text(), "000");
    // After 2100 ms one timer is in the group, so the wait has neither ended nor left a further
    // timer behind for each round.
    engine::runtime().advance(2100);
    EXPECT_EQ(wallet.label()->text(), "000");
    EXPECT_EQ(group->timerCount(), 1u);
}

TEST_F(CalendarViewsTest, TheFactoryPanelShowsAFullStorageAndNothingWithoutAFactory) {
    auto host = std::make_shared<ViewsHost>();
    const std::string perHour = calendar->getLocaText("per_hour");
    {
        dbc::ElfFactory empty(host);
        // Gives the bar time to finish moving; its x then tells the level, from kEmptyFillX for
        // empty to 0 for full.
        engine::runtime().advance(1500);
        EXPECT_EQ(empty.fillText()->text(), "0/0") << "no factory record";
        EXPECT_EQ(empty.secondLineText()->text(), "0" + perHour);
        EXPECT_DOUBLE_EQ(empty.fill()->x(), dbc::ElfFactory::kEmptyFillX);
    }
    json state = smallState();
    // 100000 seconds at 0.01 each make 1000, far more than the 5 that fit, so the shown amount is
    // cut to the capacity. The next level's count of 8 does not enter the text.
    state["secondary"] = {{"amountPerHour", 36.5},
                          {"amountPerSecond", 0.01},
                          {"collectionBaseAt", dataManager->getServerTime() - 100000},
                          {"slots", {{"count", 5}, {"countNextLevel", 8}}}};
    calendar->setData(answer(state)["daily-bonus-calendar"]);
    dbc::ElfFactory panel(host);
    EXPECT_EQ(panel.fillText()->text(), "5/5") << "the capacity on both sides";
    EXPECT_EQ(panel.secondLineText()->text(), "36.5" + perHour);
    engine::runtime().advance(1500);
    EXPECT_NEAR(panel.fill()->x(), 0, 1e-6) << "a full bar";
    panel.hitArea()->deliverTap(engine::TapEvent{});
    EXPECT_EQ(host->calls, std::vector<std::string>{"show cookiefactory"});
}

}  // namespace
