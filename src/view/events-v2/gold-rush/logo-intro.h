#pragma once

#include <memory>

class TweenGroup;
namespace engine {
class Group;
}  // namespace engine

namespace channelrace::gold {

// The gold rush's logo with its intro: "rush" slides in from the right
// while "gold" shrinks from four times its size in the centre, then moves
// to its place left of "rush" with a squeeze (in the mine choice also
// from full brightness to none). Its animations run in the owner's tween
// group.
class LogoIntro {
public:
    explicit LogoIntro(TweenGroup& tweens);
    void animate(bool brightnessFall = false);
    const std::shared_ptr<engine::Group>& view() const { return view_; }

private:
    TweenGroup& tweens_;
    std::shared_ptr<engine::Group> view_;
};

}  // namespace channelrace::gold
