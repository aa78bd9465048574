#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "utils/JsonBox.h"

namespace engine::platform {
class WebView;
}
class VaultOverlayLink;

// The bank vault event: its record (tiles, raffles, Plus), the progress of
// the collectable items, the event's service calls and progress pushes, the
// pseudo events of raffle days, the live-show check and the Plus purchase.
// Every vault screen reads it. What it holds of a player is dropped at
// logout; the socket listener, the live-show check and the event settings
// stay for the app's life.
class BankVaultManager {
public:
    static constexpr const char* kOverlay = "src.view.events-v2.bank-vault.vaultOverlay";
    static constexpr const char* kHelpOverlay = "src.view.events-v2.bank-vault.helpOverlay";
    static constexpr const char* kLiveShowBanner = "src.view.events-v2.bank-vault.components.liveShowNotification";
    static constexpr std::int64_t kCheckPeriodMs = 30000;
    static constexpr std::int64_t kCollectBlockMs = 500;

    // A collect's answer: ok true with the answer's data, false with the
    // error answer (null after an HTTP 500), or no ok at all when nothing
    // could be collected.
    using CollectCallback = std::function<void(std::optional<bool> ok, const nlohmann::json& data)>;
    struct RewardTexts {
        std::string basic;  // without Plus
        std::string plus;   // with Plus
    };
    struct RaffleDay {
        std::string day;    // "%d"
        std::string month;  // "%b"
        JsonBox id;
    };

    BankVaultManager();
    ~BankVaultManager();

    // --- Start, service calls, push and listeners ---------------------------
    void init(const nlohmann::json& outputData);
    void getInitialData(std::function<void()> callback = {});
    void getBEProgress();
    void callBETilesSeen();
    void callBECollectWin();
    void callTileCollect(std::optional<int> position, CollectCallback callback);
    void callBECollect(const std::vector<int>& ids, CollectCallback callback);
    void handleWebSocketResponse(const nlohmann::json& message);
    void addUpdateListener(const std::string& key, std::function<void()> fn);
    void removeUpdateListener(const std::string& key);
    void notify();
    // The logout: the player's tiles, raffles, progress and Plus go; the
    // next init loads them again.
    void reset();

    // --- Tiles, rewards and progress ----------------------------------------
    const nlohmann::json& getTileRewards() const;
    const nlohmann::json* getTileReward(int position) const;
    const nlohmann::json* getTileRewardByPosition(int position) const { return getTileReward(position); }
    std::string getTileRewardName(int position) const;
    RewardTexts getTileRewardTexts(int position) const;
    std::string getTileRewardImagePath(int position) const;
    static std::string rewardKey(const nlohmann::json& reward);
    std::string getRewardName(const nlohmann::json& reward) const;
    RewardTexts getRewardTexts(const nlohmann::json& reward) const;
    std::string getRewardImagePath(const nlohmann::json& reward) const;
    // A tile reward's count ("collectableItems", "collectableAmount",
    // "collectableAmountNew") as its tile shows it: a whole number within
    // what a tile can show (new items: what can fly), else 0. A tap and a
    // lock read the same numbers, so a tile shown full is one that collects.
    static int tileCount(const nlohmann::json& reward, std::string_view key);
    // Full: it needs items and holds at least as many.
    bool isRewardCollectable(const nlohmann::json* reward) const;
    bool isTileRewardLocked(int position, bool beforeCollect) const;
    bool isTlleRewardsComplete() const;
    const nlohmann::json& getPlusSummary() const;
    double getItemProgress() const;
    double getItemCount() const;
    double getItemLimit() const;

    // --- Raffles --------------------------------------------------------------
    const nlohmann::json& getRaffles() const { return *raffles_; }
    const nlohmann::json* getRaffleDataById(const nlohmann::json& id) const;
    std::vector<RaffleDay> getRaffleDays() const;
    RaffleDay getRaffleDay(const nlohmann::json& raffle) const;
    // Null without raffles.
    nlohmann::json getActualRaffleId() const;
    // 1 to 5; 0 for an unknown raffle.
    int getDayType(const nlohmann::json& raffleId) const;
    bool isRaffleNow() const;
    bool isRaffleLaterToday() const;
    bool isRaffleWin() const { return raffleWin_; }
    std::string getTodayRaffleTimeString() const;
    std::optional<std::string> getArchiveVideoURL(const nlohmann::json& raffleId) const;
    std::optional<std::string> getLiveRafffleURL() const;

    // --- Event, overlay, Plus, web views and live show ------------------------
    bool isPrizeVersion() const;
    std::string getEventEndDateString() const;
    static std::string getTheme() { return "wiesnzauber"; }
    static std::string getThemePath() { return "bankvault" + getTheme(); }
    nlohmann::json getEventConfig() const;
    void showVaultOverlay(const std::string& section = {});
    // The help alone, once the event's pack is in (fetched first when it
    // never was), so its pictures are the pack's.
    void showHelpOverlay();
    void setVaultOverlay(std::weak_ptr<VaultOverlayLink> overlay) { vaultOverlay_ = std::move(overlay); }
    std::shared_ptr<VaultOverlayLink> getVaultOverlay() const { return vaultOverlay_.lock(); }
    bool isPlusActive() const { return plusActive_; }
    // The store id of the Plus product; none without a price.
    std::optional<std::string> plusStoreProductId() const;
    void loadPlusProduct(std::function<void()> callback = {});
    std::optional<std::string> getPlusPrice() const;
    void buyPlusFeature(std::function<void()> callback);
    void registerWebView(const std::shared_ptr<engine::platform::WebView>& view);
    void removeAllWebViewsFromList() { webViews_.clear(); }
    void hideAllWebViews();
    void showAllWebViews();
    std::size_t registeredWebViews();
    void checkForRaffleNotification();
    void showNotification();

private:
    JsonBox eventData_;
    JsonBox tiles_;
    JsonBox raffles_;
    JsonBox plusShopItem_;
    struct Progress {
        std::optional<double> limit, amount, percent;
    } progress_;
    bool plusActive_ = false;
    bool raffleWin_ = false;
    bool inited_ = false;
    bool playerLoaded_ = false;  // the record and progress were asked for this login
    std::weak_ptr<VaultOverlayLink> vaultOverlay_;
    std::map<std::string, std::function<void()>> listeners_;
    std::vector<std::weak_ptr<engine::platform::WebView>> webViews_;
    double collectBlockedUntil_ = 0;
    engine::Handle checkTimer_{};
    int lastDayType_ = 0;
    JsonBox lastRaffleId_;
    std::optional<std::int64_t> lastAnnouncedStart_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void loadPlayer();
    void copyProgress(const nlohmann::json& data);
    void onLiveShowCheck();
    const nlohmann::json* actualRaffle() const;
    void dropRemovedWebViews();
};

extern engine::Global<BankVaultManager> bankVaultManager;
