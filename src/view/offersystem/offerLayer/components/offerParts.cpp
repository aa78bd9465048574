#include "src/view/offersystem/offerLayer/components/offerParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/offerParserManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {
constexpr const char* kOfferPartsContext = "native offer";
constexpr double kRise = 8;
constexpr double kGap = 5;
// A reward's value beneath its picture is wider than the scaled picture.
constexpr double kRewardMinWidth = 150;
}  // namespace

namespace offerparts {

std::string currentPrice(const json& record) {
    // A price the server wrote that no screen can show was dropped with the
    // offer's data: the store's price of the offer's own product stands in.
    const std::string now = jr::getString(record, "now", "", kOfferPartsContext);
    return now.empty() ? jr::getString(record, "fullPrice", "", kOfferPartsContext) : now;
}

std::string struckPrice(const json& record) {
    // The server formats the price; one that no screen shows is left out.
    const std::string was = jr::getShownPrice(record, "was", "", kOfferPartsContext);
    return !was.empty() && was != jr::getString(record, "now", "", kOfferPartsContext) ? was : std::string();
}

std::shared_ptr<engine::Group> wasPrice(engine::Group& parent, const std::string& was, double size, double thickness) {
    auto group = kit::_newGrp(&parent);
    // The server formats the price; it is no text slug to look up.
    auto text = kit::Utils::createTextOption(group.get(), {.text = was, .size = size, .font = "Lato-Bold",
                                                           .color = "d8c8e8"});
    const double width = text->group()->width() + 8;
    const double angle = -std::atan2(kRise, width) * 180 / std::numbers::pi;
    const double length = std::hypot(width, kRise);
    auto shadow = engine::Rect::create(group.get(), 0, thickness / 2, length, thickness);
    shadow->setFillColor(0.25, 0.05, 0.1);
    shadow->setRotation(angle);
    auto strike = engine::Rect::create(group.get(), 0, 0, length, thickness);
    strike->setFillColor(0.9, 0.15, 0.2);
    strike->setRotation(angle);
    return group;
}

std::shared_ptr<engine::Group> rewardRow(engine::Group& parent, int n, const json& style, double iconScale,
                                         std::vector<std::shared_ptr<RewardIcon>>& icons) {
    const int count = offerParserManager->getOfferSecondRewardCountById(n);
    if (count == 0) return nullptr;
    auto row = kit::_newGrp(&parent);
    double x = 0;
    for (int i = 1; i <= count; ++i) {
        const auto& reward = offerParserManager->getOfferSecondRewardById(n, i);
        const std::string type = jr::getString(reward, "t", "", kOfferPartsContext);
        json item = {{"type", type}, {"slug", type}, {"amount", jr::getNumber(reward, "d", 1, kOfferPartsContext)}};
        auto icon = rewardIcon::createItem(item, false, &style);
        if (!icon->isValidItem()) {
            icon->destroy();
            continue;
        }
        // The icon's own size is that of its unscaled picture.
        const double width = std::max(icon->getWidth(), kRewardMinWidth) * iconScale;
        icon->getView()->setX(x + width / 2);
        row->insert(icon->getView());
        x += width + kGap;
        icons.push_back(std::move(icon));
    }
    row->setX(-std::max(0.0, x - kGap) / 2);
    return row;
}

}  // namespace offerparts
