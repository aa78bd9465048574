/*
 * Holds the last game record the server sent and drives whatever depends on it. Operations go
 * through request(), which checks the answer and hands its game to updateData(); that replaces the
 * record, runs the caller's completion, then the listeners, and for a risen amount the fly
 * animation and a delayed banner. Questions read through held(), which falls back to a default
 * record, so they need no check for a missing one. Opening loads the theme's pack, fetches a
 * record if none is held and picks the screen by status. Work that returns later checks alive_,
 * because the game may be gone by then.
 */
#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/eventManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"

using nlohmann::json;

namespace {

constexpr const char* kCollectTarget = "spinpointcollect";
// The own case leaves its board place for a spot of its own, so these numbers apply whatever its
// id is.
constexpr double kOwnCaseX = 50, kOwnCaseY = 110;
struct BoardSpot {
    double x, y;
};
// Indexed by case id. The rows hold 2, 3, 2, 3 and 2 places, 12 in all; neighbours in a row stand
// 100 apart and each row is shifted by half a place against the one above. The array's length is
// also the upper limit for the number of cases built.
constexpr BoardSpot kBoard[] = {{-97, -55}, {3, -55},   {-157, -17}, {-57, -17}, {43, -17},  {-117, 23},
                                {-17, 23},  {-177, 63}, {-77, 63},   {23, 63},   {-137, 103}, {-37, 103}};

// Parsed once, on first use, and kept for the rest of the program, so held() can hand out a
// reference to it.
const BriefcaseGameRecord& emptyRecord() {
    static const BriefcaseGameRecord none = BriefcaseGameRecord::parse(json::object());
    return none;
}

}  // namespace

// Also null when the current theme is a game of another type, as the cast then fails; callers have
// to test the result. exists() comes first so that the global is not dereferenced before there is
// one.
BriefcaseGameManager* briefcaseGame() {
    return dealnodealmanager.exists() ? dynamic_cast<BriefcaseGameManager*>(dealnodealmanager->current()) : nullptr;
}

BriefcaseGameManager::BriefcaseGameManager(const BriefcaseTheme& theme) : theme_(theme) {}

BriefcaseGameManager::~BriefcaseGameManager() = default;

// The reference may point into record_, so it must not be kept across updateData() or reset().
const BriefcaseGameRecord& BriefcaseGameManager::held() const { return record_ ? *record_ : emptyRecord(); }

// --- Lifecycle -------------------------------------------------------------------------

void BriefcaseGameManager::init() {
    if (hasData() || firstReadOut_) return;
    firstReadOut_ = true;
    // Both outcomes clear the flag, so an init() after a failed read asks again. A bare this is
    // enough here: request() runs neither callback once alive_ has expired.
    const auto settled = [this] { firstReadOut_ = false; };
    serverGetData(settled, settled);
}

void BriefcaseGameManager::reset() {
    // An answer that arrives after its session has dropped runs neither callback and leaves the
    // flag set; clearing it here lets the next init() ask again.
    firstReadOut_ = false;
    record_.reset();
    raw_ = json();
}

// --- Changes ---------------------------------------------------------------------------

void BriefcaseGameManager::updateData(const json& record, const Done& callback) {
    // A null record is passed over silently, the other unusable shapes with a warning. In all
    // three cases the held record stays, and neither the callback nor the listeners run.
    if (record.is_null()) return;
    if (!record.is_object()) return engine::log::warn(theme_.managerKey + ": a game record that is no object is ignored");
    if (!BriefcaseGameRecord::hasKnownPhase(record)) {
        return engine::log::warn(theme_.managerKey + ": a game record in no phase of a game is ignored");
    }
    // The old amount has to be copied before the next line overwrites it. It stays empty when no
    // record was held, which also tells parse() that there is no predecessor.
    const std::optional<int> previous = record_ ? std::optional<int>(record_->amount) : std::nullopt;
    record_ = BriefcaseGameRecord::parse(record, previous ? &*record_ : nullptr);
    raw_ = record;
    const auto& now = *record_;
    engine::trace::emit("dealnodeal", {{"action", "record"},
                                       {"theme", theme_.pack},
                                       {"status", now.status},
                                       {"amount", now.amount},
                                       {"max", now.max},
                                       {"round", now.round},
                                       {"needed", now.needed},
                                       {"offer", now.offer},
                                       {"chips", now.chips}});
    // The screens rely on this order: the caller's completion, then the listeners.
    const auto alive = std::weak_ptr<int>(alive_);
    // The callback may close or replace the game, so the token is tested before any member is
    // touched again.
    if (callback) callback();
    if (alive.expired()) return;
    tellListeners();
    // The listeners may have dropped the game or reset the record, so both are tested again. Going
    // from 3 to 5 cases counts as a rise; an equal or smaller amount does not, nor does the first
    // record, which has nothing to be compared with.
    if (alive.expired() || !previous || !record_ || record_->amount <= *previous) return;
    onAmountRose(record_->amount, record_->max);
}

