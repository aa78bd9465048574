/*
 * Builds and animates the bingo card: the fields, the tank of rolling balls, the chute, the ball
 * counter and the payout column. createView must come first, since it makes the tween group for
 * all timers and schedules the countdown that ends in the manager's startGame. After that, balls,
 * marks and counter values come in through the card's link methods, while a tap goes out through
 * onTap and returns as clickEffect. Which numbers are drawn or clicked is read from bingoManager
 * each time. destroy stops the motion and the sounds.
 */
#include "src/view/events-v2/bingo/components/bingoField.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/ui/components/progressRing2.h"
#include "utils/bezier.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

// Where things stand, from the card's centre (the centre of the overlay's content).
constexpr double kGridX = -2 * BingoCard::kCellWidth;
// Two cells up from the middle puts the third row at the centre, here moved down by 12; the
// columns are centred the same way.
constexpr double kGridY = -2 * BingoCard::kCellHeight + 12;
constexpr double kTankX = -215, kTankY = -65;
constexpr double kCounterX = -262, kCounterY = -140;
constexpr double kColumnX = 200;
constexpr double kTankRadius = 53;
constexpr int kLightningHit = 20;

// Puts a new glowing text into the slot and the parent. A slot may be used again for the next
// text, since the parent group goes on showing the earlier one.
kit::TextObject& text(std::shared_ptr<kit::TextObject>& slot, engine::Group& parent, const std::string& value,
                      double size, double x, double y, const std::string& font = "Lato-Black") {
    slot = kit::Utils::createGlowTextOption({.text = value, .size = size, .font = font, .color = {"ffffff"}}, "ffffff",
                                            "ffd75a", 8, 6, 0.5);
    parent.insert(slot->group());
    slot->group()->setPosition(x, y);
    return *slot;
}

std::pair<double, double> tankInsidePoint() {
    const double a = kit::_random() * 2 * std::numbers::pi;
    // The factor 0.6 keeps the points within 31.8 of the tank's centre, clear of the glass at 53.
    const double r = kit::_random() * kTankRadius * 0.6;
    return {std::cos(a) * r, std::sin(a) * r};
}

std::pair<double, double> tankRimPoint() {
    const double a = kit::_random() * 2 * std::numbers::pi;
    return {std::cos(a) * kTankRadius, std::sin(a) * kTankRadius};
}

}  // namespace

BingoCard::BingoCard() = default;

BingoCard::~BingoCard() {
    // Needed for a card that goes away without destroy; after destroy the handle is empty and
    // nothing is removed twice.
    if (frameListener_) engine::runtime().removeFrameListener(frameListener_);
}

std::string BingoCard::folder() const { return "bingo" + bingoManager->getTheme(); }
std::string BingoCard::sound(const std::string& name) const { return folder() + "/sounds/" + name; }

std::shared_ptr<engine::DisplayObject> BingoCard::image(engine::Group& parent, const std::string& name) const {
    return kit::_newImg(&parent, folder() + "/" + name);
}

void BingoCard::later(std::int64_t ms, std::function<void()> fn) {
    // Two guards are needed. alive_ expires with the card, and must be tested first because
    // destroyed_ is read through this; destroyed_ covers a card that was ended but is still held
    // by someone.
    tweens_->timer(ms, [weak = std::weak_ptr<int>(alive_), this, fn = std::move(fn)] {
        if (!weak.expired() && !destroyed_) fn();
    });
}

// --- Building ---------------------------------------------------------------------------------

