/*
 * Builds the list of in-game pictures to load and later hands single pictures and masks out of it.
 * createImageList turns a fixed table and two logo entries into urls with load flags. Once that
 * list is loaded, image and mask look an entry up by the same key and work from its file. A lookup
 * that finds nothing is logged and the caller goes on, with an empty group or with false.
 */
#include "src/view/events-v2/elevator-action/elevatorImages.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "src/manager/assetManager.h"
#include "utils/kit/Globals.h"

namespace elevatorimages {

namespace {

// An entry with an empty name has a file called like its key. The status bar entries need both,
// since their files lie in a subfolder while the key stays short.
struct Entry {
    const char* key;
    const char* name;  // under the folder; empty: the key
    bool preload, cache, isMask;
};

// The keys the floor views, the car, the panel and the teaser draw from.
constexpr Entry kEntries[] = {
    {"btn_info", "", false, true, false},
    {"bg_elevator", "", true, true, false},
    {"bg_elevator_door", "", true, true, false},
    {"bg_arrows", "", true, true, false},
    {"floor_display_arrow_on", "", true, true, false},
    {"floor_display_arrow_off", "", true, true, false},
    {"sign", "", true, true, false},
    {"bg_mask", "", false, true, true},
    {"bg_elevator_mask", "", false, true, true},
    {"btn_continue", "statusbar/btn_continue", true, false, false},
    {"btn_take", "statusbar/btn_take", true, false, false},
    {"amount_bar_mask", "statusbar/amount_bar_mask", false, true, true},
    {"amount_bar_bg", "statusbar/amount_bar_bg", true, true, false},
    // Drawn by nothing, but part of the list: a missing one fails the load.
    {"amount_bar_reflection", "statusbar/amount_bar_reflection", true, true, false},
    {"amount_bg", "statusbar/amount_bg", true, true, false},
    {"amount_bar_fill", "statusbar/amount_bar_fill", true, false, false},
    {"img_chips", "", true, false, false},
    {"img_chips_glow", "", true, false, false},
    {"img_chips_glow_a", "", true, false, false},
};

}  // namespace

std::shared_ptr<BulkImageList> createImageList(const std::string& locale, const std::string& suffix) {
    auto list = BulkImageList::create();
    const auto path = [&suffix](const std::string& name) { return kFolder + name + suffix + ".png"; };
    (*list)["logoTitle"] = {.url = path("logo/logo_" + locale), .cache = false, .onlyPreload = true};
    (*list)["logoBg"] = {.url = path("logo/logo_bg_" + locale)};
    for (const auto& e : kEntries) {
        const std::string name = *e.name ? e.name : e.key;
        (*list)[e.key] = {.url = path(name), .cache = e.cache, .isMask = e.isMask, .onlyPreload = e.preload};
    }
    return list;
}

std::shared_ptr<engine::DisplayObject> image(BulkImageList& list, std::string_view key, engine::Group* parent) {
    auto* entry = list.find(key);
    // getMaskAsset serves plain pictures here as well as masks, because it yields the file name
    // and directory that both need.
    auto file = entry ? entry->getMaskAsset() : std::nullopt;
    auto picture = file ? assetManager->getImageRectFromDir(file->fileName, file->directory) : nullptr;
    if (!picture) {
        engine::log::warn("elevator: no picture \"" + std::string(key) + "\" in its image list");
        return kit::_newGrp(parent);
    }
    // Without a parent the picture belongs to no group yet, and the caller has to insert it.
    if (parent) parent->insert(picture);
    return picture;
}

bool mask(BulkImageList& list, std::string_view key, engine::DisplayObject& target) {
    auto* entry = list.find(key);
    auto file = entry ? entry->getMaskAsset() : std::nullopt;
    // The test for a file must come first, as setMask reads its name and directory.
    if (!file || !engine::setMask(target, file->fileName, file->directory)) {
        engine::log::warn("elevator: no mask \"" + std::string(key) + "\" in its image list");
        return false;
    }
    const double scale = assetManager->getMaskSize();
    engine::setMaskScale(target, scale, scale);
    return true;
}

}  // namespace elevatorimages
