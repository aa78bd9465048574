/*
 * Animates object properties and fill-effect parameters from one shared list of tweens, stepped
 * once per frame. to() and from() append a Tween built from Params; stepAll() walks the list, and
 * step() takes the start values once the delay is over, writes the eased values and then repeats
 * or ends the tween. Cancel, pause and resume first select tweens into a list of their own and
 * then act on that, because callbacks may change the shared one. A tween that ends is only marked
 * dead, and leaves the list after the walk. The list must stay in handle order, since lookup by
 * handle relies on it.
 */
#include "engine/transition/Transition.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/FillEffect.h"

namespace engine::transition {
namespace {

constexpr std::int64_t kDefaultTimeMs = 500;

struct Track {
    Prop prop = Prop::X;
    std::string effectParam;  // set: a fill-effect parameter instead of `prop`
    // The value as the caller gave it, absolute or an offset; start() turns it into `start` and
    // `end`, which mean nothing before that.
    double given = 0;
    double start = 0, end = 0;
};

// Shared ownership lets a selection or a running step keep its tween alive while a callback
// empties the list.
struct Tween {
    Handle handle;
    std::weak_ptr<DisplayObject> target;
    const DisplayObject* identity = nullptr;  // for cancel by object; never dereferenced
    std::vector<Track> tracks;
    bool reverse = false;  // `from`
    bool relative = false;
    easing::Fn ease = easing::linear;
    std::int64_t beginUs = 0;  // when the first iteration begins (after the delay)
    // Progress is measured from here; it is set when the tween starts and moves on with each
    // repeat.
    std::int64_t iterationUs = 0;  // when the current iteration began
    std::int64_t durationUs = 0;
    std::int64_t pausedAtUs = 0;
    int iterations = 1;
    int done = 0;
    bool started = false, paused = false, dead = false;
    std::string tag;
    Callback onStart, onComplete, onCancel;
};

struct State {
    std::vector<std::shared_ptr<Tween>> tweens;
    // The number of tweens not marked dead. It can be less than the list's size, as dead ones stay
    // until the end of the step.
    std::size_t live = 0;
};

State& state() {
    static State s;
    return s;
}

// Registers the frame stage and the reset hook once, with the first transition added.
void ensureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    runtime().addFrameStage(FrameStage::Transitions, [](const FrameEvent&) { stepAll(); });
    runtime().addResetHook([] {
        // No callbacks: the app is going away.
        // Destroyed off the list: a callback's captures may cancel or add
        // transitions from their destructors, and must find a whole list.
        auto dying = std::move(state().tweens);
        state().tweens.clear();
        state().live = 0;
        // Marked directly and not through kill(): the count is already 0, and lowering it would
        // wrap the unsigned value round. The mark also stops a step that still holds one of these
        // tweens.
        for (auto& t : dying) t->dead = true;
        dying.clear();
    });
}

// May be called again on a dead tween, so the count drops once per tween. The list is left alone
// here, which keeps the index in stepAll() valid.
void kill(Tween& t) {
    if (t.dead) return;
    t.dead = true;
    --state().live;
}

// Runs a callback moved out of the tween, so it may cancel or replace anything.
void call(Callback& slot, DisplayObject& target, const char* what) {
    if (!slot) return;
    // The local copy keeps the captures alive for the whole call, and the emptied slot means a
    // callback runs at most once.
    Callback fn = std::move(slot);
    slot = nullptr;
    runtime().guard(what, [&] { fn(target); });
}

std::optional<double> read(const DisplayObject& object, const Track& track) {
    if (!track.effectParam.empty()) return effectParam(object, track.effectParam);
    return object.property(track.prop);
}

void write(DisplayObject& object, const Track& track, double value) {
    if (!track.effectParam.empty()) {
        setEffectParam(object, track.effectParam, value);
    } else {
        object.setProperty(track.prop, value);
    }
}

std::vector<Track> tracksOf(const Params& p) {
    std::vector<Track> tracks;
    // Tracks follow this table's order, then `more`, then `effect`. step() writes them in the same
    // order, so a property given twice ends with the later value.
    const std::pair<const std::optional<double> Params::*, Prop> fields[] = {
        {&Params::x, Prop::X},
        {&Params::y, Prop::Y},
        {&Params::alpha, Prop::Alpha},
        {&Params::xScale, Prop::XScale},
        {&Params::yScale, Prop::YScale},
        {&Params::rotation, Prop::Rotation},
        {&Params::width, Prop::Width},
        {&Params::height, Prop::Height},
        {&Params::anchorX, Prop::AnchorX},
        {&Params::anchorY, Prop::AnchorY},
        {&Params::maskX, Prop::MaskX},
        {&Params::maskY, Prop::MaskY},
        {&Params::maskScaleX, Prop::MaskScaleX},
        {&Params::maskScaleY, Prop::MaskScaleY},
        {&Params::maskRotation, Prop::MaskRotation},
    };
    for (auto& [member, prop] : fields) {
        if (p.*member) tracks.push_back({prop, {}, *(p.*member)});
    }
    for (auto& [prop, value] : p.more) tracks.push_back({prop, {}, value});
    // Prop::X only fills the slot here: the parameter name, when set, takes precedence in reading,
    // writing and the test for movement.
    for (auto& [param, value] : p.effect) tracks.push_back({Prop::X, param, value});
    return tracks;
}

Handle add(const std::shared_ptr<DisplayObject>& target, Params p, bool reverse) {
    // A null or removed target gives an empty handle, and no callback will run.
    if (!target || target->isRemoved()) return {};
    ensureInstalled();
    auto t = std::make_shared<Tween>();
    t->handle = nextHandle();
    t->target = target;
    t->identity = target.get();
    t->tracks = tracksOf(p);
    t->reverse = reverse;
    t->relative = p.relative;
    t->ease = p.easing ? p.easing : easing::linear;
    // Times are kept in microseconds: a delay of 200 ms becomes 200000. A negative delay or
    // duration counts as zero.
    t->beginUs = runtime().nowUs() + std::max<std::int64_t>(0, p.delayMs) * 1000;
    t->durationUs = std::max<std::int64_t>(0, p.timeMs.value_or(kDefaultTimeMs)) * 1000;
    t->iterations = p.iterations;
    t->tag = std::move(p.tag);
    t->onStart = std::move(p.onStart);
    t->onComplete = std::move(p.onComplete);
    t->onCancel = std::move(p.onCancel);
    // Appending right after taking the next handle is what keeps the list sorted by handle.
    state().tweens.push_back(t);
    ++state().live;
    return t->handle;
}

void start(Tween& t, DisplayObject& target) {
    t.started = true;
    // Counted from the planned begin, not from this frame: if the delay ran out 5 ms ago, the
    // first step already shows 5 ms of progress.
    t.iterationUs = t.beginUs;
    for (Track& track : t.tracks) {
        double current = read(target, track).value_or(0);
        // With x at 10 and a relative 50, `given` is 60: to() runs from 10 to 60, from() runs from
        // 60 to 10. The current value is read only now, so changes made during the delay count.
        double given = t.relative ? current + track.given : track.given;
        track.start = t.reverse ? given : current;
        track.end = t.reverse ? current : given;
    }
}

void step(Tween& t, std::int64_t nowUs) {
    auto target = t.target.lock();
    if (!target || target->isRemoved()) {
        kill(t);
        return;
    }
    if (!t.started) {
        if (nowUs < t.beginUs) return;
        start(t, *target);
        call(t.onStart, *target, "transition onStart");
        // onStart may have cancelled this tween or removed its target; nothing may be written
        // then.
        if (t.dead || target->isRemoved()) {
            kill(t);
            return;
        }
    }
    bool finished = false;
    // A duration of zero keeps this 1, so the end value is written in one step and there is no
    // division by zero.
    double progress = 1;
    if (t.durationUs > 0) {
        progress = static_cast<double>(nowUs - t.iterationUs) / static_cast<double>(t.durationUs);
    }
    // A late frame overshoots; cutting back to 1 makes the last write use the curve's end value.
    if (progress >= 1) {
        progress = 1;
        finished = true;
    }
    double eased = t.ease(progress);
    for (const Track& track : t.tracks) write(*target, track, track.start + (track.end - track.start) * eased);
    if (!finished) return;

    ++t.done;
    // Zero or negative iterations repeat without end. With 500 ms iterations and a frame 1700 ms
    // after the last one began, the new begin is 1200 ms plus 1 µs: one iteration is counted, and
    // the next is just short of complete.
    if (t.iterations <= 0 || t.done < t.iterations) {
        // The next iteration starts where this one ended in time, so an
        // endless loop keeps its pace; a frame gap never replays iterations.
        t.iterationUs = std::max(t.iterationUs + t.durationUs, nowUs - t.durationUs + 1);
        // For a zero duration the line above gives now + 1, a begin in the future.
        if (t.durationUs == 0) t.iterationUs = nowUs;
        return;
    }
    // Dead before the callback runs, so onComplete finds the transition inactive, and cancelling
    // it there does not run onCancel.
    kill(t);
    call(t.onComplete, *target, "transition onComplete");
}

// Every live tween matching `pick`.
template <class Pick>
std::vector<std::shared_ptr<Tween>> select(Pick&& pick) {
    std::vector<std::shared_ptr<Tween>> out;
    for (auto& t : state().tweens) {
        if (!t->dead && pick(*t)) out.push_back(t);
    }
    return out;
}

int cancelEach(const std::vector<std::shared_ptr<Tween>>& picked) {
    int n = 0;
    for (auto& t : picked) {
        // The onCancel of an earlier pick may have ended this one already; it is not counted
        // twice.
        if (t->dead) continue;
        kill(*t);
        ++n;
        // A tween whose target is gone still counts as cancelled, but there is no object to hand
        // to onCancel.
        auto target = t->target.lock();
        if (target && !target->isRemoved()) call(t->onCancel, *target, "transition onCancel");
    }
    return n;
}

void pauseOne(Tween& t) {
    if (t.paused) return;
    t.paused = true;
    t.pausedAtUs = runtime().nowUs();
}

void resumeOne(Tween& t) {
    if (!t.paused) return;
    t.paused = false;
    // Both times move by the length of the pause, whether the delay or an iteration was running.
    // Paused at 200 ms and resumed at 900 ms, they shift by 700 ms and progress goes on where it
    // stopped.
    std::int64_t gap = runtime().nowUs() - t.pausedAtUs;
    t.beginUs += gap;
    t.iterationUs += gap;
}

// Answers how many were picked, not how many changed: pausing a tween that is already paused still
// counts.
template <class Fn>
int each(const std::vector<std::shared_ptr<Tween>>& picked, Fn&& fn) {
    for (auto& t : picked) fn(*t);
    return static_cast<int>(picked.size());
}

// The live tween of a handle. The list keeps the order the tweens were made
// in and handles only grow, so it is found by halving, however many run.
std::vector<std::shared_ptr<Tween>> ofHandle(Handle h) {
    auto& tweens = state().tweens;
    const auto it = std::lower_bound(tweens.begin(), tweens.end(), h.id,
                                     [](const std::shared_ptr<Tween>& t, std::uint64_t id) { return t->handle.id < id; });
    // The search gives the first handle not below the wanted one, which may be another tween, or
    // the right one already dead and not yet dropped.
    if (it == tweens.end() || (*it)->handle != h || (*it)->dead) return {};
    return {*it};
}
auto byTarget(const DisplayObject& o) {
    // A freed target's address may be reused by a new object.
    return [p = &o](const Tween& t) { return t.identity == p && !t.target.expired(); };
}
// Keeps a reference to `tag`, so the predicate has to be used while the caller's string lives, as
// it is in the calls below.
auto byTag(const std::string& tag) {
    return [&tag](const Tween& t) { return t.tag == tag; };
}
auto any() {
    return [](const Tween&) { return true; };
}

}  // namespace

