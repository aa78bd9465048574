/*
 * Holds the helpers that the older teaser kinds call: picture paths, a countdown, shadowed text
 * and the taps that open something. Values from a teaser record are checked on the way in, so a
 * bad colour turns white and a bad slug gives no path. The countdown runs as a chain: runCountdown
 * checks its arguments and calls tick, which draws the time left and books itself again a second
 * later until the end time or until its owner is gone.
 */
#include "src/view/events-v2/components/LegacyTeaserKit.h"

#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/MainBarCountdown.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/TextKit.h"

namespace legacyteaser {

namespace {

constexpr const char* kContext = "TeaserRecord";

// Accepts six hex digits with or without one leading "#" and falls back to white for anything
// else: "#ff8800" gives "ff8800", while "#FFF" has only three digits and gives "FFFFFF". The cast
// to unsigned char is needed because isxdigit is undefined for negative char values.
std::string plainHex(const std::string& colour) {
    std::string hex = !colour.empty() && colour.front() == '#' ? colour.substr(1) : colour;
    bool good = hex.size() == 6;
    for (char c : hex) good = good && std::isxdigit(static_cast<unsigned char>(c));
    return good ? hex : "FFFFFF";
}

// One link of the countdown chain. It holds the tween group and the owner weakly, so a waiting
// timer keeps neither alive; the text is held strongly and lives as long as the chain.
void tick(std::weak_ptr<TweenGroup> weakTweens, std::weak_ptr<engine::DisplayObject> weakOwner,
          std::shared_ptr<kit::TextObject> text, double endTime, std::function<void()> expired) {
    auto tweens = weakTweens.lock();
    auto owner = weakOwner.lock();
    if (!tweens || !owner || owner->isRemoved()) return;
    // The time left is taken afresh from the server clock at each tick, not counted down, so a
    // late timer makes the text jump but never run behind. With an end at 100 and a server time of
    // 98 the tick shows 2 seconds and books another.
    const auto left = engine::json::wholeNumber(endTime, 0, engine::json::range::kTimeSeconds, "teaser:end") - dataManager->getServerTime();
    text->setText(countdownText(left));
    // The text is already set here, so the expired wording is on screen before the callback runs.
    // Returning without a new timer is what limits the callback to one run.
    if (left <= 0) {
        if (expired) expired();
        return;
    }
    tweens->timer(1000, [weakTweens, weakOwner, text, endTime, expired = std::move(expired)] {
        tick(weakTweens, weakOwner, text, endTime, expired);
    });
}

}  // namespace

std::string localePart(bool translated) {
    return translated ? "_" + localizationManager->getLocaleShort() : std::string();
}

// The slug must be a single folder name, hence the extra test for a slash. Slug "spring", name
// "bg", a translated picture, locale "de" and an empty image suffix give
// "events2/spring/bg_de.png". Callers have to treat the empty result as "no picture".
std::string imagePath(const nlohmann::json& record, std::string_view name, bool alwaysTranslated) {
    const std::string slug = engine::json::getString(record, "slug", {}, kContext);
    if (!kit::isSafeAssetPath(slug) || slug.find('/') != std::string::npos) {
        engine::log::info("legacy teaser: no picture for the slug \"" + slug + "\"");
        return {};
    }
    const bool translated = alwaysTranslated || engine::json::getBool(record, "multilanguage", false, kContext);
    return "events2/" + slug + "/" + std::string(name) + localePart(translated) + assetManager->getImageSuffix() +
           ".png";
}

std::string countdownText(std::int64_t secondsLeft) {
    return dayHourCountdownText(secondsLeft, kit::S_("fortunewheel.expired_uc"));
}

// The text starts out empty; the caller or a countdown fills it in later.
std::shared_ptr<kit::TextObject> textPair(engine::Group& parent, double x, double y, double size,
                                          const std::string& colour, bool shadowRight) {
    return kit::Utils::createTextOption(
        &parent, {.text = {}, .size = size, .font = UiManager::getBoldFont(), .color = kit::ColorSpec(plainHex(colour)),
                  .x = x, .y = y, .shadowColor = std::string("000000"), .shadowAlpha = 0.8,
                  .shadowSizeX = shadowRight ? 1.0 : 0.0, .shadowSizeY = 1});
}

// Only weak references go on to tick, so the caller must keep the tween group and the owner alive
// for as long as the countdown should run.
void runCountdown(const std::shared_ptr<TweenGroup>& tweens, const std::shared_ptr<engine::DisplayObject>& owner,
                  std::shared_ptr<kit::TextObject> text, double endTime, std::function<void()> expired) {
    if (!tweens || !owner || !text) return;
    // A server time out of range counts as already over.
    const auto end = engine::json::wholeNumber(endTime, 0, engine::json::range::kTimeSeconds, "legacy teaser:end time");
    tick(tweens, owner, std::move(text), static_cast<double>(end), std::move(expired));
}

// A param that is not a string is passed on as an empty one, not converted.
void runAction(const nlohmann::json& action, const nlohmann::json& param) {
    if (!action.is_string() || action.get_ref<const std::string&>().empty()) return;
    teaserManager->touchOnTeaserSimple(action.get<std::string>(), param.is_string() ? param.get<std::string>() : "");
}

void openLeaderboard(const nlohmann::json& record, bool withBoard) {
    const std::string slug = engine::json::getString(record, "slug", {}, kContext);
    const std::string path = "src.view.eventsystem." + slug + ".leaderboard";
    // The slug comes from the record, so the path is looked up among the registered overlays
    // first; an event without a board ends here with a log line.
    if (!uiManager->overlays().contains(path)) {
        engine::log::info("legacy teaser: no board " + path);
        return;
    }
    nlohmann::json params = {{"eventSlug", slug},
                             {"multilanguage", engine::json::getBool(record, "multilanguage", false, kContext)}};
    if (withBoard) params["boardSlug"] = engine::json::field(record, "leaderboard");
    uiManager->showOverlay(path, params);
}

std::string numberText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Whole floats lose their point, so 2.0 gives "2" while 1.5 goes to dump. The limit of
        // 1e15 keeps the cast within long long and in the range where a double still holds each
        // whole number exactly.
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
            return std::to_string(static_cast<long long>(number));
        return value.dump();
    }
    return {};
}

}  // namespace legacyteaser