void BriefcaseGameManager::addListenerCallback(const void* owner, Listener fn) {
    // Empty functions are not stored, so tellListeners() can call each entry without a test.
    if (fn) listeners_.emplace_back(owner, std::move(fn));
}

void BriefcaseGameManager::removeListenerCallback(const void* owner) {
    // A removal made while tellListeners() runs takes effect from the next round, because that
    // walks a copy.
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [owner](const auto& entry) { return entry.first == owner; }),
                     listeners_.end());
}

void BriefcaseGameManager::tellListeners() {
    // A copy: a listener may add or remove listeners, or close a screen.
    const auto listeners = listeners_;
    const auto alive = std::weak_ptr<int>(alive_);
    for (const auto& [owner, fn] : listeners) {
        // Tested before each call, since the listener before it may have ended the game.
        if (alive.expired()) return;
        try {
            fn();
        } catch (const std::exception& e) {
            engine::log::debug(theme_.managerKey + ": a listener failed: " + e.what());
        } catch (...) {
            engine::log::debug(theme_.managerKey + ": a listener failed");
        }
    }
}

// The animation needs an icon name, the game's web view on top and no overlay above it. The banner
// is scheduled whether or not the animation ran.
void BriefcaseGameManager::onAmountRose(int amount, int max) {
    const json icon = eventManager->getOutputDataBySlugAndKey(theme_.eventSlug, "flyicon");
    if (icon.is_string() && uiManager->isGameWebViewOnTop() && !uiManager->isOverlayOnTop()) {
        const auto name = icon.get<std::string>();
        // The name comes from event data, so it has to pass as an asset path before it is used to
        // find a picture.
        if (kit::isSafeAssetPath(name)) {
            scrapbookEventManager->showScrapbookAnimation(name, kCollectTarget);
        } else {
            engine::log::warn(theme_.managerKey + ": fly icon \"" + name + "\" is no asset name; no animation");
        }
    }
    // Decided at the moment of the rise and carried into the timer, because the record may change
    // during the delay. With a max of 12, a rise to 11 announces a new case and a rise to 12
    // announces all of them.
    const bool all = amount == max;
    const auto alive = std::weak_ptr<int>(alive_);
    loginSession->later(kBannerDelayMs, [this, alive, all] {
        if (alive.expired()) return;
        if (all) {
            showAllCaseReadyNotification();
        } else {
            showNewCaseReadyNotification();
        }
    });
}

// --- Banners ---------------------------------------------------------------------------

void BriefcaseGameManager::showNewCaseReadyNotification() { showCaseBanner("new-case-notification", false); }

void BriefcaseGameManager::showAllCaseReadyNotification() { showCaseBanner("all-case-notification", true); }

void BriefcaseGameManager::showCaseBanner(const char* view, bool lockInView) {
    // Themes without case banners end here, so the two public notification methods do nothing for
    // them.
    if (!theme_.caseBanners) return;
    const std::string path = theme_.modulePrefix + view;
    engine::trace::emit("dealnodeal", {{"action", "banner"}, {"path", path}, {"locked", lockInView}});
    // The callback captures nothing and goes through the global manager, so it does not depend on
    // this game still being there when it runs.
    bannerQueueLink->showForced(notificationDataVO::newCustomWithPath(
                                    path, json::object(), [](const JsonBox&) { dealnodealmanager->openDealOverlay(); }),
                                lockInView);
}

// --- Service ---------------------------------------------------------------------------

