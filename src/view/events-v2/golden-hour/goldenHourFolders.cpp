/*
 * Builds the golden hour's asset paths from the event theme; the theme is filtered first, so a
 * refused one gives the same paths as no theme.
 */
#include "src/view/events-v2/golden-hour/goldenHourFolders.h"

#include "engine/core/Log.h"
#include "utils/kit/AssetPath.h"

namespace goldenHourFolders {
namespace {

std::string usableTheme(const std::string& theme) {
    if (theme.empty() || kit::isSafeAssetPath(theme)) return theme;
    engine::log::warn("golden hour: the theme \"" + theme + "\" is no folder name; the plain folders are used");
    return "";
}

}  // namespace

std::string packName(const std::string& theme) { return "goldenhour" + usableTheme(theme); }

std::string packFolder(const std::string& theme) { return packName(theme) + "/"; }

std::string eventFolder(const std::string& theme, const std::string& sub) {
    // Filtered once and kept, since each filtering of a bad theme logs again.
    const std::string usable = usableTheme(theme);
    return "events/golden-hour" + (usable.empty() ? "" : "-" + usable) + "/" + sub + "/";
}

}  // namespace goldenHourFolders
