/*
 * Builds and runs a short slide show in a view of its own on the stage's top layer. init() makes
 * the object, present() lays out the slides, texts, dots and touch area, and each step goes
 * through switchSlide(), which moves two slides, refreshes dots and text and has playSlide()
 * schedule the new slide's show. The timers and moves started here run in the one group tweens_,
 * so destroy() can stop them together. Stored callbacks hold the object weakly, so the pointer
 * that init() returns is what keeps the overlay on screen.
 */
#include "src/view/ftue/overlays/treasureCardsInfoOverlay.h"

#include <algorithm>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ftue/overlays/cardPack.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

using namespace kit;
namespace ease = engine::easing;

namespace {
// The progress dots stand 15 apart, each 11 across.
constexpr double kDotStep = 15, kDotSize = 11;

const char* descriptionKey(int slide, bool prize) {
    if (slide == 1) return "ftue.treasurecards_info_slide_1";
    if (slide == 2) return "ftue.treasurecards_info_slide_2";
    return prize ? "ftue.treasurecards_info_slide_3_prizes" : "ftue.treasurecards_info_slide_3_chips";
}
// Hidden pictures pop in later: almost nothing at first.
std::shared_ptr<engine::DisplayObject> tiny(engine::Group& parent, const std::string& name) {
    auto image = _newImg(&parent, name);
    image->setScale(0.001, 0.001);
    image->setAlpha(0);
    return image;
}
}  // namespace

// present() runs after make_shared because it calls weak_from_this(), which finds no owner while
// the constructor is still running. The caller has to keep the returned pointer: dropping the last
// one runs the destructor, which takes the overlay down.
std::shared_ptr<TreasureCardsInfoOverlay> TreasureCardsInfoOverlay::init() {
    auto overlay = std::make_shared<TreasureCardsInfoOverlay>();
    overlay->present();
    return overlay;
}

TreasureCardsInfoOverlay::~TreasureCardsInfoOverlay() { destroy(); }

// Puts a ring of particles at the origin of parent and records it in rings_, from which destroy()
// ends it. The ring isn't started here: playSlide() hides it and calls startAnimations() when its
// moment comes.
std::shared_ptr<ParticleEffects> TreasureCardsInfoOverlay::ring(engine::Group& parent, int count) {
    auto effect = std::make_shared<ParticleEffects>(tweens_);
    parent.insert(effect->view());
    effect->spawnRing(count, 0, 0, sparkleImages(), "bloom", 1);
    rings_.push_back(effect);
    return effect;
}

