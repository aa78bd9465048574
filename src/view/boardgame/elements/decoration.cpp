/*
 * Runs one piece of board scenery: a base image, optional frame images, and the group around them
 * that tweens move. A JSON record describes the piece, and animate() starts its tweens, sounds,
 * frame flipping and linked pieces together. Each tween reports its end to a counter; the last
 * report leads to finish(), which restores the resting state and then calls the completion
 * callback. Runs begin with a touch, a random check on a timer, or a call from outside.
 */
#include "src/view/boardgame/elements/decoration.h"

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

using nlohmann::json;

namespace {
constexpr const char* kDecorationContext = "boardgame.decoration";

// Keeps an absent key apart from 0, so a tween or resting state affects only the properties its
// record names.
std::optional<double> numberOf(const json& record, const char* key) {
    const json& value = engine::json::field(record, key);
    if (value.is_number()) return value.get<double>();
    return std::nullopt;
}
}  // namespace

// Returns null for a record that is no object. Building waits until the shared_ptr exists, because
// weak_from_this() would be empty inside the constructor.
std::shared_ptr<BoardDecoration> BoardDecoration::create(const std::string& theme, const json& record,
                                                         PlayDeco playDecoCallback) {
    if (!record.is_object()) return nullptr;
    std::shared_ptr<BoardDecoration> deco(new BoardDecoration(theme));
    deco->record_ = record;
    deco->playDeco_ = std::move(playDecoCallback);
    deco->build();
    return deco;
}

std::string BoardDecoration::getId() const { return engine::json::getString(record_, "id", "", kDecorationContext); }

void BoardDecoration::build() {
    // Holds a run's tweens and its frame timer, so one cancelAll() stops them together.
    steps_ = tweens_->createSubTweenGroup();
    view_->setPosition(engine::json::getNumber(record_, "posX", 0, kDecorationContext),
                       engine::json::getNumber(record_, "posY", 0, kDecorationContext));
    images_ = kit::_newGrp(view_);
    const std::string assetId = engine::json::getString(record_, "assetId", "", kDecorationContext);
    const std::string asset = "deco_" + assetId;
    // One name for the piece that takes the touch, whichever of its frames
    // shows: checks and dumps tell each decoration by it.
    view_->setName("boardgame.deco." + assetId);
    base_ = themeImage(images_, asset);
    for (const auto& suffix : engine::json::getArray(record_, "assetAnimation", kDecorationContext)) {
        if (!suffix.is_string() || suffix.get<std::string>().empty()) continue;
        // For "fox3" and "0002" this asks for "deco_fox3_0002". Frames start hidden, leaving the
        // base image as the resting picture.
        auto frame = themeImage(images_, asset + "_" + suffix.get<std::string>());
        frame->setVisible(false);
        frames_.push_back(frame);
    }
    applyRest();
    const double chance = engine::json::getNumber(record_, "autoAnimationProbability", 0, kDecorationContext);
    // A chance below 1 plans no checks at all.
    if (chance >= 1) planCheck(3000, 5000);
    if (engine::json::getBool(record_, "touchable", false, kDecorationContext)) {
        // The view keeps the listener, so a strong pointer here would let the piece keep itself
        // alive.
        std::weak_ptr<BoardPiece> weak = weak_from_this();
        view_->addTouchListener([weak](const engine::TouchEvent& event) {
            auto self = std::static_pointer_cast<BoardDecoration>(weak.lock());
            if (self && event.phase == engine::TouchPhase::Began) self->animate();
            return true;
        });
    }
}

// Properties the record leaves out keep the value the last tween gave them.
void BoardDecoration::applyRest() {
    const json& props = engine::json::getObject(record_, "assetProperties", kDecorationContext);
    const auto anchorX = numberOf(props, "anchorX"), anchorY = numberOf(props, "anchorY");
    std::vector<std::shared_ptr<engine::DisplayObject>> anchored = frames_;
    anchored.push_back(base_);
    anchored.push_back(images_);
    for (const auto& object : anchored) {
        if (anchorX) object->setAnchorX(*anchorX);
        if (anchorY) object->setAnchorY(*anchorY);
    }
    if (auto v = numberOf(props, "x")) images_->setX(*v);
    if (auto v = numberOf(props, "y")) images_->setY(*v);
    if (auto v = numberOf(props, "xScale")) images_->setXScale(*v);
    if (auto v = numberOf(props, "yScale")) images_->setYScale(*v);
    if (auto v = numberOf(props, "alpha")) images_->setAlpha(*v);
    if (auto v = numberOf(props, "rotation")) images_->setRotation(*v);
}

