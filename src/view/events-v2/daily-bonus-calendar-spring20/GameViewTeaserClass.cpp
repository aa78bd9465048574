/*
 * Builds a calendar event's card for the game view's side bar and keeps it current: logo, help,
 * task line, currency count, booster countdown and calendar button. loadAssets requests the
 * pictures a Look needs, and onAssetsComplete builds the parts along one of two paths, chosen by
 * firstGeneration. Both paths fill the same members, which the timers and the calendar's data
 * listener later update, so the parts must exist before those start. Snow falls only while the
 * card is in view, and destroy detaches the listeners before the base class tears the card down.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/GameViewTeaserClass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/dbcManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarFlag.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/SnowFlakesClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc {

namespace {

// From just below the top bar to just above the screen's bottom edge.
constexpr double kLogoY = -100;
// These heights count from the content's origin, negative above it and positive below, so the
// parts run down the card in the order of the constants.
constexpr double kTaskY = -52;
constexpr double kCurrencyY = 20;
constexpr double kCookiesY = 74;
constexpr double kCalendarY = 124;
// Added to kCurrencyY for the first generation's plate, which puts it at 20 + 14 = 34.
constexpr double kBoosterRoom = 14;
// Measured up from the plate: with the currency group at 34 and the plate at 0 inside it, the
// booster block lands at 34 - 37 = -3 on the card.
constexpr double kBoosterAbovePlate = 37;
// Room left and right of the booster's words, clear of the card's and plate's rims.
constexpr double kLabelMargin = 16, kRoundEndMargin = 28, kButtonLabelMargin = 22, kHelpMaxX = 36;

// Rounds down, so a fractional balance is not shown as more than it is: 12.9 becomes "12".
std::string wholeNumber(double value) { return std::to_string(engine::json::wholeNumber(std::floor(value), 0, engine::json::range::kSignedAmount)); }

// Gives an empty string when no calendar runs, so the card can still be built.
std::string text(const CalendarCore* calendar, const char* key) {
    return calendar ? calendar->getLocaText(key) : std::string();
}

std::string font(const CalendarCore* calendar) {
    return calendar ? calendar->getThemeFont() : std::string("Lato-Black");
}

// A tap that opens one of the calendar's pages.
kit::TouchGroupButton::Tap opener(std::string source, std::string option,
                                  nlohmann::json params = nlohmann::json::object()) {
    // The closure owns its source, option and params, because it is called long after the caller's
    // arguments are gone, possibly many times.
    return [source = std::move(source), option = std::move(option), params = std::move(params)] {
        if (engine::trace::enabled()) engine::trace::emit("teaser", {{"source", source}, {"open", option}});
        dbcManager->showOverlay(option, params);
    };
}

// Inserts the button at once, so the order of calls decides the stacking. The view is returned for
// the caller to place and name.
std::shared_ptr<engine::Group> button(engine::Group& parent, const std::shared_ptr<engine::Group>& face,
                                      kit::TouchGroupButton::Tap onTap) {
    auto made = kit::TouchGroupButton::create(face, std::move(onTap));
    parent.insert(made->view());
    return made->view();
}

// Hides by alpha and leaves the object in its group, so positions and child order stay put.
// flashArrows and onDataUpdate read that alpha to learn what is showing.
void show(const std::shared_ptr<engine::DisplayObject>& object, bool shown) {
    if (object) object->setAlpha(shown ? 1 : 0);
}

}  // namespace

GameViewTeaserCalendar::GameViewTeaserCalendar(std::string teaserSlug, GameViewFrameClass* frame, Look look)
    : GameViewBaseClass(std::move(teaserSlug), frame), look_(std::move(look)) {}

GameViewTeaserCalendar::Look GameViewTeaserCalendar::winterLook() {
    Look look;
    look.source = "daily-bonus-calendar-xmas19";
    look.calendarOption = "";
    look.smallFont = FNT->bold();
    // A font set here wins over the theme's font in smallFont().
    look.taskSize = 10;
    look.countSize = 20;
    look.labelSize = 10;
    look.countdownSize = 9;
    look.cookieSize = 12;
    // With a key set, buildCalendarButton takes the label from the game's own texts and not from
    // the running calendar.
    look.eventTextKey = "oktoberfest2018_sb.menu_event";
    look.eventSize = 12;
    look.eventColor = kit::GradientPaint{"150079", "2007c0", "up"};
    look.preloadMask = true;
    return look;
}

GameViewTeaserCalendar::Look GameViewTeaserCalendar::firstGenerationLook(const std::string& theme) {
    Look look;
    look.source = "daily-bonus-calendar-" + theme;
    look.calendarOption = "";
    look.smallFont = FNT->bold();
    look.taskSize = 9;
    look.countSize = 20;
    look.eventTextKey = "oktoberfest2018_sb.menu_event";
    look.eventSize = 12;
    look.firstGeneration = true;
    // Of the themes registered below, only halloween19 gets the booster block and only xmas18 the
    // snow; summer19 gets neither.
    look.boosterBlock = theme == "halloween19";
    look.snow = theme == "xmas18";
    // The mask is needed just where buildBoosterBlock cuts its sweeping strip to the plate.
    look.preloadMask = look.boosterBlock;
    return look;
}

void GameViewTeaserCalendar::loadAssets() {
    // If the folder check fails, no picture is requested and the card's parts are not built from
    // here.
    if (!ingameFolderIsSafe("calendar card")) return;
    auto list = BulkImageList::create();
    addIngame(*list, "logo", logoFile());
    addIngame(*list, "quest_bg", "quest_bg.png");
    addIngame(*list, "info_btn", "info_btn.png");
    addIngame(*list, "star_amount_bg", "star_amount_bg.png");
    // The icons and the arrows change with the booster offer: never the
    // stored copy.
    addIngame(*list, "star_ico", "star_ico.png").cache = false;
    addIngame(*list, "event_btn", "event_btn.png");
    if (look_.preloadMask) addIngame(*list, "amount_bar_mask", "mask.png").isMask = true;
    if (look_.boosterBlock) {
        addIngame(*list, "event_display_arrows", "event_display_arrows.png");
        addIngame(*list, "event_display_booster_bg", "event_display_booster_bg.png");
    }
    // The first generation stops here: its build uses none of the pictures below, such as the
    // timer plate or the cookie box. A part added to that path needs its picture listed above this
    // line.
    if (look_.firstGeneration) return GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
    addIngame(*list, "dbcurrency", "dbcurrency.png").cache = false;
    addIngame(*list, "buy_btn", "buy_btn.png");
    addIngame(*list, "timer_bg", "timer_bg.png");
    addIngame(*list, "event_display_arrows", "event_display_arrows.png").cache = false;
    addIngame(*list, "cookiebox_ico", "cookiebox_ico.png");
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

void GameViewTeaserCalendar::onAssetsComplete(BulkImageList& list) {
    // The base class runs first; the content read next may still be missing, or the teaser already
    // destroyed, and then nothing is built.
    GameViewBaseClass::onAssetsComplete(list);
    const auto content = this->content();
    if (!content || isDestroyed()) return;
    content->setName("gameview.dbc." + slug);
    const auto* calendar = runningCalendar();

    logo_ = kit::_newGrp(content);
    logo_->setName("gameview.dbc.logo");
    logo_->setY(kLogoY);
    const auto logoPicture = placePicture(list, "logo", *logo_);
    logo_->setHitTestable(true);
    logo_->addTapListener([open = opener(look_.source, look_.calendarOption)](const engine::TapEvent&) {
        open();
        return true;
    });

    // The help button's x is capped at kHelpMaxX. With a 60 wide logo and a 20 wide button it is
    // 30 + 10 - 8 = 32; an 80 wide logo would give 42 and is held at 36.
    auto helpFace = kit::_newGrp();
    placePicture(list, "info_btn", *helpFace);
    help_ = button(*content, helpFace, opener(look_.source, "helpcalendar"));
    help_->setName("gameview.dbc.help");
    // On the logo's top right corner, clear of the top bar; a wide logo does
    // not push it past the side bar's rim.
    help_->setPosition(std::min(logoPicture->width() / 2 + helpFace->width() / 2 - 8, kHelpMaxX),
                       kLogoY - logoPicture->height() / 2 + 12);

    auto task = kit::_newGrp(content);
    task->setY(kTaskY);
    const auto taskBack = placePicture(list, "quest_bg", *task);
    kit::Utils::createTextOption(task.get(), {.text = text(calendar, "play_slots_and_win"),
                                              .size = look_.taskSize, .font = smallFont(), .color = "ffffff", .maxHeight = 40,
                                              .maxAreaWidth = taskBack->width() - 25});

    if (look_.snow) addSnow(*content);
    // The callbacks below hold a plain this, so each locks this weak pointer first. The order
    // matters: isDestroyed() may only be asked once the lock has shown that the object still
    // exists.
    std::weak_ptr<Teaser> weak = weak_from_this();
    if (look_.firstGeneration) {
        buildFirstCurrency(list, *content);
        buildCalendarButton(list, *content);
        // Set by buildFirstCurrency only if a booster was running at that moment; without the
        // block there is nothing to refresh and no timer is started.
        if (boosterBlock_) {
            tweenGroup()->timerId(kBoosterTimer, kBoosterRefreshMs, [weak, this] {
                if (weak.lock() && !isDestroyed()) showBoosterBlock();
            }, 0, true);
        }
    } else {
        // Has to come before the booster timer, because showBooster uses the label, countdown and
        // icons without null checks.
        buildCurrency(list, *content);
        buildCookies(list, *content);
        buildCalendarButton(list, *content);
        tweenGroup()->timerId(kBoosterTimer, kBoosterRefreshMs, [weak, this] {
            if (weak.lock() && !isDestroyed()) showBooster();
        }, 0, true);
        tweenGroup()->timer(kArrowFlashMs, [weak, this] {
            if (weak.lock() && !isDestroyed()) flashArrows();
        }, 0);
    }
    if (auto* running = runningCalendar()) {
        running->addDataUpdateListener(kListenerTag, [weak, this] {
            if (weak.lock() && !isDestroyed()) onDataUpdate();
        });
        // Remembers that the listener was added, so that destroy removes it only in that case.
        listening_ = true;
    }
}

void GameViewTeaserCalendar::buildCurrency(BulkImageList& list, engine::Group& parent) {
    const auto* calendar = runningCalendar();
    auto face = kit::_newGrp();
    const auto counter = placePicture(list, "star_amount_bg", *face);
    // Pictures are centred on their origin, so the left end is minus half the width. A 120 wide
    // counter gives -60, with the buy button at -48 and both icons at -22.
    const double left = -counter->width() / 2;
    timerBack_ = placePicture(list, "timer_bg", *face);
    // Standing on the counter's top edge, clear of the plus button at its end.
    timerBack_->setY(-counter->height() / 2 - timerBack_->height() / 2);
    // The buy button inside the plate's left end, the icon right of it.
    placePicture(list, "buy_btn", *face)->setX(left + 12);
    arrows_ = placePicture(list, "event_display_arrows", *face);
    starIcon_ = placePicture(list, "star_ico", *face);
    currencyIcon_ = placePicture(list, "dbcurrency", *face);
    starIcon_->setX(left + 38);
    currencyIcon_->setX(left + 38);
    // Both icons share one spot, so everything that depends on the booster starts hidden, and
    // showBooster then reveals the set that applies.
    for (const auto& hidden : {timerBack_, arrows_, starIcon_, currencyIcon_}) show(hidden, false);

    // Kept as the baseline for onDataUpdate, so an update with an unchanged count neither rewrites
    // the text nor flashes the icon.
    shownCount_ = calendar ? calendar->getStarCount() : 0;
    count_ = kit::Utils::createTextOption(face.get(), {.text = wholeNumber(*shownCount_),
                                                       .size = look_.countSize,
                                                       .font = font(calendar), .color = "ffffff", .x = 16,
                                                       .maxWidth = counter->width() - 76});
    currencyButton_ = button(parent, face, opener(look_.source, "jokertoelixir", {{"day", 1}}));
    currencyButton_->setY(kCurrencyY);
    currencyButton_->setName("gameview.dbc.currency");
    // The booster's name over its countdown, which sits on the timer's plate
    // (side by side they are wider than the bar); words over the button,
    // not part of what it is tapped on.
    auto words = kit::_newGrp(&parent);
    // The same height as the button, so offsets taken from timerBack_ inside the button's face fit
    // here too. With a 30 high counter and a 16 high timer plate, the countdown sits at -23 and
    // the label at -23 - 8 - 6 = -37.
    words->setY(kCurrencyY);
    label_ = kit::Utils::createTextOption(words.get(), {.text = text(calendar, "booster_desc"),
                                                        .size = look_.labelSize, .font = smallFont(), .color = "ffffff",
                                                        .y = timerBack_->y() - timerBack_->height() / 2 - 6,
                                                        .maxWidth = counter->width() - kLabelMargin});
    countdown_ = kit::Utils::createTextOption(words.get(), {.text = "-", .size = look_.countdownSize,
                                                            .font = smallFont(), .color = "ffe400",
                                                            .y = timerBack_->y(),
                                                            .maxWidth = timerBack_->width() - 6});
}

// The icon over the count plate; the booster block over the icon.
void GameViewTeaserCalendar::buildFirstCurrency(BulkImageList& list, engine::Group& parent) {
    const auto* calendar = runningCalendar();
    auto currency = kit::_newGrp(&parent);
    // Lower than the other look's plate: the booster block above it keeps
    // clear of the task box.
    currency->setY(kCurrencyY + kBoosterRoom);
    currency->setName("gameview.dbc.currency");
    starIcon_ = placePicture(list, "star_ico", *currency);
    const auto plate = placePicture(list, "star_amount_bg", *currency);
    // Stands the icon on the plate's top edge with an overlap of 6: a 30 high plate and a 40 high
    // icon give -15 - 20 + 6 = -29.
    starIcon_->setY(-plate->height() / 2 - starIcon_->height() / 2 + 6);
    // One picture serves as both icons here, so the choice in onDataUpdate ends at the same object
    // either way.
    currencyIcon_ = starIcon_;
    shownCount_ = 0;
    count_ = kit::Utils::createTextOption(currency.get(), {.text = wholeNumber(calendar ? calendar->getStarCount() : 0),
                                                           .size = look_.countSize, .font = font(calendar),
                                                           .color = "ffffff", .maxWidth = plate->width() - 20});
    // Called after the count is made, because the strip is inserted just before the group's last
    // child, which has to be the count.
    if (look_.boosterBlock) buildBoosterBlock(list, *currency, plate->y());
}

void GameViewTeaserCalendar::buildBoosterBlock(BulkImageList& list, engine::Group& parent, double plateY) {
    const auto* calendar = runningCalendar();
    const auto left = calendar ? calendar->getActiveBoosterInfo() : std::nullopt;
    // With no calendar, no booster or no time left, the block is not built and boosterBlock_ stays
    // null, which the caller checks before starting its timer.
    if (!left || *left <= 0) return;
    // The strip sweeps over the plate behind the count (the last child),
    // cut to the plate by the mask.
    auto strip = kit::_newGrp();
    // With icon, plate and count as the three children, the index is 2, so the strip goes between
    // plate and count.
    parent.insert(parent.children().empty() ? 0 : parent.children().size() - 1, strip);
    strip->setY(plateY);
    maskFromList(list, "amount_bar_mask", *strip, 0, 0, "calendar card");
    arrows_ = placePicture(list, "event_display_arrows", *strip);
    arrows_->setScale(0.5, 0.5);
    // Starts at the left end, so that the tween to +kSweepX crosses the whole plate.
    arrows_->setX(-kSweepX);
    tweenGroup()->to(arrows_, {.x = kSweepX, .timeMs = kSweepMs, .easing = engine::easing::outBack, .iterations = 0});

    boosterBlock_ = kit::_newGrp(&parent);
    boosterBlock_->setName("gameview.dbc.booster");
    const auto plate = placePicture(list, "event_display_booster_bg", *boosterBlock_);
    plate->setScale(0.6, 0.6);
    // Over the currency icon, just clear of the count plate's top rim.
    boosterBlock_->setY(plateY - kBoosterAbovePlate);
    // The plate's drawn width less a margin, so the words stay off its rim;
    // its ends are half-round, so the upper line keeps clear of their curve too.
    const double textWidth = plate->contentBounds().width() - kLabelMargin;
    // A plate drawn 80 wide leaves 80 - 28 = 52 for the heading and 80 - 16 = 64 for the
    // countdown.
    const double headingWidth = plate->contentBounds().width() - kRoundEndMargin;
    label_ = kit::Utils::createTextOption(boosterBlock_.get(), {.text = "1h Elixir Booster!", .size = 10,
                                                                .font = FNT->bold(), .color = "00ff00", .y = -6,
                                                                .maxWidth = headingWidth});
    countdown_ = kit::Utils::createTextOption(boosterBlock_.get(), {.size = 12, .font = FNT->bold(), .color = "00ff00",
                                                                    .y = 7, .maxWidth = textWidth});
    // The strip takes the timer plate's member, so showBoosterBlock can hide it, arrows included,
    // along with the block.
    timerBack_ = strip;
    // Fills in the countdown at once, as it was created without a text.
    showBoosterBlock();
}

// The countdown in whole minutes (uncapped) and seconds; all four parts
// hidden while no booster runs.
void GameViewTeaserCalendar::showBoosterBlock() {
    const auto* calendar = runningCalendar();
    const auto left = calendar ? calendar->getActiveBoosterInfo() : std::nullopt;
    const bool running = left && *left > 0;
    if (running) {
        // The time left is in seconds: 3725 gives 62 minutes and 5 seconds. Once the booster ends
        // the old text stays, hidden with its block.
        countdown_->setText(calendar->getLocaText("booster_time", {{"minutes", *left / 60}, {"seconds", *left % 60}}));
    }
    show(boosterBlock_, running);
    show(timerBack_, running);
    // Traced only when the state flips, not at each refresh; boosterShown_ is therefore updated
    // after this comparison.
    if (running != boosterShown_ && engine::trace::enabled()) {
        engine::trace::emit("teaser", {{"source", look_.source}, {"booster", running},
                                       {"countdown", running ? countdown_->text() : std::string()}});
    }
    boosterShown_ = running;
}

void GameViewTeaserCalendar::buildCookies(BulkImageList& list, engine::Group& parent) {
    auto face = kit::_newGrp();
    const auto box = placePicture(list, "cookiebox_ico", *face);
    cookies_ = kit::Utils::createTextOption(face.get(), {.size = look_.cookieSize, .font = smallFont(),
                                                         .color = "ffffff", .maxWidth = box->width() - 10});
    // Needs cookies_ to be set, as it returns without doing anything otherwise.
    showCookies();
    cookieButton_ = button(parent, face, opener(look_.source, "cookiefactory"));
    cookieButton_->setY(kCookiesY);
    cookieButton_->setName("gameview.dbc.cookies");
}

void GameViewTeaserCalendar::buildCalendarButton(BulkImageList& list, engine::Group& parent) {
    auto face = kit::_newGrp();
    const auto back = placePicture(list, "event_btn", *face);
    // An empty key means that the running calendar supplies the label, which is then blank if no
    // calendar runs.
    const std::string label =
        look_.eventTextKey.empty() ? text(runningCalendar(), "menu_event") : kit::S_(look_.eventTextKey);
    kit::Utils::createTextOption(face.get(), {.text = label, .size = look_.eventSize, .font = smallFont(),
                                              .color = look_.eventColor, .maxWidth = back->width() - kButtonLabelMargin});
    calendarButton_ = button(parent, face, opener(look_.source, look_.calendarOption));
    calendarButton_->setY(kCalendarY);
    calendarButton_->setName("gameview.dbc.calendar");
}

void GameViewTeaserCalendar::showBooster() {
    const auto* calendar = runningCalendar();
    const auto left = calendar ? calendar->getActiveBoosterInfo() : std::nullopt;
    const bool running = left && *left > 0;
    // The text changes only while time is left, so calendar is known to be non-null whenever this
    // branch runs.
    if (running) countdown_->setText(kit::Utils::timeToClock(*left, true));
    for (const auto& part : {label_->group(), countdown_->group()}) show(part, running);
    for (const auto& part : {arrows_, starIcon_, timerBack_}) show(part, running);
    // The opposite of the star icon above, so exactly one of the two icons shows after each call.
    show(currencyIcon_, !running);
    if (running != boosterShown_ && engine::trace::enabled()) {
        engine::trace::emit("teaser", {{"source", look_.source}, {"booster", running},
                                       {"label", running ? label_->text() : std::string()},
                                       {"countdown", running ? countdown_->text() : std::string()}});
    }
    boosterShown_ = running;
}

void GameViewTeaserCalendar::flashArrows() {
    // Skips arrows that are hidden, with alpha 0, and those at any partial alpha, so a flash
    // starts only from the fully shown state.
    if (!arrows_ || arrows_->alpha() != 1) return;
    kit::Anim::flash(arrows_, 0.5);
    ++arrowFlashes_;
}

void GameViewTeaserCalendar::onDataUpdate() {
    const auto* calendar = runningCalendar();
    if (!calendar) return;
    const double count = calendar->getStarCount();
    // shownCount_ is an optional, and an empty one compares unequal to any number, so a first
    // count would always be written.
    if (count != shownCount_) {
        count_->setText(wholeNumber(count));
        // Flashes the icon now on show: the star while a booster runs, otherwise the currency.
        kit::Anim::flash(starIcon_->alpha() > 0 ? starIcon_ : currencyIcon_, 0.5);
        ++iconFlashes_;
        shownCount_ = count;
    }
    // Outside the check above, because the cookies can change while the star count stays the same.
    showCookies();
}

void GameViewTeaserCalendar::showCookies() {
    // The first generation has no cookie box, yet onDataUpdate calls this for both kinds of card.
    if (!cookies_) return;
    const auto* calendar = runningCalendar();
    const auto amount = calendar ? calendar->getSecondaryAmount() : 0;
    const double capacity = calendar ? calendar->getSecondaryStackCapacity() : 0;
    // An amount of 3 with a capacity of 10 reads "3/10"; without a calendar it reads "0/0".
    cookies_->setText(std::to_string(amount) + "/" + wholeNumber(capacity));
}

std::string GameViewTeaserCalendar::smallFont() const {
    return look_.smallFont.empty() ? font(runningCalendar()) : look_.smallFont;
}

// Empty until the pictures are in, since the build creates the text.
std::string GameViewTeaserCalendar::cardCountText() const { return count_ ? count_->text() : std::string(); }

std::string GameViewTeaserCalendar::cardCountdownText() const {
    return countdown_ ? countdown_->text() : std::string();
}

std::string GameViewTeaserCalendar::cardCookieText() const { return cookies_ ? cookies_->text() : std::string(); }

// Behind everything but the background, 30 below its top; the flakes that
// drift past the background's edges are not drawn.
void GameViewTeaserCalendar::addSnow(engine::Group& content) {
    const auto& background = bg();
    const double height = background ? background->height() : 0;
    snow_ = std::make_shared<SnowFlakes>(tweenGroup(), kSnowWidth, height);
    // The clip is asked for only when the snow goes into the card's own content. Index 1 keeps it
    // above the background; without a background it goes to the very bottom.
    auto clip = &content == this->content().get() ? clippedToPanel(background ? 1 : 0) : nullptr;
    if (clip) {
        clip->insert(snow_->view());
    } else {
        content.insert(background ? 1 : 0, snow_->view());
    }
    // Centred across the card. For a background 400 high at y 0, the snow begins at -200 +
    // kSnowBelowTop.
    snow_->view()->setPosition(-kSnowWidth / 2, (background ? background->y() - height / 2 : 0) + kSnowBelowTop);
    // Starts the snow right away if the card is already in view; otherwise inView does so later.
    letItSnow(isInView());
}

void GameViewTeaserCalendar::letItSnow(bool falling) {
    // Both branches check snowFrame_, so repeated calls with the same state neither add a second
    // listener nor remove one twice.
    if (falling && snow_ && !snowFrame_) {
        SnowFlakes* snow = snow_.get();
        snowFrame_ = engine::runtime().addFrameListener(*snow_->view(), [snow](const engine::FrameEvent&) {
            snow->makeSnow();
        });
    } else if (!falling && snowFrame_) {
        engine::runtime().removeFrameListener(snowFrame_);
        snowFrame_ = {};
    }
}

void GameViewTeaserCalendar::inView(bool state) {
    GameViewBaseClass::inView(state);
    // A view change arriving after destroy must not start the snow again.
    if (!isDestroyed()) letItSnow(state);
}

void GameViewTeaserCalendar::destroy() {
    if (isDestroyed()) return;
    // Comes before the snow is released, because the frame listener calls it through a plain
    // pointer.
    letItSnow(false);
    if (snow_) snow_->destroy();
    snow_.reset();
    if (listening_) {
        // The calendar is looked up again and may be gone by now, in which case there is nothing
        // to remove the listener from.
        if (auto* running = runningCalendar()) running->removeDataUpdateListener(kListenerTag);
    }
    listening_ = false;
    GameViewBaseClass::destroy();
}

void registerCalendarTeasers(TeaserClassRegistry& teasers) {
    for (const auto& look : {GameViewTeaserCalendar::Look{}, GameViewTeaserCalendar::winterLook(),
                             GameViewTeaserCalendar::firstGenerationLook("halloween19"),
                             GameViewTeaserCalendar::firstGenerationLook("summer19"),
                             GameViewTeaserCalendar::firstGenerationLook("xmas18")}) {
        // Each factory keeps its own copy of the look, as the list it came from ends with the
        // loop. The teaser is made as a shared_ptr, which weak_from_this in onAssetsComplete
        // depends on.
        teasers.addGameView(look.source, [look](const std::string& slug, GameViewFrameClass& frame) {
            return std::make_shared<GameViewTeaserCalendar>(slug, &frame, look);
        });
    }
    teasers.add("daily-bonus-calendar-halloween19", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<CalendarFlag>(slug); });
}

}  // namespace dbc
