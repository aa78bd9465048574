/*
 * Holds the ladder of win steps and the climb progress, tells tagged listeners when either
 * changes, and opens the theme's screens. updateEventData and setClimbDownProgress bring in new
 * values, and both end in notify. The screens take their folder and pack from names(), so a
 * refused theme keeps them shut; the overview and the banner also need a ladder. Overview and win
 * layer open only after their pack has loaded. Work begun for one login carries its session token,
 * so that a late answer does not act on the next login.
 */
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"

namespace jr = engine::json;
using nlohmann::json;

// Callbacks that outlive a call test exists() first, since the manager may be gone by the time
// they run.
engine::Global<BigWinnerManager> bigWinnerManager;

namespace {

constexpr const char* kBigWinnerLog = "bigWinnerManager: ";
constexpr const char* kFolder = "src.view.events-v2.biggest-winner.themes.big-winner";

// Reading a text or null as a double would throw, so anything that is not a number counts as 0.
double numberOr0(const json& record, const char* key) {
    const json& v = jr::field(record, key);
    return v.is_number() ? v.get<double>() : 0;
}

// The ladder's table and dot bar lay every step at once, and their rows
// shorten toward the tenth: more steps than that run off the panel.
constexpr std::size_t kMostSteps = 10;

// The steps as the screens may show them: a step whose win or bonus is not
// a chip amount is dropped rather than drawn, and the list is held to what
// the table has room for.
json heldSteps(const json& steps) {
    json held = json::array();
    // A reply without a step array gives an empty ladder, not a missing one: getServerData is then
    // no longer null, while getNextWinStep finds nothing and returns -1.
    if (!steps.is_array()) return held;
    std::size_t refused = 0, beyond = 0;
    for (const json& step : steps) {
        bool fits = step.is_object();
        for (const char* key : {"win", "reward"}) {
            const json& v = jr::field(step, key);
            if (fits && v.is_number() && !jr::numberInRange(v.get<double>(), jr::range::kAmount)) fits = false;
        }
        // Refusal is tested before the limit, so a bad step never takes up a place. Of 12 steps
        // with one refused, 10 are held, one counts as refused and one as beyond.
        if (!fits) {
            ++refused;
        } else if (held.size() == kMostSteps) {
            ++beyond;
        } else {
            held.push_back(step);
        }
    }
    // The steps are counted and logged once per reply rather than one line for each.
    if (refused > 0)
        engine::log::warn(std::string(kBigWinnerLog) + std::to_string(refused) +
                          " ladder steps without a chip amount were dropped");
    if (beyond > 0)
        engine::log::warn(std::string(kBigWinnerLog) + std::to_string(beyond) + " ladder steps beyond the " +
                          std::to_string(kMostSteps) + " the table holds were dropped");
    return held;
}

// The climb progress is a percentage the ring turns to; anything else keeps none.
std::optional<double> heldProgress(const json& value) {
    // No value is kept apart from 0 here; the panel's ring draws both alike.
    if (!value.is_number()) return std::nullopt;
    return jr::numberInRange(value.get<double>(), jr::range::kProgress, "bigWinner:climbProgress");
}

}  // namespace

std::optional<BigWinnerManager::ThemeNames> BigWinnerManager::namesOf(const std::optional<std::string>& theme) {
    if (!theme) return ThemeNames{kFolder, "bigwinner", "bigwinner/"};
    if (*theme != "inferno" && *theme != "olymp") return std::nullopt;
    // For "inferno" the folder ends in "big-winner-inferno", the pack is "bigwinner-inferno" and
    // the pictures lie in "bigwinnerinferno/", without a dash. Since the key goes straight into
    // these names, only the two keys tested above may get this far.
    return ThemeNames{std::string(kFolder) + "-" + *theme, "bigwinner-" + *theme, "bigwinner" + *theme + "/"};
}

BigWinnerManager::BigWinnerManager() = default;
BigWinnerManager::~BigWinnerManager() = default;

std::optional<BigWinnerManager::ThemeNames> BigWinnerManager::names() const {
    // theme_ still holds the last accepted theme during a refusal, so the flag has to be asked
    // first.
    if (themeRefused_) return std::nullopt;
    return namesOf(theme_);
}

void BigWinnerManager::setTheme(const json& theme) {
    // The type is tested first because get would throw on anything but text. Null is refused as
    // well; the default theme applies only as long as no theme has been set.
    if (theme.is_string() && namesOf(theme.get<std::string>())) {
        theme_ = theme.get<std::string>();
        themeRefused_ = false;
        return;
    }
    engine::log::warn(std::string(kBigWinnerLog) + "the theme " + theme.dump() + " is none of ours; nothing opens");
    themeRefused_ = true;
}

