/*
 * Holds the current scrapbook collection as the server's JSON and keeps it in step with the event
 * list. An event with a collection id sets configId_, loadConfig fetches that collection, and
 * takeCollection replaces the held copy that the queries read. Operations that change the
 * collection send configId_, work their answers into the held copy and end in updateParts, which
 * notifies or loads again. Requests go through forThisLogin, so they change nothing after a
 * logout. init has to run before events are followed; until a collection arrives, the queries
 * answer null, zero, -1 or another default.
 */
#include "src/manager/scrapbookEventManager.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/scrapbook/ScrapbookSlugs.h"

engine::Global<ScrapbookEventManager> scrapbookEventManager;

using nlohmann::json;

namespace {

namespace jr = engine::json;
// Getters return references; this shared null gives them something lasting to refer to when there
// is no data.
const json kNone;

// A value that gives no number counts as 0. Code that must tell a missing value from 0 uses
// toNumber itself, as checkEvents and getFieldDataById do.
double numberOf(const json& record, const char* key) { return jsonvalues::toNumber(jr::field(record, key)).value_or(0); }
std::int64_t idOf(const json& record) { return jr::wholeNumber(numberOf(record, "configId")); }

// The states of `stages` or `groups`, in their positions "1" to "n".
template <class J>
std::vector<J*> inPositions(J& states) {
    // Walks by number and stops at the first gap: "1", "2", "4" gives two states. Iterating the
    // object itself would go in string order, with "10" before "2". The pointers refer into
    // states, so they are good only until that JSON is replaced.
    std::vector<J*> out;
    if (!states.is_object()) return out;
    for (std::size_t i = 1; states.contains(std::to_string(i)); ++i) out.push_back(&states[std::to_string(i)]);
    return out;
}

// Runs `fn` only while the login that asked is still on: an answer that
// arrives after a logout stores nothing and calls nothing.
template <class Fn>
auto forThisLogin(Fn fn) {
    // The token is taken when the request is made. Taken when the answer arrives, it would belong
    // to the next login and the check would let the old answer through.
    return [session = loginSession->token(), fn = std::move(fn)](const json& answer) {
        if (!LoginSession::isLive(session)) return engine::log::debug("scrapbook answer of an ended login dropped");
        fn(answer);
    };
}

json idValue(const std::optional<std::int64_t>& id) { return id ? json(*id) : json(); }

}  // namespace

ScrapbookEventManager::ScrapbookEventManager() = default;
ScrapbookEventManager::~ScrapbookEventManager() = default;

// --- Life cycle -------------------------------------------------------------------

void ScrapbookEventManager::init() {
    followsEvents_ = true;
    checkEvents();
    followEvents();
}

void ScrapbookEventManager::followEvents() {
    eventManager->addUpdateListener("scrapbookManager", [] { scrapbookEventManager->checkEvents(); });
}

void ScrapbookEventManager::checkEvents() {
    // "scrapbook" is tried first, and the first type with an event whose collectionId gives a
    // number ends the search. If neither fits, the held state stays.
    for (const char* type : {"scrapbook", "scrapbook-after"}) {
        const auto event = eventManager->getEventByEventType(type);
        if (!event) continue;
        const auto id = jsonvalues::toNumber(jr::field(jr::field(*event, "settings"), "collectionId"));
        if (!id) continue;
        event_ = std::make_unique<json>(*event);
        const std::int64_t collectionId = jr::wholeNumber(*id);
        // Only a new id loads: the listener runs at updates of the event list, which would
        // otherwise fetch the same collection again. configId_ is set first because loadConfig
        // sends it.
        if (configId_ != collectionId) {
            configId_ = collectionId;
            loadConfig();
        }
        return;
    }
}

// Returns true without waiting for the answer. The callback runs only if the collection was taken,
// and after updateParts, so it can read the new state through the getters.
bool ScrapbookEventManager::loadConfig(std::function<void()> callback) {
    connectionManager->loadScapbookCollection(idValue(configId_),
                                              forThisLogin([callback = std::move(callback)](const json& collection) {
                                                  if (!scrapbookEventManager->takeCollection(collection)) return;
                                                  scrapbookEventManager->updateParts(nullptr);
                                                  if (callback) callback();
                                              }));
    return true;
}

