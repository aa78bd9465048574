/*
 * Assembles a lift car from layered images and plays its door, win and failure sequences. The door
 * movement is the hub: opening adds sparkles to the chips, closing sends the "next floor" sign
 * back into the room, and both the win and the failure end by closing the door and passing the
 * caller's callback to it. The sign moves between two parents, the masked room at rest and the
 * car's own group when brought forward. Amounts are remembered so that a repeated value causes no
 * new animation. A reset restores chips, sign, cover and amounts for another round but leaves the
 * doors as they are.
 */
#include "src/view/events-v2/elevator-action/components/floorElevatorComponent.h"

#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/elevator-action/elevatorImages.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "src/view/ui/effects/sparkleEffect.h"
#include "src/view/ui/effects/spawnCoinFlow.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

// The room's middle: the leaves' rest positions are counted from the car's origin.
constexpr double kRoomX = 15, kRoomW = 80, kRoomH = 88;
constexpr double kRewardY = 24, kLabelY = 36;
// The stack stands a little low in the room, so that the "next floor" sign
// brought forward over the room's upper half leaves it in sight.
constexpr double kChipsY = 5;

std::shared_ptr<BorderTextField> outlined(engine::Group& parent, const std::string& text, double size, double y) {
    BorderTextField::Options o;
    o.text.text = text;
    o.text.font = UiManager::getBoldFont();
    o.text.size = size;
    o.textHex = "ffffff";
    o.borderHex = "3a1a00";
    auto field = createTextField(o);
    field->view()->setPosition(kRoomX, y);
    parent.insert(field->view());
    return field;
}

}  // namespace

std::shared_ptr<FloorElevatorComponent> FloorElevatorComponent::init(const DataVo& data) {
    return std::make_shared<FloorElevatorComponent>(data);
}

FloorElevatorComponent::FloorElevatorComponent(const DataVo& data)
    : data_(data), view_(kit::_newGrp()), tweenGroup_(TweenGroup::create()) {}

// Insertion order is stacking order: sign, chips with their glows, texts, cover, then the door
// leaves on top.
void FloorElevatorComponent::draw(BulkImageList& list) {
    room_ = kit::_newGrp(view_);
    if (elevatorimages::mask(list, "bg_elevator_mask", *room_)) engine::setMaskX(*room_, kRoomX);
    if (data_.hasNextFloorSign) {
        sign_ = kit::_newGrp(room_);
        elevatorimages::image(list, "sign", sign_.get());
        kit::TextOption title;
        title.text = kit::S_("elevatorevent.next_floor");
        title.font = UiManager::getBoldFont();
        title.size = 10;
        title.color = "ff9a1e";
        title.shadowColor = "000000";
        title.shadowAlpha = 0.6;
        title.y = -8;
        title.maxWidth = 80;
        kit::Utils::createTextOption(sign_.get(), title);
        kit::TextOption amount;
        amount.text = "";
        amount.font = UiManager::getBoldFont();
        amount.size = 11;
        amount.color = "000000";
        amount.y = 8;
        amount.maxWidth = 80;
        signReward_ = kit::Utils::createTextOption(sign_.get(), amount);
        sign_->setPosition(kSignX, kSignY);
        sign_->setScale(kSignScale, kSignScale);
        // Invisible until focusPosNextFloorSign brings it forward.
        sign_->setAlpha(0);
    }
    chips_ = elevatorimages::image(list, "img_chips", room_.get());
    glow_ = elevatorimages::image(list, "img_chips_glow", room_.get());
    engine::setBlendMode(*glow_, engine::BlendMode::SourceAtop);
    glowA_ = elevatorimages::image(list, "img_chips_glow_a", room_.get());
    engine::setBlendMode(*glowA_, engine::BlendMode::Add);
    for (auto* o : {chips_.get(), glow_.get(), glowA_.get()}) o->setPosition(kRoomX, kChipsY);
    reward_ = outlined(*room_, "0", 13, kRewardY);
    reward_->scaleText(90);
    label_ = outlined(*room_, kit::Utils::toUpper(kit::S_("elevatorevent.chips")), 11, kLabelY);
    auto cover = engine::Rect::create(room_.get(), kRoomX, 0, kRoomW, kRoomH);
    cover->setFillColor(0, 0, 0);
    // Transparent until displayFailed darkens the room. It lies below the leaves, so the doors
    // themselves stay bright.
    cover->setAlpha(0);
    cover_ = cover;
    leftDoor_ = elevatorimages::image(list, "bg_elevator_door", room_.get());
    rightDoor_ = elevatorimages::image(list, "bg_elevator_door", room_.get());
    leftDoor_->setX(kLeftOpen);
    rightDoor_->setX(kRightOpen);
    // The leaves were just placed at their open positions; if doorOpen_ is true here, this slides
    // them shut silently within 25 ms.
    moveDoor(false, {}, false, false);
}

