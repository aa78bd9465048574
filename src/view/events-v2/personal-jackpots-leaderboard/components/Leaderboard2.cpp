#include "src/view/events-v2/personal-jackpots-leaderboard/components/Leaderboard2.h"

#include <algorithm>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace pjpleaderboard {

namespace {

constexpr std::size_t kShown = 6;
constexpr double kUserHeight = 37, kRowHeight = 30, kListGoalHeight = 29, kSlotStep = 30, kSlotTop = -43.5;
constexpr double kStickyY = -45.5, kColumnX = 13, kBoardWidth = 200, kBoardHeight = 150;

bool isCurrentGoal(const PJPLeaderboardRow& row) {
    return row.type == "goal" && row.goal && row.goal->state == PJPLeaderBoardManagerClass::GOAL_STATE::CURRENT;
}

std::string priced(const std::string& amountText) {
    return PJPManager->formatPrice(amountText, PJPManager->data ? PJPManager->data->symbol : PJPRecord{}.symbol);
}

// The player's picture; the placeholder stays for an address the address rule refuses.
void addAvatar(engine::Group& row, const std::string& url, double size, double x) {
    auto avatar = kit::RemoteSourceImage::create({.url = url, .placeholder = "common/friends_facebook", .width = size, .height = size});
    avatar->getDisplayGroup()->setX(x);
    avatar->getDisplayGroup()->setName("pjpleaderboard.avatar");
    row.insert(avatar->getDisplayGroup());
}

std::shared_ptr<engine::Group> rowOf(const PJPLeaderboardRow& row, double& height) {
    auto group = kit::_newGrp();
    if (row.type == "goal" && row.goal) {
        const bool finished = row.goal->state == PJPLeaderBoardManagerClass::GOAL_STATE::FINISHED;
        height = finished ? kRowHeight : kListGoalHeight;
        group->setName(std::string(finished ? "pjpleaderboard.goal.finished." : "pjpleaderboard.goal.") +
                       std::to_string(row.goal->level));
        kit::_newImg(group, finished ? "pjpleague/line" : "pjpleague/indicator_bonus_integrated");
        pjpscreen::text(group.get(), finished ? kit::S_("pjpleaderboard.won") : row.goal->amountText, 10, 0);
        return group;
    }
    height = kRowHeight;
    group->setName("pjpleaderboard.user." + row.id);
    kit::_newImg(group, "pjpleague/line")->setY(kRowHeight / 2);
    addAvatar(*group, row.avatarUrl, 22, -75);
    pjpscreen::text(group.get(), std::to_string(row.rank) + ". " + row.name, 10, -6);
    pjpscreen::text(group.get(), priced(row.amountText), 10, 7);
    return group;
}

}  // namespace

Window windowOf(const std::vector<PJPLeaderboardRow>& users, std::optional<std::size_t> player) {
    Window w;
    const std::size_t n = users.size();
    w.count = std::min(n, kShown);
    if (player && n > kShown) {
        const std::size_t p = *player + 1;
        if (p <= 3) {
            w.first = 0;
        } else if (p <= n - 3) {
            w.first = p - 4;
        } else {
            w.first = n - kShown;
        }
    }
    if (player) {
        w.place = *player - w.first + 1;
        w.slot = static_cast<double>(*w.place - 1) * kSlotStep + kSlotTop;
    }
    if (w.count == 0) return w;
    if (isCurrentGoal(users[w.first])) {
        w.pinned = true;
    } else if (w.place && *w.place > 1) {
        bool currentAbove = false;
        for (std::size_t i = 1; i + 1 < *w.place; ++i) currentAbove = currentAbove || isCurrentGoal(users[w.first + i]);
        w.pinned = !currentAbove;
    }
    return w;
}

std::shared_ptr<Leaderboard2> Leaderboard2::create(const std::shared_ptr<TweenGroup>& parentTween) {
    std::shared_ptr<Leaderboard2> board(new Leaderboard2());
    board->tween_ = parentTween ? parentTween->createSubTweenGroup() : TweenGroup::create();
    // The board shows its window only: rows beyond it are clipped.
    board->view_ = engine::Container::create(nullptr, kBoardWidth, kBoardHeight);
    board->view_->setName("pjpleaderboard.list");
    kit::_newImg(board->view_, "pjpleague/blur_bottom")->setY(60);
    board->topGradient_ = kit::_newImg(board->view_, "pjpleague/blur_top");
    board->topGradient_->setY(-54);
    std::weak_ptr<Leaderboard2> weak = board;
    board->listener_ = PJPLeaderBoardManager->dispatcher.addEventListener(
        PJPLeaderBoardManagerClass::EVENT::UPDATE, [weak](const engine::NamedEvent&) {
            if (auto self = weak.lock()) self->rebuild();
        });
    board->rebuild();
    return board;
}

