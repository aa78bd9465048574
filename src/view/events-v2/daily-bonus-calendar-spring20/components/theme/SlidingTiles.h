#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;

namespace dbc {

// A cookie bar's moving fill: five half-size "cookiefactory/bar_fill" tiles
// side by side around the group's origin, each sliding right by half its
// shown width every 1600 ms and starting again, without end. Its timer and
// tweens stop when it goes.
class SlidingTiles {
public:
    static constexpr int kCount = 5;
    static constexpr std::int64_t kSlideMs = 1600;

    SlidingTiles(std::shared_ptr<TweenGroup> tweenGroup, const std::shared_ptr<engine::Group>& parent);
    ~SlidingTiles();
    SlidingTiles(const SlidingTiles&) = delete;
    SlidingTiles& operator=(const SlidingTiles&) = delete;

private:
    // The factory hands its fill's tiles to the tests.
    friend class ElfFactory;

    void slide();

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::vector<std::shared_ptr<engine::DisplayObject>> tiles_;
    std::vector<double> homes_;
    engine::Handle timer_;
};

}  // namespace dbc
