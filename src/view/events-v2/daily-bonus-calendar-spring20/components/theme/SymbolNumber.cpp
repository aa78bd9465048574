/*
 * Draws a raffle number as a row of symbol pictures. The array splits the number into one stored
 * value per place, and place creates the symbol for a position and sets its value, at once or by a
 * timer. values_ and symbols_ are parallel, with position 1 at index 0. Both the row and its
 * symbols can come from the running calendar's module registry, with the classes here as the
 * fallback.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SymbolNumber.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

constexpr double kSymbolWidth = 21;
constexpr std::int64_t kStepMs = 100;

// Accepts 3 or 3.0 and rejects 2.5; NaN fails as well, because it never equals its own floor.
std::optional<double> wholeOf(const nlohmann::json& value) {
    const auto number = jsonvalues::toNumber(value);
    if (!number || std::floor(*number) != *number) return std::nullopt;
    return number;
}

}  // namespace

SymbolNumber::SymbolNumber(const std::shared_ptr<TweenGroup>& tweenGroup)
    : tweenGroup_(tweenGroup ? tweenGroup->createSubTweenGroup() : TweenGroup::create()), view_(kit::_newGrp()) {}

void SymbolNumber::set(const nlohmann::json& number) {
    tweenGroup_->cancelAll();
    // The old symbol goes before the new value is checked, so an invalid value clears the place. A
    // value of 7 shows the picture "symbol_8_active".
    if (symbol_) symbol_->removeSelf();
    symbol_.reset();
    const auto v = wholeOf(number);
    if (!v || *v < 0 || *v > 8) return;
    symbol_ = kit::_newImg(view_, themeImage("lotterie/raffle_ticket_symbols/symbol_" +
                                             std::to_string(static_cast<int>(*v) + 1) + "_active"));
    symbol_->setScale(0.7, 0.7);
    symbol_->toBack();
}

SymbolNumberArray::SymbolNumberArray(const nlohmann::json& numberStr, const std::shared_ptr<TweenGroup>& tweenGroup,
                                     double extraPadding, bool noDelay, const std::string& ticketImage)
    : tweenGroup_(tweenGroup ? tweenGroup : TweenGroup::create()),
      view_(kit::_newGrp()),
      step_(kSymbolWidth + extraPadding),
      noDelay_(noDelay) {
    // Text is taken as it stands, so "0123" keeps its leading zero; a number such as 123 is
    // written out as "123", and null gives an empty row.
    const std::string text = numberStr.is_string() ? numberStr.get<std::string>()
                             : numberStr.is_null() ? std::string()
                                                   : numberStr.dump();
    for (std::size_t i = 0; i < std::min(text.size(), kMaxPlaces); ++i) values_.emplace_back(std::string(1, text[i]));
    auto ticket = kit::_newImg(view_, themeImage(ticketImage));
    ticket->setScale(0.7, 0.7);
    ticket->setX(5);
    reset();
}

void SymbolNumberArray::reset() {
    // Timers of the previous drawing are cancelled before its symbols are dropped. The fresh
    // content group also starts from x 0, so the centring shift below does not add up over
    // repeated resets.
    if (drawGroup_) drawGroup_->cancelAll();
    drawGroup_ = tweenGroup_->createSubTweenGroup();
    if (content_) content_->removeSelf();
    content_ = kit::_newGrp(view_);
    symbols_.clear();
    for (std::size_t i = 1; i <= values_.size(); ++i) place(i, !noDelay_);
    content_->setX(content_->x() - content_->width() / 2);
}

void SymbolNumberArray::place(std::size_t index, bool delay) {
    if (index > symbols_.size()) {
        // Growing can leave gaps: setting position 5 in a row of 3 makes both lists 5 long and
        // leaves position 4 without a symbol.
        symbols_.resize(index);
        values_.resize(std::max(values_.size(), index));
    }
    auto& symbol = symbols_[index - 1];
    if (!symbol) {
        // Each symbol is the running calendar's own ("components.theme.SymbolNumber").
        if (const auto make = calendarModules().find<modules::SymbolNumberMake>("components.theme.SymbolNumber"))
            symbol = make(drawGroup_);
        if (!symbol) symbol = std::make_shared<SymbolNumber>(drawGroup_);
        // Without extra padding, position 3 sits at x 63.
        symbol->view()->setX(static_cast<double>(index) * step_);
        content_->insert(symbol->view());
    }
    const nlohmann::json value = values_[index - 1];
    if (!delay) return symbol->set(value);
    std::weak_ptr<SymbolNumber> weak = symbol;
    // Position 1 waits 0 ms and position 3 waits 200 ms. The weak pointer lets a symbol that has
    // been dropped meanwhile go unset.
    drawGroup_->timer(static_cast<std::int64_t>(index - 1) * kStepMs, [weak, value] {
        if (auto shown = weak.lock()) shown->set(value);
    });
}

void SymbolNumberArray::setNumber(std::size_t index, const nlohmann::json& number, bool delay) {
    if (index == 0 || index > kMaxPlaces) return;
    if (index <= symbols_.size() && symbols_[index - 1]) {
        // Values are compared as numbers, so replacing "7" with 7 changes nothing, and two values
        // that are both not numbers count as equal.
        if (jsonvalues::toNumber(values_[index - 1]) == jsonvalues::toNumber(number)) return;
    }
    if (index > values_.size()) values_.resize(index);
    values_[index - 1] = number;
    place(index, delay);
}

std::unique_ptr<SymbolNumberArray> makeSymbolRow(const nlohmann::json& numberStr,
                                                 const std::shared_ptr<TweenGroup>& tweenGroup, double extraPadding,
                                                 bool noDelay, const std::string& ticketImage) {
    if (const auto make = calendarModules().find<modules::SymbolNumberArrayMake>("components.theme.SymbolNumberArray")) {
        // A registered maker may also return null, and then the class here is used.
        if (auto row = make(numberStr, tweenGroup, extraPadding, noDelay, ticketImage)) return row;
    }
    return std::make_unique<SymbolNumberArray>(numberStr, tweenGroup, extraPadding, noDelay, ticketImage);
}

}  // namespace dbc
