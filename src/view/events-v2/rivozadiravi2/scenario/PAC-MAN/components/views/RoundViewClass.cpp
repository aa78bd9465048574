#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/RoundViewClass.h"

#include <cmath>
#include <algorithm>
#include <set>
#include <string>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/Gem.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/PlayerAvatar.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/StatusBar.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/pacmanKit.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/racer-places.h"
#include "utils/kit/Globals.h"

namespace pacman {

namespace {
// Between the logo row and the maze, below the game's top bar; the maze
// stands a little below the panel's middle, so the bar clears the logo row
// above it and the maze leaves no wide band under it.
constexpr double kStatusBarY = -95, kMazeY = 9, kFullLap = 100;
constexpr std::int64_t kMirrorFadeMs = 1000, kMirrorWaitMinMs = 2000, kMirrorWaitMaxMs = 5000;

}  // namespace

void RoundView::build() {
    view()->setName("pacman.round");
    kit::_newImg(content(), asset("db_track1"))->setY(kMazeY);
    mirrored_ = kit::_newImg(content(), asset("db_track1"));
    mirrored_->setY(kMazeY);
    mirrored_->setXScale(-1);
    mirrored_->setAlpha(0);
    scheduleMirrorFade();
    statusBar_ = StatusBar::create(tweenGroup());
    content()->insert(statusBar_->view());
    statusBar_->view()->setY(kStatusBarY);
    track_ = engine::Container::create(content().get(), Maze::kWidth, Maze::kHeight);
    track_->setY(kMazeY);
    tweenGroup()->timer(kTickMs, whileAlive([](BaseView& self) { static_cast<RoundView&>(self).tick(); }), 0);
    update();
}

// Each fade of the mirrored maze starts 2 to 5 s after the one before began.
void RoundView::scheduleMirrorFade() {
    tweenGroup()->timer(kit::_random(kMirrorWaitMinMs, kMirrorWaitMaxMs), whileAlive([](BaseView& self) {
                            auto& round = static_cast<RoundView&>(self);
                            round.tweenGroup()->to(round.mirrored_, {.alpha = 1, .timeMs = kMirrorFadeMs});
                            round.tweenGroup()->to(round.mirrored_,
                                                   {.alpha = 0, .timeMs = kMirrorFadeMs, .delayMs = kMirrorFadeMs});
                            round.scheduleMirrorFade();
                        }));
}

void RoundView::update() {
    updateAvatars();
    updateGems();
}

void RoundView::updateAvatars() {
    if (avatars_.empty()) {
        // The maze runs the game's MAX_PLAYERS: a game that names more
        // players shows the first that fit and the player's own wherever it
        // stands, so a grown list costs what the maze can show.
        const auto most = Rivozadiravi2->getScenarioConfigValue("MAX_PLAYERS");
        const auto places =
            static_cast<std::size_t>(most.is_number() ? std::clamp(most.get<double>(), 1.0, 1000.0) : 1.0);
        std::size_t others = 0;
        // The avatars are keyed by the players' index, which the gems name
        // them by: a game that names an index again (the same players in
        // many teams, the player's own among them) draws it once.
        std::set<std::string> indices;
        for (const auto& user : Rivozadiravi2->getTeamUsersByPlace()) {
            if (!indices.insert(user->index).second) continue;
            if (!racerHasPlace(user->isMe, others, places, "pac-man: more players than the maze's")) continue;
            others += user->isMe ? 0 : 1;
            auto avatar = PlayerAvatar::create(tweenGroup(), user, user->isMe);
            avatar->view()->setScale(PlayerAvatar::kOwnScale, PlayerAvatar::kOwnScale);
            avatar->lastProgress = avatar->currentProgress = user->progress;
            // The progress it stands at is no lap of its own.
            user->oneRound = "1";
            track_->insert(avatar->view());
            place(*avatar, maze_.pointAt(user->progress));
            if (user->isMe) own_ = avatar;
            avatars_.push_back(std::move(avatar));
        }
    }
    for (const auto& avatar : avatars_) {
        const auto& user = *avatar->data;
        double added = user.oneRound == "0" ? kFullLap : 0;
        const double now = user.progress, last = avatar->lastProgress;
        added += now < last ? kFullLap - last + now : now - last;
        avatar->lastProgress = now;
        avatar->progressBuffer += added;
        avatar->update();
    }
}

void RoundView::updateGems() {
    if (gems_.empty()) {
        for (const auto& cell : maze_.gemCells()) {
            auto gem = Gem::create(tweenGroup(), Maze::gemPercent(cell.id));
            gem->view()->setPosition(cell.x, cell.y);
            track_->insert(gem->view());
            gems_.push_back(std::move(gem));
        }
        for (const auto& avatar : avatars_) avatar->view()->toFront();
        if (own_) own_->view()->toFront();
    }
    const auto& states = Rivozadiravi2->getCurrentCoinStates();
    if (!states) return;
    const double now = nowMs();
    for (std::size_t k = 0; k < states->size() && k < gems_.size(); ++k) {
        const auto& state = (*states)[k];
        auto& gem = *gems_[k];
        gem.userIndex = state.userIndex;
        gem.endTime = state.endTime;
        const double left = (state.endTime - now) / 1000;
        if (left > 0 && !gem.spawned && !gem.collected) gem.collect(left * 1000);
        else if (left > 0 && !gem.collected && own_ && gem.userIndex == own_->data->index) gem.mark(left * 1000);
        else if (left <= 0) gem.spawn();
    }
}

void RoundView::tick() {
    for (const auto& avatar : avatars_) move(*avatar);
}

void RoundView::move(PlayerAvatar& avatar) {
    if (avatar.progressBuffer > 0) {
        const double step = std::min(kStep, avatar.progressBuffer);
        avatar.progressBuffer -= step;
        avatar.currentProgress += step;
        const double position = std::fmod(avatar.currentProgress, kFullLap);
        const auto& point = maze_.pointAt(position);
        if (point.id != avatar.lastPoint) {
            checkGems(avatar, position);
            checkFreezes(avatar, position);
        }
        place(avatar, point);
        return;
    }
    if (&avatar == own_.get() && avatar.data->coins != avatar.data->ocoins) {
        // Caught up: the server's count holds again.
        avatar.data->coins = avatar.data->ocoins;
        statusBar_->update();
    }
}

void RoundView::checkGems(PlayerAvatar& avatar, double position) {
    const double now = nowMs();
    for (const auto& gem : gems_) {
        if (gem->userIndex != avatar.data->index || gem->collected) continue;
        const double left = (gem->endTime - now) / 1000;
        if (left < 0 || std::abs(gem->percent() - position) >= kReach) continue;
        if (&avatar == own_.get()) {
            avatar.data->coins += 1;
            statusBar_->update();
        }
        gem->collect(left * 1000);
    }
}

void RoundView::checkFreezes(const PlayerAvatar& avatar, double position) {
    for (const auto& other : avatars_) {
        if (other->data->frozenBy != avatar.data->index) continue;
        if (std::abs(other->data->progress - position) < kReach) other->checkOvertaken();
    }
}

void RoundView::place(PlayerAvatar& avatar, const TrackPoint& point) {
    avatar.lastPoint = point.id;
    avatar.view()->setPosition(point.x, point.y);
}

}  // namespace pacman
