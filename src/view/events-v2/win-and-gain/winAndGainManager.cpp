/*
 * Holds the event's progress percentage and turns a rewarded push into an overlay. setData and
 * onSockUpdate both store through setProgress, which tells the listeners; only the push goes on to
 * rewards. There, automatic item use is paused before the overlay is requested, and afterReward
 * resumes it.
 */
#include "src/view/events-v2/win-and-gain/winAndGainManager.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/uiManager.h"

engine::Global<WinAndGainManager> winAndGainManager;

namespace {

using nlohmann::json;
namespace jr = engine::json;

// After the reward layer (or at once without one): item use goes on, and a
// match-three reward brings its card.
void afterReward(const std::string& rewardType) {
    inventoryManager->resumeAutoStart();
    if (rewardType == "match-three" && match3Manager->isFeatureEnabled()) match3Manager->loadStatus();
}

// Empty without a running event or a folder name in its output data; onSockUpdate then skips both
// the pause and the overlay.
std::string rewardLayerSlug() {
    const auto event = eventManager->getEventByEventType("WIN-AND-GAIN");
    if (!event) return {};
    return jr::getString(jr::field(*event, "outputData"), "rewardlayer_slug", "", "EventRecord.outputData");
}

}  // namespace

void WinAndGainManager::setData(const json& data) { setProgress(data); }

void WinAndGainManager::onSockUpdate(const json& payload) {
    setProgress(payload);
    if (!jr::getBool(payload, "rewarded", false, "WinAndGainPush")) return;
    const std::string rewardType = jr::getString(payload, "rewardType", "", "WinAndGainPush");
    const std::string slug = rewardLayerSlug();
    if (slug.empty()) {
        afterReward(rewardType);
        return;
    }
    // Item use waits exactly as long as the layer is shown or queued.
    inventoryManager->pauseAutoStart();
    const auto result = uiManager->showOverlayOrQueue(kWinOverlay, json{{"rewardlayer_slug", slug}},
                                                      [rewardType] { afterReward(rewardType); });
    // After a refusal the follow-up has to run here, or the pause set above would stay in force.
    if (result == OverlayResult::Refused) {
        engine::log::warn("winAndGain: the reward layer was refused");
        afterReward(rewardType);
    }
}

// 0 when the record carries none.
void WinAndGainManager::setProgress(const json& record) {
    // A record without progress resets the value instead of keeping the old one. A progress of 45
    // is held as 45 and read as 0.45 through getProgress().
    percent_ = jsonvalues::toNumber(jr::field(record, "progress")).value_or(0);
    listeners_.notifyProtected("winAndGainManager");
}
