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
    return hostedInPlayersPlace(bar->content(), [bar] { bar->destroy(); }, place);
}
