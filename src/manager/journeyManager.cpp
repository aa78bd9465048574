/*
 * Holds the player's journey record, the progress of the running challenge and the overall
 * progress, answers questions about them and updates them from server replies. Reply handlers are
 * wrapped in inSession, so an answer from an ended session is dropped, and they reach the manager
 * through the global instead of capturing this. loadJourney finds the journey id that getRecord
 * and the start, cancel, collect and claim requests send, so it has to come first. Changes reach
 * the screens in two ways: runProgressHooks for the progress, and fire for events such as
 * "started" and "collected".
 */
#include "src/manager/journeyManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/roadtovegas/RoadToVegasLookups.h"
#include "src/manager/stateChangeManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"

engine::Global<JourneyManager> journeyManager;

using nlohmann::json;
namespace jr = engine::json;
using ReplyFn = servicewire::ReplyFn;

namespace {

constexpr const char* kPack = "roadtovegas";
constexpr const char* kTitle = "Road To Vegas";

// An answer that arrives after the player logged out belongs to nobody.
ReplyFn inSession(ReplyFn fn) {
    // The token is taken when the request goes out. If the session ends before the reply, neither
    // the success nor the failure callback runs, so a caller must not count on one of them for its
    // own cleanup.
    return [token = loginSession->token(), fn = std::move(fn)](const json& reply) {
        if (LoginSession::isLive(token)) fn(reply);
    };
}

ReplyFn failed(const char* service, JourneyManager::Callback onFailed) {
    return inSession([service, onFailed = std::move(onFailed)](const json&) {
        engine::log::info(std::string("journeyManager: \"journey/") + service + "\" failed; nothing changes");
        if (onFailed) onFailed();
    });
}

void track(const std::string& action, const std::string& label = "") {
    googleAnalyticsManager->trackEvent("Journey", action, label, 0);
}

std::string stageLabel(const json& stage) { return rtv::keyText(stage); }

const json kNone;

// A stage number as the journey's screens count it; what is no stage is 0.
int stageNumber(const json& value) {
    return static_cast<int>(jr::inRange(rtv::wholeOf(value).value_or(0), 0, jr::range::kLevel, "journey:stage"));
}

}  // namespace

// --- Queries ---------------------------------------------------------------------------

bool JourneyManager::hasData() const { return !record_->is_null(); }

// Looks a stage up by number, in whatever form rtv::wholeOf can read. Null means no whole number,
// no such entry or an entry that is no object; the callers below treat these cases alike.
const json* JourneyManager::getStatus(const json& stage) const {
    const auto n = rtv::wholeOf(stage);
    if (!n) return nullptr;
    const json* challenge = rtv::entryByNumber(jr::field(jr::field(*record_, "journey"), "challenges"), *n);
    return challenge && challenge->is_object() ? challenge : nullptr;
}

json* JourneyManager::challengeRecord(const json& stage) { return const_cast<json*>(getStatus(stage)); }

// A stage counts as available once its record holds a stars array, even an empty one. isRunning
// and getChallengeStars ask this first, which also tells them that getStatus is not null.
bool JourneyManager::isAvailable(const json& stage) const {
    const json* challenge = getStatus(stage);
    return challenge && challenge->contains("stars") && (*challenge)["stars"].is_array();
}

bool JourneyManager::isRunning(const json& stage) const {
    return isAvailable(stage) && jr::field(*getStatus(stage), "running") == true;
}

int JourneyManager::getChallengeStars(const json& stage) const {
    return isAvailable(stage) ? static_cast<int>((*getStatus(stage))["stars"].size()) : 0;
}

// True while more stars were reached than collected: two stars with collectedStars 1 give true,
// with collectedStars 2 false. A missing collectedStars counts as 0.
bool JourneyManager::isReadyToCollect(const json& stage) const {
    const json* challenge = getStatus(stage);
    return challenge && getChallengeStars(stage) > jr::getInt(*challenge, "collectedStars", 0, "journeyManager");
}

// The comparison is with true itself, so a running field of 1 or "true" does not count. If several
// are marked, the first in key order wins, and the keys are text, so "10" comes before "2".
const json* JourneyManager::getCurrentChallenge() const {
    const json& challenges = jr::field(jr::field(*record_, "journey"), "challenges");
    if (!challenges.is_object()) return nullptr;
    for (const auto& challenge : challenges) {
        if (jr::field(challenge, "running") == true) return &challenge;
    }
    return nullptr;
}

