/*
 * Computes a place from the index and door count, plus a random table filled once on first use.
 */
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/halloween19/PumpkinPositions.h"

#include <array>

#include "engine/core/Random.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/ClassicThemePieces.h"

namespace dbc {

namespace {

constexpr double kSpacing = 160, kBaseY = -25, kLastDoorGap = 70;

struct Jitter {
    std::int64_t x = 0, y = 0;
};

const std::array<Jitter, kPumpkinLastEntry + 1>& runJitter() {
    static const auto table = [] {
        engine::Random draw(classicRunSeed());
        std::array<Jitter, kPumpkinLastEntry + 1> jitter{};
        // A braced list is evaluated left to right, so x is drawn before y and one seed gives one
        // table.
        for (auto& entry : jitter) entry = {draw.integer(-10, 10), draw.integer(-8, 4)};
        return jitter;
    }();
    return table;
}

}  // namespace

std::optional<FieldPosition> pumpkinPosition(std::int64_t index, std::size_t doorCount) {
    if (index < 0 || index > kPumpkinLastEntry) return std::nullopt;
    const auto& jitter = runJitter()[static_cast<std::size_t>(index)];
    double x = kSpacing * static_cast<double>(index) + static_cast<double>(jitter.x);
    // With 24 doors, entry 23 starts at 3680 before jitter, while entry 24 starts at 3840 + 70 =
    // 3910.
    if (index >= static_cast<std::int64_t>(doorCount)) x += kLastDoorGap;
    return FieldPosition{x, kBaseY + static_cast<double>(jitter.y)};
}

}  // namespace dbc
