/*
 * Turns a jackpot list into a column of outlined text lines and finds the smallest bet named in
 * it. The constructor works out minBet_ from the whole list before it builds the lines, so that
 * value can come from an entry that gets no line. The destructor calls destroy(), which can run
 * twice because it checks view_ first.
 */
#include "src/view/betsize/components/jackpotDisplay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr const char* kJackpotDisplayContext = "GameRecord jackpots";
constexpr double kLineHeight = 18;
constexpr std::size_t kMostLines = 4;  // what fits on the panel
}  // namespace

double BetSizeJackpotDisplay::smallestMinBet(const nlohmann::json& jackpots) {
    double smallest = kNoMinBet;
    if (!jackpots.is_array()) return smallest;
    for (const auto& jackpot : jackpots) {
        const auto& bet = engine::json::field(jackpot, "minBetAmount");
        // Entries without a numeric bet are passed over: a list with no bet, 500 and 200 gives
        // 200.
        if (bet.is_number()) smallest = std::min(smallest, bet.get<double>());
    }
    return smallest;
}

BetSizeJackpotDisplay::BetSizeJackpotDisplay(const nlohmann::json& jackpots, bool withAmounts, bool withMinBets)
    : view_(kit::_newGrp()), minBet_(smallestMinBet(jackpots)) {
    view_->setName("betsize.jackpots");
    if (!jackpots.is_array()) return;
    for (const auto& jackpot : jackpots) {
        // An entry that isn't an object uses up no line; once four lines exist, the remaining
        // entries are skipped.
        if (!jackpot.is_object() || lines_.size() == kMostLines) continue;
        // The entry's type is a server word ("grand", "joker"), not a text to show.
        std::string line = kit::Utils::toUpper(kit::S_("jackpotbetlayer.jackpot_type_jackpot"));
        if (withAmounts) line += " " + kit::Utils::formatNumber(engine::json::getNumber(jackpot, "amount", 0, kJackpotDisplayContext));
        // The panel's own min-bet line already names the smallest bet.
        const auto& minBet = engine::json::field(jackpot, "minBetAmount");
        // With bets of 100 and 500, minBet_ is 100 and only the second line gets its bet appended.
        if (withMinBets && minBet.is_number() && minBet.get<double>() != minBet_)
            line += " / " + kit::Utils::formatNumber(engine::json::getNumber(jackpot, "minBetAmount", 0, kJackpotDisplayContext));
        kit::TextOption option;
        option.text = line;
        option.font = FNT->bold();
        option.size = 13;
        option.maxWidth = 170;
        // Taken before the line is added, so the lines sit at 0, 18, 36 and 54.
        option.y = static_cast<double>(lines_.size()) * kLineHeight;
        lines_.push_back(kit::Utils::createBorderTextOption(option, "ffe9a0", "4a2000"));
        view_->insert(lines_.back()->group());
    }
}

BetSizeJackpotDisplay::~BetSizeJackpotDisplay() { destroy(); }

void BetSizeJackpotDisplay::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
    lines_.clear();
}
