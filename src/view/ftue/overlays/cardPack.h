#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class ParticleEffects;
class TweenGroup;

// The treasure-card pack that the unpacking layer and the info slides tear
// open: the closed pack with its glow, the open pack with its flap, the hand
// hint and a sparkle ring, all in one group, with the moves both share.
struct CardPack {
    // folder: "treasurecards/unboxing/" or "ftue/treasure-card-info/".
    static CardPack build(engine::Group& parent, const std::string& folder, const std::shared_ptr<TweenGroup>& tweens);

    // Shakes the corners of an image with a random period and strength, again and again.
    static void wobble(const std::shared_ptr<TweenGroup>& tweens, const std::shared_ptr<engine::DisplayObject>& image,
                       double minStrength, double maxStrength);
    // The hand shows how to tear the pack along its edge.
    void showHint() const;
    // The closed pack fades while its glow flashes straight; the flap flies
    // off (onFlapGone runs when it is gone).
    void tear(std::function<void()> onFlapGone) const;

    std::shared_ptr<TweenGroup> tweens;
    std::shared_ptr<engine::Group> group, hint;
    std::shared_ptr<ParticleEffects> ring;
    std::shared_ptr<engine::DisplayObject> openPack, flap, closedPack, glow, hand, edge, ray;
};

// The sparkle images of every ring, in this order.
const std::vector<std::string>& sparkleImages();