void FloorElevatorComponent::openDoor(Done onComplete, bool sound) { moveDoor(true, std::move(onComplete), sound, true); }

void FloorElevatorComponent::closeDoor(Done onComplete, bool sound) {
    moveDoor(false, std::move(onComplete), sound, true);
}

// The flag changes when the movement starts, not when it ends. A repeated request in the same
// direction therefore runs its callback at once, even if the leaves are still moving, while an
// opposite request turns them round from where they are.
void FloorElevatorComponent::moveDoor(bool open, Done onComplete, bool sound, bool animated) {
    if (doorOpen_ == open || !leftDoor_) {
        if (onComplete) onComplete();
        return;
    }
    doorOpen_ = open;
    if (open) {
        // Built on the first opening and again after removeSparkle has dropped it; otherwise the
        // existing one is kept.
        if (!sparkle_ && glow_) {
            sparkle_ = SparkleEffect::init(SparkleEffect::createDataVo(10, glow_->width() * 0.4, glow_->height() * 0.5),
                                           tweenGroup_);
            room_->insert(sparkle_->view());
            sparkle_->view()->setX(kRoomX);
            // In front of the chip stack, behind the texts and the doors.
            sparkle_->view()->toBack();
            // Each toBack goes behind everything before it, so the last call ends up deepest:
            // sign, then chips, then sparkle.
            chips_->toBack();
            // A sign in focus is a child of the car and not of the room, so sending it to the back
            // there would hide it behind the room.
            if (sign_ && !signInFocus_) sign_->toBack();
            // It glints on the chips: a car without chips shows none.
            sparkle_->view()->setVisible(glow_->isVisible());
        }
    } else {
        resetPosNextFloorSign(animated);
    }
    tweenGroup_->cancel(leftDoor_);
    tweenGroup_->cancel(rightDoor_);
    // The unanimated case still runs a short tween, so the callback arrives by the same route as
    // for a visible movement.
    const std::int64_t time = animated ? kDoorMs : 25;
    if (animated && sound) soundManager->playSFX(open ? "elevator_door_open" : "elevator_door_close");
    tweenGroup_->to(rightDoor_, {.x = open ? kRightOpen : kRightClosed, .timeMs = time});
    // Both leaves take the same time, so the left one alone reports completion and the callback
    // runs once.
    tweenGroup_->to(leftDoor_, {.x = open ? kLeftOpen : kLeftClosed,
                                .timeMs = time,
                                .onComplete = [onComplete = std::move(onComplete)](engine::DisplayObject&) {
                                    if (onComplete) onComplete();
                                }});
}

void FloorElevatorComponent::removeSparkle() {
    if (sparkle_) sparkle_->destroy();
    sparkle_.reset();
}

void FloorElevatorComponent::party(Done onComplete) {
    if (!chips_) {
        if (onComplete) onComplete();
        return;
    }
    // Removed beforehand, as the sparkles would otherwise keep glinting over the shrinking stack.
    removeSparkle();
    soundManager->playSFX("elevator_win");
    soundManager->playSFX("fallmanychips");
    // The coins outlive the car's tween group: the flow ends after its last coin.
    SpawnCoinFlow::create(SpawnCoinFlow::createDataVo(chips_, 0, -15, 20, 100))->init();
    // The targets are relative to the current scale: a stack at scale 1 shrinks to 0.01. The
    // images stay tiny and faint until reset restores them.
    for (const auto& o : {glowA_, glow_, chips_}) {
        tweenGroup_->to(o, {.alpha = 0.01,
                            .xScale = o->xScale() * 0.01,
                            .yScale = o->yScale() * 0.01,
                            .timeMs = 2750,
                            .easing = ease::inSine});
    }
    reward_->showScore(0, 2100);
    // Matches the zero being shown, so a following updateChipRewards(0) is ignored while another
    // amount still counts.
    lastReward_ = 0;
    resetPosNextFloorSign(true);
    // The timer holds a bare this, so destroy, which cancels it, must run before the component is
    // released.
    tweenGroup_->timer(kPartyDoorMs, [this, onComplete = std::move(onComplete)]() mutable {
        closeDoor(std::move(onComplete), true);
    });
}

// A negative delay counts as zero. Fades and door start together after it, and the callback
// follows the left door leaf rather than the end of the 2000 ms darkening.
void FloorElevatorComponent::displayFailed(std::int64_t delayMs, Done onComplete) {
    tweenGroup_->timer(std::max<std::int64_t>(delayMs, 0), [this, onComplete = std::move(onComplete)]() mutable {
        for (const auto& o : {glowA_, glow_}) {
            if (o) tweenGroup_->to(o, {.alpha = 0.0, .timeMs = 1000});
        }
        if (cover_) tweenGroup_->to(cover_, {.alpha = 1.0, .timeMs = 2000});
        closeDoor(std::move(onComplete), true);
    });
}

