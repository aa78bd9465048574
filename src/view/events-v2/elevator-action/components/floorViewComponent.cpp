/*
 * Places one floor in the shaft and turns level records into what its car, panel, buttons and
 * counter show. The manager calls the listener set up in init; onRecord filters by focus and
 * level, and update then applies the rules of the record's group. Those rules act on a change of
 * status against lastStatus_ and otherwise only refresh figures. The fail and party flows chain
 * animations through guarded callbacks, then reset the view before endFlow writes the new status
 * and notifies the listeners. The parts exist only after draw, which has to come before focus or
 * records can have an effect.
 */
#include "src/view/events-v2/elevator-action/components/floorViewComponent.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/elevator-action/components/floorElevatorComponent.h"
#include "src/view/events-v2/elevator-action/components/floorLevelCounterComponent.h"
#include "src/view/events-v2/elevator-action/components/floorStatusComponent.h"
#include "src/view/events-v2/elevator-action/elevatorImages.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

using Status = ElevatorManager::LEVEL_STATUS;

// From the top of the 190 high wall: the floor counter, the car (its gold
// frame 96 high, ending at 24), the arrow plate (16 high, hung on the
// frame's lower edge) and, a little apart from it, the status panel (50
// high), which ends on the wall's bottom rim, so that no part covers
// another's words. The choice buttons stand in the panel's upper part and
// leave its lower part to the word after a refused choice.
constexpr double kCarX = -15, kCarY = -24, kCounterY = -82, kArrowsY = 32;
constexpr double kPanelY = 66, kButtonsY = 55;
constexpr std::int64_t kFocusFadeMs = 750, kFailSoundMs = 1000, kPartyDoorDelayMs = 50;

// The setters of the car and the panel take an optional double, in which empty means no change; a
// count from the record always has a value, even 0.
std::optional<double> number(std::int64_t v) { return static_cast<double>(v); }

}  // namespace

FloorViewComponent::DataVo FloorViewComponent::createDataVo(std::optional<int> updateKey) {
    return {updateKey.value_or(static_cast<int>(kit::_random(0, 9999999)))};
}

// The listener is added here and not in the constructor, because a weak pointer to the view needs
// the shared owner that make_shared returns. Held weakly, the view is not kept alive by its own
// listener.
std::shared_ptr<FloorViewComponent> FloorViewComponent::init(const DataVo& data) {
    auto view = std::make_shared<FloorViewComponent>(data);
    std::weak_ptr<FloorViewComponent> weak = view;
    elevatorManager->addUpdateListener(view->listenerKey(), [weak](ElevatorLevelRecord& record) {
        if (auto self = weak.lock()) self->onRecord(record);
    });
    return view;
}

FloorViewComponent::FloorViewComponent(const DataVo& data)
    : data_(data), view_(kit::_newGrp()), tweenGroup_(TweenGroup::create()) {}

std::string FloorViewComponent::listenerKey() const { return "floorView" + std::to_string(data_.updateKey); }

// The callback gets the view as an argument, so the functions passed in need no captured this.
// Both checks are needed: a destroyed view may still be owned by someone. The object must already
// belong to a shared_ptr when this is called, or the weak pointer is empty and fn never runs.
std::function<void()> FloorViewComponent::guarded(std::function<void(FloorViewComponent&)> fn) {
    std::weak_ptr<FloorViewComponent> weak = weak_from_this();
    return [weak, fn = std::move(fn)] {
        auto self = weak.lock();
        if (self && !self->destroyed_) fn(*self);
    };
}

void FloorViewComponent::draw(BulkImageList& list) {
    floorImage_ = elevatorimages::image(list, "bg_elevator", view_.get());
    // update multiplies this height by the floor number, so before draw every floor would be
    // placed at 0.
    floorHeight_ = floorImage_->height();

    car_ = FloorElevatorComponent::init(FloorElevatorComponent::createDataVo(true));
    car_->draw(list);
    car_->getView()->setPosition(kCarX, kCarY);
    view_->insert(car_->getView());

    arrowPlate_ = kit::_newGrp(view_);
    arrowPlate_->setName("elevator.arrowPlate");
    arrowPlate_->setY(kArrowsY);
    elevatorimages::image(list, "bg_arrows", arrowPlate_.get());
    kit::TextOption o;
    o.font = UiManager::getBoldFont();
    o.size = 9;
    o.color = "2a1a10";
    o.maxWidth = 76;
    arrowText_ = kit::Utils::createTextOption(arrowPlate_.get(), o);
    arrowPlate_->setAlpha(0);

    status_ = FloorStatusComponent::init();
    status_->draw(list);
    // Must be set before the panel first slides, since the panel takes its height at that moment
    // as its rest.
    status_->getView()->setY(kPanelY);
    view_->insert(status_->getView());
    status_->show(false);

    std::weak_ptr<FloorViewComponent> weak = weak_from_this();
    buttons_ = FloorButtonsComponent::init(FloorButtonsComponent::createDataVo([weak](auto state) {
        if (auto self = weak.lock(); self && !self->destroyed_) self->onPressButton(state);
    }));
    buttons_->draw(list);
    buttons_->getView()->setY(kButtonsY);
    view_->insert(buttons_->getView());
    buttons_->reset();
    buttons_->show(false);

    counter_ = FloorLevelCounterComponent::init();
    counter_->draw(list);
    counter_->getView()->setY(kCounterY);
    view_->insert(counter_->getView());
}

