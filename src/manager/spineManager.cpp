/*
 * Builds skeletal animations from files and keeps them moving with the frame clock.
 * SpineManager::create checks the paths, loads the skeleton, wires the callbacks, sets the first
 * animation and hooks a frame listener to the new Spine. From then on each frame event reaches
 * Spine::onFrame, which turns the time since the last one into seconds for the skeleton. The
 * caller holds the Spine by shared pointer, and the listener only weakly, so letting go of it ends
 * the updates just as destroy() does.
 */
#include "src/manager/spineManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "src/manager/assetManager/FeaturePackAssets.h"
#include "utils/kit/AssetPath.h"

engine::Global<SpineManager> spineManager;

namespace {

using engine::skeletal::TrackEntry;

constexpr double kDefaultMixSeconds = 0.5;
constexpr const char* kResourceFolder = "spine-assets/";

// Where both files are read from: a feature pack's folder from the unpacked
// packs, any other folder from the resources. Nothing for a folder or file
// name that could leave the asset folders.
std::optional<std::pair<std::string, engine::BaseDir>> skeletonFolder(const SpineParams& params) {
    // The slash is added when missing, because folder and file name are simply joined: "a/b" with
    // "c.json" must become "a/b/c.json".
    std::string folder = params.path.empty() ? kResourceFolder : params.path;
    if (!folder.ends_with('/')) folder += '/';
    // Both joined paths are tested, since either file name could climb out of a harmless folder.
    if (!kit::isSafeAssetPath(folder + params.jsonFile) || !kit::isSafeAssetPath(folder + params.atlasFile)) {
        return std::nullopt;
    }
    // The skeleton data file alone decides the base directory; the atlas is then read from the
    // same place.
    if (featurePackAssets->isFeatureAsset(folder + params.jsonFile)) {
        return std::pair{folder, featurePackAssets->getDirectory()};
    }
    return std::pair{folder, engine::BaseDir::Resource};
}

using EntryFn = std::function<void(TrackEntry&)>;

// Logs the callback, then hands it on.
EntryFn logged(const char* kind, EntryFn fn) {
    // kind is kept as a bare pointer, so it must outlive the callback; string literals do. An
    // empty fn is allowed and only logs, whereas calling it would throw.
    return [kind, fn = std::move(fn)](TrackEntry& entry) {
        engine::log::debug(fmt::format("spine: {} track {} {}", kind, entry.trackIndex(), entry.animationName()));
        if (fn) fn(entry);
    };
}

}  // namespace

Spine::Spine(Key, std::shared_ptr<engine::skeletal::SkeletonAnimation> skeleton) : skeleton_(std::move(skeleton)) {}

Spine::~Spine() {
    // The listener holds only a weak reference, but it must not stay behind.
    if (listener_) engine::runtime().removeFrameListener(listener_);
}

engine::skeletal::AnimationState& Spine::animationState() { return skeleton_->state(); }

// The handle is cleared, so a later destroy() or the destructor does not remove the listener
// twice. skeleton_ itself stays set, which keeps skeleton() and isDestroyed() usable afterwards.
void Spine::destroy() {
    if (listener_) engine::runtime().removeFrameListener(listener_);
    listener_ = {};
    skeleton_->destroy();
}

bool Spine::isDestroyed() const { return skeleton_->isDestroyed(); }

void Spine::onFrame(const engine::FrameEvent& event) {
    // The first frame has no predecessor and counts as 0 seconds; frames at 1000 and 1016 ms give
    // 0.016. A clock that steps back also gives 0, so the animation never runs backwards.
    double seconds = lastFrameMs_ < 0 ? 0 : std::max(0.0, event.timeMs - lastFrameMs_) / 1000.0;
    lastFrameMs_ = event.timeMs;
    // A callback may destroy this animation or drop the caller's last hold
    // on it while the state runs.
    auto skeleton = skeleton_;
    skeleton->update(seconds);
}

std::shared_ptr<Spine> SpineManager::create(const SpineParams& params) {
    const auto folder = skeletonFolder(params);
    if (!folder) {
        engine::log::warn(fmt::format("spine: refused skeleton \"{}\" \"{}\" in \"{}\"", params.jsonFile,
                                      params.atlasFile, params.path));
        return nullptr;
    }
    engine::skeletal::SkeletonParams read = {.atlasFile = params.atlasFile,
                                             .jsonFile = params.jsonFile,
                                             .folder = folder->first,
                                             .base = folder->second,
                                             .scale = params.scale,
                                             .skin = params.skin};
    auto skeleton = engine::skeletal::SkeletonAnimation::create(nullptr, read);
    // Any of the three failing gives null, so callers must test the result before using it.
    if (!skeleton || !skeleton->isLoaded() || !skeleton->atlas()) {
        engine::log::warn(fmt::format("spine: cannot build {} with {} from {} ({})", params.jsonFile,
                                      params.atlasFile, read.folder, engine::baseDirName(read.base)));
        return nullptr;
    }
    // The skeleton draws its y-up pose flipped into the screen's y-down
    // space itself, hidden until its first frame.
    skeleton->group()->setPosition(params.x, params.y);

    auto& state = skeleton->state();
    // Changes from one animation to another blend over half a second unless a mix is set for them
    // elsewhere.
    state.setDefaultMix(kDefaultMixSeconds);
    // Installed before setAnimation, so the handlers are already in place when the first animation
    // starts.
    state.setCallbacks({.start = logged("start", params.onStart),
                        .interrupt = logged("interrupt", params.onInterrupt),
                        .end = logged("end", params.onEnd),
                        .complete = logged("complete", params.onComplete),
                        .dispose = logged("dispose", params.onDispose),
                        .event = [fn = params.onEvent](TrackEntry& entry, const engine::skeletal::SkeletonEvent& e) {
                            engine::log::debug(fmt::format("spine: event {} track {} {}", e.name,
                                                           entry.trackIndex(), entry.animationName()));
                            if (fn) fn(entry, e);
                        }});
    state.setAnimation(0, params.animation, params.loops);
    state.update(0);

    // make_shared needs a public constructor; the private Key type, which SpineManager can name as
    // a friend, marks it as not meant for callers.
    auto spine = std::make_shared<Spine>(Spine::Key{}, std::move(skeleton));
    std::weak_ptr<Spine> weak = spine;
    // A strong pointer here would have the runtime keep the Spine alive, and its destructor, which
    // removes the listener, would not run. The lock also holds the Spine for the length of the
    // frame call.
    spine->listener_ = engine::runtime().addFrameListener([weak](const engine::FrameEvent& event) {
        if (auto self = weak.lock()) self->onFrame(event);
    });
    return spine;
}
