#include "src/view/league/views/ranking.h"

#include <optional>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/ScreenKinds.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/data/vo/league/UnusedLeagueRecords.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/ui/components/RankingRow.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

// The header row stands clear under the overlay's title plate (its lower
// edge 110 units above the view's centre), the column heads under it.
constexpr double kListWidth = 330, kListX = 50, kListTop = -62, kHeaderY = -96;
constexpr double kAvatarFrameScale = 0.8;
constexpr double kColumns[] = {-148, -110, -30, 60, 125};  // rank, bonus, player, level, points
// The widest a rank, a bonus and the points are drawn: a six-digit German
// amount ("185.000") stays clear of its neighbours.
constexpr double kRankWidth = 30, kBonusWidth = 40, kPointsWidth = 60;

std::string rankingUpper(const std::string& slug) { return kit::Utils::toUpper(kit::S_(slug)); }

}  // namespace

void LeagueRankingView::init() {
    makeView();
    engine::screenkinds::tag(view_, "view-module", kModule);
    auto& group = *view_;
    const auto status = leagueManager->getLegacyUserStatus();
    const int division = status ? static_cast<int>(status->division) : 1;
    leaguetab::text(group, rankingUpper("league.league") + " |", 13, "ffffff", 0, kHeaderY, "right");
    leaguetab::text(group, rankingUpper("league.division_" + std::to_string(division)), 13,
                    LeagueManager::getDivisionHexColor(division), 6, kHeaderY, "left");
    auto myRank = kit::_newGrp();
    kit::_newImg(myRank, "league/btn_myrank");
    leaguetab::text(*myRank, rankingUpper("league.my_ranking"), 10, "ffffff", 0, 0);
    auto button = kit::TouchGroupButton::create(myRank, [self = this, live = liveness()] {
        if (isLive(live)) self->loadContent(true);
    });
    button->view()->setName("league.ranking.mine");
    button->view()->setPosition(150, kHeaderY);
    view_->insert(button->view());

    auto banner = kit::_newGrp(view_);
    banner->setPosition(-190, 0);
    kit::_newImg(banner, "league/banner_bg");
    kit::_newImg(banner, "league/badge" + std::to_string(division))->setY(-50);
    leaguetab::text(*banner, rankingUpper("league.top"), 10, "ffffff", 0, -10);
    leaguetab::text(*banner, "100", 18, "ffffff", 0, 8);
    const struct {
        const char* icon;
        const char* text;
        const char* colour;
    } legend[] = {{"league/ico_crown", "league.champion", "ffffff"},
                  {"league/ico_up", "league.promoted", "30d16d"},
                  {"league/ico_down", "league.relegated", "e7257d"}};
    double y = 34;
    for (const auto& line : legend) {
        kit::_newImg(banner, line.icon)->setPosition(-30, y);
        leaguetab::text(*banner, kit::S_(line.text), 9, line.colour, -20, y, "left");
        y += 16;
    }
    const char* heads[] = {"league.rank", "league.bonus", "league.ranking_player", "league.level",
                           "league.league_points"};
    for (std::size_t k = 0; k < std::size(heads); ++k)
        leaguetab::text(group, kit::S_(heads[k]), 9, "ffffff", kListX + kColumns[k], kListTop - 12);
    loadContent(false);
}

void LeagueRankingView::loadContent(bool myRanking) {
    if (!view_) return;
    dropList();
    if (!spinner_) {
        spinner_ = kit::_newImg(view_, "common/loading");
        spinner_->setName("league.ranking.spinner");
        spinner_->setX(kListX);
        tweens().to(spinner_, {.rotation = 360, .timeMs = 1000, .iterations = 0});
    }
    leagueManager->loadRanking(myRanking, [self = this, live = liveness(), myRanking](const LeagueRankingVO* ranking) {
        if (!isLive(live)) return;
        if (self->spinner_) {
            self->tweens().cancel(self->spinner_);
            self->spinner_->removeSelf();
            self->spinner_.reset();
        }
        // A failed ranking leaves the list area empty.
        if (ranking) self->build(*ranking, myRanking);
    });
}

