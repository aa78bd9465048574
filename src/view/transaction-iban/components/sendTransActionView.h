#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/view/transaction-iban/components/payoutStep.h"

namespace amountTextBarView {
class Bar;
}
namespace transActionButtonView {
class Button;
}

// The cash-out wizard's bank step: the payout, then the account holder, IBAN
// and BIC, written into the payout record as they are typed. Payout hands
// the record on, once. The bank data stay in the bars and the record; none
// is logged.
namespace sendTransActionView {

using PayOut = payoutStep::PayOut;

struct Record {
    PayOut payOutDataVo;
    std::function<void(const PayOut&)> onSendTransActionCallback;
    std::optional<int> errorId;
};
// A missing record becomes a new payout record.
Record createDataVo(PayOut payOutDataVo = nullptr, std::function<void(const PayOut&)> onSendTransActionCallback = {},
                    std::optional<int> errorId = std::nullopt);

class Step : public payoutStep::Base<Record>, public std::enable_shared_from_this<Step> {
public:
    enum Field { Holder, Iban, Bic };

    static std::shared_ptr<Step> init(Record record);
    ~Step();
    void destroy();

    // What tests look at.
    const std::shared_ptr<amountTextBarView::Bar>& bar(Field field) const { return bars_[field]; }
    const std::shared_ptr<transActionButtonView::Button>& payoutButton() const { return payout_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    Step(Key, Record record);

private:
    void build();
    void changed(Field field, const std::string& text);
    void updatePayout();
    void pay();

    bool built_ = false;
    bool paid_ = false;
    std::shared_ptr<amountTextBarView::Bar> amount_;
    std::array<std::shared_ptr<amountTextBarView::Bar>, 3> bars_;
    std::shared_ptr<transActionButtonView::Button> payout_;
};

}  // namespace sendTransActionView
