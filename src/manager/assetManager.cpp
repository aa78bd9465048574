/*
 * Turns asset names into pictures, image sheets and masks, and gives a placeholder or an empty
 * result where nothing can be made. A name must first pass the safe-path check; it is then routed
 * to an installed feature pack or to the app's resources and measured. Resource sizes are
 * buffered, pack sizes are not. Pictures from getImageRect are named and parked in the hidden
 * holding group until a caller moves them. Texture packs take their own path: getSpecialSheet
 * reads a pack's numbered tables once and fills the frame map that getSpecialFrame searches.
 */
#include "src/manager/assetManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/ImageHeader.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/FeaturePackAssets.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/firebaseManager.h"
#include "utils/fileSystemHelper.h"
#include "utils/imageSizeHelper.h"
#include "utils/kit/AssetPath.h"

engine::Global<AssetManager> assetManager;

namespace {

using engine::BaseDir;

std::string resourcePath(std::string_view name) { return fmt::format("assets/res/{}.png", name); }

engine::Size halved(engine::Size s) { return {s.width / 2, s.height / 2}; }

// Works left to right and resumes behind the inserted text, so a replacement that itself contains
// `from` is not matched again. `from` must not be empty: it would match at every position and the
// loop would not end. The one caller passes a marker that starts with "_".
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

}  // namespace

bool AssetMask::applyTo(engine::DisplayObject& object, double factor) const {
    if (!engine::setMask(object, file, base)) return false;
    // The factor multiplies the mask's own scale: 0.5 with a factor of 2 gives 1. The scale is
    // touched only once the mask has been set.
    engine::setMaskScale(object, scale * factor, scale * factor);
    return true;
}

AssetManager::AssetManager() : holding_(engine::Group::create()) {
    // Parked pictures must not show before a caller places them, so the group is hidden, fully
    // transparent and moved far off the screen.
    holding_->setVisible(false);
    holding_->setAlpha(0);
    holding_->setPosition(-2000, -2000);
}

AssetManager::~AssetManager() = default;

// --- Sizes -----------------------------------------------------------------------

std::optional<engine::Size> AssetManager::resourceSize(const std::string& name) {
    // Entries are stored already halved, so a hit must not be halved again.
    if (auto it = imageSizeBuffer_.find(name); it != imageSizeBuffer_.end()) return it->second;
    std::string path = resourcePath(name);
    std::optional<engine::Size> size;
    if (FileSystemHelper::checkFileExists(path, BaseDir::Resource)) {
        size = ImageSizeHelper::getImageSizeByPath(path, BaseDir::Resource);
    }
    if (!size) {
        // The header gave nothing: measure by making the picture once. A
        // miss is the caller's to report, after its locale fallback.
        engine::content::ContentProbe question;
        if (auto probe = engine::Image::create(nullptr, path, BaseDir::Resource)) {
            // The probe is made without a width and height, so it tells the picture's natural
            // size. Only the numbers are wanted, so the object is removed at once.
            size = engine::Size{probe->naturalWidth(), probe->naturalHeight()};
            probe->removeSelf();
        }
    }
    if (!size) return std::nullopt;
    // A picture of 200 x 100 pixels is stored and returned as 100 x 50. Misses are not stored, so
    // a missing name goes through the file check and the probe again on its next request.
    return imageSizeBuffer_[name] = halved(*size);
}

// Measured afresh each time: a pack's files come with its install (a pack
// is listed before it is unpacked) and change with a new version, and a
// resource of the same name may have another size.
std::optional<engine::Size> AssetManager::featureSize(const std::string& name) {
    auto size = ImageSizeHelper::getScaleImageSize(name, featurePackAssets->getDirectory());
    if (!size) return std::nullopt;
    return halved(*size);
}

// --- Locale fallback ---------------------------------------------------------------

std::optional<std::string> AssetManager::localeFallbackName(std::string_view name) const {
    // Without a data manager there is no locale to replace, so no fallback is offered.
    if (!dataManager.exists()) return std::nullopt;
    std::string locale = dataManager->getLocale();
    if (locale.empty() || name.empty()) return std::nullopt;
    std::string marker = "_" + locale;
    std::string result(name);
    // A locale such as "pt-br" counts only as the ending of the name. If the name has no "-" at
    // all, the other branch runs, finds no "_pt-br" in it and returns nothing.
    if (locale.find('-') != std::string::npos && name.find('-') != std::string_view::npos) {
        if (!name.ends_with(marker)) return std::nullopt;
        // Only the locale is cut off and the underscore stays: in "title_pt-br" the last 5 of 11
        // characters are replaced, which gives "title_en".
        result.replace(result.size() - locale.size(), locale.size(), "en");
    } else {
        if (name.find(marker) == std::string_view::npos) return std::nullopt;
        // A plain locale is replaced wherever it occurs, folders included: with "de",
        // "menu_de/title_de" becomes "menu_en/title_en".
        replaceAll(result, marker, "_en");
    }
    // With the locale "en" the result equals the name, and returning it would only repeat the
    // lookup that just failed. The new name becomes part of a file path, so it has to pass the
    // same check as a requested one.
    if (result == name || !kit::isSafeAssetPath(result)) return std::nullopt;
    return result;
}

