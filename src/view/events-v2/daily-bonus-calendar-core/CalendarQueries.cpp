// The calendar's theme, text, sound, first-start and door queries.
#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TimeFormat.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/native/nativeUIController.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;

namespace dbc {

json CalendarCore::getThemeValue(const std::string& key) const { return edition_.theme.value(key); }

std::string CalendarCore::getLocaText(const std::string& key) const { return getLocaText(key, {}); }

// With the slug "spring20", the key "title" is looked up as "dbc_spring20.title".
std::string CalendarCore::getLocaText(const std::string& key, const kit::TextParams& params) const {
    return kit::S_("dbc_" + edition_.theme.slug + "." + key, params);
}

// The name is checked as part of its path before a file name is made of it: "click" in spring20
// plays "dbcspring20/sounds/click". A delay of zero or less plays at once.
void CalendarCore::playSound(const std::string& name, std::int64_t delayMs) {
    const std::string path = edition_.theme.slug + "/sounds/" + name;
    if (!kit::isSafeAssetPath(path)) return engine::log::warn("dbc: the sound \"" + name + "\" is refused");
    const std::string file = "dbc" + path;
    if (delayMs > 0) {
        soundManager->playDelayedSound(file, delayMs, {}, 0, subTheme_);
    } else {
        soundManager->playSFX(file, {}, 0, subTheme_);
    }
}

// The path is lowercased before it is checked, so the string that passes is the very one handed to
// the native side. A refused path gives neither sound nor particles. Without coordinates the
// effect starts at x 50 and the vertical centre of the screen.
void CalendarCore::showCollectIcon(const std::string& imagePath, std::optional<double> x, std::optional<double> y) {
    std::string picture = imagePath;
    std::transform(picture.begin(), picture.end(), picture.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string folder = "dbc" + subTheme_ + "/" + picture;
    if (!themeUsable() || !kit::isSafeAssetPath(folder)) {
        return engine::log::warn("dbc: no collect effect for \"" + folder + "\"");
    }
    const auto [nx, ny] = nativeUIController->convertXYToNative(x.value_or(50), y.value_or(kit::_screenCenterY()));
    soundManager->playSFX("drop_item", {}, 0, subTheme_);
    engine::platform::nativePlugin().startParticleAnimationWithPath(
        folder, assetManager->getImageSuffix(), static_cast<int>(std::lround(nx)), static_cast<int>(std::lround(ny)));
}

// Only a missing value means a first start; a stored false counts as started just as true does.
bool CalendarCore::isFirstStart(const std::string& slug) const {
    return dataManager->getLocalConfigValue(edition_.firstStartPrefix + slug).is_null();
}

void CalendarCore::setFirstStart(const std::string& slug, bool state) {
    dataManager->setLocalConfigValue(edition_.firstStartPrefix + slug, state);
}

// With two records for one day the first wins. The pointer leads into fields_, so don't keep it
// across a change of the doors; null means no such day.
const FieldConfig* CalendarCore::getFieldByDay(std::int64_t day) const {
    const auto it = std::find_if(fields_.begin(), fields_.end(), [day](const FieldConfig& f) { return f.day == day; });
    return it == fields_.end() ? nullptr : &*it;
}

CalendarCore::CalendarDay CalendarCore::getCalendarDay(std::int64_t day) const {
    constexpr std::int64_t kDay = 86400;
    CalendarDay result;
    // Days of a calendar lie within a few hundred of today: a day number far
    // beyond that is a broken record and must not overflow the time.
    constexpr std::int64_t kFarDays = 10'000;
    // Both days are clamped before the subtraction, which keeps the offset within 20,000 days
    // either way. For day 24 while today is 20 it is 4, and the moment lies 345,600 seconds ahead
    // of the server time.
    const std::int64_t offset =
        std::clamp<std::int64_t>(day, -kFarDays, kFarDays) - std::clamp<std::int64_t>(currentDay_, -kFarDays, kFarDays);
    result.moment = dataManager->getServerTime() + offset * kDay;
    result.dayOfMonth = engine::formatTime("%d", result.moment);
    result.month = kit::Utils::getMonth(engine::toLocalTime(result.moment).month).substr(0, 3);
    result.date = engine::formatTime("%Y%m%d", result.moment);
    return result;
}

// Goes by bought, not by active, and is also true while there are no doors at all.
bool CalendarCore::allFieldsUnlocked() const {
    return std::all_of(fields_.begin(), fields_.end(), [](const FieldConfig& f) { return f.bought; });
}

}  // namespace dbc
