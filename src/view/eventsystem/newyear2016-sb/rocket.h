#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// One new-year rocket: a trail rising to its burst, which grows bright
// and fades; the rocket group removes itself after kLifeMs. Its place,
// kind (1 or 2), colour (1 to 3) and size are drawn at random; right of
// the centre (x 0 included) it is mirrored.
namespace newyearrocket {

constexpr std::int64_t kLifeMs = 1800;

struct Draw {
    int kind = 1, colour = 1;
    double x = 0, y = 0;  // from the centre; y below the screen's top edge
    double size = 1;
};
// Drawn from the runtime's random numbers, y within [yFrom, yTo].
Draw draw(int yFrom = 150, int yTo = 220);

// The rocket in parent, its motions on tweens; the burst is a star-dust
// burst of the firework effect at the explosion's place.
std::shared_ptr<engine::Group> launch(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens,
                                      const Draw& rocket);

}  // namespace newyearrocket
