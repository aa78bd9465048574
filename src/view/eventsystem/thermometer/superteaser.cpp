/*
 * Fills the temperature lottery's card after thermometerEventManager has loaded the event data.
 * requestExtras starts the load; on success start builds the header, the fill, the temperature
 * rows, up to four bonus panels, the countdown to the next draw and the info button into content_.
 * content_ also marks the card as built, so onDestroy has to clear it before the same object can
 * fill another view. buildFill and buildScale read the temperatures separately and must select and
 * order them alike, or the fill ends beside the wrong row.
 */
#include "src/view/eventsystem/thermometer/superteaser.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/eventsystem/thermometer/views/tabs/temperatureBlock.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;
using nlohmann::json;
using thermometerview::valueText;

namespace {

constexpr const char* kContext = "thermometer superteaser";
constexpr const char* kPack = "thermometerevent/";
// The scale on the left, the panels on the right, packed into a narrow
// card: a lobby place shrinks the teaser to its own width, so every unit
// saved across keeps the degrees and the panels' lines readable.
constexpr double kIconX = -74, kTabX = -64, kDegreeX = -54, kTubeX = -30, kArrowX = -14;
// kBulbY is both the height of the bulb's text and the lower end of the fill, which grows upwards
// from there.
constexpr double kBulbY = 136, kFillWidth = 12;
// A lottery badge moves right with its temperature: at 30 degrees it stands at -8 + 30 * 0.3 = 1.
constexpr double kBadgeX = -8, kBadgePerDegree = 0.3;
// The four panel places lie at y -82, -32, 18 and 68.
constexpr double kPanelX = 48, kFirstPanelY = -82, kPanelGap = 50;
// The lines sit a little low in their panel: the small active badge leans
// over the panel's top right corner, above the title.
constexpr double kPanelTextWidth = 64, kActiveBadgeX = 23, kActiveBadgeY = -18;
constexpr double kPanelTitleY = -8, kPanelFirstLineY = 3, kPanelSecondLineY = 14;
constexpr double kHeaderY = -130, kNextDrawY = 100, kInfoY = 138;

std::string pack(const std::string& name) { return kPack + name; }

}  // namespace

// The base's info button and countdown are switched off because start and buildNextDraw put the
// card's own in their place.
ThermometerSuperTeaser::ThermometerSuperTeaser()
    : SuperTeaserBase({.fixedWidth = kWidth,
                       .fixedHeight = kHeight,
                       .infoButton = false,
                       .countdown = false,
                       .packBackground = pack("super_bg")}) {}

void ThermometerSuperTeaser::requestExtras() {
    // The view is filled from a fresh record only.
    auto release = expectImage();
    // The load can end after the card is gone, so both callbacks hold it weakly.
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    thermometerEventManager->loadEventData(
        [weak, release] {
            // The content is built before release is called, and release is called even when the
            // card no longer exists. The failure path hides the card instead and does not call it.
            if (auto self = std::static_pointer_cast<ThermometerSuperTeaser>(weak.lock())) self->start();
            release();
        },
        [weak] {
            // Nothing to fill the card with: it stays hidden and its frame
            // gives the place back to what stood there.
            engine::log::info("thermometer superteaser: the record did not load, the teaser is taken away");
            if (auto self = weak.lock()) self->hide();
        });
}

void ThermometerSuperTeaser::start() {
    // A load that ends after the view was removed, or a second one for a card already filled,
    // changes nothing.
    if (!view() || view()->isRemoved() || content_) return;
    content_ = kit::_newGrp(view());
    kit::_newImg(content_, pack("header_" + kit::_locale()))->setPosition(kPanelX, kHeaderY);
    // The fill is inserted ahead of the rows, the panels and the countdown.
    buildFill(*content_);
    buildScale(*content_);
    buildPanels(*content_);
    buildNextDraw(*content_);
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    // The button refers to the card weakly; a tap after the card's end does not open the lottery.
    auto button = kit::TouchGroupButton::create(kit::_newImg(pack("super_infobutton")), [weak] {
                      if (weak.lock()) thermometerEventManager->showUI();
                  })->view();
    button->setName(kInfoButton);
    button->setPosition(kPanelX, kInfoY);
    content_->insert(button);
}

