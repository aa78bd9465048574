/*
 * Takes the goods straight from the overlay's parameters and makes one icon for each. read()
 * decides whether there is anything to show and which picture prefix applies; makeIcons() then
 * fills the row.
 */
#include "src/view/bookedrewardsalternative/overlay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/view/bookedrewardsalternative/components/rewardAlternativeIcon.h"

bool BookedRewardsAlternativeOverlay::read(const OverlayParams& params, nlohmann::json& goods,
                                           std::optional<std::string>& title, std::string& imagePrefix) {
    const auto& data = params.data();
    const auto& list = engine::json::getArray(data, "goods", kName);
    // Returns before the outputs are touched; an empty array still passes and gives an empty row.
    if (!list.is_array()) return false;
    goods = list;
    if (auto alt = engine::json::getString(data, "alternativeTitle", "", kName); !alt.empty()) title = alt;
    const bool coins = std::any_of(goods.begin(), goods.end(), [](const nlohmann::json& good) {
        // The null default lets a good without a type, or with one that is not text, compare
        // unequal instead of throwing.
        return good.is_object() && good.value("type", nlohmann::json()) == "coins";
    });
    imagePrefix = coins ? "real-" : "";
    return true;
}

std::vector<BookedRewardsLayer::Icon> BookedRewardsAlternativeOverlay::makeIcons(const nlohmann::json& goods,
                                                                                 engine::Group& row) {
    std::vector<Icon> icons;
    for (const auto& good : goods) {
        auto icon = std::make_shared<RewardAlternativeIcon>(good);
        row.insert(icon->getView());
        // Reports the fixed 30 rather than the picture's width, which may not be known yet; the
        // captured pointer keeps the icon alive with its entry.
        icons.push_back({icon->getView(), RewardAlternativeIcon::kCountedWidth, [icon] { icon->destroy(); }});
    }
    return icons;
}
