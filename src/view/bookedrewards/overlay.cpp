/*
 * Turns a booking reply into reward icons and passes on what the reply leads to. read() has to run
 * first: it produces the goods array in the form makeIcons() takes and stores the product
 * identifier and wheel record. onContinue() then hands those two to their managers, and
 * afterHidden() asks for spins whether or not a wheel came.
 */
#include "src/view/bookedrewards/overlay.h"

#include <stdexcept>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/bookedrewardsalternative/overlay.h"

namespace {
constexpr std::int64_t kIconDelayMs = 800, kIconStepMs = 200;
}

bool BookedRewardsOverlay::read(const OverlayParams& params, nlohmann::json& goods, std::optional<std::string>& title,
                                std::string&) {
    const auto& data = params.data();
    const auto& result = engine::json::getObject(data, "result", kName);
    if (!result.is_object()) throw std::invalid_argument("booked rewards without a result");
    const auto& list = engine::json::getArray(result, "goods", kName);
    // Anything but an array becomes an empty one, so the search and push_back below can rely on an
    // array.
    goods = list.is_array() ? list : nlohmann::json::array();
    const double chips = engine::json::getNumber(result, "chips", 0, kName);
    const bool hasChips = std::any_of(goods.begin(), goods.end(), [](const nlohmann::json& good) {
        return good.is_object() && good.value("type", nlohmann::json()) == "chips";
    });
    // Copies the original JSON value, not the double, so an integer stays one: empty goods with
    // chips 500 give one entry with amount 500. A missing key reads as 0 and never reaches at().
    if (!hasChips && chips > 0) goods.push_back({{"type", "chips"}, {"amount", result.at("chips")}});
    if (auto alt = engine::json::getString(result, "alternativeTitle", "", kName); !alt.empty()) title = alt;

    productIdentifier_.reset();
    if (auto id = engine::json::getString(data, "productIdentifier", "", kName); !id.empty()) productIdentifier_ = id;
    wheel_ = engine::json::getObject(data, "multiWheel", kName);
    leadsOn_ = productIdentifier_ || wheel_.is_object();
    return true;
}

std::vector<BookedRewardsLayer::Icon> BookedRewardsOverlay::makeIcons(const nlohmann::json& goods, engine::Group& row) {
    std::vector<Icon> icons;
    for (const auto& good : goods) {
        auto icon = rewardIcon::createItem(good);
        if (!icon->isValidItem()) {
            icon->destroy();
            continue;
        }
        row.insert(icon->getView());
        // Counts only icons already kept, so a skipped good leaves no gap: the first gets 800 +
        // 200 = 1000 ms, the second 1200 ms.
        icon->showAnimation(kIconDelayMs + kIconStepMs * static_cast<std::int64_t>(icons.size() + 1));
        // The lambda's shared pointer keeps the icon alive as long as its entry.
        icons.push_back({icon->getView(), icon->getWidth(), [icon] { icon->destroy(); }});
    }
    return icons;
}

void BookedRewardsOverlay::onContinue() {
    if (productIdentifier_) {
        offerManager->showOfferAfterBuyUpsell(*productIdentifier_);
        // Cleared so that a second call does not ask for the offer again.
        productIdentifier_.reset();
    }
    if (wheel_.is_object()) {
        multiWheelManager->removeCurrentWheelInfo();
        multiWheelManager->updateWheelData(wheel_);
    }
}

void BookedRewardsOverlay::afterHidden() { multiWheelManager->getSpinsFromServerInfo(); }

void registerBookedRewardsOverlays(OverlayRegistry& registry) {
    registry.add(BookedRewardsOverlay::kName, [] { return std::make_shared<BookedRewardsOverlay>(); });
    registry.add(BookedRewardsAlternativeOverlay::kName,
                 [] { return std::make_shared<BookedRewardsAlternativeOverlay>(); });
}
