#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/storemanager/PurchaseTypes.h"

struct LoyaltyTargetPoints {
    double from = 0;
    double to = 0;
};

struct LoyaltyMonthlyPoints {
    double current = 0;
    double to = 0;
    bool reached = false;
};

// The player's loyalty rank (0, no rank, to 8), points and monthly goal as
// the heartbeat delivers them; the benefits of every rank from
// "loyalty/allDetails"; the server's loyalty layers, held until the casino
// start releases them; the monthly surprise and the monthly offer; and the
// one opener of every loyalty overlay.
class LoyaltyManager {
public:
    LoyaltyManager();
    ~LoyaltyManager();

    static constexpr const char* kOverlay = "src.view.loyalty.overlay";
    static constexpr const char* kOfferOverlay = "src.view.loyalty.offerOverlay";
    static constexpr const char* kGiftOverlay = "src.view.loyalty.giftOverlay";
    static constexpr const char* kMonthlyGiftOverlay = "src.view.loyalty.monthlyGiftOverlay";
    // The server's layers held or queued at once: more offers than a player
    // goes through in one sitting.
    static constexpr std::size_t kMostServerLayers = 10;
    static constexpr const char* kStatusUpOverlay = "src.view.loyalty.statusUpOverlay";
    static constexpr const char* kPack = "loyalty";
    static constexpr const char* kMonthlySurprise = "monthly-surprise";
    // So spelled by the server.
    static constexpr const char* kMonthlyOffer = "montly-offer";
    static constexpr const char* kStateNone = "NONE";
    static constexpr const char* kStateStart = "START";
    static constexpr const char* kStateEnd = "END";
    static constexpr const char* kStateProgress = "PROGRESS";

    // --- Rank and benefit questions ------------------------------------------
    // The status record's level; 0 without one.
    int getCurrentRank() const;
    static int getRankLenght();
    static int getBenefitLenght();
    // The rank's name in asset and text keys; "none" outside 1 to 8.
    static std::string getLoyaltyRankName(int rank);
    // The same for a number or numeric text.
    static std::string getLoyaltyRankName(const nlohmann::json& rank);
    static int getLoyaltyIdByRankName(const std::string& rankName);
    // "" for any other name.
    static std::string getLoyaltyColorByRankName(const std::string& rankName);
    static std::string getLoyaltyRankBorderByNr(int rank);
    static std::string getBenefitNameById(int id);
    static int getBenefitIdByName(const std::string& name);
    static std::string getBenefitValueType(int id);
    // The rank's row of the details; null before they arrived or without it.
    nlohmann::json getBenefitDataByRankName(const std::string& rankName) const;
    // The row's value of benefit 1..7; the empty text "" without a row or
    // for any other benefit number.
    nlohmann::json getBenefitValueByRankAndName(const std::string& rankName, int benefit) const;
    nlohmann::json getBenefitValueByRankAndId(int rank, int benefit) const;
    double getPoints() const;
    // From the points towards the next rank's points (the top rank's own at
    // the top); {0, 0} without a status record, to 0 without the details.
    LoyaltyTargetPoints getTargetPoints() const;
    LoyaltyMonthlyPoints getMontlyPoints() const;
    std::string getProgressViewState() const;
    double getLoyaltyPointsPerLevel() const;
    bool hasAllDetailsData() const;
    bool hasLevelDetailsData() const;
    bool hasLoyaltyOffer() const;
    // Null without one.
    const nlohmann::json& getLoyaltyOfferData() const;
    // The amount of the last goods entry of that type; 0 without one.
    static double getChipAmountFromGoods(const nlohmann::json& goods);
    static double getLoyaltyAmountFromGoods(const nlohmann::json& goods);

    // --- From the heartbeat and the socket, in the heartbeat's order ----------
    void setLevelDetailsData(const nlohmann::json& record);
    void setLoyaltyLevelUpPoints(const nlohmann::json& points);
    void openLoyaltyLayerByServer(const nlohmann::json& data, const nlohmann::json& type);
    void setGifting(const nlohmann::json& surprise);
    void refreshLoyaltyOffer(const nlohmann::json& offer);
    void openStateUpOverlay(const nlohmann::json& rankState);

    // --- Casino start and logout ---------------------------------------------
    void resetRewards();
    // Loads the details once; onDone at once when they are held.
    void checkLoyaltyData(std::function<void()> onDone = {}, std::function<void()> onError = {});
    void requestAllDetails(std::function<void()> onDone = {}, std::function<void()> onError = {});
    // False opens the held server layers in arrival order (an offer once the
    // store answered its product load) and empties the queue.
    void setBlockServerOffers(bool block);
    // Blocks and empties the server layers and forgets the player's surprise
    // and points per level-up.
    void reset();
    bool serverLayersBlocked() const;
    std::size_t queuedServerLayers() const;

    // --- Overlays and actions ------------------------------------------------
    void showOverlay(std::function<void()> hideCallback = {});
    // With "leagueloyalty" on, once the pack "loyalty" and the details are
    // there: queued behind an open overlay, or replacing it.
    void showOverlayByName(const std::string& name, const nlohmann::json& params, bool isQueued = false,
                           std::function<void()> hideCallback = {});
    void openOfferOverlay(const nlohmann::json& params);
    void openGiftOverlay(const nlohmann::json& surprise);
    // onDone gets the answer's loyaltyClaim; onFailure runs for an error or
    // an answer without it, so a gift overlay need not wait.
    void requestClaimReward(std::function<void(const nlohmann::json&)> onDone,
                            std::function<void()> onFailure = {});
    void purchaseOffer(const std::string& storeProductId, const std::optional<std::string>& backendProductId,
                       PurchaseCallback onPurchaseFinished = {});

    // A present tag is replaced.
    void addUpdateListener(const std::string& tag, std::function<void()> callback);
    void removeUpdateListener(const std::string& tag);
    void notify();

private:
    struct State;
    // Whether a server layer is new: one like a layer taken since the loyalty
    // screens were last idle, or one beyond kMostServerLayers, is dropped (logged).
    bool takeServerLayer(const nlohmann::json& data, const std::string& type);
    void openServerLayer(const nlohmann::json& data, const std::string& type);
    void openReadyLayers();
    void storeDetails(const nlohmann::json& list);

    std::unique_ptr<State> state_;
};

extern engine::Global<LoyaltyManager> loyaltyManager;
