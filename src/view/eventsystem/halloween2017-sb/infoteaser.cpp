/*
 * Adapts the generic info teaser to a scrapbook introduction by overriding its hooks for picture
 * paths, extra pictures, look and arrangement. The headline is added to the bulk list by
 * addPictures and picked up again under the same key in arrangeExtras. prizes_ is set at
 * construction and decides the panel colours, the description's size and the headline's height.
 */
#include "src/view/eventsystem/halloween2017-sb/infoteaser.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "utils/kit/AssetPath.h"

namespace {

constexpr double kPrizesHeadlineAbove = 75, kNoPrizesHeadlineBelow = 20;

}  // namespace

HalloweenIntroLayer::HalloweenIntroLayer(bool prizes) : LegacyInfoTeaser(kGeneric), prizes_(prizes) {}

std::string HalloweenIntroLayer::introPicture(const std::string& name, bool translated) const {
    const std::string slug = engine::json::getString(record(), "slug", {}, "halloween intro");
    // The slug becomes a single folder name in the path, so one with a slash or one that fails the
    // path check is refused, and the empty result stands for no picture.
    if (!kit::isSafeAssetPath(slug) || slug.find('/') != std::string::npos) {
        engine::log::info("halloween intro: no picture for the slug \"" + slug + "\"");
        return {};
    }
    return "scrapbook-events/" + slug + "/intro/" + name + legacyteaser::localePart(translated) +
           assetManager->getImageSuffix() + ".png";
}

std::string HalloweenIntroLayer::pictureUrl(const std::string& role) const {
    if (role == "splash") return introPicture("background", true);
    if (role == "closebutton") return introPicture("info_closebutton", false);
    // Any other role goes by its own name: "x" asks for "info_x", translated.
    return introPicture("info_" + role, true);
}

void HalloweenIntroLayer::addPictures(BulkImageList& list) { list["headline"].url = introPicture("headline", true); }

LegacyInfoTeaser::Look HalloweenIntroLayer::look() const {
    // Starting from the generic look keeps whatever isn't set here.
    Look look = LegacyInfoTeaser::look();
    look.base = "ffffff";
    look.inner = prizes_ ? "5d1557" : "155D36";
    look.outer = prizes_ ? "28002a" : "002A0A";
    look.titleTop = look.titleBottom = look.info = look.desc = "FFFFFF";
    look.titleKey = "halloween2017.intro_top";
    look.infoKey = "halloween2017.intro_middle";
    look.descKey = "halloween2017.intro_buttom";
    look.shrinkInfo = prizes_;
    look.descWidthShare = prizes_ ? 0.95 : 0.76;
    look.descHeight = prizes_ ? std::nullopt : std::optional<double>(52);
    return look;
}

void HalloweenIntroLayer::arrangeExtras(BulkImageList& list) {
    auto* headline = list.find("headline");
    // A missing picture or header means no headline is placed.
    if (!headline || !headline->group || !header()) return;
    // Without prizes it stands lower, partly behind the panel and the band.
    const double bottom = prizes_ ? -kPrizesHeadlineAbove : kNoPrizesHeadlineBelow;
    // The y is the picture's centre, half its height above the wanted bottom edge: a headline 100
    // high stands at -125 with prizes and at -30 without.
    headline->group->setY(bottom - headline->group->height() / 2);
    headline->group->setName("infoteaser.headline");
    header()->insert(headline->group);
    headline_ = headline->group;
}

void HalloweenIntroLayer::destroy() {
    headline_.reset();
    LegacyInfoTeaser::destroy();
}

void registerHalloweenIntroLayer(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers) {
    overlays.add(LegacyTeaserRegistry::pathOf("halloween2017-sb", "infoteaser"),
                 [] { return std::make_shared<HalloweenIntroLayer>(true); });
    teasers.addOverlay("halloween2017-sb", "infoteaser");
}
