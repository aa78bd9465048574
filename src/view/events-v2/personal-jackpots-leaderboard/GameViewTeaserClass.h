#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewBaseClass.h"

class GameViewFeatureLoaderClass;
class TeaserClassRegistry;
namespace pjpleaderboard {
class GameView;
}

// The leaderboard beside the running slot: nothing with the personal
// jackpot off; else the background, the pack "pjpleague" (with its loader
// while it installs), the status, then the panel. A failed step is tried
// again at the next showing.
class GameViewTeaserPJPLeaderboard : public GameViewBaseClass {
public:
    static constexpr const char* kFolder = "personal-jackpots-leaderboard";
    // The line shown when the ranking could not be loaded.
    static constexpr const char* kRefused = "pjpleaderboard.refused";

    using GameViewBaseClass::GameViewBaseClass;
    void inView(bool state) override;
    void destroy() override;
    const std::shared_ptr<pjpleaderboard::GameView>& panel() const { return panel_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void onPackReady(bool success);
    void showPanel();
    void showRefused();

    std::shared_ptr<GameViewFeatureLoaderClass> loader_;
    std::shared_ptr<pjpleaderboard::GameView> panel_;
};

void registerPJPLeaderboardTeasers(TeaserClassRegistry& teasers);
