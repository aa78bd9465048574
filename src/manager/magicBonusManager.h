#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// The magic bonus: a chip bonus the server grants again after a waiting
// time. The heartbeat hands over the latest record; the bottom bar's button
// shows the wait and collects (directly, or through the wheel when
// "magicbonuswheelv3" is on); the casino start opens the wheel when due.
//
// Collecting stops the heartbeat timer for the time of the "bonus" request;
// the completion restarts it and sends one heartbeat at once, whose reply
// brings the next record. Answers arriving after a logout are dropped.
class MagicBonusManager {
public:
    static constexpr const char* kWheelOverlay = "src.view.magic-bonus-wheel.overlay";
    static constexpr const char* kRateBox = "src.view.ratebox.overlay";
    static constexpr const char* kCollectedEvent = "magicbonus_collected";

    using Listener = std::function<void(const nlohmann::json& record)>;
    using CollectCallback = std::function<void(bool collected)>;

    // Ignores null; otherwise sets the record's `nextBookIn` to server time
    // plus its `nextBook` seconds (0 when unset), keeps the record whole and
    // tells the listeners.
    void setBonus(const nlohmann::json& bonusData);
    // The held record; null while none is held.
    const nlohmann::json& getBonus() const { return *bonus_; }
    bool hasBonus() const;
    // The logout: the record is one player's bonus.
    void clear();

    // Whether the due time has come; then also marks the record bookable and
    // tells the listeners (on every call that finds it due). False without a
    // record.
    bool checkNextBookable();
    // The `bookable` flag of the bonus record; false without one.
    bool isBookable() const;
    bool isV3FeatureEnabled() const;  // the feature "magicbonuswheelv3"

    double getFullAmount() const;                   // `amount`, 0 without
    const nlohmann::json& getWinAmountDetails() const;  // `detail`, null without
    const nlohmann::json& getFields() const;            // `allFields`, null without
    struct WinnerField {
        std::optional<double> amount;  // the amount on the server's field
        std::string field;             // the field's number as text
    };
    WinnerField getWinnerFieldData() const;

    // A listener is called at once when a record is held. Keyed by tag: a
    // second add under one tag replaces the first.
    void addListener(const std::string& tag, Listener fn);
    void removeListener(const std::string& tag);
    void notify(const nlohmann::json& record);

    // Opens the wheel when the bonus is due and has fields; the wheel's hide
    // callback collects it and then calls onComplete(collected). When no
    // wheel opens (not due, no fields, refused or failed), onComplete(false)
    // runs at once, so no caller waits for a wheel that never shows.
    void showWheel(CollectCallback onComplete);
    void showWheel(std::function<void()> onComplete);
    // collect, then callback, the wallet, the heartbeat and the rate box.
    void collectWheel(CollectCallback callback);
    // "bonus" {type "magicwheel"} with the heartbeat timer stopped. Success
    // notes the wallets and reports true, then the analytics event; an error
    // reports false and restarts the heartbeat timer.
    void collect(CollectCallback onCollectCallback);
    // The collected wallet, unless the wallet changed since the answer came.
    void updateWallet();
    // The heartbeat timer again, and one heartbeat now.
    void complete();
    // Queues the rate box when its schedule says so (not in the tutorial,
    // not in the Zentrix edition on Android).
    void showRateBoxIfDue();

    int wheelsShown = 0;

private:
    JsonBox bonus_;
    std::map<std::string, Listener> listeners_;
    std::optional<std::int64_t> walletBuffer_, newWallet_;
};

extern engine::Global<MagicBonusManager> magicBonusManager;