// Builds one row per temperature, hottest on top: tab, icon, degree, and where they apply an arrow
// and a badge with the number of lots.
void ThermometerSuperTeaser::buildScale(engine::Group& parent) {
    std::vector<json> steps;
    for (const auto& step : thermometerEventManager->getTemperatures()) {
        // A step needs a boolean show field to get a row, but false is enough: the value only
        // selects the icon. buildFill applies the same test.
        if (step.is_object() && jr::field(step, "show").is_boolean()) steps.push_back(step);
    }
    // Sorted from hot to cold; steps of equal temperature keep the order of the data.
    std::stable_sort(steps.begin(), steps.end(), [](const json& a, const json& b) {
        return jr::getNumber(a, "temperature", 0, kContext) > jr::getNumber(b, "temperature", 0, kContext);
    });
    if (steps.size() > kMaxRows) {
        engine::log::info("thermometer superteaser: " + std::to_string(steps.size()) + " steps, the scale shows " +
                          std::to_string(kMaxRows));
        // The list is already sorted, so the coldest steps are the ones cut off.
        steps.resize(kMaxRows);
    }
    rows_.clear();
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const json& step = steps[n];
        const int i = static_cast<int>(n) + 1;
        const double y = kTopRowY + static_cast<double>(n) * kRowGap;
        Row row;
        row.degree = jr::getNumber(step, "temperature", 0, kContext);
        // The tab pictures are numbered downwards: the top row uses tab_15, the next one tab_14.
        row.tab = kit::_newImg(&parent, pack("tab_" + std::to_string(16 - i)));
        row.tab->setPosition(kTabX, y);
        row.icon = kit::_newImg(&parent, ThermometerEventManager::iconImage(step, jr::getBool(step, "show", false, kContext)));
        row.icon->setScale(0.5, 0.5);
        row.icon->setPosition(kIconX, y);
        row.label = kit::Utils::createTextOption(
            &parent, {.text = valueText(jr::field(step, "temperature")) + "°", .size = 10,
                      .font = UiManager::getBoldFont(), .color = "FFFFFF", .x = kDegreeX, .y = y,
                      .shadowColor = std::string("000000"), .shadowAlpha = 0.8});
        if (jr::getBool(step, "active", false, kContext)) {
            // The big arrow marks an active step that has activeItems; an active step without them
            // gets the small one.
            row.big = kit::_isset(step, "activeItems");
            row.arrow = kit::_newImg(&parent, pack(row.big ? "blue_arrow_big" : "blue_arrow_small"));
            row.arrow->setPosition(kArrowX, y);
        } else {
            // Tabs of inactive rows fade out while active ones stay. The delay shrinks by 20 ms
            // per row, 460 ms for the first and 440 ms for the second, so the fading runs from the
            // bottom up.
            tweens()->to(row.tab, {.alpha = 0, .timeMs = 200, .delayMs = 500 - 20 * (i + 1)});
        }
        if (jr::getString(step, "type", {}, kContext) == "lottery") {
            const double count = thermometerEventManager->getLotCount(jr::field(step, "temperature"));
            // A lottery step without lots gets no badge, and its badge and count handles stay
            // null.
            if (count > 0) {
                const double x = kBadgeX + row.degree * kBadgePerDegree;
                row.badge = kit::_newImg(&parent, pack("lose_counter"));
                row.badge->setPosition(x, y);
                row.count = kit::Utils::createTextOption(
                    &parent, {.text = kit::Utils::formatNumber(count), .size = 9, .font = UiManager::getBoldFont(),
                              .color = "FFFFFF", .x = x, .y = y});
            }
        }
        rows_.push_back(std::move(row));
    }
}

