#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Paint.h"

namespace artwork {

// The spring calendar's pack "dbcspring" for the test server: stand-in
// pictures and skeletons (an atlas page of plain shapes, its atlas text and
// skeleton data of a few bones that visibly move) under the files and
// animation names the calendar's views load. Written into folder/<packName>:
// another edition drawing with the same frame takes the same stand-ins.
bool drawDbcSpringPack(const std::filesystem::path& folder, const std::string& packName = "dbcspring");

// One such stand-in skeleton in folder: the atlas text `atlas`, its page
// picture (the atlas name with ".png", or `page` where a picture of that
// name is the pack's own) and each skeleton data file with every animation
// named, tinted in colour; skins beside "default" wear the same parts.
bool drawStandInSkeleton(const std::filesystem::path& folder, const std::string& atlas,
                         const std::vector<std::string>& jsonFiles, const std::vector<std::string>& animations,
                         engine::Color colour, const std::string& page = {},
                         const std::vector<std::string>& extraSkins = {});

// A stand-in skeleton of drawn parts: each part (a bone under the root with
// one region attachment, in skeleton units, y up) wears a region of one
// atlas page painted side by side; every part sways a little in each
// animation named.
struct StandInRigPart {
    std::string slot, region;
    double width, height, x, y;
};
struct StandInRigRegion {
    std::string name;
    int width, height;
    std::function<void(engine::Group&, double w, double h)> paint;
};
bool drawStandInRig(const std::filesystem::path& folder, const std::string& atlas, const std::string& page,
                    const std::vector<std::pair<std::string, std::vector<StandInRigPart>>>& skeletons,
                    const std::vector<StandInRigRegion>& regions, const std::vector<std::string>& animations);

// The winter doors' Santa skeleton, one data file a day, in `animations`.
bool drawWinterSantaRig(const std::filesystem::path& animations, const std::vector<std::string>& dayFiles);

// The winter factory page's elf and cookie crate, in pack/cookiefactory/anim,
// drawn at the size the page shows them.
bool drawWinterFactoryRigs(const std::filesystem::path& pack);

}  // namespace artwork