std::shared_ptr<engine::Group> BingoCard::createView(const Params& params) {
    // These flags are set back so that a card can be built again after destroy, which leaves
    // destroyed_ true and would silence each later callback.
    hintShown_ = false;
    destroyed_ = false;
    lineAnimating_ = false;
    // A group of the overlay's own: closing the overlay stops it, and so does
    // this card's destroy when the overlay switches to another view.
    tweens_ = params.tweenGroup ? params.tweenGroup->createSubTweenGroup() : TweenGroup::create();
    engine::PlayOptions loop;
    loop.loops = -1;
    soundManager->playSFX(sound("background"), loop);
    group_ = engine::Group::create();
    group_->setName("bingo.card");
    chute_.clear();
    rolling_.clear();
    kit::Anim::bounce(group_);

    image(*group_, "bg");
    image(*group_, "card");
    // The order of insertion is the order of drawing: the rolling balls go in between the back of
    // the tank and tank-1, and the chute lies over both.
    auto tank = kit::_newGrp(group_);
    tank->setPosition(kTankX, kTankY);
    image(*tank, "bg_tank_ball_lightray");
    image(*tank, "tank-2");
    image(*tank, "bg_tank_ball_hole");
    balls_ = kit::_newGrp(tank);
    rollEfect();
    image(*tank, "tank-1");
    chuteGroup_ = kit::_newGrp(tank);

    // Shows the balls still to come: with 20 balls and 3 drawn it reads 17.
    text(timerText_, *group_, std::to_string(bingoManager->getBallsCount() - bingoManager->getDrawnBallsCount()), 16,
         kCounterX, kCounterY);
    timerText_->group()->setName("bingo.counter");
    createProgressRing(kCounterX, kCounterY, 0);
    createRightColumn();
    auto logo = image(*group_, "logo_inline_" + localizationManager->getLocaleShort());
    logo->setScale(0.6, 0.6);
    // A tab over the card's top rim, a few units clear of the screen's edge.
    logo->setPosition(0, -140);
    // Has to follow createRightColumn, which makes the text this writes to. On a resumed game it
    // shows the hits already made.
    setHitPayout(bingoManager->getHitPayout());
    createField();
    showCountDown();
    return group_;
}

void BingoCard::createRightColumn() {
    auto column = kit::_newGrp(group_);
    column->setPosition(kColumnX, 0);
    std::shared_ptr<kit::TextObject> title;
    text(title, *column, kit::Utils::toUpper(kit::S_("bingoevent.hit_bonus")), 12, 0, -112);
    text(hitPayoutText_, *column, "0", 18, 0, -93);
    text(title, *column, kit::Utils::toUpper(kit::S_("bingoevent.top_prize")), 12, 0, -62);
    auto prize = image(*column, "card_prize_generic");
    prize->setPosition(0, -18);
    if (bingoManager->hasXmasBox()) image(*column, "winter_edition_badge")->setPosition(32, -38);
    std::shared_ptr<kit::TextObject> payout;
    text(payout, *column, kit::Utils::formatNumber(bingoManager->getBingoPayOut()), 18, 0, 28);
    text(title, *column, kit::Utils::toUpper(kit::S_("rewards.reward_chips")), 12, 0, 46);
}

void BingoCard::setHitPayout(double chips) {
    if (hitPayoutText_) hitPayoutText_->setText(kit::Utils::formatNumber(chips));
}

// Decides whether a field gets lightning, with odds that grow after each miss. At chance 0 a roll
// of 19 strikes and 20 does not; after one miss the roll must be below 40, after two below 60. A
// strike sets the chance back to 0, so flashes spread over the grid instead of clustering or
// staying away.
bool BingoCard::lightningStrikes(int& chance) {
    const int r = static_cast<int>(kit::_random(1, 100));
    if (r - chance < kLightningHit) {
        chance = 0;
        return true;
    }
    chance += kLightningHit;
    return false;
}

