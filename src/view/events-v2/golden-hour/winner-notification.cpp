/*
 * Builds the banner for a golden-hour winner from the record that comes with it. Registration
 * stores a factory under the module path, build fills the banner's groups and keeps the avatar and
 * prize objects as members, place sets the plate by its height, and show plays the sound after a
 * short delay. Parts whose data is missing are left out rather than stopping the banner.
 */
#include "src/view/events-v2/golden-hour/winner-notification.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/events-v2/golden-hour/goldenHourFolders.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/view/ingamenotification/components/priceIcon.h"
#include "src/view/ingamenotification/components/userAvatarIcon.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

namespace {

constexpr const char* kWinnerBannerContext = "golden-hour winner banner";
constexpr double kTitleWidth = 300;

}  // namespace

void registerGoldenHourWinnerNotification(BannerViewRegistry& registry) {
    registry.add(GoldenHourWinnerNotification::kModule, [] { return std::make_shared<GoldenHourWinnerNotification>(); });
}

void GoldenHourWinnerNotification::build(Banner& banner) {
    banner.group->setName("goldenhour.winnerBanner");
    // The banner may be built while the manager does not exist; eventFolder then receives an empty
    // theme.
    const std::string theme = goldenHourManager.exists() ? goldenHourManager->getTheme() : "";
    picture(banner, "bg", goldenHourFolders::eventFolder(theme, "notification") + "bg_notification.png");
    // Cleared before the data check, so an early return leaves no avatar or prize from a previous
    // build.
    avatar_.reset();
    prize_.reset();
    const nlohmann::json& winner = jr::getObject(*banner.record.p_notificationData, "data", kWinnerBannerContext);
    if (!winner.is_object()) return;
    const std::string title = kit::Utils::toUpper(kit::S_("golden-hour.main_winner"));
    // White over its black copy 1 point right and down.
    text(banner, {.text = title, .size = 13, .font = UiManager::getBoldFont(), .color = std::string("ffffff"), .y = 8,
                  .shadowColor = std::string("000000"), .maxWidth = kTitleWidth});
    auto name = kit::Utils::createBorderTextOption(
        {.text = jr::getString(winner, "username", "", kWinnerBannerContext), .size = 14, .font = UiManager::getBoldFont(), .y = 24},
        "ffcb40", "000000", 0.3);
    banner.textGroup->insert(name->group());
    banner.texts.push_back(name->text());

    avatar_ = UserAvatarIcon::create(jr::getString(winner, "avatarUrl", "", kWinnerBannerContext));
    avatar_->init(150, 15, 70);
    banner.group->insert(avatar_->group());
    const std::string slug = jr::getString(winner, "prizeSlug", "", kWinnerBannerContext);
    // The slug picks a picture, so it has to pass the path check first. A refused slug is logged
    // and an empty one passes silently; either way the banner appears without a prize.
    if (kit::isSafeAssetPath(slug)) {
        prize_ = PriceIcon::create(slug, assetManager->getImageSuffix());
        prize_->init(210, 20, 40);
        banner.group->insert(prize_->group());
    } else if (!slug.empty()) {
        engine::log::warn(std::string(kWinnerBannerContext) + ": the prize \"" + slug + "\" names no picture");
    }
}

// Half the height minus 5 puts the centre of a 60-unit plate at 25, so its top edge is at -5.
void GoldenHourWinnerNotification::place(Banner& banner) {
    auto bg = banner.pictures->find("bg");
    if (!bg || !bg->group) return;
    // The plate's top edge 5 above the view's top.
    putPicture(banner, "bg", 0, bg->group->height() / 2 - 5);
}

void GoldenHourWinnerNotification::show(Banner& banner) { sound(banner, "bigwinner_note", kSoundDelayMs); }
