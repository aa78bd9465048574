/*
 * Fills a notification banner for a completed achievement and registers it under its module name.
 * build chooses the background from the record's theme and adds two centred lines, place positions
 * that background, and show plays the sound. build and place share the key "background" and the
 * height of 58, so a change to either has to be made for both.
 */
#include "src/view/profile/components/achievementNotification.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr const char* kAchievementBannerContext = "achievementNotification";
constexpr const char* kDefaultTheme = "achievement_unlocked";
constexpr double kAchievementBannerHeight = 58;

// The theme names a file on the content server: only a plain name may.
bool isPlainName(const std::string& name) {
    // An empty name fails, as does one with a slash, a dot or a capital: "gold_2" passes,
    // "../gold" does not. The characters are taken as unsigned char because islower and isdigit
    // are undefined for negative values.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::islower(c) || std::isdigit(c) || c == '_' || c == '-';
    });
}
}  // namespace

std::shared_ptr<AchievementNotification> AchievementNotification::create() {
    return std::make_shared<AchievementNotification>();
}

// The record must carry its notification data, which is dereferenced without a test.
void AchievementNotification::build(Banner& banner) {
    const auto& data = *banner.record.p_notificationData;
    std::string theme = engine::json::getString(data, "theme", kDefaultTheme, kAchievementBannerContext);
    // A theme that is present but not a plain name falls back to the default picture, just as a
    // missing one does.
    if (!isPlainName(theme)) theme = kDefaultTheme;
    banner.group->setName("profile.achievementBanner");
    picture(banner, "background", "ingamenotification/achievements/" + theme + ".png");
    // The lines sit 9 above and 9 below the middle of the banner: 29 - 9 = 20 here and 29 + 9 = 38
    // for the second.
    text(banner, {.text = kit::S_("achievements.completed"),
                  .size = 13,
                  .font = uiManager->getBoldFont(),
                  .color = kit::Utils::gradient("fff6c2", "f4b400"),
                  .y = kAchievementBannerHeight / 2 - 9,
                  .glowColor = "000000",
                  .glowStrength = 0.5});
    text(banner, {.text = kit::Utils::toUpper(kit::S_("magicbonus.tab_to_collect")),
                  .size = 11,
                  .font = uiManager->getBoldFont(),
                  .color = std::string("ffffff"),
                  .y = kAchievementBannerHeight / 2 + 9,
                  .glowColor = "000000",
                  .glowStrength = 0.5});
}

void AchievementNotification::place(Banner& banner) { putPicture(banner, "background", 0, kAchievementBannerHeight / 2); }

void AchievementNotification::show(Banner& banner) { sound(banner, "bigwinner_note", 100); }

void registerAchievementBanner(BannerViewRegistry& registry) {
    // The registry receives a factory, and a call to it makes a new banner object.
    registry.add(AchievementNotification::kModule, [] { return AchievementNotification::create(); });
}
