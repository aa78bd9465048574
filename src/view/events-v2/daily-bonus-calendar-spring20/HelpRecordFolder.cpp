/*
 * Turns a help record's JSON into the path prefix and locale suffix of its layer pictures, taking
 * the slug only when the theme is missing or empty.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/HelpRecordFolder.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/AssetPath.h"

namespace dbc {

std::optional<HelpRecordFolder> helpRecordFolder(const nlohmann::json& teaserData, const char* context) {
    namespace jr = engine::json;
    std::string folder = jr::getString(teaserData, "theme", "", context);
    if (folder.empty()) folder = jr::getString(teaserData, "slug", "", context);
    // Checked before the name is joined into a path. A rejected theme ends here with null; the
    // slug is not tried in its place.
    if (!kit::isSafeAssetPath(folder)) {
        engine::log::warn(std::string(context) + ": no usable folder in the help record");
        return std::nullopt;
    }
    const bool localised = jr::getBool(teaserData, "multilanguage", false, context);
    return HelpRecordFolder{"events/" + folder + "/infolayer/",
                            localised ? "_" + localizationManager->getLocaleShort() : std::string()};
}

}  // namespace dbc
