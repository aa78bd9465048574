#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

namespace engine {
struct FrameEvent;
}
namespace engine::skeletal {
class AnimationState;
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine::skeletal

// What a skeletal animation is built from: an atlas and skeleton data, both
// in the folder `path`. A folder of an installed feature pack
// ("dbcspring/animations/") is read from the pack's unpacked files, any
// other from the app's resources; without a path the files lie in the
// resource folder "spine-assets/".
struct SpineParams {
    std::string atlasFile;
    std::string jsonFile;  // also the name of the display group
    std::string path = {};  // the folder of both files, ending in "/"
    double scale = 1;      // applied while reading the skeleton data
    double x = 0, y = 0;   // where the display group stands
    std::string skin = {};  // none: the default skin
    std::string animation = {};
    bool loops = false;
    std::function<void(engine::skeletal::TrackEntry&)> onStart = {}, onInterrupt = {}, onEnd = {},
                                                        onComplete = {}, onDispose = {};
    std::function<void(engine::skeletal::TrackEntry&, const engine::skeletal::SkeletonEvent&)> onEvent = {};
};

// A playing skeletal animation, advanced every frame until destroy() or
// until its last owner lets go. The caller inserts skeleton().group() into
// its own view; the group stays there after destroy() and leaves with it.
class Spine {
    struct Key {};

public:
    Spine(Key, std::shared_ptr<engine::skeletal::SkeletonAnimation> skeleton);
    ~Spine();
    Spine(const Spine&) = delete;
    Spine& operator=(const Spine&) = delete;

    engine::skeletal::SkeletonAnimation& skeleton() { return *skeleton_; }
    engine::skeletal::AnimationState& animationState();
    // Stops the frame updates and removes what has been drawn.
    void destroy();
    bool isDestroyed() const;

private:
    friend class SpineManager;
    std::shared_ptr<engine::skeletal::SkeletonAnimation> skeleton_;
    engine::Handle listener_;
    double lastFrameMs_ = -1;  // negative until the first frame

    void onFrame(const engine::FrameEvent& event);
};

class SpineManager {
public:
    // Builds the skeleton, starts `animation` on track 0 and advances it by
    // the frame time in seconds each frame (0 at the first, which also shows
    // it). Null, logged, when the atlas or the skeleton data cannot be read.
    std::shared_ptr<Spine> create(const SpineParams& params);
};

extern engine::Global<SpineManager> spineManager;