// --- Pictures ----------------------------------------------------------------------

std::shared_ptr<engine::DisplayObject> AssetManager::placeholder(bool visibleInSimulator) const {
    auto rect = engine::Rect::create(nullptr, 0, 0, 10, 10);
    // Grey needs both the caller's wish and the simulator; in every other case the rectangle has
    // alpha 0 and only takes up its 10 x 10 space.
    bool grey = visibleInSimulator && deviceConfig->isSimulator();
    if (grey) {
        rect->setFillColor(0x80 / 255.0, 0x80 / 255.0, 0x80 / 255.0, 1);
    } else {
        rect->setFillColor(1, 1, 1, 0);
    }
    return rect;
}

void AssetManager::reportMissing(const std::string& name) {
    // insert tells whether the name is new, so a view that is rebuilt many times sends one event
    // per missing name.
    if (!reported_.insert(name).second) return;
    nlohmann::json params{{"image", name}};
    firebaseManager->trackEvent("local_image_not_found", params);
}

std::shared_ptr<engine::DisplayObject> AssetManager::hold(std::shared_ptr<engine::DisplayObject> object,
                                                          const std::string& name) {
    object->setName(name);
    holding_->insert(object);
    return object;
}

std::shared_ptr<engine::DisplayObject> AssetManager::featureAsset(const std::string& name) {
    auto size = featureSize(name);
    if (!size) {
        // A pack not unpacked yet (or without this picture): the app's own
        // picture of that name stands in while there is one.
        if (auto own = resourceSize(name)) {
            engine::log::debug("loadFeatureAsset not in its pack, the app's picture stands in: " + name);
            if (auto image = engine::Image::create(nullptr, resourcePath(name), BaseDir::Resource, own->width,
                                                   own->height)) {
                return image;
            }
        }
        engine::log::debug("loadFeatureAsset not found: " + name);
        engine::content::reportFault(engine::content::FaultKind::Picture, name + ".png", "not found in its pack");
        return placeholder(false);
    }
    auto image = engine::Image::create(nullptr, name + ".png", featurePackAssets->getDirectory(), size->width,
                                       size->height);
    // The size could be read, yet the picture itself may still fail to load.
    if (!image) return placeholder(false);
    return image;
}

std::shared_ptr<engine::DisplayObject> AssetManager::getImageRect(std::string_view requested) {
    if (requested.empty()) {
        engine::log::debug("ImageParam is NIL");
        return placeholder(true);
    }
    if (!kit::isSafeAssetPath(requested)) {
        engine::log::warn(fmt::format("refused image name \"{}\"", requested));
        return placeholder(true);
    }
    std::string name(requested);
    // Pack names end here: they get no locale fallback and no "local_image_not_found" event, and
    // even their placeholder is named and parked.
    if (featurePackAssets->isFeatureAsset(name)) return hold(featureAsset(name), name);

    auto size = resourceSize(name);
    if (!size) {
        if (auto fallback = localeFallbackName(name)) {
            engine::log::info(fmt::format("LOCA FALLBACK -> {} {}", name, *fallback));
            // From here on the fallback is the picture's identity: it is used for the path, the
            // logs, the analytics event and the object's name(). `requested` keeps the original
            // name for the fault report.
            name = *fallback;
            size = resourceSize(name);
        }
    }
    if (!size) {
        engine::log::debug("Image not found: " + resourcePath(name));
        // The fault is filed under the requested picture. If "title_de" and its fallback are both
        // missing, it names "assets/res/title_de.png" and adds "not found, nor
        // assets/res/title_en.png", while the analytics event below carries "title_en".
        engine::content::reportFault(engine::content::FaultKind::Picture, resourcePath(requested),
                                     name == requested ? "not found" : "not found, nor " + resourcePath(name));
        reportMissing(name);
        return placeholder(true);
    }
    auto image = engine::Image::create(nullptr, resourcePath(name), BaseDir::Resource, size->width, size->height);
    // A known size does not prove that the picture loads: it may come from the buffer or from the
    // file's header alone.
    if (!image) {
        reportMissing(name);
        engine::log::error("ERROR load from disk: " + resourcePath(name));
        return hold(placeholder(true), name);
    }
    return hold(image, name);
}

