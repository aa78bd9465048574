/*
 * Keeps the raffle list and the player's standing from two sources, the service's reply and the
 * socket, and tells the listeners after each change. A loaded list or a "lot-added" message sets
 * the countdown; when that ends, a random wait follows and the list is loaded again, which sets
 * the next countdown. Opening the overlay loads the list first, then the asset pack, and only then
 * shows it. Timers and late replies outlive the call that began them, so they reach the manager
 * through the global and most check that the login or the manager is still there.
 */
#include "src/view/events-v2/golden-hour/goldenHourManager.h"

#include <algorithm>
#include <exception>
#include <regex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/offerManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/golden-hour/goldenHourFolders.h"

namespace jr = engine::json;
using nlohmann::json;

engine::Global<GoldenHourManager> goldenHourManager;

namespace {

constexpr const char* kLog = "goldenHourManager";
constexpr const char* kService = "golden-hour/raffles";
constexpr const char* kOverlay = "src.view.events-v2.golden-hour.overlay";
constexpr const char* kHelpOverlay = "src.view.events-v2.golden-hour.helpteaser-overlay";
constexpr const char* kWinnerBanner = "src.view.events-v2.golden-hour.winner-notification";
constexpr const char* kSocketKey = "golden-hour";
constexpr const char* kOfferBlock = "goldenhour";
constexpr double kOfferBlockSeconds = 600;
constexpr const char* kRaffleTimer = "raffletimer";
constexpr const char* kCompleteTimer = "rafflecompletetimer";
constexpr const char* kProgressReset = "progressResetAnim";
constexpr std::int64_t kTickMs = 1000;
constexpr std::int64_t kProgressResetMs = 100;
// A day holds a raffle an hour; the carousel builds a card, and downloads a
// winner's avatar, for every raffle it keeps, so a longer list is cut here.
constexpr std::size_t kMostRaffles = 48;

// "yyyy-mm-dd hh:mm:ss" gives "hh:mm", the digits as written; any other form
// gives "" (the entry is still listed).
std::string clockTimeOf(const std::string& serverTime) {
    // The regex engine recurses once per character it matches: a text of
    // kilobytes of digits overflows the stack. No date and time is so long.
    constexpr std::size_t kLongestTime = 64;
    if (serverTime.size() > kLongestTime) {
        engine::log::once(engine::log::Level::Warn, std::string(kLog) + ":raffle time",
                          std::string(kLog) + ": a raffle time of " + std::to_string(serverTime.size()) +
                              " characters is no date and time");
        return "";
    }
    // Compiled once and kept. The search accepts text around the date and time; groups 4 and 5 are
    // hour and minute, so "2000-01-02 18:05:00" gives "18:05".
    static const std::regex form(R"((\d+)-(\d+)-(\d+)\s(\d+):(\d+):(\d+))");
    std::smatch match;
    if (!std::regex_search(serverTime, match, form)) {
        if (!serverTime.empty()) engine::log::warn(std::string(kLog) + ": a raffle time without date and time: " + serverTime);
        return "";
    }
    return match[4].str() + ":" + match[5].str();
}

// The entry's prize as a reward record; null for an entry without prize.
json rewardOf(const json& entry) {
    const json& prize = jr::field(entry, "prize");
    if (!prize.is_string()) return nullptr;
    std::string type = prize.get<std::string>();
    // Two server types share one reward type here; any other type passes through unchanged.
    if (type == "DBCTicket" || type == "DBCurrency") type = "dbcpackage";
    // The prize's amount is the entry's own "lots", which is a different number from the player's
    // "lots" in "userData".
    return {{"type", type}, {"value", jr::getInt(entry, "lots", 0, kLog, jr::range::kCount)}, {"subType", nullptr}};
}

// What the manager starts for a login ends with it.
template <class Fn>
auto forThisLogin(Fn fn) {
    // The token is taken when the timer is set and compared when it fires, so a timer left from an
    // earlier login does nothing. The manager is looked up at that moment too, instead of holding
    // a pointer that may have gone stale.
    return [session = loginSession->token(), fn = std::move(fn)] {
        if (LoginSession::isLive(session) && goldenHourManager.exists()) fn(*goldenHourManager);
    };
}

}  // namespace

