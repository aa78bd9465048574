#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;

namespace pjpcollection {

// The match orders of the two rows: a drawn number that one of the held
// numbers equals gets the next order from left to right; a held number gets
// the order of the drawn number it equals. None for a number without match.
struct MatchOrders {
    std::vector<std::optional<int>> drawn, held;
};
MatchOrders matchOrders(const std::vector<int>& drawn, const std::vector<int>& held);

// A ball of a row: `number` none for an empty slot; `isDraw` for a drawn
// number; a match pulses after index × 500 ms and every 3000 ms again.
std::shared_ptr<engine::Group> newNumber(const std::shared_ptr<TweenGroup>& tween, std::optional<int> number,
                                         bool isDraw, std::optional<int> matchIndex);

}  // namespace pjpcollection