void TreasureCardsInfoOverlay::present() {
    currentSlide_ = 1;
    tweening_ = false;
    // Read once and kept, so that the last slide's text and its reward picture agree even if the
    // data changes while the overlay is open.
    prize_ = dataManager->isRealPrizeVuzidi();
    tweens_ = TweenGroup::create();
    view_ = engine::Group::create(engine::stage().topLayer().get());
    engine::screenkinds::tag(view_, "view-module", kModule);
    view_->setName(kModule);
    content_ = _newGrp(view_);
    // The origin of content_ is the screen's centre, so halfW and halfH are the distances to the
    // edges: y = -halfH is the top, and a slide at (0, 0) is centred.
    content_->setPosition(_screenCenterX(), _screenCenterY());
    const double halfW = _screenWidth() / 2, halfH = _screenHeight() / 2;
    _newImg(content_, std::string(kFolder) + "bg");
    buildSlide1();
    buildSlide2();
    buildSlide3();
    Utils::createTextOption(content_.get(), {.text = "What are Dazid av Uviz?", .size = 34,
                                             .font = UiManager::getBoldFont(), .color = "FFD700", .y = -halfH + 25,
                                             .glowColor = "FF8C00"});
    dots_ = _newGrp(content_);
    dots_->setY(halfH - 20);
    for (int i = 1; i <= kSlides; ++i) {
        const double x = (i - 2) * kDotStep;
        // Drawn smaller than the radio art's own size, so that the dots keep
        // apart at their step.
        auto holder = _newImg(dots_, "common-v2/bc_holder");
        // Art 22 wide gets scale 0.5 and ends 11 wide, while art of 11 or less keeps its size. The
        // inner max avoids a division by zero if the picture has no width. The active dot takes
        // the same scale to match its holder.
        const double shrink = std::min(1.0, kDotSize / std::max(1.0, holder->width()));
        holder->setScale(shrink, shrink);
        holder->setX(x);
        auto on = _newImg(dots_, "common-v2/bc_active");
        on->setScale(shrink, shrink);
        on->setX(x);
        dotOn_.push_back(on);
    }
    description_ = Utils::createTextOption(content_.get(), {.text = S_(descriptionKey(1, prize_)), .size = 24,
                                                            .font = UiManager::getBoldFont(), .color = "FFFFFF",
                                                            .y = halfH - 50, .shadowColor = "000000",
                                                            .shadowAlpha = 0.5, .maxWidth = 2 * halfW - 20});
    // Shares its height with the dots, so it starts invisible; switchSlide() fades the dots out
    // and this text in on the last slide.
    continue_ = Utils::createTextOption(content_.get(), {.text = S_("ftue.tap_continue"), .size = 8,
                                                         .font = UiManager::getBoldFont(), .color = "FFFFFF",
                                                         .y = halfH - 20, .shadowColor = "000000"});
    continue_->group()->setAlpha(0);
    updateDots();
    std::weak_ptr<TreasureCardsInfoOverlay> weak = weak_from_this();
    // The swipe area: taps anywhere step on, a left swipe too.
    auto area = engine::Rect::create(content_.get(), 0, 0, 2 * halfW, 2 * halfH);
    // Nearly transparent, as the area is there to be touched, not seen. It's created after the
    // slides and texts to cover them and before the close button, which must stay reachable above
    // it.
    area->setAlpha(0.01);
    area->setName("treasureCardsInfo.area");
    area->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = weak.lock()) self->switchSlide();
        return true;
    });
    area->addTouchListener([weak](const engine::TouchEvent& event) {
        if (auto self = weak.lock()) self->onTouch(event);
        return true;
    });
    auto close = Interface::createCloseButton(content_.get(), [weak] {
        if (auto self = weak.lock()) self->destroy();
    });
    closeBtn_ = close.view;
    closeBtn_->setName("treasureCardsInfo.close");
    closeBtn_->setPosition(halfW - 30, -halfH + 30);
    tweens_->timer(500, [weak] {
        if (auto self = weak.lock(); self && !self->destroyed_) self->playSlide(1);
    });
}

void TreasureCardsInfoOverlay::buildSlide1() {
    auto slide = _newGrp(content_);
    slides_.push_back(slide);
    // The sheet is one row: 14 frames of 122 make its width of 1708. Without a sheet, sprite_
    // stays empty and the slide has no cards, which is why the later uses of sprite_ test it
    // first.
    auto sheet = assetManager->getImageSheet(std::string(kFolder) + "step1_sprite",
                                             {.frameWidth = 122, .frameHeight = 182, .numFrames = 14,
                                              .sheetContentSize = engine::Size{1708, 182}});
    if (sheet) {
        sprite_ = engine::Sprite::create(slide.get(), sheet,
                                         {{.name = "cards", .start = 1, .count = 14, .timeMs = 1500, .loopCount = 0}});
    }
}

void TreasureCardsInfoOverlay::buildSlide2() {
    auto slide = _newGrp(content_);
    // Waits right of and below the centre, turned by 90 degrees, until switchSlide() brings it to
    // (0, 0) and rotation 0. Its pictures are added only by playSlide(2).
    slide->setPosition(500, 250);
    slide->setRotation(90);
    slides_.push_back(slide);
}

void TreasureCardsInfoOverlay::buildSlide3() {
    auto slide = _newGrp(content_);
    slide->setPosition(500, 250);
    slide->setRotation(90);
    slides_.push_back(slide);
}

