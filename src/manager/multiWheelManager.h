#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "utils/JsonBox.h"

// The multiplier wheel ("upsale-wheel"): a paid wheel the server offers,
// tied to a chip amount and an offer product. The manager holds at most
// one wheel record (from the push "mwheel" and the replies of
// "multiplierWheel/get", "/activate" and "/claim"), maps its multipliers
// onto the twelve fields, opens the wheel screen, buys through the store
// and tells one listener (the open screen) about every record it takes.
// The server decides everything; the device never sets a status itself.
// What it starts for a player (refresh, purchase checks, the delayed
// opening out of a slot) ends with the login session; the logout forgets
// the record.
class MultiWheelManager {
public:
    static constexpr const char* kOverlay = "src.view.upsalewheel.overlay";
    // The screen of the wheel is also registered under this path.
    static constexpr const char* kWheelScreen = "src.view.multiwheel.overlay";
    static constexpr int kFieldCount = 12;
    static constexpr std::int64_t kRefreshMs = 2000, kFirstCheckMs = 5000, kCheckMs = 2000;
    static constexpr std::int64_t kOutOfSlotMs = 2500, kStillInSlotMs = 1500;

    struct STATUS {
        static constexpr const char* NEW = "NEW";
        static constexpr const char* BOUGHT = "BOUGHT";
        static constexpr const char* USED = "USED";
        static constexpr const char* CLAIMED = "CLAIMED";
    };

    bool isFeatureEnabled() const;

    // --- The record ------------------------------------------------------------
    // Offers a record (the rules of taking one are in the source); with
    // disableShowWheel a taken record does not open the screen.
    void updateWheelData(const nlohmann::json& payload, bool disableShowWheel = false);
    // Forgets the held record (the screen closes; a handed-over one follows).
    void removeCurrentWheelInfo();
    // The logout: the record is one player's bought wheel and cart id.
    void reset();
    bool hasMultiWheelData() const;
    const nlohmann::json& currentRecord() const { return *record_; }
    // The record's status, "CLAIMED" without one.
    std::string getStatus() const;
    bool isClaimed() const { return getStatus() == STATUS::CLAIMED; }
    bool haveToBuy() const { return getStatus() == STATUS::NEW; }
    bool canSpin() const { return getStatus() == STATUS::BOUGHT; }
    bool canCollectReward() const { return getStatus() == STATUS::USED; }
    double getChipAmount() const;
    double getLoyaltyPoints() const;
    std::string getShoppingCardId() const;
    std::string getPricePoint() const;  // "" for none
    double getSpinWinMulti() const;
    static const std::vector<std::string>& getMultiWheelValues();
    const std::vector<double>& getMultiplierValues() const { return multiplierValues_; }
    std::optional<double> getMinMultiplierValue() const;
    std::optional<double> getMaxMultiplierValue() const;
    // The largest multiplier / 100 x amount, shown before the spin.
    double getMaxWinChance() const;
    // (multiplier x 0.01 + 1) x amount: the win adds the amount once more.
    double getWinAmount() const;
    std::string getShopId() const;
    std::string getSpinBuyPrice() const;
    // Maps the record's multipliers onto the fields' types, in field order.
    static std::vector<double> mapMultipliers(const nlohmann::json& multipliers);

    // --- Actions -----------------------------------------------------------------
    // Opens the wheel screen for the held record (the argument changes nothing).
    void showMultiWheelOverlay(bool showNotification = false);
    bool isOverlayProcessing() const { return processing_; }
    // "multiplierWheel/get" when the feature is on; callback after a success.
    void getSpinsFromServerInfo(std::function<void()> callback = {});
    // Buys the held "NEW" wheel; callback(result) once when the purchase
    // ended (-1: not booked). A "BOUGHT" wheel finishes at once; any other
    // status does nothing.
    void purchaseSpin(std::function<void(std::optional<int> result)> callback);
    void spinWheel();
    void claimSpinReward(std::function<void()> callback = {});
    void autoRefresh();
    // The one update listener; an empty one removes it.
    void setUpdateCallback(std::function<void()> fn) { listener_ = std::move(fn); }
    // Whether a wheel screen is the current overlay (under either path).
    static bool isWheelOnScreen();

    // Asks so far (tests read these).
    int spinRequests = 0;
    int showRequests = 0;

private:
    JsonBox record_;
    std::vector<double> multiplierValues_;
    std::function<void()> listener_;
    bool processing_ = false;
    engine::Handle refresh_;

    void applyReply(const nlohmann::json& reply);
    void openScreen();
    void openOutOfSlot(std::int64_t delayMs);
};

extern engine::Global<MultiWheelManager> multiWheelManager;
