#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// One theme's briefcase deal game, as the push table, the teaser actions and
// the event registry call it. The game itself lives with its screens.
class DealNoDealTheme {
public:
    virtual ~DealNoDealTheme() = default;
    virtual void init() = 0;
    virtual void reset() = 0;
    virtual void updateData(const nlohmann::json& record) = 0;
    virtual void openDealOverlay() = 0;
    // The collected and the needed briefcases; 0 while no game is held.
    virtual int getCurrentSuitCaseAmount() const { return 0; }
    virtual int getMaxSuitCaseAmount() const { return 0; }
};

// The global of the briefcase deal game: it holds the game of the theme
// whose event the registry named last and hands every call to it. Themes are
// registered by manager key at start-up; each keeps its own game state.
// Calls stay recorded in `calls` (tests read them).
class DealNoDealManager : public RecordedCalls {
public:
    using Maker = std::function<std::unique_ptr<DealNoDealTheme>()>;

    DealNoDealManager() : RecordedCalls("dealnodealmanager") {}
    ~DealNoDealManager();

    // Start-up: the game made for an event's manager key.
    static void registerTheme(const std::string& managerKey, Maker make);

    // The event registry found `managerKey`: its theme (when registered)
    // becomes the held game, which is then started.
    void start(const std::string& managerKey);
    void init();
    // The logout: every theme drops its player's game.
    void reset();
    void updateData(const nlohmann::json& payload);
    void openDealOverlay();

    // The held theme's game; null before any registered key was started.
    DealNoDealTheme* current() const { return current_; }

private:
    std::map<std::string, std::unique_ptr<DealNoDealTheme>> themes_;
    DealNoDealTheme* current_ = nullptr;
};

extern engine::Global<DealNoDealManager> dealnodealmanager;