bool ScrapbookEventManager::takeCollection(const json& collection) {
    // Checked before the old collection is let go, so an answer without a configuration leaves the
    // held one in place.
    if (!jr::field(collection, "config").is_object()) {
        engine::log::warn("scrapbookEventManager: a collection without its configuration is not taken");
        return false;
    }
    collection_ = std::make_unique<json>(collection);
    return true;
}

void ScrapbookEventManager::reset() {
    ++resets;
    configId_.reset();
    collection_.reset();
    offerConfig_.reset();
    // The logout drops the event list's listeners first; the next player's
    // list is followed as well.
    if (followsEvents_) followEvents();
    engine::log::debug("scrapbookEventManager.reset");
}

bool ScrapbookEventManager::isVersion1() {
    const json version = eventManager->getEventParam("event_implement_version");
    return version.is_number() && version.get<double>() == 1;
}

// --- Parts ----------------------------------------------------------------------------

void ScrapbookEventManager::updateParts(const json& parts) {
    engine::log::debug("scrapbookEventManager.updateParts");
    // Null parts mean that nothing new came and the held state is to be reported. Version 1 keeps
    // one hidden count for the whole collection; otherwise the counts lie in the groups, and
    // notify gets 0 and 0.
    if (isVersion1()) {
        if (!collection_) return notify(0, 0);
        json& held = (*collection_)["parts"];
        if (!held.is_object()) held = json::object();
        // Read before held is written, because given may be held itself. With 3 held and 5 in the
        // push, notify gets a change of 2 and a total of 5; with null parts it gets 0 and 3.
        const double heldHidden = numberOf(held, "hidden");
        const json& given = parts.is_null() ? held : parts;
        // A push without a hidden count keeps the held one: it reports no
        // change instead of taking every hidden part away.
        const double total = jr::has(given, "hidden") ? numberOf(given, "hidden") : heldHidden;
        if (jr::has(given, "riskgame")) held["riskgame"] = given["riskgame"];
        held["hidden"] = total;
        return notify(total - heldHidden, total);
    }
    if (collection_ && !parts.is_null() && jr::field(*collection_, "groups").is_object()) {
        // Taken before the loop below sets a group to status 1, which can change what
        // getActiveFieldId answers.
        const std::int64_t activeBefore = getActiveFieldId();
        const auto activeGroup = jsonvalues::toNumber(jr::field(parts, "activeGroup"));
        for (json* group : inPositions((*collection_)["groups"])) {
            if (!activeGroup || idOf(*group) != jr::wholeNumber(*activeGroup)) continue;
            (*group)["parts_hidden"] = numberOf(*group, "parts_hidden") + 1;
            (*group)["status"] = 1;
            (*group)["parts"] = jr::field(parts, "collected");
            break;
        }
        // If the push names no group, or another one than was active, the held groups are out of
        // step and are loaded again. loadConfig then notifies through updateParts(nullptr), hence
        // the return.
        if (!activeGroup || jr::wholeNumber(*activeGroup) != activeBefore) {
            loadConfig();
            return;
        }
    }
    notify(0, 0);
}

void ScrapbookEventManager::updateGroup(std::int64_t groupId) {
    if (onUpdateGroup) onUpdateGroup(groupId);
}

void ScrapbookEventManager::checkStageStatus() {
    if (!collection_) return;
    for (const json* group : inPositions(jr::field(*collection_, "groups"))) {
        // A single group not at status 3 stops the change. With groups at 3, 3, 2 nothing happens;
        // once the last is at 3, a stage at 1 moves to 2, the status getCollectableStageId looks
        // for.
        if (numberOf(*group, "status") != 3) return;
    }
    for (json* stage : inPositions((*collection_)["stages"])) {
        if (numberOf(*stage, "status") == 1) (*stage)["status"] = 2;
    }
}

// --- Queries -----------------------------------------------------------------------

