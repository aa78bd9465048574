#include "src/view/betsize/components/jackpotDisplay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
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
        if (bet.is_number()) smallest = std::min(smallest, bet.get<double>());
    }
    return smallest;
}

BetSizeJackpotDisplay::BetSizeJackpotDisplay(const nlohmann::json& jackpots, bool withAmounts, bool withMinBets)
    : view_(kit::_newGrp()), minBet_(smallestMinBet(jackpots)) {
    view_->setName("betsize.jackpots");
    if (!jackpots.is_array()) return;
    for (const auto& jackpot : jackpots) {
        if (!jackpot.is_object() || lines_.size() == kMostLines) continue;
        std::string line = kit::Utils::toUpper(engine::json::getString(jackpot, "type", "jackpot", kJackpotDisplayContext));
        if (withAmounts) line += " " + kit::Utils::formatNumber(engine::json::getNumber(jackpot, "amount", 0, kJackpotDisplayContext));
        if (withMinBets && engine::json::field(jackpot, "minBetAmount").is_number())
            line += " / " + kit::Utils::formatNumber(engine::json::getNumber(jackpot, "minBetAmount", 0, kJackpotDisplayContext));
        kit::TextOption option;
        option.text = line;
        option.font = FNT->bold();
        option.size = 13;
        option.maxWidth = 170;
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
