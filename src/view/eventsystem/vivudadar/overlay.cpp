/*
 * Opens the ball-drop board as an overlay on the stage's top layer and takes it down again.
 * Registration supplies the overlay's factory and also the hook that chooseMode() runs later to
 * build the chosen game.
 */
#include "src/view/eventsystem/vivudadar/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "src/manager/layoutManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "utils/kit/Globals.h"

void registerBallDropScreens(OverlayRegistry& registry) {
    registry.add(BallDropOverlay::kModule, [] { return std::make_shared<BallDropOverlay>(); });
    VivudaDarView::setModeHook([](VivudaDarView& board, VivudaDarView::Mode mode) {
        if (mode == VivudaDarView::Mode::Risk) board.createRiskGame();
        else board.createNormalGame();
    });
}

BallDropOverlay::~BallDropOverlay() {
    if (group_) group_->removeSelf();
}

void BallDropOverlay::init(const OverlayParams& params) {
    // Drops the board of an earlier init() first; on a first opening this returns at once and no
    // sound is stopped.
    destroy();
    group_ = kit::_newGrp(engine::stage().topLayer());
    group_->setName("balldrop.board");
    group_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    board_ = VivudaDarView::create();
    board_->init(engine::json::getBool(params.data(), "introSound", false, "ball-drop board"));
    board_->addToParent(*group_, 0, 0);
}

void BallDropOverlay::destroy() {
    if (!group_ && !board_) return;
    soundManager->stopAll();
    soundManager->stopAllDelayedSounds();
    // Moving the pointer out empties board_ before the call, so a nested destroy() finds no board
    // to destroy twice.
    if (auto board = std::move(board_)) board->destroy();
    if (auto group = std::move(group_)) group->removeSelf();
}

void BallDropOverlay::toFront() {
    if (group_) group_->toFront();
}
