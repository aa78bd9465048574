/*
 * Builds, places and sounds the banner for the vault's live show from the record that the banner
 * carries. The theme text of that record becomes a picture path only after a check; the registry
 * gets a factory that makes a new view per call.
 */
#include "src/view/events-v2/bank-vault/components/liveShowNotification.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "utils/kit/AssetPath.h"

namespace {
constexpr const char* kContext = "bankVaultLiveShowBanner";
}  // namespace

std::shared_ptr<LiveShowNotification> LiveShowNotification::create() {
    return std::make_shared<LiveShowNotification>();
}

void LiveShowNotification::build(Banner& banner) {
    banner.group->setName("bankvault.liveShowBanner");
    const nlohmann::json& data = *banner.record.p_notificationData;
    const std::string theme = engine::json::getString(data, "theme", "", kContext);
    // A theme that could leave the content folders names no picture: the
    // picture fails and the banner ends with its one end report.
    const bool usable = !theme.empty() && kit::isSafeAssetPath(theme);
    // The log line is the only extra step for a refused theme: the code still goes on to ask for a
    // picture.
    if (!usable) engine::log::warn(fmt::format("{}: no usable theme for the picture", kContext));
    // A theme "a/b" with the locale "de" asks for "a/b_de.png"; a refused theme asks for an empty
    // name.
    picture(banner, "background", usable ? theme + "_" + localizationManager->getLocaleShort() + ".png" : "");
}

void LiveShowNotification::place(Banner& banner) {
    // Its top edge 5 above the view's origin.
    if (auto background = putPicture(banner, "background", 0, 0)) background->setY(background->height() / 2 - 5);
}

void LiveShowNotification::show(Banner& banner) { sound(banner, "bigwinner_note", 100); }

void registerBankVaultBanner(BannerViewRegistry& registry) {
    registry.add(BankVaultManager::kLiveShowBanner, [] { return LiveShowNotification::create(); });
}