void BriefcaseGameManager::request(const char* path, json fields, Done done, Failed failed, bool heartbeatAfter) {
    // Both are taken when the request is sent, so the answer is measured against the login and the
    // game that asked, not against those present when it arrives.
    const auto session = loginSession->token();
    const auto alive = std::weak_ptr<int>(alive_);
    const std::string name = path;
    apiManager->request(
        name,
        [this, session, alive, name, done, failed, heartbeatAfter](const json& reply) {
            if (!LoginSession::isLive(session) || alive.expired()) {
                return engine::log::debug(theme_.managerKey + ": answer of " + name + " after its session dropped");
            }
            const json& dond = engine::json::field(reply, "dond");
            if (!dond.is_object() || !BriefcaseGameRecord::hasKnownPhase(dond)) {
                // Its caller hears of it as of a failure, so a button waiting
                // on the answer is armed again and the table stays as it was.
                engine::log::warn(theme_.managerKey + ": answer of " + name + " without a game; nothing changes");
                if (failed) failed();
                return;
            }
            // The completion travels with the record: it runs once the new record is in place and
            // before the listeners hear of it.
            updateData(dond, done);
            // The session is asked for again because the callbacks run by updateData() may have
            // ended it.
            if (heartbeatAfter && LoginSession::isLive(session)) connectionManager->makeHeartbeat();
        },
        [this, session, alive, name, failed](const json&) {
            // With the login or the game gone, the failure callback is not run either, so nothing
            // captured by a closed screen is reached.
            if (!LoginSession::isLive(session) || alive.expired()) return;
            engine::log::warn(theme_.managerKey + ": " + name + " failed; the game stays as it was");
            if (failed) failed();
        },
        fields);
}

void BriefcaseGameManager::serverGetData(Done done, Failed failed) {
    request("deal-or-no-deal/userInit", json::object(), std::move(done), std::move(failed));
}

void BriefcaseGameManager::serverSetLocked(int id, Done done, Failed failed) {
    request("deal-or-no-deal/setLocked", json{{"index", id}}, std::move(done), std::move(failed));
}

void BriefcaseGameManager::serverSetPicked(int id, Done done, Failed failed) {
    request("deal-or-no-deal/setPicked", json{{"index", id}}, std::move(done), std::move(failed));
}

void BriefcaseGameManager::serverTakeOffer(Done done, Failed failed) {
    request("deal-or-no-deal/takeOffer", json::object(), std::move(done), std::move(failed));
}

void BriefcaseGameManager::serverRejectOffer(Done done, Failed failed) {
    request("deal-or-no-deal/rejectOffer", json::object(), std::move(done), std::move(failed));
}

void BriefcaseGameManager::serverClaim(Done done, Failed failed) {
    request("deal-or-no-deal/claim", json::object(), std::move(done), std::move(failed), true);
}

// --- Questions -------------------------------------------------------------------------

const std::string& BriefcaseGameManager::getStatus() const { return held().status; }

json BriefcaseGameManager::getOfferData() const { return {{"offer", held().offer}, {"status", held().status}}; }

std::size_t BriefcaseGameManager::getExtraRewardCount() const {
    const json& extras = getExtraRewards();
    // Anything but an array counts as 0; size() on an object would count its keys.
    return extras.is_array() ? extras.size() : 0;
}

std::vector<WinListEntry> BriefcaseGameManager::getRewards() const {
    const auto& record = held();
    std::vector<WinListEntry> entries;
    for (double value : record.rewards) {
        // Matched by value, not by position. Rewards of 5, 100 and 20 with one case mapped to 100
        // come out as 5, 20, 100, with the 100 disabled.
        const bool revealed = std::any_of(record.rewardMapping.begin(), record.rewardMapping.end(),
                                          [value](const auto& entry) { return entry.second == value; });
        entries.push_back({value, revealed});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const WinListEntry& a, const WinListEntry& b) { return a.value < b.value; });
    return entries;
}

SuitcaseData BriefcaseGameManager::getSuitCaseDataById(int id) const {
    const auto& record = held();
    SuitcaseData data;
    data.id = id;
    data.state = record.stateOf(id);
    data.reward = record.rewardOf(id);
    // The own case goes to its fixed spot; any other takes the board place of its id, so id 4
    // stands at 43, -17. An id outside 0 to 11 keeps the default 0, 0.
    if (data.state == BriefcaseGameRecord::STATE_SUITCASE_USERCHOOSE) {
        data.x = kOwnCaseX;
        data.y = kOwnCaseY;
    } else if (id >= 0 && id < static_cast<int>(std::size(kBoard))) {
        data.x = kBoard[id].x;
        data.y = kBoard[id].y;
    }
    return data;
}

