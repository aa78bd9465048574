/*
 * Plays runs of sheet frames by measuring elapsed clock time. The constructor resolves each
 * sequence to the sheet frames that exist and drops those left with none, so a sprite handed out
 * by create() has at least one frame in each sequence. play() puts the sprite on a shared list and
 * installs a frame stage on first use; that stage calls stepAll(), which steps the playing sprites
 * and then prunes the list. Listeners run in the middle of this and may change the state, so the
 * flags are checked again after them.
 */
#include "engine/display/Sprite.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/ListenerList.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/ImageSheet.h"

namespace engine {
namespace {

constexpr double kUsPerDisplayFrame = 1e6 / Runtime::kFramesPerSecond;

// Weak pointers, so playing does not keep a sprite alive.
std::vector<std::weak_ptr<Sprite>>& playingSprites() {
    static std::vector<std::weak_ptr<Sprite>> sprites;
    return sprites;
}

void ensureStage() {
    // Never cleared, so the stage and the reset hook are registered once per process.
    static bool installed = false;
    if (installed) return;
    installed = true;
    runtime().addFrameStage(FrameStage::Transitions, [](const FrameEvent&) { Sprite::stepAll(); });
    runtime().addResetHook([] { playingSprites().clear(); });
}

}  // namespace

struct Sprite::Playback {
    ListenerList<std::function<void(const SpriteEvent&)>> listeners;
};

std::shared_ptr<Sprite> Sprite::create(Group* parent, std::shared_ptr<ImageSheet> sheet,
                                       std::vector<SpriteSequence> sequences) {
    // Must come before the construction, since the constructor looks up frames in the sheet.
    if (!sheet) return nullptr;
    auto sprite = std::make_shared<Sprite>(Key{}, std::move(sheet), std::move(sequences));
    if (sprite->sequences_.empty()) {
        log::warn(fmt::format("sprite of {}: no sequence with a valid frame", sprite->sheet_->file()));
        return nullptr;
    }
    if (parent) parent->insert(sprite);
    return sprite;
}

Sprite::Sprite(Key, std::shared_ptr<ImageSheet> sheet, std::vector<SpriteSequence> sequences)
    : sheet_(std::move(sheet)), playback_(std::make_unique<Playback>()) {
    for (auto& s : sequences) {
        auto resolved = resolve(s);
        if (resolved.empty()) {
            log::warn(fmt::format("sprite of {}: sequence \"{}\" has no valid frame, dropped", sheet_->file(), s.name));
            continue;
        }
        // Both vectors grow together, so one index, current_, serves for the sequence and its
        // frames. The name is still needed for the warning above, hence the late move.
        sequences_.push_back(std::move(s));
        frames_.push_back(std::move(resolved));
    }
}

// Defined here because destroying playback_ needs the complete Playback type.
Sprite::~Sprite() = default;

std::vector<int> Sprite::resolve(const SpriteSequence& s) const {
    std::vector<int> out;
    if (!s.frames.empty()) {
        for (int f : s.frames) {
            // Numbers the sheet does not have are left out and the rest keep their order. On a
            // sheet with frames 1 to 6, start 5 and count 4 give 5 and 6.
            if (sheet_->frame(f)) out.push_back(f);
        }
    } else {
        for (int i = 0; i < s.count; ++i) {
            if (sheet_->frame(s.start + i)) out.push_back(s.start + i);
        }
    }
    return out;
}

int Sprite::numFrames() const { return static_cast<int>(frames().size()); }

int Sprite::sheetFrame() const {
    return frames()[static_cast<std::size_t>(std::clamp(index_, 0, numFrames() - 1))];
}

const std::string& Sprite::sequence() const { return sequences_[current_].name; }

void Sprite::play() {
    // A second play() while playing sends no second Began.
    if (playing_ || isRemoved()) return;
    ensureStage();
    playing_ = true;
    // Time spent paused is not counted, while elapsedUs_ is kept, so playback resumes partway
    // through the frame.
    lastStepUs_ = runtime().nowUs();
    // Restarting a finished play-once run begins it again.
    const SpriteSequence& s = sequences_[current_];
    if (s.loopCount > 0 && loopsDone_ >= s.loopCount) {
        loopsDone_ = 0;
        showIndex(0);
        elapsedUs_ = 0;
    }
    auto& sprites = playingSprites();
    // A sprite paused and played again before the next stepAll() is still listed; a second entry
    // would make it be stepped twice.
    bool listed = std::any_of(sprites.begin(), sprites.end(), [&](auto& w) { return w.lock().get() == this; });
    if (!listed) sprites.push_back(std::static_pointer_cast<Sprite>(shared_from_this()));
    emit(SpritePhase::Began);
}

// The list entry stays until stepAll() prunes it.
void Sprite::pause() { playing_ = false; }

bool Sprite::setSequence(const std::string& n) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        // With duplicate names the first sequence wins.
        if (sequences_[i].name == n) {
            current_ = i;
            playing_ = false;
            loopsDone_ = 0;
            elapsedUs_ = 0;
            showIndex(0);
            return true;
        }
    }
    log::warn(fmt::format("sprite of {} has no sequence \"{}\"", sheet_->file(), n));
    return false;
}

