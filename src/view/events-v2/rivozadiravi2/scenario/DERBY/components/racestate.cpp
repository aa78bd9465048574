/*
 * Runs the change between state layers as a chain: the shown layer flies up and out, its
 * completion destroys it, and then the next layer is made and flies in from below. The current
 * state is recorded when a change is asked for, ahead of the layer that shows it. showState, renew
 * and hide share one fly-out and differ in what they run at its end.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racestate.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/bet.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/countdown.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/paid.h"
#include "utils/kit/Globals.h"

const char* DerbyRaceState::name(State state) {
    switch (state) {
    case State::BET: return "BET";
    case State::PAID: return "PAID";
    case State::WAIT: return "WAIT";
    case State::COUNTDOWN: return "COUNTDOWN";
    case State::CONNECT: return "CONNECT";
    }
    return "";
}

DerbyRaceState::DerbyRaceState(const DerbySetup& setup)
    : setup_(setup), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    view_->setName("derby.racestate");
}

DerbyRaceState::~DerbyRaceState() { tweens_->cancelAll(); }

std::unique_ptr<DerbyStateLayer> DerbyRaceState::makeLayer(State state) {
    switch (state) {
    case State::BET: return std::make_unique<DerbyBetLayer>(setup_);
    case State::PAID: return std::make_unique<DerbyPaidLayer>(setup_);
    case State::WAIT: return makeDerbyMatchingLayer(setup_);
    // The countdown ends itself through hide: its layer is destroyed when the fly-out completes,
    // not inside its own callback.
    case State::COUNTDOWN: return std::make_unique<DerbyCountdownLayer>(setup_, [this] { hide(); });
    case State::CONNECT: return makeDerbyConnectLayer(setup_);
    }
    return nullptr;
}

void DerbyRaceState::showState(State state) {
    if (lastState_ == state) return;
    // Set before the fly-out, so a repeat during it is ignored. From BET, a call for PAID and one
    // for WAIT 200 ms later start the fly-out twice, and no PAID layer is made.
    lastState_ = state;
    engine::trace::emit("derby", {{"event", "state"}, {"state", name(state)}});
    if (!layer_) return createLayer(state);
    flyOut([this, state] { createLayer(state); });
}

void DerbyRaceState::createLayer(State state) {
    layer_ = makeLayer(state);
    const auto& view = layer_->getView();
    view_->insert(view);
    view->setY(kFlyDistance);
    view->setScale(kFlyScale, kFlyScale);
    view->setAlpha(0);
    tweens_->to(view, {.y = 0, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = kFlyInMs, .easing = engine::easing::outBack});
    if (state == State::WAIT) slotrace::playSound(setup_, "state_qualify");
}

// A fly that is running stops where the layer stands; only the newest
// fly-out's completion runs.
void DerbyRaceState::flyOut(std::function<void()> done) {
    const auto view = layer_->getView();
    tweens_->cancel(view);
    tweens_->to(view, {.y = -kFlyDistance,
                       .alpha = 0,
                       .xScale = kFlyScale,
                       .yScale = kFlyScale,
                       .timeMs = kFlyOutMs,
                       .easing = engine::easing::inBack,
                       .onComplete = [this, done = std::move(done)](engine::DisplayObject&) {
                           // The old layer goes before done runs, since done may put a new one
                           // into layer_.
                           if (layer_) layer_->destroy();
                           layer_.reset();
                           if (done) done();
                       }});
}

void DerbyRaceState::renew() {
    if (!lastState_) return;
    // During a change this is already the new state. During a hide it is still the old one, so a
    // renew then replaces the hide and the state stays current.
    const State state = *lastState_;
    if (!layer_) return createLayer(state);
    flyOut([this, state] { createLayer(state); });
}

void DerbyRaceState::hide() {
    if (!layer_) return;
    // The state stays current until the fly-out ends. A showState for another state in between
    // replaces this completion, so the new state is not wiped.
    flyOut([this] { lastState_.reset(); });
}

void DerbyRaceState::destroy() {
    if (layer_) layer_->destroy();
    layer_.reset();
    tweens_->cancelAll();
    view_->removeSelf();
}
