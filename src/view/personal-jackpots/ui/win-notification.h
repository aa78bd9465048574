#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

class BannerViewRegistry;

// The banner of another player's personal-jackpot win: the name, the
// numbers hit and the prize, for 10 s; it slides in from above the top edge.
class PJPWinNotification final : public CustomBanner {
public:
    static constexpr std::int64_t kShowMs = 10000;
    // The prize as the player reads it: money in the player's own price
    // format only when the player's own jackpot is in money, else the chips text.
    static std::string prizeText(const nlohmann::json& payload);
    // The winner's name as the banner shows it: "" for one no player should read.
    static std::string winnerName(const nlohmann::json& payload);

private:
    void build(Banner& banner) override;
    void place(Banner&) override {}
    void show(Banner& banner) override;
    std::int64_t stayMs(const Banner&) const override { return kShowMs; }
    bool builtAtOnce() const override { return true; }
    double topOffset() const override { return 5; }
    double startY() const override { return kHiddenY; }
};

void registerPJPWinNotification(BannerViewRegistry& registry);
