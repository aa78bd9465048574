/*
 * Sets up what the casino needs before the first login, then drives a table of steps one at a time
 * after each login. A start creates a sequence object with the step pointer and the login
 * session's token; nextStep advances the pointer, reports progress and runs the step after a
 * delay. A step goes on by calling the continuation it was handed, which leads back into nextStep.
 * The closing entry has no function and calls the stored completion instead, so nothing follows
 * it.
 */
#include "src/init/initAppVuzidiStartup.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/KeptRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/scene/SceneManager.h"
#include "src/init/vuzidiStartup/startupSteps.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/ftueManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/piggyBankManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/storeManager.h"
#include "src/manager/uiManager.h"
#include "src/view/betsize/maxBetManiaManager.h"
#include "src/view/events-v2/components/LobbyCarouselFrame.h"
#include "src/view/jackpot-v2/jackpotManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "src/view/scenes/mainLobby.h"
#include "src/view/ui/bottombar-v2/BottomBarClass.h"
#include "src/view/ui/linkLobbyBars.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/ui/sidebar/sideBar.h"
#include "src/view/weblayer/webLayer.h"

engine::Global<InitAppVuzidiStartup> initAppVuzidiStartup;

namespace {

using vuzidistartup::Next;
using StepFn = void (*)(Next);

struct StepEntry {
    const char* name;
    StepFn run;  // null: the closing callback
};

// The order here is the run order, and step k is the entry at k - 1. The array length comes from
// kStepCount, so an added step needs the constant raised as well: too many entries do not compile,
// while too few leave a null name at the end.
constexpr StepEntry kSteps[InitAppVuzidiStartup::kStepCount] = {
    {"resetOverview", vuzidistartup::resetOverview},
    {"loadGameList", vuzidistartup::loadGameList},
    {"loadPersonalJackpots", vuzidistartup::loadPersonalJackpots},
    {"loadPiggyBank", vuzidistartup::loadPiggyBank},
    {"initManagers", vuzidistartup::initManagers},
    {"loadStartupEventAssets", vuzidistartup::loadStartupEventAssets},
    {"checkPrices", vuzidistartup::checkPrices},
    {"initBars", vuzidistartup::initBars},
    {"startAsyncCalls", vuzidistartup::startAsyncCalls},
    {"startVuzidi", vuzidistartup::startVuzidi},
    {"loadJackpotJourney", vuzidistartup::loadJackpotJourney},
    {"updateMainView", vuzidistartup::updateMainView},
    {"showGDPR", vuzidistartup::showGDPR},
    {"checkDailyLuckyNumber", vuzidistartup::checkDailyLuckyNumber},
    {"checkMagicBonusWheel", vuzidistartup::checkMagicBonusWheel},
    {"checkLeagueStatus", vuzidistartup::checkLeagueStatus},
    {"checkEventLayer", vuzidistartup::checkEventLayer},
    {"checkMatch3Layer", vuzidistartup::checkMatch3Layer},
    {"checkTutorial", vuzidistartup::checkTutorial},
    {"checkRewardDeeplinkParams", vuzidistartup::checkRewardDeeplinkParams},
    {"checkStartupOffer", vuzidistartup::checkStartupOffer},
    {"executeCallback", nullptr},
};

// The store back ends the device's target store names; any other store
// gets the Apple one.
std::string backEndFor(const std::string& targetStore) {
    // The match is exact, case included: "google" stays "google", while "Google" ends as "apple".
    for (const char* known : {"apple", "google", "amazon", "huawei"}) {
        if (targetStore == known) return targetStore;
    }
    return "apple";
}

}  // namespace

// One casino start, tied to the login session it began in: a logout or a
// lost session stops it at its next step.
struct InitAppVuzidiStartup::Sequence {
    int pointer = 1;
    LoginSession::Token session = loginSession->token();
};

