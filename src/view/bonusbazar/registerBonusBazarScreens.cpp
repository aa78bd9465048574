/*
 * Adds the bazar's overlay to one registry and its panel and flag to the other, both teasers under
 * the same folder key.
 */
#include "src/view/bonusbazar/registerBonusBazarScreens.h"

#include <memory>
#include <string>

#include "src/view/bonusbazar/overlay.h"
#include "src/view/events-v2/bonusbazar/GameViewTeaserClass.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"

void registerBonusBazarScreens(OverlayRegistry& overlays, TeaserClassRegistry& teasers) {
    registerBonusBazarOverlay(overlays);
    // The frame is a reference here, so the panel is given its address and never a null pointer.
    teasers.addGameView(GameViewTeaserBonusBazar::kFolder, [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserBonusBazar>(slug, &frame);
    });
    // The flag is the base flag: its badge stays at 0 for the bazar.
    teasers.add(GameViewTeaserBonusBazar::kFolder, TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniBaseClass>(slug); });
}
