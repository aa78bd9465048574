/*
 * Hands both registries lambdas that build the board overlay, the panel and the flag when called,
 * so registering creates none of them.
 */
#include "src/view/boardgame/registerBoardgameScreens.h"

#include <memory>
#include <string>

#include "src/manager/boardgameManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/boardgame/boardOverlay.h"
#include "src/view/events-v2/boardgame/GameViewTeaserClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"

void registerBoardgameScreens(OverlayRegistry& overlays, TeaserClassRegistry& teasers) {
    overlays.add(BoardgameManager::kOverlay, [] { return std::make_shared<BoardOverlay>(); });
    // The frame comes in as a reference, so the pointer passed on to the panel is not null.
    teasers.addGameView(GameViewTeaserBoardgame::kFolder, [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserBoardgame>(slug, &frame);
    });
    teasers.add(GameViewTeaserBoardgame::kFolder, TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserBoardgame>(slug); });
}
