/*
 * Shows the elevator shaft through three floor views that are reused for whatever floors are near
 * the car; the y of their common group tells where the car is. A record update with another level
 * closes the door, moves the group and relabels the views on the way, then opens the door at the
 * target. levelIsChanging_ allows one ride at a time, and a level that changed meanwhile is picked
 * up on arrival. The shaft and the listener exist only after onAssetsComplete().
 */
#include "src/view/events-v2/elevator-action/GameViewTeaserClass.h"

#include <cmath>
#include <utility>

#include "engine/core/Trace.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "nlohmann/json.hpp"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/elevator-action/components/floorViewComponent.h"
#include "src/view/events-v2/elevator-action/elevatorImages.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "src/view/events-v2/elevator-action/helpteaser-overlay.h"
#include "src/view/events-v2/elevator-action/registerElevatorScreens.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

namespace ease = engine::easing;

namespace {

// The side bar shows the panel's middle 110 points.
constexpr double kShaftX = 0, kShaftY = 28, kLogoY = -100, kInfoX = 40, kInfoY = -112;
constexpr std::int64_t kPulseMs = 3000;
constexpr const char* kRideSound = "elevator_ride";

// Each teaser gets its own block of ten keys, and its three floors add 1 to 3: the first teaser
// uses 11, 12 and 13, the second 21, 22 and 23.
int nextKeyBase() {
    static int made = 0;
    return ++made * 10;
}

}  // namespace

GameViewTeaserElevator::GameViewTeaserElevator(std::string teaserSlug, GameViewFrameClass* frame)
    : GameViewBaseClass(std::move(teaserSlug), frame), tag_(newInstanceTag()), keyBase_(nextKeyBase()) {}

std::shared_ptr<GameViewTeaserElevator> GameViewTeaserElevator::create(const std::string& slug,
                                                                       GameViewFrameClass* frame) {
    auto teaser = std::make_shared<GameViewTeaserElevator>(slug, frame);
    // Every new teaser asks for the player's floor.
    elevatorManager->serverCallGetUserData();
    return teaser;
}

void GameViewTeaserElevator::loadAssets() {
    // The pictures always come from the elevator's own folder, whatever the event's slug.
    const std::string suffix = assetManager->getImageSuffix();
    GameViewBaseClass::loadAssets(std::string(elevatorimages::kFolder) + "bg" + suffix + ".png",
                                  elevatorimages::createImageList(localizationManager->getLocaleShort(), suffix));
}

void GameViewTeaserElevator::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    // Without content nothing is built and no listener is registered; isInit_ stays false.
    if (!content()) return;
    content()->setName("gameview.elevator." + slug);

    auto infoImage = elevatorimages::image(list, "btn_info", nullptr);
    // The slug is captured by value, so the button's callback needs nothing from the teaser.
    info_ = kit::TouchGroupButton::create(infoImage, [slug = slug] {
        teaserManager->touchOnTeaserSimple("infoteaser", slug);
    });
    info_->view()->setName(kInfoButton);
    info_->view()->setPosition(kInfoX, kInfoY);

    shaft_ = kit::_newGrp(content());
    shaft_->setPosition(kShaftX, kShaftY);
    elevatorimages::mask(list, "bg_mask", *shaft_);
    // The floors above and below the window are cut by its box as well as
    // by the mask, so what takes touches in the card is only what shows.
    if (const auto* window = engine::mask(*shaft_)) {
        // The box takes the mask's size as shown: a picture 200 wide at scale 0.5 gives 100. The
        // absolute value keeps the size positive when the mask is mirrored.
        auto clip = engine::Container::create(shaft_.get(), window->naturalWidth * std::abs(window->scaleX),
                                              window->naturalHeight * std::abs(window->scaleY));
        floorsGroup_ = kit::_newGrp(clip);
    } else {
        // Without a mask picture there is no window to measure, and the floors hang in the shaft
        // uncut.
        floorsGroup_ = kit::_newGrp(shaft_);
    }
    drawLayer();

    auto logo = kit::_newGrp(content());
    logo->setPosition(kShaftX, kLogoY);
    elevatorimages::image(list, "logoBg", logo.get());
    auto title = elevatorimages::image(list, "logoTitle", logo.get());
    // The title gets a group of its own because logoEffect() takes that group's first child as the
    // thing to pulse.
    logoTitle_ = kit::_newGrp(logo);
    logoTitle_->insert(title);
    logoEffect();
    // Inserted last, so that the info button lies over the shaft and the logo.
    content()->insert(info_->view());

    std::weak_ptr<Teaser> weak = weak_from_this();
    elevatorManager->addUpdateListener(listenerKey(), [weak](ElevatorLevelRecord& record) {
        auto self = std::static_pointer_cast<GameViewTeaserElevator>(weak.lock());
        // While a flow plays, the car stays; the flow's own notification brings the move.
        if (self && !self->isDestroyed() && !elevatorManager->isInteractAnimation()) self->updateServerData(record);
    });
}

