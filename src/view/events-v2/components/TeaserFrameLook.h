#pragma once

#include <memory>

#include "engine/display/Forward.h"

// The look the lobby carousel and the games-list cell share: a masked window
// with a black box the size of the frame picture, and the frame picture over
// it. The frame picture is made but not inserted, so that a host can put
// layers of its own between the window and the frame.
struct TeaserFrameLook {
    static constexpr const char* kMask = "assets/masks/events-v2/lobbyteaser_mask.png";
    static constexpr const char* kFrame = "events/lobbyteaser-frame";

    std::shared_ptr<engine::Group> content;    // the whole cell; the host positions it
    std::shared_ptr<engine::Group> container;  // the masked window inside content
    std::shared_ptr<engine::DisplayObject> frame;

    static TeaserFrameLook make();
    // Puts the frame picture on top of content; it takes no touches, so they
    // reach the window beneath.
    void addFrame() const;
};