const json& ScrapbookEventManager::getData() const { return collection_ ? *collection_ : kNone; }
const json& ScrapbookEventManager::getConfig() const { return jr::field(getData(), "config"); }
const json& ScrapbookEventManager::getCollection() const { return jr::field(getData(), "collection"); }
const json& ScrapbookEventManager::getStageStatus() const { return jr::field(getData(), "stages"); }
const json& ScrapbookEventManager::getGroupStatus() const { return jr::field(getData(), "groups"); }

std::int64_t ScrapbookEventManager::getGroupCount() const {
    const json& groups = getGroupStatus();
    return groups.is_object() ? static_cast<std::int64_t>(groups.size()) : 0;
}

const json& ScrapbookEventManager::getStage(std::int64_t stageId) const {
    return jr::getObject(jr::field(getConfig(), "stages"), std::to_string(stageId), "scrapbook stages");
}

std::int64_t ScrapbookEventManager::getActiveStageId() const {
    for (const json* stage : inPositions(getStageStatus())) {
        const double status = numberOf(*stage, "status");
        if (status == 1 || status == 2) return idOf(*stage);
    }
    // Not 0, because idOf already gives 0 for a state without configId. getCurrentStage turns a
    // negative id into null.
    return -1;
}

const json& ScrapbookEventManager::getCurrentStage() const {
    const std::int64_t id = getActiveStageId();
    return id < 0 ? kNone : getStage(id);
}

double ScrapbookEventManager::getCurrentStageTotalPartsCount() const { return numberOf(getCurrentStage(), "partsTotal"); }

double ScrapbookEventManager::getCurrentStagePartsCount() const {
    double sum = 0;
    for (const json* group : inPositions(getGroupStatus())) sum += numberOf(*group, "parts");
    return sum;
}

double ScrapbookEventManager::getTotalFieldPartsByStageId(std::int64_t stageId) const {
    return numberOf(getStage(stageId), "partsGroup");
}

const json& ScrapbookEventManager::getRewardGroupAmount(std::int64_t stageId) const {
    return jr::field(getStage(stageId), "rewardGroup_amount");
}

const json& ScrapbookEventManager::getHighestCompletedStage() const {
    if (!collection_) return kNone;
    // Ids are compared, not positions, so the order of the states does not matter. With no stage
    // at 3 the answer is stage 1, not null.
    std::int64_t highest = -1;
    for (const json* stage : inPositions(getStageStatus())) {
        if (numberOf(*stage, "status") == 3 && idOf(*stage) > highest) highest = idOf(*stage);
    }
    return getStage(highest < 0 ? 1 : highest);
}

std::int64_t ScrapbookEventManager::getFirstNonCollectedStageId() const {
    for (const json* stage : inPositions(getStageStatus())) {
        if (numberOf(*stage, "status") == 2) return idOf(*stage);
    }
    return getActiveStageId();
}

std::int64_t ScrapbookEventManager::getFirstNonCollectedGroupId() const {
    for (const json* group : inPositions(getGroupStatus())) {
        const double status = numberOf(*group, "status");
        if (status == 1 || status == 2) return idOf(*group);
    }
    return -1;
}

std::int64_t ScrapbookEventManager::getActiveFieldId() const {
    // The first group at 1 wins at once; otherwise the last one at 2 is taken. Statuses 3, 2, 2
    // give the third group's id, and 3, 3, 3 gives 0.
    std::int64_t lastComplete = 0;
    for (const json* group : inPositions(getGroupStatus())) {
        const double status = numberOf(*group, "status");
        if (status == 1) return idOf(*group);
        if (status == 2) lastComplete = idOf(*group);
    }
    return lastComplete;
}

const json& ScrapbookEventManager::getFieldDataById(std::int64_t id) const {
    for (const json* group : inPositions(getGroupStatus())) {
        // Uses toNumber rather than idOf, so that a group without configId does not match id 0.
        if (jsonvalues::toNumber(jr::field(*group, "configId")) == static_cast<double>(id)) return *group;
    }
    return kNone;
}

double ScrapbookEventManager::getHiddenPartsCount() const {
    if (!collection_) return 0;
    if (isVersion1()) return numberOf(jr::field(*collection_, "parts"), "hidden");
    double sum = 0;
    for (const json* group : inPositions(getGroupStatus())) sum += numberOf(*group, "parts_hidden");
    return sum;
}