void Sprite::setFrame(int index) {
    // Callers count from 1 and index_ from 0, so 0 and 1 both show index 0.
    showIndex(std::clamp(index, 1, numFrames()) - 1);
    elapsedUs_ = 0;
}

void Sprite::showIndex(int index) {
    if (index == index_) return;
    index_ = index;
    markChanged();
}

void Sprite::setTimeScale(double scale) {
    // Zero is allowed and freezes the picture while isPlaying() stays true.
    if (std::isfinite(scale) && scale >= 0) timeScale_ = scale;
}

Handle Sprite::addSpriteListener(std::function<void(const SpriteEvent&)> fn) { return playback_->listeners.add(std::move(fn)); }
bool Sprite::removeSpriteListener(Handle handle) { return playback_->listeners.remove(handle); }

void Sprite::emit(SpritePhase phase) {
    // The event owns a reference, so the sprite outlives the dispatch even if a listener drops its
    // last other owner.
    SpriteEvent event{phase, std::static_pointer_cast<Sprite>(shared_from_this())};
    playback_->listeners.dispatch([&](std::function<void(const SpriteEvent&)>& fn) {
        runtime().guard("sprite", [&] { fn(event); });
        return false;
    });
}

void Sprite::step(std::int64_t nowUs) {
    const SpriteSequence& s = sequences_[current_];
    int count = numFrames();
    // timeMs covers the whole run: 1000 ms over 4 frames gives 250000 microseconds each.
    double frameUs = s.timeMs > 0 ? static_cast<double>(s.timeMs) * 1000.0 / count : kUsPerDisplayFrame;
    elapsedUs_ += static_cast<double>(nowUs - lastStepUs_) * timeScale_;
    lastStepUs_ = nowUs;
    // Catches up after a slow display frame: at 250 ms per frame, 600 ms advances two frames and
    // leaves 100 ms. playing_ is tested each time because a Loop listener may pause the sprite.
    while (elapsedUs_ >= frameUs && playing_) {
        elapsedUs_ -= frameUs;
        if (index_ + 1 < count) {
            showIndex(index_ + 1);
            continue;
        }
        ++loopsDone_;
        // The last frame stays on show. A loopCount of 2 sends one Loop and then Ended.
        if (s.loopCount > 0 && loopsDone_ >= s.loopCount) {
            playing_ = false;
            elapsedUs_ = 0;
            emit(SpritePhase::Ended);
            return;
        }
        showIndex(0);
        emit(SpritePhase::Loop);
    }
}

void Sprite::stepAll() {
    auto& sprites = playingSprites();
    // A listener may call play(), which can grow the list, so the loop walks a copy.
    auto snapshot = sprites;
    std::int64_t now = runtime().nowUs();
    for (auto& weak : snapshot) {
        auto sprite = weak.lock();
        if (sprite && sprite->playing_ && !sprite->isRemoved()) sprite->step(now);
    }
    std::erase_if(sprites, [](const std::weak_ptr<Sprite>& weak) {
        auto sprite = weak.lock();
        return !sprite || !sprite->playing_ || sprite->isRemoved();
    });
}

// Frame numbers were checked in resolve(), so the lookup can be dereferenced. Without a set width,
// the size follows the frame shown.
double Sprite::width() const { return width_.value_or(sheet_->frame(sheetFrame())->width); }
double Sprite::height() const { return height_.value_or(sheet_->frame(sheetFrame())->height); }

void Sprite::setWidth(double w) {
    if (!std::isfinite(w)) return;
    width_ = std::max(0.0, w);
    markChanged();
}

void Sprite::setHeight(double h) {
    if (!std::isfinite(h)) return;
    height_ = std::max(0.0, h);
    markChanged();
}

}  // namespace engine
