#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "utils/kit/Interface.h"

class BaseOverlay;

// The full-screen stage of the booster screens: the folder's background, a
// black cover fading out, and the header sliding in from above with its
// outlined title; sound "sound3".
namespace boostershop {

struct Stage {
    std::shared_ptr<engine::Group> header;
    double headerY = 0;  // where the header rests
};

Stage buildStage(BaseOverlay& overlay, const std::string& folder, const std::string& titleSlug);
// Slides the header back up out of sight.
void hideHeader(BaseOverlay& overlay, const Stage& stage);
// The close button at the screen's top right corner; a tap closes the overlay.
kit::Interface::Button addCloseButton(BaseOverlay& overlay, const std::string& name);

}  // namespace boostershop
