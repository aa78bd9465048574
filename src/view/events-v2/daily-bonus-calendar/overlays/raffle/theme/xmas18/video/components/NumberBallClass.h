#pragma once

#include <memory>
#include <optional>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

namespace dbc::classic {

// One drawn number of the xmas18 live draw: hidden until it holds a number,
// then the ball drops in from above; the same number again changes nothing.
class NumberBall {
public:
    static constexpr double kDrop = 30;

    explicit NumberBall(const std::shared_ptr<TweenGroup>& tweenGroup);
    ~NumberBall();
    NumberBall(const NumberBall&) = delete;
    NumberBall& operator=(const NumberBall&) = delete;

    // Nothing hides the ball; a new number drops in, with "multi_bling"
    // unless initial.
    void setNumber(std::optional<int> number, bool initial);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& ballGrp() const { return ballGrp_; }
    const std::shared_ptr<kit::TextObject>& title() const { return title_; }
    std::optional<int> number() const { return number_; }

private:
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, ballGrp_;
    std::shared_ptr<kit::TextObject> title_;
    std::optional<int> number_ = 0;
};

}  // namespace dbc::classic