std::vector<SuitcaseData> BriefcaseGameManager::getAllSuitCaseData() const {
    // The table has a place for so many cases; a larger `max` from the
    // server is no reason to build thousands.
    constexpr int kPlaces = static_cast<int>(std::size(kBoard));
    // A negative max gives no cases, and a max of 20 gives the 12 with ids 0 to 11.
    const int count = std::clamp(held().max, 0, kPlaces);
    if (held().max > kPlaces) {
        engine::log::once(engine::log::Level::Warn, "briefcase.max",
                          "briefcase: " + std::to_string(held().max) + " cases asked, the table holds " +
                              std::to_string(kPlaces));
    }
    std::vector<SuitcaseData> cases;
    for (int id = 0; id < count; ++id) cases.push_back(getSuitCaseDataById(id));
    return cases;
}

std::string BriefcaseGameManager::getRandomMafiaName() const {
    const auto& names = theme_.nicknames;
    if (names.empty()) return {};
    // The draw starts at 1, so 1 is taken off to make an index: a draw of 3 among three names
    // reads index 2. The empty list has to leave earlier, as it has no valid draw.
    const auto& name = names[static_cast<std::size_t>(kit::_random(1, static_cast<std::int64_t>(names.size())) - 1)];
    // Slugs are looked up as localized texts under the theme's group; plain names are shown as
    // they stand.
    return theme_.nicknamesAreSlugs ? kit::S_(theme_.textGroup + name) : name;
}

// --- Opening ---------------------------------------------------------------------------

void BriefcaseGameManager::openDealOverlay() {
    const auto session = loginSession->token();
    const auto alive = std::weak_ptr<int>(alive_);
    uiManager->initFeature(
        theme_.pack, kit::S_(theme_.loadingTitle),
        [this, session, alive](bool ok, const json&, int code) {
            // Loading the pack may outlast the login or the game, so both are checked before
            // anything opens.
            if (!LoginSession::isLive(session) || alive.expired()) return;
            if (!ok) return engine::log::info(theme_.managerKey + ": pack missing (" + std::to_string(code) + ")");
            // A held record opens its screen at once; otherwise one is fetched first, and
            // openByStatus() runs as the completion, when the new record is already in place.
            if (hasData()) return openByStatus();
            // A tap on the teaser is answered even when the game cannot be read.
            serverGetData([this] { openByStatus(); }, servicealerts::showUnusableReply);
        },
        "");
}

void BriefcaseGameManager::openByStatus() {
    const auto& record = held();
    const std::string& prefix = theme_.modulePrefix;
    // The intro comes first while the own case is still to be chosen and while the game is
    // running. Collecting with an own case goes straight to the table in the next branch, which
    // relies on this test having come before it.
    if ((record.status == BriefcaseGameRecord::STATUS_COLLECT && !record.hasOwnCase()) ||
        record.status == BriefcaseGameRecord::STATUS_RUN) {
        const auto session = loginSession->token();
        // The type is spelled out because the intro reads the parameter back as exactly this type.
        // The prefix is captured as a copy, so the callback needs nothing of the game, only a live
        // session.
        std::function<void()> onEnterDeal = [prefix, session] {
            if (LoginSession::isLive(session)) uiManager->showOverlay(prefix + "mainoverlay");
        };
        uiManager->showOverlay(prefix + "introoverlay", OverlayParams(json::object()).with("onEnterDeal", onEnterDeal));
    } else if (record.status == BriefcaseGameRecord::STATUS_COLLECT || record.status == BriefcaseGameRecord::STATUS_OFFER) {
        uiManager->showOverlay(prefix + "mainoverlay");
    } else if (record.status == BriefcaseGameRecord::STATUS_FINISHED) {
        // The first view follows from the chips won: with an offer of 500, winning 500 shows the
        // accepted offer, while winning 200 shows the suitcase's content.
        uiManager->showOverlay(prefix + "usermessageoverlay",
                               json{{"suitCaseChips", getSelectedSuitCaseChips()},
                                    {"winChips", getWinChips()},
                                    {"extraRewardAmount", getExtraRewardCount()},
                                    {"extraRewards", getExtraRewards()},
                                    {"viewType", record.chips == record.offer ? STATE_VIEW_OFFER_ACCEPT
                                                                              : STATE_VIEW_SUITCASE_COLLECT}});
    } else {
        // The teaser was tapped: a game in no phase the app knows still answers it.
        engine::log::info(theme_.managerKey + ": game status \"" + record.status + "\" opens nothing");
        servicealerts::showUnusableReply();
    }
}
