/*
 * Turns a won prize's record into the path of its picture: the slug is chosen first, and the
 * finished path is checked before a caller gets it.
 */
#include "src/view/realprizewon/prizePicture.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "utils/kit/AssetPath.h"

namespace realprize {

namespace {
constexpr const char* kContext = "prize picture";
}

std::string pictureSlug(const nlohmann::json& record) {
    const bool jackpot = !engine::json::field(record, "game").is_null();
    std::string slug = engine::json::getString(record, jackpot ? "prize" : "slug", "", kContext);
    // Only this slug depends on the bundle: "pelisso" gives "loyalty-100-tolvane", while a bundle
    // named in neither branch keeps "loyalty-100".
    if (slug == "loyalty-100") {
        const std::string bundle = dataManager->getBundleName();
        if (bundle == "ambrelle") slug += "-zk";
        else if (bundle == "pelisso") slug += "-tolvane";
    }
    return slug;
}

std::optional<std::string> picturePath(const nlohmann::json& record) {
    const std::string path = "treasure-card/" + pictureSlug(record) + "/prize_box.png";
    if (!kit::isSafeAssetPath(path)) {
        engine::log::warn("prize picture: the prize slug is not a plain name; no picture");
        return std::nullopt;
    }
    return path;
}

}  // namespace realprize
