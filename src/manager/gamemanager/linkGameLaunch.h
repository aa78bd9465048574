#pragma once

class OverlayRegistry;
namespace engine {
class SceneRegistry;
}

// Links the slot launch to gameManager, and adds the slot scene and the
// launch's overlays (the unlock overlay, the event min-bet overlay) and the
// lobby's small overlays (favourite bubble, free spins won, unlocked slot).
void linkGameLaunch(engine::SceneRegistry& scenes, OverlayRegistry& overlays);
