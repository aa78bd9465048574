#pragma once

#include <memory>
#include <string>

class TweenGroup;
namespace engine {
class Group;
}

// A raffle card's head: the draw time, and for the upcoming raffle the
// countdown, which reads the manager every second on the card's tweens.
namespace raffleComponentTop {

std::shared_ptr<engine::Group> create(const std::string& state, const std::string& time, TweenGroup& tweens);

}  // namespace raffleComponentTop
