#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

// The treasure-card pack that the card explainer and the unpacking layer
// tear open: the closed pack with its glow, the open pack with its flap,
// and the hand hint that shows how to tear it. `folder` holds the pictures
// ("ftue/treasure-card-info/" or "treasurecards/unboxing/").
class CardPack {
public:
    CardPack(engine::Group& parent, const std::string& folder);

    // Moves the image's corners to and fro without end, with a period and a
    // strength drawn anew for each round (strengths strengthMin..strengthMax
    // in steps of 0.1).
    static void wobble(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& image, double strengthMin,
                       double strengthMax);
    // One hand hint over the pack's top edge.
    void showHint(TweenGroup& tweens);
    // The tear: the closed pack fades while its glow straightens, the open
    // pack shows and the flap flies off; onFlapGone when it has.
    void tear(TweenGroup& tweens, std::function<void()> onFlapGone);

    std::shared_ptr<engine::Group> group, hint;
    std::shared_ptr<engine::DisplayObject> closed, glow, open, flap, edge, ray, hand;
};
