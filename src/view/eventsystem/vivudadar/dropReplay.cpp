// The drop: its start once both the start function's second and the play
// reply are there, and the per-frame replay of the server's paths.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/soundManager.h"
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "utils/kit/Globals.h"

using nlohmann::json;

namespace {

bool isPoint(const json& p) { return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number(); }

}  // namespace

void VivudaDarView::startDropWhenReady() {
    // The start function's second and the reply come in either order.
    if (!dropDue_ || gameData_->is_null() || dropRunning_ || dropStep_ > 0) return;
    startNormalGame();
}

void VivudaDarView::startNormalGame() {
    if (current().get() != this || destroyed_) return;
    soundManager->stopAll();
    soundManager->playSFX("vivudadar/sounds/startballs");
    soundManager->playDelayedSound("vivudadar/sounds/suspense", 90);
    soundManager->playDelayedSound("vivudadar/sounds/release_balls", 100);
    sortTable(bugList_);
    if (pinArray_) pinArray_->toFront();
    dropStep_ = 0;
    dropRunning_ = true;
    registerGameLoop();
}

void VivudaDarView::registerGameLoop() {
    // Once for the whole run; it idles without a running drop. A reset of
    // the runtime (which drops the app's listeners) ends the run.
    static bool registered = false, hooked = false;
    if (registered) return;
    registered = true;
    engine::runtime().addFrameListener([](const engine::FrameEvent&) { VivudaDarView::gameLoop(); });
    if (!hooked) {
        hooked = true;
        engine::runtime().addResetHook([] { registered = false; });
    }
}

void VivudaDarView::gameLoop() {
    static std::uint64_t frames = 0;
    if (++frames % 2 == 0) return;  // every second frame is skipped
    auto board = current();
    if (!board || board->destroyed_ || !board->dropRunning_) return;
    if (!board->view_ || board->view_->isRemoved() || !engine::json::has(*board->gameData_, "collisions")) return;
    board->replayStep();
}

void VivudaDarView::replayStep() {
    if (pinArray_) pinArray_->toFront();
    dropStep_ = dropStep_ == 0 ? 1 : dropStep_ + 2;
    const json& paths = engine::json::getArray(*gameData_, "paths");
    const std::size_t index = static_cast<std::size_t>(dropStep_ - 1);
    std::size_t finished = 0;
    for (std::size_t i = 0; i < bugList_.size(); ++i) {
        if (!paths.is_array() || i >= paths.size() || !paths[i].is_array()) {
            // Fewer paths than bugs: no replay to finish.
            dropRunning_ = false;
            return;
        }
        const json& path = paths[i];
        if (index >= path.size()) {
            ++finished;
            continue;
        }
        const json& point = path[index];
        if (!isPoint(point)) continue;  // 0 or []: the bug keeps its place
        const auto& v = bugList_[i]->view;
        const double px = point[0].get<double>() * kBoardScale, py = point[1].get<double>() * kBoardScale;
        if (dropStep_ == 1) {
            offsetX_ = px - v->x();
            offsetY_ = py - v->y();
        } else {
            v->setPosition(px - offsetX_, py - offsetY_);
        }
    }
    static const char* const kFinishSounds[] = {"vivudadar/sounds/ball_01touches", "vivudadar/sounds/ball_02touches",
                                                "vivudadar/sounds/ball_final"};
    for (std::size_t n = 0; n < 3 && n < finished; ++n) {
        if (finished_[n]) continue;
        finished_[n] = true;
        soundManager->playSFX(kFinishSounds[n]);
    }
    const json& collisions = engine::json::getArray(*gameData_, "collisions");
    if (collisions.is_array() && index < collisions.size() && !collisions[index].empty() &&
        (collisions[index].is_array() || collisions[index].is_object())) {
        soundManager->playSFX("vivudadar/sounds/bumper0" + std::to_string(kit::_random(1, 5)));
    }
    if (finished == bugList_.size()) {
        dropRunning_ = false;
        createWinLayer();
    }
}