double ScrapbookEventManager::getHiddenPartsCountByFieldId(std::int64_t id) const {
    const json version = eventManager->getEventParam("event_implement_version");
    // A version other than 2 answers 0 here, even where getHiddenPartsCount would add up the
    // groups. Below, the group is found by its key, while getFieldDataById compares configId.
    if (!collection_ || !version.is_number() || version.get<double>() != 2) return 0;
    return numberOf(jr::field(getGroupStatus(), std::to_string(id)), "parts_hidden");
}

std::vector<json> ScrapbookEventManager::getGroupHiddenParts() const {
    std::vector<json> out;
    for (const json* group : inPositions(getGroupStatus())) {
        if (numberOf(*group, "parts_hidden") > 0) out.push_back(*group);
    }
    return out;
}

std::optional<bool> ScrapbookEventManager::isRiskGameAvailable() const {
    const json& flag = jr::field(jr::field(getData(), "parts"), "riskgame");
    if (!flag.is_boolean()) return std::nullopt;
    return flag.get<bool>();
}

// Not a plain query: a stage at 1 whose totalParts equals the collected sum is moved to 2 in the
// held collection. With groups at 10 and 20 parts and totalParts 30, the stage moves to 2 and its
// id is answered. A missing total counts as -1, which a sum of part counts does not equal.
std::int64_t ScrapbookEventManager::getCollectableStageId() {
    if (!collection_) return -1;
    const double collected = getCurrentStagePartsCount();
    for (json* stage : inPositions((*collection_)["stages"])) {
        const auto total = jsonvalues::toNumber(jr::field(getStage(idOf(*stage)), "totalParts"));
        if (collected == total.value_or(-1) && numberOf(*stage, "status") == 1) (*stage)["status"] = 2;
        if (numberOf(*stage, "status") == 2) return idOf(*stage);
    }
    return -1;
}

std::string ScrapbookEventManager::getStageName() const {
    const json& stages = jr::field(getConfig(), "stages");
    if (!stages.is_object()) return "";
    for (const auto& [key, stage] : stages.items()) {
        (void)key;
        // Returns in the first round, so this is the slug of the first stage in key order, which
        // is string order for this JSON type.
        return jr::getString(stage, "slug", "", "scrapbook stage");
    }
    return "";
}

std::string ScrapbookEventManager::getCurrentStageName(const std::optional<std::string>& defaultSlug) const {
    const json& stage = getCurrentStage();
    if (stage.is_null()) return defaultSlug.value_or("bronze");
    return jr::getString(stage, "slug", "", "scrapbook stage");
}

const json& ScrapbookEventManager::getLotNumber(const std::string& lot) const {
    return jr::field(jr::field(getData(), "lotNumbers"), lot);
}

const json& ScrapbookEventManager::getLotNumber() const { return jr::field(getData(), "lotNumbers"); }

json ScrapbookEventManager::getAllTickets() const {
    const json& lots = getLotNumber();
    return lots.is_object() ? lots : json::object();
}

std::size_t ScrapbookEventManager::getAllTicketAmount() const { return getAllTickets().size(); }

const json& ScrapbookEventManager::getPrizes() const { return jr::field(jr::field(getCollection(), "prizes"), "1"); }

double ScrapbookEventManager::getEventEnd() const { return event_ ? numberOf(*event_, "end") : 0; }

std::string ScrapbookEventManager::getActiveSlug() const {
    if (!collection_) return "";
    const json& collection = jr::field(getConfig(), "collection");
    const auto id = jsonvalues::toNumber(jr::field(collection, "collectionId"));
    return scrapbook::activeSlugFor(jr::getString(collection, "slug", "", "scrapbook collection"),
                                    id ? std::optional<std::int64_t>(jr::wholeNumber(*id)) : std::nullopt);
}