// --- Ladder ---------------------------------------------------------------------------

void BigWinnerManager::updateEventData() {
    asking_ = true;
    const auto session = loginSession->token();
    connectionManager->getBiggestWinnerDataFromServer(
        [session](const json& reply) {
            // Cleared before the session is tested: an answer for an ended login also ends the
            // request, and the flag would otherwise stay set.
            if (bigWinnerManager.exists()) bigWinnerManager->asking_ = false;
            if (!LoginSession::isLive(session) || !bigWinnerManager.exists()) return;
            const json& data = jr::field(reply, "biggestWinnerData");
            // A reply without its data leaves the last ladder in place, is not counted and calls
            // no listener.
            if (!data.is_object()) return engine::log::warn(std::string(kBigWinnerLog) + "a ladder reply without its data");
            auto& self = *bigWinnerManager;
            const json& steps = jr::field(data, "steps");
            self.steps_ = heldSteps(steps);
            self.climbProgress_ = heldProgress(jr::field(data, "climbProgress"));
            // Counted before the listeners run, because the climb-down listener compares this
            // number to recognise a new ladder.
            ++self.replies_;
            self.notify();
        },
        [](const json&) {
            // No listener is called on failure, so a waiting climb-down listener stays registered
            // until a later reply is taken.
            if (bigWinnerManager.exists()) bigWinnerManager->asking_ = false;
            engine::log::warn(std::string(kBigWinnerLog) + "the ladder request failed; the last ladder stays");
        });
}

const json* BigWinnerManager::getServerData() const { return steps_ ? &steps_->get() : nullptr; }

double BigWinnerManager::getNextWinStep() const {
    if (!steps_) return -1;
    for (const json& step : steps_->get()) {
        // A step without a status does not match. An active step whose win is no number gives 0
        // rather than -1, so it still counts as active.
        if (jr::field(step, "status") == "active") return numberOr0(step, "win");
    }
    return -1;
}

void BigWinnerManager::setClimbDownProgress(const json& value) {
    // replies_ stays as it is, which is how listeners tell a progress push from a new ladder.
    climbProgress_ = heldProgress(value);
    notify();
}

void BigWinnerManager::addUpdateListener(const std::string& tag, std::function<void()> fn) {
    listeners_.add(tag, std::move(fn));
}

void BigWinnerManager::removeUpdateListener(const std::string& tag) { listeners_.remove(tag); }

// A listener may remove itself (the climb-down's one-shot) while it runs.
void BigWinnerManager::notify() { listeners_.notify(); }

// --- Screens --------------------------------------------------------------------------

void BigWinnerManager::onInteractTopTeaser(const std::string&) {
    // Until a first ladder has arrived a tap does nothing.
    if (!steps_) return;
    const auto themeNames = names();
    if (!themeNames) return engine::log::warn(std::string(kBigWinnerLog) + "no banner or overview for a refused theme");
    // The olymp theme has no banner view: its players get the overview.
    if (uiManager->isGameWebViewOnTop() && getNextWinStep() != -1 && theme_ != "olymp") return showBanner(*themeNames);
    // Reached when the game is not on top, when no step is active, or for the olymp theme.
    openOverview(false);
}

// The banner is a step on the way: its callback leads to the same overview that a tap elsewhere
// opens directly.
void BigWinnerManager::showBanner(const ThemeNames& themeNames) {
    bannerQueueLink->showForced(
        notificationDataVO::newCustomWithPath(themeNames.folder + ".notification", json::object(),
                                              [](const JsonBox&) {
                                                  if (bigWinnerManager.exists()) bigWinnerManager->openWinInfoLayer();
                                              }),
        false);
}

void BigWinnerManager::openWinInfoLayer(const std::string&) { openOverview(false); }

