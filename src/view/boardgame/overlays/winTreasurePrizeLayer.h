#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/boardgame/BoardPiece.h"

class AnimatedCoinStackLayer;

// The end of a stage: the stage's finish rewards, the chips counting up on
// the shared coin stack and the other rewards dropping in as icons. The
// layer closes, callback first, when the stack has reached the wallet.
class WinTreasurePrizeLayer : public BoardPiece {
public:
    static constexpr std::int64_t kFirstDropMs = 1500, kDropGapMs = 1000;
    static constexpr double kIconGap = 100;

    struct Params {
        std::string theme;
        nlohmann::json priceData = nlohmann::json::array();
        std::function<void()> callback = {};
    };
    static std::shared_ptr<WinTreasurePrizeLayer> create(Params params);
    // The amount of the last chips entry, 0 without one.
    static double chipsValue(const nlohmann::json& rewards);

    void destroy() override;

    const std::shared_ptr<AnimatedCoinStackLayer>& coinStack() const { return stack_; }
    const std::vector<std::shared_ptr<engine::Group>>& iconGroups() const { return icons_; }

private:
    using BoardPiece::BoardPiece;
    void build();
    void addIcon(const nlohmann::json& reward, std::size_t index, std::size_t count, engine::Group& header);

    Params params_;
    std::shared_ptr<AnimatedCoinStackLayer> stack_;
    std::vector<std::shared_ptr<engine::Group>> icons_;
    std::vector<std::shared_ptr<BoardPiece>> pieces_;
};
