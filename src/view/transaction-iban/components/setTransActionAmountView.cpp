/*
 * Builds and runs the form in which the player types how many coins to exchange and sees the
 * resulting fee and payout. Typed text reaches changed, which caps the number at the wallet, has
 * realVuzidiManager convert it and writes chips, fee and payout into the shared payout record.
 * drawFee and updateContinue read that record, not the text, so it must be written before they
 * run. Continue hands on the same record by pointer, not a copy of its values. built_ is true only
 * from the end of build to the start of destroy, and changed and updateContinue do nothing outside
 * that span.
 */
#include "src/view/transaction-iban/components/setTransActionAmountView.h"

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/view/transaction-iban/components/amountTextBarView.h"
#include "src/view/transaction-iban/components/payoutNumbers.h"
#include "src/view/transaction-iban/components/transActionButtonView.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace bars = amountTextBarView;

namespace setTransActionAmountView {

namespace {

constexpr double kTitleY = -112, kRateY = -84, kWalletY = -54, kAmountY = -16, kFeeY = 12, kPayoutY = 48,
                 kContinueY = 104, kFeeWidth = 290, kChipScale = 0.8, kRateGap = 4;

// A value that toNumber cannot read counts as 0, which drawFee and updateContinue both take to
// mean that there is no payout yet.
double numberOf(const json& record, const char* key) {
    return jsonvalues::toNumber(engine::json::field(record, key)).value_or(0);
}

std::string currency() { return realVuzidiManager->getCurrencyType(); }

}  // namespace

Record createDataVo(PayOut payOutDataVo, std::function<void(const PayOut&)> onConfirm, std::optional<int> errorId) {
    return {payoutStep::orNew(std::move(payOutDataVo)), std::move(onConfirm), errorId};
}

Step::Step(Key, Record record) : Base(std::move(record)) {}

Step::~Step() {
    record_.onConfirm = {};
    if (view_) destroy();
}

// build has to wait until make_shared has returned: it calls weak_from_this, which is still empty
// inside the constructor.
std::shared_ptr<Step> Step::init(Record record) {
    auto step = std::make_shared<Step>(Key{}, std::move(record));
    step->build();
    return step;
}

void Step::build() {
    startView("cashout.amountstep", "real-vuzidi/cash-out/bg_layer");
    kit::_newImg(view_, "real-vuzidi/cash-out/payout_header_" + localizationManager->getLocaleShort())->setY(kTitleY);
    buildRate();

    const json& payOut = *record_.payOutDataVo;
    wallet_ = bars::Bar::init(bars::createDataVo(
        kit::S_("transaction_payout.your_wallet"),
        kit::Utils::formatNumber(static_cast<double>(dataManager->getRealWallet())), bars::VIEW_TYPE::DEFAULT));
    wallet_->getView()->setName("cashout.wallet");
    wallet_->getView()->setY(kWalletY);
    view_->insert(wallet_->getView());

    // Both callbacks hold the step weakly. The step owns the amount bar and the button, so a
    // strong pointer stored in either would form a cycle and the step would never be freed.
    std::weak_ptr<Step> weak = weak_from_this();
    amount_ = bars::Bar::init(bars::createDataVo(kit::S_("transaction_payout.exchange_amount"), "",
                                                 bars::VIEW_TYPE::GREY, true,
                                                 engine::json::field(payOut, "payOutChipValue"),
                                                 [weak](const std::string& text) {
                                                     if (auto self = weak.lock()) self->changed(text);
                                                 },
                                                 "default", 256));
    amount_->getView()->setName("cashout.amount");
    amount_->errorBackground()->setName("cashout.amount.error");
    amount_->getView()->setY(kAmountY);
    view_->insert(amount_->getView());

    fee_ = kit::Utils::createTextOption(view_.get(), {.text = "", .size = 12, .font = FNT->zentrixBold(),
                                                      .color = "F5A800", .y = kFeeY, .maxWidth = kFeeWidth});
    fee_->group()->setName("cashout.fee");

    // A record that comes back from the bank step or from a refused payout already carries
    // amounts, so the input and the payout start from those.
    payoutText_ = payoutNumbers::moneyNumber(numberOf(payOut, "payOutMoneyValue")) + " " + currency();
    payout_ = bars::Bar::init(
        bars::createDataVo(kit::S_("transaction_payout.actual_payout"), payoutText_, bars::VIEW_TYPE::BIG));
    payout_->getView()->setName("cashout.payoutvalue");
    payout_->getView()->setY(kPayoutY);
    view_->insert(payout_->getView());

    continue_ = transActionButtonView::Button::init(
        transActionButtonView::createDataVo(kit::S_("transaction_payout.continue"), [weak] {
            auto self = weak.lock();
            if (!self || !self->view_) return;
            // A copy: the wizard usually destroys this step from inside the call.
            auto confirm = self->record_.onConfirm;
            // self keeps the step alive for the whole call and destroy leaves payOutDataVo alone,
            // so the reference passed here stays valid even if the step is destroyed meanwhile.
            if (confirm) confirm(self->record_.payOutDataVo);
        }));
    continue_->getView()->setName("cashout.continue");
    continue_->getView()->setY(kContinueY);
    view_->insert(continue_->getView());

    // Must come before updateContinue, which returns early while built_ is false and would leave
    // the button in its initial active state.
    built_ = true;
    drawFee();
    updateContinue();
    // An empty errorId compares unequal to the code, so a fresh step starts without the mark.
    if (record_.errorId == RealVuzidiManager::PAYOUT_ERRORS.INSUFFICIENT_FUNDS) amount_->attention(true);
}

void Step::buildRate() {
    auto rate = kit::_newGrp(view_);
    rate->setName("cashout.rate");
    auto label = kit::Utils::createTextOption(rate.get(), {.text = kit::S_("transaction_payout.exchange_rate"),
                                                           .size = 14, .font = FNT->zentrixBold(), .color = "8A8A8A",
                                                           .align = "left", .anchorX = 0});
    auto chip = kit::_newImg(rate, "real-vuzidi/misc/ico_chip");
    chip->setScale(kChipScale, kChipScale);
    const double chipWidth = chip->width() * kChipScale;
    // The chip is placed by its centre, hence the half width. With a label 100 wide and a scaled
    // chip 20 wide, the chip sits at 114 and the value starts at 128; a value 60 wide makes the
    // row 188, and the group moves to -94 to centre it.
    chip->setX(label->getWidth() + kRateGap + chipWidth / 2);
    const std::string factors = payoutNumbers::plainDecimal(realVuzidiManager->getCoinFactor()) + " = " +
                                payoutNumbers::plainDecimal(realVuzidiManager->getCurrencyFactor()) + currency();
    auto value = kit::Utils::createTextOption(rate.get(), {.text = factors, .size = 14, .font = FNT->zentrixBold(),
                                                           .color = "ffffff",
                                                           .x = label->getWidth() + 2 * kRateGap + chipWidth,
                                                           .align = "left", .anchorX = 0});
    const double width = label->getWidth() + 2 * kRateGap + chipWidth + value->getWidth();
    rate->setPosition(-width / 2, kRateY);
}

// Text that readAmount rejects leaves the record and the payout line at the last readable amount.
// That is why updateContinue runs in either case and asks the bar about its input as well as the
// record about the payout.
void Step::changed(const std::string& text) {
    // Text reported while build is still running would meet a payout_ that does not exist yet.
    if (!built_ || !view_) return;
    if (auto number = payoutNumbers::readAmount(text)) {
        const double wallet = static_cast<double>(dataManager->getRealWallet());
        // With 500 in the wallet, typing 800 becomes 500 in both the record and the input. The
        // capped number is set before the conversion, so fee and payout belong to the 500.
        if (wallet <= *number) {
            *number = wallet;
            amount_->changeInputText(payoutNumbers::numberValue(wallet));
        }
        const auto exchange = realVuzidiManager->calcMoneyExchange(json(*number));
        json& payOut = *record_.payOutDataVo;
        payOut["payFeeMoneyValue"] = exchange.fee;
        payOut["payOutMoneyValue"] = payoutNumbers::numberValue(exchange.payout);
        payOut["payOutChipValue"] = payoutNumbers::numberValue(*number);
        drawFee();
        payoutText_ = payoutNumbers::moneyNumber(exchange.payout) + " " + currency();
        payout_->changeRightText(payoutText_);
    }
    updateContinue();
}

// One text line serves two purposes: the fee once the record holds a payout above zero, otherwise
// the smallest amount worth exchanging.
void Step::drawFee() {
    const json& payOut = *record_.payOutDataVo;
    if (numberOf(payOut, "payOutMoneyValue") > 0) {
        fee_->setText(kit::S_("realshop.fee_value",
                              {{"feeAmount", payoutNumbers::moneyNumber(numberOf(payOut, "payFeeMoneyValue"))},
                               {"currency", currency()}}));
        return;
    }
    const json& config = realVuzidiManager->getExchangeConfigData();
    const double divisor = numberOf(config, "divisor");
    // The minimum fee converted with the divisor, plus one hundredth of a currency unit so that
    // something is left to pay out. A minimum fee of 1 and a divisor of 100 give 100 + 1 = 101.
    const double least = numberOf(config, "minTransactionFee") * divisor + 0.01 * divisor;
    fee_->setText(kit::S_("realshop.minpayout_value", {{"amount", kit::Utils::formatNumber(least)}}));
}

// Valid input alone is not enough, because an amount whose payout is zero or less must not go on
// to the bank step.
void Step::updateContinue() {
    if (!built_ || !continue_) return;
    continue_->setActive(amount_->hasValidInput() && numberOf(*record_.payOutDataVo, "payOutMoneyValue") > 0);
}

void Step::destroy() {
    // Cleared first, so that a text change reported while the bars are torn down is ignored.
    built_ = false;
    for (auto* bar : {&wallet_, &amount_, &payout_}) {
        if (*bar) (*bar)->destroy();
        bar->reset();
    }
    if (continue_) continue_->destroy();
    continue_.reset();
    fee_.reset();
    removeView();
    record_.onConfirm = {};
}

}  // namespace setTransActionAmountView