GoldenHourManager& GoldenHourManager::init(bool /*isTest*/, const json& theme) {
    // A theme that is not a string counts as no theme. It is stored as received; goldenHourFolders
    // filters it whenever a path is built.
    theme_ = theme.is_string() ? theme.get<std::string>() : "";
    // Goes through the global and not through a captured this, as the socket may still deliver
    // when the manager is gone.
    connectionManager->addWebSocketListener(kSocketKey, [](const json& message) {
        if (goldenHourManager.exists()) goldenHourManager->handleWebSocketResponse(message);
    });
    return *this;
}

// The timers stop before the data goes, so none fires on the emptied state. The theme and the
// listeners stay: they are not the player's data. With the end time at 0, getTimeLeft() gives 0.
void GoldenHourManager::reset() {
    TWEEN->stopIdTimer(kRaffleTimer);
    TWEEN->stopIdTimer(kCompleteTimer);
    TWEEN->stopIdTimer(kProgressReset);
    raffleVOs_.clear();
    prizeGroup_.clear();
    timeBetweenRaffles_ = 0;
    nextRaffleTime_ = 0;
    eventProgress_ = 0;
}

// --- The raffle list --------------------------------------------------------------------

void GoldenHourManager::getRafflesData(std::function<void()> callback) {
    apiSessionCall(
        kService, json::object(),
        [callback = std::move(callback)](const json& reply) {
            // Without a list the callback does not run and the earlier raffles stay as they are,
            // so callers may rely on a fresh list inside the callback.
            if (!jr::field(reply, "data").is_array()) {
                engine::log::error(std::string(kLog) + ".getRafflesData: the reply has no raffle list");
                return;
            }
            goldenHourManager->storeRaffles(reply);
            if (callback) callback();
        },
        [] { engine::log::error(std::string(kLog) + ".getRafflesData: the raffle list did not load"); }, kLog);
}

// Replaces the whole list, then applies the player's part. A reply without "userData" still gives
// a new list, but its tickets are 0, the countdown, prize group and progress keep their earlier
// values, and no "UserData" event is sent.
void GoldenHourManager::storeRaffles(const json& reply) {
    raffleVOs_.clear();
    std::int64_t position = 0;
    const json& entries = jr::field(reply, "data");
    if (entries.size() > kMostRaffles) {
        engine::log::warn(std::string(kLog) + ".storeRaffles: keeps the first " + std::to_string(kMostRaffles) +
                          " of " + std::to_string(entries.size()) + " raffles");
    }
    for (const json& entry : entries) {
        if (raffleVOs_.size() >= kMostRaffles) break;
        // Raised before use, so ids start at 1 and equal the position that getRaffleVOByIndex()
        // takes.
        ++position;
        // Lives for this pass of the loop only; createRaffleVo copies it into the record and keeps
        // no pointer.
        const json reward = rewardOf(entry);
        auto record = createRaffleVo(jr::getString(entry, "state", STATES::DEFAULT, kLog),
                                     clockTimeOf(jr::getString(entry, "time", "", kLog)), 0, 0,
                                     jr::getString(entry, "username", "", kLog),
                                     jr::getString(entry, "avatarUrl", "", kLog), position, &reward);
        record.prizeSlug = jr::getString(entry, "prizeSlug", "", kLog);
        raffleVOs_.push_back(std::move(record));
    }
    const json& user = jr::field(reply, "userData");
    if (!user.is_object()) return;
    const std::int64_t lots = jr::getInt(user, "lots", 0, kLog, jr::range::kCount);
    const std::int64_t raffleIn = jr::getInt(user, "raffleIn", 0, kLog, jr::range::kSeconds);
    for (auto& record : raffleVOs_) {
        // Tickets and remaining time belong to the upcoming draw alone; the other records keep the
        // zeros they were made with.
        if (record.state != STATES::NEXT) continue;
        record.ticketAmount = lots;
        record.timeToRaffle = raffleIn;
    }
    // A 0 is no start time: it leaves a countdown that is already running untouched.
    if (raffleIn > 0) setRaffleTime(raffleIn);
    prizeGroup_ = jr::getString(user, "group", "", kLog);
    timeBetweenRaffles_ = jr::getInt(user, "raffleAll", 0, kLog, jr::range::kSeconds);
    // Progress is a percentage; 130 becomes 100 and -5 becomes 0, so views can use it without
    // checking.
    eventProgress_ = std::clamp(jr::getNumber(user, "progress", 0, kLog), 0.0, 100.0);
    // Sent last, so listeners read the new list, group and progress together. The callback given
    // to getRafflesData runs after them.
    updateListenerCallBack("UserData");
}