Handle to(const std::shared_ptr<DisplayObject>& target, Params params) { return add(target, std::move(params), false); }
Handle from(const std::shared_ptr<DisplayObject>& target, Params params) { return add(target, std::move(params), true); }

bool cancel(Handle h) { return h && cancelEach(ofHandle(h)) > 0; }
int cancel(const DisplayObject& target) { return cancelEach(select(byTarget(target))); }
int cancelTag(const std::string& tag) { return cancelEach(select(byTag(tag))); }
int cancelAll() { return cancelEach(select(any())); }

bool pause(Handle h) { return h && each(ofHandle(h), pauseOne) > 0; }
int pause(const DisplayObject& target) { return each(select(byTarget(target)), pauseOne); }
int pauseTag(const std::string& tag) { return each(select(byTag(tag)), pauseOne); }
int pauseAll() { return each(select(any()), pauseOne); }
bool resume(Handle h) { return h && each(ofHandle(h), resumeOne) > 0; }
int resume(const DisplayObject& target) { return each(select(byTarget(target)), resumeOne); }
int resumeTag(const std::string& tag) { return each(select(byTag(tag)), resumeOne); }
int resumeAll() { return each(select(any()), resumeOne); }

bool isActive(Handle h) { return !ofHandle(h).empty(); }

