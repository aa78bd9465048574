/*
 * Supplies the winter dressing for the shared cookie factory page: picture names and sizes as
 * data, and functions that turn box moment, elf level and cookie amount into animation and skin
 * names. The look stores the functions by address, so their signatures must fit its fields.
 */
#include "src/view/events-v2/daily-bonus-calendar-xmas19/overlays/WinterCookieFactory.h"

#include <algorithm>
#include <cstdio>

namespace dbc {

namespace {

constexpr std::int64_t kTopElfLevel = 33;
constexpr std::int64_t kFullBoxFrom = 30;

std::string winterBoxAnimation(BoxMoment moment, bool) {
    switch (moment) {
        case BoxMoment::Idle: return "idle";
        case BoxMoment::AddCookie: return "addcookie";
        case BoxMoment::Collect: return "collect";
        case BoxMoment::Upgrade: return "upgrade";
    }
    // Reached only by a value outside the four moments above; the box then rests.
    return "idle";
}

}  // namespace

std::string winterElfAnimation(bool canReceive, std::int64_t elfLevel) {
    char level[8];
    // The clamp also bounds the text to two digits, well within the buffer: level 50 gives "33",
    // level -4 gives "00".
    const auto shown = static_cast<long long>(std::clamp<std::int64_t>(elfLevel, 0, kTopElfLevel));
    std::snprintf(level, sizeof level, "%02lld", shown);
    return (canReceive ? "work-" : "sleep-") + std::string(level);
}

std::string winterBoxSkin(bool plus, std::int64_t amount) {
    // The zero test comes first, so a negative amount also shows the empty box.
    const char* state = amount <= 0 ? "_box_state1" : amount < kFullBoxFrom ? "_box_state2" : "_box_state3";
    return (plus ? "plus" : "normal") + std::string(state);
}

CookieFactoryLook winterCookieFactoryLook() {
    CookieFactoryLook look;
    look.bakerAtlas = "skeleton.atlas";
    look.bakerJson = "skeleton.json";
    look.bakerAnimation = &winterElfAnimation;
    look.boxFolder = "cookiefactory/anim/";
    look.boxAtlas = "factory.atlas";
    look.boxJson = "factory.json";
    look.boxAnimation = &winterBoxAnimation;
    look.boxSkin = &winterBoxSkin;
    look.header = "cookiefactory/header";
    look.leftPanel = "cookiefactory/bg_small";
    look.rightPanel = "cookiefactory/bg_big";
    look.linesPlate.clear();  // the small panel holds them
    look.levelBadge = true;
    look.collectPicture = "cookiefactory/btn_collect";
    look.tiledBar = true;
    look.barTravel = 65;
    return look;
}

}  // namespace dbc
