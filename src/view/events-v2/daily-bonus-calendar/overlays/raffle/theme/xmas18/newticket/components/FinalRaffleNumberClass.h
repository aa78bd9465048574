#pragma once

#include <memory>
#include <optional>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}

namespace dbc::classic {

// One result ball of the ticket sheet, hidden while it holds no number.
class FinalRaffleNumber {
public:
    FinalRaffleNumber();
    ~FinalRaffleNumber();
    FinalRaffleNumber(const FinalRaffleNumber&) = delete;
    FinalRaffleNumber& operator=(const FinalRaffleNumber&) = delete;
    // Shows the number with a bounce; nothing hides the ball.
    void setNumber(std::optional<int> number);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    std::optional<int> number() const { return number_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> title_;
    std::optional<int> number_;
};

}  // namespace dbc::classic
