#include "src/view/ftue/overlays/treasureCardsInfoOverlay.h"

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/ftue/components/cardPack.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace {

using engine::easing::inBack;
using engine::easing::inOutQuad;
using engine::easing::outBack;

constexpr double kOffX = 500, kOffY = 250;
constexpr double kDotStep = 15;
constexpr double kSwipeLeft = 50, kSwipeDown = 10;
const std::vector<std::string> kSparks = {"welcome-flow/spark3", "welcome-flow/spark4", "welcome-flow/spark1",
                                          "welcome-flow/spark2"};

std::string img(const char* name) { return std::string(TreasureCardsInfoOverlay::kFolder) + name; }

// Pops an object in from almost nothing to full size and opacity.
void popIn(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
           std::int64_t timeMs = 500, double scale = 1) {
    tweens.to(object, {.alpha = 1, .xScale = scale, .yScale = scale, .timeMs = timeMs, .delayMs = delayMs,
                       .easing = outBack});
}

void shrinkAway(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
                engine::easing::Fn easing) {
    tweens.to(object, {.alpha = 0, .xScale = 0.001, .yScale = 0.001, .timeMs = 1000, .delayMs = delayMs,
                       .easing = easing});
}

void hidden(const std::shared_ptr<engine::DisplayObject>& object) {
    object->setScale(0.001, 0.001);
    object->setAlpha(0);
}

// Turns the rays for good, 10 degrees a second.
void turnForever(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& rays, std::int64_t delayMs) {
    tweens.to(rays, {.rotation = 36000, .relative = true, .timeMs = 3600000, .delayMs = delayMs});
}

}  // namespace

std::shared_ptr<TreasureCardsInfoOverlay> TreasureCardsInfoOverlay::init() {
    auto overlay = std::make_shared<TreasureCardsInfoOverlay>();
    overlay->currentSlide_ = 1;
    overlay->isTweening_ = false;
    overlay->present();
    return overlay;
}

TreasureCardsInfoOverlay::~TreasureCardsInfoOverlay() = default;

void TreasureCardsInfoOverlay::present() {
    tween_ = TweenGroup::create();
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName(kModule);
    content_ = kit::_newGrp(view_);
    content_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    const auto [w, h] = layoutManager->getActualSize();

    kit::_newImg(content_, img("bg"));
    auto headline = kit::Utils::createTextOption(
        content_.get(), {.text = "What are Dazid av Uviz?", .size = 34, .font = "Lato-Bold",
                         .color = kit::Utils::gradient("fff2a8", "e8a317"), .y = -h / 2 + 30, .glowColor = "ff8a00"});
    headline->group()->setName("treasurecardsinfo.headline");

    for (int i = 0; i < kNumSlides; ++i) {
        slides_[i] = kit::_newGrp(content_);
        slides_[i]->setName("treasurecardsinfo.slide" + std::to_string(i + 1));
        if (i > 0) {
            slides_[i]->setPosition(kOffX, kOffY);
            slides_[i]->setRotation(90);
        }
    }
    initSlide1();
    initSlide2();
    initSlide3();
    initProgressDisplay();

    description_ = kit::Utils::createTextOption(
        content_.get(), {.text = kit::S_("ftue.treasurecards_info_slide_1"), .size = 24, .font = "Lato-Bold",
                         .color = std::string("ffffff"), .y = h / 2 - 50, .shadowColor = "000000",
                         .shadowAlpha = 0.5, .maxWidth = w - 20});
    description_->group()->setName("treasurecardsinfo.description");
    continue_ = kit::Utils::createTextOption(
        content_.get(), {.text = kit::S_("ftue.tap_continue"), .size = 8, .font = "Lato-Bold",
                         .color = std::string("ffffff"), .y = h / 2 - 20, .shadowColor = "000000"});
    continue_->group()->setAlpha(0);

    // Catches taps and swipes over the whole screen.
    auto area = engine::Rect::create(content_.get(), 0, 0, w, h);
    area->setAlpha(0);
    area->setHitTestable(true);
    area->setName("treasurecardsinfo.touch");
    std::weak_ptr<TreasureCardsInfoOverlay> weak = weak_from_this();
    area->addTouchListener([weak](const engine::TouchEvent& e) {
        auto self = weak.lock();
        return self ? self->onTouch(e) : true;
    });
    area->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = weak.lock()) self->switchSlide();
        return true;
    });
    touchArea_ = area;

    close_ = kit::Interface::createCloseButton(content_.get(), [weak] {
                 if (auto self = weak.lock()) self->destroy();
             }).view;
    close_->setName("treasurecardsinfo.close");
    close_->setPosition(w / 2 - 30, -h / 2 + 30);

    tween_->timer(500, [weak] {
        if (auto self = weak.lock()) self->playAnim(1);
    });
}

