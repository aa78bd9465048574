#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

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

using PayOut = std::shared_ptr<nlohmann::json>;

struct Record {
    PayOut payOutDataVo;
    std::function<void(const PayOut&)> onSendTransActionCallback;
    std::optional<int> errorId;
};
// A missing record becomes a new payout record.
Record createDataVo(PayOut payOutDataVo = nullptr, std::function<void(const PayOut&)> onSendTransActionCallback = {},
                    std::optional<int> errorId = std::nullopt);

class Step : public std::enable_shared_from_this<Step> {
public:
    enum Field { Holder, Iban, Bic };

    static std::shared_ptr<Step> init(Record record);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const PayOut& getPayOutDataVo() const { return record_.payOutDataVo; }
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

    Record record_;
    bool built_ = false;
    bool paid_ = false;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<amountTextBarView::Bar> amount_;
    std::array<std::shared_ptr<amountTextBarView::Bar>, 3> bars_;
    std::shared_ptr<transActionButtonView::Button> payout_;
};

}  // namespace sendTransActionView
