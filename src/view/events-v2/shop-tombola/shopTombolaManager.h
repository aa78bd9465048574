#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

namespace engine {
struct PlayOptions;
}

// The shop tombola: the raffle whose tickets come with shop purchases. It
// keeps the player's tickets and the draw's winner, reads the tombola's
// figures from its event, gives the event list its games-list teasers, takes
// the ticket and draw pushes, answers the shop and the tombola's screens and
// opens those screens once the tombola's pack is there. What it holds of a
// player is dropped at logout.
class ShopTombolaManager {
public:
    static constexpr const char* EVENT_TYPE = "BRIEFCASE";
    static constexpr const char* EVENT_REFRESH_DATA = "EVENT_REFRESH_DATA";
    static constexpr const char* NO_WINNER = "-1";
    static constexpr const char* kMyTicketsOverlay = "src.view.events-v2.shop-tombola.myTicketsOverlay";
    static constexpr const char* kInfoOverlay = "src.view.events-v2.shop-tombola.infoOverlay";
    static constexpr const char* kNewTicketOverlay = "src.view.events-v2.shop-tombola.newTicketOverlay";

    struct Lot {
        std::string lot;
        std::int64_t created = 0;
    };
    struct Winner {
        std::string userId = NO_WINNER;  // as text, so 42 and "42" are one player
        std::string lot;
        bool claimed = false;
    };
    struct Figures {
        std::string assetTheme = "10000";
        double winAmount = 10000;
        std::int64_t raffleDate = 1546387200;
        std::string minPurchase = "9.99";
        bool showLobbyTeaser = true;
        std::int64_t startEvent = 1545091200;
        std::int64_t endEvent = 1546300800;
    };
    struct LotMatrixEntry {
        std::string shopId;
        std::int64_t lotAmount = 0;
    };
    using Listener = std::function<void(const nlohmann::json& event)>;
    using ClaimCallback = std::function<void(bool accepted)>;

    ShopTombolaManager();
    ~ShopTombolaManager();

    // --- Data, figures and the event list -----------------------------------
    void init();
    void refreshData(std::function<void()> onComplete = {});
    // A "briefcase/userInit" reply replaces the held tickets and winner.
    void applyUserInit(const nlohmann::json& reply);
    void initConfig();
    // Its synthetic events: before the draw, after it, or none.
    nlohmann::json getEventTeaserConfig();
    bool teaserChanged() const { return teaserChanged_; }
    int teaserState() const { return lastTeaserState_; }
    const Figures& figures() const { return figures_; }

    // --- Pushes ---------------------------------------------------------------
    void updateLots(const nlohmann::json& lots);
    void showOverlayNewLots(const nlohmann::json& lots);

    // --- The shop --------------------------------------------------------------
    bool isFeatureEnabled() const { return true; }
    bool isTombolaDone() const;
    std::int64_t getLotAmountByShopId(const std::string& shopId) const;
    // The asset theme, or "" when it could not name a picture path.
    std::string getTheme() const;
    // The tickets each shop item earns (its "tombola_tickets"), filled from
    // the shop's items with the event's figures.
    void setShopLotMatrix(std::vector<LotMatrixEntry> entries) { shopLotMatrix_ = std::move(entries); }

    // --- The screens -----------------------------------------------------------
    bool hasData() const { return data_.has_value(); }
    int getLotAmount() const;
    int getAmount() const { return getLotAmount(); }
    // From 1; nothing out of range.
    std::optional<Lot> getLotByIndex(int index) const;
    std::string getWinnerLotNumber() const;
    bool isUserLooser() const;
    bool isPrizeBooked() const;
    // Claims the prize; the callback learns whether the server took it.
    void bookPrize(const std::string& email, const std::string& phone, ClaimCallback callback = {});
    std::string getWinAmountReadable() const;
    std::string getMinPurchase() const { return figures_.minPurchase; }
    std::string getEventStart() const;
    std::string getEventEnd() const;
    std::string getRaffleDate() const;
    std::string getRaffleTime() const;
    int getFinalDay(int minusDay = 0) const;
    bool isRaffleToday() const;
    // "shoptombola<theme>/": the pack's picture and sound folder.
    std::string getAssetTheme() const;
    void playSound(const std::string& name, std::int64_t delayMs, const engine::PlayOptions& options);
    void playSound(const std::string& name, std::int64_t delayMs = 0);

    // --- Openings --------------------------------------------------------------
    void showMyTicketsOverlay();
    // With openEventOnClose the my-tickets overlay opens again when it closes.
    void showInfoOverlay(bool openEventOnClose = false);
    bool isRequestPending() const { return showBlocker_; }

    // --- Listeners and logout ----------------------------------------------------
    void addListenerCallback(const std::string& tag, Listener callback);
    void removeListenerCallback(const std::string& tag);
    // The logout: tickets, winner, listeners and a pending opening go.
    void reset();

private:
    struct Data {
        std::vector<Lot> lots;
        Winner winner;
    };

    std::optional<Data> data_;
    Figures figures_;
    std::vector<LotMatrixEntry> shopLotMatrix_;
    int lastTeaserState_ = -1;
    bool teaserChanged_ = false;
    bool showBlocker_ = false;
    // The first tickets are on their way: every listed tombola event asks
    // for them, and one ask serves them all.
    bool initAsked_ = false;
    std::map<std::string, Listener> listeners_;

    void notifyListeners();
    // Runs onReady once the tombola's pack is there; a theme that cannot
    // name a pack opens nothing.
    void withPack(std::function<void()> onReady);
    std::string packName() const;
    bool themeIsSafe() const;
};

extern engine::Global<ShopTombolaManager> shopTombolaManager;
