#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/profile/tabs/profileTabBase.h"

class PjpElement;
namespace engine::widgets {
class ScrollView;
class RowWindow;
}

// The personal-jackpot history: a header of five columns and one row per
// past jackpot that has a payout, newest first. A row is made while it is
// near the list's frame.
class PjpTab final : public ProfileTabBase {
public:
    static std::shared_ptr<PjpTab> create(ProfileOverlay& overlay);
    void fill(const nlohmann::json& data);
    void destroy() override;
    // Per listed jackpot, its row while made, else null.
    const std::vector<std::shared_ptr<PjpElement>>& rows() const { return rows_; }

private:
    void build();
    void makeRow(std::size_t i);

    // Each listed jackpot and its payout.
    std::vector<std::pair<nlohmann::json, nlohmann::json>> entries_;
    std::vector<std::shared_ptr<PjpElement>> rows_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::array<double, 5> columns_{};
    double listWidth_ = 0;
};