std::string ScrapbookEventManager::getActiveLocaSlug() const {
    // Tests the server's slug, because getActiveSlug folds editions together: "easter2017-prizes"
    // and "easter2017-chips" both give "easter2017-sb", yet the chips edition has a text slug of
    // its own.
    const std::string slug = jr::getString(jr::field(getConfig(), "collection"), "slug", "", "scrapbook collection");
    if (slug == "easter2017-chips") return "easter2017-sb-noprizes";
    if (slug == "zurizuvediv-chips") return "zurizuvediv-sb-noprizes";
    return getActiveSlug();
}

// --- Local flags ----------------------------------------------------------------------

void ScrapbookEventManager::setEnableIntro(const std::string& slug, const json& value) {
    // The value is stored as it is under a do-not-show key, so passing true makes isIntroDisabled
    // answer true.
    dataManager->setLocalConfigValue("do_not_show_infoteaser_" + slug, value);
}

bool ScrapbookEventManager::isIntroDisabled(const std::string& slug) const {
    // Only a stored boolean true counts; an unset value, the number 1 or the text "true" does not
    // disable the intro.
    return dataManager->getLocalConfigValue("do_not_show_infoteaser_" + slug) == true;
}

void ScrapbookEventManager::setSplash(const json& value) {
    dataManager->setLocalConfigValue("do_not_show_scrapbook_" + getActiveSlug() + "_intro", value);
}

json ScrapbookEventManager::getSplash() const {
    const json stored = dataManager->getLocalConfigValue("do_not_show_scrapbook_" + getActiveSlug() + "_intro");
    return stored.is_null() ? json(false) : stored;
}

// --- Operations on the server ---------------------------------------------------------------

json* ScrapbookEventManager::groupByKey(std::int64_t id) {
    if (!collection_) return nullptr;
    json& groups = (*collection_)["groups"];
    const std::string key = std::to_string(id);
    // contains comes first, since operator[] on a non-const object would add an empty group for an
    // unknown key. The pointer is good only until the collection or its groups are replaced.
    return groups.is_object() && groups.contains(key) ? &groups[key] : nullptr;
}

void ScrapbookEventManager::getWinners(Reply callback) { getWinnersByConfigId(configId_, std::move(callback)); }

void ScrapbookEventManager::getWinnersByConfigId(std::optional<std::int64_t> id, Reply callback) {
    // A held id goes before the one passed in; id counts only while none is held.
    connectionManager->getScrapbookWinner(idValue(configId_ ? configId_ : id),
                                          forThisLogin([callback = std::move(callback)](const json& answer) {
                                              if (!answer.is_object()) return;  // a failed call
                                              if (callback) callback(answer);
                                          }));
}

void ScrapbookEventManager::playRiskGame(std::function<void(bool, double)> callback) {
    connectionManager->playRiskGame(idValue(configId_), forThisLogin([callback = std::move(callback)](const json& a) {
                                        const json& risk = jr::getObject(a, "riskgame", "scrapbook risk game");
                                        if (!risk.is_object()) return;
                                        const bool won = jr::field(risk, "won") == true;
                                        // A lost game takes the hidden parts, whatever the answer says.
                                        const json parts = won ? jr::field(risk, "parts")
                                                               : json{{"hidden", 0}, {"riskgame", false}};
                                        // The callback hears the result before updateParts
                                        // notifies. After a loss with 5 hidden parts held under
                                        // version 1 it gets 0, and notify then gets -5 and 0.
                                        if (callback) callback(won, numberOf(parts, "hidden"));
                                        // Parts that are no object become an empty one, not null:
                                        // outside version 1 that still makes updateParts load held
                                        // groups again, where null would only notify.
                                        scrapbookEventManager->updateParts(parts.is_object() ? parts : json::object());
                                    }));
}

