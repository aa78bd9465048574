#pragma once

#include <cstddef>
#include <memory>
#include <string>

class TweenGroup;
struct RaffleVO;
namespace engine {
class Group;
}

// One card of the raffle carousel: the background of the raffle's state at
// 0.75, its head at the background's top edge and its foot below.
class RaffleCard {
public:
    static std::shared_ptr<RaffleCard> create(const RaffleVO& raffle, const std::string& folder, TweenGroup& tweens);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void setPosIndex(std::size_t index) { posIndex_ = index; }
    std::size_t getPosIndex() const { return posIndex_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::size_t posIndex_ = 0;
};