// --- The record ------------------------------------------------------------------------------

void FloorViewComponent::onRecord(ElevatorLevelRecord& record) {
    // Without focus a record is dropped entirely; lastStatus_ then keeps its old value.
    if (destroyed_ || !isInFocus()) return;
    if (record.level == floorNr_) return update(floorNr_, &record, false);
    // A failure or a rise shows where the car stands, whatever level the server names.
    if (record.status == Status::FAILED || record.status == Status::RAISED_NEXT_LEVEL ||
        record.status == Status::LEVEL_FAILED_BOOKED_REWARD) {
        update(floorNr_, &record, true);
    }
}

// The number and the position are set even without a record, so a floor can be placed before its
// data is known. A record for another level is used only when forced; otherwise the call ends with
// hasRecord_ false and the old lastStatus_. With a floor height of 190, floor 3 stands at -570.
void FloorViewComponent::update(std::int64_t levelNr, ElevatorLevelRecord* data, bool forceUpdate) {
    floorNr_ = levelNr;
    view_->setName(kNamePrefix + std::to_string(levelNr));
    if (counter_) counter_->update(levelNr);
    // Floor n stands n floor heights above floor 0.
    view_->setY(-floorHeight_ * static_cast<double>(levelNr));
    if (!data || (data->level != levelNr && !forceUpdate) || !car_) {
        hasRecord_ = false;
        return;
    }
    hasRecord_ = true;
    // Copied before the rules run, so that lastStatus_ gets the status they acted on even if the
    // record is rewritten meanwhile.
    const std::string status = data->status;
    if (data->group == ElevatorManager::AB_TEST_VARIANT::ACTIVE) {
        activeRules(*data);
    } else {
        passiveRules(*data);
    }
    lastStatus_ = status;
}

// displayProgress does nothing if the panel is already in progress mode, as it is after a reset,
// so tweenIn is called as well. If the panel is already in view, that second call has no effect.
void FloorViewComponent::showProgressPanel() {
    buttons_->show(false);
    status_->show(true);
    status_->displayProgress();
    status_->tweenIn(FloorStatusComponent::kSlideMs);
}

// Panels, buttons and the fail flow react only to a change of status while in focus. A further
// record with the same status reaches just the refreshes below, so no animation is started twice.
void FloorViewComponent::activeRules(const ElevatorLevelRecord& r) {
    if (r.status != lastStatus_ && isInFocus()) {
        if (r.status == Status::PROGRESS) {
            showProgressPanel();
            car_->updateChipRewards(number(r.rewardChips));
        } else if (r.status == Status::FAILED) {
            failFlow();
        } else if (r.status == Status::NEXT_LEVEL_PLAY_REQUEST) {
            status_->show(false);
            buttons_->show(true);
            buttons_->idleBlink();
            buttons_->blockButtons(false);
            car_->focusPosNextFloorSign();
        } else {
            buttons_->show(false);
            status_->show(false);
        }
    }
    if (r.status == Status::PROGRESS) refreshProgress(r);
    car_->updateNextLevelChips(number(r.nextRewardChips));
    // A next reward of 0 leaves the car's reward alone here; during progress refreshProgress has
    // already written it.
    if (r.nextRewardChips != 0) car_->updateChipRewards(number(r.rewardChips));
    refreshArrowPlate(r);
}

