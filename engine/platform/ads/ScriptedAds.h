#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Timing.h"
#include "engine/platform/ads/Ads.h"

namespace engine::platform {

// One event of a scripted answer, `afterMs` after the call.
struct AdStep {
    std::string event;
    std::int64_t afterMs = 0;
};

// The advertising plug-in in tests. Each call takes the next script of its
// name; an empty script, or none left, answers never (the call is recorded).
class ScriptedAds : public AdBackend {
public:
    static std::shared_ptr<ScriptedAds> install();

    bool present() const override { return present_; }
    void setPresent(bool present) { present_ = present; }
    void script(const std::string& callName, std::vector<AdStep> steps);
    void handle(const AdCall& call) override;
    // Raises an event of the plug-in at `timing`, unasked.
    void raise(const std::string& event, Timing timing = {});

    const std::vector<AdCall>& received() const { return received_; }

private:
    bool present_ = true;
    std::map<std::string, std::deque<std::vector<AdStep>>> scripts_;
    std::vector<AdCall> received_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::platform
