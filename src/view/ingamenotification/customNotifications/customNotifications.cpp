/*
 * Connects the banner views to the code that asks for them. One function fills the registry with a
 * factory per module path, so that a view is made only when its factory is called. The other fills
 * the hooks in bannerQueueLink and dailyChallengesManager, through which features reach
 * ingameNotificationManager without calling it themselves. The daily challenge hooks build records
 * whose data keys the daily challenge views read back.
 */
#include "src/view/ingamenotification/customNotifications/customNotifications.h"

#include <string>

#include <nlohmann/json.hpp>

#include "src/manager/dailyChallengesManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/ingameNotificationManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/ingamenotification/customNotifications/boardgameEventNotification.h"
#include "src/view/ingamenotification/customNotifications/dailyChallengeNotification.h"
#include "src/view/ingamenotification/customNotifications/goldRushInfoEventNotification.h"
#include "src/view/ingamenotification/customNotifications/leagueNotification.h"
#include "src/view/ingamenotification/customNotifications/lightSweepNotification.h"
#include "src/view/ingamenotification/customNotifications/multiWheelNotification.h"
#include "src/view/ingamenotification/customNotifications/roadToVegasNotification.h"
#include "src/view/ingamenotification/customNotifications/thermometerEventNotification.h"
#include "src/view/ingamenotification/customNotifications/tresureCardNewCardNotification.h"
#include "src/view/ingamenotification/customNotifications/vivudaDarNotification.h"
#include "src/view/ingamenotification/notificationLayer.h"
#include "src/view/events-v2/biggest-winner/themes/notification.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/livestream/livestream-notification.h"
#include "src/view/events-v2/scrapbook-livestream/livestream-notification.h"
#include "src/view/events-v2/slot-race/slotRaceBanner.h"
#include "src/view/events-v2/spinrewards/spinRewardsBanner.h"

namespace {
// Turns "multiWheel" into the custom prefix followed by "multiWheelNotification". The type must
// match letter for letter, odd spellings included, or the path names a different view.
std::string pathOf(const char* type) {
    return std::string(NotificationLayer::kCustomPrefix) + type + "Notification";
}
}  // namespace

// The factories capture nothing, so they stay valid for as long as the registry keeps them.
void registerCustomBannerViews(BannerViewRegistry& registry) {
    registry.add(pathOf("boardgameEvent"), [] { return BoardgameEventNotification::create(); });
    registry.add(pathOf("dailyChallengeSuccess"), [] { return DailyChallengeSuccessNotification::create(); });
    registry.add(pathOf("dailyChallengeWaitNext"), [] { return DailyChallengeWaitNextNotification::create(); });
    registry.add(pathOf("multiWheel"), [] { return MultiWheelNotification::create(); });
    registry.add(pathOf("vivudaDar"), [] { return VivudaDarNotification::create(); });
    // Two paths lead to one class here; the named factory chooses the variant.
    registry.add(pathOf("rapidRounds"), [] { return LightSweepNotification::rapidRounds(); });
    registry.add(pathOf("riskyBarRiskFail"), [] { return LightSweepNotification::riskyBarRiskFail(); });
    registry.add(pathOf("goldRushInfoEvent"), [] { return GoldRushInfoEventNotification::create(); });
    registry.add(pathOf("leagueNewRank"), [] { return LeagueNewRankNotification::create(); });
    registry.add(pathOf("leagueStarComplete"), [] { return LeagueStarCompleteNotification::create(); });
    registry.add(pathOf("roadtovegasv2Star"), [] { return RoadtovegasV2StarNotification::create(); });
    registry.add(pathOf("roadtovegasv2Info"), [] { return RoadtovegasV2InfoNotification::create(); });
    registry.add(pathOf("thermometerEvent"), [] { return ThermometerEventNotification::create(); });
    registry.add(pathOf("tresureCardNewCard"), [] { return TresureCardNewCardNotification::create(); });
    // The remaining features add their own entries, which puts their paths in their own code
    // rather than in this list.
    registerLivestreamNotification(registry);
    registerDbcLivestreamNotification(registry);
    registerSpinRewardsBanners(registry);
    registerBigWinnerNotifications(registry);
    registerSlotRaceBanners(registry);
}

// bannerQueueLink and dailyChallengesManager must exist when this runs, because their hooks are
// assigned at once. ingameNotificationManager is looked up only when a hook is called. Running it
// again simply replaces the hooks.
void linkFeatureBanners() {
    // The record is taken by value and moved on, so the caller's copy is not touched.
    bannerQueueLink->forced = [](notificationDataVO record, bool lockInView) {
        ingameNotificationManager->showDirectForcedInfoLayer(std::move(record), lockInView);
    };
    bannerQueueLink->waiting = [](std::int64_t delayMs) { ingameNotificationManager->showNotificationsDelayed(delayMs); };
    // An empty string means that no banner is up. The data pointer is tested as well as the
    // visibility, since it is dereferenced below.
    bannerQueueLink->visible = [] {
        const auto* current = ingameNotificationManager->getCurrentNotificationData();
        if (!ingameNotificationManager->isNotificationVisible() || !current) return std::string();
        // A banner named by its module path answers with that path.
        return current->p_notificationPath.empty() ? current->p_notificationType : current->p_notificationPath;
    };
    bannerQueueLink->hide = [] { ingameNotificationManager->hideCurrentNotification(); };
    // "unlocked" and "descText" are the keys DailyChallengeSuccessNotification reads; renaming one
    // here alone would leave that view with its default. The description is localized when the
    // hook runs, so it follows the language of that moment. A tap opens the challenges and ignores
    // the record's data.
    dailyChallengesManager->bannerLinks.success = [](int unlocked) {
        ingameNotificationManager->showDirectForcedInfoLayer(notificationDataVO::newCustom(
            "dailyChallengeSuccess",
            nlohmann::json{{"unlocked", unlocked}, {"descText", kit::S_("dailychallenges.challenge_notification_success")}},
            [](const JsonBox&) { dailyChallengesManager->showChallenges(nlohmann::json::object()); }));
    };
    // endTime travels unchanged to the wait banner, which subtracts the server time from it, so it
    // must be an absolute time in seconds and not a duration.
    dailyChallengesManager->bannerLinks.waitNext = [](std::int64_t endTime) {
        // A tap only closes the banner.
        ingameNotificationManager->showDirectForcedInfoLayer(notificationDataVO::newCustom(
            "dailyChallengeWaitNext", nlohmann::json{{"endTime", endTime}}, [](const JsonBox&) {}));
    };
}