bool TreasureCardsInfoOverlay::onTouch(const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) {
        touchStartX_ = e.x;
        touchStartY_ = e.y;
    } else if (e.phase == engine::TouchPhase::Moved && !isTweening_) {
        if (touchStartX_ - e.x > kSwipeLeft && e.y - touchStartY_ <= kSwipeDown) switchSlide();
    }
    return true;
}

void TreasureCardsInfoOverlay::initProgressDisplay() {
    const auto [w, h] = layoutManager->getActualSize();
    dots_ = kit::_newGrp(content_);
    dots_->setName("treasurecardsinfo.dots");
    dots_->setY(h / 2 - 20);
    for (int i = 0; i < kNumSlides; ++i) {
        const double x = (i - (kNumSlides - 1) / 2.0) * kDotStep;
        kit::_newImg(dots_, "common-v2/bc_holder")->setX(x);
        auto on = kit::_newImg(dots_, "common-v2/bc_active");
        on->setX(x);
        dotOn_.push_back(on);
    }
    updateDots();
}

void TreasureCardsInfoOverlay::updateDots() {
    for (int i = 0; i < kNumSlides; ++i) dotOn_[static_cast<std::size_t>(i)]->setVisible(i + 1 <= currentSlide_);
}

int TreasureCardsInfoOverlay::activeDots() const {
    int n = 0;
    for (const auto& dot : dotOn_) n += dot->isVisible() ? 1 : 0;
    return n;
}

std::string TreasureCardsInfoOverlay::description() const { return description_ ? description_->text() : ""; }

void TreasureCardsInfoOverlay::switchSlide() {
    if (isTweening_ || isDestroyed()) return;
    if (currentSlide_ == kNumSlides) return destroy();
    isTweening_ = true;
    auto current = slide(currentSlide_);
    auto next = slide(currentSlide_ + 1);
    std::weak_ptr<TreasureCardsInfoOverlay> weak = weak_from_this();
    tween_->to(next, {.x = 0, .y = 0, .rotation = 0, .timeMs = kChangeMs, .delayMs = kChangeDelayMs, .easing = outBack,
                      .onComplete = [weak](engine::DisplayObject&) {
                          if (auto self = weak.lock()) self->isTweening_ = false;
                      }});
    tween_->to(current, {.x = -kOffX, .y = kOffY, .rotation = -90, .timeMs = kChangeMs});
    if (currentSlide_ == 1 && sprite_) sprite_->pause();
    ++currentSlide_;
    playAnim(currentSlide_);
    updateDots();
    if (currentSlide_ == 2) description_->setText(kit::S_("ftue.treasurecards_info_slide_2"));
    if (currentSlide_ == kNumSlides) {
        description_->setText(kit::S_(dataManager->isRealPrizeVuzidi() ? "ftue.treasurecards_info_slide_3_prizes"
                                                                       : "ftue.treasurecards_info_slide_3_chips"));
        tween_->to(dots_, {.alpha = 0, .timeMs = 1000, .delayMs = 1500});
        auto prompt = continue_->group();
        tween_->to(prompt, {.alpha = 1, .timeMs = 1000, .delayMs = 1500, .onComplete = [weak](engine::DisplayObject&) {
                                auto self = weak.lock();
                                if (!self || self->isDestroyed()) return;
                                self->tween_->to(self->continue_->group(),
                                                 {.alpha = 0.5, .timeMs = 2000,
                                                  .easing = engine::easing::continuousLoop, .iterations = 0});
                            }});
    }
}

