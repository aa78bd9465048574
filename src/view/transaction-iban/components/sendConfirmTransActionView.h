#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "src/view/transaction-iban/components/payoutStep.h"

namespace kit {
class TextObject;
}
namespace transActionButtonView {
class Button;
}

// The cash-out wizard's last step: the payout was booked, or it failed;
// Close ends the wizard.
namespace sendConfirmTransActionView {

using PayOut = payoutStep::PayOut;

struct Record {
    PayOut payOutDataVo;
    std::function<void()> onConfirm;
    std::optional<int> errorId;  // set: the payout failed
};
// A missing record becomes a new payout record.
Record createDataVo(PayOut payOutDataVo = nullptr, std::function<void()> onConfirm = {},
                    std::optional<int> errorId = std::nullopt);

class Step : public payoutStep::Base<Record>, public std::enable_shared_from_this<Step> {
public:
    static std::shared_ptr<Step> init(Record record);
    ~Step();
    void destroy();

    const std::shared_ptr<kit::TextObject>& message() const { return text_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    Step(Key, Record record);

private:
    void build();

    std::shared_ptr<kit::TextObject> text_;
    std::shared_ptr<transActionButtonView::Button> close_;
};

}  // namespace sendConfirmTransActionView