// Draws the tube's fill up to the active degree and writes the current temperature on the bulb.
// Without an active degree there is no fill and fillHeight_ stays 0, but the bulb's text is still
// made.
void ThermometerSuperTeaser::buildFill(engine::Group& parent) {
    fillHeight_ = 0;
    const json active = thermometerEventManager->getActiveDegree();
    if (active.is_object()) {
        const double degree = jr::getNumber(active, "temperature", 0, kContext);
        // The active degree's row, counted from the top of the same scale.
        std::vector<double> shown;
        for (const auto& step : thermometerEventManager->getTemperatures()) {
            if (step.is_object() && jr::field(step, "show").is_boolean())
                shown.push_back(jr::getNumber(step, "temperature", 0, kContext));
        }
        std::sort(shown.begin(), shown.end(), std::greater<>());
        const auto at = std::find(shown.begin(), shown.end(), degree);
        // The distance from the top row down to the active one: for the third row it is 2 *
        // kRowGap. A degree that is not in the list counts as one row below the last.
        const double offset = static_cast<double>(at - shown.begin()) * kRowGap;
        // Made without a parent, since its height is needed first to decide whether a fill is
        // shown at all.
        auto fill = kit::_newImg(pack("bar_fill"));
        const double full = fill->height();
        // Each row below the top shortens the fill by one row gap. Every degree except kTopDegree
        // loses kFillTrim as well, and the result cannot fall below 0.
        fillHeight_ = std::max(0.0, full - offset - (degree == kTopDegree ? 0 : kFillTrim));
        if (fillHeight_ > 0) {
            // Clipped from the top, standing on the bulb.
            auto clip = engine::Container::create(&parent, kFillWidth, fillHeight_);
            // Positions are centres. A clip 100 high is placed at 136 - 50 = 86 and spans 36 to
            // 136, so its lower edge stays at kBulbY whatever the height.
            clip->setPosition(kTubeX, kBulbY - fillHeight_ / 2);
            clip->insert(fill);
            // Aligns the lower edges of picture and clip. With a clip of 100 and a picture of 240
            // the picture's centre is at 50 - 120 = -70, its lower edge at 50, which is the clip's
            // own.
            fill->setPosition(0, fillHeight_ / 2 - full / 2);
        } else {
            // The picture was not inserted anywhere, so it is removed explicitly.
            fill->removeSelf();
        }
    }
    // The bulb shows the current temperature, which is read separately from the active degree that
    // sets the fill.
    bulb_ = kit::Utils::createTextOption(
        &parent, {.text = valueText(thermometerEventManager->getCurrentTemperature()) + "°", .size = 12,
                  .font = UiManager::getBoldFont(), .color = "FFFFFF", .x = kTubeX, .y = kBulbY,
                  .shadowColor = std::string("000000"), .shadowAlpha = 0.8});
}

