/*
 * Draws one line of the personal-jackpot history from two json objects, the jackpot and its
 * transfer. A static factory builds the whole row in one go and lays it out on the five x
 * positions the caller passes. The two helpers in the unnamed namespace turn a raw lucky number
 * into text and put an amount, with or without a chip icon, on its column. The row keeps nothing
 * of the json, so a changed payout needs a new row; destroy() takes the old one off the display.
 */
#include "src/view/profile/components/pjpElement.h"

#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPData.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/profile/profileText.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kPjpElementContext = "pjpHistoryRow";
constexpr double kTextSize = 10;

// A lucky number as the jackpot reads it (a number or a text of one); one
// below zero or beyond the jackpot's numbers is left out of the row.
std::optional<std::string> numberText(const json& n) {
    const auto number = pjpdata::luckyNumber(n);
    // The sign is tested along with the missing value: -3 gives nullopt too, and the loop in
    // init() then skips the entry without leaving a gap.
    if (!number || *number < 0) {
        engine::log::once(engine::log::Level::Warn, "profile.pjp.number", "profile: a lucky number out of range is left out");
        return std::nullopt;
    }
    return kit::Utils::formatNumber(*number);
}

// The amount through the jackpot's price format; a chip icon follows it
// when the jackpot has no currency symbol.
void amount(engine::Group& row, double x, const std::string& amountText, const std::string& symbol,
            const std::string& colour) {
    auto group = kit::_newGrp(&row);
    group->setX(x);
    auto text = kit::Utils::createTextOption(
        group.get(), {.text = PJPManager->formatPrice(amountText, symbol), .size = kTextSize, .color = colour});
    if (!symbol.empty()) return;
    auto chip = kit::_newImg(group, "common-v2/chip");
    chip->setScale(0.5, 0.5);
    const double w = text->group()->width();
    // Text and icon move in opposite directions so that the pair, not the text alone, is centred
    // on x. With a chip width of 20 and a text 40 wide, the text goes to -6 and the chip to 21.
    text->group()->setX(-chip->width() * 0.25 - 1);
    chip->setX(w / 2 + 1);
}

}  // namespace

std::shared_ptr<PjpElement> PjpElement::init(int index, const Columns& positions, const json& jackpot,
                                             const json& transfer) {
    auto row = std::make_shared<PjpElement>();
    row->tween_ = TweenGroup::create();
    row->view_ = kit::_newGrp();
    row->view_->setName("profile.pjp.row." + std::to_string(index));
    auto& view = *row->view_;
    // The plate spans the row: five equal columns over its width less 60 (see the tab).
    auto cell = kit::_newImg(row->view_, "personaljackpots/profile/cell");
    cell->setName("profile.pjp.plate");
    // The first and last column centres are four steps apart, so 5/4 of that distance covers all
    // five columns. Columns 80 apart give 320 * 5 / 4 + 60 = 460.
    const double rowWidth = (positions[4] - positions[0]) * 5 / 4 + 60;
    // A plate picture without a width keeps its own scale, which avoids dividing by zero.
    if (cell->width() > 0 && rowWidth > 0) cell->setXScale(rowWidth / cell->width());

    const std::string currency = jr::getString(jackpot, "currency", "", kPjpElementContext);
    // Anything but "chips", a missing currency included, gets the euro icon.
    kit::_newImg(row->view_, currency == "chips" ? "personaljackpots/profile/jackpot_chips"
                                                 : "personaljackpots/profile/jackpot_euros")
        ->setX(positions[0] - 60);

    // The timestamp is divided because localDate takes seconds: 1700000000500 becomes
    // 1700000000.5, and localDate drops the fraction.
    const double created = jr::getNumber(jackpot, "createdTs", 0, kPjpElementContext) / 1000;
    kit::Utils::createTextOption(&view, {.text = profiletext::localDate(created), .size = kTextSize, .x = positions[0]});

    // The numbers side by side, centred on their column; hits marked.
    const auto& collected = jr::getArray(jackpot, "numbersCollected", kPjpElementContext);
    const auto& drawn = jr::getArray(jackpot, "drawnNumbers", kPjpElementContext);
    auto numbers = kit::_newGrp(row->view_);
    double x = 0;
    for (const auto& n : collected) {
        const auto shown = numberText(n);
        if (!shown) continue;
        const bool hit = std::find(drawn.begin(), drawn.end(), n) != drawn.end();
        auto text = kit::Utils::createTextOption(numbers.get(), {.text = *shown, .size = kTextSize,
                                                                 .color = std::string(hit ? kHitColour : "FFFFFF"),
                                                                 .x = x, .anchorX = 0});
        text->group()->setName(hit ? "profile.pjp.hit" : "profile.pjp.number");
        x += text->group()->width() + 4;
    }
    // x ends one gap past the last number, so x - 4 is the real width. Texts 12, 12 and 6 wide
    // leave x at 42, and the group moves left by 19. With no number to show, max() keeps the group
    // on its column.
    numbers->setX(positions[1] - std::max(0.0, x - 4) / 2);

    const std::string symbol = jr::getString(jackpot, "symbol", "", kPjpElementContext);
    amount(view, positions[2], jr::getString(jackpot, "amountText", "", kPjpElementContext), symbol, "FFFFFF");
    amount(view, positions[3], jr::getString(transfer, "amountText", "", kPjpElementContext), symbol, kPaidColour);

    // Any other status, or none at all, shows as pending; updatedTs is read only in the finished
    // case.
    if (jr::getString(transfer, "status", "", kPjpElementContext) == "finished") {
        kit::_newImg(row->view_, "personaljackpots/profile/checkmark")->setPosition(positions[4], -7);
        const double updated = jr::getNumber(transfer, "updatedTs", 0, kPjpElementContext) / 1000;
        auto date = kit::Utils::createTextOption(&view, {.text = profiletext::localDate(updated), .size = kTextSize,
                                                         .color = std::string(kFinishedColour), .x = positions[4],
                                                         .y = 10});
        date->group()->setName("profile.pjp.finished");
    } else {
        kit::Utils::createTextOption(&view, {.text = kit::S_("pjp.history_pending"), .size = kTextSize,
                                             .x = positions[4]})
            ->group()
            ->setName("profile.pjp.pending");
    }
    return row;
}

void PjpElement::destroy() {
    if (tween_) tween_->cancelAll();
    tween_.reset();
    if (view_) view_->removeSelf();
}
