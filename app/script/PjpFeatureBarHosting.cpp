#include "app/script/PjpFeatureBarHosting.h"

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/script/LegacyTeaserHosting.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/bottombar-component.h"
#include "src/view/personal-jackpots/ui/featurebar-component.h"

namespace {
// The in-game bar is drawn for the slot's narrow feature bar (its plate 125
// units wide, its middle 6 below the bar's centre). Standing in the lobby
// bottom bar's jackpot place it takes the size of that place's own entry
// (a plate 180 wide on the entry's centre), so its amount and count read as
// the lobby's do. It stands on the entry as the bar stands its entries: the
// entry's amount band is no room to shrink the whole bar into.
constexpr double kLobbyScale = 180.0 / 125.0;
constexpr double kPlateBelowCentre = 6;
}  // namespace

std::optional<ScriptOpener::Built> pjpFeatureBarLookup(const std::string& path, const nlohmann::json& params,
                                                       std::string& error) {
    if (path != PJPFeatureBarComponent::kModule) return std::nullopt;
    // The bar reads the record while it builds; a host owns it only then.
    if (!PJPManager.exists() || !PJPManager->hasData()) {
        error = "no personal-jackpot record is loaded";
        return std::nullopt;
    }
    const nlohmann::json p = params.is_object() ? params : nlohmann::json::object();
    const std::string place = engine::json::getString(p, "in", PJPBottomBarComponent::kModule, "pjp feature bar host");
    auto bar = std::make_shared<PJPFeatureBarComponent>();
    bar->content()->setScale(kLobbyScale, kLobbyScale);
    bar->content()->setY(-kPlateBelowCentre * kLobbyScale);
    return hostedInPlayersPlace(bar->content(), [bar] { bar->destroy(); }, place, true);
}
