#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The fill bar of the spin-count bonus, which the top bar owns and
// registers with the manager.
class SpinFillBar {
public:
    virtual ~SpinFillBar() = default;
    // Once, at the first update after the bar was registered.
    virtual void init(double timeLeft) = 0;
    // Every update; the time left only once it is to be shown.
    virtual void updateFillbar(double amount, std::optional<double> timeLeft, double max) = 0;
    virtual void destroy() = 0;
};

// The spin-count bonus ("spins1500"): the spin count, the target and the end
// time on the server clock, handed to the top bar's fill bar. The values
// live as long as the app. The heartbeat's and pushes' calls are kept in
// `calls` for the traces of those roads.
class SpinManager : public RecordedCalls {
public:
    SpinManager() : RecordedCalls("spinManager") {}

    // Only stored: the bar is not drawn.
    void setSpin1500AmountIfEmpty(const nlohmann::json& count);
    void setSpin1500TimeLeft(const nlohmann::json& seconds);
    void setMaxSpinAmount(const nlohmann::json& max);
    // From the first "spin-reached" on, the bar is given the time left.
    void setTimeUpdateNeeded();
    void updateSpins1500(const nlohmann::json& timeleft, const nlohmann::json& amount, const nlohmann::json& max);

    void setSpins1500Group(std::shared_ptr<SpinFillBar> bar);
    // Destroys and forgets the registered bar; the next one gets init again.
    void reset();
    // Draws the stored values with the time left on the server clock.
    void updateWithOldValues();
    // Logout: the count, target and end time are the player's, and the
    // heartbeat only adds to them; the next player's bar starts empty.
    void forgetPlayer();

    std::optional<double> amount() const { return amount_; }
    double max() const { return max_; }
    double timeEndpoint() const { return timeEndpoint_; }
    bool isTimeUpdateNeeded() const { return timeUpdateNeeded_; }

private:
    std::shared_ptr<SpinFillBar> bar_;
    bool barInit_ = false;
    double timeEndpoint_ = 0;
    std::optional<double> amount_;
    double max_ = 0;
    bool timeUpdateNeeded_ = false;

    void update(double timeLeft, double amount, double max);
};

extern engine::Global<SpinManager> spinManager;
