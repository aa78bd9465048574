#pragma once

#include <array>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/profile/tabs/profileTabBase.h"

class PjpElement;
namespace engine::widgets {
class ScrollView;
}

// The personal-jackpot history: a header of five columns and one row per
// past jackpot that has a payout, newest first. Rows are built once.
class PjpTab final : public ProfileTabBase {
public:
    static std::shared_ptr<PjpTab> create(ProfileOverlay& overlay);
    void fill(const nlohmann::json& data);
    void destroy() override;
    const std::vector<std::shared_ptr<PjpElement>>& rows() const { return rows_; }
    // The payout of a jackpot: its first chip transfer, else its first money transfer.
    static const nlohmann::json* payoutOf(const nlohmann::json& jackpot, const nlohmann::json& data);

private:
    void build();

    std::vector<std::shared_ptr<PjpElement>> rows_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::array<double, 5> columns_{};
    double listWidth_ = 0;
};
