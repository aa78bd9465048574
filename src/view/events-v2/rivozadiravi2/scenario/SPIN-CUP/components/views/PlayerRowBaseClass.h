#pragma once

#include <memory>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"

namespace engine {
class Group;
}
class TweenGroup;

// One player's row of the spin-cup leaderboard. It holds the player's very
// record, which the service updates in place, and the place it stands at.
class SpinCupPlayerRow {
public:
    virtual ~SpinCupPlayerRow();
    SpinCupPlayerRow(const SpinCupPlayerRow&) = delete;
    SpinCupPlayerRow& operator=(const SpinCupPlayerRow&) = delete;

    // The row takes its record's place.
    virtual void update();
    // Around a change of place: the row's own look of the move.
    virtual void onBeforePositionChanged() = 0;
    virtual void onPositionChanged(int lastPlace) = 0;
    // Cancels the row's tweens and removes its view.
    void destroy();

    int place() const { return place_; }
    const CompetitionUserRef& player() const { return player_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweenGroup_; }

protected:
    SpinCupPlayerRow() = default;
    // Nothing when the view is already made.
    void init(const std::shared_ptr<TweenGroup>& parentTweens, int place, CompetitionUserRef player);

    int place_ = 0;
    CompetitionUserRef player_;
    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    double textOffsetX_ = 20;
};

// A record's place as a whole number (0 for none).
int placeOf(const CompetitionUser& user);