void TreasureCardsInfoOverlay::initSlide1() {}

void TreasureCardsInfoOverlay::initSlide2() {}

void TreasureCardsInfoOverlay::initSlide3() {}

std::shared_ptr<ParticleEffects> TreasureCardsInfoOverlay::ring(engine::Group& parent, int count) {
    auto effect = std::make_shared<ParticleEffects>(tween_);
    effect->spawnRing(count, 0, 0, kSparks, "bloom", 1);
    effect->startAnimations();
    parent.insert(effect->view());
    rings_.push_back(effect);
    return effect;
}

void TreasureCardsInfoOverlay::playAnim(int n) {
    if (isDestroyed()) return;
    if (n == 1) {
        std::weak_ptr<TreasureCardsInfoOverlay> weak = weak_from_this();
        tween_->timer(2000, [weak] {
            auto self = weak.lock();
            if (!self || self->isDestroyed() || self->currentSlide_ != 1) return;
            if (!self->sprite_) {
                auto sheet = assetManager->getImageSheet(img("step1_sprite"), {.frameWidth = 122, .frameHeight = 182,
                                                                              .numFrames = 14,
                                                                              .sheetContentSize = engine::Size{1708, 182}});
                if (sheet) {
                    self->sprite_ = engine::Sprite::create(self->slide(1).get(), sheet,
                                                           {{.name = "cards", .start = 1, .count = 14, .timeMs = 1500}});
                }
            }
            if (self->sprite_) self->sprite_->play();
        });
    } else if (n == 2) {
        playSlide2();
    } else if (n == 3) {
        playSlide3();
    }
}

void TreasureCardsInfoOverlay::playSlide2() {
    auto& s = *slide(2);
    auto& t = *tween_;
    soundManager->playSFX("treasurecards/sounds/cardcomplete");
    auto packHolder = kit::_newGrp(&s);
    packHolder->setY(30);
    packHolder->setScale(0.55, 0.55);
    ring(*packHolder, 70);
    auto pack = std::make_shared<CardPack>(*packHolder, kFolder);
    CardPack::wobble(t, pack->closed, 0.7, 1.3);

    std::vector<std::shared_ptr<engine::DisplayObject>> cards;
    auto cardGroup = kit::_newGrp(&s);
    cardGroup->setY(50);
    for (int i = 1; i <= 4; ++i) {
        auto card = kit::_newImg(cardGroup, img(("card_" + std::to_string(i)).c_str()));
        card->setVisible(false);
        cards.push_back(card);
    }
    auto rays = kit::_newImg(&s, img("ray"));
    hidden(rays);
    auto ticket = kit::_newImg(&s, img("ticket"));
    hidden(ticket);
    CardPack::wobble(t, ticket, 0.2, 0.3);
    auto secondRing = kit::_newGrp(&s);
    secondRing->setVisible(false);
    ring(*secondRing, 45);

    std::weak_ptr<TreasureCardsInfoOverlay> weak = weak_from_this();
    auto alive = [weak] {
        auto self = weak.lock();
        return self && !self->isDestroyed() ? self : nullptr;
    };
    t.timer(2000, [alive, pack] {
        if (auto self = alive()) pack->showHint(*self->tween_);
    });
    t.timer(2500, [alive, pack, packHolder] {
        auto self = alive();
        if (!self) return;
        self->tween_->to(packHolder, {.y = 100, .timeMs = 500, .easing = engine::easing::outQuad});
        pack->tear(*self->tween_, {});
    });
    t.timer(2700, [alive, cards, cardGroup, packHolder, ticket, rays, secondRing] {
        auto self = alive();
        if (!self) return;
        auto& tw = *self->tween_;
        tw.to(cardGroup, {.y = 0, .timeMs = 300, .easing = inOutQuad});
        tw.to(packHolder, {.y = 200, .alpha = 0, .timeMs = 750, .delayMs = 200, .easing = engine::easing::outQuad});
        const double w = cards.front()->width();
        const double fan[] = {-0.55 * w, 0.55 * w, -1.65 * w, 1.65 * w};
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i]->setVisible(true);
            tw.to(cards[i], {.x = fan[i], .timeMs = 500, .delayMs = 600, .easing = outBack});
            tw.timer(1100, [card = cards[i]] { kit::Anim::flash(card); });
            tw.to(cards[i], {.x = 0, .timeMs = 500, .delayMs = 2500, .easing = inBack});
            tw.to(cards[i], {.alpha = 0, .xScale = 0.001, .yScale = 0.001, .timeMs = 1000, .delayMs = 3500,
                             .easing = inBack});
        }
        tw.timer(4000, [alive, ticket, rays, secondRing] {
            auto s2 = alive();
            if (!s2) return;
            kit::Anim::flash(ticket);
            popIn(*s2->tween_, ticket, 0, 1000);
            s2->tween_->to(rays, {.alpha = 1, .xScale = 0.5, .yScale = 0.5, .timeMs = 400, .easing = outBack,
                                  .onComplete = [alive, rays, secondRing](engine::DisplayObject&) {
                                      auto s3 = alive();
                                      if (!s3) return;
                                      turnForever(*s3->tween_, rays, 0);
                                      secondRing->setVisible(true);
                                  }});
        });
    });
    // Kept with the overlay: the pack's pictures are its children.
    packHolder->setName("treasurecardsinfo.pack");
    pack_ = pack;
}

