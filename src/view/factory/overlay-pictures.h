#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

class BaseOverlay;
struct BulkImageList;

// Loads the remote pictures of one showing of an overlay. `current` answers
// the list the overlay holds now: an answer for a showing that ended
// (destroyed, or shown again with another list) only drops the pictures
// (logged under `what`).
// Once all are in `build` runs; a failing one is logged under `what` and
// closes the overlay.
void loadShowingPictures(BaseOverlay& overlay, const std::shared_ptr<BulkImageList>& list,
                         std::function<const BulkImageList*(BaseOverlay&)> current,
                         std::function<void(BaseOverlay&, BulkImageList&)> build, const std::string& what);

// The folder of a help record's pictures: its "theme", else its "slug".
// The server names it, so none (logged under `what`) unless it is a plain
// asset path.
std::optional<std::string> helpPictureFolder(const nlohmann::json& teaserData, const std::string& what);