std::shared_ptr<engine::DisplayObject> AssetManager::getImageRectAdd(engine::Group* parent, std::string_view name) {
    auto object = getImageRect(name);
    // With no parent, or one already removed, the picture stays where getImageRect left it and the
    // caller still receives it.
    if (parent && !parent->isRemoved()) parent->insert(object);
    return object;
}

std::shared_ptr<engine::ImageSheet> AssetManager::getImageSheet(std::string_view requested,
                                                                const engine::SheetGrid& options) {
    if (!kit::isSafeAssetPath(requested)) {
        engine::log::warn(fmt::format("refused sheet name \"{}\"", requested));
        return nullptr;
    }
    std::string name(requested);
    std::shared_ptr<engine::ImageSheet> sheet;
    if (featurePackAssets->isFeatureAsset(name)) {
        // Used only as a test that the pack has the picture; the sheet is cut by the caller's
        // grid, not by this size.
        if (featureSize(name)) {
            sheet = engine::ImageSheet::create(name + ".png", featurePackAssets->getDirectory(), options);
        } else {
            engine::log::debug("loadFeatureAsset not found: " + name);
            engine::content::reportFault(engine::content::FaultKind::Picture, name + ".png",
                                         "not found in its pack (image sheet)");
        }
    } else {
        // Sheets get no locale fallback: a missing resource ends in null here, before any sheet is
        // tried.
        if (!resourceSize(name)) {
            engine::log::debug("Image not found: " + resourcePath(name));
            engine::content::reportFault(engine::content::FaultKind::Picture, resourcePath(name),
                                         "not found (image sheet)");
            return nullptr;
        }
        sheet = engine::ImageSheet::create(resourcePath(name), BaseDir::Resource, options);
    }
    // A pack picture that is missing or cannot be made into a sheet gets a second chance as the
    // app's resource of the same name. That attempt may fail too, so the result can still be null.
    if (!sheet) {
        engine::log::error("ERROR load from disk: " + name);
        sheet = engine::ImageSheet::create(resourcePath(name), BaseDir::Resource, options);
    }
    return sheet;
}

std::optional<AssetMask> AssetManager::getAssetMask(std::string_view path) {
    if (path.empty()) {
        engine::log::error("ERROR getAssetMask path is nil");
        return std::nullopt;
    }
    if (!kit::isSafeAssetPath(path)) {
        engine::log::warn(fmt::format("refused mask name \"{}\"", path));
        return std::nullopt;
    }
    // One rule for every caller: the name with or without its ".png"; a
    // file of the app's own folder "assets/" (the round avatar mask
    // "assets/masks/player_img_mask") as it stands, even when a pack's name
    // appears in its path ("assets/masks/roadtovegas/..."); a pack's picture
    // from the pack; any other name a resource picture under "assets/res/".
    std::string name(path);
    // The ending is taken off here and put back once in each branch, so "masks/round" and
    // "masks/round.png" both lead to "assets/res/masks/round.png".
    if (name.ends_with(".png")) name.resize(name.size() - 4);
    AssetMask mask;
    mask.scale = getMaskSize();
    if (name.starts_with("assets/")) {
        mask.file = name + ".png";
        mask.base = BaseDir::Resource;
    } else if (featurePackAssets->isFeatureAsset(name)) {
        mask.file = name + ".png";
        mask.base = featurePackAssets->getDirectory();
    } else {
        mask.file = resourcePath(name);
        mask.base = BaseDir::Resource;
    }
    // Checked here so that a caller who gets a mask has a file behind it. Whether the file is a
    // readable picture shows only in AssetMask::applyTo.
    if (!FileSystemHelper::checkFileExists(mask.file, mask.base)) {
        engine::content::reportFault(engine::content::FaultKind::Mask, mask.file, "not found");
        return std::nullopt;
    }
    return mask;
}