void TreasureCardsInfoOverlay::playSlide3() {
    auto& s = *slide(3);
    auto& t = *tween_;
    const bool prizes = dataManager->isRealPrizeVuzidi();
    auto centre = kit::_newImg(&s, img("ticket"));
    const double step = centre->width() + 5;
    auto left = kit::_newImg(&s, img("ticket"));
    left->setX(-step);
    auto right = kit::_newImg(&s, img("ticket"));
    right->setX(step);
    auto check = kit::_newImg(&s, img("checkmark"));
    auto leftX = kit::_newImg(&s, img("x"));
    leftX->setX(-step);
    auto rightX = kit::_newImg(&s, img("x"));
    rightX->setX(step);
    auto rays = kit::_newImg(&s, img("ray"));
    auto reward = kit::_newImg(&s, img(prizes ? "prizes" : "coins"));
    reward->setName(prizes ? "treasurecardsinfo.prizes" : "treasurecardsinfo.coins");
    auto sparkle = kit::_newGrp(&s);
    sparkle->setVisible(false);
    ring(*sparkle, 45);
    for (const auto& o : {centre, left, right, check, leftX, rightX, rays, reward}) hidden(o);

    popIn(t, centre, 1000);
    popIn(t, left, 1500);
    popIn(t, right, 2000);
    popIn(t, leftX, 2500);
    popIn(t, rightX, 3000);
    t.timer(3500, [centre] { kit::Anim::flash(centre); });
    t.to(check, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 3500, .easing = outBack,
                 .onComplete = [sparkle](engine::DisplayObject&) { sparkle->setVisible(true); }});
    for (const auto& o : {left, right, leftX, rightX}) shrinkAway(t, o, 4000, outBack);
    for (const auto& o : {centre, check}) shrinkAway(t, o, 5000, engine::easing::linear);
    t.timer(5500, [reward] { kit::Anim::flash(reward); });
    popIn(t, reward, 5500, 1000);
    t.to(rays, {.alpha = 1, .xScale = 0.75, .yScale = 0.75, .timeMs = 400, .delayMs = 5500, .easing = outBack});
    turnForever(t, rays, 5900);
}

void TreasureCardsInfoOverlay::destroy() {
    if (!view_) return;
    if (tween_) tween_->cancelAll();
    tween_.reset();
    for (auto& r : rings_) r->destroy();
    rings_.clear();
    pack_.reset();
    if (content_) content_->removeSelf();
    view_->removeSelf();
    content_.reset();
    view_.reset();
}
