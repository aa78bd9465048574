#pragma once

#include <cstdint>
#include <string>

#include "utils/JsonBox.h"

// One raffle of the day's list as the golden-hour views show it.
struct RaffleVO {
    std::string state = "default";
    std::string time;  // "hh:mm" of the draw, as the server wrote the digits
    std::int64_t timeToRaffle = 0;
    std::int64_t ticketAmount = 0;
    std::string winnerName;
    std::string winnerImgURL;
    std::int64_t id = 0;  // position in the server's list, from 1
    JsonBox reward;       // {type, value, subType} or null for no prize
    std::string prizeSlug;  // names a physical prize's picture; may be empty
};
