#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The pictures of a booster item by its `mode`, in the list and after the
// purchase.
namespace boostershop {

struct ListIcon {
    std::string image;
    double scale = 1;
    double raise = 0;  // moved up by this much
};

// `descriptionParams.sub_type` without its "x" marks ("x2" gives "2").
std::string subTypeDigits(const nlohmann::json& item);
// Nothing for modes without a list picture.
std::optional<ListIcon> listIcon(const nlohmann::json& item);
// "" for modes without an after-buy picture.
std::string afterBuyIcon(const nlohmann::json& item);

}  // namespace boostershop
