/*
 * Plays a dice roll as a chain of timed phases on a dark backdrop that covers the screen.
 * rollDices() clears the previous roll, builds the backdrop and the animation group, and schedules
 * the phases by their offsets from that moment; showDiceWins() then starts the glow, the pulse,
 * the vanishing and the final callback. The phases hand over through shared members: dropCup()
 * makes the cup and shadow that shake() moves and throwDice() hides, and showDiceWins() fills the
 * face and glow lists that pulse() and twinkle() read. Tweens run in tweens_, so clear() can
 * cancel them before it drops the pictures.
 */
#include "src/view/boardgame/elements/dices.h"

#include <algorithm>
#include <cctype>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/boardgame/misc/boardRewardIcon.h"
#include "utils/kit/Globals.h"

using nlohmann::json;
namespace easing = engine::easing;

namespace {
constexpr const char* kDicesContext = "boardgame.dices";
constexpr int kBeams = 30, kSparks = 5, kPicksPerTick = 10;

const json& sideOf(const json& die) { return engine::json::field(die, "side"); }

// A sheet of frames played once over timeMs; null (logged by the asset
// lookup) when the sheet is missing, and the roll runs on without it.
std::shared_ptr<engine::Sprite> sheetOnce(engine::Group& parent, const std::string& path, int frames, double sheetSize,
                                          std::int64_t timeMs) {
    // The square sheet must have room for its 256-pixel frames: 1024 gives 4 x 4 = 16 cells for
    // the 15 fall-in frames, 1280 gives 5 x 5 = 25 cells for the 20 throw frames.
    auto sheet = assetManager->getImageSheet(
        path, {.frameWidth = 256, .frameHeight = 256, .numFrames = frames,
               .sheetContentSize = engine::Size{sheetSize, sheetSize}});
    if (!sheet) return nullptr;
    return engine::Sprite::create(&parent, sheet,
                                  {{.name = "play", .start = 1, .count = frames, .timeMs = timeMs, .loopCount = 1}});
}
}  // namespace

std::shared_ptr<BoardDices> BoardDices::create(const std::string& theme) {
    return std::shared_ptr<BoardDices>(new BoardDices(theme));
}

// The name is built from the die's place and its side: place 1 with a number side of amount 5
// gives "dices/dice1-5". The booster adds its multiplier, and other types use their lowercased
// name alone. "number" is matched with exact case, as in showsNumber(), so the picture and the
// vanishing agree on what a number die is.
std::string BoardDices::faceImage(int k, const json& die) {
    const json& side = sideOf(die);
    const std::string type = engine::json::getString(side, "type", "", kDicesContext);
    const std::string prefix = "dices/dice" + std::to_string(k) + "-";
    if (type == "number") return prefix + boardtext::plainNumber(engine::json::field(side, "amount"));
    if (boardtext::lower(type) == "personaljackpotbooster")
        return prefix + "personaljackpotbooster-" + boardtext::lower(boardtext::plainNumber(engine::json::field(side, "multiplier")));
    return prefix + boardtext::lower(type);
}

bool BoardDices::showsNumber(const json& die) {
    return engine::json::getString(sideOf(die), "type", "", kDicesContext) == "number";
}

// A roll may start while another is still playing, because clear() runs before anything new is
// made. A value that is not an array becomes an empty list, so the later phases can ask for its
// size and elements without checking its kind.
void BoardDices::rollDices(const json& dice) {
    if (destroyed_) return;
    clear();
    dice_ = dice.is_array() ? dice : json::array();
    auto rect = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    rect->setFillColor(0, 0, 0);
    rect->setAlpha(0.8);
    if (engine::setFillEffect(*rect, "vignette")) {
        engine::setEffectParam(*rect, "innerRadius", 0.9);
        engine::setEffectParam(*rect, "outerRadius", 0.4);
    }
    // Returning true consumes the touch, so the board under the backdrop does not react during the
    // roll.
    rect->addTouchListener([](const engine::TouchEvent&) { return true; });
    background_ = rect;
    animation_ = kit::_newGrp(view_);
    dropCup();
    later(kFallInAtMs, [this] { fallIn(); });
    later(kShakeAtMs, [this] { shake(); });
    later(kThrowAtMs, [this] { throwDice(); });
    // The throw sheet starts at 3500 and runs 1000 ms, so its last frame falls at 4500, where the
    // faces take over. throwSprite_ is null if the sheet could not be loaded; the faces appear
    // regardless.
    later(kFacesAtMs, [this] {
        if (throwSprite_) tweens_->to(throwSprite_, {.alpha = 0, .timeMs = 200});
        showDiceWins();
    });
}

