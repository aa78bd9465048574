#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

// The tombola ticket badge of a shop card.
namespace shopTombolaLotAmount {
// A group with the ticket picture and "+<amount>", inserted into parent and
// returned; the card places it.
std::shared_ptr<engine::Group> showComponent(engine::Group& parent, std::int64_t amount = 0);
// The tickets a shop item earns while the shop tombola runs and is not done;
// nothing when it earns none or no tombola runs.
std::optional<std::int64_t> ticketsFor(const std::string& shopItemId);
}  // namespace shopTombolaLotAmount
