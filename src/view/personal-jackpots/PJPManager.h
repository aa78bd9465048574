#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The personal jackpots. Until they are built each call is recorded and
// logged: `init` answers at once, the new lucky number and status are what
// tests set, and the two number screens open through the screen manager (a
// test registers screens there; with none registered the callback runs at
// once).
class PJPManagerClass : public RecordedCalls {
public:
    static constexpr const char* kNewNumberOverlay = "src.view.personal-jackpots.overlays.new-number";
    static constexpr const char* kAllNumbersOverlay = "src.view.personal-jackpots.overlays.all-numbers";
    // The white text theme of the personal jackpots' screens.
    struct TextTheme {
        const char* textColor1;
        const char* textShadow1;
    };
    static constexpr TextTheme THEMEWHITE{"ffffff", "E784EF"};

    PJPManagerClass();
    ~PJPManagerClass();

    // The feature "personal-jackpots".
    bool isEnabled() const;
    void init(std::function<void()> onDone);
    // Takes and forgets the new daily number; null when there is none.
    nlohmann::json checkNewLuckyNumber();
    void showNewNumber(const nlohmann::json& number, std::function<void()> callback);
    void showFullNumbers(std::function<void()> callback);
    void newLuckyNumberAdded(const nlohmann::json& number);
    void onSocketEvent(const nlohmann::json& payload);
    void showWinnerNotification(const nlohmann::json& payload);

    // The status record (with `numbersCollected`), null until loaded.
    std::unique_ptr<nlohmann::json> data;
    bool isStartup = true;

    // The stand-in's state (tests set and read these).
    std::unique_ptr<nlohmann::json> newLuckyNumber;
    int inits = 0;
};

extern engine::Global<PJPManagerClass> PJPManager;
