#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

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

// One payout record is shared by the steps of one cash-out.
using PayOut = std::shared_ptr<nlohmann::json>;

struct Record {
    PayOut payOutDataVo;
    std::function<void(const PayOut&)> onConfirm;
    std::optional<int> errorId;
};
// A missing record becomes a new payout record.
Record createDataVo(PayOut payOutDataVo = nullptr, std::function<void(const PayOut&)> onConfirm = {},
                    std::optional<int> errorId = std::nullopt);

class Step : public std::enable_shared_from_this<Step> {
public:
    static std::shared_ptr<Step> init(Record record);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const PayOut& getPayOutDataVo() const { return record_.payOutDataVo; }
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

    Record record_;
    bool built_ = false;
    std::string payoutText_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<amountTextBarView::Bar> wallet_, amount_, payout_;
    std::shared_ptr<kit::TextObject> fee_;
    std::shared_ptr<transActionButtonView::Button> continue_;
};

}  // namespace setTransActionAmountView
