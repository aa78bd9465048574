/*
 * Runs animation clocks on numbered tracks and reports what happens through callbacks. A track's
 * slot holds the playing entry; queued entries follow it through next_, and entries fading out
 * hang from it through mixingFrom_. update() spends each step on the delay, the playing entry and
 * the queue, moving the fades along. Changes are first recorded in pending_, and drain() calls
 * back afterwards, so a callback can alter tracks without disturbing a loop over them.
 */
#include "engine/skeletal/AnimationState.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::skeletal {
namespace {

// Sums of frame steps drift; times this close count as reached.
constexpr double kEpsilon = 1e-9;
constexpr int kMaxTracks = 64;
// A very short looping animation and a long step must not flood the loop.
constexpr double kMaxLoopsPerUpdate = 1000;

bool validSeconds(double s) { return std::isfinite(s) && s >= 0; }

}  // namespace

// At track time 2.5 in a 1 s animation this gives 0.5 when looping, else 1. Length 0 returns early
// because fmod by 0 is NaN.
double TrackEntry::animationTime() const {
    double d = duration();
    if (d <= 0) return 0;
    return loop_ ? std::fmod(trackTime_, d) : std::min(trackTime_, d);
}

// A bad value keeps the old mix. updateMixing() compares with this at each step, so a change also
// reaches a running fade.
void TrackEntry::setMixDuration(double seconds) {
    if (validSeconds(seconds)) mixDuration_ = seconds;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
AnimationState::~AnimationState() = default;

void AnimationState::setDefaultMix(double seconds) {
    if (validSeconds(seconds)) defaultMix_ = seconds;
}

void AnimationState::setMix(const std::string& from, const std::string& to, double seconds) {
    if (validSeconds(seconds)) mixes_[{from, to}] = seconds;
}

double AnimationState::mix(const std::string& from, const std::string& to) const {
    auto it = mixes_.find({from, to});
    return it == mixes_.end() ? defaultMix_ : it->second;
}

bool AnimationState::validTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    log::once(log::Level::Warn, "skeletal-track-" + std::to_string(track),
              fmt::format("skeletal: no track {} (0 to {})", track, kMaxTracks - 1));
    return false;
}