RaffleVO GoldenHourManager::createRaffleVo(const std::string& state, const std::string& time,
                                           std::int64_t timeToRaffle, std::int64_t ticketAmount,
                                           const std::string& winnerName, const std::string& winnerImgURL,
                                           std::int64_t id, const json* reward) {
    RaffleVO record;
    record.state = state;
    record.time = time;
    record.timeToRaffle = timeToRaffle;
    record.ticketAmount = ticketAmount;
    record.winnerName = winnerName;
    record.winnerImgURL = winnerImgURL;
    record.id = id;
    // Without a reward the record keeps the default that RaffleVO gives it.
    if (reward) record.reward = *reward;
    return record;
}

// The position of the first upcoming raffle, counted from 1. For the states done, next, open it
// gives 2. With no upcoming raffle it gives the last position, and for an empty list 0, which
// getRaffleVOByIndex answers with a default record.
std::size_t GoldenHourManager::getActiveRaffleIndex() const {
    for (std::size_t i = 0; i < raffleVOs_.size(); ++i) {
        if (raffleVOs_[i].state == STATES::NEXT) return i + 1;
    }
    return raffleVOs_.size();
}

RaffleVO GoldenHourManager::getRaffleVOByIndex(std::size_t index) const {
    // Both ends are checked, as 0 is a value getActiveRaffleIndex really returns and index - 1
    // would wrap around.
    if (index >= 1 && index <= raffleVOs_.size()) return raffleVOs_[index - 1];
    return createRaffleVo();
}

bool GoldenHourManager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("goldenhour"); }

bool GoldenHourManager::isOverlayInQueueOrShow() const { return uiManager->isOverlayInQueueOrShow(kOverlay); }

// --- Countdown and the reload after a draw ----------------------------------------------

void GoldenHourManager::setRaffleTime(std::int64_t seconds) {
    const json& config = dataManager->getConfigValue("goldenhour");
    const std::int64_t minDelay = jr::getInt(config, "minDelay", 0, kLog, jr::range::kMilliseconds);
    // Drawn at random between the two configured bounds, in milliseconds: 2000 and 8000 give a
    // wait of 2 to 8 seconds, so players do not all reload at the same moment.
    const std::int64_t maxDelay = jr::getInt(config, "maxDelay", 0, kLog, jr::range::kMilliseconds);
    // The bounds may come in either order; a negative wait is no wait.
    const std::int64_t delay = std::max<std::int64_t>(0, engine::runtime().random().integer(minDelay, maxDelay));
    // Looks at the bounds, not at the drawn wait: with both at 0 there is no reload at all, while
    // a wait that happens to come out as 0 still reloads.
    const bool reloads = minDelay != 0 || maxDelay != 0;
    // Kept as a moment on the server's clock, not as a number to count down, so late or skipped
    // ticks do not shift the end.
    nextRaffleTime_ = dataManager->getServerTime() + seconds;
    TWEEN->timerId(
        kRaffleTimer, kTickMs,
        forThisLogin([delay, reloads](GoldenHourManager& self) { self.onRaffleTick(delay, reloads); }), 0);
}

