#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}

// The game's jackpots on the bet-size selection screen: one line per jackpot
// of the list, with its amount (withAmounts) and the bet it needs
// (withMinBets). It answers the smallest bet that plays for a jackpot.
class BetSizeJackpotDisplay {
public:
    // The start of the search for the smallest bet: it stays when no entry
    // names one.
    static constexpr double kNoMinBet = 9999999999999;

    BetSizeJackpotDisplay(const nlohmann::json& jackpots, bool withAmounts, bool withMinBets);
    ~BetSizeJackpotDisplay();
    BetSizeJackpotDisplay(const BetSizeJackpotDisplay&) = delete;
    BetSizeJackpotDisplay& operator=(const BetSizeJackpotDisplay&) = delete;

    // The smallest `minBetAmount` of a jackpot list.
    static double smallestMinBet(const nlohmann::json& jackpots);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    double getMinBet() const { return minBet_; }
    const std::vector<std::shared_ptr<kit::TextObject>>& lines() const { return lines_; }
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
    std::vector<std::shared_ptr<kit::TextObject>> lines_;
    double minBet_ = kNoMinBet;
};