// Two cup pictures lie on each other in cups_, so moving the group moves both. The sharp one fades
// in from 200 to 400 ms and the blurred one fades out from 300 to 500, which leaves no moment
// without a cup.
void BoardDices::dropCup() {
    shadow_ = themeImage(animation_, "cup_shadow");
    cups_ = kit::_newGrp(animation_);
    cup_ = themeImage(cups_, "cup1");
    cupBlurred_ = themeImage(cups_, "cup1_blured");
    for (const auto& cup : {cup_, cupBlurred_}) cup->setScale(2, 2);
    cup_->setAlpha(0);
    cups_->setY(-200);
    tweens_->to(cups_, {.y = 0, .timeMs = 500, .easing = easing::outBack});
    tweens_->to(cupBlurred_, {.alpha = 0, .timeMs = 200, .delayMs = 300});
    tweens_->to(cup_, {.alpha = 1, .timeMs = 200, .delayMs = 200});
    tweens_->to(shadow_, {.alpha = 0.6, .xScale = 2, .yScale = 1.2, .timeMs = 500});
    sound("slide_small3");
}

void BoardDices::fallIn() {
    sound("dice-to-cup");
    auto sprite = sheetOnce(*animation_, themePath(theme_, "dices/dice_fallin"), 15, 1024, 1000);
    if (!sprite) return;
    sprite->setScale(0.8, 0.8);
    sprite->setY(-120);
    sprite->play();
    fallSprite_ = sprite;
    // The fade waits for the 1000 ms sheet to end. Started at 500, the sprite is gone at 1700,
    // just as the shaking begins.
    tweens_->to(fallSprite_, {.alpha = 0, .timeMs = 200, .delayMs = 1000});
}

void BoardDices::shake() {
    sound("dice-shake");
    tweens_->to(cupBlurred_, {.alpha = 1, .timeMs = 200, .delayMs = 200});
    tweens_->to(cup_, {.alpha = 0, .timeMs = 200, .delayMs = 300});
    tweens_->to(cups_, {.x = 20, .y = -50, .xScale = 1.1, .yScale = 1.1, .rotation = 24, .timeMs = 300,
                        .easing = easing::outQuad});
    tweens_->to(shadow_, {.alpha = 0.2, .xScale = 1.6, .yScale = 0.3, .rotation = -24, .timeMs = 300,
                          .easing = easing::outQuad});
    // Each round starts 300 ms after the previous one: down for 300 ms, then up from 200 ms into
    // the round. The first round runs from 300 to 700 and the last from 1200 to 1600, so
    // neighbouring moves overlap a little.
    for (int i = 1; i <= 4; ++i) {
        const std::int64_t at = 300 * i;
        tweens_->to(cups_, {.x = -10, .y = 0, .xScale = 1.01, .yScale = 1.01, .rotation = 26, .timeMs = 300,
                            .delayMs = at, .easing = easing::inOutBounce});
        tweens_->to(cups_, {.x = 20, .y = -50, .xScale = 1.1, .yScale = 1.1, .rotation = 24, .timeMs = 200,
                            .delayMs = at + 200, .easing = easing::inOutBounce});
        tweens_->to(shadow_, {.alpha = 0.5, .timeMs = 300, .delayMs = at, .easing = easing::inOutBounce});
        tweens_->to(shadow_, {.alpha = 0.2, .timeMs = 200, .delayMs = at + 200, .easing = easing::inOutBounce});
    }
    // The last upward move would run until 1600, so the cup's tweens are cancelled before it is
    // sent back to rest; otherwise two tweens would pull on the same place and rotation. The
    // return takes 300 ms and ends 1800 ms after the shake began, at 3500 of the roll, when the
    // throw starts.
    later(1500, [this] {
        tweens_->cancel(cups_);
        tweens_->to(cupBlurred_, {.alpha = 0, .timeMs = 200});
        tweens_->to(cup_, {.alpha = 1, .timeMs = 200});
        tweens_->to(cups_, {.x = 0, .y = 0, .xScale = 1, .yScale = 1, .rotation = 0, .timeMs = 300,
                            .easing = easing::outQuad});
    });
}