void BingoCard::createField() {
    int chance = 0;
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 5; ++x) {
            // The fields are numbered row by row from 0 to 24, which makes the intro run along
            // each row in turn. Field x 3, y 2 has i = 7 and starts seven steps after the first.
            const int i = (y - 1) * 5 + (x - 1);
            Field& f = fields_[x - 1][y - 1];
            // Clears what an earlier build left in the slot, such as the hint or the mark that its
            // sound was played.
            f = Field{};
            f.ballNumber = bingoManager->getFieldDataXY(x, y);
            f.view = kit::_newGrp(group_);
            f.view->setName("bingo.field." + std::to_string(f.ballNumber));
            f.view->setPosition(kGridX + (x - 1) * kCellWidth, kGridY + (y - 1) * kCellHeight);
            f.selector = image(*f.view, "card_select");
            f.selector->setAlpha(0);
            f.number = kit::Utils::createGlowTextOption(
                {.text = std::to_string(f.ballNumber), .size = 30, .font = FNT->bold(), .color = {"3a2468"}}, "3a2468",
                "ffffff", 6, 4, 0.6);
            f.view->insert(f.number->group());
            f.number->group()->setScale(0.1, 0.1);
            f.number->group()->setAlpha(0);
            // A whole field takes the tap, its number included.
            f.view->addTapListener([this, x, y](const engine::TapEvent&) {
                onTap(x, y);
                return true;
            });
            // Counted from start, the selector lights up until 300, holds until 400 and is dark
            // again at 525, while the number grows in from 25 to 425. The selector must end at
            // alpha 0, because checkHint takes a visible one as a marked field.
            const std::int64_t start = kFieldIntroMs + kFieldIntroStepMs * i;
            tweens_->to(f.selector, {.alpha = 1, .timeMs = 300, .delayMs = start});
            tweens_->to(f.selector, {.alpha = 0, .timeMs = 125, .delayMs = start + 400});
            tweens_->to(f.number->group(), {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = start + 25,
                                            .easing = ease::outBack});
            if (lightningStrikes(chance)) flash(f, start, true);
        }
    }
}

