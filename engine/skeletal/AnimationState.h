#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeletal/SkeletonData.h"

namespace engine::skeletal {

// One animation played on a track: what the callbacks receive.
class TrackEntry {
public:
    int trackIndex() const { return track_; }
    const std::string& animationName() const { return animation_->name; }
    double duration() const { return animation_->duration; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Seconds played, counting every loop.
    double trackTime() const { return trackTime_; }
    // Where in the animation that is: wrapped when looping, held at the end
    // (the last frame) when played once.
    double animationTime() const;
    bool isComplete() const { return trackTime_ >= duration(); }
    // The cross-fade from the entry this one replaced; may be set after
    // setAnimation returns.
    double mixDuration() const { return mixDuration_; }
    void setMixDuration(double seconds);
    double mixTime() const { return mixTime_; }
    // Seconds left before a queued entry's time starts to run.
    double delay() const { return delay_; }

private:
    friend class AnimationState;
    int track_ = 0;
    const AnimationData* animation_ = nullptr;
    bool loop_ = false;
    double trackTime_ = 0;
    double eventsFrom_ = -1;  // events after this time are still to fire
    bool applied_ = false;    // has been advanced at least once
    double mixDuration_ = 0, mixTime_ = 0;
    double delay_ = 0;
    double startsAt_ = 0;  // queued: the previous entry's track time it starts at
    std::shared_ptr<TrackEntry> mixingFrom_;
    std::shared_ptr<TrackEntry> next_;
};

// Callbacks of an animation state, each with the track entry concerned.
// "complete" fires at the end of every loop; "end" when an entry stops
// being played (after its mix out); "dispose" when it is let go.
struct AnimationCallbacks {
    std::function<void(TrackEntry&)> start, interrupt, end, complete, dispose;
    std::function<void(TrackEntry&, const SkeletonEvent&)> event;
};

// Tracks of animations of one skeleton, advanced by update(seconds), with
// cross-fades between animations. Animation times come from the skeleton
// data's key times. Callbacks run after the state has changed, one at a time
// in order; they may set animations or destroy the owner.
class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    // `data` may be null: an inert state that answers every call.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();

    // The mix used between two animations without a mix of their own.
    double defaultMix() const { return defaultMix_; }
    void setDefaultMix(double seconds);
    void setMix(const std::string& from, const std::string& to, double seconds);
    double mix(const std::string& from, const std::string& to) const;

    // Replaces what the track plays; null (logged) for an unknown animation.
    std::shared_ptr<TrackEntry> setAnimation(int track, const std::string& name, bool loop);
    // Queues an animation after the track's last one. A delay of 0 or less
    // starts it where the last one ends (its current loop) less the mix, plus
    // the delay; a positive delay counts from the start of the last one.
    std::shared_ptr<TrackEntry> addAnimation(int track, const std::string& name, bool loop, double delay = 0);
    void clearTrack(int track);
    void clearTracks();
    std::shared_ptr<TrackEntry> current(int track) const;

    void update(double seconds);

    void setCallbacks(AnimationCallbacks callbacks) { callbacks_ = std::move(callbacks); }

private:
    enum class Kind { Start, Interrupt, End, Complete, Dispose, Event };
    struct Pending {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        SkeletonEvent event = {};
    };

    std::shared_ptr<const SkeletonData> data_;
    double defaultMix_ = 0.5;
    std::map<std::pair<std::string, std::string>, double> mixes_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    AnimationCallbacks callbacks_;
    std::deque<Pending> pending_;
    bool draining_ = false;

    std::shared_ptr<TrackEntry> makeEntry(int track, const std::string& name, bool loop,
                                          const std::shared_ptr<TrackEntry>& last);
    bool validTrack(int track) const;
    void setCurrent(int track, std::shared_ptr<TrackEntry> entry);
    void advance(const std::shared_ptr<TrackEntry>& entry, double seconds, bool withEvents);
    void updateMixing(TrackEntry& to, double seconds);
    void disposeQueued(TrackEntry& entry);
    void endEntry(const std::shared_ptr<TrackEntry>& entry);
    void queue(Kind kind, const std::shared_ptr<TrackEntry>& entry, SkeletonEvent event = {});
    void drain();
};

}  // namespace engine::skeletal
