/*
 * Sells elixir packages and, when the calendar has an offer, a timed booster for jokers. The
 * constructor lays out the rows from the look's measures, and makeRow gives each its button. A tap
 * checks the joker balance, sets busy_ and sends the request through the calendar; the answer
 * arrives in finish, which closes the page or shows the refusal on a message layer. busy_ keeps a
 * second purchase from starting while one is under way, and destroyed_ silences answers and timer
 * ticks after teardown. The booster button doubles as a countdown while a booster runs.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/jokerToElixir/JokerToElixirOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/CalendarText.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// How far the joker icon moves left while the booster button shows its countdown.
constexpr double kIconShift = 12;
constexpr double kBottomRoom = 32;  // from the last row's middle to the window's bottom edge

}  // namespace

// Splits the remaining time for the countdown text: 125 seconds give 2 and "05". Minutes are not
// carried into hours, so 3700 gives 61 and "40". A negative rest counts as 0, which keeps the
// remainder within two digits and inside the buffer.
std::pair<long long, std::string> boosterTimeParts(long long secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    char seconds[8];
    std::snprintf(seconds, sizeof seconds, "%02lld", secondsLeft % 60);
    return {secondsLeft / 60, seconds};
}

JokerToElixirOverlay::JokerToElixirOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params,
                                           JokerExchangeLook look)
    : CalendarSubView(std::move(main), params), look_(std::move(look)) {
    auto* calendar = runningCalendar();
    if (!look_.sound.empty() && soundManager.exists()) {
        soundManager->playSFX(look_.sound, {}, 0, calendar ? calendar->getTheme() : std::string());
    }
    auto bg = kit::_newImg(view(), themeImage(look_.window));
    const double h = bg ? bg->height() : 420;
    const double w = bg ? bg->width() : 430;
    // The window's top and bottom edges, lowered by the look's drop.
    const double top = -h / 2 + look_.windowDrop, bottom = h / 2 + look_.windowDrop;
    if (bg) bg->setY(look_.windowDrop);
    kit::TextOption title{.text = calendarText("j2e_title"), .size = look_.titleSize, .font = FontManager().bold()};
    title.y = top + look_.titleTop;
    // The look's glow decides the title's style: without one it is a bordered text in the theme
    // font, and title_ is not assigned on that path.
    if (look_.titleGlow.empty()) {
        if (calendar) title.font = calendar->getThemeFont();
        view()->insert(
            kit::Utils::createBorderTextOption(title, kit::ColorSpec("FFFFFF"), "F329C2", 1, 0.75)->group());
    } else {
        title.color = kit::ColorSpec("FFFFFF");
        title.glowColor = look_.titleGlow;
        if (look_.titleMargin > 0) title.maxWidth = w - look_.titleMargin;
        title_ = kit::Utils::createTextOption(view().get(), title);
    }

    double y = top + look_.rowTop;
    // The four rows stay in the window: closer together when the window is
    // too short for the theme's step.
    const double step = std::min(look_.rowHeight, (bottom - kBottomRoom - y) / 3);
    const auto offer = calendar ? calendar->getBoosterInfo() : std::nullopt;
    // Without a booster offer the three packages move up into the booster's
    // room, a little past its middle: the band under the title then matches
    // the one under the last row.
    if (!offer) y -= step * 0.7;
    // Without an offer the row has nothing to sell and stays out.
    if (offer) {
        const double hours = offer->hours;
        booster_ = makeRow(y, look_.boosterPicture, offer->jokers,
                           calendarText(hours > 1 ? "j2booster_desc_plural" : "j2booster_desc_singular",
                                {{"amount", wholeText(hours)}}));
        booster_.view->setName("booster");
        // Called once directly, so a booster that is already running shows its time before the
        // timer's first tick.
        updateBoosterButton();
        tweenGroup()->timerId(kBoosterTimer, 1000, [this] { updateBoosterButton(); }, 0);
    }
    y += step;
    for (int n = 1; n <= 3; ++n, y += step) {
        // Amount and price come from the same position n, counted from 1; without a running
        // calendar both fall back to 99.
        const double amount = calendar ? calendar->getJ2EElixirAmountOnPostion(n) : 99;
        const double price = calendar ? calendar->getJ2EJokerPriceOnPostion(n) : 99;
        Row row = makeRow(y, "joker/elexier", price,
                          calendarText(amount > 1 ? "j2e_desc_plural" : "j2e_desc_single", {{"amount", wholeText(amount)}}));
        row.view->setName("package" + std::to_string(n));
        kit::TextOption option{.text = calendarText("j2e_multiplier", {{"amount", wholeText(amount)}}), .size = 14,
                               .font = FontManager().bold()};
        option.x = look_.amountX;
        option.y = look_.amountY;
        option.color = kit::Utils::gradient(look_.amountTop, look_.amountBottom);
        row.amount = kit::Utils::createDropShadowText(option, look_.amountShadow, look_.amountShadowAlpha, 1);
        row.view->insert(row.amount->group());
        // Must follow makeRow and come before the next one: makeRow takes the package number from
        // the size of packages_, and tapPackage later uses that number to find the row's price.
        packages_.push_back(std::move(row));
    }
    // The look chooses between the base's close button and one fixed to the window's top right
    // corner; the early return keeps the page from getting both.
    if (!look_.closeOnWindow) {
        showCloseButton([this] { close(true); }, true);
        return;
    }
    auto closeImage = kit::_newImg(view(), themeImage("btn_close"));
    closeImage->setName("dbc.joker.close");
    closeImage->setPosition(w / 2 - 10, top + 10);
    closeImage->setHitTestable(true);
    // Built in the constructor, before a weak handle exists: the image goes with the view.
    closeImage->addTapListener([this](const engine::TapEvent&) {
        if (!destroyed_) close();
        return true;
    });
}

// Builds one row: picture, description and a price button. The booster row is recognised by its
// picture alone, so a look's booster picture must differ from the one the packages use. The caller
// stores the returned row, and the booster's label and icon are changed later through it.
JokerToElixirOverlay::Row JokerToElixirOverlay::makeRow(double y, const std::string& picture, double price,
                                                        const std::string& description) {
    Row row;
    row.price = price;
    row.view = kit::_newGrp(view());
    row.view->setY(y);
    const bool isBooster = picture == look_.boosterPicture;
    auto icon = kit::_newImg(row.view, themeImage(picture));
    // A currency disc makes room for its amount label under it.
    icon->setPosition(look_.iconX, isBooster ? 0 : look_.iconY);
    if (isBooster) icon->setScale(look_.boosterScale, look_.boosterScale);
    kit::TextOption desc{.text = description, .size = look_.descriptionSize, .font = look_.descriptionFont};
    desc.x = look_.descriptionX;
    desc.maxAreaWidth = look_.descriptionWidth;
    if (!look_.textGlow.empty()) desc.glowColor = look_.textGlow;
    row.description = kit::Utils::createTextOption(row.view.get(), desc);
    auto content = kit::_newGrp();
    // On a plate 120 wide the label may take 72 around -16, thus from -52 to 20, and the joker
    // icon is centred at 42. A wider plate gives the label all of the extra width.
    auto back = kit::_newImg(content, themeImage("joker/btn"));
    const double w = back ? back->width() : 120;
    // The label fills the plate left of the joker icon at its right end.
    kit::TextOption label{.text = calendarText("j2e_purchase_btn_text", {{"joker", wholeText(price)}}),
                          .size = look_.priceSize,
                          .font = FontManager().bold(),
                          .maxWidth = w - 48};
    label.x = -16;
    if (!look_.textGlow.empty()) label.glowColor = look_.textGlow;
    row.label = kit::Utils::createTextOption(content.get(), label);
    row.icon = kit::_newGrp(content);
    kit::_newImg(row.icon, themeImage("joker/joker"))->setScale(0.8, 0.8);
    // Kept as the icon's resting place, to which updateBoosterButton returns it after the
    // countdown. Each row uses the same plate picture, so each sets the same value.
    iconX_ = w / 2 - 18;
    row.icon->setX(iconX_);
    // Captured by value, so the button keeps its number while packages_ grows. The booster row
    // gets a number too, but neither its tap nor its name uses it.
    const int n = static_cast<int>(packages_.size()) + 1;
    auto button = kit::Interface::createTouchButton(row.view.get(), content, [this, isBooster, n] {
        if (isBooster) return tapBooster();
        tapPackage(n);
    });
    row.button = button.view;
    row.button->setName(isBooster ? "dbc.joker.booster" : "dbc.joker.package" + std::to_string(n));
    row.button->setX(look_.buttonX);
    return row;
}

// Sets the label's size, its text and the icon's place in both branches, so the button can change
// from price to countdown and back at any tick. While time is left the icon makes room for the
// text, for example from 42 to 30.
void JokerToElixirOverlay::updateBoosterButton() {
    if (destroyed_ || !booster_.view) return;
    const auto* calendar = runningCalendar();
    const auto left = calendar ? calendar->getActiveBoosterInfo() : std::nullopt;
    if (left) {
        const auto [minutes, seconds] = boosterTimeParts(*left);
        booster_.label->setFontSize(look_.timeSize);
        booster_.label->setText(calendarText("booster_time", {{"minutes", minutes}, {"seconds", seconds}}));
        booster_.icon->setX(iconX_ - kIconShift);
    } else {
        booster_.label->setFontSize(look_.priceSize);
        booster_.label->setText(calendarText("j2e_purchase_btn_text", {{"joker", wholeText(booster_.price)}}));
        booster_.icon->setX(iconX_);
    }
}

// Besides answering, this opens the bailout overlay when the jokers fall short, so callers simply
// return on false. It runs before busy_ is set, and a refused tap therefore leaves the buttons
// usable.
bool JokerToElixirOverlay::enoughJokers(double price) {
    // Exactly the price is enough.
    if (dataManager->getJackpotJoker() >= price) return true;
    if (uiManager.exists()) uiManager->showOverlay(kBailout, {}, {}, {.ignoreBlock = true});
    return false;
}

void JokerToElixirOverlay::tapBooster() {
    auto* calendar = runningCalendar();
    // A running booster blocks another purchase: its button then shows the time left and a tap
    // does nothing.
    if (destroyed_ || busy_ || !calendar || calendar->getActiveBoosterInfo()) return;
    if (!enoughJokers(booster_.price)) return;
    // Set before the request goes out, so that a callback arriving at once clears the flag instead
    // of being overwritten by it.
    busy_ = true;
    // The answer may arrive after the page is gone. A weak handle does not keep the page alive,
    // and once the page is released the lock yields null and the callback does nothing.
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    // The server's booster contract takes 1 as its joker amount.
    calendar->doJ2BoosterExchange(
        1,
        [weak](bool ok, const std::string& message) {
            if (auto self = std::static_pointer_cast<JokerToElixirOverlay>(weak.lock())) self->finish(ok, message);
        },
        [weak] {
            // This path shows no notice and leaves the page open; it just frees the buttons for
            // another try.
            if (auto self = std::static_pointer_cast<JokerToElixirOverlay>(weak.lock())) self->busy_ = false;
        });
}

void JokerToElixirOverlay::tapPackage(int n) {
    auto* calendar = runningCalendar();
    if (destroyed_ || busy_ || !calendar) return;
    const double price = package(n).price;
    if (!enoughJokers(price)) return;
    busy_ = true;
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    // The request carries the price and not the package number, so the price is what tells the
    // calendar which exchange is meant.
    calendar->doJ2EExchange(
        price,
        [weak](bool ok, const std::string& message) {
            if (auto self = std::static_pointer_cast<JokerToElixirOverlay>(weak.lock())) self->finish(ok, message);
        },
        [weak] {
            if (auto self = std::static_pointer_cast<JokerToElixirOverlay>(weak.lock())) self->busy_ = false;
        });
}

// Ends a purchase for booster and packages alike. The destroyed_ test is needed besides the weak
// handle, because a page can be torn down while something still holds it.
void JokerToElixirOverlay::finish(bool ok, const std::string& message) {
    if (destroyed_) return;
    busy_ = false;
    if (ok) return close(true);
    // A refusal keeps the page and tells why.
    engine::log::info("dbc: the joker exchange was refused: " + message);
    auto make = calendarModules().find<modules::LayerMake>("components.theme.InfoLayerClass");
    if (!make) return;
    // A second refusal replaces the first layer, so notices do not pile up.
    if (refusal_) refusal_->destroy();
    LayerContent content;
    content.subTitle = message;
    content.confirmText = calendarText("understood");
    content.darkener = true;
    refusal_ = make(tweenGroup(), std::move(content));
    if (refusal_) refusal_->coverPage(*view());
}

// The flag goes up first, so whatever the teardown sets off finds the page already marked as gone.
// The refusal layer is taken down before the base clears the view it was laid over.
void JokerToElixirOverlay::destroy() {
    destroyed_ = true;
    if (refusal_) refusal_->destroy();
    CalendarSubView::destroy();
}

std::shared_ptr<CalendarSubView> makeJokerToElixir(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<JokerToElixirOverlay>(std::move(main), params);
}

// For a theme with its own measures, pictures and sound; the exchange logic stays the same.
std::shared_ptr<CalendarSubView> makeJokerToElixirWith(std::weak_ptr<CalendarHost> main, const nlohmann::json& params,
                                                   JokerExchangeLook look) {
    return CalendarSubView::make<JokerToElixirOverlay>(std::move(main), params, std::move(look));
}

}  // namespace dbc
