/*
 * Turns seconds into the countdown text of the teasers, and gets those seconds as an event's end
 * minus the server time.
 */
#include "src/view/events-v2/components/MainBarCountdown.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"

std::string mainBarCountdownText(std::int64_t t) { return dayHourCountdownText(t, "-"); }

std::string dayHourCountdownText(std::int64_t t, std::string_view expired) {
    if (t <= 0) return std::string(expired);
    // hours spans the whole time, days included: t = 180000 gives days 2, hours 50 and restHours
    // 50 - 48 = 2.
    const std::int64_t days = t / 86400, hours = t / 3600, restHours = hours - 24 * days;
    const std::int64_t minutes = t / 60 - 60 * hours, seconds = t % 60;
    if (days > 1) {
        return fmt::format("{} {} {} {}", days, kit::S_("div.label_days"), restHours, kit::S_("div.label_hoursshort"));
    }
    // The single day stays inside the hours: t = 90000 gives days 1 and hours 25.
    if (days == 1) return fmt::format("{} {}", hours, kit::S_("div.label_hours"));
    // Reached only below 86400 s, so hours stays within 0 to 23.
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::int64_t mainBarSecondsLeft(const nlohmann::json& teaserRecord) {
    auto event = eventManager->getEventBySlug(engine::json::getString(teaserRecord, "eventSlug", "", "TeaserRecord"));
    const double end = event ? engine::json::getNumber(*event, "countdown", 0, "EventRecord") : 0;
    return engine::json::wholeNumber(end, 0, engine::json::range::kTimeSeconds, "EventRecord:countdown") - dataManager->getServerTime();
}
