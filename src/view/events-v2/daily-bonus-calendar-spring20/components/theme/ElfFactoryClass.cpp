/*
 * Builds the factory panel from pictures, texts and a masked bar, then keeps it current from the
 * running calendar. The constructor lays out the parts the options ask for and starts a one-second
 * timer. Each tick runs refresh, which moves the bar through setProgress and rewrites the texts
 * through showFigures. Parts switched off stay null, and the later steps test for that. The tween
 * group is usually the host's, so the destructor stops only the panel's own timer and tween.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/ElfFactoryClass.h"

#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SlidingTiles.h"
#include "src/view/premiumshop/manager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// The caption's middle above the box's top edge: half its line and a little air.
constexpr double kCaptionAboveBox = 8;

// Without a running calendar the key itself is shown, so the panel can still be built.
std::string text(const std::string& key) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key) : key;
}

std::string whole(double value) { return std::to_string(engine::json::wholeNumber(std::floor(value), 0, engine::json::range::kSignedAmount)); }

// As the server gives it: 36 as "36", 36.5 as "36.5".
// In plain digits with the decimals it has (at most six), never in
// exponent form.
std::string asGiven(double value) {
    // Trailing zeros are cut only as far as the dot, so those of the whole part survive: 100
    // becomes "100.000000", then "100.", then "100". 36.5 becomes "36.500000" and stops at "36.5".
    std::string text = fmt::format("{:.6f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Clips a group to the bar's shape. Without an asset manager or the mask picture the group stays
// unclipped. Dividing by the mask's own scale evens out its resolution: a mask of scale 0.5 is
// applied at 0.25 / 0.5 = 0.5.
void maskBar(engine::DisplayObject& group) {
    if (!assetManager.exists()) return;
    const auto mask = assetManager->getAssetMask(themeImage("cookiefactory/bar_mask"));
    if (!mask || !mask->applyTo(group, 0.25 / mask->scale)) return;
    engine::setMaskY(group, -1);
}

}  // namespace

ElfFactory::ElfFactory(std::weak_ptr<CalendarHost> parent) : ElfFactory(std::move(parent), Options{}) {}

ElfFactory::ElfFactory(std::weak_ptr<CalendarHost> parent, Options options)
    : view_(kit::_newGrp()), options_(options) {
    // The host is held weakly throughout, so the panel does not keep it alive. When it is already
    // gone, the panel runs on a tween group of its own.
    const auto host = parent.lock();
    tweenGroup_ = host ? host->tweenGroup() : nullptr;
    if (!tweenGroup_) tweenGroup_ = TweenGroup::create();
    view_->setName("calendar.factory");

    kit::_newImg(view_, themeImage("tree"))->setScale(0.5, 0.5);
    kit::_newImg(view_, themeImage("calendar/elf/bg"));
    auto wood = kit::_newImg(view_, themeImage("calendar/elf/bg_wood"));
    auto area = engine::Rect::create(view_.get(), 0, 0, wood->width(), 125);
    area->setName("calendar.factory.area");
    area->setAlpha(0);
    area->setHitTestable(true);  // invisible, yet it takes the taps
    area->addTouchListener([](const engine::TouchEvent&) { return true; });
    // The tap counts as handled even when the host has gone and no overlay can open.
    area->addTapListener([parent](const engine::TapEvent&) {
        if (auto owner = parent.lock()) owner->showOverlay("cookiefactory", {{"day", 1}});
        return true;
    });
    hitArea_ = area;
    if (options_.elfCounter) addElfCounter();

    auto storage = kit::_newGrp(view_);
    auto box = kit::_newImg(storage, themeImage("calendar/elf/cookie_box"));
    // The box is drawn at half size, so the caption's offset halves the height too: a box 80 high
    // gives -80 * 0.5 / 2 - 8 = -28.
    box->setScale(0.5, 0.5);
    kit::TextOption caption;
    caption.text = text("storage_space");
    caption.font = FontManager().bold();
    caption.size = 10;
    // Above the box, clear of the cookies heaped on its top.
    caption.y = -box->height() * 0.5 / 2 - kCaptionAboveBox;
    kit::Utils::createTextOption(storage.get(), caption);
    // This text starts empty at the box's origin; showFigures writes the "stored/capacity" line
    // into it.
    kit::TextOption line;
    line.font = FontManager().bold();
    line.size = 12;
    if (options_.boxTextMaxWidth) line.maxWidth = *options_.boxTextMaxWidth;
    fillText_ = kit::Utils::createTextOption(storage.get(), line);

    auto bar = kit::_newGrp(view_);
    // Narrower than the board, so its end and the cookie on it keep clear
    // of the board's frame line.
    bar->setScale(0.62, 0.62);
    bar->setY(36);
    kit::_newImg(bar, themeImage("cookiefactory/bar_bg"));
    // Two nested groups make the fill: outer stays in place and its mask bounds what is seen,
    // while inner_ slides beneath it to show the progress.
    auto outer = kit::_newGrp(bar);
    inner_ = kit::_newGrp(outer);
    // Either kind of fill sits in inner_, so setProgress moves both in the same way.
    if (options_.tiledFill) {
        tiles_ = std::make_unique<SlidingTiles>(tweenGroup_, inner_);
    } else {
        auto stretched = kit::_newImg(inner_, themeImage("cookiefactory/bar_fill"));
        stretched->setWidth(stretched->width() * 15.5);
    }
    maskBar(*outer);
    maskBar(*inner_);
    // Over the bar's right end, yet inside the wooden board's frame.
    auto cookie = kit::_newImg(bar, themeImage("cookiefactory/cookie"));
    cookie->setX(73);

    kit::TextOption perHour;
    const auto* calendar = runningCalendar();
    perHour.font = calendar ? calendar->getThemeFont() : perHour.font;
    perHour.size = 16;
    perHour.maxWidth = 60;
    perHour.align = "left";
    // Anchored at its left end, the line grows to the right from x 0 and leaves the space on its
    // left to the small cookie at -14.
    perHour.anchorX = 0;
    // Under the board's frame line, clear of the countdown inside it.
    perHour.y = 77;
    secondLine_ = kit::Utils::createTextOption(view_.get(), perHour);
    if (options_.smallCookie) {
        auto small = kit::_newImg(view_, themeImage("cookiefactory/cookie_small"));
        small->setPosition(-14, perHour.y);
    }
    if (options_.countdown) {
        kit::TextOption left;
        // A placeholder that showFigures replaces at the end of the constructor; it remains only
        // while no calendar runs.
        left.text = "00:00";
        left.font = FontManager().bold();
        left.size = 12;
        left.y = 50;
        countdown_ = kit::Utils::createTextOption(view_.get(), left);
    }

    auto face = kit::_newGrp();
    kit::_newImg(face, themeImage("calendar/elf/shop_btn"));
    kit::TextOption shop;
    shop.text = text("label_shop");
    shop.size = 15;
    shop.maxWidth = 46;
    kit::Utils::createTextOption(face.get(), shop);
    auto link = kit::Interface::createTouchButton(view_.get(), face, [] {
        if (premiumShopManager.exists()) premiumShopManager->show();
    });
    shopLink_ = link.view;
    shopLink_->setName("calendar.factory.shop");
    shopTouch_ = link.button;
    shopLink_->setY(100);

    // The bar starts empty and first moves on the timer's first tick, a second later. The texts
    // are filled at once by showFigures.
    inner_->setX(kEmptyFillX);
    setProgress(0);
    showFigures();
    std::weak_ptr<engine::Group> shown = view_;
    refreshTimer_ = tweenGroup_->timer(1000, [this, shown] {
        // The panel removes its view when it goes, so a shown view means a live panel.
        if (auto view = shown.lock(); view && !view->isRemoved()) refresh();
    }, 0);
}

// Creates levelText_, which stays null in a panel without the counter.
void ElfFactory::addElfCounter() {
    auto counter = kit::_newGrp(view_);
    // At the wood panel's upper left, clear of its frame line.
    counter->setPosition(-43, -39);
    kit::_newImg(counter, themeImage("calendar/elf/elf_counter"));
    kit::TextOption word;
    word.text = "Elfen";  // a fixed word, in every language
    word.font = FontManager().bold();
    word.size = 10;
    word.y = -8;
    kit::Utils::createTextOption(counter.get(), word);
    kit::TextOption level;
    level.font = FontManager().bold();
    level.size = 14;
    level.y = 8;
    levelText_ = kit::Utils::createTextOption(counter.get(), level);
}

// Returns a reference in both cases, so the empty list is static and outlives the call. A list of
// real tiles lives only as long as the panel.
const std::vector<std::shared_ptr<engine::DisplayObject>>& ElfFactory::fillTiles() const {
    static const std::vector<std::shared_ptr<engine::DisplayObject>> none;
    return tiles_ ? tiles_->tiles_ : none;
}

ElfFactory::~ElfFactory() {
    // The timer goes first, so that no refresh can reach a panel being taken apart. The tiles
    // follow while inner_, the group they were built on, still stands.
    tweenGroup_->stopTimer(refreshTimer_);
    tiles_.reset();
    tweenGroup_->cancel(inner_);
    if (shopTouch_) shopTouch_->destroy();
    view_->removeSelf();
}

// Slides the fill from -85 at 0 to 0 at 1: a value of 0.25 gives -85 + 21.25 = -63.75. The value
// is not clamped here. The running glide is cancelled first, so that two tweens never pull inner_
// to different places.
void ElfFactory::setProgress(double value) {
    tweenGroup_->cancel(inner_);
    tweenGroup_->to(inner_, {.x = kEmptyFillX - kEmptyFillX * value, .timeMs = 400, .easing = engine::easing::inOutQuad});
}

void ElfFactory::setValueText(double perHour) {
    // A production outside an amount's range leaves the line empty.
    const auto held = engine::json::numberInRange(perHour, engine::json::range::kAmount, "dbc:amountPerHour");
    secondLine_->setText(held ? asGiven(*held) + text("per_hour") : std::string());
}

void ElfFactory::updateFillText(const std::string& line) { fillText_->setText(line); }

// The calendar gives the progress in percent: 45 becomes 0.45 and sends the fill to -46.75. With
// no running calendar the bar and texts keep their last state.
void ElfFactory::refresh() {
    const auto* calendar = runningCalendar();
    if (!calendar) return;
    setProgress(static_cast<double>(calendar->getSecondaryProgress()) / 100);
    showFigures();
}

// Writes the texts only and leaves the bar alone, which lets the constructor call it before the
// first tick.
void ElfFactory::showFigures() {
    const auto* calendar = runningCalendar();
    if (!calendar) return;
    setValueText(calendar->getAmountPerHour());
    if (levelText_) levelText_->setText(std::to_string(calendar->getElfLevel()));
    if (countdown_) countdown_->setText(calendar->getTimeToNextSecondaryAsString());
    // The capacity is rounded down: 3 stored with a capacity of 10.8 reads "3/10".
    updateFillText(std::to_string(calendar->getSecondaryAmount()) + "/" +
                   whole(calendar->getSecondaryStackCapacity()));
}

}  // namespace dbc