void LeagueRankingView::build(const LeagueRankingVO& ranking, bool myRanking) {
    // Two loads in flight answer twice: the later answer's list stands alone.
    dropList();
    list_ = engine::widgets::ScrollView::create(
        view_.get(), {.x = kListX, .y = kListTop + kListHeight / 2, .width = kListWidth, .height = kListHeight,
                      .horizontalLocked = true, .scrollBar = false});
    list_->setName("league.ranking.list");
    entries_ = ranking.getRanking();
    rows_.assign(entries_.size(), nullptr);
    me_ = ranking::idText(dataManager->userField("userId"));
    std::optional<double> ownY;
    for (std::size_t i = 0; i < entries_.size() && !me_.empty(); ++i) {
        if (entries_[i].userId != me_) continue;
        ownY = rowY(i);
        break;
    }
    list_->setScrollHeight(kRowStep * static_cast<double>(entries_.size()));
    reachSet_ = false;
    // Only the rows near the frame are made, each with its avatar, so a long
    // ranking fetches the pictures of the rows a player can reach.
    window_ = engine::widgets::RowWindow::create(list_, {.around = 2 * kListHeight,
                                                         .show = [this](std::size_t i) { makeRow(i); },
                                                         .hide = [this](std::size_t i) {
                                                             avatars_->hideRow(i);
                                                             if (rows_[i]) rows_[i]->removeSelf();
                                                             rows_[i].reset();
                                                         }});
    avatars_ = kit::RowPictures::forWindow(window_);
    // The player's row to the middle, unless it already stands in the upper half.
    if (myRanking && ownY && *ownY > kListHeight / 2) {
        list_->scrollToPosition({.y = -(*ownY - kListHeight / 2), .timeMs = 0});
    }
    window_->setRows(engine::widgets::evenRows(entries_.size(), 0, kRowStep, kRowStep));
}

double LeagueRankingView::rowY(std::size_t index) { return kRowStep / 2 + kRowStep * static_cast<double>(index); }

void LeagueRankingView::dropList() {
    if (window_) window_->clear();
    window_.reset();
    if (avatars_) avatars_->destroy();
    avatars_.reset();
    if (list_) list_->removeSelf();
    list_.reset();
    rows_.clear();
    entries_.clear();
}

void LeagueRankingView::makeRow(std::size_t index) {
    const auto& entry = entries_[index];
    const auto status = leagueManager->getLegacyUserStatus();
    const int division = status ? static_cast<int>(status->division) : 1;
    const bool own = !me_.empty() && entry.userId == me_;
    auto row = kit::_newGrp();
    row->setName(own ? "league.ranking.row.own" : "league.ranking.row");
    row->setPosition(kListWidth / 2, rowY(index));
    kit::_newImg(row, own ? "league/rowbg_on" : "league/rowbg_off");
    // A row stands centred in the list, which is centred under the column
    // heads: its columns take the heads' offsets.
    const double cx = 0;
    // The ranking holds the state as a number, which names none of the
    // three icons: the rank then stands centred.
    kit::Utils::scaleText(*leaguetab::text(*row, kit::Utils::formatNumber(entry.rank), 11, "ffffff", cx + kColumns[0], 0),
                          kRankWidth);
    kit::Utils::scaleText(*leaguetab::text(*row, kit::Utils::formatNumber2(entry.bonus), 10, "ffffff", cx + kColumns[1], 0),
                          kBonusWidth);
    auto avatar = kit::_newGrp(row);
    if (engine::setMask(*avatar, "assets/masks/player_img_mask.png")) engine::setMaskScale(*avatar, 0.165, 0.165);
    avatar->setX(cx + kColumns[2] - 30);
    avatars_->showRow(
        index, avatar,
        {.url = entry.avatarUrl.empty() ? std::string() : ranking::avatarAddress(nlohmann::json::object({{"avatar", entry.avatarUrl}})),
         .placeholder = "common/friends_facebook", .width = 22, .height = 22});
    // The frame keeps inside the row's plate, which is 32 high, and leaves
    // the name a gap to its right.
    auto frame = kit::_newImg(row, "league/frame_ranking_" + std::to_string(division));
    frame->setX(cx + kColumns[2] - 30);
    frame->setScale(kAvatarFrameScale, kAvatarFrameScale);
    leaguetab::text(*row, ranking::shownName(entry.name), 10, "ffffff", cx + kColumns[2] - 10, 0, "left");
    kit::_newImg(row, "league/row_star")->setX(cx + kColumns[3]);
    leaguetab::text(*row, kit::Utils::formatNumber(entry.level), 9, "ffffff", cx + kColumns[3], 0);
    if (entry.score > 0) {
        auto points = leaguetab::text(*row, kit::Utils::formatNumber2(entry.score), 10, "a68e4e", cx + kColumns[4], 0);
        points->group()->setName("league.ranking.points");
        kit::Utils::scaleText(*points, kPointsWidth);
    }
    list_->insert(row);
    rows_[index] = row;
    // The list ends where the last row's box ends, as it would measured with
    // every row made.
    if (!reachSet_) {
        reachSet_ = true;
        list_->setScrollHeight(rowY(entries_.size() - 1) + row->height() / 2);
    }
}

void LeagueRankingView::destroy() {
    dropList();
    LeagueTabView::destroy();
}