bool TreasureCardsInfoOverlay::dotActive(int i) const {
    return i >= 1 && i <= kSlides && dotOn_[static_cast<std::size_t>(i - 1)]->isVisible();
}

void TreasureCardsInfoOverlay::updateDots() {
    // The dots fill up from the left.
    for (int i = 1; i <= kSlides; ++i) dotOn_[static_cast<std::size_t>(i - 1)]->setVisible(i <= currentSlide_);
}

void TreasureCardsInfoOverlay::onTouch(const engine::TouchEvent& event) {
    // swiped_ is cleared only by a new touch, so a finger that keeps moving after a step can't
    // step again.
    if (event.phase == engine::TouchPhase::Began) swiped_ = false;
    if (event.phase != engine::TouchPhase::Moved || swiped_ || tweening_) return;
    // A touch that began at x = 300 must get below 250, so 249 steps and 250 doesn't. The finger
    // may sink at most 10 from its start, while upward drift has no limit.
    if (event.x < event.xStart - kSwipeLeft && event.y - event.yStart <= kSwipeDriftDown) {
        swiped_ = true;  // one step per swipe
        switchSlide();
    }
}

void TreasureCardsInfoOverlay::switchSlide() {
    if (tweening_ || destroyed_) return;
    if (currentSlide_ >= kSlides) {
        destroy();
        return;
    }
    // Set before the moves and cleared by the incoming slide's, which ends last: 500 + 750 = 1250
    // ms against 750 ms for the outgoing one.
    tweening_ = true;
    const auto& current = slide(currentSlide_);
    const auto& next = slide(currentSlide_ + 1);
    std::weak_ptr<TreasureCardsInfoOverlay> weak = weak_from_this();
    tweens_->to(next, {.x = 0, .y = 0, .rotation = 0, .timeMs = kChangeMs, .delayMs = kChangeDelayMs,
                       .easing = ease::outBack, .onComplete = [weak](engine::DisplayObject&) {
                           if (auto self = weak.lock()) self->tweening_ = false;
                       }});
    tweens_->to(current, {.x = -500, .y = 250, .rotation = -90, .timeMs = kChangeMs});
    if (currentSlide_ == 1 && sprite_) sprite_->pause();
    ++currentSlide_;
    playSlide(currentSlide_);
    updateDots();
    description_->setText(S_(descriptionKey(currentSlide_, prize_)));
    if (currentSlide_ == kSlides) {
        tweens_->to(dots_, {.alpha = 0, .timeMs = 1000, .delayMs = 1500});
        tweens_->to(continue_->group(), {.alpha = 1, .timeMs = 1000, .delayMs = 1500,
                                         .onComplete = [weak](engine::DisplayObject& text) {
                                             auto self = weak.lock();
                                             if (!self || self->destroyed_) return;
                                             // Starts only when the fade in has finished, because
                                             // the relative change counts from the alpha then
                                             // reached: the text swings between 1 and 0.5 without
                                             // end.
                                             self->tweens_->to(self->continue_->group(),
                                                               {.alpha = -0.5, .relative = true, .timeMs = 2000,
                                                                .easing = ease::continuousLoop, .iterations = -1});
                                             (void)text;
                                         }});
    }
}

