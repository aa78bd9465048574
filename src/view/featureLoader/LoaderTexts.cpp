/*
 * Turns byte counts into the size and percentage texts of a load, with percentOf() deciding for
 * both whether the expected total is usable.
 */
#include "src/view/featureLoader/LoaderTexts.h"

#include <cmath>

#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "utils/kit/NumberKit.h"

namespace featureloader {

std::string sizeInMB(double bytes) {
    // Rounding happens twice: 157,286 bytes become 154 KB, then 0.15 MB.
    const double kb = std::round(bytes / 1024);
    const double mb = std::round(kb / 1024 * 100) / 100;
    // In the player's own form: "0,1" in German, trailing zeros dropped.
    return kit::Utils::formatDecimal(mb, 2);
}

std::optional<int> percentOf(std::int64_t transferred, std::optional<std::int64_t> expected) {
    // Also keeps the division below away from zero. With a total of 3 and 1 transferred, 33.3 is
    // rounded to 33.
    if (!expected || *expected <= 0) return std::nullopt;
    // More than the estimate (a short estimate from the server) shows as done.
    const double percent = std::round(100.0 / static_cast<double>(*expected) * static_cast<double>(transferred));
    return static_cast<int>(engine::json::wholeNumber(percent, 0, engine::json::range::kProgress));
}

std::string downloadSizes(std::int64_t transferred, std::optional<std::int64_t> expected) {
    std::string sizes = kit::S_("featureloader.size_suffix", {{"value", sizeInMB(static_cast<double>(transferred))}});
    // A percentage exists only for a total above zero, so expected can be read inside this branch.
    if (percentOf(transferred, expected)) {
        sizes += "/" + kit::S_("featureloader.size_suffix", {{"value", sizeInMB(static_cast<double>(*expected))}});
    }
    return sizes;
}

// The theme's own entry wins; the font manager's bold font stands in when the theme has none.
std::string boldFont() { return themeManager->getDesignText("boldFont").value_or(FNT->bold()); }

}  // namespace featureloader
