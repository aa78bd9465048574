#pragma once

#include <array>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

// One line of the personal-jackpot history: the currency icon, the date the
// jackpot was made, its numbers (the drawn ones marked), the jackpot
// amount, the amount paid and the payout's state.
class PjpElement {
public:
    static constexpr double kHeight = 44;
    static constexpr const char* kHitColour = "E33EA9";
    static constexpr const char* kPaidColour = "FCE96E";
    static constexpr const char* kFinishedColour = "74FD3D";
    using Columns = std::array<double, 5>;

    // jackpot and transfer as the history answer has them.
    static std::shared_ptr<PjpElement> init(int index, const Columns& positions, const nlohmann::json& jackpot,
                                            const nlohmann::json& transfer);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
};
