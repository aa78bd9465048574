#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;

// A light spot that swings to and fro for ever: an image tinted all over in
// one colour, or, without an image, a blurred radial light. The look is
// flattened into one picture once, so the swing only turns that picture.
class TravelShineEffect {
public:
    static constexpr const char* kModule = "src.view.roadtovegas.effects.travelshineeffect";
    // periodMs is one swing, swingDegrees its reach either side of 0.
    static std::shared_ptr<TravelShineEffect> create(engine::Group& parent, TweenGroup& tweens, const std::string& image,
                                                     const std::string& colourHex, std::int64_t periodMs = 5000,
                                                     double swingDegrees = 45);
    ~TravelShineEffect();
    // Stops the swing and removes the spot; twice is harmless.
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& shine() const { return shine_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> shine_;
    std::weak_ptr<TweenGroup> tweens_;
    engine::Handle timer_;
    std::int64_t periodMs_ = 5000;
    double swing_ = 45;

    void turn();
};
