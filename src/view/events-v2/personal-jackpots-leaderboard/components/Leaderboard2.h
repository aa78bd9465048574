#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}
struct PJPLeaderboardRow;

namespace pjpleaderboard {

class GoalRow;

// The part of the ranking the board shows: at most six entries around the
// player (three above, two below), the player's place in them, and whether
// the current goal is pinned at the top.
struct Window {
    std::size_t first = 0, count = 0;
    std::optional<std::size_t> place;  // the player's, 1 at the top; none without the player's row
    bool pinned = false;
    double slot = 0;  // the player's row from the board's centre line, downwards positive
};
// Without the player's row: the first six entries and no own row.
Window windowOf(const std::vector<PJPLeaderboardRow>& users, std::optional<std::size_t> player);

// The ranking list of the in-game panel, rebuilt on every update of the
// leaderboard; the player's own row counts the place when it changes.
class Leaderboard2 : public std::enable_shared_from_this<Leaderboard2> {
public:
    static std::shared_ptr<Leaderboard2> create(const std::shared_ptr<TweenGroup>& parentTween);
    ~Leaderboard2();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    int shownRank() const { return lastRank_; }
    // Up (1), down (-1) or none (0) at the last rebuild.
    int lastMove() const { return lastMove_; }
    // The place the own row shows (counting towards it), 0 before the first.
    int placeShown() const { return placeShown_; }
    bool blurRunning() const { return blur_ != nullptr; }
    std::size_t goalRowCount() const { return goalRows_.size(); }
    void rebuild();

private:
    Leaderboard2() = default;
    void createOwnRow(const PJPLeaderboardRow& me);
    void setOwnRank(int rank);
    void animateRank(int direction, double slot);
    void endBlur();

    std::shared_ptr<engine::Group> view_, rows_, ownRow_;
    std::shared_ptr<engine::DisplayObject> topGradient_, bottomGradient_;
    std::shared_ptr<kit::TextObject> ownAmount_, ownRank_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::Group> blur_, blurStore_;
    std::vector<std::shared_ptr<engine::DisplayObject>> blurImages_;  // kept between runs
    std::vector<std::shared_ptr<GoalRow>> goalRows_;
    engine::Handle listener_, increasedListener_;
    int placeShown_ = 0;
    int lastRank_ = 99;
    int lastMove_ = 0;
};

}  // namespace pjpleaderboard
