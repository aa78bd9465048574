#pragma once

#include <string>

// Where the golden-hour views find their pictures. A theme that is not a
// plain name is logged and left out, so server data never builds a path.
namespace goldenHourFolders {

// The overlay's asset pack, "goldenhour" + theme, and its folder.
std::string packName(const std::string& theme);
std::string packFolder(const std::string& theme);
// A content-server folder: "events/golden-hour" (+ "-" + theme) + "/" + sub + "/".
std::string eventFolder(const std::string& theme, const std::string& sub);

}  // namespace goldenHourFolders
