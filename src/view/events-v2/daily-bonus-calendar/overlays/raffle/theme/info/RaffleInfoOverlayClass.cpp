/*
 * Lays out the raffle's introduction over a screen cover and leads on to the raffle. The
 * constructor makes the confirm button first and hides it, then the theme's drawing method builds
 * the pictures, places that button below its final spot and inserts it after them. A timer later
 * shows the button and lifts it by the same distance, so the layout and the constructor have to
 * agree on that number. A tap ends in `understood()`, which stores the flag on the running
 * calendar and asks the host for the next overlay.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/info/RaffleInfoOverlayClass.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar/components/HeadlineColour.h"
#include "src/view/events-v2/daily-bonus-calendar/components/ScreenCover.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/ClassicRaffleText.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace dbc::classic {

namespace {

// Distance between the middles of neighbouring step boxes.
constexpr double kBoxStep = 160;
// Each layout adds its rise to the button's resting y and the constructor's tween takes the same
// value off again. A change made in just one of the two places moves the button's final position.
constexpr double kSummerRise = 88, kHalloweenRise = 90;
constexpr const char* kQuillo = "how_to_layer/quillo/";

// Empty when no calendar is running. The constructor then takes the halloween branch, since the
// empty name is neither summer19 nor xmas18.
std::string theme() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getTheme() : std::string();
}

std::string themeFont() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getThemeFont() : FontManager().bold();
}

// One step box: its picture, a text and optionally a second one below.
struct StepText {
    const char* key;
    double size;
    std::string colour;
    double maxHeight;
    // Taken off the picture's width to get the width at which the text wraps; a larger value gives
    // a narrower text.
    double wrapLess = 46;
};

std::shared_ptr<engine::Group> stepBox(engine::Group* parent, const std::string& picture, const StepText& first,
                                       const std::optional<StepText>& second) {
    auto box = kit::_newGrp(parent);
    auto bg = kit::_newImg(box, themeImage(kQuillo + picture));
    // Walks over pointers so that a missing second text is just a null entry, skipped below.
    for (const auto* step : {&first, second ? &*second : nullptr}) {
        if (!step) continue;
        kit::TextOption text{.text = raffleText(step->key), .size = step->size, .font = FontManager().bold(),
                             .color = step->colour, .shadowColor = std::string("000000")};
        text.maxAreaWidth = bg->width() - step->wrapLess;
        text.maxHeight = step->maxHeight;
        // Under the step's picture, which fills the box's upper part; every
        // box's first text at one height, so the captions line up side by side.
        text.y = step == &first ? 10 : bg->height() / 2 - 30;
        // With a picture 200 high the first text stands at 10 and the second at 200 / 2 - 30 = 70,
        // measured from the box's middle.
        kit::Utils::createTextOption(box.get(), text);
    }
    return box;
}

}  // namespace

RaffleInfoOverlay::RaffleInfoOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
    : CalendarSubView(std::move(main), params) {
    newScreenCover(view(), themeImage("how_to_layer/infolayer_bg"));
    // The handler holds a bare `this`, so the button has to be given up before the overlay is
    // gone; `destroy()` does that.
    auto onTap = [this] { understood(); };
    const std::string text = raffleText("understood");
    // A theme can register a button of its own under this name; without one the general confirm
    // button is used with the same text and handler.
    if (auto make = calendarModules().find<modules::ThemedButtonMake>("components.theme.ConfirmButtonClass")) {
        button_ = make(tweenGroup(), view().get(), text, onTap, {}, std::nullopt);
    } else {
        button_ = makeConfirmButton(tweenGroup(), view().get(), text, onTap);
    }
    buttonView_ = button_->view();
    buttonView_->setName("raffle.intro.understood");
    // Hidden here because the layouts below only place it; it is first seen when the timer runs.
    buttonView_->setVisible(false);
    // Decided by exclusion: whatever is not one of the two box themes gets the picture layout.
    const bool halloween = theme() != "summer19" && theme() != "xmas18";
    if (halloween) drawHalloween();
    else drawBoxes(theme() == "summer19");
    const double rise = halloween ? kHalloweenRise : kSummerRise;
    // The target is worked out from the button's y when the timer runs, by which time the layout
    // has placed it.
    tweenGroup()->timer(kButtonAfterMs, [this, rise] {
        buttonView_->setVisible(true);
        tweenGroup()->to(buttonView_,
                         {.y = buttonView_->y() - rise, .timeMs = 500, .easing = engine::easing::outBack});
    });
}

RaffleInfoOverlay::~RaffleInfoOverlay() { RaffleInfoOverlay::destroy(); }

// Dropping the button after ending it lets the destructor come through here again after an
// explicit call without ending it twice.
void RaffleInfoOverlay::destroy() {
    if (button_) button_->destroy();
    button_.reset();
    CalendarSubView::destroy();
}

void RaffleInfoOverlay::drawHalloween() {
    const double cy = kit::_screenCenterY();
    // The headline's words are part of the picture, so there is one picture per locale.
    auto headline = kit::_newImg(view(), themeImage(std::string(kQuillo) + "headline-" + kit::_locale()));
    // Half its own height below the screen's top edge, which puts the picture's upper edge exactly
    // on it.
    headline->setY(-cy + headline->height() / 2);
    auto pictures = kit::_newGrp(view());
    auto left = kit::_newImg(pictures, themeImage(std::string(kQuillo) + "fg_raffle"));
    prizePicture_ = dataManager->isRealPrizeVuzidi() ? "fg_raffle_prize" : "fg_raffle_chips";
    auto right = kit::_newImg(pictures, themeImage(kQuillo + prizePicture_));
    // Side by side with a small gap, the pair centred on the screen.
    constexpr double kGap = 20;
    // With pictures 200 and 100 wide the pair is 320 wide: the left one is centred at -60 and
    // spans -160 to 40, the right one at 110 and spans 60 to 160, which leaves the gap of 20
    // between them.
    const double pairWidth = left->width() + kGap + right->width();
    left->setPosition((left->width() - pairWidth) / 2, cy - left->height() / 2);
    right->setPosition((pairWidth - right->width()) / 2, cy - right->height() / 2);
    soundManager->playSFX("dbchalloween19/sounds/whoosh_monster", {}, 0, theme());
    struct Tilted {
        const char* key;
        double size, rotation, wrap, x, y;
    };
    // The left picture draws each step in one of three rows and leaves the
    // row's other half for its text.
    const double w = left->width(), h = left->height();
    // Positions are fractions of the left picture's size from its middle, so they follow the
    // artwork if its size changes. The last text belongs to the right picture and sits 40 above
    // its middle.
    const Tilted texts[] = {{"how_to3", 13, 3.5, 120, left->x() + w * 0.22, left->y() - h * 0.31},
                            {"how_to4", 10, 3.5, 140, left->x() - w * 0.17, left->y() - h * 0.02},
                            {"fillout_tickets2", 11, 1, 150, left->x() + w * 0.2, left->y() + h * 0.27},
                            {"how_to5", 13, 0, 180, right->x(), right->y() - 40}};
    for (const auto& tilted : texts) {
        kit::TextOption option{.text = raffleText(tilted.key), .size = tilted.size, .font = themeFont(),
                               .color = "#EA9FFF", .x = tilted.x, .y = tilted.y,
                               .shadowColor = std::string("#0C050D")};
        option.maxAreaWidth = tilted.wrap;
        option.rotation = tilted.rotation;
        kit::Utils::createTextOption(pictures.get(), option);
    }
    // Started once the texts are in the group, so they bounce along with the pictures. The button
    // goes into the view instead and keeps out of this movement.
    kit::Anim::bounce(pictures, 1.2);
    // On the right picture; it rises from there.
    buttonView_->setPosition(right->x(), right->y() + right->height() / 2 - 30 + kHalloweenRise);
    view()->insert(buttonView_);
}

void RaffleInfoOverlay::drawBoxes(bool summer) {
    const double cx = kit::_screenCenterX(), cy = kit::_screenCenterY();
    const auto* calendar = runningCalendar();
    kit::TextOption title;
    title.size = 25;
    title.maxWidth = 2 * cx - 60;
    title.maxHeight = 50;
    title.y = -cy + 40;
    if (summer) {
        title.text = kit::Utils::toUpper(raffleText("how_raffle_works"));
        title.font = FontManager().airline();
        // Without a headline colour from the theme the option keeps its default.
        if (auto colour = themeHeadlineColour()) title.color = *colour;
        const auto shadow = calendar ? calendar->getThemeValue("headlineShadowColor") : nlohmann::json();
        // The value is null when no calendar is running and may be missing from the theme, so it
        // is used only if it is a string.
        if (shadow.is_string()) title.shadowColor = shadow.get<std::string>();
        title.shadowSizeY = 2;
        title.glowColor = "000000";
    } else {
        title.text = raffleText("how_it_works");
        title.font = themeFont();
        title.color = "FFFFFF";
        title.shadowColor = "000000";
    }
    kit::Utils::createTextOption(view().get(), title);
    // Colour of the smaller second texts; summer19 makes an exception for "good_luck", which stays
    // white.
    const std::string second = summer ? "2e4da4" : "ffd957";
    boxes_[0] = stepBox(view().get(), "step1_bg", {"trade_tickets", 10, "FFFFFF", 80},
                        StepText{"one_ticket_raffle", 8, second, 25});
    boxes_[1] = stepBox(view().get(), "step2_bg", {"fillout_tickets", 10, "FFFFFF", 80}, std::nullopt);
    boxes_[2] = stepBox(view().get(), "step3_bg", {"live_raffle_info", 10, "FFFFFF", 80},
                        StepText{"good_luck", 10, summer ? "FFFFFF" : second, 25, 40});
    double bottom = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // Gives -160, 0 and 160, so the middle box is on the screen's centre line.
        boxes_[i]->setX((static_cast<double>(i) - 1) * kBoxStep);
        boxes_[i]->setVisible(false);
        // Boxes are centred on y 0, so half the tallest one's height is the lowest edge of the
        // row.
        bottom = std::max(bottom, boxes_[i]->height() / 2);
        // The timer holds the box weakly: it does not keep a box alive, and does nothing if the
        // box is gone by then.
        std::weak_ptr<engine::Group> weak = boxes_[i];
        tweenGroup()->timer(kBoxDelaysMs[i], [weak] {
            if (auto shown = weak.lock()) {
                shown->setVisible(true);
                kit::Anim::bounce(shown, 0.5);
            }
        });
    }
    // With the tallest box 200 high the button starts at 100 + 30 + 88 = 218 and rises to 130,
    // which is 30 below the boxes.
    buttonView_->setPosition(0, bottom + 30 + kSummerRise);
    view()->insert(buttonView_);
}

// The two steps are independent: with the host gone the flag is still stored, but no overlay
// opens.
void RaffleInfoOverlay::understood() {
    if (auto* calendar = runningCalendar()) calendar->setFirstStart("raffle", true);
    if (auto owner = host()) owner->showOverlay("raffle", nlohmann::json::object());
}

std::shared_ptr<CalendarSubView> makeRaffleInfo(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<RaffleInfoOverlay>(std::move(main), params);
}

}  // namespace dbc::classic
