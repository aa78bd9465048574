#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The personal jackpots. Until they are built: the feature switch, `init`
// answering at once, the new lucky number and status tests set, and the two
// number screens opened through the screen manager (a test registers
// screens there; with none registered the callback runs at once).
class PJPManagerClass {
public:
    static constexpr const char* kNewNumberOverlay = "src.view.personal-jackpots.overlays.new-number";
    static constexpr const char* kAllNumbersOverlay = "src.view.personal-jackpots.overlays.all-numbers";

    PJPManagerClass();
    ~PJPManagerClass();

    bool isEnabled() const;  // the feature "personal-jackpots"
    void init(std::function<void()> onDone);
    // Takes and forgets the new daily number; null when there is none.
    nlohmann::json checkNewLuckyNumber();
    void showNewNumber(const nlohmann::json& number, std::function<void()> callback);
    void showFullNumbers(std::function<void()> callback);

    // The status record (with `numbersCollected`), null until loaded.
    std::unique_ptr<nlohmann::json> data;
    bool isStartup = true;

    // The stand-in's state (tests set and read these).
    std::unique_ptr<nlohmann::json> newLuckyNumber;
    int inits = 0;
};

extern engine::Global<PJPManagerClass> PJPManager;
