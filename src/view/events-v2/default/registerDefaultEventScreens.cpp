/*
 * Pairs each default event screen with the name it is looked up by. Every entry is a factory
 * lambda, so registering builds no screen; an overlay or teaser is made when its factory is
 * called. The leaderboard stands under four paths with one class behind them, and only the layout
 * given to create tells the variants apart.
 */
#include "src/view/events-v2/default/registerDefaultEventScreens.h"

#include <memory>

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/default/GameViewTeaserClass.h"
#include "src/view/events-v2/default/leaderboard-overlay.h"

void registerDefaultEventScreens(OverlayRegistry& overlays, TeaserClassRegistry& teasers) {
    overlays.add(LeaderboardOverlay::kPath, [] { return LeaderboardOverlay::create(); });
    // The older event views' boards, the same board in their own layout.
    overlays.add(LeaderboardOverlay::kLegacyPath,
                 [] { return LeaderboardOverlay::create(LeaderboardOverlay::kLegacyLayout); });
    overlays.add(LeaderboardOverlay::kAmericanDaysPath,
                 [] { return LeaderboardOverlay::create(LeaderboardOverlay::kAmericanDaysLayout); });
    overlays.add(LeaderboardOverlay::kPresentHunterPath,
                 [] { return LeaderboardOverlay::create(LeaderboardOverlay::kPresentHunterLayout); });
    // The frame comes in by reference and goes on as a plain pointer, which gives the teaser no
    // share in the frame's lifetime.
    teasers.addGameView("default", [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserDefault>(slug, &frame);
    });
    // The default flag adds nothing to the base flag: picture, frame, badge.
    teasers.add("default", TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<GameViewMiniBaseClass>(slug); });
}
