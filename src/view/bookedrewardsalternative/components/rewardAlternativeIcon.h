#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

namespace kit {
class RemoteSourceImage;
}

// One good of an out-of-store purchase: its picture from the good's `icon`
// address (https only), fitted into 100 x 100 keeping its aspect, and the
// good's `amount` as it came, outlined, under it.
class RewardAlternativeIcon {
public:
    static constexpr double kFit = 100;
    static constexpr double kCountedWidth = 30;

    explicit RewardAlternativeIcon(const nlohmann::json& good);
    ~RewardAlternativeIcon();
    RewardAlternativeIcon(const RewardAlternativeIcon&) = delete;
    RewardAlternativeIcon& operator=(const RewardAlternativeIcon&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::string& amountText() const { return amount_; }
    // The picture's address, "" when the good names no https address.
    const std::string& iconAddress() const { return address_; }
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::string amount_, address_;
};
