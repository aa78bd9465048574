/*
 * Turns theme values, shares and timestamps into the short texts the profile's views display.
 */
#include "src/view/profile/profileText.h"

#include <algorithm>
#include <cmath>

#include "engine/json/JsonRead.h"
#include "src/manager/themeManager.h"
#include "utils/kit/NumberKit.h"
#include "engine/core/TimeFormat.h"

namespace profiletext {

std::string design(std::string_view id, const std::string& fallback) {
    return themeManager->getDesignText(id).value_or(fallback);
}

std::string percent(double share) {
    // Clamping would let NaN through, so it becomes 0 first; infinity also gives "0%". Rounding is
    // downwards: 0.4275 gives "42%", and 0.999 stays at "99%".
    if (!std::isfinite(share)) share = 0;
    return kit::Utils::formatNumber(std::floor(std::clamp(share, 0.0, 1.0) * 100)) + "%";
}

std::string localDate(double seconds) { return engine::formatTime("%d.%m.%Y", engine::json::wholeNumber(std::floor(seconds), 0, engine::json::range::kTimeSeconds)); }

}  // namespace profiletext