// Schedules slide n's show; the delays count from the call, so while slide 2 or 3 is still gliding
// in, its clock already runs. The local self() gives the overlay, or null once it's gone or
// closed, and the delayed steps use it as their guard.
void TreasureCardsInfoOverlay::playSlide(int n) {
    std::weak_ptr<TreasureCardsInfoOverlay> weak = weak_from_this();
    auto self = [weak] {
        auto s = weak.lock();
        return s && !s->destroyed_ ? s : nullptr;
    };
    auto& slide = *this->slide(n);
    if (n == 1) {
        tweens_->timer(2000, [self] {
            // A tap may have moved on during the 2000 ms; starting the sprite then would undo the
            // pause made by switchSlide().
            if (auto s = self(); s && s->sprite_ && s->currentSlide_ == 1) {
                s->sprite_->setSequence("cards");
                s->sprite_->play();
            }
        });
        return;
    }
    if (n == 2) {
        // The pack tears, its cards fan out and turn into a ticket.
        soundManager->playSFX("treasurecards/sounds/cardcomplete");
        auto cards = _newGrp(&slide);
        cards->setY(50);
        auto pack = std::make_shared<CardPack>(CardPack::build(slide, kFolder, tweens_));
        rings_.push_back(pack->ring);
        pack->group->setScale(0.55, 0.55);
        pack->group->setY(30);
        CardPack::wobble(tweens_, pack->closedPack, 0.7, 1.3);
        std::vector<std::shared_ptr<engine::DisplayObject>> four;
        for (int i = 1; i <= 4; ++i) {
            auto card = _newImg(cards, std::string(kFolder) + "card_" + std::to_string(i));
            card->setAlpha(0);
            four.push_back(card);
        }
        auto rays = tiny(slide, std::string(kFolder) + "ray");
        auto ticket = tiny(slide, std::string(kFolder) + "ticket");
        CardPack::wobble(tweens_, ticket, 0.2, 0.3);
        auto sparkle = ring(slide, 45);
        sparkle->view()->setVisible(false);
        tweens_->timer(2000, [self, pack] {
            if (self()) pack->showHint();
        });
        tweens_->timer(2500, [self, pack] {
            auto s = self();
            if (!s) return;
            s->tweens_->to(pack->group, {.y = 100, .timeMs = 500, .easing = ease::outQuad});
            pack->tear({});
        });
        tweens_->timer(2700, [self, pack, cards, four, ticket, rays, sparkle] {
            auto s = self();
            if (!s) return;
            auto& t = *s->tweens_;
            for (const auto& card : four) card->setAlpha(1);
            t.to(cards, {.y = 0, .timeMs = 300, .easing = ease::inOutQuad});
            t.to(pack->group, {.y = 200, .alpha = 0, .timeMs = 750, .delayMs = 200, .easing = ease::outQuad});
            const double w = four[0]->width();
            // With cards 100 wide the targets are -55, 55, -165 and 165, which places neighbours
            // 110 apart, a gap of a tenth of a card. Cards 1 and 2 take the middle.
            const double fan[] = {-0.55 * w, 0.55 * w, -1.65 * w, 1.65 * w};
            for (std::size_t i = 0; i < four.size(); ++i) {
                t.to(four[i], {.x = fan[i], .timeMs = 500, .delayMs = 600, .easing = ease::outBack});
                // Counted from the 2700 ms timer, a card fans out from 600 to 1100, gathers from
                // 2500 to 3000 and shrinks from 3500 to 4500. The two x moves must not overlap, as
                // both set the same value.
                t.to(four[i], {.x = 0, .timeMs = 500, .delayMs = 2500, .easing = ease::inBack});
                t.to(four[i], {.alpha = 0, .xScale = 0.001, .yScale = 0.001, .timeMs = 1000, .delayMs = 3500,
                               .easing = ease::inBack});
            }
            t.timer(1100, [self, four] {
                if (!self()) return;
                for (const auto& card : four) Anim::flash(card);
            });
            // The ticket starts to grow at 4000, halfway through the cards' shrinking, so that
            // they seem to turn into it.
            t.timer(4000, [self, ticket, rays, sparkle] {
                auto s2 = self();
                if (!s2) return;
                Anim::flash(ticket);
                s2->tweens_->to(ticket, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 1000, .easing = ease::outBack});
                s2->tweens_->to(rays, {.alpha = 1, .xScale = 0.5, .yScale = 0.5, .timeMs = 400, .easing = ease::outBack,
                                       .onComplete = [self, rays, sparkle](engine::DisplayObject&) {
                                           auto s3 = self();
                                           if (!s3) return;
                                           s3->tweens_->to(rays, {.rotation = 10, .relative = true, .timeMs = 1000,
                                                                  .iterations = -1});
                                           sparkle->view()->setVisible(true);
                                           sparkle->startAnimations();
                                       }});
            });
        });
        return;
    }
    // Slide 3: three tickets, the centre one wins, then the reward.
    const std::string folder = kFolder;
    auto centre = tiny(slide, folder + "ticket");
    // For a ticket 100 wide this puts the side tickets and their crosses at -105 and 105, leaving
    // 5 between tickets at full size.
    const double w = centre->width() + 5;
    auto left = tiny(slide, folder + "ticket");
    left->setX(-w);
    auto right = tiny(slide, folder + "ticket");
    right->setX(w);
    auto check = tiny(slide, folder + "checkmark");
    auto leftMark = tiny(slide, folder + "x");
    leftMark->setX(-w);
    auto rightMark = tiny(slide, folder + "x");
    rightMark->setX(w);
    auto rays = tiny(slide, folder + "ray");
    rays->toBack();
    auto reward = tiny(slide, folder + (prize_ ? "prizes" : "coins"));
    reward->setName(prize_ ? "treasureCardsInfo.prizes" : "treasureCardsInfo.coins");
    auto sparkle = ring(slide, 45);
    sparkle->view()->setVisible(false);
    // Captures plain this because it's called only within this method and never stored; the
    // callbacks that run later use self instead.
    auto pop = [this](const std::shared_ptr<engine::DisplayObject>& object, std::int64_t at, double scale = 1,
                      std::int64_t time = 500) {
        tweens_->to(object, {.alpha = 1, .xScale = scale, .yScale = scale, .timeMs = time, .delayMs = at,
                             .easing = ease::outBack});
    };
    pop(centre, 1000);
    pop(left, 1500);
    pop(right, 2000);
    pop(leftMark, 2500);
    pop(rightMark, 3000);
    pop(check, 3500);
    tweens_->timer(3500, [self, centre] {
        if (self()) Anim::flash(centre);
    });
    tweens_->timer(4000, [self, sparkle] {
        if (!self()) return;
        sparkle->view()->setVisible(true);
        sparkle->startAnimations();
    });
    // The tickets' pops end by 2500, the crosses' by 3500 and the check's by 4000, so no picture
    // is still growing when its shrinking starts at 4000 or 5000.
    for (const auto& side : {left, right, leftMark, rightMark}) {
        tweens_->to(side, {.alpha = 0, .xScale = 0.001, .yScale = 0.001, .timeMs = 1000, .delayMs = 4000,
                           .easing = ease::outBack});
    }
    for (const auto& middle : {centre, check}) {
        tweens_->to(middle, {.alpha = 0, .xScale = 0.001, .yScale = 0.001, .timeMs = 1000, .delayMs = 5000});
    }
    tweens_->timer(5500, [self, reward] {
        if (self()) Anim::flash(reward);
    });
    // Begins while the centre ticket and its check are halfway through shrinking, so the reward
    // takes their place without a blank moment.
    pop(reward, 5500, 1, 1000);
    tweens_->to(rays, {.alpha = 1, .xScale = 0.75, .yScale = 0.75, .timeMs = 400, .delayMs = 5500,
                       .easing = ease::outBack, .onComplete = [self, rays](engine::DisplayObject&) {
                           if (auto s = self()) {
                               s->tweens_->to(rays, {.rotation = 10, .relative = true, .timeMs = 1000,
                                                     .iterations = -1});
                           }
                       }});
}

// Reached from the close button, the step after the last slide and the destructor. destroyed_ is
// set first, so a nested or repeated call returns at once and a callback that still arrives finds
// self() null.
void TreasureCardsInfoOverlay::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Timers and tweens stop before the pictures they move are removed. The null tests serve an
    // object whose present() never ran.
    if (tweens_) tweens_->cancelAll();
    tweens_.reset();
    for (auto& r : rings_) r->destroy();
    rings_.clear();
    if (content_) content_->removeSelf();
    if (view_) view_->removeSelf();
    content_.reset();
    view_.reset();
}
