/*
 * Builds the thumbnail's relative path, adding the short locale only when the record's "mobile"
 * object has "multilingual" equal to 1; a missing flag reads as 0 and gives the untranslated
 * picture.
 */
#include "src/view/jackpotwheel/components/gameThumbnail.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"

std::string gameThumbnailPath(const std::string& slug, const nlohmann::json& game, const std::string& suffix) {
    const auto& mobile = engine::json::getObject(game, "mobile", "GameRecord");
    const bool translated = engine::json::getNumber(mobile, "multilingual", 0, "GameRecord.mobile") == 1;
    return "games-live/" + slug + "/thumbnail" + (translated ? "_" + localizationManager->getLocaleShort() : "") +
           suffix + ".png";
}