// Walks the entries in the same order as getCurrentChallenge, so both settle on the same stage.
// The stage number is the entry's key; 0 means that none runs.
int JourneyManager::getCurrentChallengeId() const {
    const json& challenges = jr::field(jr::field(*record_, "journey"), "challenges");
    if (!challenges.is_object()) return 0;
    for (auto it = challenges.begin(); it != challenges.end(); ++it) {
        if (jr::field(*it, "running") == true) return stageNumber(it.key());
    }
    return 0;
}

const json* JourneyManager::getCurrentProgress() const { return progress_->is_object() ? &*progress_ : nullptr; }

// Adds the stars already collected to those in the current progress: collectedStars 1 and
// achievedStars 1 give 2. The achievedStars read here is the count that setProgress works out and
// writes.
int JourneyManager::getCurrentChallangeTotalStars() const {
    const json* running = getCurrentChallenge();
    if (!running) return 0;
    const auto stars = [](const json& record, const char* key) {
        return static_cast<int>(jr::getInt(record, key, 0, "journeyManager", jr::range::kCount));
    };
    const int progress = progress_->is_object() ? stars(*progress_, "achievedStars") : 0;
    return stars(*running, "collectedStars") + progress;
}

std::string JourneyManager::getCurrentText() const {
    const json* running = getCurrentChallenge();
    if (!running) return "";
    const json& star = jr::field(jr::field(jr::field(*running, "config"), "stars"),
                                 rtv::keyText(jr::field(*running, "currentStar")));
    return jr::getString(star, "text", "");
}

const json* JourneyManager::getJackpotConfig() const {
    const json& jackpot = jr::field(jr::field(*record_, "journey"), "jackpot");
    return jackpot.is_object() ? &jackpot : nullptr;
}

double JourneyManager::getJackpotAmount() const {
    const json* jackpot = getJackpotConfig();
    return jackpot ? jr::getNumber(*jackpot, "amount", 0) : 0;
}

bool JourneyManager::isJackpotClaimable() const {
    const json* jackpot = getJackpotConfig();
    return jackpot && jr::field(*jackpot, "claimable") == true;
}

// Without a jackpot the answer is false, but a jackpot without an endDate reads as 0 and so counts
// as elapsed. An endDate equal to the server time is elapsed too.
bool JourneyManager::isJackpotElapsed() const {
    const json* jackpot = getJackpotConfig();
    return jackpot && jr::getNumber(*jackpot, "endDate", 0) - static_cast<double>(dataManager->getServerTime()) <= 0;
}

// Star totals are counts of a thirty-stage map: a value no map can hold is
// not shown as read.
double JourneyManager::getOverallStars() const {
    // Until the journey record is loaded, the total comes from what setJourneyProgress stored;
    // once the record is there, it takes precedence.
    const json& from = hasData() ? jr::field(*record_, "journey") : *journeyProgress_;
    return static_cast<double>(jr::getInt(from, "achievedStars", 0, "journeyManager", jr::range::kCount));
}

double JourneyManager::getOverallMaxStars() const {
    const json& from = hasData() ? jr::field(*record_, "journey") : *journeyProgress_;
    return static_cast<double>(jr::getInt(from, "achievableStars", 0, "journeyManager", jr::range::kCount));
}

bool JourneyManager::splashScreenEnabled() const {
    return dataManager->getLocalConfigValue(kSplashOffSetting) != true;
}

std::string JourneyManager::featurePrefix() {
    if (!prefix_) {
        // A value that is no text is not stored, so a call made before the design values hold one
        // does not fix the prefix as empty; the next call asks again.
        const json& value = themeManager->getDesignValueById("featureload_roadtovegas_theme");
        if (!value.is_string()) return "";
        prefix_ = value.get<std::string>();
    }
    return *prefix_;
}

// --- Hooks ----------------------------------------------------------------------------

void JourneyManager::runProgressHooks() {
    // The pointer leads into progress_ and is null when there is no progress. A hook that wants to
    // keep the data has to copy it, since the next change overwrites it.
    const json* progress = getCurrentProgress();
    if (onProgressChanged) onProgressChanged(progress);
    if (onProgressChangedSencond) onProgressChangedSencond(progress);
    if (onProgressChangedMiniBar) onProgressChangedMiniBar();
}

void JourneyManager::fire(const char* type) { fire(type, json()); }

