#include "src/view/boardgame/registerBoardgameScreens.h"

#include <memory>
#include <string>

#include "src/view/events-v2/boardgame/GameViewTeaserClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"

void registerBoardgameScreens(OverlayRegistry&, TeaserClassRegistry& teasers) {
    teasers.addGameView(GameViewTeaserBoardgame::kFolder, [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserBoardgame>(slug, &frame);
    });
    teasers.add(GameViewTeaserBoardgame::kFolder, TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniTeaserBoardgame>(slug); });
}