std::size_t activeCount() { return state().live; }

namespace {

// Where an object stands and how it is turned: what changes its box on the screen.
bool isPosition(const Track& track) {
    return track.effectParam.empty() && (track.prop == Prop::X || track.prop == Prop::Y || track.prop == Prop::Rotation);
}

// A move of zero (a slide to where the target already is) changes nothing.
bool moves(const Tween& t, const DisplayObject& target, std::int64_t nowUs) {
    // An endless tween never comes to rest, so waiting for it would never finish.
    if (t.dead || t.paused || t.iterations <= 0) return false;
    if (t.started) {
        return std::any_of(t.tracks.begin(), t.tracks.end(),
                           [](const Track& k) { return isPosition(k) && k.start != k.end; });
    }
    if (nowUs < t.beginUs) return false;
    return std::any_of(t.tracks.begin(), t.tracks.end(), [&](const Track& k) {
        if (!isPosition(k)) return false;
        // Before the start there are no start and end values to compare, so the given value is
        // held against the present one. A property that cannot be read falls back to the given
        // value and counts as not moving.
        return t.relative ? k.given != 0 : k.given != read(target, k).value_or(k.given);
    });
}

}  // namespace

bool anyMoving(const std::string& tag, const std::function<bool(const DisplayObject&)>& pick) {
    const std::int64_t now = runtime().nowUs();
    for (const auto& t : state().tweens) {
        if (t->tag != tag) continue;
        auto target = t->target.lock();
        // `pick` is asked last, and while the list is being walked, so it must not add
        // transitions.
        if (target && !target->isRemoved() && moves(*t, *target, now) && pick(*target)) return true;
    }
    return false;
}

