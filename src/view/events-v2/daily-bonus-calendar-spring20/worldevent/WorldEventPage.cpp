/*
 * Runs the world event's page, where players pay in from their supply or collect a reward, and its
 * help page. init builds the fixed parts once; from then on drawArea switches the middle between
 * the progress bar with its milestones and the collect view, following the calendar's current
 * data. Taps change the chosen amount or send a request, and the answers arrive in afterPayIn and
 * afterCollect, which lead back to drawArea through redrawIn. Answers hold the page weakly, as
 * they may come after it is gone. The two pages swap by closing first and then asking the calendar
 * for the other.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventPage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/TargetReward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventRequests.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc::worldevent {

namespace {

constexpr int kFlyingIcons = 10;
constexpr std::int64_t kRedrawAfterCollect = 800;
// Longer than the 500 ms count-down, so the old milestones stay as the flight's goal until the
// number has run out.
constexpr std::int64_t kRedrawAfterPayIn = 2000;
constexpr std::int64_t kCountDownMs = 500;
// The timer runs every 500 / 10 = 50 ms. This is an integer division, so a step count that does
// not divide the time shortens the count-down.
constexpr int kCountDownSteps = 10;
constexpr double kBoxY = -2;
// The page is as high as a phone's screen: box, bar, pay-in text, display and
// button share it from the supply box down, the button standing clear of the
// page's lower border.
constexpr double kPayInY = 96;
constexpr double kPayInButtonY = 34;
// Equal to kMarkY in TargetReward.cpp: bar and milestones hang in the same box, and the marks sit
// on the bar only while both values agree.
constexpr double kBarY = 30;
constexpr double kCollectY = 112;
// Room between the refusal text and each greyed button's rim.
constexpr double kRefusalMargin = 10;

// Shows the key itself when no calendar runs, so a text is drawn in either case.
std::string eventText(const std::string& key) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key) : key;
}

std::shared_ptr<kit::TextObject> label(engine::Group* parent, const std::string& value, double size, double y,
                                       bool bold = true) {
    kit::TextOption option;
    option.text = value;
    option.font = bold ? FontManager().bold() : FontManager().regular();
    option.size = size;
    option.y = y;
    return kit::Utils::createTextOption(parent, option);
}

// Builds a button from one theme picture and returns its view, which the caller places; `made`
// receives the whole button for callers that need more than the view.
std::shared_ptr<engine::Group> imageButton(engine::Group* parent, const std::string& image, std::function<void()> tap,
                                           kit::Interface::Button* made = nullptr) {
    auto face = kit::_newGrp();
    kit::_newImg(face, themeImage(image));
    auto button = kit::Interface::createTouchButton(parent, face, std::move(tap));
    if (made) *made = button;
    return button.view;
}

// A greyed button stays opaque, so the display under its rim does not show
// through it.
void greyOut(engine::Group& group) {
    // Groups are only walked through; the effect is set on the objects inside them, at any depth.
    for (const auto& child : group.children()) {
        if (auto inner = std::dynamic_pointer_cast<engine::Group>(child)) {
            greyOut(*inner);
        } else {
            engine::setFillEffect(*child, "grayscale");
        }
    }
}

// An additive light flare at (x, y) on parent.
void flare(const std::shared_ptr<engine::Group>& parent, const std::string& image, double x, double y, double scale) {
    auto light = kit::_newImg(parent, themeImage(image));
    light->setPosition(x, y);
    light->setScale(scale, scale);
    engine::setBlendMode(*light, engine::BlendMode::Add);
}

}  // namespace

WorldEventPage::WorldEventPage() = default;
WorldEventPage::~WorldEventPage() = default;

// The supply is read from the calendar at each call and never stored here, so every use sees the
// current count. Without a calendar it is 0.
double WorldEventPage::count() const {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getStarCount() : 0;
}

void WorldEventPage::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    disableBackgroundTapClose();
    present();
    auto* calendar = runningCalendar();
    if (!calendar) {
        engine::log::warn("dbc: no running calendar; the world-event page closes");
        // requests_ is not made on this path, and the pay-in and collect handlers return when it
        // is missing.
        return close();
    }
    requests_ = std::make_unique<WorldEventRequests>(*calendar);
    // Amount, bar length and the animation counters start from zero with each init; afterPayIn
    // raises the counters.
    amount_.reset();
    barLength_ = 0;
    flyingIcons_ = barFlashes_ = countDowns_ = 0;
    build();
}

void WorldEventPage::destroy() {
    // Milestones and message go before the base class is destroyed, since the milestones'
    // destructors still take their views off the display.
    targets_.clear();
    if (message_) message_->destroy();
    message_.reset();
    requests_.reset();
    box_.reset(), area_.reset(), payInArea_.reset(), bar_.reset(), collectView_.reset();
    amountGroup_.reset(), payInButton_.reset(), collectButton_.reset();
    amountIcon_.reset(), barFill_.reset();
    amountText_.reset(), supply_.reset(), collectButtonText_.reset();
    BaseOverlay::destroy();
}

// Positions count from the page's centre, and the background's size gives the edges: with a 480 by
// 320 background the close button stands at (210, -130). Insertion order is drawing order, so
// later parts lie over earlier ones.
void WorldEventPage::build() {
    const auto& root = content();
    auto background = kit::_newImg(root, themeImage("worlddonate/background"));
    const double halfW = background->width() / 2;
    const double halfH = background->height() / 2;
    std::weak_ptr<Overlay> self = weak_from_this();
    // Turns a member function into a tap handler that holds the page weakly and does nothing once
    // the page is gone or destroyed.
    auto on = [self](void (WorldEventPage::*action)()) {
        return [self, action] {
            if (auto page = std::static_pointer_cast<WorldEventPage>(self.lock()); page && !page->isDestroyed()) {
                ((*page).*action)();
            }
        };
    };
    auto closeButton = imageButton(root.get(), "worlddonate/close_btn", [this] { close(); });
    closeButton->setPosition(halfW - 30, -halfH + 30);
    auto info = imageButton(root.get(), "worlddonate/info_btn", on(&WorldEventPage::tapInfo));
    info->setPosition(halfW - 70, -halfH + 30);

    // The supply box.
    auto supplyBox = kit::_newGrp(root);
    supplyBox->setY(-halfH + 44);
    kit::_newImg(supplyBox, themeImage("worlddonate/shamrock_display"));
    kit::_newImg(supplyBox, themeImage("worlddonate/shamrock"))->setX(-40);
    label(supplyBox.get(), eventText("world_yoursupply"), 12, -24);
    supply_ = label(supplyBox.get(), kit::Utils::formatNumber(count()), 16, 0);

    // The prize box with its flares.
    box_ = kit::_newGrp(root);
    box_->setY(kBoxY);
    auto coins = kit::_newGrp(box_);
    coins->setY(-66);
    // The flares flank the coins in a flat ring, clear of the supply box above.
    for (int i = 0; i < 8; ++i) {
        // Eight flares 45 degrees apart on an ellipse 48 wide and 6 high to each side, with scales
        // 0.5, 0.6 and 0.7 in turn. For i = 2 the angle is 90 degrees, which gives x 0, y 6 and
        // scale 0.7.
        const double angle = i * std::numbers::pi / 4;
        flare(coins, "worlddonate/light_flare_coins", std::cos(angle) * 48, std::sin(angle) * 6, 0.5 + 0.1 * (i % 3));
    }
    kit::_newImg(coins, themeImage("worlddonate/chips"));
    kit::Anim::bounce(coins, 0.8);
    auto chest = kit::_newGrp(box_);
    flare(chest, "worlddonate/light_flare_box", -60, -30, 1);
    flare(chest, "worlddonate/light_flare_box", 60, -30, 1);
    kit::_newImg(chest, themeImage("worlddonate/box"));
    const std::string locale = localizationManager->getLocaleShort();
    // Only German and English get a badge; for another locale the box stays without one and no
    // picture is asked for.
    if (locale == "de" || locale == "en") kit::_newImg(chest, themeImage("worlddonate/badge_" + locale))->setY(2);
    kit::Anim::bounce(chest, 0.5);

    // The milestone area: the bar and the milestones, or the collect view.
    bar_ = kit::_newGrp(box_);
    bar_->setY(kBarY);
    auto barBg = kit::_newImg(bar_, themeImage("worlddonate/bar_bg"));
    // Taken from the picture, so the fill, its mask and the clamp in drawProgress follow the art
    // if it changes.
    barWidth_ = barBg->width();
    // Starts with width 0 at the bar's left end; the left anchor set below makes a later setWidth
    // grow it to the right only.
    auto fill = engine::Rect::create(bar_.get(), -barWidth_ / 2, 0, 0, 40);
    fill->setAnchor(0, 0.5);
    fill->setFillColor(0xFD / 255.0, 0xC9 / 255.0, 0x18 / 255.0);
    // The mask lies in the calendar's pack and covers the whole bar, while
    // the fill grows from the bar's left end.
    const auto mask = assetManager->getAssetMask(themeImage("worlddonate/bar_mask"));
    if (mask && mask->applyTo(*fill)) {
        // The fill's origin is the bar's left end, so the mask moves right by half a bar to lie
        // centred on it: for a bar 300 wide, the fill starts at -150 and the mask's centre comes
        // to -150 + 150 = 0.
        engine::setMaskX(*fill, barWidth_ / 2);
    } else {
        // A missing mask is only logged; the fill still works, with its plain rectangular ends.
        engine::log::info("dbc: the world-event bar has no mask");
    }
    barFill_ = fill;
    // Over the bar, so the milestones' marks on it stay in sight.
    area_ = kit::_newGrp(box_);

    // The pay-in area.
    payInArea_ = kit::_newGrp(root);
    payInArea_->setY(kPayInY);
    // Between the milestones' labels and the display, touching neither.
    label(payInArea_.get(), eventText("world_info"), 12, -27, false);
    auto display = kit::_newImg(payInArea_, themeImage("worlddonate/display"));
    const double displayHalf = display->width() / 2;
    amountGroup_ = kit::_newGrp(payInArea_);
    amountText_ = label(amountGroup_.get(), "0", 18, 0);
    amountIcon_ = kit::_newImg(amountGroup_, themeImage("worlddonate/shamrock"));
    auto minus = imageButton(payInArea_.get(), "worlddonate/minus_btn", on(&WorldEventPage::tapMinus));
    // Both buttons are centred on the display's ends, so half of each lies over the display. The
    // refusal's width below depends on this.
    minus->setX(-displayHalf);
    auto plus = imageButton(payInArea_.get(), "worlddonate/plus_btn", on(&WorldEventPage::tapPlus));
    plus->setX(displayHalf);
    auto face = kit::_newGrp();
    kit::_newImg(face, themeImage("worlddonate/btn"));
    label(face.get(), eventText("world_payinbutton"), 16, 0);
    payInButton_ = kit::Interface::createTouchButton(payInArea_.get(), face, on(&WorldEventPage::tapPayIn)).view;
    payInButton_->setY(kPayInButtonY);

    // With less than one step in supply nothing can be chosen: the pay-in button and amount are
    // hidden, and tapPlus and tapMinus return early on this flag.
    tooFew_ = count() < PayInAmount::kStep;
    if (tooFew_) {
        payInButton_->setVisible(false);
        amountGroup_->setVisible(false);
        greyOut(*minus);
        greyOut(*plus);
        // The refusal takes the amount's place: it wraps between the greyed
        // buttons, clear of their rims, so it stays inside the display.
        kit::TextOption refusal;
        refusal.text = eventText("world_to_less");
        refusal.font = FontManager().bold();
        refusal.size = 10;
        // The two inner button halves together take one button's width: a display of 200 and
        // buttons of 40 leave 200 - 40 - 10 = 150. The width never falls below 60, however small
        // the art.
        refusal.maxAreaWidth = std::max(2 * displayHalf - minus->width() - kRefusalMargin, 60.0);
        kit::Utils::createTextOption(payInArea_.get(), refusal);
    }
    showAmount(false);
    // Comes last, because drawArea shows or hides the bar and the pay-in area, which must exist by
    // then.
    drawArea();
}

bool WorldEventPage::payInAreaShown() const { return payInArea_ && payInArea_->isVisible(); }

std::string WorldEventPage::supplyText() const { return supply_ ? supply_->text() : ""; }

// Writes the chosen amount and the matching supply; call it after each change of amount_, or the
// display keeps the old numbers. Without its text object, as after destroy, it does nothing.
void WorldEventPage::showAmount(bool bounce) {
    if (!amountText_) return;
    amountText_->setText(std::to_string(amount_.amount()));
    // The icon follows the number's width.
    amountIcon_->setX(amountText_->group()->width() / 2 + 14);
    amountText_->group()->setX(-14);
    supply_->setText(kit::Utils::formatNumber(amount_.supply(count())));
    if (!bounce) return;
    kit::Anim::bounce(amountText_->group(), 1.2);
    kit::Anim::bounce(amountIcon_, 1.2);
}

void WorldEventPage::tapPlus() {
    if (tooFew_) return;
    amount_.plus(count());
    showAmount(true);
}

void WorldEventPage::tapMinus() {
    if (tooFew_) return;
    amount_.minus(count());
    showAmount(true);
}

void WorldEventPage::tapPayIn() {
    if (!requests_ || !amount_.canPayIn()) return;
    // The amount is kept with the request, because amount_ may have changed or been reset when the
    // answer arrives.
    const int paid = amount_.amount();
    std::weak_ptr<Overlay> self = weak_from_this();
    requests_->payIn(paid, [self, paid](const CallResult& result) {
        auto page = std::static_pointer_cast<WorldEventPage>(self.lock());
        if (page && !page->isDestroyed()) page->afterPayIn(paid, result);
    });
}

// Handles the three outcomes of a pay-in: no answer leaves the page alone, a refusal shows its
// message and redraws at once, and a success plays the count-down, flash and icon flight before
// the redraw.
void WorldEventPage::afterPayIn(int paid, const CallResult& result) {
    // Without an answer nothing changed: the amount stays for another try.
    if (result.transport) return;
    amount_.reset();
    showAmount(false);
    if (!result.ok) {
        showMessage(result.message);
        return redrawIn(0);
    }
    ++countDowns_;
    // The step number is shared with the timer's callback, so it lives on between ticks after this
    // method has returned.
    auto left = std::make_shared<int>(0);
    tweenGroup()->timer(
        kCountDownMs / kCountDownSteps,
        [this, paid, left] {
            ++*left;
            // For 50 paid in, the ticks show 45, 40 and so on down to 0 at the tenth. Only the
            // text runs down; amount_ was already reset above.
            const int shown = static_cast<int>(std::lround(paid * (1.0 - static_cast<double>(*left) / kCountDownSteps)));
            if (amountText_) amountText_->setText(std::to_string(std::max(0, shown)));
        },
        kCountDownSteps);
    if (barFill_) {
        kit::Anim::flash(barFill_);
        ++barFlashes_;
    }
    // The bounds check is needed: drawArea empties targets_ without clearing target_, and
    // drawProgress sets target_ even when no milestone view can be made.
    if (target_ && *target_ < targets_.size() && amountIcon_) {
        // Icon and milestone lie in different groups, so both points are turned into content
        // coordinates before the flight is drawn between them.
        const auto from = amountIcon_->localToContent({0, 0});
        const auto to = targets_[*target_]->iconGroup()->localToContent({0, 0});
        kit::Anim::imageFlow(from.x, from.y, to.x, to.y, kFlyingIcons, themeImage("worlddonate/shamrock"));
        flyingIcons_ += kFlyingIcons;
    }
    redrawIn(kRedrawAfterPayIn);
}

void WorldEventPage::tapCollect() {
    if (!requests_ || !collectButton_) return;
    std::weak_ptr<Overlay> self = weak_from_this();
    const bool sent = requests_->collect([self](const CallResult& result) {
        auto page = std::static_pointer_cast<WorldEventPage>(self.lock());
        if (page && !page->isDestroyed()) page->afterCollect(result);
    });
    // Dimmed only if a request really went out. The button is not restored here: the redraw after
    // the answer builds a new one.
    if (sent) collectButton_->setAlpha(0.5);
}

// Every outcome ends in a redraw, also a missing answer, so the player gets a fresh button as long
// as the milestone still waits.
void WorldEventPage::afterCollect(const CallResult& result) {
    if (result.ok && collectView_) {
        for (std::size_t i = 0; i < collectView_->numChildren(); ++i) kit::Anim::hover(collectView_->child(i), 1.2, 500);
        // The first child is the reward's icon group, because drawCollect inserts it before title
        // and button; keep that order or another part will flash.
        if (collectView_->numChildren() > 0) kit::Anim::flash(collectView_->child(0));
    } else if (!result.ok && !result.transport) {
        showMessage(result.message);
    }
    redrawIn(kRedrawAfterCollect);
}

// The help page takes this page's place. Its way back opens the page anew, so a chosen amount is
// not kept.
void WorldEventPage::tapInfo() {
    close();
    if (auto* calendar = runningCalendar()) calendar->showSeparateOverlay("worldevent.info", json::object());
}

void WorldEventPage::redrawIn(std::int64_t ms) {
    // Zero or less redraws within this call, without waiting for a timer.
    if (ms <= 0) return drawArea();
    tweenGroup()->timer(ms, [this] {
        if (!isDestroyed()) drawArea();
    });
}

void WorldEventPage::showMessage(const std::string& message) {
    // Only one message stands at a time; a new one replaces the old.
    if (message_) message_->destroy();
    const auto make = calendarModules().find<modules::LayerMake>("components.theme.InfoLayerClass");
    // Without a registered layer the refusal goes to the log alone, and the page stays usable.
    if (!make) return engine::log::warn("dbc: world event refused: " + message);
    LayerContent layer;
    layer.subTitle = message;
    layer.confirmText = eventText("ok");
    layer.darkener = true;
    message_ = make(tweenGroup(), std::move(layer));
    if (message_) addToContent(message_->view());
}

// Rebuilds the changing part from the calendar's current data and can be called at any time after
// build. It clears both forms first, then draws the collect view if a milestone waits, else the
// progress.
void WorldEventPage::drawArea() {
    if (!area_) return;
    const auto* calendar = runningCalendar();
    const json world = calendar ? calendar->getWorldEventData() : json();
    const json list = listMilestones(world);
    targets_.clear();
    if (collectView_) collectView_->removeSelf();
    collectView_.reset();
    collectButton_.reset();
    const json waiting = collectableMilestone(world);
    if (!waiting.is_null()) {
        bar_->setVisible(false);
        payInArea_->setVisible(false);
        return drawCollect(waiting);
    }
    // The area bounces only when it returns from the collect view; a redraw that finds it visible
    // leaves it still.
    if (!payInArea_->isVisible()) {
        payInArea_->setVisible(true);
        kit::Anim::bounce(payInArea_);
    }
    bar_->setVisible(true);
    drawProgress(list);
}

void WorldEventPage::drawCollect(const json& milestone) {
    // Where the bar and the pay-in area stood, below the prize box, so the
    // reward and its title stay clear of the box's art and badge.
    collectView_ = kit::_newGrp(area_);
    collectView_->setY(kCollectY);
    auto icon = rewardIcon::createItem(jr::field(milestone, "reward"), true);
    auto iconGroup = kit::_newGrp(collectView_);
    iconGroup->setY(-37);
    iconGroup->setScale(0.7, 0.7);
    // A reward without a valid icon leaves the group empty, while title and button are still
    // drawn, so it can be collected all the same.
    if (icon && icon->isValidItem()) iconGroup->insert(icon->getView());
    label(collectView_.get(), jr::getString(jr::field(milestone, "reward"), "title", "", "dbc"), 14, -14);
    auto face = kit::_newGrp();
    kit::_newImg(face, themeImage("worlddonate/btn"));
    label(face.get(), eventText("world_collectbutton"), 16, 0);
    std::weak_ptr<Overlay> self = weak_from_this();
    collectButton_ = kit::Interface::createTouchButton(collectView_.get(), face, [self] {
                         auto page = std::static_pointer_cast<WorldEventPage>(self.lock());
                         if (page && !page->isDestroyed()) page->tapCollect();
                     }).view;
    collectButton_->setY(14);
}

// Target and bar are updated before the milestone maker is looked up, so the bar shows the right
// length even if no milestone can be drawn.
void WorldEventPage::drawProgress(const json& list) {
    target_ = targetPosition(list);
    // When barFill gives no length the bar keeps its last one. A length outside the bar is cut to
    // its ends: with a width of 300, 340 becomes 300.
    if (const auto length = barFill(list, barWidth_)) barLength_ = std::clamp(*length, 0.0, barWidth_);
    if (barFill_) barFill_->setWidth(barLength_);
    const auto make = calendarModules().find<modules::TargetRewardMake>("worldevent.TargetReward");
    if (!make) return engine::log::warn("dbc: no milestone view registered; the milestones stay undrawn");
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto view = make(list[i], tweenGroup());
        if (!view) continue;
        // The slot follows the position in the list, so the order of the milestones decides where
        // each one stands.
        view->setTransform(slotAt(i));
        area_->insert(view->view());
        targets_.push_back(std::move(view));
    }
}

// Builds the help page from a title, three text columns and two buttons. It holds no state of the
// event, so it needs no redraw.
void WorldEventInfo::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    disableBackgroundTapClose();
    present();
    const auto& root = content();
    auto background = kit::_newImg(root, themeImage("worlddonate/help_layer_bg"));
    const double halfW = background->width() / 2;
    const double halfH = background->height() / 2;
    label(root.get(), eventText("world_info_title"), 22, -halfH + 40);
    for (int i = 0; i < 3; ++i) {
        kit::TextOption column;
        column.text = eventText("world_info_text" + std::to_string(i + 1));
        column.size = 12;
        // With a half width of 240 the columns stand at -160, 0 and 160, and each may be 240 * 2 /
        // 3 - 20 = 140 wide, which leaves a gap of 20 between neighbours.
        column.maxAreaWidth = halfW * 2 / 3 - 20;
        column.x = (i - 1) * halfW * 2 / 3;
        column.y = halfH / 3;
        kit::Utils::createTextOption(root.get(), column);
    }
    std::weak_ptr<Overlay> self = weak_from_this();
    // Shared by the continue and the close button: both lead back to the event page, not out of
    // the event.
    auto back = [self] {
        if (auto page = std::static_pointer_cast<WorldEventInfo>(self.lock()); page && !page->isDestroyed()) page->back();
    };
    auto face = kit::_newGrp();
    kit::_newImg(face, themeImage("worlddonate/btn"));
    label(face.get(), eventText("world_continue"), 16, 0);
    kit::Interface::createTouchButton(root.get(), face, back).view->setY(halfH - 40);
    imageButton(root.get(), "worlddonate/close_btn", back)->setPosition(halfW - 30, -halfH + 30);
}

// Mirrors tapInfo: closes first, then opens the event page, which only happens while a calendar
// runs.
void WorldEventInfo::back() {
    close();
    if (auto* calendar = runningCalendar()) calendar->showSeparateOverlay("worldevent.overlay", json::object());
}

}  // namespace dbc::worldevent

namespace dbc {

// Each opening gets a new object, held by a shared_ptr because both pages call weak_from_this for
// their handlers.
void registerWorldEventOverlays(OverlayRegistry& registry) {
    registry.add(worldevent::WorldEventPage::kModule, [] { return std::make_shared<worldevent::WorldEventPage>(); });
    registry.add(worldevent::WorldEventInfo::kModule, [] { return std::make_shared<worldevent::WorldEventInfo>(); });
}

}  // namespace dbc
