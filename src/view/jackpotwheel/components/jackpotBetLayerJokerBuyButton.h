#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TouchGroupButton;
}

// A row of the joker buy step: joker jackpot spins for their price in
// jokers, or (with no spins) playing without the joker jackpot.
class JackpotBetLayerJokerBuyButton {
public:
    struct DataVo {
        int listNumber = 0;
        int spins = 0;
        int cost = 0;
        std::function<void()> onPress;
    };
    static DataVo createDataVo(int index, int spins, int cost, std::function<void()> onPress);
    static std::shared_ptr<JackpotBetLayerJokerBuyButton> init(const DataVo& data);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<engine::Group>& getButtonGrp() const { return buttonGrp_; }
    void destroy();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit JackpotBetLayerJokerBuyButton(Key) {}

private:
    DataVo data_;
    std::shared_ptr<engine::Group> view_, buttonGrp_;
    std::shared_ptr<engine::DisplayObject> arrow_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    std::shared_ptr<TweenGroup> tween_;

    void build();
};
