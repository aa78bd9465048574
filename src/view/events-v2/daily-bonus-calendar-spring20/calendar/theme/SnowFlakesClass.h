#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

namespace dbc {

// Snow over two layers of a scrolling background: big flakes in front,
// small ones behind, at most 100 alive in both together.
class LayeredSnow {
public:
    static constexpr int kMaxSnowFlakes = 100;

    LayeredSnow(const std::shared_ptr<TweenGroup>& tweenGroup, std::shared_ptr<engine::Group> backLayer,
                std::shared_ptr<engine::Group> frontLayer);
    ~LayeredSnow();
    LayeredSnow(const LayeredSnow&) = delete;
    LayeredSnow& operator=(const LayeredSnow&) = delete;

    // One draw of 1..6: 1 a front flake, 2 a back flake, else none.
    bool makeSnow(double scrollX);
    void destroy();
    int flakes() const { return *flakes_; }

private:
    void spawn(bool front, double scrollX);

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::weak_ptr<engine::Group> back_, front_;
    std::shared_ptr<int> flakes_ = std::make_shared<int>(0);
};

}  // namespace dbc