void JourneyManager::fire(const char* type, const json& stage) {
    if (!onChanged) return;
    json event = {{"type", type}};
    if (!stage.is_null()) event["challenge"] = rtv::wholeOf(stage).value_or(0);
    onChanged(event);
}

// --- Services ---------------------------------------------------------------------------

void JourneyManager::loadJourney(Callback onJourneyLoaded, Callback onFailed) {
    // Keeps the jackpot amount of the first record seen, before a reload replaces it: with 500 now
    // and 800 after the reload, startupJackpot_ stays at 500 until clear.
    if (const json* jackpot = getJackpotConfig(); jackpot && !startupJackpot_) {
        startupJackpot_ = jr::getNumber(*jackpot, "amount", 0);
    }
    if (hasData() && !journeyId_->is_null()) return getRecord(std::move(onJourneyLoaded), std::move(onFailed));
    connectionManager->getJourneyList(inSession([onJourneyLoaded, onFailed](const json& reply) {
                                          const json& list = jr::field(reply, "journeys");
                                          if (!list.is_array() || list.empty()) {
                                              engine::log::info("journeyManager: no journey in the list");
                                              if (onFailed) onFailed();
                                              return;
                                          }
                                          journeyManager->journeyId_ = jr::field(list[0], "configId");
                                          journeyManager->getRecord(onJourneyLoaded, onFailed);
                                      }),
                                      failed("listAll", onFailed));
}

void JourneyManager::getRecord(Callback onJourneyLoaded, Callback onFailed) {
    connectionManager->getJourneyStatus(
        *journeyId_, inSession([onJourneyLoaded, onFailed](const json& reply) {
            auto& self = *journeyManager;
            self.record_ = reply;
            // On an object the brackets add missing keys as null, so a reply without a journey or
            // without challenges ends in the check below.
            json& challenges = (*self.record_)["journey"]["challenges"];
            if (!challenges.is_object()) {
                engine::log::info("journeyManager: the journey record has no challenges");
                // A caller waiting on this load must not wait for ever.
                if (onFailed) onFailed();
                return;
            }
            for (auto it = challenges.begin(); it != challenges.end(); ++it) {
                json& challenge = *it;
                if (!challenge.is_object() || jr::field(challenge, "running") != true) continue;
                self.currentStage_ = stageNumber(it.key());
                const json& left = jr::field(challenge, "timeLeft");
                // timeLeft is right only at the moment of the reply, so it is turned into a fixed
                // end on the server clock: 600 left at server time 1000 gives endDate 1600. An
                // endDate that came with the record is kept.
                if (left.is_number() && !challenge.contains("endDate")) {
                    challenge["endDate"] = left.get<double>() + static_cast<double>(dataManager->getServerTime());
                }
            }
            if (onJourneyLoaded) onJourneyLoaded();
        }),
        failed("get", onFailed));
}

void JourneyManager::loadProgress(Callback onProgress, Callback onFailed) {
    connectionManager->getChallengeProgress(inSession([onProgress](const json& reply) {
                                                const json& progress = jr::field(reply, "progress");
                                                // The reply carries either the overall progress or
                                                // that of one challenge. Without a journey part the
                                                // challenge part is taken, and if that is missing
                                                // too, setProgress clears the stored progress.
                                                if (jr::has(progress, "journey")) {
                                                    journeyManager->setJourneyProgress(progress["journey"]);
                                                } else {
                                                    journeyManager->setProgress(jr::field(progress, "challenge"));
                                                }
                                                if (onProgress) onProgress();
                                            }),
                                            failed("progress", onFailed));
}

// Changes the local data alone: it sends nothing, runs no hooks and fires no event. Callers
// therefore follow it with setProgress or runProgressHooks, or the screens would keep the old
// progress.
void JourneyManager::stopChallenge(const json& stage) {
    progress_ = nullptr;
    starProgress_ = 0;
    if (json* challenge = challengeRecord(stage)) {
        (*challenge)["running"] = false;
        challenge->erase("timeLeft");
        challenge->erase("endDate");
    }
}