// Switches visibility and leaves alpha and scale alone. Sparkles created by a later opening copy
// the glow's visibility, so a hidden stack stays without them.
void FloorElevatorComponent::showChipStack(bool value) {
    for (const auto& o : {glowA_, glow_, chips_}) {
        if (o) o->setVisible(value);
    }
    if (reward_) reward_->view()->setVisible(value);
    if (label_) label_->view()->setVisible(value);
    if (sparkle_) sparkle_->view()->setVisible(value);
}

void FloorElevatorComponent::updateChipRewards(std::optional<double> amount) {
    // No amount keeps the shown value, and an equal one does not restart the count: 500 followed
    // by 500 animates once. Before draw nothing is remembered, so the same amount still takes
    // effect later.
    if (!amount || *amount == lastReward_ || !reward_) return;
    lastReward_ = *amount;
    reward_->showScore(*amount, 2000);
}

void FloorElevatorComponent::updateNextLevelChips(std::optional<double> amount) {
    // Testing the sign is enough, since draw creates its amount text along with it.
    if (!sign_ || !amount || *amount == lastNextReward_) return;
    lastNextReward_ = *amount;
    signReward_->setText(kit::Utils::formatNumber(*amount) + " " + kit::S_("elevatorevent.chips"));
}

void FloorElevatorComponent::focusPosNextFloorSign(double yPos, std::int64_t delayMs, bool playSound) {
    if (!sign_ || signInFocus_) return;
    signInFocus_ = true;
    // Out of the masked room into the car itself, so the room no longer clips it.
    view_->insert(sign_);
    // A return home may still be running, and its completion would put the sign back into the room
    // behind the chips.
    tweenGroup_->cancel(sign_);
    tweenGroup_->to(sign_, {.y = yPos, .alpha = 1.0, .xScale = 0.8, .yScale = 0.8, .timeMs = 1000,
                            .delayMs = std::max<std::int64_t>(delayMs, 0), .easing = ease::outBack});
    if (playSound) tweenGroup_->timer(std::max<std::int64_t>(delayMs, 1), [] { soundManager->playSFX("elevator_info"); });
}

void FloorElevatorComponent::resetPosNextFloorSign(bool animated) {
    if (!sign_ || !signInFocus_) return;
    tweenGroup_->cancel(sign_);
    // Weak pointers let the step do nothing if room or sign is gone by then. Index 0 puts the sign
    // back behind the chips.
    const auto backInRoom = [room = std::weak_ptr(room_), sign = std::weak_ptr(sign_)] {
        auto r = room.lock();
        auto s = sign.lock();
        if (!r || !s || r->isRemoved()) return;
        r->insert(0, s);
    };
    // Cleared before the tween ends, so the sign can be brought forward again during the 350 ms
    // return.
    signInFocus_ = false;
    if (!animated) {
        sign_->setPosition(kSignX, kSignY);
        sign_->setScale(kSignScale, kSignScale);
        sign_->setAlpha(0);
        backInRoom();
        return;
    }
    // The sign changes parent only after fading out, so the room's mask does not cut it off on the
    // way.
    tweenGroup_->to(sign_, {.x = kSignX, .y = kSignY, .alpha = 0.0, .xScale = kSignScale, .yScale = kSignScale,
                            .timeMs = 350, .easing = ease::outSine,
                            .onComplete = [backInRoom](engine::DisplayObject&) { backInRoom(); }});
}

void FloorElevatorComponent::reset() {
    removeSparkle();
    resetPosNextFloorSign(false);
    showChipStack(true);
    if (reward_) reward_->setScore(0);
    // An amount of zero must count as new after a reset, which a remembered 0 would prevent; -1
    // differs from it.
    lastReward_ = -1;
    lastNextReward_ = -1;
    for (const auto& o : {glowA_, glow_, chips_}) {
        if (!o) continue;
        // Cancelled before the values are restored, or a running win or failure fade would
        // overwrite them.
        tweenGroup_->cancel(o);
        o->setScale(1, 1);
        o->setAlpha(1);
    }
    if (cover_) {
        tweenGroup_->cancel(cover_);
        cover_->setAlpha(0);
    }
}

void FloorElevatorComponent::show(bool value) { view_->setVisible(value); }

void FloorElevatorComponent::destroy() {
    removeSparkle();
    // Also drops the pending party and failure timers, which refer to this object.
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

// Before draw this gives 0.
double FloorElevatorComponent::elevatorCarShownReward() const { return reward_ ? reward_->score() : 0; }
std::string FloorElevatorComponent::signRewardText() const { return signReward_ ? signReward_->text() : std::string(); }
double FloorElevatorComponent::leftLeafX() const { return leftDoor_ ? leftDoor_->x() : 0; }
