#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/display/Group.h"

class TweenGroup;

// A display group with its own tween group that cleans up after itself when
// it is removed from the display (or a group holding it is): the tween
// group's cancelAll(), the tween group dropped, then onDestroy, once.
//
// Built with a parent view's tween group, its tween group is a sub-group of
// that one, so the parent's cancelAll stops it too.
//
//   auto logo = BaseDisplayClass::create(parentTween);
//   logo->tween->to(logo, {.alpha = 1, .timeMs = 300});
//   logo->onDestroy = [] { ... };
//   parent->insert(logo);
class BaseDisplayClass : public engine::Group {
public:
    static std::shared_ptr<BaseDisplayClass> create(const std::shared_ptr<TweenGroup>& parentTweenGroup = nullptr);
    explicit BaseDisplayClass(Key);
    ~BaseDisplayClass() override;

    // Null after the clean-up.
    std::shared_ptr<TweenGroup> tween;
    // Runs once, after the tween group is stopped.
    std::function<void()> onDestroy = [] {};

    bool isCleanedUp() const { return cleanedUp_; }

private:
    bool cleanedUp_ = false;
    void cleanUp();
};

// The two bases without users of their own.
struct ChildDisplayClass {
    static std::shared_ptr<BaseDisplayClass> create() { return BaseDisplayClass::create(); }
};
struct ChildChildDisplayClass {
    static std::shared_ptr<BaseDisplayClass> create() { return ChildDisplayClass::create(); }
};