// The title pulses without end in exposure: up in 3 s, down in the next 3 s.
void GameViewTeaserElevator::logoEffect() {
    if (!logoTitle_ || logoTitle_->numChildren() == 0) return;
    auto title = logoTitle_->child(0);
    engine::setFillEffect(*title, "exposure");
    engine::setEffectParam(*title, "intensity", 0.001);
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->to(title, {.effect = {{"intensity", 1.0}}, .timeMs = kPulseMs, .easing = ease::inSine});
    // The way down waits exactly as long as the way up takes, so the two tweens meet end to end.
    // Its completion starts the next round, through a weak pointer, so the loop ends with the
    // teaser.
    tweenGroup()->to(title, {.effect = {{"intensity", 0.001}},
                             .timeMs = kPulseMs,
                             .delayMs = kPulseMs,
                             .easing = ease::outSine,
                             .onComplete = [weak](engine::DisplayObject&) {
                                 auto self = std::static_pointer_cast<GameViewTeaserElevator>(weak.lock());
                                 if (self && !self->isDestroyed()) self->logoEffect();
                             }});
}

// --- The shaft ---------------------------------------------------------------------------------

void GameViewTeaserElevator::createFloor(int number) {
    if (!assetList()) return;
    auto view = FloorViewComponent::init(FloorViewComponent::createDataVo(keyBase_ + number));
    view->draw(*assetList());
    floorsGroup_->insert(view->getView());
    floors_.push_back(std::move(view));
}

// Expects an empty floors_: it adds three views, which is why arrive() calls removeFloors() before
// drawing anew.
void GameViewTeaserElevator::drawLayer() {
    if (!floorsGroup_ || !assetList()) return;
    for (int number = 1; number <= 3; ++number) createFloor(number);
    floorHeight_ = floors_.front()->getHeight();
    const std::int64_t current = elevatorManager->currentFloorNr();
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        auto& view = *floors_[i];
        // The three views take the floor below, the current one and the one above: for floor 5
        // they show 4, 5 and 6. A number that is no valid floor leaves its view disabled.
        const std::int64_t floor = current - 1 + static_cast<std::int64_t>(i);
        view.reset();
        if (ElevatorManager::isFloorValid(floor)) {
            view.show(true);
            view.update(floor);
        } else {
            view.disable();
        }
    }
    // Floor n stands n floor heights above floor 0: the shaft moves down by as much.
    floorsGroup_->setY(floorHeight_ * static_cast<double>(current));
    currentFocusFloorNr_ = current;
    // All doors are shut without animation and all focus is taken away first, so that just the
    // current floor's view ends up focused; focusedFloor() returns the first one it finds.
    for (auto& view : floors_) {
        view->closeDoor({}, false);
        view->reset();
        view->setIsInFocus(false);
    }
    auto& focused = viewFor(current);
    focused.setIsInFocus(true);
    focused.update(current, elevatorManager->getFloorData(), false);
    focused.openDoor(carStanding(current), false);
    // From here on updateServerData() may start rides.
    isInit_ = true;
}

