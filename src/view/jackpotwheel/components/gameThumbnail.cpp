#include "src/view/jackpotwheel/components/gameThumbnail.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"

std::string gameThumbnailPath(const std::string& slug, const nlohmann::json& game, const std::string& suffix) {
    const auto& mobile = engine::json::getObject(game, "mobile", "GameRecord");
    const auto& multilingual = engine::json::field(mobile, "multilingual");
    const bool translated = multilingual.is_number() && multilingual.get<double>() == 1;
    return "games-live/" + slug + "/thumbnail" + (translated ? "_" + localizationManager->getLocaleShort() : "") +
           suffix + ".png";
}
