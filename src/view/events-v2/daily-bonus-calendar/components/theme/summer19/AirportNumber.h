#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

namespace dbc {

// One tile of the summer flip board: empty, or a digit that flaps in over
// four steps 50 ms apart and shows at 200 ms. A new value stops a running
// flip; anything but a digit leaves the tile empty.
class AirportNumber {
public:
    static constexpr std::int64_t kStepMs = 50;
    static constexpr int kSteps = 4;

    explicit AirportNumber(const std::shared_ptr<TweenGroup>& parentTween);
    ~AirportNumber();
    AirportNumber(const AirportNumber&) = delete;
    AirportNumber& operator=(const AirportNumber&) = delete;

    void set(const nlohmann::json& value);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The digit shown; none while empty or flipping.
    std::optional<int> digit() const { return digit_; }
    bool flapping() const { return down_ != nullptr; }

private:
    void step(int n, int value);
    void clearFlaps();

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> tile_, down_, up_;
    std::optional<int> digit_;
};

// A row of flip tiles, one per character, 21 + padding apart, centred when
// drawn; tile i flips (i - 1) · 100 ms late unless noDelay.
class AirportNumberArray {
public:
    // A drawn number has at most this many places; a longer value from the
    // server shows its first places instead of a tile per character.
    static constexpr std::size_t kMaxPlaces = 15;
    static constexpr double kTileStep = 21;
    static constexpr std::int64_t kStaggerMs = 100;

    AirportNumberArray(const nlohmann::json& numberStr, const std::shared_ptr<TweenGroup>& parentTween,
                       double extraPadding = 0, bool noDelay = false, bool withBg = false);
    ~AirportNumberArray();
    AirportNumberArray(const AirportNumberArray&) = delete;
    AirportNumberArray& operator=(const AirportNumberArray&) = delete;

    // Draws the row again from the stored values; pending flips are dropped.
    void reset();
    // Position index (1-based) to value: a new digit flips in, the same one
    // changes nothing, a non-digit empties it; a position beyond the row
    // gets a new tile at its place without moving the row.
    void setNumber(std::size_t index, const nlohmann::json& value, bool delay = false);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& row() const { return row_; }
    const AirportNumber* tileAt(std::size_t index) const;

private:
    void placeTile(std::size_t index, std::optional<int> value, bool delay);

    std::shared_ptr<TweenGroup> tweenGroup_, rowTween_;
    std::shared_ptr<engine::Group> view_, row_;
    double padding_;
    bool noDelay_;
    std::vector<std::optional<int>> values_;
    std::vector<std::unique_ptr<AirportNumber>> tiles_;
};

}  // namespace dbc
