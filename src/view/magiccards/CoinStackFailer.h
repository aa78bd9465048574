#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class CoinStack;

// Coins that miss a chip stack: each bounces off it to one side, spins away
// and vanishes. Its owner inserts the view above the stack it belongs to.
class CoinStackFailer : public std::enable_shared_from_this<CoinStackFailer> {
public:
    struct Params {
        std::shared_ptr<CoinStack> mainStack;
        int direction = 1;  // 1: off to the left, 2: to the right
        std::string assetPath = "common-v2/misc/coin";
    };

    static std::shared_ptr<CoinStackFailer> create(Params params);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void setBasePosition(double x, double y);
    // Throws a coin; false within 750 ms of the previous throw.
    bool raise();
    void destroy();

private:
    explicit CoinStackFailer(Params params);
    bool shown() const;

    Params params_;
    bool blocked_ = false;
    double baseY_ = 0;
    std::shared_ptr<engine::Group> view_;
};
