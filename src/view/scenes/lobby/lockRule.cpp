/*
 * Decides whether a game's icon carries a lock and with which parameters. The VIP rule is tried
 * first and for the classic icon only; then the unlock level, the premium exemption and the
 * caller's isLocked decide in turn.
 */
#include "src/view/scenes/lobby/lockRule.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

namespace lockrule {

double vipLevelOf(const nlohmann::json& game) {
    return jsonvalues::toNumber(engine::json::field(game, "unlockGroup")).value_or(0);
}

// Numbers other than 1 and the text "1" do not count.
bool premiumSkipOn(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return value.is_number() && value.get<double>() == 1;
}

std::optional<LobbyLockParams> lockFor(const nlohmann::json& game, Icon icon, const Player& player,
                                       const std::function<bool(const std::string& slug)>& isLocked) {
    const std::string slug = engine::json::getString(game, "slug", {}, "GameRecord");
    const double vipLevel = vipLevelOf(game);
    // A game of level 5 is locked for rank 3; at rank 5 it goes on to the level rule.
    if (icon == Icon::Classic && vipLevel > 0 && vipLevel > player.rank) {
        return LobbyLockParams{.unlockLevel = 0, .slug = slug, .vipLevel = vipLevel};
    }
    const auto& mobile = engine::json::getObject(game, "mobile", "GameRecord");
    const auto unlockLevel = jsonvalues::toNumber(engine::json::field(mobile, "unlockLevel"));
    if (!unlockLevel) return std::nullopt;
    const bool skip = premiumSkipOn(engine::json::field(mobile, "premiumSkip"));
    if (player.premium && skip) return std::nullopt;
    // Without an isLocked function the game counts as open.
    if (!isLocked || !isLocked(slug)) return std::nullopt;
    return LobbyLockParams{.unlockLevel = *unlockLevel,
                           .premiumUnlockable = skip,
                           .slug = slug,
                           .vipLevel = icon == Icon::Classic ? vipLevel : 0};
}

}  // namespace lockrule