// A view already showing the floor wins over an empty one. The result is null when neither exists,
// and callers have to deal with that.
FloorViewComponent* GameViewTeaserElevator::getFloorComponentByFloorNr(std::int64_t floorNr) const {
    FloorViewComponent* showing = nullptr;
    FloorViewComponent* empty = nullptr;
    for (const auto& view : floors_) {
        if (view->floorNr() == floorNr) showing = view.get();
        if (view->floorNr() == ElevatorManager::NO_FLOOR_ID) empty = view.get();
    }
    return showing ? showing : empty;
}

// The view of a floor; when no view shows it (a ride passing several floors
// in one frame), the middle one takes it, so the car always has its floor.
FloorViewComponent& GameViewTeaserElevator::viewFor(std::int64_t floorNr) {
    auto* view = getFloorComponentByFloorNr(floorNr);
    // Index 1 of the three views. floors_ must not be empty here.
    if (!view) view = floors_[floors_.size() / 2].get();
    // An empty or borrowed view still has to be given the floor; one that already shows it is left
    // untouched.
    if (view->floorNr() != floorNr) {
        view->reset();
        view->show(true);
        view->update(floorNr);
    }
    return *view;
}

FloorViewComponent* GameViewTeaserElevator::focusedFloor() const {
    for (const auto& view : floors_) {
        if (view->isInFocus()) return view.get();
    }
    return nullptr;
}

double GameViewTeaserElevator::shaftY() const { return floorsGroup_ ? floorsGroup_->y() : 0; }

void GameViewTeaserElevator::removeFloors() {
    for (auto& view : floors_) view->destroy();
    floors_.clear();
}

// --- Rides -------------------------------------------------------------------------------------

void GameViewTeaserElevator::updateServerData(const ElevatorLevelRecord& record) {
    // Records that leave the level as it is, or come before the shaft is drawn, cause no ride.
    if (isInit_ && currentFocusFloorNr_ != record.level) changeLevel(record.level);
}

// A request during a ride is dropped, not queued: arrive() compares the record with the floor
// reached and rides on if they differ.
void GameViewTeaserElevator::changeLevel(std::int64_t targetFloor) {
    if (levelIsChanging_ || floors_.empty()) return;
    levelIsChanging_ = true;
    auto* window = getFloorComponentByFloorNr(currentFocusFloorNr_);
    std::weak_ptr<Teaser> weak = weak_from_this();
    auto ride = [weak, targetFloor, window] {
        auto self = std::static_pointer_cast<GameViewTeaserElevator>(weak.lock());
        // This check has to precede the use of window, a plain pointer into floors_, whose views
        // destroy() removes.
        if (!self || self->isDestroyed()) return;
        if (window) window->reset();
        self->liftToFloor(targetFloor);
    };
    // With no view for the current floor there is no door to wait for, so the ride starts at once.
    if (!window) return ride();
    window->closeDoor(ride, true);
}

void GameViewTeaserElevator::liftToFloor(std::int64_t targetFloor) {
    targetFloor_ = targetFloor;
    for (auto& view : floors_) view->reset();
    soundManager->playSFX(kRideSound);
    std::weak_ptr<Teaser> weak = weak_from_this();
    // An earlier move of the group is stopped first, or two tweens would pull at the same y.
    tweenGroup()->cancel(floorsGroup_);
    // The goal is an absolute position: with floors 100 high, a ride from 2 to 5 moves y from 200
    // to 500.
    tweenGroup()->to(floorsGroup_, {.y = floorHeight_ * static_cast<double>(targetFloor),
                                    .timeMs = kRideMs,
                                    .easing = ease::inOutCubic,
                                    .onComplete = [weak](engine::DisplayObject&) {
                                        auto self = std::static_pointer_cast<GameViewTeaserElevator>(weak.lock());
                                        if (self && !self->isDestroyed()) self->arrive();
                                    }});
    // Runs beside the tween and relabels the views as the group passes floors, until arrive()
    // cancels it.
    rideTimer_ = tweenGroup()->timer(1, [weak] {
        auto self = std::static_pointer_cast<GameViewTeaserElevator>(weak.lock());
        if (self && !self->isDestroyed()) self->updateFloorMove();
    }, 0);
}

