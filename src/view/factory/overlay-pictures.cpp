/*
 * Ties a picture load to the showing that asked for it and picks the folder for help pictures.
 * Since an answer can come after the overlay was closed or shown again, both callbacks first ask
 * whether their showing is still the current one.
 */
#include "src/view/factory/overlay-pictures.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/view/factory/base-overlay.h"
#include "utils/kit/AssetPath.h"

void loadShowingPictures(BaseOverlay& overlay, const std::shared_ptr<BulkImageList>& list,
                         std::function<const BulkImageList*(BaseOverlay&)> current,
                         std::function<void(BaseOverlay&, BulkImageList&)> build, const std::string& what) {
    std::weak_ptr<Overlay> self = overlay.weak_from_this();
    const BulkImageList* asked = list.get();
    // Gives the overlay only if it is alive, not destroyed and still holds the list asked for.
    // Lists are compared by address; the success callback holds the list, so that address cannot
    // be reused by a newer one meanwhile.
    auto mine = [self, asked, current = std::move(current)]() -> std::shared_ptr<BaseOverlay> {
        auto held = std::static_pointer_cast<BaseOverlay>(self.lock());
        return held && !held->isDestroyed() && current(*held) == asked ? held : nullptr;
    };
    assetManager->loadBulkRemoteImages(
        list,
        [mine, list, what, build = std::move(build)](BulkImageList& loaded) {
            if (auto held = mine()) return build(*held, loaded);
            assetManager->destroyBulkList(list);
            engine::log::info(what + " pictures of a closed layer freed");
        },
        true,
        [mine, what](const std::optional<std::string>& address) {
            engine::log::warn(what + " picture did not load: " + address.value_or("?"));
            if (auto held = mine()) held->close();
        });
}

std::optional<std::string> helpPictureFolder(const nlohmann::json& teaserData, const std::string& what) {
    namespace jr = engine::json;
    std::string folder = jr::getString(teaserData, "theme", "", what.c_str());
    // The slug is tried only for an empty theme. A theme that fails the path check gives no
    // folder, even beside a usable slug.
    if (folder.empty()) folder = jr::getString(teaserData, "slug", "", what.c_str());
    if (kit::isSafeAssetPath(folder)) return folder;
    engine::log::warn(what + ": no usable folder in the help record");
    return std::nullopt;
}
