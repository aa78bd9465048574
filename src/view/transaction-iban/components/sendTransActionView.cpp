/*
 * Shows the payout, takes the account holder, IBAN and BIC, and hands the shared payout record to
 * the owner. The bars start with the record's values; changed writes each reported edit back and
 * has updatePayout set the button anew, so pay can pass the record on as it stands. built_ is true
 * only from the end of build until destroy and holds back changes outside that time. paid_ is set
 * by the first payout and never reset, so paying again takes a new step.
 */
#include "src/view/transaction-iban/components/sendTransActionView.h"

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/view/transaction-iban/components/amountTextBarView.h"
#include "src/view/transaction-iban/components/payoutNumbers.h"
#include "src/view/transaction-iban/components/transActionButtonView.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace bars = amountTextBarView;

namespace sendTransActionView {

namespace {

constexpr double kLayerWidth = 440, kPayoutY = -98, kConfirmY = -52, kPayoutButtonY = 106;

// build reads the starting text through key and changed writes through the same key, so a bar
// cannot load from one field and save to another. The rows must match the enum because both
// methods use the field's number as index.
struct BarPlace {
    const char* name;
    const char* label;
    const char* key;  // the payout record's field
    double y;
};
// In the order of Step::Field.
const BarPlace kBars[] = {
    {"cashout.holder", "transaction_payout.account_holder_name", "accountHolder", -8},
    {"cashout.iban", "transaction_payout.iban", "accountNumber", 25},
    {"cashout.bic", "transaction_payout.bic", "bicNumber", 58},
};

}  // namespace

Record createDataVo(PayOut payOutDataVo, std::function<void(const PayOut&)> onSendTransActionCallback,
                    std::optional<int> errorId) {
    return {payoutStep::orNew(std::move(payOutDataVo)), std::move(onSendTransActionCallback), errorId};
}

Step::Step(Key, Record record) : Base(std::move(record)) {}

Step::~Step() {
    record_.onSendTransActionCallback = {};
    // A step already destroyed has a null view_ and is left alone.
    if (view_) destroy();
}

std::shared_ptr<Step> Step::init(Record record) {
    auto step = std::make_shared<Step>(Key{}, std::move(record));
    // build hands out weak pointers to the step, which exist only after make_shared has taken
    // ownership.
    step->build();
    return step;
}

void Step::build() {
    startView("cashout.bankstep", "real-vuzidi/cash-out/bg_layer");
    const json& payOut = *record_.payOutDataVo;
    // A payout value that cannot be read as a number is shown as 0.
    const double money = jsonvalues::toNumber(engine::json::field(payOut, "payOutMoneyValue")).value_or(0);
    amount_ = bars::Bar::init(bars::createDataVo(kit::S_("transaction_payout.actual_payout"),
                                                 payoutNumbers::moneyNumber(money) + " " +
                                                     realVuzidiManager->getCurrencyType(),
                                                 bars::VIEW_TYPE::BIG));
    amount_->getView()->setName("cashout.payoutvalue");
    amount_->getView()->setY(kPayoutY);
    view_->insert(amount_->getView());
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("transaction_payout.confirm_bank_data"), .size = 15,
                                               .font = FNT->zentrixBold(), .color = "ffffff", .y = kConfirmY,
                                               .maxAreaWidth = kLayerWidth * 0.9});

    std::weak_ptr<Step> weak = weak_from_this();
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const BarPlace& place = kBars[i];
        const auto field = static_cast<Field>(i);
        // A bar that reports its starting text during setup reaches changed while built_ is still
        // false, so filling the bars neither rewrites the record nor checks bars that do not exist
        // yet. The field is captured by value because the loop goes on.
        bars_[i] = bars::Bar::init(bars::createDataVo(
            kit::S_(place.label), kit::S_("transaction_payout.tab_to_edit"), bars::VIEW_TYPE::GREY_BIG, true,
            engine::json::field(payOut, place.key),
            [weak, field](const std::string& text) {
                if (auto self = weak.lock()) self->changed(field, text);
            },
            "no-emoji", 256));
        bars_[i]->getView()->setName(place.name);
        bars_[i]->errorBackground()->setName(std::string(place.name) + ".error");
        bars_[i]->getView()->setY(place.y);
        view_->insert(bars_[i]->getView());
    }

    payout_ = transActionButtonView::Button::init(
        transActionButtonView::createDataVo(kit::S_("transaction_payout.payout"), [weak] {
            if (auto self = weak.lock()) self->pay();
        }));
    payout_->getView()->setName("cashout.payout");
    payout_->getView()->setY(kPayoutButtonY);
    view_->insert(payout_->getView());

    // Must come before updatePayout, which does nothing until built_ is set.
    built_ = true;
    updatePayout();
    // One code covers both numbers and does not tell which was refused, so both bars are marked.
    if (record_.errorId == RealVuzidiManager::PAYOUT_ERRORS.INVALID_IBAN_BIC) {
        bars_[Iban]->attention(true);
        bars_[Bic]->attention(true);
    }
}

void Step::changed(Field field, const std::string& text) {
    // After destroy the step has let go of the record, so this test must stand before the write.
    // The record is shared: whoever else holds it sees the new text at once.
    if (!built_ || !view_) return;
    (*record_.payOutDataVo)[kBars[field].key] = text;
    updatePayout();
}

void Step::updatePayout() {
    // The bars are used below without a null test, so built_ may be true only while all three
    // exist.
    if (!built_ || !payout_) return;
    // The BIC is not required; holder and IBAN are. paid_ is part of the condition because an edit
    // made after the payout would otherwise switch the button on again.
    payout_->setActive(!paid_ && bars_[Holder]->hasValidInput() && bars_[Iban]->hasValidInput());
}

void Step::pay() {
    // One payout per bank step: the step slides out for a while after the
    // tap, and a second tap would pay out twice.
    if (!view_ || paid_) return;
    // Set before the callback runs, so a call to pay from inside it returns at once.
    paid_ = true;
    payout_->setActive(false);
    // A copy, because the owner may destroy the step during the call, and destroy empties the
    // member.
    auto send = record_.onSendTransActionCallback;
    if (send) send(record_.payOutDataVo);
}

void Step::destroy() {
    // Cleared first: a bar that reports a change while it is being taken down is then ignored by
    // changed, and updatePayout does not reach for bars already reset.
    built_ = false;
    if (amount_) amount_->destroy();
    amount_.reset();
    for (auto& bar : bars_) {
        if (bar) bar->destroy();
        bar.reset();
    }
    if (payout_) payout_->destroy();
    payout_.reset();
    removeView();
    record_.onSendTransActionCallback = {};
}

}  // namespace sendTransActionView