void JourneyManager::startChallenge(const json& stage, Callback onStarted, Callback onFailed) {
    connectionManager->startChallenge(
        *journeyId_, stage, inSession([stage, onStarted](const json&) {
            auto& self = *journeyManager;
            const int previous = self.currentStage_;
            const int number = stageNumber(stage);
            // Starting stage 5 while stage 3 was current ends 3 locally and reports it as
            // canceled. Starting the same stage again, or starting with none current (0), skips
            // this.
            if (previous != 0 && previous != number) {
                self.stopChallenge(previous);
                self.setProgress(nullptr);
                self.fire("canceled", previous);
            }
            self.currentStage_ = number;
            if (json* challenge = self.challengeRecord(stage)) {
                (*challenge)["running"] = true;
                const json& time = jr::field(jr::field(*challenge, "config"), "time");
                // A time of 3600 at server time 1000 gives an endDate of 4600. If the time is no
                // number, both fields become false, so a check for a number fails on them.
                if (time.is_number()) {
                    (*challenge)["timeLeft"] = time;
                    (*challenge)["endDate"] = static_cast<double>(dataManager->getServerTime()) + time.get<double>();
                } else {
                    (*challenge)["timeLeft"] = false;
                    (*challenge)["endDate"] = false;
                }
            }
            track("Challenge start", stageLabel(stage));
            // The started event waits for the fresh progress, and the caller's callback runs
            // before it.
            self.loadProgress([stage, onStarted] {
                if (onStarted) onStarted();
                journeyManager->fire("started", stage);
            });
        }),
        failed("startChallenge", onFailed));
}

void JourneyManager::cancelChallenge(const json& stage, Callback onCanceled, Callback onFailed) {
    connectionManager->cancelChallenge(*journeyId_, stage, inSession([stage, onCanceled](const json&) {
                                           auto& self = *journeyManager;
                                           self.stopChallenge(stage);
                                           // The challenge is already stopped when the callback
                                           // runs, but the hooks and the canceled event come after
                                           // it.
                                           if (onCanceled) onCanceled();
                                           self.setProgress(nullptr);
                                           self.fire("canceled", stage);
                                           track("Challenge cancel");
                                       }),
                                       failed("cancelChallenge", onFailed));
}

void JourneyManager::collectStars(const json& stage, ChallengeCallback onCollected, Callback onFailed) {
    connectionManager->collectStars(
        stage, *journeyId_, inSession([stage, onCollected](const json& challenge) {
            auto& self = *journeyManager;
            const json collected = jr::field(challenge, "collectedStars");
            if (json* record = self.challengeRecord(stage)) (*record)["collectedStars"] = collected;
            track("Collect star (" + rtv::keyText(collected) + ")", stageLabel(stage));
            const json* progress = self.getCurrentProgress();
            auto done = [stage, onCollected, challenge] {
                journeyManager->fire("collected", stage);
                if (onCollected) onCollected(challenge);
            };
            // The progress is reloaded only when it belongs to the collected stage; otherwise the
            // event and the callback follow at once. A stage without a readable number is compared
            // as -1.
            if (!progress || !rtv::sameNumber(jr::field(*progress, "id"), rtv::wholeOf(stage).value_or(-1))) {
                return done();
            }
            self.loadProgress([stage, collected, done] {
                // With the third star collected the challenge is stopped here, without a cancel
                // request. stopChallenge runs no hooks itself, hence the call after it.
                if (rtv::sameNumber(collected, 3)) {
                    track("Complete Challenge", stageLabel(stage));
                    journeyManager->stopChallenge(stage);
                    journeyManager->runProgressHooks();
                }
                done();
            });
        }),
        failed("collectStars", onFailed));
}

void JourneyManager::claimJackpot(Callback onClaimed, Callback onFailed) {
    connectionManager->claimJackpot(*journeyId_, inSession([onClaimed](const json&) {
                                        auto& self = *journeyManager;
                                        // Without this check the brackets would build a record out
                                        // of nothing, and hasData would turn true.
                                        if (self.hasData()) {
                                            json& jackpot = (*self.record_)["journey"]["jackpot"];
                                            jackpot["claimed"] = true;
                                            jackpot["claimable"] = false;
                                            jackpot["amount"] = 0;
                                        }
                                        self.fire("jackpotClaimed");
                                        if (onClaimed) onClaimed();
                                        track("Jackpot claimed");
                                    }),
                                    failed("claimJackpot", onFailed));
}

// --- Progress -----------------------------------------------------------------------------