// The order of the cases matters: a booked level and a failure start their flows even while the
// interaction flag is set, and all other changes wait behind that flag. Each early return also
// skips the refresh at the end.
void FloorViewComponent::passiveRules(const ElevatorLevelRecord& r) {
    const bool own = r.level == floorNr_;
    if (r.status != lastStatus_ && isInFocus()) {
        if (r.status == Status::LEVEL_FAILED_BOOKED_REWARD) {
            // Keeps later status changes from disturbing the flow; endFlow clears it.
            elevatorManager->setInteractAnimation(true);
            if (r.bookRewardChips != 0) {
                car_->updateChipRewards(number(r.bookRewardChips));
                // If the panel is not in view, tweenOut calls back at once and the party starts
                // without a slide.
                status_->tweenOut(guarded([](FloorViewComponent& self) { self.partyFlow(); }));
            } else {
                failFlow();
            }
            return;
        }
        // A plain failure ends as in the other group: the fail flow clears the flag at its end.
        if (r.status == Status::FAILED) return failFlow();
        if (elevatorManager->isInteractAnimation()) return;
        // The record already names another level while this view still shows the finished one. The
        // bar is filled and the win is raised to the last target, so a target of 5000 ends with
        // 5000 shown, and the new level's figures are kept out.
        if (!own && r.status == Status::RAISED_NEXT_LEVEL) {
            status_->setProgressBar(100);
            status_->setCurrentWinAmount(status_->getLastTargetWinAmount());
            return;
        }
        if (own) {
            if (r.status == Status::PROGRESS || r.status == Status::RAISED_NEXT_LEVEL) showProgressPanel();
            if (r.rewardChips > 0) {
                car_->showChipStack(true);
                car_->updateChipRewards(number(r.rewardChips));
            } else {
                car_->showChipStack(false);
                car_->focusPosNextFloorSign(15, 800, false);
            }
        }
    }
    if (own && isInFocus() && (r.status == Status::PROGRESS || r.status == Status::RAISED_NEXT_LEVEL)) {
        refreshProgress(r);
        refreshArrowPlate(r);
        car_->updateNextLevelChips(number(r.nextRewardChips));
    }
}

// Safe to call with every record, since the panel's setters skip repeated values. Spins to go are
// the difference: a base of 20 with 5 played shows 15.
void FloorViewComponent::refreshProgress(const ElevatorLevelRecord& r) {
    status_->setProgressBar(r.progress);
    status_->setSpins(static_cast<double>(r.spinBase - r.spinCurrent));
    // In the other group the reward is written by passiveRules when the status changes.
    if (r.group == ElevatorManager::AB_TEST_VARIANT::ACTIVE) car_->updateChipRewards(number(r.rewardChips));
    status_->setTargetWinAmount(number(r.winTarget));
    status_->setCurrentWinAmount(number(r.winCurrent));
}

void FloorViewComponent::refreshArrowPlate(const ElevatorLevelRecord& r) {
    if (r.winTarget == 0 || !arrowText_) return;
    arrowText_->setText(kit::Utils::formatNumber2(static_cast<double>(r.winTarget)) + " " +
                        kit::S_("elevatorevent.chips"));
}

// --- Choices and flows ---------------------------------------------------------------------

void FloorViewComponent::onPressButton(FloorButtonsComponent::BUTTON_STATE state) {
    // Going on only lights the arrow here. Any other state collects the chips, and the interaction
    // flag then stays set until endFlow or the refusal below clears it.
    if (state == FloorButtonsComponent::PRESS_NEXT_LEVEL) return counter_->showUpArrow();
    elevatorManager->setInteractAnimation(true);
    std::weak_ptr<FloorViewComponent> weak = weak_from_this();
    elevatorManager->serverCallCollectChips(
        [weak] {
            auto self = weak.lock();
            if (self && !self->destroyed_) return self->partyFlow();
            // The view went while the answer was on its way: the wallet is the player's all the same.
            if (const auto wallet = elevatorManager->getAndResetLastWinWallet()) {
                dataManager->setWallet(nlohmann::json(*wallet));
                connectionManager->_dispatchChangeEvent();
            }
        },
        // A refused or empty answer: the car stays, the choice is offered again.
        [weak] {
            // Comes before the check of the view, because the flag belongs to the manager and must
            // be cleared even if this view is gone.
            elevatorManager->setInteractAnimation(false);
            auto self = weak.lock();
            if (self && !self->destroyed_) self->buttons_->rearm();
        });
}

