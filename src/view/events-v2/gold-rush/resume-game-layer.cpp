/*
 * Adds the gold rush look to the inherited yes-or-no question and registers the event's layers by
 * module path. Both buttons call the inherited choose, with true for going on and false for
 * stopping, so this class keeps no answer state of its own. The only thing it holds is the logo,
 * which destroy releases before the base class cleans up.
 */
#include "src/view/events-v2/gold-rush/resume-game-layer.h"

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/gold-rush/boost-layer.h"
#include "src/view/events-v2/gold-rush/lobby-select-layer.h"
#include "src/view/events-v2/gold-rush/loose-layer.h"
#include "src/view/events-v2/gold-rush/logo-intro.h"
#include "src/view/events-v2/gold-rush/match-making-layer.h"
#include "src/view/events-v2/gold-rush/new-game-layer.h"
#include "src/view/events-v2/gold-rush/playon-parts.h"
#include "src/view/events-v2/gold-rush/team-status-layer.h"
#include "src/view/events-v2/gold-rush/win-layer.h"

namespace channelrace::gold {

namespace {
// A little smaller than full size, so both buttons stand well inside the plate's frame.
constexpr double kButtonX = 70, kButtonY = 45, kButtonScale = 0.85;
}  // namespace

// The base init has to run first, since content() and tweenGroup() are dereferenced right after
// it.
void ResumeGameLayer::init(const OverlayParams& params) {
    ResumeQuestionLayer::init(params);
    auto& content = *this->content();
    logo_ = addQuestionHead(content, *tweenGroup(), "goldrushevent/playon/bg_playon",
                            kit::S_("goldrushevent.you_already_digging"), "gold-rush.resume.title");
    // The labels keep their case here.
    addQuestionButton(content, *tweenGroup(), false, kit::S_("goldrushevent.keep_digging"), "gold-rush.resume.keep",
                      -kButtonX, kButtonY, [this] { choose(true); }, kButtonScale);
    // The grey face marks the button that leaves the game.
    addQuestionButton(content, *tweenGroup(), true, kit::S_("goldrushevent.stop_digging"), "gold-rush.resume.stop",
                      kButtonX, kButtonY, [this] { choose(false); }, kButtonScale);
    soundManager->playSFX("slide_small3");
    soundManager->playSFX("goldrushevent/sounds/newgame_intro");
}

void ResumeGameLayer::destroy() {
    logo_.reset();
    ResumeQuestionLayer::destroy();
}

// Each entry pairs a layer's kModule path with a factory that makes a fresh object per call, so
// two openings never share state. A new layer needs its own entry here before the registry can
// create it by path.
void registerGoldRushLayers(OverlayRegistry& registry) {
    registry.add(ResumeGameLayer::kModule, [] { return std::make_shared<ResumeGameLayer>(); });
    registry.add(NewGameLayer::kModule, [] { return std::make_shared<NewGameLayer>(); });
    registry.add(LobbySelectLayer::kModule, [] { return std::make_shared<LobbySelectLayer>(); });
    registry.add(MatchMakingLayer::kModule, [] { return std::make_shared<MatchMakingLayer>(); });
    registry.add(TeamStatusLayer::kModule, [] { return std::make_shared<TeamStatusLayer>(); });
    registry.add(BoostLayer::kModule, [] { return std::make_shared<BoostLayer>(); });
    registry.add(WinLayer::kModule, [] { return std::make_shared<WinLayer>(); });
    registry.add(LooseLayer::kModule, [] { return std::make_shared<LooseLayer>(); });
}

}  // namespace channelrace::gold