void BoardDices::throwDice() {
    auto sprite = sheetOnce(*animation_, themePath(theme_, "dices/dice_throw"), 20, 1280, 1000);
    if (sprite) {
        sprite->setScale(1.37, 1.37);
        sprite->setAlpha(0);
        sprite->play();
        throwSprite_ = sprite;
        tweens_->to(throwSprite_, {.alpha = 1, .timeMs = 300});
    }
    // The cup and its shadow stay for the first 100 ms, while the throw sheet is still fading in
    // over them.
    later(100, [this] {
        cups_->setVisible(false);
        shadow_->setVisible(false);
    });
    later(300, [] { sound("dice-throw"); });
}

// Needs the animation group of a running roll and does nothing before the first roll or after
// clear(). Two dice are built whatever the length of the list: a missing record is passed on as
// null json.
void BoardDices::showDiceWins() {
    if (destroyed_ || !animation_) return;
    sound("present_hunter");
    glowPieces_.clear();
    for (int k = 0; k < 2; ++k) {
        auto die = kit::_newGrp(animation_);
        // The glow goes into the die's group before the face and therefore lies behind it. Being
        // in the same group, both follow the die's moves and its vanishing.
        auto glow = kit::_newGrp(die);
        buildGlow(*glow);
        const json record = k < static_cast<int>(dice_.size()) ? dice_[k] : json();
        auto face = themeImage(die, faceImage(k + 1, record));
        if (engine::setFillEffect(*face, "brightness")) engine::setEffectParam(*face, "intensity", 1);
        tweens_->to(face, {.effect = {{"intensity", 0.01}}, .timeMs = 600});
        die->setPosition(0, 100);
        die->setRotation(k == 0 ? 30 : -30);
        die->setScale(2, 2);
        tweens_->to(die, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = easing::inQuad});
        tweens_->to(die, {.x = k == 0 ? -80.0 : 80.0, .y = -20, .rotation = 0, .timeMs = 1000,
                          .easing = easing::outExpo});
        dieGroups_[k] = die;
        faces_[k] = face;
    }
    sound("pop1");
    tweens_->timer(100, [this] { twinkle(); }, 0);
    // The first pulse waits until the faces' 600 ms flash is over, since both tween the same
    // intensity. The timer's 1600 ms is the length of one pulse, 800 up and 800 down, so pulses
    // follow without overlap.
    later(600, [this] {
        pulse();
        tweens_->timer(1600, [this] { pulse(); }, 0);
    });
    // Counted from the start of the roll, the numbers vanish at 4500 + 2000 = 6500 ms and the
    // callback comes at 7000. finished_ is read only then, so a callback set during the roll still
    // counts.
    later(kVanishAfterFacesMs, [this] {
        vanishNumbers();
        later(kFinishAfterVanishMs, [this] {
            if (finished_) finished_();
        });
    });
}

