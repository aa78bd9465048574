/*
 * Maps a booster item's mode to picture paths, for the shop list and for the screen after the
 * purchase. Both lookups compare the mode exactly, so an unknown or differently written mode gets
 * no picture. Two modes have one picture per strength and build the path from the digits of the
 * item's sub type.
 */
#include "src/view/boostershop/boosterIcons.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"

namespace boostershop {
namespace {

constexpr const char* kContext = "booster item";

std::string mode(const nlohmann::json& item) { return engine::json::getString(item, "mode", {}, kContext); }

}  // namespace

std::string subTypeDigits(const nlohmann::json& item) {
    const auto& params = engine::json::getObject(item, "descriptionParams", kContext);
    std::string digits = engine::json::getString(params, "sub_type", {}, kContext);
    // Drops each lowercase "x" wherever it stands; a text without one stays unchanged.
    digits.erase(std::remove(digits.begin(), digits.end(), 'x'), digits.end());
    return digits;
}

std::optional<ListIcon> listIcon(const nlohmann::json& item) {
    const std::string m = mode(item);
    if (m == "random-balancing-booster") return ListIcon{"boostershop/popup/random-balancing-booster", 0.9, 5};
    if (m == "spin-cup-booster-fixed") return ListIcon{"rewards2/spincupboosterx2", 0.65, 0};
    if (m == "personal-jackpot-booster-fixed") {
        // A sub type of "x5" gives "rewards2/personaljackpotbooster5".
        return ListIcon{"rewards2/personaljackpotbooster" + subTypeDigits(item), 0.8, 0};
    }
    if (m == "xp-booster-fixed") return ListIcon{"rewards2/xpbooster" + subTypeDigits(item), 0.8, 0};
    if (m == "shamrock-booster-fixed") return ListIcon{"rewards2/dbcurrency-booster", 0.8, 0};
    return std::nullopt;
}

std::string afterBuyIcon(const nlohmann::json& item) {
    const std::string m = mode(item);
    if (m == "spin-cup-booster-fixed") return "rewards2/spincupboosterx2";
    if (m == "personal-jackpot-booster-fixed" || m == "xp-booster-fixed") {
        // Takes the path from the list's icon so that both screens show the same picture; its
        // scale and raise are dropped here.
        if (auto icon = listIcon(item)) return icon->image;
    }
    return {};
}

}  // namespace boostershop