std::shared_ptr<engine::Image> AssetManager::getImageRectFromDir(std::string_view path, engine::BaseDir folder) {
    if (!kit::isSafeAssetPath(path)) {
        engine::log::warn(fmt::format("refused picture path \"{}\"", path));
        return nullptr;
    }
    // The path is used as given, so it needs its own file extension, unlike the asset names
    // elsewhere in this class.
    auto bytes = FileSystemHelper::getFileInfo(path, folder);
    if (!bytes) return nullptr;
    auto size = engine::imageSizeFromHeader(*bytes);
    if (!size) return nullptr;
    double scale = getImageScaleSize();
    // No halving here: with the scale of 1 a file of 300 x 200 pixels shows at 300 x 200. The
    // picture is neither named nor parked in the holding group.
    return engine::Image::create(nullptr, path, folder, size->width * scale, size->height * scale);
}

bool AssetManager::imageExits(std::string_view requested) {
    if (!kit::isSafeAssetPath(requested)) return false;
    // A question, not a need: the caller decides what a miss means.
    engine::content::ContentProbe question;
    std::string name(requested);
    std::shared_ptr<engine::DisplayObject> made;
    if (featurePackAssets->isFeatureAsset(name)) {
        // featureAsset always returns an object, so every safe pack name is answered with true.
        made = featureAsset(name);
    } else {
        made = engine::Image::create(nullptr, resourcePath(name), BaseDir::Resource);
    }
    if (!made) return false;
    made->removeSelf();
    return true;
}

// --- Texture packs -------------------------------------------------------------------

std::shared_ptr<engine::ImageSheet> AssetManager::getSpecialSheet(std::string_view requested) {
    // The name stands for a single folder in the paths below, so a "/" is refused even where the
    // general path check would accept it.
    if (!kit::isSafeAssetPath(requested) || requested.find('/') != std::string_view::npos) {
        engine::log::warn(fmt::format("refused texture pack \"{}\"", requested));
        return nullptr;
    }
    std::string pack(requested);
    if (!specialPacksLoaded_.contains(pack)) {
        // Marked before anything is read, so a pack without tables, or with a broken one, is not
        // searched again during the run; later calls go straight to the lookup at the end.
        specialPacksLoaded_.insert(pack);
        // Atlases are numbered from 0 without gaps, and the first one that is missing or
        // unreadable ends the loop. With tables 0, 1 and 3, only 0 and 1 are loaded.
        for (int i = 0;; ++i) {
            std::string table = fmt::format("assets/custom/{}/pack/texpack{}{}.json", pack, getImageSuffix(), i);
            auto text = FileSystemHelper::getFileInfo(table, BaseDir::Resource);
            if (!text) break;
            auto data = engine::json::parse(*text);
            if (!data) {
                engine::log::warn("unreadable texture-pack table " + table);
                break;
            }
            std::vector<engine::SheetFrame> frames;
            for (const auto& f : engine::json::getArray(*data, "frames", table)) {
                frames.push_back({engine::json::getNumber(f, "x"), engine::json::getNumber(f, "y"),
                                  engine::json::getNumber(f, "width"), engine::json::getNumber(f, "height")});
            }
            std::optional<engine::Size> content;
            double cw = engine::json::getNumber(*data, "sheetContentWidth", 0, table);
            double ch = engine::json::getNumber(*data, "sheetContentHeight", 0, table);
            // The content size is passed on only when both sides are positive; otherwise the sheet
            // is created without one.
            if (cw > 0 && ch > 0) content = engine::Size{cw, ch};
            std::string atlas = fmt::format("assets/custom/{}/atlas/texpack{}{}.png", pack, getImageSuffix(), i);
            auto sheet = engine::ImageSheet::create(atlas, BaseDir::Resource, std::move(frames), content);
            if (!sheet) break;
            std::string id = pack + std::to_string(i);
            specialSheets_[id] = sheet;
            const auto& index = engine::json::getObject(*data, "frameIndex", table);
            if (index.is_object()) {
                for (auto it = index.begin(); it != index.end(); ++it) {
                    if (!it.value().is_number_integer()) continue;
                    // For a pack "icons", an entry "star": 3 in table 0 is stored as "icons_star"
                    // with the pair "icons0" and 3. If a later atlas repeats the key, its entry
                    // replaces the earlier one.
                    specialFrames_[pack + "_" + it.key()] = {id, it.value().get<int>()};
                }
            }
        }
    }
    // Atlases loaded before a break stay usable, so only a pack whose atlas 0 failed gives null.
    auto it = specialSheets_.find(pack + "0");
    return it == specialSheets_.end() ? nullptr : it->second;
}

std::optional<std::pair<std::string, int>> AssetManager::getSpecialFrame(std::string_view frameName) const {
    auto it = specialFrames_.find(frameName);
    if (it == specialFrames_.end()) return std::nullopt;
    return it->second;
}