// Adds 35 pieces per die to the shared list, so twinkle() picks from 70. The anchor at the bottom
// middle makes a piece turn around the die's centre like a ray.
void BoardDices::buildGlow(engine::Group& glow) {
    for (int i = 0; i < kBeams + kSparks; ++i) {
        const bool beam = i < kBeams;
        auto piece = themeImage(&glow, beam ? "dices/beam1" : (kit::_random(2) == 1 ? "dices/spark1" : "dices/spark2"));
        piece->setAnchor(0.5, 1);
        if (beam) piece->setScale(3, 3);
        else piece->setScale(20, 2);
        piece->setRotation(static_cast<double>(kit::_random(1, 360)));
        glowPieces_.push_back(piece);
    }
}

void BoardDices::twinkle() {
    if (glowPieces_.empty()) return;
    for (int n = 0; n < kPicksPerTick; ++n) {
        auto piece = glowPieces_[static_cast<std::size_t>(kit::_random(0, static_cast<std::int64_t>(glowPieces_.size()) - 1))];
        // A piece below full alpha is still in its fade and is left alone until it is back.
        if (piece->alpha() < 1) continue;
        // The horizontal scale is the only mark that tells a beam (3) from a spark (20). Changing
        // the beam scale in buildGlow() means changing this test too.
        const bool beam = piece->xScale() == 3;
        std::weak_ptr<engine::DisplayObject> weak = piece;
        // The new angle and length are set at alpha 0, so the jump is not seen. The weak pointer
        // keeps the callback from holding a piece that has left the roll.
        tweens_->to(piece, {.alpha = 0, .timeMs = 300, .onComplete = [this, weak, beam](engine::DisplayObject&) {
                                auto p = weak.lock();
                                if (!p) return;
                                p->setRotation(static_cast<double>(kit::_random(1, 360)));
                                if (beam) p->setYScale(static_cast<double>(kit::_random(2, 3)));
                                tweens_->to(p, {.alpha = 1, .timeMs = kit::_random(400, 600)});
                            }});
    }
}

void BoardDices::pulse() {
    for (const auto& face : faces_) {
        if (!face) continue;
        tweens_->to(face, {.xScale = 1.1, .yScale = 1.1, .timeMs = 800, .easing = easing::inOutQuad});
        tweens_->to(face, {.xScale = 1, .yScale = 1, .timeMs = 800, .delayMs = 800, .easing = easing::inOutQuad});
        tweens_->to(face, {.effect = {{"intensity", 0.2}}, .timeMs = 600, .delayMs = 200});
        tweens_->to(face, {.effect = {{"intensity", 0.01}}, .timeMs = 500, .delayMs = 800});
    }
}

// Only number dice leave: with a number and a prize, the prize die stays where it landed. A
// vanished die keeps its group in dieGroups_, shrunk and transparent, until clear().
void BoardDices::vanishNumbers() {
    auto vanish = [this](int k) {
        if (!dieGroups_[k]) return;
        tweens_->to(dieGroups_[k], {.x = 0, .alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 500,
                                    .easing = easing::inBack});
    };
    const json first = dice_.size() > 0 ? dice_[0] : json();
    const json second = dice_.size() > 1 ? dice_[1] : json();
    if (showsNumber(first)) {
        sound("pop2");
        vanish(0);
        if (showsNumber(second)) vanish(1);
    } else if (showsNumber(second)) {
        vanish(1);
    }
}

// Tweens are cancelled first so that none goes on working on removed pictures. The finished
// callback is kept and serves the next roll as well.
void BoardDices::clear() {
    tweens_->cancelAll();
    if (animation_) animation_->removeSelf();
    if (background_) background_->removeSelf();
    animation_.reset();
    background_.reset();
    cups_.reset();
    fallSprite_.reset();
    throwSprite_.reset();
    glowPieces_.clear();
    // The prize layers may still hold a die; it leaves with the animation.
    dieGroups_[0].reset();
    dieGroups_[1].reset();
    faces_[0].reset();
    faces_[1].reset();
}

void BoardDices::destroy() {
    if (destroyed_) return;
    clear();
    BoardPiece::destroy();
}