// Lays a short lightning picture over the field, with random place, angle, brightness and length
// so that no two look alike. With delayMs 0, an offset of 10, a hold of 200 and a fade of 80, it
// appears from 10 to 80, starts to fade at 280 and is removed at 360. The removal matters because
// each call adds a new picture to the field.
void BingoCard::flash(Field& field, std::int64_t delayMs, bool withSound) {
    if (!field.view) return;
    auto blitz = image(*field.view, "card_select_blitz");
    blitz->setAnchor(0, 1);
    blitz->setPosition(static_cast<double>(kit::_random(-39, 0)), static_cast<double>(kit::_random(1, 40)));
    blitz->setRotation(static_cast<double>(kit::_random(1, 360)));
    const double flip = static_cast<double>(kit::_random(-1, 1));
    blitz->setScale(flip, 1);
    blitz->setAlpha(0);
    engine::setFillEffect(*blitz, "brightness");
    engine::setEffectParam(*blitz, "intensity", 0);
    const std::int64_t at = delayMs + kit::_random(1, 50);
    const double bright = 0.4 + kit::_random(0, 60) / 100.0;
    const std::int64_t hold = kit::_random(50, 400), out = kit::_random(50, 100);
    tweens_->to(blitz, {.alpha = 1, .timeMs = 70, .delayMs = at});
    tweens_->to(blitz, {.effect = {{"intensity", bright}}, .timeMs = 300, .delayMs = at, .easing = ease::outQuad});
    tweens_->to(blitz, {.alpha = 0, .timeMs = out, .delayMs = at + 70 + hold,
                        .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
    if (withSound) {
        // The name is put together now, so the timer carries only a string and needs nothing from
        // the card.
        const std::string name = sound("lightning0" + std::to_string(kit::_random(1, 2)));
        later(at, [name] { soundManager->playSFX(name); });
    }
}

void BingoCard::showCountDown() {
    const struct {
        std::int64_t at;
        const char* picture;
        const char* sound;
    } steps[] = {{2000, "countdown_3", "countdown_step"},
                 {3000, "countdown_2", "countdown_step"},
                 {4000, "countdown_1", "countdown_step"},
                 {5000, "countdown_go", "countdown_end"}};
    for (const auto& step : steps) {
        // The picture name is copied into a std::string so that the comparison with "countdown_go"
        // is by content and not by pointer. Each picture grows for 1000 ms and then removes
        // itself, just as the next one starts.
        later(step.at, [this, picture = std::string(step.picture), name = sound(step.sound)] {
            auto holder = kit::_newGrp(group_);
            holder->setName("bingo.countdown." + picture);
            holder->setPosition(0, 10);
            image(*holder, picture);
            if (picture == "countdown_go") {
                std::shared_ptr<kit::TextObject> go;
                text(go, *holder, kit::Utils::toUpper(kit::S_("bingoevent.go")), 28, 0, 0);
            }
            holder->setScale(0.1, 0.1);
            holder->setAlpha(0);
            tweens_->to(holder, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 1000, .easing = ease::outBack,
                                 .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
            soundManager->playSFX(name);
        });
    }
    // Going through later means that a card closed during the countdown does not start the game.
    later(kStartGameMs, [] { bingoManager->startGame(); });
}

void BingoCard::createProgressRing(double x, double y, std::int64_t timeMs) {
    // The old ring goes first, so that at most one is on the card. A timeMs of 0 gives a ring that
    // stands still.
    if (ring_) ring_->destroy();
    ring_ = std::make_shared<ProgressRing2>(15, 3);
    group_->insert(ring_->init());
    ring_->init()->setPosition(x, y);
    if (timeMs > 0) ring_->update(360, timeMs);
}

// --- Taps and marks ---------------------------------------------------------------------------

BingoCard::Field* BingoCard::fieldAt(int x, int y) {
    if (x < 1 || x > 5 || y < 1 || y > 5) return nullptr;
    return &fields_[x - 1][y - 1];
}

void BingoCard::onTap(int x, int y) {
    if (destroyed_) return;
    // Taps that cannot count are dropped here without a request: fields already clicked, numbers
    // out of reach, and, through isClickable, numbers not drawn yet.
    if (bingoManager->isDrawnAndOutOfReach(x, y) || bingoManager->isClickedXY(x, y)) return;
    const int number = bingoManager->getFieldDataXY(x, y);
    if (!bingoManager->isClickable(number)) return;
    // The effect is passed along as the follow-up and not played at once. By the time it runs the
    // card may be gone or destroyed, so it holds the card weakly; this needs a card owned by a
    // shared_ptr.
    bingoManager->clickBackendCall(number, [weak = std::weak_ptr<BingoCard>(weak_from_this()), x, y] {
        if (auto card = weak.lock(); card && !card->destroyed_) card->clickEffect(x, y);
    });
}

void BingoCard::clickEffect(int x, int y) {
    Field* f = fieldAt(x, y);
    if (!f || !f->view) return;
    const std::string plus =
        kit::S_("bingoevent.plus_chips", {{"amount", kit::Utils::formatNumber2(bingoManager->getPayoutPerField())}});
    auto label = kit::Utils::createBorderTextOption({.text = plus, .size = 14, .font = FNT->bold(), .color = {"ffffff"}},
                                                    {"ffffff"}, "3a2468", 1, 1);
    group_->insert(label->group());
    label->group()->setName("bingo.plus");
    label->group()->setPosition(f->view->x(), f->view->y());
    label->group()->setAlpha(0);
    label->group()->setScale(0.2, 0.2);
    // The label fades in over 300 ms and climbs 60 units in 1200 ms. Its fade-out runs from 800 to
    // 1200, so it is removed just as the climb ends.
    tweens_->to(label->group(), {.alpha = 0.8, .xScale = 1, .yScale = 1, .timeMs = 300});
    tweens_->to(label->group(), {.y = f->view->y() - 60, .timeMs = 1200});
    tweens_->to(label->group(), {.alpha = 0, .timeMs = 400, .delayMs = 800,
                                 .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
    const std::string coin = "coin" + std::to_string(kit::_random(1, 7));
    later(50, [coin] { soundManager->playSFX(coin); });
    // Recomputed from the manager instead of added up here: at 100 chips per field and 4 clicked
    // fields it shows 400, so the display cannot drift from the record.
    setHitPayout(bingoManager->getHitPayout());
    const int flashes = static_cast<int>(kit::_random(2, 3));
    for (int i = 0; i < flashes; ++i) flash(*f, 0, true);
    if (f->hint) f->hint->setVisible(false);
    tweens_->to(f->selector, {.alpha = 1, .timeMs = 300});
}

void BingoCard::markFields(bool playSounds) {
    if (destroyed_) return;
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 5; ++x) {
            Field& f = fields_[x - 1][y - 1];
            if (!f.selector) continue;
            // Clicked is tested first, so a hit keeps its full mark after its number has left the
            // reach window. Fields that are neither stay untouched, and the whole pass can be
            // repeated without harm.
            if (bingoManager->isClickedXY(x, y)) {
                f.selector->setAlpha(1);
                engine::setFillEffect(*f.selector, "exposure");
                engine::setEffectParam(*f.selector, "intensity", 0.2);
            } else if (bingoManager->isDrawnAndOutOfReach(x, y)) {
                f.selector->setAlpha(0.6);
                // A field marked silently on a resume never sounds later.
                if (!f.soundPlayed && playSounds) {
                    const std::string name = sound("auto-select_ball" + std::to_string(kit::_random(1, 4)));
                    later(10, [name] { soundManager->playSFX(name); });
                }
                f.soundPlayed = true;
            }
        }
    }
}

// --- Balls --------------------------------------------------------------------------------------

void BingoCard::ballReceived(int ballNumber, bool playSounds) {
    if (destroyed_) return;
    releaseBallWithNumber(ballNumber, playSounds);
}

// Sends a new ball into the chute and moves the earlier ones along. chute_ runs from oldest to
// newest and keeps for each ball the y it is heading for, so a release that comes in the middle of
// a movement still starts from exact places.
void BingoCard::releaseBallWithNumber(int ballNumber, bool playSounds) {
    // Balls still on their way land at once; those beyond the chute go.
    std::vector<ChuteBall> kept;
    for (auto& ball : chute_) {
        // Cancelled before the ball is set down, or the old tween would go on pulling it away from
        // its target.
        tweens_->cancel(ball.view);
        ball.view->setY(ball.target);
        if (ball.target > kChuteEnd) {
            ball.view->removeSelf();
        } else {
            kept.push_back(ball);
        }
    }
    chute_ = std::move(kept);

    const int perColumn = bingoManager->getNumbersPerColumn();
    // Picks the picture by the column the number belongs to. With 15 numbers per column, 15 gives
    // column 1, 16 gives 2 and 75 gives 5. Ball 0 uses picture 0, and so does a missing column
    // size, which also avoids a division by zero.
    const int column = ballNumber == 0 || perColumn <= 0 ? 0 : (ballNumber - 1) / perColumn + 1;
    auto ball = kit::_newGrp(chuteGroup_);
    ball->setName("bingo.ball." + std::to_string(ballNumber));
    auto picture = image(*ball, "ball_number_" + std::to_string(column));
    if (ballNumber != 0) {
        const std::string colour = bingoManager->getTheme() == "xmas" ? "ffffff" : "000000";
        auto label = kit::Utils::createTextOption(
            ball.get(), {.text = std::to_string(ballNumber), .size = 18, .font = FNT->bold(), .color = {colour}, .maxWidth = 36});
        label->group()->setName("bingo.ball.number");
        checkHint(ballNumber);
        if (playSounds) {
            const std::string first = sound("release_ball"), second = sound("release_ball_alternate");
            later(10, [first] { soundManager->playSFX(first); });
            later(25, [second] { soundManager->playSFX(second); });
        }
    }
    ball->setY(kChuteStart);
    tweens_->to(ball, {.y = kChuteTarget, .timeMs = 400, .easing = ease::outBack});
    const double step = (picture ? picture->height() : 0) + 5;
    // Each earlier ball moves on by one picture height plus a gap of 5. The oldest takes 210 ms
    // and each newer one 10 ms more, so the front of the row leads. The new ball joins the list
    // only afterwards and is not pushed itself.
    for (std::size_t i = 0; i < chute_.size(); ++i) {
        chute_[i].target += step;
        tweens_->to(chute_[i].view, {.y = chute_[i].target,
                                     .timeMs = 200 + 10 * static_cast<std::int64_t>(i + 1),
                                     .easing = ease::outBack});
    }
    chute_.push_back({ball, kChuteTarget});
}

// Plans a tapping hand on the field of a drawn number, for a player who has not clicked anything
// yet. The field pointer is used only here; the timer gets x and y, because a push can replace the
// record in the meantime.
void BingoCard::checkHint(int ballNumber) {
    const BingoField* field = bingoManager->getFieldDataByBallNumber(ballNumber);
    if (!field || hintShown_ || bingoManager->isAnyThingClicked()) return;
    const int x = field->column + 1, y = field->row + 1;
    if (bingoManager->isDrawnAndOutOfReach(x, y)) return;
    later(kHintDelayMs, [this, x, y] {
        Field* f = fieldAt(x, y);
        // Asked again after the delay, since the player may have tapped, the number may have left
        // the window, or the hint of another ball may have come first.
        if (!f || !f->view || hintShown_ || bingoManager->isAnyThingClicked()) return;
        if (bingoManager->isDrawnAndOutOfReach(x, y) || bingoManager->isClickedXY(x, y)) return;
        if (f->selector->alpha() > 0) return;
        auto sheet = assetManager->getImageSheet(folder() + "/hand-sprite",
                                                 {.frameWidth = 277, .frameHeight = 382, .numFrames = 2});
        if (!sheet) return;
        auto hand = engine::Sprite::create(f->view.get(), sheet,
                                           {{.name = "tap", .start = 1, .count = 2, .timeMs = 750, .loopCount = 0}});
        hand->setName("bingo.hint");
        hand->setScale(0.14, 0.14);
        hand->setPosition(0, 20);
        hand->play();
        f->hint = hand;
        // Set only once the hand is really there: if the sheet was not available, a later ball can
        // try again.
        hintShown_ = true;
        tweens_->to(hand, {.alpha = 0, .timeMs = 1000, .delayMs = 3000});
    });
}

// --- Counter, lines and the tank -------------------------------------------------------------------

void BingoCard::setBallCounter(int ballsLeft, std::int64_t nextBallMs) {
    if (destroyed_) return;
    // The figure comes from the manager's counts; ballsLeft only decides whether the counter is
    // put away.
    if (timerText_) timerText_->setText(std::to_string(bingoManager->getBallsCount() - bingoManager->getDrawnBallsCount()));
    if (ballsLeft == 0) {
        if (ring_) {
            ring_->init()->setAlpha(0);
            ring_->destroy();
            // Dropping the pointer keeps destroy from ending the same ring a second time.
            ring_.reset();
        }
        if (timerText_) timerText_->group()->setVisible(false);
        return;
    }
    if (nextBallMs > 0) createProgressRing(kCounterX, kCounterY, nextBallMs);
}

void BingoCard::animateBingo(const std::vector<BingoField>& fields) {
    // A pulse goes on until the card is destroyed, so a second call would stack more tweens on the
    // same fields. Only the first line reported is animated.
    if (destroyed_ || lineAnimating_) return;
    lineAnimating_ = true;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const int x = fields[k].column + 1, y = fields[k].row + 1;
        // The fields join in one after another: of five, the last starts at 800 ms. The places are
        // copied because the list belongs to the caller.
        later(200 * static_cast<std::int64_t>(k), [this, x, y] { pulse(x, y); });
    }
    later(50, [] { soundManager->playSFX("treasureOpen"); });
}

// One beat of a field in a complete line: 500 ms up to 1.05, 500 ms down to 0.95, with a silent
// flash at 250. The end of the second tween starts the next beat, so it is the cancelling of the
// tween group that stops it.
void BingoCard::pulse(int x, int y) {
    Field* f = fieldAt(x, y);
    if (!f || !f->view) return;
    f->pulsing = true;
    later(250, [this, x, y] {
        if (Field* field = fieldAt(x, y)) flash(*field, 0, false);
    });
    tweens_->to(f->view, {.xScale = 1.05, .yScale = 1.05, .timeMs = 500});
    tweens_->to(f->view, {.xScale = 0.95, .yScale = 0.95, .timeMs = 500, .delayMs = 500,
                          .onComplete = [this, x, y](engine::DisplayObject&) { pulse(x, y); }});
}

void BingoCard::rollEfect() {
    for (int i = 0; i < kRollingBalls; ++i) {
        RollingBall ball;
        ball.view = image(*balls_, "tank-ball-" + std::to_string(kit::_random(1, 5)));
        ball.view->setAlpha(0);
        tweens_->to(ball.view, {.alpha = 1, .timeMs = kit::_random(600, 1000)});
        const auto [sx, sy] = tankInsidePoint();
        // The ball must be in place before newLoop, which starts the path where the view stands.
        ball.view->setPosition(sx, sy);
        newLoop(ball, 2, 4, true);
        rolling_.push_back(std::move(ball));
    }
    frameListener_ = engine::runtime().addFrameListener(std::weak_ptr<const void>(alive_), [this](const auto&) { onFrame(); });
}

// Works out the next path as a list of points, bent towards the glass by a middle control point on
// the rim. A smaller step gives more points and a slower ball: 2/256 makes 128 points and 8/256
// only 32. With fromStart the path leads back to its own beginning.
void BingoCard::newLoop(RollingBall& ball, int stepFrom, int stepTo, bool fromStart) {
    const double start[2] = {ball.view->x(), ball.view->y()};
    const auto [ex, ey] = fromStart ? std::pair{start[0], start[1]} : tankInsidePoint();
    const auto [mx, my] = tankRimPoint();
    const auto curve = bezier::curve({start[0], mx, ex}, {start[1], my, ey});
    const double step = static_cast<double>(kit::_random(stepFrom, stepTo)) / static_cast<double>(kit::_random(230, 320));
    ball.path.clear();
    for (double t = 0; t < 1; t += step) {
        const auto p = curve(t);
        ball.path.emplace_back(p.x, p.y);
    }
    // The first paths start at different points, so the balls do not move in step. The max keeps
    // the remainder from dividing by zero.
    ball.at = fromStart ? static_cast<std::size_t>(kit::_random(1, 30)) % std::max<std::size_t>(ball.path.size(), 1) : 0;
}

void BingoCard::onFrame() {
    if (destroyed_ || rolling_.size() <= 1) return;
    for (auto& ball : rolling_) {
        // At the end of its path a ball gets a new one from where it stands, so there is no jump,
        // and roughly one time in five it comes to the front. Otherwise it moves one point per
        // frame, which ties its speed to the frame rate.
        if (ball.at + 1 >= ball.path.size()) {
            ball.view->setRotation(0);
            if (kit::_random(1, 5) == 1) ball.view->toFront();
            newLoop(ball, 4, 8, false);
            continue;
        }
        ++ball.at;
        ball.view->setPosition(ball.path[ball.at].first, ball.path[ball.at].second);
    }
}

// --- The end ------------------------------------------------------------------------------------------

void BingoCard::destroy() {
    // A second call does nothing, so the sounds of a view opened since are not stopped by it.
    if (destroyed_) return;
    if (ring_) ring_->destroy();
    ring_.reset();
    hintShown_ = false;
    lineAnimating_ = false;
    if (frameListener_) engine::runtime().removeFrameListener(frameListener_);
    frameListener_ = {};
    for (auto& ball : rolling_) ball.view->removeSelf();
    rolling_.clear();
    // Stops every sound, as the background loop started in createView would otherwise play on.
    soundManager->stopAll();
    if (tweens_) tweens_->cancelAll();
    destroyed_ = true;
}

// --- What tests read ----------------------------------------------------------------------------------

std::shared_ptr<engine::Group> BingoCard::fieldView(int x, int y) const {
    // Places count from 1, as in the manager; outside 1 to 5 the answer is null and the array is
    // not touched.
    return x >= 1 && x <= 5 && y >= 1 && y <= 5 ? fields_[x - 1][y - 1].view : nullptr;
}

std::shared_ptr<engine::DisplayObject> BingoCard::fieldSelectorAt(int x, int y) const {
    return x >= 1 && x <= 5 && y >= 1 && y <= 5 ? fields_[x - 1][y - 1].selector : nullptr;
}

std::vector<std::shared_ptr<engine::Group>> BingoCard::chuteBalls() const {
    std::vector<std::shared_ptr<engine::Group>> out;
    // Oldest ball first. The copied pointers stay valid when a later release drops balls from the
    // chute.
    for (const auto& ball : chute_) out.push_back(ball.view);
    return out;
}
