#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "src/view/factory/base-overlay.h"

class SlotReel;
namespace kit {
struct TextButton;
}

// The daily challenges' reward slot: three reels that always come to rest
// on the prize the server has drawn, either all three on it (first chance)
// or one reel picked by a slowing highlight (second chance). When they have
// stopped it collects the prize by itself, shows it on the win display and
// offers a collect button that closes it and sends a heartbeat.
class DailyChallengesSlotOverlay : public BaseOverlay {
public:
    static constexpr const char* kStop = "dailyslot.stop";
    static constexpr const char* kCollect = "dailyslot.collect";
    static constexpr const char* kWinDisplay = "dailyslot.win";
    static constexpr const char* kWinTitle = "dailyslot.win.title";
    static constexpr int kTargets[3] = {3, 5, 10};
    static constexpr double kReelStep = 110;

    struct Strips {
        std::vector<std::vector<std::string>> strips;  // left, middle, right
        std::vector<std::size_t> stops;
    };
    // The prize before each prize reel's last two symbols; the other reels
    // rest on their second-to-last symbol. prizeReel -1: every reel (first chance).
    static Strips makeStrips(const std::string& prize, std::vector<std::vector<std::string>> shuffled, int prizeReel);

    void init(const OverlayParams& params) override;
    void destroy() override;

    bool firstChance() const { return firstChance_; }
    int prizeReel() const { return prizeReel_; }
    bool collected() const { return collected_; }
    const std::vector<std::unique_ptr<SlotReel>>& reels() const { return reels_; }

private:
    void onReward(const nlohmann::json& reward);
    void build();
    void onReelStopped(SlotReel& reel);
    void stopTapped();
    void startPresentation();
    void presentFirstChance();
    void presentSecondChance();
    void walkStep(int reel, double startedMs);
    void collect();
    void onCollected(const nlohmann::json& reply);
    void showWin();
    void collectTapped();
    void slideOut(const std::shared_ptr<engine::DisplayObject>& object);

    nlohmann::json reward_;
    bool firstChance_ = true, collected_ = false, collectTaken_ = false, stopTaken_ = false;
    int prizeReel_ = -1;
    int stoppedCount_ = 0;
    std::vector<std::unique_ptr<SlotReel>> reels_;
    std::vector<std::shared_ptr<engine::Group>> markers_;
    std::shared_ptr<engine::Group> machine_, markerLine_;
    std::shared_ptr<engine::Group> stopButton_, collectButton_;
    engine::Handle frames_;
};

void registerDailyChallengesSlotOverlay(class OverlayRegistry& registry);
