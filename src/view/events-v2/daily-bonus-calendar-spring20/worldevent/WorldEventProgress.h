#pragma once

#include <cstddef>
#include <optional>

#include <nlohmann/json_fwd.hpp>

// What the world-event page draws from the manager's world-event record:
// the milestones it shows and their slots, the bar fill, each milestone's
// mark, and the amount the player chooses to pay in.
namespace dbc::worldevent {

// Where a milestone sits, relative to the box centre, by its list position.
struct MilestoneSlot {
    double x = 0, y = 0;
    double iconScale = 1, iconAlpha = 1;
    bool small = false;
};
// The slot of list position 0, 1 or 2; a later position takes the last one.
const MilestoneSlot& slotAt(std::size_t position);

// `last`, `current`, `next`, those that are milestone records, in this order,
// each marked with its role (`last`, `current` or `next` set to true).
nlohmann::json listMilestones(const nlohmann::json& worldEvent);
// The collectable milestone when it holds at least one entry, else null.
nlohmann::json collectableMilestone(const nlohmann::json& worldEvent);

// The list position of the first milestone not yet reached nor collected.
std::optional<std::size_t> targetPosition(const nlohmann::json& list);
// The filled length of a bar `barWidth` wide, from its left end; nothing
// when there is no target (the fill then keeps its length).
std::optional<double> barFill(const nlohmann::json& list, double barWidth);

// A milestone's state mark, by the first rule that holds.
enum class MilestoneMark { Collected, Missed, Participants, Plain };
MilestoneMark markOf(const nlohmann::json& milestone);

// The amount chosen for paying in: steps of 5, never below 0 nor above the
// largest multiple of 5 the count allows.
class PayInAmount {
public:
    static constexpr int kStep = 5;
    void plus(double count) { set(amount_ + kStep, count); }
    void minus(double count) { set(amount_ - kStep, count); }
    void reset() { amount_ = 0; }
    int amount() const { return amount_; }
    bool canPayIn() const { return amount_ >= kStep; }
    // What the supply box shows.
    double supply(double count) const { return count - amount_; }

private:
    int amount_ = 0;
    void set(int wanted, double count);
};

}  // namespace dbc::worldevent
