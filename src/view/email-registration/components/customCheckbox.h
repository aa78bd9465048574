#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/baseClasses/Destroyable.h"

class TweenGroup;

// A two-image checkbox, 0 unticked or 1 ticked. The owner adds the tap.
class customCheckbox : public Destroyable {
public:
    struct Vo {
        std::string offPath;
        std::string onPath;
        int state = 0;
    };
    static constexpr std::int64_t kSqueezeMs = 100;

    static Vo createComponentVo(std::string offPath = {}, std::string onPath = {}, int state = 0);
    static std::shared_ptr<customCheckbox> create(const Vo& vo);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Shows the image of the state, hides the other, squeezes the shown one.
    void updateState();
    void switchState();
    int getState() const { return state_; }
    void destroy() override;

    struct Key {
        explicit Key() = default;
    };
    explicit customCheckbox(Key) {}

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> off_, on_;
    std::shared_ptr<TweenGroup> tweens_;
    int state_ = 0;
};
