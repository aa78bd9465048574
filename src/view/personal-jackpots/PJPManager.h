#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Global.h"
#include "src/view/personal-jackpots/PJPData.h"

// The personal jackpot: the one owner of the player's jackpot record and
// draw. It makes the feature's service calls, takes the heartbeat's daily
// number, the pushes and the winner broadcast, and opens the feature's
// screens once their asset pack is ready. Answers that arrive after the
// login that asked for them has ended are dropped.
class PJPManagerClass {
public:
    static constexpr const char* kPack = "personaljackpots";
    static constexpr const char* kNewNumberOverlay = "src.view.personal-jackpots.overlays.new-number";
    static constexpr const char* kAllNumbersOverlay = "src.view.personal-jackpots.overlays.all-numbers";
    static constexpr const char* kNoNumbersOverlay = "src.view.personal-jackpots.overlays.no-numbers";
    static constexpr const char* kExchangeOverlay = "src.view.personal-jackpots.overlays.exchange";
    static constexpr const char* kInfoOverlay = "src.view.personal-jackpots.overlays.info.overlay";
    static constexpr const char* kFaqOverlay = "src.view.personal-jackpots.overlays.info.faq";
    static constexpr const char* kCollectionOverlay = "src.view.personal-jackpots.overlays.collection.overlay";
    static constexpr const char* kWheelOverlay = "src.view.personal-jackpots.overlays.wheel.overlay";
    static constexpr const char* kWinChipsOverlay = "src.view.personal-jackpots.overlays.win-chips.overlay";
    static constexpr const char* kWinMoneyOverlay = "src.view.personal-jackpots.overlays.win-money.overlay";
    static constexpr const char* kWinNotificationView = "src.view.personal-jackpots.ui.win-notification";

    struct STATUS {
        static constexpr const char* OPEN = "open";
        static constexpr const char* CLOSED = "closed";
        static constexpr const char* COLLECTABLE = "collectable";
    };
    struct EVENT {
        static constexpr const char* SPIN_STARTED = "started";
        static constexpr const char* WHEEL_STOPPED = "stopped";
        static constexpr const char* ZERO_DRAW = "ZERO_DRAW";
        static constexpr const char* SPIN_COMPLETE = "complete";
        static constexpr const char* UPDATE = "jackpot-changed";
        static constexpr const char* NEW_NUMBER = "newnumber";
        static constexpr const char* WHEEL_BEFORE_STOP = "WHEEL_BEFORE_STOP";
    };
    struct SOCKETEVENT {
        static constexpr const char* INCREASED = "jackpot-increased";
        static constexpr const char* COLLECTED = "number-collected";
        static constexpr const char* PROGRESS = "progress";
    };
    // The feature's text colour pairs (text, shadow or glow).
    struct Theme {
        const char* textColor1;
        const char* textShadow1;
    };
    static constexpr Theme THEME{"E784EF", "79127F"};
    static constexpr Theme THEMEWHITE{"ffffff", "E784EF"};

    // What a collect answers: failed, or done with the booked chips (none
    // when the reply booked no chips item). A payout whose answer was lost
    // (a 504, a time-out, a dropped connection) may be booked: it fails
    // with outcomeUnknown, the player is told so, and the record reloads.
    struct Collected {
        bool ok = false;
        std::optional<double> amount;
        bool outcomeUnknown = false;
    };
    using Done = std::function<void()>;
    using Loaded = std::function<void(bool ok)>;
    using CollectDone = std::function<void(const Collected&)>;
    using PrepareDone = std::function<void(bool ok, const nlohmann::json& moneyTransfer)>;
    using HistoryDone = std::function<void(const nlohmann::json& reply)>;

    PJPManagerClass();
    ~PJPManagerClass();

    // The feature "personal-jackpots".
    bool isEnabled() const;
    bool hasData() const { return data != nullptr; }
    // Needs a loaded record; false without one.
    bool isRealMoney() const;
    bool isBoosterActive() const;
    // Takes and forgets the pending daily number; null when there is none.
    nlohmann::json checkNewLuckyNumber();
    void dispatchEvent(const std::string& name);
    void dispatchUpdate() { dispatchEvent(EVENT::UPDATE); }
    // A jackpot amount as the record's price format shows it.
    std::string formatPrice(const std::string& amountText, const std::string& symbol) const;

    // --- Service calls ("my-jackpot/...") --------------------------------
    void init(Done onInited);
    void loadStatus(Done onComplete = {});
    void loadDrawData(Loaded onComplete);
    // previousNumber is sent only when given (0 included).
    void drawSpin(std::optional<int> previousNumber, Loaded onComplete);
    void collectChips(CollectDone onComplete);
    void collectSolatium(CollectDone onComplete);
    // onComplete(answered) runs on any end of the call, once.
    void terminateLoss(std::function<void(bool answered)> onComplete = {});
    // The e-mail and telephone go to the service only: never to a log.
    void prepare(const std::string& email, const std::string& telephone, PrepareDone onComplete);
    // Calls back on success only.
    void loadHistory(HistoryDone onComplete);

    // --- Inbound ------------------------------------------------------------
    void newLuckyNumberAdded(const nlohmann::json& number);
    void onSocketEvent(const nlohmann::json& payload);
    void showWinnerNotification(const nlohmann::json& payload);

    // --- Screens (each after the pack "personaljackpots") -----------------
    void showInfo();
    void showFAQ();
    void showExchange();
    void showNoNumbers();
    // The callback runs when the screen closes, or at once when it cannot
    // open, so a caller waiting for it always goes on.
    void showFullNumbers(std::function<void()> callback);
    void showNewNumber(const nlohmann::json& number, std::function<void()> callback);
    void showChipsWin(double amount);
    void showMoneyWin();
    void showCollection();
    void showWheel(bool checkNumbers);

    // Logout: the record, the draw and the pending number are one player's.
    void reset();

    std::unique_ptr<PJPRecord> data;
    std::unique_ptr<PJPDraw> currentDraw;
    engine::EventDispatcher dispatcher;
    std::int64_t notificationBlockTime = 0;
    // Null when no daily number is pending.
    std::unique_ptr<nlohmann::json> newDailyNumber;
    bool isStartup = true;

private:
    void collect(const char* path, CollectDone onComplete);
    void setRecord(const nlohmann::json& payload);
    void showWithPack(std::function<void()> open, std::function<void()> onFail = {});
    void queueWithPack(const char* name, const nlohmann::json& params, std::function<void()> callback);
    void openWheel();
};

extern engine::Global<PJPManagerClass> PJPManager;
