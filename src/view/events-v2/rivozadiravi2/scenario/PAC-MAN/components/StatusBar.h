#pragma once

#include <memory>
#include <optional>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The player's gem count and the time left in the game, over the maze.
namespace pacman {

class StatusBar : public std::enable_shared_from_this<StatusBar> {
public:
    static std::shared_ptr<StatusBar> create(const std::shared_ptr<TweenGroup>& parentTweens);

    // Takes the game's end afresh and shows the own record's coins when they
    // changed, with a flash.
    void update();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<kit::TextObject>& count() const { return count_; }
    const std::shared_ptr<kit::TextObject>& time() const { return time_; }

private:
    void tick();

    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> countBackground_;
    std::shared_ptr<kit::TextObject> count_, time_;
    std::optional<double> shown_;
    double gameEnd_ = 0;  // server seconds
};

}  // namespace pacman
