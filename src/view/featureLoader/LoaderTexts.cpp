#include "src/view/featureLoader/LoaderTexts.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"

namespace featureloader {

std::string sizeInMB(double bytes) {
    const double kb = std::round(bytes / 1024);
    const double mb = std::round(kb / 1024 * 100) / 100;
    std::string text = fmt::format("{:.2f}", mb);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::optional<int> percentOf(std::int64_t transferred, std::optional<std::int64_t> expected) {
    if (!expected || *expected <= 0) return std::nullopt;
    // More than the estimate (a short estimate from the server) shows as done.
    const double percent = std::round(100.0 / static_cast<double>(*expected) * static_cast<double>(transferred));
    return static_cast<int>(engine::json::wholeNumber(percent, 0, engine::json::range::kProgress));
}

std::string downloadSizes(std::int64_t transferred, std::optional<std::int64_t> expected) {
    std::string sizes = kit::S_("featureloader.size_suffix", {{"value", sizeInMB(static_cast<double>(transferred))}});
    if (percentOf(transferred, expected)) {
        sizes += "/" + kit::S_("featureloader.size_suffix", {{"value", sizeInMB(static_cast<double>(*expected))}});
    }
    return sizes;
}

std::string boldFont() { return themeManager->getDesignText("boldFont").value_or(FNT->bold()); }

}  // namespace featureloader