void JourneyManager::setProgress(const json& challenge) {
    engine::log::debug("journeyManager.setProgress");
    progress_ = challenge.is_object() ? challenge : json();
    if (!progress_->is_object()) {
        starProgress_ = 0;
        runProgressHooks();
        return;
    }
    json& progress = *progress_;
    // The brackets add timeLeft as null when it was missing, and the second branch takes it out
    // again. A value of false stays as it is and gets no endDate.
    if (const json& left = progress["timeLeft"]; left.is_number()) {
        progress["endDate"] = static_cast<double>(dataManager->getServerTime()) + left.get<double>();
    } else if (left.is_null()) {
        progress.erase("timeLeft");
    }
    int achieved = 0;
    const json& stars = jr::field(progress, "stars");
    if (stars.is_object()) {
        // Only a star at exactly 1 is achieved. With star 1 at 1, star 2 at 1 and star 3 at 0.4
        // the count is 2, so star 3 is looked up next and starProgress_ becomes 0.4; with three
        // achieved and no star 4 it becomes 0. This relies on the stars being filled in order.
        for (const auto& star : stars) achieved += star.is_number() && star.get<double>() == 1;
    }
    progress["achievedStars"] = achieved;
    const json& next = jr::field(stars, std::to_string(achieved + 1));
    starProgress_ = next.is_number() ? next.get<double>() : 0;
    runProgressHooks();
    if (achieved != 3) return;
    // When the timer fires, the state is read afresh: if the challenge was stopped in the
    // meantime, as collectStars does after the third star, nothing is running and no cancel is
    // sent.
    loginSession->later(kAutoEndMs, [] {
        auto& self = *journeyManager;
        const int running = self.getCurrentChallengeId();
        if (!self.hasData() || running == 0) return;
        self.cancelChallenge(running, [] { engine::log::debug("journeyManager: the third star ended the challenge"); });
    });
}

void JourneyManager::setJourneyProgress(const json& journeyProgress) {
    journeyProgress_ = journeyProgress;
    runProgressHooks();
}

void JourneyManager::clear() {
    ++clears;
    record_ = nullptr;
    journeyId_ = nullptr;
    progress_ = nullptr;
    currentStage_ = 0;
    // One player's stars and jackpot: the next player's map must not count
    // up from them.
    starProgress_ = 0;
    journeyProgress_ = nullptr;
    startupJackpot_.reset();
    // The hooks run after the reset, so they see no progress. prefix_ is kept, as it comes from
    // the design values and not from the player's record.
    runProgressHooks();
    engine::log::debug("journeyManager.clear");
}

// --- Entry and banner -------------------------------------------------------------------

void JourneyManager::showRoadToVegas() {
    ++roadToVegasShowings;
    stateChangeManager->setState("zado2vizov-hint", false);
    // Two packs are loaded one after the other, the shared one and then the one for the locale.
    // With an empty prefix and the locale "en" their names are roadtovegas and roadtovegasen.
    const std::string pack = kPack + featurePrefix();
    const std::string languagePack = pack + dataManager->getLocale();
    auto opened = [token = loginSession->token()](bool ok, const json&, int code) {
        if (!LoginSession::isLive(token)) return;
        if (!ok) return engine::log::info("road to vegas language pack missing (" + std::to_string(code) + ")");
        googleAnalyticsManager->trackEvent("Userflow", "journey opens", "", 0);
        if (!journeyManager->splashScreenEnabled()) {
            uiManager->showOverlay(kMap, {}, {}, {.ignoreBlock = true});
            return;
        }
        auto openMap = [] { uiManager->showOverlay(kMap, json{{"scrollDown", true}}, {}, {.ignoreBlock = true}); };
        uiManager->showOverlay(kSplash, OverlayParams().with("callback", std::function<void()>(openMap)), {},
                               {.ignoreBlock = true});
    };
    uiManager->initFeature(
        pack, kTitle,
        [languagePack, opened, token = loginSession->token()](bool ok, const json&, int code) {
            if (!LoginSession::isLive(token)) return;
            if (!ok) return engine::log::info("road to vegas pack missing (" + std::to_string(code) + ")");
            uiManager->initFeature(languagePack, std::string(kTitle) + " - " + kit::S_("featureloader.languagepack"),
                                   opened, "", true);
        },
        "");
}

// True says that a running challenge was found and its banner handed over, not that the banner is
// on screen.
bool JourneyManager::showCurrentInfoNotificationBar() {
    if (!getCurrentChallenge()) return false;
    notificationDataVO::Fields fields;
    fields.target = "journey";
    fields.type = "stateInfo";
    fields.text = getCurrentText();
    fields.slug = "notification";
    fields.param = json::object();
    fields.duration = 5000;
    fields.progress = getCurrentChallangeTotalStars();
    bannerQueueLink->showForced(notificationDataVO::create(fields));
    return true;
}
