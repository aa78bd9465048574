/*
 * Turns a game URL into the one its provider's integration type expects. currentProviderDevice
 * gathers screen, sound, memory and configuration values into a ProviderDevice, and
 * addProviderParams uses that struct alone, so the URL rules can run on made-up values without a
 * device. Two types get parameters appended, one has its resolution rewritten, and others pass
 * through unchanged.
 */
#include "src/manager/gamemanager/ProviderParams.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/native/NativePlugin.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/dataManager.h"
#include "src/manager/soundManager.h"
#include "src/native/nativeLibs.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text
// cannot loop forever. The searched text must not be empty.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

// Height and memory must both reach a step: 2000 px with 1000 MB misses 1920 but gets 1400. A
// memory of -1 fails each step and gives 700.
int boomingResolution(double h, std::int64_t m) {
    if (h >= 1920 && m >= 1800) return 1920;
    if (h >= 1400 && m >= 950) return 1400;
    if (h >= 900 && m >= 800) return 900;
    return 700;
}

std::string addProviderParams(const std::string& url, const std::string& type, const ProviderDevice& d) {
    const int sound = d.soundOn ? 1 : 0;
    if (type == "html5_zurivud") {
        // The page lies sideways, so its width is the upright height less the top bar: 2400 by
        // 1080 with a 100 px bar gives width=2300 and height=1080. The parameters start with "&",
        // so the URL must already have a query.
        const auto width = std::lround(d.portraitHeightPx - d.topBarHeightPx);
        const auto height = std::lround(d.portraitWidthPx);
        return url + fmt::format("&width={}&height={}&sound={}&music={}&deviceCategory=iphone6", width, height, sound,
                                 sound);
    }
    if (type == "html5_full") return url + fmt::format("&sound={}&music={}", sound, sound);
    if (type == "html5_booming") {
        int resolution = 1400;
        if (d.boomingMode == "save") resolution = 700;
        if (d.boomingMode == "normal") resolution = boomingResolution(d.deviceHeightPx, d.memoryMb);
        std::string out = url;
        // Only the exact text "resolution=1400" is rewritten; a URL without it comes back
        // unchanged.
        if (resolution != 1400) replaceAll(out, "resolution=1400", fmt::format("resolution={}", resolution));
        return out;
    }
    return url;
}

ProviderDevice currentProviderDevice() {
    ProviderDevice d;
    const auto [w, h] = nativeLibs->getDeviceSize();
    // Sorting the two sides makes the upright size independent of how the device is held.
    d.portraitWidthPx = std::min(w, h);
    d.portraitHeightPx = std::max(w, h);
    d.deviceHeightPx = h;
    // The bar reports content units; the page wants device pixels.
    d.topBarHeightPx = mainBar->getTopBarHeight() * engine::displayMetrics().contentScaleY;
    d.soundOn = soundManager->isSoundEnabled();
    const auto& mode = dataManager->getConfigValue("boomingGameMode");
    // A mode that is not a string keeps the struct's default.
    if (mode.is_string()) d.boomingMode = mode.get<std::string>();
    d.memoryMb = engine::platform::nativePlugin().getTotalDeviceMemory();
    return d;
}
