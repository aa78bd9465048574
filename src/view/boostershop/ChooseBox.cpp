#include "src/view/boostershop/ChooseBox.h"

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr double kEdge = 72;  // half the box's side
// The glint's lap runs on the frame's line, a little inside the box's edge,
// so it does not stick out beside the box.
constexpr double kRim = 70.5;
constexpr double kShadeSide = 200;
// The gift's parts stand this far above the gift's origin: a closed gift and
// its shadow fill the box's middle, and an opened box's gift, moved 60 down
// and grown by half, still ends above the box's lower rim.
constexpr double kGiftLift = 16;
// Where the dropped gift comes to rest, below the box's centre: the closed
// gift and its shadow then stand in the box's middle, not in its upper half.
constexpr double kGiftRest = 14;
constexpr double kMissedScale = 0.9;
constexpr const char* kIdle = "idle";
constexpr const char* kGlint = "perimeter-particle";

}  // namespace

ChooseBox::ChooseBox(const std::shared_ptr<TweenGroup>& tweenGroup, int id, std::function<void()> onTap,
                     const std::string& folder, bool isMystery)
    : tween_(tweenGroup->createSubTweenGroup()), id_(id), folder_(folder) {
    build(isMystery, std::move(onTap));
}

ChooseBox::~ChooseBox() {
    tween_->cancelAll();
    if (ring_) ring_->destroy();
}

void ChooseBox::build(bool isMystery, std::function<void()> onTap) {
    view_ = kit::_newGrp();
    view_->setName("box." + std::to_string(id_));
    content_ = kit::_newGrp(view_);
    // The box's square takes the tap, laid over what is painted: the light
    // rays of an opened box reach far beyond it and take none.
    auto area = kit::_newGrp();
    auto square = engine::Rect::create(area.get(), 0, 0, 2 * kEdge, 2 * kEdge);
    square->setFillColor(1, 1, 1, 0);
    auto touch = kit::TouchGroupButton::create(area, [onTap = std::move(onTap)] {
                     if (onTap) onTap();
                 })->view();
    touch->setName("box." + std::to_string(id_) + ".touch");
    view_->insert(touch);
    background_ = kit::_newImg(content_, folder_ + "giftbox_bg");
    kit::Anim::prepareBrightness(*background_);
    glint_ = kit::_newImg(content_, folder_ + "perimeter_particle");
    engine::setBlendMode(*glint_, engine::BlendMode::Add);
    tween_->timerId(kGlint, 4000, [this] { runGlintLap(); }, -1, true);

    // Over the background, the shadow and the gift show inside the box only:
    // the grown gift of an opened box ends at the box's rim, above its name.
    boxed_ = kit::_newGrp(content_);
    if (auto mask = assetManager->getAssetMask(folder_ + "giftbox_bg_mask")) mask->applyTo(*boxed_);
    shadow_ = kit::_newImg(boxed_, folder_ + "giftbox_shadow");
    shadow_->setY(30 - kGiftLift + kGiftRest);
    gift_ = kit::_newGrp(boxed_);
    bottom_ = kit::_newImg(gift_, folder_ + (isMystery ? "mysterybox_bottom" : "giftbox_bottom"));
    bottom_->setY(-kGiftLift);
    inner_ = kit::_newGrp(gift_);
    inner_->setY(-kGiftLift);
    glow_ = kit::_newImg(inner_, folder_ + "giftbox_open_glow");
    engine::setBlendMode(*glow_, engine::BlendMode::Add);
    glow_->setAnchorY(1);
    glow_->setAlpha(0);
    lid_ = kit::_newImg(gift_, folder_ + "giftbox_top");
    kit::Anim::prepareBrightness(*lid_);
    lid_->setY(-24 - kGiftLift);

    // Entry: the gift drops in, its shadow grows, the background flashes.
    gift_->setY(-200);
    tween_->to(gift_, {.y = kGiftRest, .timeMs = 500, .easing = engine::easing::outExpo});
    shadow_->setScale(0.4, 0.4);
    shadow_->setAlpha(0);
    tween_->to(shadow_, {.alpha = 0.6, .xScale = 1, .yScale = 1, .timeMs = 500});
    kit::Anim::flash(background_, 0.6);
    tween_->timer(300 * id_, [this] {
        tween_->timerId(kIdle, 5000, [this] { kit::Anim::flash(background_, 0.4); }, -1, true);
    });
}

void ChooseBox::runGlintLap() {
    if (!glint_) return;
    // One edge per second, clockwise from the top left, swelling on each.
    const double corners[5][2] = {{-kRim, -kRim}, {kRim, -kRim}, {kRim, kRim}, {-kRim, kRim}, {-kRim, -kRim}};
    glint_->setX(corners[0][0]);
    glint_->setY(corners[0][1]);
    glint_->setRotation(0);
    for (int edge = 0; edge < 4; ++edge) {
        const std::int64_t start = edge * 1000;
        tween_->to(glint_, {.x = corners[edge + 1][0], .y = corners[edge + 1][1], .timeMs = 1000, .delayMs = start});
        tween_->to(glint_, {.alpha = 1, .xScale = 2, .timeMs = 500, .delayMs = start});
        // It turns at the corner, so along an edge it lies on the frame's line.
        tween_->to(glint_, {.rotation = 90.0 * edge, .timeMs = 100, .delayMs = start});
        tween_->to(glint_, {.alpha = 0.5, .xScale = 1, .timeMs = 500, .delayMs = start + 500});
    }
}