Leaderboard2::~Leaderboard2() {
    if (PJPLeaderBoardManager.exists()) PJPLeaderBoardManager->dispatcher.removeEventListener(listener_);
    if (tween_) tween_->cancelAll();
}

void Leaderboard2::rebuild() {
    if (rows_) rows_->removeSelf();
    rows_ = kit::_newGrp(view_);
    rows_->setX(kColumnX);
    const auto& manager = *PJPLeaderBoardManager;
    if (!manager.data) return;
    const auto& users = manager.data->users;
    const PJPLeaderboardRow* me = manager.getPlayer();
    std::optional<std::size_t> player;
    if (me) player = static_cast<std::size_t>(me - users.data());
    const Window w = windowOf(users, player);
    if (me && !ownRow_) {
        ownRow_ = kit::_newGrp(view_);
        ownRow_->setName("pjpleaderboard.own");
        kit::_newImg(ownRow_, "pjpleague/indicator_avatar");
        addAvatar(*ownRow_, me->avatarUrl, 30, 70);
        pjpscreen::text(ownRow_.get(), me->name, 11, -7);
        ownAmount_ = pjpscreen::text(ownRow_.get(), priced(me->amountText), 11, 7);
        ownAmount_->group()->setName("pjpleaderboard.own.amount");
        ownRank_ = pjpscreen::text(ownRow_.get(), "1.", 11, 0);
        ownRank_->group()->setX(-70);
        ownRank_->group()->setName("pjpleaderboard.own.rank");
    }
    if (me && ownAmount_) ownAmount_->setText(priced(me->amountText));
    // A rank of 0 counts as first.
    if (me && ownRank_) ownRank_->setText(std::to_string(std::max(me->rank, 1)) + ".");
    if (ownRow_) {
        ownRow_->setY(w.slot);
        ownRow_->toFront();
    }
    double offset = 0, playerCentre = 0;
    for (std::size_t i = 0; i < w.count; ++i) {
        const auto& row = users[w.first + i];
        if (player && w.first + i == *player) {
            playerCentre = offset + kUserHeight / 2;
            offset += kUserHeight;
            continue;
        }
        if (i == 0 && isCurrentGoal(row)) {
            offset += kListGoalHeight;
            continue;
        }
        double height = kRowHeight;
        auto group = rowOf(row, height);
        group->setY(offset + height / 2);
        rows_->insert(group);
        offset += height;
    }
    // The gap of the player's row stands on the player's slot.
    rows_->setY(player ? w.slot - playerCentre : kSlotTop - kRowHeight / 2);
    const PJPLeaderboardGoal* current = manager.getCurrentGoal();
    if (w.pinned && current) {
        auto sticky = kit::_newGrp(rows_);
        sticky->setName("pjpleaderboard.goal.sticky");
        sticky->setY(kStickyY - rows_->y());
        kit::_newImg(sticky, "pjpleague/indicator_bonus_sticky");
        pjpscreen::text(sticky.get(), priced(current->amountText), 10, 0);
    }
    topGradient_->setVisible(!(w.pinned && current));
    lastMove_ = 0;
    if (me) {
        const int rank = me->rank;
        if (rank != lastRank_) animateRank(rank < lastRank_ ? 1 : -1);
        lastRank_ = rank;
    }
}

void Leaderboard2::animateRank(int direction) {
    lastMove_ = direction;
    auto rows = rows_;
    const double y = rows->y();
    tween_->to(rows, {.y = y + 50 * direction, .timeMs = 1000, .onComplete = [weak = std::weak_ptr<engine::Group>(rows), y](auto&&...) {
                          if (auto r = weak.lock()) r->setY(y);
                      }});
    if (ownRow_) kit::Anim::hover(ownRow_);
}

}  // namespace pjpleaderboard
