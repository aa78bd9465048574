/*
 * Supplies the pictures and the layout of one help overlay and registers it under its module name.
 * pictures() gives each file a short key and build() places the pictures by the same keys, so a
 * key has to match in both.
 */
#include "src/view/events-v2/rivozadiravi2-derby/helpteaser-overlay.h"

#include <string>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Anim.h"

namespace {
constexpr double kLogoY = -120, kCloseX = 200, kCloseY = -120, kContinueY = 140, kLogoBounce = 2;
}  // namespace

// Three of the five carry their texts, so they come in the player's language.
DerbyHelpOverlay::Pictures DerbyHelpOverlay::pictures() const {
    const std::string locale = "_" + localizationManager->getLocaleShort();
    const std::string ending = _getImageSuffix() + ".png";
    return {{"bg", "bg" + ending},
            {"btn_close", "btn_close" + ending},
            {"btn", "btn" + locale + ending},
            {"logo", "logo" + locale + ending},
            {"middle", "info" + locale + ending}};
}

void DerbyHelpOverlay::build(BulkImageList& list) {
    place(list, "bg", 0, 0);
    if (auto middle = place(list, "middle", 0, 0)) kit::Anim::bounce(middle);
    if (auto logo = place(list, "logo", 0, kLogoY)) kit::Anim::bounce(logo, kLogoBounce);
    // The close button is due first, at 750 ms, and the continue button follows at 1000 ms.
    popButtons(place(list, "btn_close", kCloseX, kCloseY), kCloseButtonDelayMs, place(list, "btn", 0, kContinueY),
               kContinueDelayMs);
}

void registerDerbyHelpOverlay(OverlayRegistry& registry) {
    registry.add(DerbyHelpOverlay::kModule, [] { return std::make_shared<DerbyHelpOverlay>(); });
}
