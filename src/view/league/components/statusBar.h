#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The league overlay's band at the top: the season's time left, a fill
// showing the share of the season still to run (full at its start, empty
// at its end) and the button back to the player's row. Ticks at once and
// then every second on its tween group.
namespace leaguev2 {

class StatusBar {
public:
    static constexpr double kHeight = 36;
    StatusBar(const std::shared_ptr<TweenGroup>& tweens, const nlohmann::json& season, std::function<void()> onMyRanking);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The share still to run, 0 to 1; 0 when the season has no length.
    double fractionLeft() const { return fraction_; }
    std::string timeLeftText() const;

private:
    void tick();
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> fill_;
    std::shared_ptr<kit::TextObject> timeLeft_;
    double started_ = 0, ended_ = 0, fraction_ = 0, fillWidth_ = 0, fillX_ = 0;
};

}  // namespace leaguev2
