#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/roadtovegas/legs.h"

class TweenGroup;

// What one stage of the first generation's map shows, read from the
// journey manager: the look of its button, apart from the drawing.
struct RoadToVegasStageLook {
    enum class Bar { None, Countdown, Active, Elapsed };
    bool available = false, running = false;
    // The shape pulses while no star of an open stage is collected.
    bool pulses = false;
    int collectedStars = 0;
    Bar bar = Bar::None;
    // The running challenge's progress towards its next star, 0 to 1.
    double fill = 0;
    // An achieved star waits to be collected.
    bool badge = false;
    std::string tint;
    // The design keys of the number's shadow colour and alpha.
    std::string shadowKey, shadowAlphaKey;

    static RoadToVegasStageLook of(int stage);
};

// A stage button at (x, y) in parent, named "roadtovegas.map.stage.N". An
// open stage's tap runs onOpen(stage); a locked one answers on a 60 x 45
// area with onLocked. Its pulses and its countdown are filed in tweens.
std::shared_ptr<engine::Group> buildRoadToVegasStage(engine::Group& parent, int stage, double x, double y,
                                                     TweenGroup& tweens, std::function<void(int)> onOpen,
                                                     std::function<void()> onLocked);
