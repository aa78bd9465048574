#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/uimanager/Overlay.h"
#include "utils/JsonBox.h"

// The slot jackpot wheel and the jackpot bet choice before a slot game.
//
// The wheel: the heartbeat, a push or a collect answer hands over the
// player's jackpot-wheel record; a record in state "NEW" or "COLLECTABLE"
// opens the wheel overlay once (shown or queued). The record is one
// player's: a logout clears it.
//
// The bet choice: the game start hands its continuation to showBetOverlay,
// which opens a game session ("play" without a bet) and queues a bet
// overlay for the session's suggested bet sizes. The overlay calls the
// continuation with the chosen bet, or nothing when it is closed, so the
// game does not start.
class JackpotWheelManager {
public:
    static constexpr const char* kWheelOverlay = "src.view.jackpotwheel.overlay";
    static constexpr const char* kInfoOverlay = "src.view.jackpotwheel.info-overlay";
    static constexpr const char* kBetOverlay = "src.view.jackpotwheel.bet-overlay";
    static constexpr const char* kJokerBetOverlay = "src.view.jackpotwheel.bet-overlay-joker";
    // The extra of a bet overlay's parameters that carries the continuation.
    static constexpr const char* kOnCallback = "onCallback";

    struct JACKPOT_STATE {
        static constexpr const char* NEW = "NEW";
        static constexpr const char* COLLECTABLE = "COLLECTABLE";
        static constexpr const char* COLLECTED = "COLLECTED";
    };

    using BetCallback = std::function<void(std::optional<double> bet)>;
    using Listener = std::function<void(const nlohmann::json& record)>;

    // The feature "jackpot_wheel".
    bool isFeatureEnabled() const;

    // --- The jackpot wheel -------------------------------------------------
    // Keeps the record (nothing while the feature is off or the record is
    // null), opens the wheel when asked and the record is valid, then tells
    // every listener.
    void updateJackpotData(const nlohmann::json& record, bool showOverlay = true);
    const nlohmann::json& jackpotData() const { return *record_; }
    bool isJackpotDataValid() const;
    // Opens or queues the wheel for the current record, unless it is
    // already shown or waiting.
    void showWheelOverlay();
    void addUpdateListener(const std::string& tag, Listener callback);
    void removeUpdateListener(const std::string& tag);
    void callListener();
    // "jackpot-wheel/collect": takes the answer's record in without opening
    // the wheel, sets the wallet, fires the change notification, then
    // onComplete. An error calls onError (when given).
    void collectJackpot(const nlohmann::json& gameId, std::function<void()> onComplete,
                        std::function<void()> onError = {});

    // --- The bet choice ------------------------------------------------------
    bool isBetLayerAvailable() const;
    // Calls onCallback() at once when the choice is not offered; else
    // opens the session and queues the bet overlay. A failed "play" alerts
    // and calls onInitFail when given; onCallback is then never called.
    void showBetOverlay(const std::string& slotSlug, BetCallback onCallback, std::function<void()> onInitFail = {});
    // "playJokerJackpot": on an accepted answer stores the new joker state
    // on the game's first jackpot when the purchase was made, and calls
    // onComplete(bought). An error calls only onFailed, with the answer, so
    // the screen that asked takes taps again.
    void buyJokerJackpotSpins(const std::string& gameSlug, std::function<void(bool bought)> onComplete,
                              std::function<void(const nlohmann::json& reply)> onFailed = {});

    // --- The winners list ------------------------------------------------------
    // "jackpot/score" for the game, then the winners overlay (shown or queued).
    void showInfoLayer(const std::string& slug);

    // The logout: the last player's wheel must not open for the next one.
    void reset();

    // --- Records ---------------------------------------------------------------
    static nlohmann::json jackpotServerWheelDataVo();
    static nlohmann::json jackpotServerScoreRowData();
    // The bet overlay's parameters: {gameSessionData} and the continuation.
    static OverlayParams betOverlayDataVo(const nlohmann::json& gameSession, BetCallback onCallback);
    static nlohmann::json infoOverlayDataVo(const nlohmann::json& gameData, const nlohmann::json& scoreList,
                                            const nlohmann::json& gameSession);
    // Whether the session's first jackpot is a joker jackpot.
    static bool isJokerJackpot(const nlohmann::json& gameSession);
    // The session's suggested bet sizes that are numbers, in the server's
    // order; one that is no chip amount above zero is left out (logged).
    static std::vector<double> suggestedBetSizes(const nlohmann::json& gameSession);

private:
    JsonBox record_;
    std::map<std::string, Listener> listeners_;

    void onSession(const nlohmann::json& session, BetCallback onCallback);
};

extern engine::Global<JackpotWheelManager> jackpotWheelManager;