// A call during a run is dropped, and its onComplete is never called.
void BoardDecoration::animate(std::function<void()> onComplete, bool byItself) {
    if (destroyed_ || animating_) return;
    onComplete_ = std::move(onComplete);
    steps_->cancelAll();
    applyRest();
    animating_ = true;
    stepsDone_ = 0;
    const json& tweens = engine::json::getArray(record_, "tweens", kDecorationContext);
    // Set before the first tween starts, so an early finisher is measured against the full number.
    stepsStarted_ = tweens.size();
    for (const auto& step : tweens) {
        engine::transition::Params params{
            .x = numberOf(step, "x"), .y = numberOf(step, "y"), .alpha = numberOf(step, "alpha"),
            .xScale = numberOf(step, "xScale"), .yScale = numberOf(step, "yScale"),
            .rotation = numberOf(step, "rotation"),
            .timeMs = engine::json::getInt(step, "time", 500, kDecorationContext, engine::json::range::kMilliseconds),
            .delayMs = engine::json::getInt(step, "delay", 0, kDecorationContext, engine::json::range::kMilliseconds)};
        const std::string ease = engine::json::getString(step, "transition", "", kDecorationContext);
        if (!ease.empty()) params.easing = engine::easing::byName(ease);
        if (byItself) params.tag = kStirTag;
        params.onComplete = [this](engine::DisplayObject&) { stepFinished(); };
        steps_->to(images_, std::move(params));
    }
    for (const auto& entry : engine::json::getArray(record_, "sounds", kDecorationContext)) {
        const std::string name = engine::json::getString(entry, "sound", "", kDecorationContext);
        if (name.empty()) continue;
        const auto delay = engine::json::getInt(entry, "delay", 0, kDecorationContext, engine::json::range::kMilliseconds);
        if (delay > 0) soundManager->playDelayedSound(name, delay);
        else sound(name);
    }
    if (!frames_.empty()) {
        showFrame(1);
        // With four frames, 3 leads to 4 and 4 wraps to 1; frame 0, the base image, returns in
        // finish().
        steps_->timer(kFrameMs, [this] { showFrame(frame_ % frames_.size() + 1); }, 0);
    }
    // animating_ is already true here, so two pieces that name each other do not recurse
    // endlessly.
    for (const auto& id : engine::json::getArray(record_, "playDecos", kDecorationContext)) {
        if (id.is_string() && playDeco_) playDeco_(id.get<std::string>());
    }
}

// Frame 0 is the base image; frame n is frames_[n - 1].
void BoardDecoration::showFrame(std::size_t frame) {
    frame_ = frame;
    base_->setVisible(frame == 0);
    for (std::size_t i = 0; i < frames_.size(); ++i) frames_[i]->setVisible(i + 1 == frame);
}

void BoardDecoration::stepFinished() {
    // billy2 starts seven tweens, so its run ends with the seventh report, about 4400 ms in.
    if (++stepsDone_ >= stepsStarted_) finish();
}

void BoardDecoration::finish() {
    steps_->cancelAll();
    applyRest();
    showFrame(0);
    animating_ = false;
    // Moved out after animating_ is cleared, so the callback may start a new run with its own
    // callback.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

void BoardDecoration::planCheck(std::int64_t minMs, std::int64_t maxMs) {
    later(kit::_random(minMs, maxMs), [this] {
        // Plans the next check first, so the chain goes on whatever the roll gives. A probability
        // of 40 passes on rolls up to 40.
        planCheck(3000, 8000);
        if (kit::_random(1, 100) <= engine::json::getNumber(record_, "autoAnimationProbability", 0, kDecorationContext))
            animate({}, true);
    });
}

void BoardDecoration::destroy() {
    if (destroyed_) return;
    // Callbacks go first and steps next, so no tween of this piece reports back once the base
    // class tears down.
    onComplete_ = nullptr;
    playDeco_ = nullptr;
    steps_->cancelAll();
    BoardPiece::destroy();
}