// Runs in a fixed order: failure message, the car's fail animation, slide out, reset, endFlow,
// door. The reset waits for the slide because it switches the panel back to its progress face,
// which would otherwise replace the message in plain sight.
void FloorViewComponent::failFlow() {
    buttons_->show(false);
    status_->show(true);
    status_->displayFailed();
    // The sound is timed to the same 1000 ms that the car gets as its delay.
    tweenGroup_->timer(kFailSoundMs, [] { soundManager->playSFX("elevator_fail"); });
    car_->displayFailed(1000, guarded([](FloorViewComponent& self) {
        self.status_->tweenOut(self.guarded([](FloorViewComponent& view) {
            view.reset();
            view.endFlow(false);
            // Read again after endFlow, whose listeners may have moved this view or changed the
            // record; the door opens only if this is still the current floor.
            const auto* record = elevatorManager->getFloorData();
            if (record && record->level == view.floorNr_) view.car_->openDoor();
        }));
    }));
}

// The panel is hidden first and the car plays alone. The reset comes before endFlow so that the
// status sent out there counts as a change, and the door follows 50 ms later if the record still
// names this floor.
void FloorViewComponent::partyFlow() {
    status_->show(false);
    car_->party(guarded([](FloorViewComponent& self) {
        self.reset();
        self.endFlow(true);
        self.tweenGroup_->timer(kPartyDoorDelayMs, self.guarded([](FloorViewComponent& view) {
            const auto* record = elevatorManager->getFloorData();
            if (record && record->level == view.floorNr_) view.car_->openDoor();
        }));
    }));
}

// Only the party settles the wallet, and it does so before the reward is reset. The record may be
// null; the flag is cleared and the listeners are told all the same.
void FloorViewComponent::endFlow(bool walletFirst) {
    auto* record = elevatorManager->getFloorData();
    if (walletFirst) {
        const auto wallet = elevatorManager->getAndResetLastWinWallet();
        // Without a new wallet the server is asked for the balance.
        dataManager->setWallet(wallet ? nlohmann::json(*wallet) : nlohmann::json());
        connectionManager->_dispatchChangeEvent();
    }
    if (record) record->status = Status::PROGRESS;
    if (walletFirst) elevatorManager->resetReward();
    // Must come before notify, or passiveRules would ignore the new status because of the flag.
    elevatorManager->setInteractAnimation(false);
    elevatorManager->notify();
    // After a failure the listeners are told first, so the reward is still in place while they
    // run.
    if (!walletFirst) elevatorManager->resetReward();
}

// --- State -----------------------------------------------------------------------------------

void FloorViewComponent::reset() {
    if (!car_) return;
    buttons_->reset();
    buttons_->show(false);
    status_->reset();
    status_->show(false);
    counter_->reset();
    car_->reset();
    arrowText_->setText("");
    lastStatus_ = Status::NOT_SET;
}

void FloorViewComponent::disable() {
    hasRecord_ = false;
    floorNr_ = ElevatorManager::NO_FLOOR_ID;
    reset();
    view_->setVisible(false);
}

// inFocus_ starts empty, so the first call takes effect even with false. Losing focus hides the
// panel and the buttons at once while the plate fades; gaining it does not bring them back, which
// is left to the rules on a change of status.
void FloorViewComponent::setIsInFocus(bool value) {
    if (inFocus_ == value || !car_) return;
    inFocus_ = value;
    tweenGroup_->cancel(arrowPlate_);
    tweenGroup_->to(arrowPlate_, {.alpha = value ? 1.0 : 0.0, .timeMs = kFocusFadeMs, .easing = engine::easing::outQuad});
    counter_->show(true);
    if (!value) {
        status_->show(false);
        buttons_->show(false);
    }
}

// Before draw there is no car, and onComplete is then not called.
void FloorViewComponent::openDoor(Done onComplete, bool sound) {
    if (car_) car_->openDoor(std::move(onComplete), sound);
}

void FloorViewComponent::closeDoor(Done onComplete, bool sound) {
    if (car_) car_->closeDoor(std::move(onComplete), sound);
}

void FloorViewComponent::show(bool value) { view_->setVisible(value); }

void FloorViewComponent::toFront() { view_->toFront(); }

void FloorViewComponent::destroy() {
    if (destroyed_) return;
    // Set before anything is torn down, so that a guarded callback arriving from here on does
    // nothing.
    destroyed_ = true;
    elevatorManager->removeUpdateListener(listenerKey());
    // A flow cut off here no longer reaches endFlow, so the flag has to be cleared now.
    elevatorManager->setInteractAnimation(false);
    if (car_) car_->destroy();
    if (status_) status_->destroy();
    if (buttons_) buttons_->destroy();
    if (counter_) counter_->destroy();
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

std::string FloorViewComponent::arrowPlateText() const { return arrowText_ ? arrowText_->text() : std::string(); }
bool FloorViewComponent::statusShown() const { return status_ && status_->getView()->isVisible(); }
