/*
 * Builds the super teasers of the spin-point events and registers them by event folder. They share
 * one set of measures from member() and differ in width, counter place, listener key and tap
 * action. The american-days teaser also requests a badge picture on two days of the year.
 */
#include "src/view/eventsystem/american-days/superteaser.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"

namespace jr = engine::json;

namespace {

constexpr double kBadgeWidth = 152.25, kBadgeHeight = 76.5, kHeight = 360;

SpinPointSuperTeaser::Member member(double width, std::string key, double counterX, SpinPointSuperTeaser::Tap tap) {
    return {.options = {.fixedWidth = width,
                        .fixedHeight = kHeight,
                        .infoButtonSize = std::pair<double, double>{109.75, 49},
                        .shadowRight = true},
            .listenerKey = std::move(key),
            .counterX = counterX,
            .counterY = 90,
            .tap = tap};
}

}  // namespace

AmericanDaysSuperTeaser::AmericanDaysSuperTeaser()
    : SpinPointSuperTeaser(member(212.5, "american-days-superteaser", 25, Tap::Leaderboard)) {}

// The month counts from 1, so 11 is November: the 25th gives the Black Friday badge, the 28th the
// Cyber Monday one, and the 26th an empty name.
std::string AmericanDaysSuperTeaser::badgeFor(std::int64_t serverTime) {
    const auto date = engine::toLocalTime(serverTime);
    if (date.month != 11) return {};
    if (date.day == 25) return "super_blackfriday_badge";
    if (date.day == 28) return "super_cybermonday_badge";
    return {};
}

// An empty badge name ends this before a picture is requested. The place is read from the config
// beforehand and copied into the callback; a missing coordinate becomes 0.
void AmericanDaysSuperTeaser::requestExtras() {
    const std::string badge = badgeFor(dataManager->getServerTime());
    if (badge.empty()) return;
    const auto& place = jr::getObject(config(), "badge", "superteaser");
    const double x = jr::getNumber(place, "x", 0), y = jr::getNumber(place, "y", 0);
    requestImage(legacyteaser::imagePath(record(), badge), kBadgeWidth, kBadgeHeight,
                 [this, x, y](const std::shared_ptr<engine::Group>& picture) {
                     picture->setName("legacyteaser.badge");
                     picture->setPosition(x, y);
                     // The background slides in below it when it comes later.
                     backgroundLayer()->insert(picture);
                 });
}

// Each teaser is built once, here, and its factory hands out that same object on every call, so
// state left in it carries over to the next use.
void registerSpinPointSuperTeasers(LegacyTeaserRegistry& registry) {
    using Tap = SpinPointSuperTeaser::Tap;
    auto americanDays = std::make_shared<AmericanDaysSuperTeaser>();
    registry.addView("american-days", "superteaser", [americanDays] { return americanDays; });
    auto presentHunter =
        std::make_shared<SpinPointSuperTeaser>(member(240, "spinpoint-superteaser", 11, Tap::LeaderboardWithBoard));
    registry.addView("present-hunter", "superteaser", [presentHunter] { return presentHunter; });
    // These three folders get an object each, with identical settings and an empty listener key.
    for (const char* folder : {"sparfuchs-sp", "spinpoints-zelmonte-druvane", "valentine2017-sp"}) {
        auto copy = std::make_shared<SpinPointSuperTeaser>(member(212.5, {}, 25, Tap::InfoAction));
        registry.addView(folder, "superteaser", [copy] { return copy; });
    }
}
