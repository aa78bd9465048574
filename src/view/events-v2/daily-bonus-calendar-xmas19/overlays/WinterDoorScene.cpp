#include "src/view/events-v2/daily-bonus-calendar-xmas19/overlays/WinterDoorScene.h"

#include <algorithm>
#include <string>

#include "engine/display/Group.h"
#include "src/manager/spineManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {
// The scene is the popup's mask window (400 x 200 around the middle): the
// grass ends at its foot, and the house stands on it below the title, with
// Santa in front of it as the calendar's door shows him (an eighth of the
// house's scale).
constexpr double kGrassY = 55;
constexpr double kHouseScale = 0.45;
constexpr double kHouseY = -12;
constexpr double kSantaScale = 0.125 * kHouseScale;
}  // namespace

std::int64_t winterDoorNumber(std::int64_t day) { return std::clamp<std::int64_t>(day + 1, 1, 32); }

DoorScene makeWinterDoorScene(const std::shared_ptr<engine::Group>& scene, std::int64_t day) {
    const std::string n = std::to_string(winterDoorNumber(day));
    DoorScene made;
    kit::_newImg(scene, themeImage("background/main_bg"));
    kit::_newImg(scene, themeImage("background/main_hills_1"));
    auto house = kit::_newImg(scene, themeImage("house/active/house_day" + n));
    house->setScale(kHouseScale, kHouseScale);
    house->setY(kHouseY);
    made.skeletonFile = "day" + n + ".json";
    made.spine = kit::Anim::newSpine(scene.get(), {.atlasFile = "Santa_all.atlas",
                                                   .jsonFile = made.skeletonFile,
                                                   .path = themeFolder() + "/animations/",
                                                   .scale = kSantaScale,
                                                   .y = kHouseY,
                                                   .animation = "idle",
                                                   .loops = true});
    kit::_newImg(scene, themeImage("background/main_grass"))->setY(kGrassY);
    return made;
}

}  // namespace dbc
