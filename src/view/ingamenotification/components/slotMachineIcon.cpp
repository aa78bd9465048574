/*
 * Chooses a game's thumbnail address and loads it through BannerIcon. loadIcon and loadDefaultIcon
 * both end in load, which requests the picture and scales the inner group, so the placeholder is
 * scaled along with it. A game without a slug falls back to the generic picture.
 */
#include "src/view/ingamenotification/components/slotMachineIcon.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"

namespace {

constexpr double kThumbnailSize = 110;
constexpr const char* kContext = "slotMachineIcon";

}  // namespace

std::shared_ptr<SlotMachineIcon> SlotMachineIcon::create(std::string imageSuffix, Loaded onLoaded) {
    return std::make_shared<SlotMachineIcon>(std::move(imageSuffix), std::move(onLoaded));
}

SlotMachineIcon::SlotMachineIcon(std::string imageSuffix, Loaded onLoaded)
    : BannerIcon(std::move(onLoaded)), suffix_(std::move(imageSuffix)) {}

std::string SlotMachineIcon::thumbnailPath(const std::string& slug) const {
    if (slug.empty()) return "games-live/generic/thumbnail" + suffix_ + ".png";
    const auto game = dataManager->getGameBySlug(slug);
    const auto& mobile = engine::json::field(game, "mobile");
    const bool multilingual = engine::json::getInt(mobile, "multilingual", 0, kContext) == 1;
    const std::string locale = multilingual ? "_" + localizationManager->getLocaleShort() : "";
    return "games-live/" + slug + "/thumbnail" + locale + suffix_ + ".png";
}

void SlotMachineIcon::loadIcon(const nlohmann::json& game, double x, double y, std::optional<double> scale) {
    const auto slug = engine::json::getString(game, "slug", "", kContext);
    if (slug.empty()) return loadDefaultIcon(x, y, scale);
    load(thumbnailPath(slug), x, y, scale);
}

void SlotMachineIcon::loadDefaultIcon(double x, double y, std::optional<double> scale) {
    load(thumbnailPath({}), x, y, scale);
}

void SlotMachineIcon::load(const std::string& path, double x, double y, std::optional<double> scale) {
    if (gone()) return;
    auto inner = request(path, true, kThumbnailSize, "games/game_empty", x, y);
    if (scale) {
        // The shown side is 100 x scale over the picture's side.
        const double side = 100 * *scale / kThumbnailSize;
        // Dividing by 110 twice turns the scale into a factor: 121 gives side 110 and factor 1, 55
        // gives side 50 and about 0.45.
        inner->setScale(side / kThumbnailSize, side / kThumbnailSize);
    }
}

