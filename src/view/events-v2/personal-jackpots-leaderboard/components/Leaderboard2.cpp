/*
 * Draws the ranking as a window of at most six rows around the player and animates changes of
 * rank. windowOf() picks the rows, the player's slot and whether the current goal is pinned on
 * top; rebuild() turns that into display groups on each UPDATE event. The player's own row is made
 * once and kept, while the other rows are thrown away and built anew with a gap where it stands.
 * When the rank differs from the last one, rebuild() ends in animateRank(), whose blur images are
 * reused from run to run.
 */
#include "src/view/events-v2/personal-jackpots-leaderboard/components/Leaderboard2.h"

#include <algorithm>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/components/GoalRows.h"

namespace pjpleaderboard {

namespace {

// Most entries the window takes in, the player and the goals included.
constexpr std::size_t kShown = 6;
// The player's row is taller than the others, yet slots are a plain 30 apart; rebuild() makes up
// for the difference by shifting the whole row group.
constexpr double kUserHeight = 37, kRowHeight = 30, kSlotStep = 30, kSlotTop = -43.5;
constexpr double kStickyY = -45.5, kColumnX = 13, kBoardWidth = 110, kBoardHeight = 150;
// Within the panel's 110: a row's avatar at its left edge, its place beside
// it, the separator under the whole width (rows stand kColumnX right of the
// centre line).
constexpr double kRowAvatarX = -54, kRowRankX = -32, kRowLineX = -kColumnX, kOwnAvatarX = -31,
                 kOwnTextX = 10;
// The player's own row is 37 high: its ring in the upper part and the place
// label under it, both inside the row and clear of its plate's round end,
// the label a margin above the plate's lower rim.
constexpr double kOwnAvatarY = -7.5, kOwnRankY = 7.5, kOwnRankSize = 9, kOwnPictureSize = 46;

// The goal is checked before its state is read, since a row may carry the type without the data.
bool isCurrentGoal(const PJPLeaderboardRow& row) {
    return row.type == "goal" && row.goal && row.goal->state == PJPLeaderBoardManagerClass::GOAL_STATE::CURRENT;
}

// The player's picture; the placeholder stays for an address the address rule refuses.
engine::Group& addAvatar(engine::Group& row, const std::string& url, double size, double x) {
    auto avatar = kit::RemoteSourceImage::create({.url = url, .placeholder = "common/friends_facebook", .width = size, .height = size});
    avatar->getDisplayGroup()->setX(x);
    avatar->getDisplayGroup()->setName("pjpleaderboard.avatar");
    row.insert(avatar->getDisplayGroup());
    // The row holds the group from the insert on, so the reference is good for as long as the row
    // keeps it.
    return *avatar->getDisplayGroup();
}

// Also serves a row of type "goal" that carries no goal data, as rebuild() sends everything else
// here.
std::shared_ptr<engine::Group> userRow(const PJPLeaderboardRow& row) {
    auto group = kit::_newGrp();
    group->setName("pjpleaderboard.user." + row.id);
    kit::_newImg(group, "pjpleague/line")->setPosition(kRowLineX, kRowHeight / 2);
    kit::_newImg(group, "pjpleague/avatar_small")->setX(kRowAvatarX);
    // Round inside its ring: the player mask at 0.12 leaves a circle 16.8 wide.
    auto& picture = addAvatar(*group, row.avatarUrl, 22, kRowAvatarX);
    if (engine::setMask(picture, "assets/masks/player_img_mask.png")) engine::setMaskScale(picture, 0.12, 0.12);
    pjpscreen::text(group.get(), kit::Utils::placeFormat(row.rank), 10, 0)->group()->setX(kRowRankX);
    pjpscreen::text(group.get(), row.name, 10, -6);
    pjpscreen::text(group.get(), pjpscreen::priced(row.amountText), 10, 7);
    return group;
}

}  // namespace

// Chooses the visible part of the ranking. With 10 rows and the player at index 5, p is 6: not
// among the first three and not beyond 10 - 3, so first is 2. The player then has place 4 and slot
// 3 * 30 - 43.5 = 46.5.
Window windowOf(const std::vector<PJPLeaderboardRow>& users, std::optional<std::size_t> player) {
    Window w;
    const std::size_t n = users.size();
    w.count = std::min(n, kShown);
    // Up to six rows fit whole, and without a player there is nothing to centre on; in both cases
    // the window keeps its default start.
    if (player && n > kShown) {
        const std::size_t p = *player + 1;
        if (p <= 3) {
            w.first = 0;
        } else if (p <= n - 3) {
            // p is at least 4 here, so the unsigned subtraction cannot wrap. The player lands on
            // place 4 with three rows above.
            w.first = p - 4;
        } else {
            // Near the end the window stops at the last row and the player moves down inside it:
            // of 10 rows, p = 9 gives first 4 and place 5.
            w.first = n - kShown;
        }
    }
    if (player) {
        w.place = *player - w.first + 1;
        w.slot = static_cast<double>(*w.place - 1) * kSlotStep + kSlotTop;
    }
    // An empty ranking has no first row to look at below.
    if (w.count == 0) return w;
    // A current goal in the first visible row is replaced by the pinned one; rebuild() leaves its
    // place empty.
    if (isCurrentGoal(users[w.first])) {
        w.pinned = true;
    } else if (w.place && *w.place > 1) {
        bool currentAbove = false;
        // Looks at the rows strictly between the first one and the player: for place 4 these are i
        // = 1 and 2. A current goal found there is already in view above the player, so it is not
        // pinned as well.
        for (std::size_t i = 1; i + 1 < *w.place; ++i) currentAbove = currentAbove || isCurrentGoal(users[w.first + i]);
        w.pinned = !currentAbove;
    }
    return w;
}

std::shared_ptr<Leaderboard2> Leaderboard2::create(const std::shared_ptr<TweenGroup>& parentTween) {
    std::shared_ptr<Leaderboard2> board(new Leaderboard2());
    board->tween_ = pjpscreen::subTween(parentTween);
    // The board shows its window only: rows beyond it are clipped.
    board->view_ = engine::Container::create(nullptr, kBoardWidth, kBoardHeight);
    board->view_->setName("pjpleaderboard.list");
    // Each gradient lies over the rows at its edge of the window.
    board->bottomGradient_ = kit::_newImg(board->view_, "pjpleague/blur_bottom");
    // Positions are centres: a gradient 20 high goes to 75 - 10 = 65, which puts its lower edge on
    // the board's rim at 75.
    board->bottomGradient_->setY(kBoardHeight / 2 - board->bottomGradient_->height() / 2);
    board->topGradient_ = kit::_newImg(board->view_, "pjpleague/blur_top");
    board->topGradient_->setY(-kBoardHeight / 2 + board->topGradient_->height() / 2);
    // The manager's dispatcher keeps the listener, so a shared pointer here would keep the board
    // alive with it.
    std::weak_ptr<Leaderboard2> weak = board;
    board->listener_ = PJPLeaderBoardManager->dispatcher.addEventListener(
        PJPLeaderBoardManagerClass::EVENT::UPDATE, [weak](const engine::NamedEvent&) {
            if (auto self = weak.lock()) self->rebuild();
        });
    // Draws whatever data is already there instead of waiting for the next UPDATE.
    board->rebuild();
    return board;
}

// The manager may be gone first, hence exists(). Cancelling the tween group also ends the delayed
// arrows of a running animation.
Leaderboard2::~Leaderboard2() {
    if (PJPLeaderBoardManager.exists()) {
        PJPLeaderBoardManager->dispatcher.removeEventListener(listener_);
        PJPLeaderBoardManager->dispatcher.removeEventListener(increasedListener_);
    }
    if (tween_) tween_->cancelAll();
}

// Called by rebuild() the first time the data holds the player. Name and picture are set here
// only; amount, rank and position are refreshed by later rebuilds.
void Leaderboard2::createOwnRow(const PJPLeaderboardRow& me) {
    ownRow_ = kit::_newGrp(view_);
    ownRow_->setName("pjpleaderboard.own");
    kit::_newImg(ownRow_, "pjpleague/indicator_avatar");
    // The picture shows only inside its round frame, clear of the name.
    auto frame = kit::_newImg(ownRow_, "pjpleague/avatar_cut");
    frame->setPosition(kOwnAvatarX, kOwnAvatarY);
    auto window = engine::Container::create(ownRow_.get(), frame->width(), frame->height());
    window->setPosition(kOwnAvatarX, kOwnAvatarY);
    auto& picture = addAvatar(*window, me.avatarUrl, kOwnPictureSize, 0);
    // The whole picture, shrunk into the ring; the pack brings no cut mask of
    // its own: the round player mask, as wide as the picture.
    const double fit = frame->width() / kOwnPictureSize;
    // A frame 23 wide gives 23 / 46 = 0.5.
    picture.setScale(fit, fit);
    if (engine::setMask(picture, "assets/masks/player_img_mask.png")) {
        // The lower bound of 1 keeps a mask without a width from causing a division by zero. A
        // mask 92 wide would get 46 / 92 = 0.5.
        const double scale = kOwnPictureSize / std::max(1.0, engine::mask(picture)->naturalWidth);
        engine::setMaskScale(picture, scale, scale);
    }
    // The picture's window was inserted after the frame and would otherwise cover the ring.
    frame->toFront();
    pjpscreen::text(ownRow_.get(), me.name, 11, -7)->group()->setX(kOwnTextX);
    ownAmount_ = pjpscreen::text(ownRow_.get(), pjpscreen::priced(me.amountText), 11, 7);
    ownAmount_->group()->setX(kOwnTextX);
    ownAmount_->group()->setName("pjpleaderboard.own.amount");
    ownRank_ = pjpscreen::text(ownRow_.get(), "1.", kOwnRankSize, kOwnRankY);
    ownRank_->group()->setX(kOwnAvatarX);
    ownRank_->group()->setName("pjpleaderboard.own.rank");
    std::weak_ptr<Leaderboard2> weak = weak_from_this();
    // The amount follows the player's row between rebuilds.
    increasedListener_ = PJPLeaderBoardManager->dispatcher.addEventListener(
        PJPLeaderBoardManagerClass::EVENT::INCREASED, [weak](const engine::NamedEvent&) {
            auto self = weak.lock();
            const PJPLeaderboardRow* player = PJPLeaderBoardManager->getPlayer();
            // The board may be gone, or the player may no longer be in the ranking.
            if (!self || !player) return;
            const std::string shown = pjpscreen::priced(player->amountText);
            // An unchanged amount is not set again.
            if (self->ownAmount_->text() != shown) self->ownAmount_->setText(shown);
        });
}

void Leaderboard2::setOwnRank(int rank) {
    // A rank of 0 counts as first.
    rank = std::max(rank, 1);
    // Rebuilds come with each update; without this check the rank would be counted up again each
    // time.
    if (rank == placeShown_) return;
    // A rank shown before is counted over to the new one within a second. The first one has
    // nothing to count from and is set directly.
    if (placeShown_ > 0) {
        kit::Utils::showScore2(ownRank_, rank, placeShown_, 1000, {.suffix = "."});
    } else {
        ownRank_->setText(std::to_string(rank) + ".");
    }
    placeShown_ = rank;
}

// Rebuilds all rows from the manager's data. The own row survives, so its rank can count from the
// old value to the new.
void Leaderboard2::rebuild() {
    // Dropping the goal rows runs their destructors, which take their progress listeners off the
    // dispatcher.
    goalRows_.clear();
    if (rows_) rows_->removeSelf();
    rows_ = kit::_newGrp(view_);
    rows_->setX(kColumnX);
    // The rows stand under the edge gradients (the own row, in front of all, stays clear).
    bottomGradient_->toFront();
    topGradient_->toFront();
    const auto& manager = *PJPLeaderBoardManager;
    // Without data the board stays empty, the old rows being already gone.
    if (!manager.data) return;
    const auto& users = manager.data->users;
    const PJPLeaderboardRow* me = manager.getPlayer();
    std::optional<std::size_t> player;
    // Pointer arithmetic gives the index, which holds only as long as getPlayer() points into this
    // same users vector.
    if (me) player = static_cast<std::size_t>(me - users.data());
    const Window w = windowOf(users, player);
    if (me && !ownRow_) createOwnRow(*me);
    if (me) ownAmount_->setText(pjpscreen::priced(me->amountText));
    if (ownRow_) {
        ownRow_->setY(w.slot);
        ownRow_->toFront();
        kit::Anim::hover(ownRank_->group());
    }
    // offset is the top of the next row and playerCentre the middle of the player's gap. With
    // three player rows above, the gap starts at 90 and its centre is 90 + 18.5 = 108.5. For slot
    // 46.5 the group then moves to -62, and the gap's centre falls on the own row.
    double offset = 0, playerCentre = 0;
    for (std::size_t i = 0; i < w.count; ++i) {
        const auto& row = users[w.first + i];
        // Nothing is drawn for the player here; the space is left for the own row, which stands
        // outside this group.
        if (player && w.first + i == *player) {
            setOwnRank(row.rank);
            playerCentre = offset + kUserHeight / 2;
            offset += kUserHeight;
            continue;
        }
        // The pinned row shows this goal, so only its height is kept free.
        if (i == 0 && isCurrentGoal(row)) {
            offset += kGoalListHeight;
            continue;
        }
        std::shared_ptr<engine::Group> group;
        double height = kRowHeight;
        if (row.type == "goal" && row.goal) {
            if (row.goal->state == PJPLeaderBoardManagerClass::GOAL_STATE::FINISHED) {
                group = finishedGoalRow(*row.goal);
                height = kFinishedGoalHeight;
            } else {
                auto goalRow = GoalRow::create(*row.goal, false);
                // The display tree holds just the view. Without this entry the GoalRow would be
                // destroyed at once and its bar would stop following the progress.
                goalRows_.push_back(goalRow);
                group = goalRow->view();
                group->setName("pjpleaderboard.goal." + std::to_string(row.goal->level));
                height = kGoalListHeight;
            }
        } else {
            group = userRow(row);
        }
        group->setY(offset + height / 2);
        rows_->insert(group);
        offset += height;
    }
    // The gap of the player's row stands on the player's slot.
    rows_->setY(player ? w.slot - playerCentre : kSlotTop - kRowHeight / 2);
    const PJPLeaderboardGoal* current = manager.getCurrentGoal();
    if (w.pinned && current) {
        auto sticky = GoalRow::create(*current, true);
        goalRows_.push_back(sticky);
        sticky->view()->setName("pjpleaderboard.goal.sticky");
        // The pinned row is a child of the shifted group, so the shift is taken out again: with
        // the group at -62 its y is 16.5, which comes to -45.5 on the board. As a child it also
        // moves along in animateRank().
        sticky->view()->setY(kStickyY - rows_->y());
        rows_->insert(sticky->view());
    }
    // The gradient lies in front of the rows and would veil the pinned goal.
    topGradient_->setVisible(!(w.pinned && current));
    // Stays 0 unless animateRank() below records a move.
    lastMove_ = 0;
    if (me) {
        const int rank = me->rank;
        // A smaller number is a better rank: from 5 to 3 the direction is 1, from 3 to 5 it is -1.
        if (rank != lastRank_) animateRank(rank < lastRank_ ? 1 : -1, w.slot);
        lastRank_ = rank;
    }
}

// Ends a sweep, whether it has run out or a new one cuts it short. With none running it does
// nothing.
void Leaderboard2::endBlur() {
    if (!blur_) return;
    tween_->cancel(blur_);
    // The images are kept for the next run: parked off the board, not removed.
    if (!blurStore_) blurStore_ = kit::_newGrp();
    for (const auto& image : blurImages_) {
        // The images are used again, so a tween left running would pull at them during the next
        // sweep.
        tween_->cancel(image);
        image->setVisible(false);
        blurStore_->insert(image);
    }
    blur_->removeSelf();
    blur_.reset();
}

// Plays a rank change: 1 for a rise, where the rows slide down past the player, and -1 for a fall,
// where they slide up.
void Leaderboard2::animateRank(int direction, double slot) {
    lastMove_ = direction;
    endBlur();
    auto rows = rows_;
    const double y = rows->y();
    // The rows glide 50 away within a second and then jump back to their place. The blur, which
    // fades only from 1400 ms on, lies over the jump. The weak pointer covers a rebuild that has
    // replaced the group meanwhile.
    tween_->to(rows, {.y = y + 50 * direction, .timeMs = 1000, .onComplete = [weak = std::weak_ptr<engine::Group>(rows), y](auto&&...) {
                          if (auto r = weak.lock()) r->setY(y);
                      }});
    // A blurred sweep over the rows in the direction of the move.
    blur_ = kit::_newGrp(view_);
    blur_->setName("pjpleaderboard.blur");
    blur_->setAlpha(0);
    if (blurImages_.empty()) {
        for (int i = 0; i < 2; ++i) blurImages_.push_back(kit::_newImg("pjpleague/blurbg"));
    }
    const double imageHeight = std::max(blurImages_[0]->height(), 1.0);
    for (std::size_t i = 0; i < blurImages_.size(); ++i) {
        const auto& image = blurImages_[i];
        blur_->insert(image);
        image->setVisible(true);
        image->setYScale(1);
        // The second image starts one height behind the first. At a height of 100 and direction 1
        // they go from 0 and -100 to 100 and 0, so the second ends where the first began.
        image->setY(i == 0 ? 0 : -imageHeight * direction);
        tween_->to(image, {.yScale = 2, .timeMs = 600});
        tween_->to(image, {.y = image->y() + imageHeight * direction, .timeMs = 1500, .easing = engine::easing::inOutQuad});
        // Stretched during the first 600 ms and back to normal from 900 to 1500, just as the
        // movement ends.
        tween_->to(image, {.yScale = 1, .timeMs = 600, .delayMs = 900});
        kit::Anim::fadeInFlash(image, 0.5);
    }
    kit::_newImg(blur_, "pjpleague/blur_top")->setY(-54);
    std::weak_ptr<Leaderboard2> weak = weak_from_this();
    tween_->to(blur_, {.alpha = 1, .timeMs = 200});
    // The fade-out runs from 1400 to 1500 ms, and its end clears the sweep together with the
    // arrows, which are children of blur_.
    tween_->to(blur_, {.alpha = 0, .timeMs = 100, .delayMs = 1400, .onComplete = [weak](auto&&...) {
                           if (auto self = weak.lock()) self->endBlur();
                       }});
    // Four arrows rise from below the player's row (or hang from above it).
    for (int i = 0; i < 4; ++i) {
        const double scale = 0.4 + 0.1 * kit::_random(0, 4);
        const std::int64_t life = 100 * kit::_random(7, 12);
        // The arrows start at 0, 200, 400 and 600 ms, at x -30, 0, 30 and 60. By then the board
        // may be gone or the sweep over, so both are checked when the timer fires.
        tween_->timer(200 * i, [weak, i, scale, life, direction, slot] {
            auto self = weak.lock();
            if (!self || !self->blur_) return;
            auto arrow = kit::_newImg(self->blur_, "pjpleague/arrow_big2");
            arrow->setName("pjpleaderboard.arrow");
            arrow->setX(-30 + 30 * i);
            arrow->setAnchorY(direction == 1 ? 1 : 0);
            arrow->setY(slot + 15 * direction);
            // A fall turns the arrow upside down through a negative vertical scale.
            arrow->setScale(scale, scale * direction);
            // Multiplying the current scale keeps its sign: a turned arrow goes from -0.5 to -2.5
            // while it fades.
            self->tween_->to(arrow, {.alpha = 0, .yScale = arrow->yScale() * 5, .timeMs = life});
        });
    }
}

}  // namespace pjpleaderboard