void InitAppVuzidiStartup::init() {
    ++inits;
    auto backEnd = backEndFor(engine::runtime().device().targetStore);
    storeManager->useBackEnd(backEnd);
    if (backEnd == "huawei") storeManager->init();
    // The results of these get() calls are dropped, since the calls serve only to have the
    // managers made before the first login.
    revarevsTreasureManager.get();
    linkLobbyBars();
    journeyManager.get();
    piggyBankManager.get();
    match3Manager.get();
    leagueManager.get();
    loyaltyManager.get();
    scrapbookEventManager.get();
    dailyChallengesManager.get();
    multiWheelManager.get();
    ftueManager.get();
    maxBetMania.get();
    jackpotManager.get();
    // The lobby the casino start enters; a real lobby registered earlier stays.
    registerMainLobbyScene(engine::scenes().registry());
    linkLobbyCarousel();
    engine::log::debug("initAppVuzidiStartup.init");
}

void InitAppVuzidiStartup::hide() {
    mainBar->hide(true);
    bottomBar->hide(true);
    sideBar->hide();
}

const char* InitAppVuzidiStartup::stepName(int k) {
    return k >= 1 && k <= kStepCount ? kSteps[k - 1].name : "";
}

void InitAppVuzidiStartup::loadVuzidi(std::function<void()> onComplete, bool) {
    ++casinoStarts;
    *onComplete_ = std::move(onComplete);
    webLayer->blockLayer(false);
    uiManager->showSplash();
    apteligentManager->logBreadcrump(std::string("loadVuzidi has WIFI Connection: ") +
                                     (deviceConfig->isWifiConnection() ? "true" : "false"));
    // Shared, because the timer callbacks and each step's continuation hold it after this call has
    // returned. Each start has its own pointer and token, but the completion is common to them.
    auto sequence = std::make_shared<Sequence>();
    loginSession->later(kStepDelayMs, [this, sequence] { nextStep(sequence); });
}

void InitAppVuzidiStartup::nextStep(const std::shared_ptr<Sequence>& sequence) {
    const int k = sequence->pointer++;
    if (k > kStepCount) return;
    // Tested before the report, so a stopped start neither moves the splash nor schedules another
    // step, and it does not reach the completion.
    if (!LoginSession::isLive(sequence->session)) {
        engine::log::info(fmt::format("casino start stopped before step {}: the login session ended", k));
        engine::trace::emit("casinoStart", {{"step", k}, {"stopped", "session ended"}});
        return;
    }
    // The pointer has already moved on: step 1 gives 0.6 + 2 x 0.05 = 0.7 with the label "201",
    // step 2 gives 0.75 with "202".
    const double amount = 0.6 + sequence->pointer * 0.05;
    const std::string label = fmt::format("20{}", k);
    engine::keepRecord(progress, {amount, label});
    uiManager->updateLoginProgess(amount, label);
    loginSession->later(kStepDelayMs, [this, sequence, k] {
        const StepEntry& step = kSteps[k - 1];
        engine::keepRecord(stepsRun, std::string(step.name));
        engine::keepRecord(stepTimes, engine::runtime().getTimer());
        engine::trace::emit("casinoStart", {{"step", k}, {"name", step.name}});
        if (!step.run) {
            // The sequence ends here.
            auto callback = *onComplete_;
            // Called through a copy, so a callback that starts the casino again may replace the
            // stored one while this one is still running.
            if (callback) callback();
            return;
        }
        // Shared by all copies of the continuation: a std::function can be copied, and a flag held
        // by value would be separate in each copy.
        auto done = std::make_shared<bool>(false);
        Next next = [this, sequence, done, k] {
            // A second call would advance the shared pointer again and have two steps running side
            // by side.
            if (*done) {
                engine::log::warn(fmt::format("casino start: step {} went on twice; ignored", k));
                return;
            }
            *done = true;
            nextStep(sequence);
        };
        step.run(std::move(next));
    });
}
