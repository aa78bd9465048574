/*
 * Connects the name "spinrewards" to factories for the full card and the small flag, and registers
 * the help and win-and-gain overlays. Nothing is built here: the factories run when a teaser is
 * wanted, and only the card's is given the frame.
 */
#include "src/view/events-v2/spinrewards/registerSpinRewardsScreens.h"

#include <memory>
#include <string>

#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/spinrewards/GameViewTeaserClass.h"
#include "src/view/events-v2/spinrewards/helpteaser-overlay.h"
#include "src/view/events-v2/win-and-gain/win-overlay.h"

void registerSpinRewardsScreens(OverlayRegistry& overlays, TeaserClassRegistry& teasers) {
    teasers.addGameView("spinrewards", [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserSpinRewards>(slug, &frame);
    });
    teasers.add("spinrewards", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserSpinRewards>(slug); });
    registerSpinRewardsHelpOverlay(overlays);
    registerWinAndGainOverlay(overlays);
}
