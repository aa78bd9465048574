#pragma once

#include <filesystem>

namespace artwork {

// The spring calendar's pack "dbcspring" for the test server: stand-in
// pictures and skeletons (an atlas page of plain shapes, its atlas text and
// skeleton data of a few bones that visibly move) under the files and
// animation names the calendar's views load. Written into folder/dbcspring.
bool drawDbcSpringPack(const std::filesystem::path& folder);

}  // namespace artwork
