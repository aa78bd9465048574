/*
 * Explains the calendar in three steps and leads on to it with a single button. The "halloween19"
 * theme gets one wide strip that holds all three steps; other themes get a title and three cards
 * that pop up one after another. The constructor draws the steps, makes the button and starts the
 * timer that brings it in. A tap on the button records the introduction as seen and then opens the
 * calendar overlay. Texts, theme and font come from the running calendar, with plain fallbacks
 * when there is none.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/calendar/ClassicCalendarInfo.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar/components/HeadlineColour.h"
#include "src/view/events-v2/daily-bonus-calendar/components/ScreenCover.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// The order counts: the index picks the column on the strip, and on the cards also the picture,
// "step1_bg" to "step3_bg".
constexpr const char* kSteps[] = {"play_slots_and_win", "open_door_every_day", "surprise_every_door"};
// Both values are fractions of the strip's height, counted from its top.
constexpr double kStepMarkDown = 0.27;  // where the steps picture centres its marks
constexpr double kStepTextDown = 0.7;   // and where its texts stand, under the marks
constexpr double kBoxTextDown = 0.2;  // a step card's text below the card's middle
// The three texts lean alike, so they read as one row.
constexpr double kStepTilt = -3;
// The strip's bottom edge above the screen's, clear of the button under it.
constexpr double kStepsAboveBottom = 78;
// The halloween page's one way on stands out under its wide strip.
constexpr double kHalloweenButtonScale = 1.3;

std::string infoText(const std::string& key) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key) : key;
}

std::string theme() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getTheme() : std::string();
}

std::string themeFont() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getThemeFont() : FontManager().bold();
}

}  // namespace

ClassicCalendarInfo::ClassicCalendarInfo(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
    : CalendarSubView(std::move(main), params) {
    // Made first, so that the steps and the button lie above it.
    newScreenCover(view(), themeImage("how_to_layer/infolayer_bg"));
    if (theme() == "halloween19") drawHalloween();
    else drawBoxes();

    // The button is the page's own and goes with it.
    auto onTap = [this] { understood(); };
    if (auto make = calendarModules().find<modules::ThemedButtonMake>("components.theme.ConfirmButtonClass")) {
        button_ = make(tweenGroup(), view().get(), infoText("understood"), onTap, {}, std::nullopt);
    } else {
        button_ = makeConfirmButton(tweenGroup(), view().get(), infoText("understood"), onTap);
    }
    // Kept apart from button_, because the timer and the tween below work on the view and
    // destroy() empties button_.
    buttonView_ = button_->view();
    buttonView_->setName("calendar.intro.understood");
    if (theme() == "halloween19") buttonView_->setScale(kHalloweenButtonScale, kHalloweenButtonScale);
    // The button rests 45 above the screen's bottom edge and starts 60 lower. With a half height
    // of 320 it moves from 335, just off the edge, up to 275.
    const double restY = kit::_screenCenterY() - 45;
    buttonView_->setPosition(0, restY + 60);
    buttonView_->setVisible(false);
    tweenGroup()->timer(kButtonAfterMs, [this, restY] {
        buttonView_->setVisible(true);
        tweenGroup()->to(buttonView_, {.y = restY, .timeMs = 500, .easing = engine::easing::outBack});
    });
}

// The class name is spelled out because a destructor can't reach a derived class's version anyway.
ClassicCalendarInfo::~ClassicCalendarInfo() { ClassicCalendarInfo::destroy(); }

// May run twice, once by call and once from the destructor: the button is dropped the first time
// and skipped the second.
void ClassicCalendarInfo::destroy() {
    if (button_) button_->destroy();
    button_.reset();
    CalendarSubView::destroy();
}

// Places everything by the screen's edges and the strip's measured size, so other picture sizes
// still line up. All parts share one group, which lets the closing bounce move them as one.
void ClassicCalendarInfo::drawHalloween() {
    auto group = kit::_newGrp(view());
    const double cy = kit::_screenCenterY();
    // The headline is a picture for each language, so a new locale needs its own file.
    auto headline = kit::_newImg(group, themeImage("how_to_layer/calendar/headline-" + kit::_locale()));
    headline->setY(-cy + headline->height() / 2 + 10);
    auto steps = kit::_newImg(group, themeImage("how_to_layer/calendar/steps_bg"));
    // A strip 200 high on a screen with half height 320 is centred at 142, and its lower edge at
    // 242 is 78 above the bottom.
    steps->setY(cy - steps->height() / 2 - kStepsAboveBottom);
    // The third step's mark stands in the row of the strip's own two marks,
    // a fifth of the strip below its top, above its text.
    kit::_newImg(group, themeImage("how_to_layer/calendar/step_3"))
        ->setPosition(steps->width() / 3, steps->y() - steps->height() / 2 + steps->height() * kStepMarkDown);
    soundManager->playSFX("dbchalloween19/sounds/whoosh_monster", {}, 0, theme());
    for (int i = 0; i < 3; ++i) {
        kit::TextOption step;
        step.text = infoText(kSteps[i]);
        step.font = themeFont();
        step.size = 14;
        // Each text gets a third of the strip less a margin: at a width of 600 the columns are
        // centred at -200, 0 and 200, and a text may be 154 wide.
        step.maxAreaWidth = steps->width() / 3 - 46;
        step.x = (i - 1) * steps->width() / 3;
        step.y = steps->y() - steps->height() / 2 + steps->height() * kStepTextDown;
        // The text is centred on its y, so it may take twice the room left below that point. For a
        // strip 200 high, 60 remain below, which gives 120 less a margin of 16, or 104.
        step.maxHeight = steps->height() * (1 - kStepTextDown) * 2 - 16;
        step.rotation = kStepTilt;
        kit::Utils::createTextOption(group.get(), step);
    }
    kit::Anim::bounce(group, 1.2);
}

// The picture and its text are placed around the box's own middle, so the caller can move the box
// as a whole. For a picture 200 high the text is centred 40 below that middle.
std::shared_ptr<engine::Group> ClassicCalendarInfo::createBox(const std::string& desc, const std::string& imgSlug) {
    auto box = kit::_newGrp(view());
    auto picture = kit::_newImg(box, themeImage("how_to_layer/calendar/" + imgSlug));
    kit::TextOption label;
    label.text = desc;
    label.font = FontManager().bold();
    label.size = 14;
    label.maxAreaWidth = picture->width() - 46;
    label.maxHeight = 80;
    // Under the step's picture, which fills the card's upper part.
    label.y = picture->height() * kBoxTextDown;
    kit::Utils::createTextOption(box.get(), label);
    return box;
}

void ClassicCalendarInfo::drawBoxes() {
    const double cx = kit::_screenCenterX(), cy = kit::_screenCenterY();
    kit::TextOption title;
    title.text = infoText("calendar_how_work");
    title.maxWidth = 2 * cx - 60;
    title.maxHeight = 50;
    title.size = 26;
    title.y = -cy + 40;
    if (theme() == "summer19") {
        title.font = FontManager().airline();
        // Without a headline colour from the theme, the text option's default stays.
        if (auto colour = themeHeadlineColour()) title.color = *colour;
        title.shadowColor = "00acd2";
    } else {
        title.font = themeFont();
        title.color = "FFFFFF";
        title.shadowColor = "1a0a30";
    }
    kit::Utils::createTextOption(view().get(), title);
    for (std::size_t i = 0; i < 3; ++i) {
        boxes_[i] = createBox(infoText(kSteps[i]), "step" + std::to_string(i + 1) + "_bg");
        // Puts the cards left, middle and right: with a half width of 480 at -297.6, 0 and 297.6.
        boxes_[i]->setX((static_cast<double>(i) - 1) * cx * 0.62);
        boxes_[i]->setVisible(false);
        // The timer must not keep a card alive after the page has gone.
        std::weak_ptr<engine::Group> weak = boxes_[i];
        tweenGroup()->timer(kBoxDelaysMs[i], [weak] {
            if (auto shown = weak.lock()) {
                shown->setVisible(true);
                kit::Anim::bounce(shown, 0.5);
            }
        });
    }
}

// The index must be below 3, as it is not checked. Only drawBoxes fills the cards, so on the strip
// page the pointer is empty.
const std::shared_ptr<engine::Group>& ClassicCalendarInfo::pageBox(std::size_t index) const { return boxes_[index]; }

// The mark has to be set before the overlay is asked for, since until then the introduction stands
// in for the calendar page and would come up again.
void ClassicCalendarInfo::understood() {
    if (auto* calendar = runningCalendar()) calendar->setFirstStart("calendar", true);
    if (auto owner = host()) owner->showOverlay("calendar", nlohmann::json::object());
}

std::shared_ptr<CalendarSubView> makeClassicCalendarInfo(std::weak_ptr<CalendarHost> main,
                                                         const nlohmann::json& params) {
    return CalendarSubView::make<ClassicCalendarInfo>(std::move(main), params);
}

}  // namespace dbc
