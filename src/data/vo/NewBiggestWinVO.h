#pragma once

#include <nlohmann/json_fwd.hpp>

// The pushed "newBiggestWin" as the big-winner win overlay reads it. A
// missing or non-numeric field reads as 0 with a data error line.
struct NewBiggestWinVO {
    double winAmount = 0;
    double bonusAmount = 0;
    double multiplier = 0;  // 2 selects the overlay's doubled title
    double currentMaxWin = 0;

    static NewBiggestWinVO fromServer(const nlohmann::json& serverData);
    nlohmann::json toJson() const;
};
