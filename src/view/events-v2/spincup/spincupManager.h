#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The spin cup of live events keyed "spincup". The event list and the teaser
// actions call it from the service layer; what it does is linked by the
// competitions library at start-up (linkSpinCupManager). Each call is
// recorded; before the link it is only logged.
class SpinCupManager : public RecordedCalls {
public:
    struct Work {
        virtual ~Work() = default;
        // The whole event record, on every rebuild of the event list.
        virtual void init(const nlohmann::json& event) = 0;
        virtual void openShop() = 0;
        virtual void stopRound() = 0;
    };

    SpinCupManager() : RecordedCalls("spinCupManager") {}
    void link(std::unique_ptr<Work> work) { work_ = std::move(work); }
    bool isLinked() const { return work_ != nullptr; }

    void init(const nlohmann::json& event);
    void openShop();
    void stopRound();

private:
    std::unique_ptr<Work> work_;
};

extern engine::Global<SpinCupManager> spinCupManager;
