#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Forward.h"

struct BulkImageList;

// The elevator's in-game pictures: the image list its teaser loads and the
// way its components take a picture or a mask out of the loaded list.
namespace elevatorimages {

inline constexpr const char* kFolder = "events/elevator-action/ingame/";

// Every entry of the teaser's list with its kind (preload, no cache, mask),
// the logo in the short locale and the image suffix.
std::shared_ptr<BulkImageList> createImageList(const std::string& locale, const std::string& suffix = {});

// A copy of the entry's picture, made from its cached file, in parent; an
// empty group, logged, when the list lacks it.
std::shared_ptr<engine::DisplayObject> image(BulkImageList& list, std::string_view key, engine::Group* parent);

// The entry as the mask of target at the asset manager's mask scale; false
// (logged) without it.
bool mask(BulkImageList& list, std::string_view key, engine::DisplayObject& target);

}  // namespace elevatorimages
