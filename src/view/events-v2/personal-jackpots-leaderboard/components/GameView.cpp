/*
 * Assembles the leaderboard panel and runs its clock. create() stacks the pictures, the countdown,
 * the list and the help button, then starts the manager's refresh timer and a tick every second.
 * tick() compares the round's end with the server's time, and the destructor stops both timers.
 */
#include "src/view/events-v2/personal-jackpots-leaderboard/components/GameView.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/components/Leaderboard2.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace pjpleaderboard {

std::shared_ptr<GameView> GameView::create(const std::shared_ptr<TweenGroup>& parentTween) {
    std::shared_ptr<GameView> panel(new GameView());
    // A tween group of its own lets the destructor cancel everything the panel started without
    // touching the parent's other tweens.
    panel->tween_ = parentTween ? parentTween->createSubTweenGroup() : TweenGroup::create();
    panel->view_ = kit::_newGrp();
    panel->view_->setName("pjpleaderboard.panel");
    kit::_newImg(panel->view_, "pjpleague/bg");
    kit::_newImg(panel->view_, "pjpleague/logo")->setY(-120);
    panel->countdown_ = pjpscreen::text(panel->view_.get(), "00:00", 12, -95);
    panel->list_ = Leaderboard2::create(panel->tween_);
    panel->view_->insert(panel->list_->view());
    // The handle takes no touch of its own, so the frame's swipe still minimises the panel.
    kit::_newImg(panel->view_, "pjpleague/grab")->setX(50);
    auto help = kit::Interface::createImageButton(panel->view_.get(), "pjpleague/btn_help",
                                                  [] { PJPLeaderBoardManager->showInfoLayer(); });
    help.view->setPosition(44, -120);
    help.view->setName("pjpleaderboard.panel.help");
    // Inserted last, so the outline lies over the edges of everything before it.
    kit::_newImg(panel->view_, "pjpleague/bg_outline");
    PJPLeaderBoardManager->startRefreshTimer();
    // The panel owns the tween group that holds this timer. A shared pointer in the closure would
    // close a circle, and the destructor would not run.
    std::weak_ptr<GameView> weak = panel;
    panel->tween_->timer(kTickMs, [weak] {
        if (auto self = weak.lock()) self->tick();
    }, 0, true);
    return panel;
}

// Pairs with startRefreshTimer() in create().
GameView::~GameView() {
    if (tween_) tween_->cancelAll();
    if (PJPLeaderBoardManager.exists()) PJPLeaderBoardManager->stopRefreshTimer();
}

std::string GameView::leaderboardCountdownText() const { return countdown_ ? countdown_->text() : std::string(); }

void GameView::tick() {
    const auto& data = PJPLeaderBoardManager->data;
    if (!data) return;
    const std::int64_t left = data->roundEnd - dataManager->getServerTime();
    if (left >= 0) {
        countdown_->setText(kit::Utils::timeToClock(left));
        // A running round arms the single reload for its own end.
        reloaded_ = false;
        return;
    }
    countdown_->setText(kit::S_("pjpleaderboard.nextchallenge"));
    kit::Anim::hover(countdown_->group(), 1.1);
    // At left = -10 nothing happens yet; at -11 the status is requested. The flag holds back the
    // following ticks, so a slow or failed answer does not bring a request every second.
    if (left < -kReloadAfterEndSeconds && !reloaded_) {
        reloaded_ = true;
        PJPLeaderBoardManager->loadStatus();
    }
}

}  // namespace pjpleaderboard
