#include "src/view/transaction-history/components/transferListItem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/display/TextMetrics.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/realVuzidiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace transferListItem {

namespace {

constexpr double kDateGap = 10, kMostMoney = 1e12;

// A text as sent or a whole number in its digits; one no screen shows (a
// number in exponent form, a run of digits, a fraction) shows nothing.
std::string asSent(const nlohmann::json& value) { return engine::json::shownText(value, "transfer"); }

// Every amount with its two cents, in the player's locale ("49,00",
// "4,50", "1.234,99"), so the column's amounts line up in one form.
std::string centsText(double money) {
    const auto cents = static_cast<std::int64_t>(std::llround(std::fabs(money) * 100));
    const std::string sign = money < 0 ? "-" : "";
    return sign + kit::Utils::formatNumber(static_cast<double>(cents / 100)) +
           kit::Utils::separatorsFor(kit::_locale()).decimal + fmt::format("{:02d}", cents % 100);
}

// A number is money of the real-money wallet, with its currency ("19,99 €");
// the server's own text stays as sent.
std::string amountOf(const nlohmann::json& value) {
    if (!value.is_number()) return asSent(value);
    const double money = value.get<double>();
    if (!std::isfinite(money)) return {};
    // No wallet holds such an amount, and a deposit or payout is never below
    // zero: a broken row, which shows no amount rather than a row of digits,
    // an exponent or a minus.
    if (money < 0 || money >= kMostMoney) {
        engine::log::once(engine::log::Level::Warn, "transfer:amount",
                          "transfer list: an amount beyond any wallet is not shown");
        return {};
    }
    const std::string currency = realVuzidiManager.exists() ? realVuzidiManager->getCurrencyType() : std::string();
    return centsText(money) + (currency.empty() ? "" : " " + currency);
}

double lane(double own, double cap) { return own > 0 ? std::min(own, cap) : cap; }

constexpr double kDateSize = 12;

double dateLaneOf(const Style& style) {
    return std::min(lane(style.dateLane, style.maxTextWidth), style.textPosTrans - style.textPosDate - kDateGap);
}

}  // namespace

double dateSizeFor(const std::vector<Row>& rows, const Style& style) {
    const double room = dateLaneOf(style);
    if (room <= 0) return kDateSize;
    engine::TextStyle measured;
    measured.font = FNT->zentrixBold();
    measured.fontSize = kDateSize;
    double widest = 0;
    std::set<std::string> seen;
    for (const auto& row : rows) {
        if (!seen.insert(row.date).second) continue;
        widest = std::max(widest, engine::textMetrics().measure(row.date, measured).width);
    }
    return widest > room ? kDateSize * room / widest : kDateSize;
}

Row createDataVo(std::string date, std::string transActionId, std::string state, std::string amountText,
                 std::int64_t timeStamp) {
    return {std::move(date), std::move(transActionId), std::move(state), std::move(amountText), timeStamp};
}

Row fromTransaction(const nlohmann::json& transaction) {
    const nlohmann::json& stamp = engine::json::field(transaction, "timestamp");
    const std::int64_t time = stamp.is_number() ? engine::json::wholeNumber(stamp.get<double>(), 0, engine::json::range::kTimeMs, "transfer:timestamp") : 0;
    return createDataVo(kit::Utils::timeToDateReadable(time).readable, asSent(engine::json::field(transaction, "id")),
                        asSent(engine::json::field(transaction, "status")),
                        amountOf(engine::json::field(transaction, "amount")), time);
}

Style createStyleVo(double textPosDate, double textPosTrans, double textPosState, double amountPos,
                    double maxTextWidth) {
    return {textPosDate, textPosTrans, textPosState, amountPos, maxTextWidth};
}

std::shared_ptr<Item> Item::init(const Row& row, const Style& style) { return std::make_shared<Item>(row, style); }

Item::Item(const Row& row, const Style& style) : view_(kit::_newGrp()) {
    const auto column = [&](const std::string& text, const std::string& font, double size, const char* color,
                            double x, bool right, double width) {
        // One line per row: a text longer than its lane shrinks into it, as a
        // wrapped one would run into the next row.
        kit::Utils::createTextOption(view_.get(), {.text = text, .size = size, .font = font, .color = color, .x = x,
                                                   .shadowColor = "000000", .shadowSizeY = 0, .maxWidth = width,
                                                   .align = right ? "right" : "left", .anchorX = right ? 1.0 : 0.0});
    };
    // The dates take the list's one size, at which the widest ends before the
    // id column starts; the lane still holds a date the size missed.
    column(row.date, FNT->zentrixBold(), style.dateSize > 0 ? style.dateSize : kDateSize, "F5A800", style.textPosDate,
           false, dateLaneOf(style));
    column(row.transActionId, FNT->zentrixBoldItalic(), 10, "ffffff", style.textPosTrans, false,
           lane(style.transLane, style.maxTextWidth));
    column(row.state.empty() ? std::string() : kit::S_("transaction_history.state_" + row.state),
           FNT->zentrixBoldItalic(), 10, "ffffff", style.textPosState, false, lane(style.stateLane, style.maxTextWidth));
    column(row.amountText, FNT->zentrixBold(), 12, "F5A800", style.amountPos, true,
           lane(style.amountLane, style.maxTextWidth));
}

void Item::destroy() { view_->removeSelf(); }

}  // namespace transferListItem
