#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

// How the top bar and the side bar appear and go: shown at once (ending a
// fade-out that runs), hidden at once or faded out over 200 ms.
void showBarView(TweenGroup& tween, const std::shared_ptr<engine::Group>& view);
void hideBarView(TweenGroup& tween, const std::shared_ptr<engine::Group>& view, bool atOnce);
