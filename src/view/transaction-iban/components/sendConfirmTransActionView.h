#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}
namespace transActionButtonView {
class Button;
}

// The cash-out wizard's last step: the payout was booked, or it failed;
// Close ends the wizard.
namespace sendConfirmTransActionView {

using PayOut = std::shared_ptr<nlohmann::json>;

struct Record {
    PayOut payOutDataVo;
    std::function<void()> onConfirm;
    std::optional<int> errorId;  // set: the payout failed
};
// A missing record becomes a new payout record.
Record createDataVo(PayOut payOutDataVo = nullptr, std::function<void()> onConfirm = {},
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

    const std::shared_ptr<kit::TextObject>& message() const { return text_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    Step(Key, Record record);

private:
    void build();

    Record record_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> text_;
    std::shared_ptr<transActionButtonView::Button> close_;
};

}  // namespace sendConfirmTransActionView
