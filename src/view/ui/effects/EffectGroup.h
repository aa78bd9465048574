#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// What every effect shares: a display group its caller inserts and places,
// and a tween group of its own (a sub-group of the caller's when given) for
// its motion and timers. destroy() stops them all and removes the view;
// later calls do nothing, and so does an effect whose view its owner removed.
class EffectGroup {
public:
    explicit EffectGroup(const std::shared_ptr<TweenGroup>& parentTween = nullptr);
    virtual ~EffectGroup();
    EffectGroup(const EffectGroup&) = delete;
    EffectGroup& operator=(const EffectGroup&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<TweenGroup>& tween() const { return tween_; }
    void toBack();
    void destroy();
    bool isDestroyed() const { return destroyed_; }

protected:
    // False once destroyed or once the view is gone.
    bool alive() const;

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;

private:
    bool destroyed_ = false;
};