// Builds a panel for each bonus that is set, in the fixed order lottery, payment, booster,
// jackpot.
void ThermometerSuperTeaser::buildPanels(engine::Group& parent) {
    panels_ = {};
    panelTexts_ = {};
    // Held in a local, so it outlives the three entries read out of it below.
    const json items = thermometerEventManager->getActiveItems();
    const json lottery = thermometerEventManager->getActiveLottery();
    const json& payment = jr::field(items, "payment");
    const json& booster = jr::field(items, "xpbooster");
    const json& jackpot = jr::field(items, "jackpot");
    struct Slot {
        bool shown;
        std::string title, first, second;
    };
    // The position in this table is the slot number used by panels_, panelTexts_ and panelLine, so
    // reordering it changes what they refer to. The texts are prepared for unset entries too;
    // shown decides whether they are used.
    const std::array<Slot, 4> slots = {{
        {kit::_isset(lottery), kit::S_("thermometerevent.lottery_title"), kit::S_("thermometerevent.lottery_sup1"),
         kit::S_("thermometerevent.lottery_sub2",
                 {{"value", kit::Utils::formatNumber(jr::getNumber(lottery, "value", 0, kContext))}})},
        {kit::_isset(payment), kit::S_("thermometerevent.shopbonus_title"), kit::S_("thermometerevent.shopbonus_sub1"),
         kit::S_("thermometerevent.shopbonus_percent", {{"percent", valueText(jr::field(payment, "value"))}})},
        {kit::_isset(booster), kit::S_("thermometerevent.levelturbo_title"), kit::S_("thermometerevent.levelturbo_sub1"),
         valueText(jr::field(booster, "value")) + "x"},
        {kit::_isset(jackpot), kit::S_("thermometerevent.jackpots"), kit::S_("thermometerevent.jackpots_sub1"),
         kit::S_("thermometerevent.jackpots_sub2", {{"percent", valueText(jr::field(jackpot, "value"))}})},
    }};
    for (std::size_t n = 0; n < slots.size(); ++n) {
        // A missing bonus leaves its place empty and the others do not move up: the booster panel
        // stands at y 18 even when it is the only one.
        if (!slots[n].shown) continue;
        auto panel = kit::_newGrp(&parent);
        panel->setName("thermometer.superteaser.panel." + std::to_string(n + 1));
        panel->setPosition(kPanelX, kFirstPanelY + static_cast<double>(n) * kPanelGap);
        kit::_newImg(panel, pack("display_small"));
        const auto line = [&panel](const std::string& text, double y, double size, bool bold, const char* colour) {
            return kit::Utils::createTextOption(
                panel.get(), {.text = text, .size = size,
                              .font = bold ? UiManager::getBoldFont() : UiManager::getRegularFont(), .color = colour,
                              .y = y, .shadowColor = std::string("000000"), .shadowAlpha = 0.6,
                              .maxWidth = kPanelTextWidth});
        };
        // The order title, first, second gives the line numbers 0, 1 and 2 that panelLine accepts.
        panelTexts_[n] = {line(slots[n].title, kPanelTitleY, 9, true, "FFFFFF"),
                          line(slots[n].first, kPanelFirstLineY, 8, false, "FFFFFF"),
                          line(slots[n].second, kPanelSecondLineY, 10, true, "FFFF00")};
        auto badge = kit::_newGrp(panel);
        badge->setPosition(kActiveBadgeX, kActiveBadgeY);
        badge->setRotation(12);
        kit::_newImg(badge, pack("active_badge"));
        kit::Utils::createTextOption(badge.get(), {.text = kit::S_("thermometerevent.active"), .size = 6,
                                                   .font = UiManager::getBoldFont(), .color = "FFFFFF",
                                                   .maxWidth = 22});
        // The panel starts enlarged and settles to its normal size after 200 ms; outBack carries
        // it slightly past 1 before it comes to rest.
        panel->setScale(1.2, 1.2);
        tweens()->to(panel, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 200,
                             .easing = engine::easing::outBack});
        panels_[n] = panel;
    }
}

// Puts the caption at y 100 and the running time 13 below it.
void ThermometerSuperTeaser::buildNextDraw(engine::Group& parent) {
    kit::Utils::createTextOption(&parent, {.text = kit::S_("thermometerevent.term_timer"), .size = 6,
                                           .font = UiManager::getBoldFont(), .color = "FFFFFF", .x = kPanelX,
                                           .y = kNextDrawY, .maxWidth = 70});
    nextDraw_ = legacyteaser::textPair(parent, kPanelX, kNextDrawY + 13, 12, "FFFFFF", false);
    nextDraw_->group()->setName("thermometer.superteaser.nextdraw");
    const json next = thermometerEventManager->getNextLotteryDate();
    // A next date that is not a number is passed on as 0.
    legacyteaser::runCountdown(tweens(), view(), nextDraw_, next.is_number() ? next.get<double>() : 0);
}

// Gives an empty string for a slot or line out of range and for a panel that was not built, so
// callers need not know which bonuses are active.
std::string ThermometerSuperTeaser::panelLine(std::size_t slot, std::size_t line) const {
    if (slot >= panelTexts_.size() || line >= 3 || !panelTexts_[slot][line]) return {};
    return panelTexts_[slot][line]->text();
}

std::string ThermometerSuperTeaser::nextDrawText() const { return nextDraw_ ? nextDraw_->text() : std::string(); }
std::string ThermometerSuperTeaser::bulbText() const { return bulb_ ? bulb_->text() : std::string(); }

// Drops the handles and takes nothing off the display itself. With content_ null again, start can
// fill the next view of this object.
void ThermometerSuperTeaser::onDestroy() {
    content_.reset();
    rows_.clear();
    fillHeight_ = 0;
    panels_ = {};
    panelTexts_ = {};
    nextDraw_.reset();
    bulb_.reset();
}
