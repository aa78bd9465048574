/*
 * Fills in the derby event's help page on top of the base overlay. One method lists the remote
 * pictures under short keys, and the other places them by those keys and pops them in. The
 * registration function at the end ties this page and its winter variant to their module names,
 * each with a factory that makes a new overlay.
 */
#include "src/view/events-v2/derby/helpteaser-overlay.h"

#include <memory>
#include <string>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/derby-xmas18/helpteaser-overlay.h"
#include "utils/kit/Anim.h"

namespace {
constexpr double kHelpCloseX = 200, kHelpCloseY = -120, kButtonY = 140, kHelpLogoY = -130, kInfoY = 0, kBonusX = 165;
constexpr double kBonusBounce = 0.3, kHelpLogoBounce = 2;
}  // namespace

// Four of the six carry their texts, so they come in the player's language.
DerbyEventHelpOverlay::Pictures DerbyEventHelpOverlay::pictures() const {
    // With the short locale "de" the button's file becomes "btn_de", followed by the image suffix
    // and ".png".
    const std::string locale = "_" + localizationManager->getLocaleShort();
    const std::string ending = _getImageSuffix() + ".png";
    return {{"bg", "bg" + ending},
            {"btn_close", "btn_close" + ending},
            {"btn", "btn" + locale + ending},
            {"logo", "logo" + locale + ending},
            {"info", "info" + locale + ending},
            {"bonus", "bonus" + locale + ending}};
}

void DerbyEventHelpOverlay::build(BulkImageList& list) {
    // The keys used here must match those in pictures(). The background goes in first so that the
    // rest lies over it.
    place(list, "bg", 0, 0);
    // The bonus badge lies on the information's right end.
    if (auto info = place(list, "info", 0, kInfoY)) kit::Anim::bounce(info);
    if (auto bonus = place(list, "bonus", kBonusX, 0)) kit::Anim::bounce(bonus, kBonusBounce);
    if (auto logo = place(list, "logo", 0, kHelpLogoY)) kit::Anim::bounce(logo, kHelpLogoBounce);
    // The close button comes first, after 750 ms, and the continue button follows at 1000 ms.
    popButtons(place(list, "btn_close", kHelpCloseX, kHelpCloseY), kCloseButtonDelayMs, place(list, "btn", 0, kButtonY),
               kContinueDelayMs);
}

void registerDerbyEventHelpOverlays(OverlayRegistry& registry) {
    registry.add(DerbyEventHelpOverlay::kModule, [] { return std::make_shared<DerbyEventHelpOverlay>(); });
    registry.add(DerbyWinterHelpOverlay::kModule, [] { return std::make_shared<DerbyWinterHelpOverlay>(); });
}