std::shared_ptr<TrackEntry> AnimationState::current(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::makeEntry(int track, const std::string& name, bool loop,
                                                      const std::shared_ptr<TrackEntry>& last) {
    const AnimationData* animation = data_ ? data_->findAnimation(name) : nullptr;
    if (!animation) {
        log::once(log::Level::Warn, "skeletal-animation-" + name,
                  fmt::format("skeletal: no animation \"{}\"{}", name, data_ ? "" : " (the skeleton did not load)"));
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->track_ = track;
    entry->animation_ = animation;
    entry->loop_ = loop;
    // The first entry on a track has nothing to fade from, so its mix is 0.
    entry->mixDuration_ = last ? mix(last->animationName(), name) : 0;
    return entry;
}

// The entry is made first, so an unknown name leaves the track and its queue untouched. The start
// callback normally runs before this returns; when called from a callback, it waits for the
// drain() already running.
std::shared_ptr<TrackEntry> AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    if (!validTrack(track)) return nullptr;
    auto cur = current(track);
    auto entry = makeEntry(track, name, loop, cur);
    if (!entry) return nullptr;
    if (cur) disposeQueued(*cur);
    setCurrent(track, entry);
    drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::addAnimation(int track, const std::string& name, bool loop,
                                                         double delay) {
    if (!validTrack(track)) return nullptr;
    auto last = current(track);
    while (last && last->next_) last = last->next_;
    auto entry = makeEntry(track, name, loop, last);
    if (!entry) return nullptr;
    if (!std::isfinite(delay)) delay = 0;
    // On an empty track the entry becomes current and reports start at once; the delay just holds
    // back its clock.
    if (!last) {
        entry->delay_ = std::max(0.0, delay);
        setCurrent(track, entry);
        drain();
        return entry;
    }
    // Turns the relative delay into a time on the last entry's clock. For a 2 s loop at track time
    // 3 the current loop ends at 4; with delay 0 and a mix of 0.5 the new entry starts at 3.5, so
    // the fade ends with the loop.
    if (delay <= 0) {
        double d = last->duration();
        double end = last->loop_ && d > 0 ? d * (1 + std::floor(last->trackTime_ / d + kEpsilon))
                                          : std::max(d, last->trackTime_);
        delay = std::max(0.0, end + delay - entry->mixDuration_);
    }
    entry->startsAt_ = delay;
    last->next_ = entry;
    return entry;
}

void AnimationState::setCurrent(int track, std::shared_ptr<TrackEntry> entry) {
    auto index = static_cast<std::size_t>(track);
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    auto from = std::exchange(tracks_[index], entry);
    if (from) {
        queue(Kind::Interrupt, from);
        if (from->applied_) {
            // The old entry keeps its own mixingFrom_, so fades chain: if B is still fading from A
            // when C replaces it, C fades from B and B from A.
            entry->mixingFrom_ = from;
        } else {
            // Never shown: nothing to fade out of, so it ends here.
            entry->mixingFrom_ = std::exchange(from->mixingFrom_, nullptr);
            endEntry(from);
        }
        entry->mixTime_ = 0;
    }
    queue(Kind::Start, entry);
}

// Reports end and dispose for the current entry, then dispose for its queue, then both for entries
// still fading out. The slot is emptied, not erased, so other tracks keep their index.
void AnimationState::clearTrack(int track) {
    auto cur = current(track);
    if (!cur) return;
    tracks_[static_cast<std::size_t>(track)] = nullptr;
    auto from = std::exchange(cur->mixingFrom_, nullptr);
    queue(Kind::End, cur);
    queue(Kind::Dispose, cur);
    disposeQueued(*cur);
    if (from) endEntry(from);
    drain();
}

void AnimationState::clearTracks() {
    // One drain at the end keeps the order of every track's callbacks.
    bool wasDraining = std::exchange(draining_, true);
    for (std::size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
    // Restored, not set to false: inside a callback the outer drain() is still running and must
    // deliver these callbacks.
    draining_ = wasDraining;
    tracks_.clear();
    drain();
}

void AnimationState::update(double seconds) {
    if (!validSeconds(seconds)) {
        log::once(log::Level::Warn, "skeletal-bad-step", fmt::format("skeletal: ignored a step of {} s", seconds));
        return;
    }
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        double left = seconds;
        for (int switches = 0; switches < 100; ++switches) {
            auto cur = tracks_[i];
            if (!cur) break;
            if (cur->delay_ > 0) {
                double wait = std::min(left, cur->delay_);
                cur->delay_ -= wait;
                left -= wait;
                if (cur->delay_ > 0) {
                    updateMixing(*cur, seconds);
                    break;
                }
            }
            auto next = cur->next_;
            if (next && cur->trackTime_ + left + kEpsilon >= next->startsAt_) {
                // At track time 1.9, with a start at 2 and 0.3 s left, the old entry gets 0.1 s
                // and the new one 0.2 s. A start already passed gives a step of 0.
                double step = std::max(0.0, next->startsAt_ - cur->trackTime_);
                // Even a step of 0 marks the entry as applied, so setCurrent() fades it out
                // instead of ending it at once.
                advance(cur, step, true);
                updateMixing(*cur, step);
                left = std::max(0.0, left - step);
                // Cut before setCurrent() makes the new entry own this one through mixingFrom_; a
                // link both ways would keep the two alive forever.
                cur->next_ = nullptr;
                setCurrent(static_cast<int>(i), next);
                continue;
            }
            advance(cur, left, true);
            updateMixing(*cur, left);
            break;
        }
    }
    drain();
}

// Entries fading out come here without events. eventsFrom_ still moves on, so those events are
// skipped for good, but complete is still reported.
void AnimationState::advance(const std::shared_ptr<TrackEntry>& shared, double seconds, bool withEvents) {
    TrackEntry& entry = *shared;
    const AnimationData& anim = *entry.animation_;
    double from = entry.trackTime_;
    double to = from + seconds;
    double eventsFrom = entry.eventsFrom_;
    entry.trackTime_ = to;
    entry.eventsFrom_ = to;
    entry.applied_ = true;
    double d = anim.duration;

    auto fireEvents = [&](double cycleStart, double upTo) {
        if (!withEvents) return;
        for (const auto& e : anim.events) {
            double at = cycleStart + e.time;
            // The start is excluded and the end included, with the same tolerance, so two steps
            // meeting at an event's time fire it once. The initial eventsFrom_ of -1 lets an event
            // at time 0 fire.
            if (at > eventsFrom + kEpsilon && at <= upTo + kEpsilon) queue(Kind::Event, shared, e);
        }
    };

    if (d <= 0) {
        // True on the first advance alone, so an animation without length completes once, even
        // when looping.
        if (eventsFrom < 0) {
            fireEvents(0, 0);
            queue(Kind::Complete, shared);
        }
        return;
    }
    if (!entry.loop_) {
        fireEvents(0, std::min(to, d));
        if (from < d - kEpsilon && to + kEpsilon >= d) queue(Kind::Complete, shared);
        return;
    }
    // With length 1, a step from 0.8 to 2.3 walks loops 0 to 2: complete fires at 1 and 2, and an
    // event at 0.2 fires at 1.2 and 2.2.
    double firstCycle = std::floor(std::max(eventsFrom, 0.0) / d);
    double lastCycle = std::floor(to / d + kEpsilon);
    if (lastCycle - firstCycle > kMaxLoopsPerUpdate) {
        log::once(log::Level::Warn, "skeletal-many-loops",
                  fmt::format("skeletal: \"{}\" looped more than {} times in one step", anim.name, kMaxLoopsPerUpdate));
        // The earliest loops lose their events and completes; trackTime_ has already moved the
        // whole way.
        firstCycle = lastCycle - kMaxLoopsPerUpdate;
    }
    for (double k = firstCycle; k <= lastCycle; ++k) {
        fireEvents(k * d, to);
        double boundary = (k + 1) * d;
        if (boundary > from + kEpsilon && boundary <= to + kEpsilon) queue(Kind::Complete, shared);
    }
}

void AnimationState::updateMixing(TrackEntry& to, double seconds) {
    auto from = to.mixingFrom_;
    if (!from) return;
    // Older fades in the chain move first. If this fade finishes before they do, endEntry() ends
    // them along with it.
    updateMixing(*from, seconds);
    advance(from, seconds, false);
    to.mixTime_ += seconds;
    if (to.mixTime_ + kEpsilon >= to.mixDuration_) {
        to.mixingFrom_ = nullptr;
        endEntry(from);
    }
}

void AnimationState::endEntry(const std::shared_ptr<TrackEntry>& entry) {
    for (auto e = entry; e; e = std::exchange(e->mixingFrom_, nullptr)) {
        queue(Kind::End, e);
        queue(Kind::Dispose, e);
    }
}

// Queued entries never started, so they get dispose without end.
void AnimationState::disposeQueued(TrackEntry& entry) {
    for (auto n = std::exchange(entry.next_, nullptr); n; n = std::exchange(n->next_, nullptr)) {
        queue(Kind::Dispose, n);
    }
}

void AnimationState::queue(Kind kind, const std::shared_ptr<TrackEntry>& entry, SkeletonEvent event) {
    if (entry) pending_.push_back({kind, entry, std::move(event)});
}

// A nested call returns at once; whatever a callback queues goes to the back and is handled by the
// outer loop.
void AnimationState::drain() {
    if (draining_) return;
    draining_ = true;
    // A callback may destroy the skeleton that owns this state.
    auto keep = weak_from_this().lock();
    while (!pending_.empty()) {
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        TrackEntry& entry = *p.entry;
        switch (p.kind) {
            case Kind::Event:
                // The function is copied so that a callback may replace callbacks_ while it runs.
                if (auto fn = callbacks_.event) runtime().guard("skeletal event", [&] { fn(entry, p.event); });
                continue;
            case Kind::Start: {
                if (auto fn = callbacks_.start) runtime().guard("skeletal start", [&] { fn(entry); });
                continue;
            }
            case Kind::Interrupt:
                if (auto fn = callbacks_.interrupt) runtime().guard("skeletal interrupt", [&] { fn(entry); });
                continue;
            case Kind::End:
                if (auto fn = callbacks_.end) runtime().guard("skeletal end", [&] { fn(entry); });
                continue;
            case Kind::Complete:
                if (auto fn = callbacks_.complete) runtime().guard("skeletal complete", [&] { fn(entry); });
                continue;
            case Kind::Dispose:
                if (auto fn = callbacks_.dispose) runtime().guard("skeletal dispose", [&] { fn(entry); });
                continue;
        }
    }
    draining_ = false;
}

}  // namespace engine::skeletal
