/*
 * Shows how a payout ended and waits for the player to close the step. The error id in the record
 * picks the message, and build then fits that message between the panel's top edge and the Close
 * button. Close runs the owner's onConfirm; it does not take the step down itself, which is left
 * to destroy or the destructor. A null view_ marks a step that is already gone.
 */
#include "src/view/transaction-iban/components/sendConfirmTransActionView.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/view/transaction-iban/components/transActionButtonView.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"


namespace sendConfirmTransActionView {

namespace {
constexpr double kTextY = -22, kCloseY = 42;
// Room kept clear between the message and the panel's top edge or the button.
constexpr double kTextMargin = 12;
constexpr double kTextSize = 15, kSmallestTextSize = 11;

// Without an error id the payout is complete. The unknown outcome has its own text so that it is
// not reported as a failure; any other id is one.
const char* resultText(std::optional<int> errorId) {
    if (!errorId) return "transaction_payout.complete_text";
    if (*errorId == RealVuzidiManager::PAYOUT_ERRORS.OUTCOME_UNKNOWN) return "transaction_payout.outcome_unknown";
    return "transaction_payout.transaction_error";
}
}  // namespace

Record createDataVo(PayOut payOutDataVo, std::function<void()> onConfirm, std::optional<int> errorId) {
    return {payoutStep::orNew(std::move(payOutDataVo)), std::move(onConfirm), errorId};
}

Step::Step(Key, Record record) : Base(std::move(record)) {}

// destroy clears view_, so a step that was closed explicitly is not taken down a second time here.
Step::~Step() {
    record_.onConfirm = {};
    if (view_) destroy();
}

std::shared_ptr<Step> Step::init(Record record) {
    auto step = std::make_shared<Step>(Key{}, std::move(record));
    // build needs weak_from_this, which works only once a shared_ptr owns the step; the
    // constructor would be too early.
    step->build();
    return step;
}

void Step::build() {
    auto background = startView("cashout.resultstep", "real-vuzidi/cash-out/bg_layer_small");
    text_ = kit::Utils::createTextOption(
        view_.get(), {.text = kit::S_(resultText(record_.errorId)),
                      .size = kTextSize, .font = FNT->zentrixBold(), .color = "ffffff", .y = kTextY,
                      .maxAreaWidth = background->width() * 0.9});
    text_->group()->setName("cashout.result");
    std::weak_ptr<Step> weak = weak_from_this();
    close_ = transActionButtonView::Button::init(
        transActionButtonView::createDataVo(kit::S_("transaction_payout.close"), [weak] {
            // The lock keeps the step alive while the callback runs. The callback is copied
            // because the owner may call destroy from inside it, and destroy empties
            // record_.onConfirm.
            auto self = weak.lock();
            if (!self || !self->view_) return;
            auto confirm = self->record_.onConfirm;
            if (confirm) confirm();
        }));
    close_->getView()->setName("cashout.close");
    close_->getView()->setY(kCloseY);
    view_->insert(close_->getView());
    // A long message (the unknown outcome's) takes a smaller size, wrapped anew
    // over the panel's width, until it fits the room between the panel's top
    // edge and the button with a margin to both; it stands in that room's middle.
    const double top = -background->height() / 2 + kTextMargin;
    // With a panel 200 high and a button 30 high, top is -100 + 12 = -88 and bottom is 42 - 15 -
    // 12 = 15, which leaves a room of 103.
    const double bottom = kCloseY - close_->getView()->height() / 2 - kTextMargin;
    // With no room left there is no height to fit to, so the message keeps its size and place.
    if (bottom <= top) return;
    const double room = bottom - top;
    // Goes down from 15 in steps of 1 and stops at the first size that fits, at the latest at 11.
    for (double size = kTextSize; text_->getHeight() > room && size > kSmallestTextSize;) {
        size -= 1;
        text_->setFontSize(size);
    }
    // Still too tall at the smallest size: the text is scaled down to the room instead.
    if (text_->getHeight() > room) kit::Utils::scaleTextHeight(*text_, room);
    // The text is centred on kTextY, so the nearer edge limits it to twice its distance. With top
    // -88 and bottom 15 that is 66 * 2 = 132 upwards and 37 * 2 = 74 downwards: a text 80 high
    // would reach past the bottom and moves to the middle, -36.5.
    if (text_->getHeight() > (kTextY - top) * 2 || text_->getHeight() > (bottom - kTextY) * 2)
        text_->group()->setY((top + bottom) / 2);
}

void Step::destroy() {
    if (close_) close_->destroy();
    close_.reset();
    text_.reset();
    removeView();
    record_.onConfirm = {};
}

}  // namespace sendConfirmTransActionView
