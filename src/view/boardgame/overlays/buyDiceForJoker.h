#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/boardgame/BoardPiece.h"

// The exchange of jokers for dice: one row per package of the board's
// exchange table with its price. A pay button sends one request and the
// layer takes no pay tap until its reply, so jokers are never spent twice;
// a refusal for too few jokers opens the joker bail-out, which closes the
// board.
class BuyDiceForJoker : public BoardPiece {
public:
    static constexpr const char* kService = "boardgames/jokerAddDices";
    static constexpr const char* kBailout = "src.view.joker.bailout";

    struct Params {
        std::string boardTheme;
        std::function<void(int count)> callBack = {};
    };
    // Null while another purchase layer is open.
    static std::shared_ptr<BuyDiceForJoker> create(Params params);

    struct Package {
        std::string amount;  // the exchange key
        double price = 0;
    };
    const std::vector<Package>& packages() const { return packages_; }
    void pay(std::size_t row);
    bool isPaying() const { return paying_; }

private:
    using BoardPiece::BoardPiece;
    void build();

    Params params_;
    std::vector<Package> packages_;
    bool paying_ = false;
};
