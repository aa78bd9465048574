#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/gamemanager/GameLaunchLink.h"

class LoadingScreenGameIcon;

// The chain from a game start to the slot scene: the start guard, the
// game-start interstitial, the competitions' lobby choice, the lock badge
// and the unlock overlay, the jackpot bet choice, the service "play", the
// event minimum-bet notices, the offer block and the scene with the game's
// URL and its provider's parameters. Also the new URL after a bet choice,
// the restart after won free spins, and the loading icon between the tap
// and the loaded page.
class GameLaunch final : public GameLaunchLink {
public:
    static constexpr const char* kUnlockOverlay = "src.view.unlockGame.overlay";
    static constexpr std::int64_t kSceneDelayMs = 500;
    static constexpr std::int64_t kAfterMinBetMs = 300;
    static constexpr double kOfferBlockSeconds = 10;
    static constexpr std::int64_t kRestartSessionMs = 12000;
    static constexpr std::int64_t kRestartFreeSpinsMs = 3000;

    GameLaunch();
    ~GameLaunch() override;

    void startGame(const std::string& slug, const std::shared_ptr<LobbyItem>& icon) override;
    void requestNewGameURL(UrlReady onComplete, std::optional<double> bet) override;
    void restartGame() override;

    void showLoadingIcon(const nlohmann::json& game);
    const std::shared_ptr<LoadingScreenGameIcon>& getLoadingIcon() const { return loadingIcon_; }
    void resetLoadingIcon() { loadingIcon_.reset(); }
    void removeGameLoadingIcon();

    double lastEventMinBetShown() const { return lastMinBet_; }

private:
    struct Start;
    void afterInterstitial(const std::shared_ptr<Start>& start);
    void checkLocks(const std::shared_ptr<Start>& start);
    void play(const std::shared_ptr<Start>& start);
    void onSession(const std::shared_ptr<Start>& start, const std::string& url, const nlohmann::json& session);
    void spinRewardLayer(const std::shared_ptr<Start>& start);
    void openScene(const std::shared_ptr<Start>& start);
    // A launch that ends after the web layer was blocked lifts the block.
    void endWithoutScene(const std::string& why);

    std::optional<std::int64_t> stampSeconds_;
    std::shared_ptr<LoadingScreenGameIcon> loadingIcon_;
    double lastMinBet_ = -1;
};

extern engine::Global<GameLaunch> gameLaunch;