void GoldenHourManager::onRaffleTick(std::int64_t reloadDelayMs, bool reloads) {
    // The draw is due once the server's clock reaches the end time: for an end at 1000, a tick at
    // 999 returns and one at 1000 goes on.
    if (nextRaffleTime_ - dataManager->getServerTime() > 0) return;
    // Stopped before the reload is set up; otherwise every later tick would start the wait anew.
    TWEEN->stopIdTimer(kRaffleTimer);
    if (!reloads) return;
    TWEEN->timerId(kCompleteTimer, reloadDelayMs, forThisLogin([](GoldenHourManager& self) { self.reloadAfterDraw(); }));
}

// With the raffle overlay on screen, it is opened again by force, which loads the list on the way.
// Otherwise just the list is loaded and the listeners hear "raffletimercomplete", after the
// "UserData" of the load itself.
void GoldenHourManager::reloadAfterDraw() {
    TWEEN->stopIdTimer(kCompleteTimer);
    if (uiManager->getCurrentOverlayName() == kOverlay) {
        showOverlay(true);
        return;
    }
    getRafflesData([] { goldenHourManager->updateListenerCallBack("raffletimercomplete"); });
}

std::int64_t GoldenHourManager::getTimeLeft() const {
    // Never negative: between the draw and the next list the end time lies in the past, and views
    // would show a minus.
    return std::max<std::int64_t>(0, nextRaffleTime_ - dataManager->getServerTime());
}

// Ends only the wait between draw and reload; the countdown tick goes on.
void GoldenHourManager::stopRefreshTimer() { TWEEN->stopIdTimer(kCompleteTimer); }

// --- Socket messages --------------------------------------------------------------------

void GoldenHourManager::handleWebSocketResponse(const json& message) {
    if (jr::field(message, "type") != kSocketKey) return;
    const json& payload = jr::field(message, "payload");
    // The server sends the feature's messages to this player alone, under
    // whatever target, so the target is not looked at.
    if (!payload.is_object()) return;
    const std::string event = jr::getString(payload, "event", "", kLog);
    if (event == "lot-added") {
        const std::int64_t lots = jr::getInt(payload, "lots", 0, kLog, jr::range::kCount);
        const std::int64_t raffleIn = jr::getInt(payload, "raffleIn", 0, kLog, jr::range::kSeconds);
        // Tickets count only for an upcoming raffle. Without one, progress and countdown stay as
        // they are, though the listeners are still told at the end.
        bool hasNext = false;
        for (auto& record : raffleVOs_) {
            if (record.state != STATES::NEXT) continue;
            hasNext = true;
            record.ticketAmount = lots;
            record.timeToRaffle = raffleIn;
        }
        if (hasNext) {
            // A new ticket shows as a full bar first. The "Socket" event below goes out with 100,
            // and 100 ms later a second one goes out with 0, from which the next ticket is earned.
            eventProgress_ = 100;
            if (raffleIn > 0) setRaffleTime(raffleIn);
            TWEEN->timerId(kProgressReset, kProgressResetMs, forThisLogin([](GoldenHourManager& self) {
                self.eventProgress_ = 0;
                self.updateListenerCallBack("Socket");
            }));
        }
    } else if (event == "progress") {
        eventProgress_ = std::clamp(jr::getNumber(payload, "progress", 0, kLog), 0.0, 100.0);
    }
    // Sent for every event name, also for unknown ones, so a listener must not take it as proof
    // that something changed.
    updateListenerCallBack("Socket");
}

// --- Listeners --------------------------------------------------------------------------

void GoldenHourManager::addListenerCallback(const void* owner, Listener fn) {
    if (!fn) return;
    // The handle is filed under the owner, as a std::function cannot be compared and so could not
    // be found again for removal.
    listenerOwners_.emplace(owner, listeners_.add(std::move(fn)));
}