// Keeps a floor ready ahead of the car by moving the view left behind. With floors 100 high, y =
// 260 rounds to floor 3; riding up from 2, the view of floor 1 becomes floor 4, so 2, 3 and 4 are
// there. Riding down from 5 to 4, the view of 6 becomes 3.
void GameViewTeaserElevator::updateFloorMove() {
    // Guards the division below against a height of zero.
    if (floorHeight_ <= 0 || floors_.empty()) return;
    const auto passed = static_cast<std::int64_t>(std::lround(floorsGroup_->y() / floorHeight_));
    if (passed == currentFocusFloorNr_) return;
    const bool down = passed < currentFocusFloorNr_;
    auto* view = getFloorComponentByFloorNr(down ? passed + 2 : passed - 2);
    // When several floors went by between two ticks, no view may carry the expected number; the
    // first one is taken then.
    if (!view) view = floors_.front().get();
    const std::int64_t floor = down ? passed - 1 : passed + 1;
    if (!ElevatorManager::isFloorValid(floor)) {
        view->disable();
    } else {
        view->setIsInFocus(false);
        view->reset();
        view->show(true);
        auto* record = elevatorManager->getFloorDataById(floor);
        view->update(floor, record);
        view->toFront();
    }
    // Set last, since the direction above is worked out from the old value. Until the next floor
    // is reached, further ticks return early.
    currentFocusFloorNr_ = passed;
}

void GameViewTeaserElevator::arrive() {
    soundManager->stopSound(kRideSound);
    // Ends the relabelling timer together with the group's other timers, before the views are
    // reset below.
    tweenGroup()->cancelAllTimer();
    rideTimer_ = {};
    // Has to be cleared before the end of this method, where changeLevel() would otherwise refuse
    // to ride on.
    levelIsChanging_ = false;
    const std::int64_t target = targetFloor_;
    // Floor 0 gets a freshly built shaft; on other floors the existing views are only reset and
    // lose their focus.
    if (target == 0) {
        removeFloors();
        drawLayer();
    } else {
        for (auto& view : floors_) {
            view->reset();
            view->setIsInFocus(false);
        }
    }
    currentFocusFloorNr_ = target;
    auto& view = viewFor(target);
    view.reset();
    view.setIsInFocus(true);
    view.toFront();
    auto* record = elevatorManager->getFloorData();
    // Without a record there is nothing to compare the floor with, and the method opens no door.
    if (!record) return;
    if (record->level == target) {
        // After a ride to floor 0 the rebuilt shaft is already opening this
        // door and says when it stands open.
        view.openDoor(target == 0 ? std::function<void()>() : carStanding(target), true);
        view.update(target, record);
    } else {
        // The record moved on during the ride: ride on.
        changeLevel(record->level);
    }
}

// The trace says when the car stands open at its floor, the end of a ride
// that scripted runs wait for before they look.
std::function<void()> GameViewTeaserElevator::carStanding(std::int64_t floor) {
    // Captures just the number, so the callback does not depend on the teaser still being there.
    return [floor] {
        if (engine::trace::enabled()) engine::trace::emit("elevator", {{"action", "standing"}, {"floor", floor}});
    };
}

// The listener is removed before the floor views go, so that no update can start a ride on views
// that no longer exist. Both floor numbers return to the "no floor" value.
void GameViewTeaserElevator::destroy() {
    if (isDestroyed()) return;
    elevatorManager->removeUpdateListener(listenerKey());
    removeFloors();
    currentFocusFloorNr_ = ElevatorManager::NO_FLOOR_ID;
    targetFloor_ = ElevatorManager::NO_FLOOR_ID;
    GameViewBaseClass::destroy();
}

// Ties the help overlay, the side bar teaser and its mini form to their registries; both teasers
// are registered under the same folder name. The side bar teaser keeps a plain pointer to the
// frame it is given and does not own it.
void registerElevatorScreens(OverlayRegistry& overlays, TeaserClassRegistry& teasers) {
    registerElevatorHelpOverlay(overlays);
    teasers.addGameView(GameViewTeaserElevator::kFolder, [](const std::string& slug, GameViewFrameClass& frame) {
        return GameViewTeaserElevator::create(slug, &frame);
    });
    teasers.add(GameViewTeaserElevator::kFolder, TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserElevator>(slug); });
}
