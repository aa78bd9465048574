#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/view/transaction-iban/components/payoutStep.h"

namespace kit {
class TextObject;
}
namespace amountTextBarView {
class Bar;
}
namespace transActionButtonView {
class Button;
}

// The cash-out wizard's amount step: the exchange rate, the real-money
// wallet, the coins to exchange, the fee and the payout they give.
// Continue hands the payout record on.
namespace setTransActionAmountView {

using PayOut = payoutStep::PayOut;

struct Record {
    PayOut payOutDataVo;
    std::function<void(const PayOut&)> onConfirm;
    std::optional<int> errorId;
};
// A missing record becomes a new payout record.
Record createDataVo(PayOut payOutDataVo = nullptr, std::function<void(const PayOut&)> onConfirm = {},
                    std::optional<int> errorId = std::nullopt);

class Step : public payoutStep::Base<Record>, public std::enable_shared_from_this<Step> {
public:
    static std::shared_ptr<Step> init(Record record);
    ~Step();
    void destroy();

    // What tests look at.
    const std::shared_ptr<amountTextBarView::Bar>& amountBar() const { return amount_; }
    const std::shared_ptr<amountTextBarView::Bar>& payoutBar() const { return payout_; }
    const std::shared_ptr<transActionButtonView::Button>& continueButton() const { return continue_; }
    const std::shared_ptr<kit::TextObject>& feeLine() const { return fee_; }
    const std::string& payoutText() const { return payoutText_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    Step(Key, Record record);

private:
    void build();
    void buildRate();
    void changed(const std::string& text);
    void drawFee();
    void updateContinue();

    bool built_ = false;
    std::string payoutText_;
    std::shared_ptr<amountTextBarView::Bar> wallet_, amount_, payout_;
    std::shared_ptr<kit::TextObject> fee_;
    std::shared_ptr<transActionButtonView::Button> continue_;
};

}  // namespace setTransActionAmountView
