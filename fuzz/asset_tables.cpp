// The asset tables the app reads from files it did not write itself: three
// parts, split by lines "---":
//   the content-version map "cv.json" (its packaged copy)
//   a texture pack's frame table "assets/custom/fz/pack/texpack0.json"
//   the default theme table "themes/default.json"
// Each is read where the app reads it, then every entry it named is asked for.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "fuzz/FuzzFixture.h"
#include "src/manager/assetManager.h"
#include "src/manager/cdnManager.h"
#include "src/manager/themeManager.h"

namespace {

std::vector<std::string_view> parts(std::string_view text) {
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t split = text.find("\n---\n");
        out.push_back(text.substr(0, split));
        if (split == std::string_view::npos) return out;
        text.remove_prefix(split + 5);
    }
}

// The keys of the part's object, at most 64 (the names the readers are asked for).
std::vector<std::string> keysOf(std::string_view part) {
    std::vector<std::string> keys;
    auto j = engine::json::parse(part);
    if (!j || !j->is_object()) return keys;
    for (auto it = j->begin(); it != j->end() && keys.size() < 64; ++it) keys.push_back(it.key());
    return keys;
}

const std::string& packPicture() {
    static const std::string png = *engine::encodePng(*engine::Picture::create(64, 32));
    return png;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    auto all = parts(fuzz::text(data, size));
    all.resize(3);

    fuzz::putResource(CdnManager::kPackagedMap, all[0]);
    fuzz::putResource("assets/custom/fz/pack/texpack0.json", all[1]);
    fuzz::putResource("assets/custom/fz/atlas/texpack0.png", packPicture());
    fuzz::putResource("themes/default.json", all[2]);

    for (const std::string& key : keysOf(all[0])) {
        const std::string relative = key.rfind(CdnManager::kContentFolder, 0) == 0
                                         ? key.substr(std::string_view(CdnManager::kContentFolder).size())
                                         : key;
        (void)cdnManager->versionOf(relative);
        (void)cdnManager->addCDNFlagToURL(cdnManager->createUrlWithoutParam(relative), relative);
    }
    (void)cdnManager->mapSize();

    (void)assetManager->getSpecialSheet("fz");
    if (auto index = engine::json::parse(all[1]); index && index->is_object()) {
        for (const std::string& frame : keysOf(engine::json::getObject(*index, "frameIndex").dump())) {
            (void)assetManager->getSpecialFrame("fz_" + frame);
        }
    }

    for (const std::string& id : keysOf(all[2])) {
        (void)themeManager->getDesignValueById(id);
        (void)themeManager->getDesignText(id);
        (void)themeManager->getDesignNumber(id);
        (void)themeManager->getDesignFlag(id);
        (void)themeManager->getDesignById(id);
    }
    (void)themeManager->getDefaultTextColor();
    (void)themeManager->getDefaultButtonColor();
    (void)themeManager->getCurrentAssetSetting();
    (void)themeManager->getLogoTheme("de");
    return 0;
}