void ChooseBox::stopGlint() {
    tween_->stopIdTimer(kGlint);
    if (!glint_) return;
    tween_->cancel(glint_);
    glint_->removeSelf();
    glint_.reset();
}

void ChooseBox::selectPickedBox(BoxPrize prize) {
    picked_ = true;
    prize_ = std::move(prize);
    tween_->stopIdTimer(kIdle);
    stopGlint();
    kit::Anim::hover(gift_, 1.2, 300);
    soundManager->playSFX("sound4");
    kit::Anim::bounce(view_);
    kit::Anim::flash(background_, 0.7);
    tween_->timer(800, [this] { scaleUpBox(); });
}

void ChooseBox::scaleUpBox() {
    ring_ = std::make_shared<ParticleEffects>(tween_);
    content_->insert(ring_->view());
    ring_->toBack();
    ring_->spawnRing(90, 0, 0, {"welcome-flow/spark3", "welcome-flow/spark4", "welcome-flow/spark1", "welcome-flow/spark2"},
                     "bloom", -0.5);
    ring_->startAnimations();
    tween_->to(gift_, {.y = 60, .xScale = 1.5, .yScale = 1.5, .timeMs = 1000, .easing = engine::easing::outBack});
    tween_->timer(200, [this] { openBox(); });
}

void ChooseBox::flyLid() {
    kit::Anim::flash(lid_, 1, 500);
    tween_->to(lid_, {.y = -70, .alpha = 0, .yScale = 2, .timeMs = 500, .delayMs = 300, .easing = engine::easing::inQuad});
}

void ChooseBox::startRays() {
    for (int k = 0; k < 10; ++k) {
        // Behind the gift's bottom: the rays rise from the open box without
        // washing out the box itself.
        auto ray = kit::_newImg(gift_, "common-v2/fx/light_small2");
        ray->toBack();
        ray->setY(inner_->y());
        engine::setBlendMode(*ray, engine::BlendMode::Add);
        ray->setAnchorX(0);
        ray->setRotation(-126 + 14 * k);
        ray->setScale(2.0 + kit::_random(), 4);
        tween_->timer(kit::_random(200, 700), [this, ray] {
            tween_->timer(
                2000,
                [this, ray] {
                    tween_->to(ray, {.alpha = 0, .timeMs = 1000});
                    tween_->to(ray, {.alpha = 1, .timeMs = 1000, .delayMs = 1000});
                },
                -1, true);
        });
    }
}

void ChooseBox::openBox() {
    flyLid();
    kit::Anim::flash(bottom_, 1, 500);
    tween_->timer(500, [this] { startRays(); });
    tween_->timer(600, [this] { showPrize(); });
}

void ChooseBox::selectMissedBox(BoxPrize prize) {
    missed_ = true;
    prize_ = std::move(prize);
    prize_.halo = false;
    tween_->stopIdTimer(kIdle);
    tween_->to(view_, {.xScale = kMissedScale, .yScale = kMissedScale, .easing = engine::easing::outQuad});
    // Over the box's background, under the gift: the box goes dark, within its rounded rim.
    auto shade = engine::Rect::create(nullptr, 0, 0, kShadeSide, kShadeSide);
    shade->setFillColor(0, 0, 0, 0.4);
    boxed_->insert(0, shade);
    stopGlint();
    tween_->timer(1500, [this] {
        tween_->to(gift_, {.y = 20, .timeMs = 1000, .easing = engine::easing::outBack});
        tween_->to(shadow_, {.y = 46, .timeMs = 1000, .easing = engine::easing::outBack});
    });
    tween_->timer(2000, [this] { flyLid(); });
    tween_->timer(2600, [this] { showPrize(); });
}

void ChooseBox::showPrize() {
    shown_ = true;
    if (!prize_.icon) prize_.icon = kit::_newGrp();
    if (prize_.halo) {
        // Behind the gift's bottom as well, centred where the prize comes to
        // rest: it lights the prize, not the box under it.
        auto halo = kit::_newImg(gift_, folder_ + "booster_won_halo");
        halo->toBack();
        halo->setY(inner_->y() - 20);
        engine::setBlendMode(*halo, engine::BlendMode::Add);
    }
    inner_->insert(prize_.icon);
    prize_.icon->setScale(0.1, 0.1);
    prize_.icon->setY(20);
    tween_->to(prize_.icon, {.y = -20, .xScale = 0.6, .yScale = 0.6, .timeMs = 500, .easing = engine::easing::outBack});
    if (prize_.rayRise != 0) {
        tween_->to(glow_, {.y = -prize_.rayRise, .alpha = 1, .timeMs = 500, .easing = engine::easing::outBack});
    }
    auto line = [this](const std::string& text, double y) {
        auto field = kit::Utils::createBorderTextOption(
            {.text = text, .size = prize_.textSize, .font = FNT->bold(), .maxWidth = 2 * kEdge - 20}, "FFFFFF",
            "14013C", 0.9);
        // A shrunk box's lines keep the size and height of the picked one's, so the three rows line up.
        const double keep = missed_ ? 1 / kMissedScale : 1;
        field->group()->setScale(keep, keep);
        field->group()->setY(y * keep);
        content_->insert(field->group());
    };
    line(prize_.name, kEdge + 10);
    line(prize_.second, kEdge + 10 + prize_.textSize + 4);
}