bool anyMoving(const std::function<bool(const DisplayObject&)>& pick) {
    const std::int64_t now = runtime().nowUs();
    for (const auto& t : state().tweens) {
        auto target = t->target.lock();
        if (target && !target->isRemoved() && moves(*t, *target, now) && pick(*target)) return true;
    }
    return false;
}

namespace {

// Takes the finished tweens off the list before destroying them: their
// callbacks' captures may cancel or add transitions from their destructors.
void dropDead(std::vector<std::shared_ptr<Tween>>& tweens) {
    // A frame in which nothing ended allocates nothing.
    if (std::none_of(tweens.begin(), tweens.end(), [](const std::shared_ptr<Tween>& t) { return t->dead; })) return;
    std::vector<std::shared_ptr<Tween>> kept, finished;
    kept.reserve(tweens.size());
    // Both halves keep their relative order, which the lookup by handle needs.
    for (auto& t : tweens) (t->dead ? finished : kept).push_back(std::move(t));
    tweens.swap(kept);
    // The tweens are destroyed here, when the shared list is whole again, so a transition added
    // from a destructor lands in it.
    finished.clear();
}

}  // namespace

void stepAll() {
    auto& tweens = state().tweens;
    std::int64_t now = runtime().nowUs();
    // Only those present now; callbacks may append (they run next frame).
    const std::size_t count = tweens.size();
    // Walks by index because an append may move the list's storage; the second bound covers a
    // callback that empties the list through a reset.
    for (std::size_t i = 0; i < count && i < tweens.size(); ++i) {
        std::shared_ptr<Tween> t = tweens[i];
        if (t->dead) continue;
        if (!t->paused) {
            step(*t, now);
        } else if (auto target = t->target.lock(); !target || target->isRemoved()) {
            // Nothing could resume it meaningfully: its target is gone.
            kill(*t);
        }
    }
    dropDead(tweens);
}

}  // namespace engine::transition
