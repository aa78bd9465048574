#include "src/view/transaction-history/components/transferListItem.h"

#include <optional>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace transferListItem {

namespace {

constexpr double kDateGap = 5;

// A number or a text exactly as sent; anything else shows nothing.
std::string asSent(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return {};
}

}  // namespace

Row createDataVo(std::string date, std::string transActionId, std::string state, std::string amountText,
                 std::int64_t timeStamp) {
    return {std::move(date), std::move(transActionId), std::move(state), std::move(amountText), timeStamp};
}

Row fromTransaction(const nlohmann::json& transaction) {
    const nlohmann::json& stamp = engine::json::field(transaction, "timestamp");
    const std::int64_t time = stamp.is_number() ? engine::json::wholeNumber(stamp.get<double>(), 0, engine::json::range::kTimeMs, "transfer:timestamp") : 0;
    return createDataVo(kit::Utils::timeToDateReadable(time).readable, asSent(engine::json::field(transaction, "id")),
                        asSent(engine::json::field(transaction, "status")),
                        asSent(engine::json::field(transaction, "amount")), time);
}

Style createStyleVo(double textPosDate, double textPosTrans, double textPosState, double amountPos,
                    double maxTextWidth) {
    return {textPosDate, textPosTrans, textPosState, amountPos, maxTextWidth};
}

std::shared_ptr<Item> Item::init(const Row& row, const Style& style) { return std::make_shared<Item>(row, style); }

Item::Item(const Row& row, const Style& style) : view_(kit::_newGrp()) {
    const auto column = [&](const std::string& text, const std::string& font, double size, const char* color,
                            double x, bool right, std::optional<double> fit = std::nullopt) {
        kit::Utils::createTextOption(view_.get(), {.text = text, .size = size, .font = font, .color = color, .x = x,
                                                   .shadowColor = "000000", .shadowSizeY = 0, .maxWidth = fit,
                                                   .maxAreaWidth = style.maxTextWidth,
                                                   .align = right ? "right" : "left", .anchorX = right ? 1.0 : 0.0});
    };
    // A long date is shrunk to end before the id column starts.
    column(row.date, FNT->zentrixBold(), 12, "F5A800", style.textPosDate, false,
           style.textPosTrans - style.textPosDate - kDateGap);
    column(row.transActionId, FNT->zentrixBoldItalic(), 10, "ffffff", style.textPosTrans, false);
    column(row.state.empty() ? std::string() : kit::S_("transaction_history.state_" + row.state),
           FNT->zentrixBoldItalic(), 10, "ffffff", style.textPosState, false);
    column(row.amountText, FNT->zentrixBold(), 12, "F5A800", style.amountPos, true);
}

void Item::destroy() { view_->removeSelf(); }

}  // namespace transferListItem
