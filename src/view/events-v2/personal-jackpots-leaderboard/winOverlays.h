#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/factory/base-overlay.h"

class CoinEffects;
class OverlayRegistry;

// The round's place and rewards; its button collects them once and closes.
class PJPRoundWinOverlay : public BaseOverlay {
public:
    static constexpr const char* kCollectButton = "pjpleaderboard.roundwin.collect";
    void init(const OverlayParams& params) override;

private:
    bool collected_ = false;
};

// A reached booking goal and the chips it won; nothing is collected here.
class PJPGoalWinOverlay : public BaseOverlay {
public:
    static constexpr const char* kButton = "pjpleaderboard.win.button";
    // The goal's amount: the price format for a money goal of a money
    // jackpot, else the amount text and the chips word.
    static std::string goalAmount(const nlohmann::json& goal);
    void init(const OverlayParams& params) override;
    void destroy() override;
    const std::shared_ptr<CoinEffects>& coins() const { return coins_; }

private:
    std::shared_ptr<CoinEffects> coins_;
};

void registerPJPLeaderboardOverlays(OverlayRegistry& registry);
