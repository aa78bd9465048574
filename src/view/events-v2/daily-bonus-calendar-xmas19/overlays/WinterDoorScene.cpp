#include "src/view/events-v2/daily-bonus-calendar-xmas19/overlays/WinterDoorScene.h"

#include <algorithm>
#include <string>

#include "engine/display/Group.h"
#include "src/manager/spineManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace dbc {

std::int64_t winterDoorNumber(std::int64_t day) { return std::clamp<std::int64_t>(day + 1, 1, 32); }

DoorScene makeWinterDoorScene(const std::shared_ptr<engine::Group>& scene, std::int64_t day) {
    const std::string n = std::to_string(winterDoorNumber(day));
    DoorScene made;
    kit::_newImg(scene, themeImage("background/main_bg"));
    kit::_newImg(scene, themeImage("background/main_hills_1"));
    kit::_newImg(scene, themeImage("house/active/house_day" + n));
    made.skeletonFile = "day" + n + ".json";
    made.spine = kit::Anim::newSpine(scene.get(), {.atlasFile = "Santa_all.atlas",
                                                   .jsonFile = made.skeletonFile,
                                                   .path = themeFolder() + "/animations/",
                                                   .animation = "idle",
                                                   .loops = true});
    kit::_newImg(scene, themeImage("background/main_grass"));
    return made;
}

}  // namespace dbc
