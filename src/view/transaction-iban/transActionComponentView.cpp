/*
 * Runs the cash-out steps one after another, sliding each in and out, and sends the payout once
 * the bank step confirms. An init method creates a step under a new serial number; the matching
 * remove method clears its member and serial at once, then hands the step to leave, which keeps it
 * in leaving_ until its slide ends. So a step that is sliding out can overlap its successor but
 * can no longer drive the wizard. The server's answer picks the next step: the result, or the bank
 * or amount step again with an error code. Callbacks hold the wizard weakly, and destroyed_ stops
 * late ones.
 */
#include "src/view/transaction-iban/transActionComponentView.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/transaction-iban/components/sendConfirmTransActionView.h"
#include "src/view/transaction-iban/components/sendPersonalInfoView.h"
#include "src/view/transaction-iban/components/sendTransActionView.h"
#include "src/view/transaction-iban/components/setTransActionAmountView.h"
#include "src/view/ui/LoadingSpinOverlay.h"
#include "utils/kit/Globals.h"

using nlohmann::json;
namespace ease = engine::easing;

namespace transActionComponentView {

namespace {
constexpr const char* kContext = "transActionComponentView";
}  // namespace

Record createDataVo(std::function<void()> onClose) { return {std::move(onClose)}; }

Component::Component(Key, Record record) : record_(std::move(record)) {}

// No shared_ptr owns the wizard any more at this point, so destroy must not call shared_from_this,
// which would throw.
Component::~Component() { destroy(); }

// The tween group and the view must exist before start, because place inserts the first step into
// the view and slides it with the tweens.
std::shared_ptr<Component> Component::init(Record record) {
    auto wizard = std::make_shared<Component>(Key{}, std::move(record));
    wizard->tweens_ = TWEEN->createTweenGroup();
    wizard->view_ = kit::_newGrp();
    wizard->view_->setName("cashout");
    wizard->start();
    return wizard;
}

void Component::start() {
    const std::string email = engine::json::getString(realVuzidiManager->getPersonalData(), "email", "", kContext);
    if (!email.empty()) return initSetTransActionAmountView(true);
    initSendPersonalComp(true);
}

// Returns the slot itself rather than a copy, so whileShown compares against the serial that is
// current when the callback fires, not when it was made.
int& Component::serialOf(Kind kind) {
    switch (kind) {
        case Kind::Personal: return personalSerial_;
        case Kind::Amount: return amountSerial_;
        case Kind::Bank: return bankSerial_;
        case Kind::Result: break;
    }
    return resultSerial_;
}

// Serials count up from 1 and a removed step's slot is 0. If an amount step had serial 2 and was
// removed, its late callback compares 2 with 0 and is dropped; a later amount step gets a higher
// number, so the old callback cannot pass for the new step either.
std::function<void()> Component::whileShown(Kind kind, int serial, std::function<void(Component&)> fn) {
    std::weak_ptr<Component> weak = weak_from_this();
    return [weak, kind, serial, fn = std::move(fn)] {
        auto self = weak.lock();
        if (!self || self->destroyed_ || self->serialOf(kind) != serial) return;
        fn(*self);
    };
}

void Component::place(const std::shared_ptr<engine::Group>& view, bool moveIn, const std::string& from) {
    // view_ is null once the wizard is destroyed.
    if (!view || !view_) return;
    view_->insert(view);
    if (!moveIn) return;
    // The step starts 500 to the left or right, fully transparent, and slides to 0. The delay lets
    // the outgoing step get halfway through its own 500 ms slide first.
    view->setX(from == ANI_DIRECTION::LEFT ? -kSlideX : kSlideX);
    view->setAlpha(0);
    tweens_->to(view, {.x = 0, .alpha = 1, .timeMs = kSlideMs, .delayMs = kSlideDelayMs, .easing = ease::outCubic});
}

// --- Steps in ------------------------------------------------------------------

void Component::initSendPersonalComp(bool moveIn, PayOut) {
    if (destroyed_ || personal_) return;
    // The serial is taken before the form is created, since the callback passed to the form has to
    // carry it.
    const int serial = personalSerial_ = ++serials_;
    std::weak_ptr<Component> weak = weak_from_this();
    personal_ = sendPersonalInfoView::Form::init(sendPersonalInfoView::createDataVo(
        whileShown(Kind::Personal, serial,
                   [weak](Component& self) {
                       // The amount step opens only after the form has slid out, unlike the change
                       // from amount to bank, where both slides overlap.
                       self.removeSendPersonalComp(true, [weak] {
                           if (auto me = weak.lock(); me && !me->destroyed_) me->initSetTransActionAmountView(true);
                       });
                   }),
        false));
    place(personal_->getView(), moveIn, ANI_DIRECTION::RIGHT);
}

void Component::initSetTransActionAmountView(bool moveIn, PayOut payOutData, const std::string& direction,
                                              std::optional<int> errorId) {
    if (destroyed_ || amount_) return;
    const int serial = amountSerial_ = ++serials_;
    std::weak_ptr<Component> weak = weak_from_this();
    amount_ = setTransActionAmountView::Step::init(setTransActionAmountView::createDataVo(
        std::move(payOutData),
        [weak, serial](const PayOut& payOut) {
            auto self = weak.lock();
            if (!self || self->destroyed_ || self->amountSerial_ != serial) return;
            // Removal resets the serial, so a second tap on Continue during the slide fails the
            // check above and cannot open another bank step.
            self->removeSetTransActionAmountView(true);
            self->initSendTransAction(true, payOut);
        },
        errorId));
    place(amount_->getView(), moveIn, direction);
}

void Component::initSendTransAction(bool moveIn, PayOut payOutData, std::optional<int> errorId) {
    if (destroyed_) return;
    // A standing bank step is replaced here, whereas the other init methods keep the step they
    // already have.
    if (bank_) removeSendTransAction(false);
    const int serial = bankSerial_ = ++serials_;
    std::weak_ptr<Component> weak = weak_from_this();
    bank_ = sendTransActionView::Step::init(sendTransActionView::createDataVo(
        std::move(payOutData),
        [weak, serial](const PayOut& payOut) {
            auto self = weak.lock();
            if (!self || self->destroyed_ || self->bankSerial_ != serial) return;
            // The bank step is on its way out before the request starts, so it cannot confirm a
            // second time while the answer is pending.
            self->removeSendTransAction(true, {}, ANI_DIRECTION::LEFT);
            self->sendDataToServer(payOut);
        },
        errorId));
    place(bank_->getView(), moveIn, ANI_DIRECTION::RIGHT);
}

void Component::initConfirmTransAction(bool moveIn, PayOut payOutData, std::optional<int> errorId) {
    if (destroyed_ || result_) return;
    const int serial = resultSerial_ = ++serials_;
    std::weak_ptr<Component> weak = weak_from_this();
    result_ = sendConfirmTransActionView::Step::init(sendConfirmTransActionView::createDataVo(
        std::move(payOutData),
        whileShown(Kind::Result, serial,
                   [weak](Component& self) {
                       self.removeConfirmTransAction(true, [weak] {
                           if (auto me = weak.lock()) me->onClose();
                       });
                   }),
        errorId));
    place(result_->getView(), moveIn, ANI_DIRECTION::RIGHT);
}

// --- Steps out -----------------------------------------------------------------

void Component::removeSendPersonalComp(bool moveOut, std::function<void()> onComplete) {
    if (!personal_) return;
    auto step = std::move(personal_);
    personal_.reset();
    personalSerial_ = 0;
    auto view = step->getView();
    // The lambda holds the last reference the wizard keeps to the step, which keeps it alive
    // through the slide until destroyStep has run.
    leave(Kind::Personal, view, [step] { step->destroy(false); }, moveOut, -kSlideX, std::move(onComplete));
}

void Component::removeSetTransActionAmountView(bool moveOut, std::function<void()> onComplete) {
    if (!amount_) return;
    auto step = std::move(amount_);
    amount_.reset();
    amountSerial_ = 0;
    auto view = step->getView();
    leave(Kind::Amount, view, [step] { step->destroy(); }, moveOut, -kSlideX, std::move(onComplete));
}

void Component::removeSendTransAction(bool moveOut, std::function<void()> onComplete, const std::string& direction) {
    if (!bank_) return;
    auto step = std::move(bank_);
    bank_.reset();
    bankSerial_ = 0;
    auto view = step->getView();
    leave(Kind::Bank, view, [step] { step->destroy(); }, moveOut,
          direction == ANI_DIRECTION::RIGHT ? kSlideX : -kSlideX, std::move(onComplete));
}

void Component::removeConfirmTransAction(bool moveOut, std::function<void()> onComplete) {
    if (!result_) return;
    auto step = std::move(result_);
    result_.reset();
    resultSerial_ = 0;
    auto view = step->getView();
    leave(Kind::Result, view, [step] { step->destroy(); }, moveOut, -kSlideX, std::move(onComplete));
}

// Registers the step first, so that the immediate and the animated way out both end in
// finishLeaving.
void Component::leave(Kind kind, std::shared_ptr<engine::Group> view, std::function<void()> destroyStep, bool moveOut,
                      double toX, std::function<void()> onComplete) {
    const int id = ++leavingIds_;
    leaving_[id] = Leaving{kind, view, std::move(destroyStep), std::move(onComplete)};
    if (!moveOut || !view || destroyed_) return finishLeaving(id);
    std::weak_ptr<Component> weak = weak_from_this();
    // The step may still be sliding in; without the cancel, two tweens would drive its position
    // and alpha at once.
    tweens_->cancel(view);
    tweens_->to(view, {.x = toX, .alpha = 0, .timeMs = kSlideMs, .easing = ease::inCubic,
                       .onComplete = [weak, id](engine::DisplayObject&) {
                           if (auto self = weak.lock()) self->finishLeaving(id);
                       }});
}

// Ends one departure: destroys the step, frees the back control for every kind but Personal, then
// runs the follow-up. An id that is already gone is ignored, so a departure cannot finish twice.
void Component::finishLeaving(int id) {
    auto it = leaving_.find(id);
    if (it == leaving_.end()) return;
    Leaving entry = std::move(it->second);
    // Taken out of the map before any callback runs, because those can start or finish other
    // departures and change leaving_.
    leaving_.erase(it);
    auto keep = shared_from_this();  // onComplete may end the wizard
    if (entry.destroyStep) entry.destroyStep();
    if (entry.kind != Kind::Personal) backLock_ = false;
    if (entry.onComplete && !destroyed_) entry.onComplete();
}

void Component::dropBankStepAtOnce() {
    removeSendTransAction(false);
    // The ids are collected first because finishLeaving erases from leaving_, which would
    // invalidate the iterator of a loop over it. Each id is looked up again, as an earlier
    // follow-up may have removed it.
    std::vector<int> sliding;
    for (const auto& [id, entry] : leaving_) {
        if (entry.kind == Kind::Bank) sliding.push_back(id);
    }
    for (int id : sliding) {
        auto it = leaving_.find(id);
        if (it == leaving_.end()) continue;
        if (it->second.view) tweens_->cancel(it->second.view);
        finishLeaving(id);
    }
}

// --- Payout --------------------------------------------------------------------

void Component::sendDataToServer(const PayOut& payOutData) {
    if (destroyed_ || payoutOutstanding_ || !payOutData) return;
    payoutOutstanding_ = true;
    // No step stands while the answer is awaited: the spinner tells the
    // player the payout is on its way rather than the cashier being empty.
    waiting_ = LoadingSpinOverlay();
    waiting_->setName(kWaiting);
    view_->insert(waiting_);
    const json& record = *payOutData;
    const json body = RealVuzidiManager::createPayoutTransServerDataVo(
        engine::json::field(record, "payOutChipValue"), engine::json::field(record, "accountHolder"),
        engine::json::field(record, "accountNumber"), engine::json::field(record, "bicNumber"));
    std::weak_ptr<Component> weak = weak_from_this();
    realVuzidiManager->sendPayoutTransaction(body, [weak, payOutData](bool ok, int code) {
        if (auto self = weak.lock()) self->payoutAnswered(payOutData, ok, code);
    });
}

void Component::payoutAnswered(const PayOut& payOutData, bool ok, int code) {
    if (destroyed_) return;
    payoutOutstanding_ = false;
    dropWaitingSign();
    // A back tap while the payout was under way found no step and only set
    // the lock; the answer brings the next step, whose back must work.
    backLock_ = false;
    if (ok) return initConfirmTransAction(true, payOutData);
    // An answer can arrive within the 500 ms slide. The old bank step then goes at once, so it
    // does not overlap the step that reports the error.
    dropBankStepAtOnce();
    // Wrong bank data brings the bank step back in place without a slide, too little money returns
    // to the amount step from the left, and any other code ends in the result step.
    if (code == RealVuzidiManager::PAYOUT_ERRORS.INVALID_IBAN_BIC) return initSendTransAction(false, payOutData, code);
    if (code == RealVuzidiManager::PAYOUT_ERRORS.INSUFFICIENT_FUNDS) {
        return initSetTransActionAmountView(true, payOutData, ANI_DIRECTION::LEFT, code);
    }
    initConfirmTransAction(true, payOutData, code);
}

// --- Back and the end ------------------------------------------------------------

void Component::back() {
    if (destroyed_ || backLock_) return;
    auto keep = shared_from_this();
    std::weak_ptr<Component> weak = keep;
    auto close = [weak] {
        if (auto self = weak.lock()) self->onClose();
    };
    if (amount_) {
        removeSetTransActionAmountView(true, close);
    } else if (personal_) {
        removeSendPersonalComp(true, close);
    } else if (bank_) {
        // Read before the removal, which empties bank_. Passing the same record on keeps the
        // amount the player had entered.
        auto payOut = bank_->getPayOutDataVo();
        removeSendTransAction(true, {}, ANI_DIRECTION::RIGHT);
        initSetTransActionAmountView(true, payOut, ANI_DIRECTION::LEFT);
    } else if (result_) {
        removeConfirmTransAction(true, close);
    }
    backLock_ = true;
}

// The callback is copied because destroy clears it, and keep holds the wizard alive even if the
// host drops its last reference from inside the callback.
void Component::onClose() {
    if (destroyed_) return;
    auto keep = shared_from_this();
    auto callback = record_.onClose;
    destroy();
    if (callback) callback();
}

void Component::destroy() {
    if (destroyed_) return;
    // Set before any step is destroyed, so that whatever a step still reports during teardown is
    // ignored.
    destroyed_ = true;
    // Stops the slides before the steps and views they move are destroyed.
    if (tweens_) tweens_->cancelAll();
    if (personal_) personal_->destroy(false);
    personal_.reset();
    if (amount_) amount_->destroy();
    amount_.reset();
    if (bank_) bank_->destroy();
    bank_.reset();
    if (result_) result_->destroy();
    result_.reset();
    auto leaving = std::move(leaving_);
    leaving_.clear();
    // Departing steps are destroyed directly, not through finishLeaving: their follow-ups must not
    // run now, and shared_from_this would throw when called from the destructor.
    for (auto& [id, entry] : leaving) {
        if (entry.destroyStep) entry.destroyStep();
    }
    dropWaitingSign();
    if (view_) view_->removeSelf();
    view_.reset();
    record_.onClose = {};
}

void Component::dropWaitingSign() {
    if (waiting_) waiting_->removeSelf();
    waiting_.reset();
}

}  // namespace transActionComponentView
