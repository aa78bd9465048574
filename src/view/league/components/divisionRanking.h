#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/league/components/rankRow.h"

namespace kit {
class RowPictures;
}

// The ranking of the player's division as a run of pieces (a row per
// player and the zone markers between them), laid out at once from the
// server's list and made one piece at a time, so a division of any size
// costs what its shown rows cost.
namespace leaguev2 {

class DivisionRanking {
public:
    enum class Kind { Row, PromotionMarker, RelegationMarker };
    struct Piece {
        Kind kind;
        std::size_t user;  // the entry of the server's list (rows)
        double top, height;  // from the ranking's top
    };
    static constexpr double kMarkerHeight = 40, kRowGap = 3, kRowHeight = 44;

    // `users` is the server's list, kept; rows below it are ranked by their
    // "rank" against the division's promotion and relegation places.
    DivisionRanking(nlohmann::json users, const nlohmann::json& details, const std::string& me);

    const std::vector<Piece>& pieces() const { return pieces_; }
    // From the ranking's top to its last piece's end (the gap after it included).
    double height() const { return height_; }
    bool hasMarker() const { return marker_; }
    // The centre of the player's row from the ranking's top; none without it.
    std::optional<double> playerCentre() const { return playerCentre_; }

    // Makes piece i, its centre at its place from the ranking's top; a row's
    // avatar goes to `pictures` (null: the placeholder stays).
    std::shared_ptr<engine::Group> make(std::size_t i, kit::RowPictures* pictures) const;

private:
    nlohmann::json users_;
    std::string me_;
    Columns columns_;
    std::vector<Piece> pieces_;
    double height_ = 0;
    bool marker_ = false;
    std::optional<double> playerCentre_;

    bool own(const nlohmann::json& user) const;
};

}  // namespace leaguev2
