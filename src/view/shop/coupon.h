#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

namespace kit {
class NativeField;
}

// The coupon code panel over the chips shop: a text field for the code and
// the redeem and back buttons. The shop inserts the group `show` returns;
// the panel closes itself on back and after a redeemed chip coupon.
namespace coupon {

inline constexpr const char* kTitle = "shop.coupon_response_title";

std::shared_ptr<engine::Group> show();
// Dismisses the keyboard and removes the current panel with its field.
void close();
// The current panel's field; null while no panel is open.
kit::NativeField* field();
// Shows the message box for a redeem reply; true when the panel is to close.
bool answer(const nlohmann::json& reply);

}  // namespace coupon
