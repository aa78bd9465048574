#include "app/script/BarEntryHosting.h"

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/script/LegacyTeaserHosting.h"
#include "app/checks/ShownObjects.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/view/ui/bottombar-v2/components/ChallengesComponentClass.h"
#include "src/view/ui/bottombar-v2/components/HintBadgeClass.h"
#include "src/view/ui/bottombar-v2/components/roadtovegasv2Icon.h"
#include "src/view/ui/bottombar-v2/components/treasureCardComponentClass.h"

namespace {

constexpr const char* kContext = "bar entry host";
constexpr const char* kDefaultPlace = "src.view.ui.bottombar-v2.components.RevarevTreasureComponentClass";
// How far inside the corner of its object the badge's middle stands.
constexpr double kBadgeInset = 6;

// An entry the bar does not build stands on the slot of a shown one, at
// its own size as the bar stands its entries, so the lobby around it stays
// whole and undimmed.
template <class Entry>
ScriptOpener::Built entryInPlace(const nlohmann::json& params) {
    auto entry = std::make_shared<Entry>();
    const std::string place = engine::json::getString(params, "in", kDefaultPlace, kContext);
    return hostedInPlayersPlace(entry->content(), [entry] { entry->destroy(); }, place, true);
}

ScriptOpener::Built hintBadge(const nlohmann::json& params) {
    auto badge = std::make_shared<HintBadgeClass>(engine::json::getString(params, "slug", {}, kContext));
    const std::string on = engine::json::getString(params, "on", {}, kContext);
    return {badge->content(), [badge] { badge->destroy(); },
            [on](engine::Group& frame) {
                auto target = on.empty() ? nullptr : findShownNamed(on);
                if (!target) return false;
                const auto box = target->contentBounds();
                frame.setPosition(box.xMax - kBadgeInset, box.yMin + kBadgeInset);
                return true;
            }};
}

}  // namespace

std::optional<ScriptOpener::Built> barEntryLookup(const std::string& path, const nlohmann::json& params,
                                                  std::string&) {
    const nlohmann::json p = params.is_object() ? params : nlohmann::json::object();
    if (path == ChallengesComponentClass::kModule) return entryInPlace<ChallengesComponentClass>(p);
    if (path == RoadToVegasComponentClass::kModule) return entryInPlace<RoadToVegasComponentClass>(p);
    if (path == TreasureCardComponentClass::kModule) return entryInPlace<TreasureCardComponentClass>(p);
    if (path == HintBadgeClass::kModule) return hintBadge(p);
    return std::nullopt;
}
