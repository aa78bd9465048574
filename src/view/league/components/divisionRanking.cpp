/*
 * Computes the position of all rows and zone markers of a ranking in one pass, then builds the
 * display group for a single piece on request. The constructor fixes the list of pieces, the total
 * height and the player's row; make() reads these and changes none of them, so pieces can be made
 * in any order and more than once.
 */
#include "src/view/league/components/divisionRanking.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/components/RankingRow.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/TextKit.h"

namespace leaguev2 {
namespace {

constexpr const char* kRankingContext = "league division";
constexpr const char* kMarkerGreen = "30d16d";
constexpr const char* kMarkerPink = "F1037D";

std::shared_ptr<engine::Group> zoneMarker(bool promotion) {
    auto marker = kit::_newGrp();
    marker->setName(promotion ? "league.marker.promotion" : "league.marker.relegation");
    kit::_newImg(marker, promotion ? "leaguev2/promotion_zone_border" : "leaguev2/relegation_zone_border");
    kit::Utils::createTextOption(
        marker.get(), {.text = kit::Utils::toUpper(kit::S_(promotion ? "league.promotion_zone" : "league.relegation_zone")),
                       .size = 11, .font = UiManager::getBoldFont(), .color = promotion ? kMarkerGreen : kMarkerPink,
                       .maxWidth = 180});
    kit::_newImg(marker, promotion ? "leaguev2/promotion_icon_big" : "leaguev2/relegation_icon_big")->setX(110);
    return marker;
}

}  // namespace

// Anything but an array becomes an empty list, which gives no pieces, a height of 0 and no player
// row.
DivisionRanking::DivisionRanking(nlohmann::json users, const nlohmann::json& details, const std::string& me)
    : users_(users.is_array() ? std::move(users) : nlohmann::json::array()), me_(me) {
    const double promotionRank = engine::json::getNumber(details, "promotionRank", 0, kRankingContext);
    // A promotion rank of 0, or none at all, means that there is no promotion zone to mark.
    const bool hasPromotion = promotionRank > 0;
    const bool hasRelegation = engine::json::has(details, "relegationRank");
    const double relegationRank = engine::json::getNumber(details, "relegationRank", 0, kRankingContext);
    // Every row has the same background: one measured stands for all.
    double rowHeight = kRowHeight;
    // Builds the first row just to measure it and lets it go again. The constant is the lower
    // limit, so a smaller measurement cannot make rows overlap.
    if (!users_.empty()) rowHeight = std::max(kRowHeight, rankRowHeight(rankRow(users_[0], columns_, false).view));
    pieces_.reserve(users_.size());
    double position = 0;
    for (std::size_t i = 0; i < users_.size(); ++i) {
        const nlohmann::json& user = users_[i];
        const double rank = engine::json::getNumber(user, "rank", 0, kRankingContext);
        // The promotion marker goes before the first row outside the zone, the relegation marker
        // before the first row inside it. With promotion rank 3, relegation rank 5, five players
        // and rows of 44: rows at 0, 47 and 94, marker at 141, row at 181, marker at 228, row at
        // 268, height 315. The match is exact, so a list without that rank gets no marker.
        if (hasPromotion && rank == promotionRank + 1 && rank > 1) {
            pieces_.push_back({Kind::PromotionMarker, i, position, kMarkerHeight});
            position += kMarkerHeight;
            marker_ = true;
        }
        if (hasRelegation && rank == relegationRank) {
            pieces_.push_back({Kind::RelegationMarker, i, position, kMarkerHeight});
            position += kMarkerHeight;
            marker_ = true;
        }
        // Taken after the markers have moved the position on, and from the first matching entry.
        if (!playerCentre_ && own(user)) playerCentre_ = position + rowHeight / 2;
        pieces_.push_back({Kind::Row, i, position, rowHeight});
        position += rowHeight + kRowGap;
    }
    height_ = position;
}

bool DivisionRanking::own(const nlohmann::json& user) const {
    // An empty id for the player matches no row, even if an entry's id text is empty too.
    return !me_.empty() && ranking::idText(engine::json::field(user, "userId")) == me_;
}

// Takes an index into pieces(), not into the players, since markers count as well; an index past
// the end throws std::out_of_range. The caller has to insert the returned group.
std::shared_ptr<engine::Group> DivisionRanking::make(std::size_t i, kit::RowPictures* pictures) const {
    const Piece& piece = pieces_.at(i);
    std::shared_ptr<engine::Group> made;
    if (piece.kind == Kind::Row) {
        auto row = rankRow(users_[piece.user], columns_, own(users_[piece.user]));
        // Pictures are filed under the piece's index, the same number the caller used to ask for
        // the row.
        if (pictures) pictures->showRow(i, row.avatarSlot, std::move(row.avatar));
        made = row.view;
    } else {
        made = zoneMarker(piece.kind == Kind::PromotionMarker);
    }
    made->setY(piece.top + piece.height / 2);
    return made;
}

}  // namespace leaguev2
