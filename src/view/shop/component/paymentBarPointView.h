#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/JsonBox.h"

class RewardIcon;
namespace kit {
class TextObject;
}

// One goal of the payment bar: the reward's small icon above the point, the
// goal's price while it is not reached and a check mark once it is.
class PaymentBarPointView {
public:
    // {paymentBarThreshold, priceFormat}
    static nlohmann::json createDataVo(const nlohmann::json& threshold, const std::string& priceFormat);
    // The format with every "{{price}}" as the amount and every
    // "{{currency}}" as the symbol; "" when any of the three is missing.
    static std::string formatPrice(const nlohmann::json& amount, const std::string& currencySymbol,
                                   const std::string& priceFormat);

    explicit PaymentBarPointView(const nlohmann::json& dataVo);
    ~PaymentBarPointView();
    PaymentBarPointView(const PaymentBarPointView&) = delete;
    PaymentBarPointView& operator=(const PaymentBarPointView&) = delete;

    const nlohmann::json& getRewardData() const;
    // The money still missing, as a price text.
    std::string getDiffAmount() const;
    std::string getRewardDescText() const;
    std::string getRewardAmountText() const;
    double getIconWidth() const;
    // 0 to 100; 0 when the server gave none.
    double getProgress() const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    const std::shared_ptr<engine::DisplayObject>& checkmark() const { return checkmark_; }
    const std::shared_ptr<kit::TextObject>& priceText() const { return price_; }

private:
    std::string priceOf(const char* key) const;

    JsonBox threshold_;
    std::string priceFormat_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> checkmark_;
    std::shared_ptr<RewardIcon> icon_;
    std::shared_ptr<kit::TextObject> price_;
};