void GoldenHourManager::removeListenerCallback(const void* owner) {
    auto [first, last] = listenerOwners_.equal_range(owner);
    std::vector<engine::Handle> handles;
    // Copied out first, because erasing the range makes its iterators invalid.
    for (auto it = first; it != last; ++it) handles.push_back(it->second);
    listenerOwners_.erase(first, last);
    for (const auto& handle : handles) listeners_.remove(handle);
}

void GoldenHourManager::removeAllListenerCallback() {
    listenerOwners_.clear();
    listeners_.clear();
}

void GoldenHourManager::updateListenerCallBack(const std::string& eventName) {
    listeners_.dispatch([&eventName](Listener& fn) {
        // Caught for each listener on its own, so one that throws does not keep the others from
        // being called.
        try {
            fn(eventName);
        } catch (const std::exception& e) {
            engine::log::error(std::string(kLog) + ": a listener failed on " + eventName + ": " + e.what());
        } catch (...) {
            engine::log::error(std::string(kLog) + ": a listener failed on " + eventName);
        }
        return false;
    });
}

// --- Overlays and the winner banner -----------------------------------------------------

void GoldenHourManager::showOverlay(bool force) {
    const std::string pack = goldenHourFolders::packName(theme_);
    getRafflesData([pack, force] {
        auto& self = *goldenHourManager;
        if (!force && (!self.isFeatureEnabled() || self.isOverlayInQueueOrShow())) return;
        uiManager->initFeature(
            pack, kit::S_("golden-hour.title"),
            [pack, force, session = loginSession->token()](bool success, const json&, int code) {
                // The pack may take a while to arrive; if the player has logged out or changed
                // meanwhile, nothing opens.
                if (!LoginSession::isLive(session)) return;
                if (!success) {
                    engine::log::warn(std::string(kLog) + ": the pack " + pack + " is not there (" +
                                      std::to_string(code) + "): the raffles do not open");
                    return;
                }
                // Asked again, since a second call may have queued the overlay while this one
                // waited for the pack.
                if (!force && goldenHourManager->isOverlayInQueueOrShow()) return;
                // Offers are held back while the raffles are up. The block is set only once the
                // pack is there, so a failed load leaves none behind; lift removes it under the
                // same key, and the time limit of 600 seconds bounds it.
                offerManager->offerHardBlockSeconds(kOfferBlockSeconds, kOfferBlock);
                auto lift = [] { offerManager->removeHardBlock(kOfferBlock); };
                if (force) {
                    uiManager->hideOverlay();
                    uiManager->showOverlay(kOverlay, json::object(), lift);
                } else {
                    uiManager->showOverlayOrQueue(kOverlay, json::object(), lift);
                }
            },
            "");
    });
}

void GoldenHourManager::closeOverlay() {
    // Comes first, so a reload that is waiting does not follow the player's closing of the
    // overlay.
    stopRefreshTimer();
    uiManager->hideOverlay();
}

// The reload wait is left running. If it ends while the help is the current overlay,
// reloadAfterDraw only refreshes the list and does not push the help aside.
void GoldenHourManager::showInfo() {
    uiManager->hideOverlay();
    uiManager->showOverlay(kHelpOverlay);
}

void GoldenHourManager::showWinnerNotification(const json& payload) {
    if (!payload.is_object()) {
        engine::log::warn(std::string(kLog) + ".showWinnerNotification: a winner broadcast without payload");
        return;
    }
    // The broadcast carries a winner for each edition under its own key; the one for the running
    // edition is picked.
    const json& winner = jr::field(payload, dataManager->isRealPrizeVuzidi() ? "prizes" : "chips");
    auto record = notificationDataVO::newCustomWithPath(kWinnerBanner, json{{"data", winner}, {"theme", ""}},
                                                        [](const JsonBox&) {
                                                            // Not forced, so the banner opens nothing when the
                                                            // feature is off or the overlay is already shown or
                                                            // queued.
                                                            if (goldenHourManager.exists()) goldenHourManager->showOverlay();
                                                        });
    bannerQueueLink->showForced(std::move(record), false);
}
