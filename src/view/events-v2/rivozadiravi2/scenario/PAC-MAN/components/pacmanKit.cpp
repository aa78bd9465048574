/*
 * Shared helpers for asset paths, charge levels, server time and framed player photos. They keep
 * no state of their own and read the scenario's pack and the clock afresh on each call.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/pacmanKit.h"

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

namespace pacman {

namespace {
constexpr double kPhotoSize = 22, kMaskScale = 0.17;
constexpr const char* kPlaceholder = "common/friends_facebook";
constexpr const char* kMask = "assets/masks/player_img_mask.png";
}  // namespace

std::string asset(std::string_view name) {
    std::string path = Rivozadiravi2->getScenarioAssetPath();
    // With no pack named by the scenario, "db_track1" becomes "pacman/db_track1".
    if (path.empty()) path = "pacman";
    return path + "/" + std::string(name);
}

int chargeLevel(double coins) {
    // The thresholds must be tested from the highest down, as the first match wins: 12 coins fail
    // 100 and 30 and give 3. Levels start at 1, so an index into the five kChargeSuffixes is the
    // level less one.
    if (coins >= 100) return 5;
    if (coins >= 30) return 4;
    if (coins >= 10) return 3;
    if (coins >= 3) return 2;
    return 1;
}

// The cast comes first, so the multiplication is done in double.
double nowMs() { return static_cast<double>(dataManager->getServerTime()) * 1000.0; }

Portrait makePortrait(engine::Group& parent, const std::string& framePicture, const std::string& url,
                      std::string_view context) {
    Portrait portrait;
    portrait.view = kit::_newGrp(&parent);
    kit::_newImg(portrait.view, framePicture);
    portrait.photo = kit::RemoteSourceImage::create({.url = slotrace::avatarAddress(url, context),
                                                     .placeholder = kPlaceholder,
                                                     .width = kPhotoSize,
                                                     .height = kPhotoSize});
    const auto& photo = portrait.photo->getDisplayGroup();
    portrait.view->insert(photo);
    // The mask's scale is set only once the mask has been applied; if that fails, the portrait is
    // still returned, with its photo unmasked.
    if (engine::setMask(*photo, kMask)) engine::setMaskScale(*photo, kMaskScale, kMaskScale);
    return portrait;
}

}  // namespace pacman