void ScrapbookEventManager::collectStageReward(std::int64_t stageId,
                                               std::function<void(double, double, const json&)> callback) {
    connectionManager->collectStageReward(
        idValue(configId_), stageId, forThisLogin([stageId, callback = std::move(callback)](const json& answer) {
            const json& reward = jr::field(answer, "stageReward");
            auto& self = *scrapbookEventManager;
            if (jr::field(reward, "r") != true || !self.collection_) return;
            json& held = *self.collection_;
            // Emptied so that the part counts of the collected stage do not run on into the next
            // one; lot numbers and stages are taken from the answer.
            held["groups"] = json::object();
            held["lotNumbers"] = jr::field(reward, "lotNumbers");
            held["stages"] = jr::field(reward, "stages");
            // The ticket starts as the stage's lot number, or "" without one. Lot numbers inside
            // the reward itself replace it, and of several the last one stays.
            json ticket = jr::field(held["lotNumbers"], std::to_string(stageId));
            if (ticket.is_null()) ticket = "";
            const json& given = jr::field(jr::field(reward, "reward"), "lotNumbers");
            if (given.is_object() || given.is_array()) {
                for (const auto& value : given) ticket = value;
            }
            const json& paid = jr::field(reward, "reward");
            if (callback) callback(numberOf(paid, "chips"), numberOf(paid, "loyaltyPoints"), ticket);
            self.updateParts(nullptr);
        }));
}

void ScrapbookEventManager::collectGroupReward(std::int64_t groupId, std::function<void(double, std::int64_t)> callback) {
    // The connection calls back only for an answer with a reward.
    connectionManager->collectGroupReward(
        idValue(configId_), groupId, forThisLogin([groupId, callback = std::move(callback)](const json& chips) {
            auto& self = *scrapbookEventManager;
            // Set before checkStageStatus, which must see the new 3: if this was the last open
            // group, the stage moves to 2 before the callback and the notification.
            if (json* group = self.groupByKey(groupId)) (*group)["status"] = 3;
            self.checkStageStatus();
            if (callback) callback(jsonvalues::toNumber(chips).value_or(0), groupId);
            self.updateParts(nullptr);
        }));
}

void ScrapbookEventManager::resetHiddenGroup(std::int64_t groupId, std::function<void()> callback) {
    // The connection goes on after a failure too; the reload decides.
    connectionManager->resetHiddenGroup(idValue(configId_), groupId,
                                        forThisLogin([callback = std::move(callback)](const json&) {
                                            // loadConfig has already run updateParts once when
                                            // this callback starts; the second call reports the
                                            // statuses after checkStageStatus. If the reloaded
                                            // collection is not taken, callback does not run.
                                            scrapbookEventManager->loadConfig([callback] {
                                                scrapbookEventManager->checkStageStatus();
                                                scrapbookEventManager->updateParts(nullptr);
                                                if (callback) callback();
                                            });
                                        }));
}

void ScrapbookEventManager::openScrapbookParts(std::function<void(const json&)> callback) {
    connectionManager->openScrapbookParts(idValue(configId_), forThisLogin([callback =
                                                                               std::move(callback)](const json& a) {
        auto& self = *scrapbookEventManager;
        json increases = json::object();
        const json& open = jr::field(a, "openParts");
        if (open.is_object() && self.collection_) {
            const double partsGroup = numberOf(self.getCurrentStage(), "partsGroup");
            for (json* group : inPositions((*self.collection_)["groups"])) {
                const std::int64_t id = idOf(*group);
                const json& entry = jr::field(jr::field(open, "groups"), std::to_string(id));
                const auto parts = jsonvalues::toNumber(jr::field(entry, "parts"));
                if (!parts) continue;
                const std::string slug =
                    jr::getString(jr::field(jr::field(self.getConfig(), "groups"), std::to_string(id)), "slug", "",
                                  "scrapbook group");
                // Worked out before the held count is overwritten: 4 held and 7 in the answer give
                // an increase of 3, filed under slug and id joined, such as "car3".
                increases[slug + std::to_string(id)] = *parts - numberOf(*group, "parts");
                (*group)["parts"] = *parts;
                if (*parts == partsGroup) (*group)["status"] = 2;
            }
            json& held = *self.collection_;
            // Cleared before updateParts compares, so that under version 1 a hidden count of 2 in
            // the answer is reported as a change of 2, whatever was held before.
            if (held.contains("parts") && held["parts"].is_object()) held["parts"]["hidden"] = 0;
        }
        // An answer without openParts still notifies and calls back, with empty increases.
        self.updateParts(open.is_object() ? jr::field(open, "parts") : json());
        if (callback) callback(increases);
    }));
}
