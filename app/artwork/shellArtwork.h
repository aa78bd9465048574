#pragma once

#include <filesystem>

namespace artwork {

// Draws the pictures of the shell's screens (settings, language selection,
// FAQ and its web view header, the rate box) and the shared spinners under
// `res`, the resource folder's assets/res. False when one could not be
// written.
bool drawShellArtwork(const std::filesystem::path& res);

// The feedback popup's background as the content server hands it out:
// <content>/app_production/popup/feedback/info_bg_<locale>.png, drawn at
// the size it is shown in (remote pictures are shown at their pixel size).
bool drawFeedbackBackgrounds(const std::filesystem::path& content);

}  // namespace artwork
