#pragma once

#include <cstdint>
#include <memory>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;

// The player's lap under the track's title; fully transparent and inert in
// a race of one lap.
class DerbyRaceRound {
public:
    static constexpr std::int64_t kChangeMs = 100;

    explicit DerbyRaceRound(const DerbySetup& setup);
    ~DerbyRaceRound();
    DerbyRaceRound(const DerbyRaceRound&) = delete;
    DerbyRaceRound& operator=(const DerbyRaceRound&) = delete;

    void show(int round);
    void hide();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    const std::shared_ptr<engine::DisplayObject>& number() const { return number_; }

private:
    DerbySetup setup_;
    std::shared_ptr<engine::Group> view_, numberSlot_;
    std::shared_ptr<engine::DisplayObject> number_;
    std::shared_ptr<TweenGroup> tweens_;
    int shown_ = 0;
};
