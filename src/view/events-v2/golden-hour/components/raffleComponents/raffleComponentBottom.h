#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Group;
}

// A raffle card's foot: the player's tickets for the upcoming raffle, the
// greyed ticket of a later one, the winner and prize of a drawn one.
// `folder` is the overlay's picture folder ("goldenhour<theme>/").
namespace raffleComponentBottom {

struct Raffle {
    std::string state;
    std::int64_t ticketAmount = 0;
    std::string winnerName, winnerImgURL;
    const nlohmann::json& reward;  // null: no prize
    std::string prizeSlug;
};

std::shared_ptr<engine::Group> create(const Raffle& raffle, const std::string& folder);

}  // namespace raffleComponentBottom