void BigWinnerManager::openOverview(bool climbDown) {
    if (!steps_) return;
    const auto themeNames = names();
    if (!themeNames) return engine::log::warn(std::string(kBigWinnerLog) + "no overview for a refused theme");
    // Session, path and pack are fixed before loading starts, so a theme that changes meanwhile
    // cannot pair one theme's pack with another's screen.
    const auto session = loginSession->token();
    const std::string path = themeNames->folder + ".winOverview";
    uiManager->initFeature(
        themeNames->pack, "",
        [session, path, climbDown](bool ok, const json&, int code) {
            if (!LoginSession::isLive(session)) return;
            if (!ok)
                return engine::log::warn(std::string(kBigWinnerLog) + "the pack failed (" + std::to_string(code) +
                                         "); the overview stays closed");
            // The flag is passed only for the climb-down; a plain overview gets an empty object.
            const json params = climbDown ? json{{"showClimbDownLayer", true}} : json::object();
            const auto result = uiManager->showOverlay(path, OverlayParams(params));
            if (result == OverlayResult::Failed) engine::log::warn(std::string(kBigWinnerLog) + path + " did not open");
        },
        "");
}

// The listener is registered before the request goes out, so the answer cannot slip past it.
void BigWinnerManager::showClimbDownLayer() {
    const auto session = loginSession->token();
    // It waits for the ladder asked for here: a progress push in between
    // calls the listeners too, and must not open the screen on old data.
    const auto asked = replies_;
    addUpdateListener(kClimbDownTag, [session, asked] {
        auto& self = *bigWinnerManager;
        // With replies_ at 4 when asked, a progress push still finds 4 and is ignored; the next
        // ladder makes it 5, and the listener then removes itself and opens the screen.
        if (self.replies_ == asked) return;
        self.removeUpdateListener(kClimbDownTag);
        // Registered for an ended login: it goes without opening anything.
        if (LoginSession::isLive(session)) self.openOverview(true);
    });
    updateEventData();
}

void BigWinnerManager::showWinLayer(const json& record) {
    if (record.is_null()) return;
    const auto themeNames = names();
    if (!themeNames) return engine::log::warn(std::string(kBigWinnerLog) + "no win layer for a refused theme");
    // The server's field names are mapped to those the win layer reads; a missing amount arrives
    // there as 0.
    loadWinLayer(*themeNames, json{{"currentStep", numberOr0(record, "winAmount")},
                                   {"nextStep", numberOr0(record, "nextWinAmount")},
                                   {"bonus", numberOr0(record, "rewardAmount")}});
}

// Calls itself again while another pack is loading. Names and params are copied into each attempt,
// so a retry shows the step that was reached even if the theme or ladder has changed since.
void BigWinnerManager::loadWinLayer(const ThemeNames& themeNames, const json& params) {
    const auto session = loginSession->token();
    assetFeatureLoadManager->initFeature(
        themeNames.pack, "",
        [themeNames, params](bool ok, const json&, int code) {
            if (ok) {
                const std::string path = themeNames.folder + ".winLayer";
                const auto result = uiManager->showOverlayOrQueue(path, OverlayParams(params));
                if (result == OverlayResult::Failed) engine::log::warn(std::string(kBigWinnerLog) + path + " did not open");
                return;
            }
            // Only this code leads to another attempt; any other failure ends here with a warning.
            if (code != AssetFeatureLoadManager::kAlreadyLoading) {
                return engine::log::warn(std::string(kBigWinnerLog) + "the pack failed (" + std::to_string(code) +
                                         "); the reached step is not shown");
            }
            // Another pack is loading: the reached step waits for it to end
            // rather than being lost.
            loginSession->later(AssetFeatureLoadManager::kStepMs, [themeNames, params] {
                if (bigWinnerManager.exists()) bigWinnerManager->loadWinLayer(themeNames, params);
            });
        },
        {}, session);
}

void BigWinnerManager::claimReward(double amount, std::function<void(bool ok)> callback) {
    const auto session = loginSession->token();
    connectionManager->claimBiggestWin(amount, [session, callback = std::move(callback)](bool ok) {
        if (!ok) engine::log::warn(std::string(kBigWinnerLog) + "the claim failed");
        // After a logout, or without the manager, the callback is not called at all, so a caller
        // must not count on hearing back.
        if (!LoginSession::isLive(session) || !bigWinnerManager.exists()) return;
        // The ladder is asked for after a failed claim too, and before the callback runs, so the
        // request has already been made when the caller reacts.
        bigWinnerManager->updateEventData();
        if (callback) callback(ok);
    });
}

// The event is looked up as "big-winner", which differs from the "biggest-winner" slug of the
// panels. An event whose end is no number gives 0, just as a missing event does.
double BigWinnerManager::getTimeLeft() const {
    const auto event = eventManager->getEventBySlug("big-winner", true);
    if (!event) return 0;
    const json& end = jr::field(*event, "end");
    return end.is_number() ? end.get<double>() : 0;
}
