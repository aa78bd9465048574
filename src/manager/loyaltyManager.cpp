/*
 * Keeps the player's loyalty status, the table of rank benefits and the monthly offer, and opens
 * the loyalty overlays. Layers sent by the server are held in a queue until
 * setBlockServerOffers(false), then pass through a second, ordered list in which an offer holds
 * back those behind it until the store has answered. An overlay opened by name first needs the
 * feature pack and the rank table. Product-load and overlay callbacks capture the login session's
 * token and do nothing once it has expired. A reset clears the player's data but keeps the rank
 * table and the listeners.
 */
#include "src/manager/loyaltyManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltymanager/LoyaltyLinks.h"
#include "src/manager/loyaltymanager/LoyaltyTables.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/uiManager.h"

using nlohmann::json;
namespace jr = engine::json;

engine::Global<LoyaltyManager> loyaltyManager;

namespace {

constexpr const char* kLoyaltyContext = "loyalty";
constexpr const char* kLoyaltyFeature = "leagueloyalty";
constexpr const char* kNewGiftFlag = "new_vip_gift_overlay";

// Whatever the server sends: the personal-jackpot share of the rows at
// positions 1 to 9 (none, then quartz to diamond).
constexpr double kSpecialJackpots[] = {0, 0.05, 0.15, 0.25, 0.35, 0.45, 0.6, 0.75, 1};

bool loyaltyOn() { return dataManager->isFeatureEnabled(kLoyaltyFeature); }

std::string lowered(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Entries are not summed: a later entry of the type overwrites an earlier one, so chips of 100
// followed by chips of 250 give 250. If the last one's amount cannot be read as a number, the
// result is 0 even after a valid entry.
double amountOfLast(const json& goods, const char* type) {
    if (!goods.is_array()) return 0;
    double amount = 0;
    for (const auto& entry : goods) {
        if (jr::getString(entry, "type", "", kLoyaltyContext) == type) {
            amount = jsonvalues::toNumber(jr::field(entry, "amount")).value_or(0);
        }
    }
    return amount;
}

// The offer's slug: its own, else its special offer's.
std::string offerSlug(const json& data) {
    std::string slug = jr::getString(data, "slug", "", kLoyaltyContext);
    if (slug.empty()) slug = jr::getString(jr::getObject(data, "specialOffer", kLoyaltyContext), "slug", "", kLoyaltyContext);
    return slug;
}

// A slug without a mapping serves as the store id itself.
std::string storeIdOf(const std::string& slug) { return productids::getMappedProductId(slug).value_or(slug); }

}  // namespace

struct LoyaltyManager::State {
    // Optional rather than empty by default, so a stored list without rows still counts as loaded
    // and is not requested again.
    std::optional<json> rankDetails;  // the list loyaltyData
    json status;                      // null: none
    double pointsPerLevelUp = 0;
    // Slug of the last gift that setGifting passed on, kept as raw JSON so that it compares with
    // whatever type the record carries.
    json lastSurpriseSlug = "";
    json monthlyOffer;  // null: none
    bool serverLayersBlocked = true;
    std::vector<std::pair<json, std::string>> layerQueue;  // data, type
    // Released layers in arrival order; an offer is ready once the store
    // answered its product load.
    struct Opening {
        // Lets the product-load callback find its entry again, since positions shift whenever the
        // front is popped.
        std::uint64_t serial = 0;
        json data;
        std::string type;
        bool ready = false;
    };
    std::deque<Opening> openings;
    // The last serial given out. A reset leaves it alone, so a number is not used again for a
    // layer of the next session.
    std::uint64_t openingSerial = 0;
    std::map<std::string, std::function<void()>> listeners;
};

LoyaltyManager::LoyaltyManager() : state_(std::make_unique<State>()) {}

// Defined here because unique_ptr can destroy State only where the type is complete.
LoyaltyManager::~LoyaltyManager() = default;

// --- Rank and benefit questions ----------------------------------------------

int LoyaltyManager::getCurrentRank() const {
    if (state_->status.is_null()) return 0;
    const int rank = loyalty::rankNumber(jr::field(state_->status, "level"));
    // A negative rank number counts as no rank, so callers can compare the result or add 1 to it
    // without a special case.
    return rank < 0 ? 0 : rank;
}

int LoyaltyManager::getRankLenght() { return loyalty::kRankCount; }
int LoyaltyManager::getBenefitLenght() { return loyalty::kBenefitCount; }
std::string LoyaltyManager::getLoyaltyRankName(int rank) { return loyalty::rankName(rank); }
std::string LoyaltyManager::getLoyaltyRankName(const json& rank) { return loyalty::rankName(loyalty::rankNumber(rank)); }
int LoyaltyManager::getLoyaltyIdByRankName(const std::string& name) { return loyalty::rankIdByName(name); }
std::string LoyaltyManager::getLoyaltyColorByRankName(const std::string& name) { return loyalty::rankColor(name); }
std::string LoyaltyManager::getLoyaltyRankBorderByNr(int rank) { return loyalty::rankBorder(rank); }
std::string LoyaltyManager::getBenefitNameById(int id) { return loyalty::benefitName(id); }
int LoyaltyManager::getBenefitIdByName(const std::string& name) { return loyalty::benefitIdByName(name); }
std::string LoyaltyManager::getBenefitValueType(int id) { return loyalty::benefitValueType(id); }

// Ignores case and returns a copy of the first row with that name. The result is null both when
// the table is not loaded and when no row matches, so callers have to check it before reading
// fields.
json LoyaltyManager::getBenefitDataByRankName(const std::string& rankName) const {
    if (!state_->rankDetails) return nullptr;
    const std::string key = lowered(rankName);
    for (const auto& row : *state_->rankDetails) {
        if (row.is_object() && lowered(jr::getString(row, "name", "", kLoyaltyContext)) == key) return row;
    }
    return nullptr;
}

// The value keeps the JSON type it has in the row. An empty string, not null, stands for an
// unloaded table, an unknown rank or a benefit the row does not have.
json LoyaltyManager::getBenefitValueByRankAndName(const std::string& rankName, int benefit) const {
    const std::string fieldName = loyalty::benefitField(benefit);
    const json row = getBenefitDataByRankName(rankName);
    // The contains check has to come before the access: operator[] on a const json must not be
    // given a missing key.
    if (fieldName.empty() || !row.is_object() || !row.contains(fieldName)) return "";
    return row[fieldName];
}

json LoyaltyManager::getBenefitValueByRankAndId(int rank, int benefit) const {
    return getBenefitValueByRankAndName(loyalty::rankName(rank), benefit);
}

namespace {

// Loyalty points are amounts: a value outside that range is a broken record
// (logged once) and reads as 0, never "17.250/-999T+".
double pointsOf(const json& value, const char* what) {
    const auto number = jsonvalues::toNumber(value);
    return number ? jr::numberInRange(*number, jr::range::kAmount, what).value_or(0) : 0;
}

}  // namespace

double LoyaltyManager::getPoints() const {
    return pointsOf(jr::field(state_->status, "currentPoints"), "loyalty:currentPoints");
}

LoyaltyTargetPoints LoyaltyManager::getTargetPoints() const {
    if (state_->status.is_null()) return {};
    // The target is the row of the next rank: a player without a rank aims at rank 1, one of rank
    // 2 at rank 3. At the top rank, min keeps the target on the player's own row instead of one
    // past the table.
    const int target = std::min(getCurrentRank() + 1, loyalty::kRankCount);
    const json row = getBenefitDataByRankName(loyalty::rankName(target));
    return {getPoints(), pointsOf(jr::field(row, "points"), "loyalty:rank points")};
}

LoyaltyMonthlyPoints LoyaltyManager::getMontlyPoints() const {
    const auto& status = state_->status;
    return {pointsOf(jr::field(status, "monthlyPoints"), "loyalty:monthlyPoints"),
            pointsOf(jr::field(status, "monthlyGoalPoints"), "loyalty:monthlyGoalPoints"),
            jr::getBool(status, "monthlyGoalReached", false, kLoyaltyContext)};
}

std::string LoyaltyManager::getProgressViewState() const {
    // A missing status also gives rank 0 and therefore the state for no rank. Only ranks strictly
    // between 1 and kRankCount count as progress.
    const int rank = getCurrentRank();
    if (rank <= 0) return kStateNone;
    if (rank == 1) return kStateStart;
    if (rank >= loyalty::kRankCount) return kStateEnd;
    return kStateProgress;
}

double LoyaltyManager::getLoyaltyPointsPerLevel() const { return state_->pointsPerLevelUp; }
bool LoyaltyManager::hasAllDetailsData() const { return state_->rankDetails.has_value(); }
bool LoyaltyManager::hasLevelDetailsData() const { return !state_->status.is_null(); }
bool LoyaltyManager::hasLoyaltyOffer() const { return !state_->monthlyOffer.is_null(); }
const json& LoyaltyManager::getLoyaltyOfferData() const { return state_->monthlyOffer; }
bool LoyaltyManager::serverLayersBlocked() const { return state_->serverLayersBlocked; }
std::size_t LoyaltyManager::queuedServerLayers() const { return state_->layerQueue.size(); }

double LoyaltyManager::getChipAmountFromGoods(const json& goods) { return amountOfLast(goods, "chips"); }
double LoyaltyManager::getLoyaltyAmountFromGoods(const json& goods) { return amountOfLast(goods, "loyaltyPoints"); }

// --- From the heartbeat and the socket ---------------------------------------

void LoyaltyManager::setLevelDetailsData(const json& record) {
    // Read before the status is replaced, so the two ranks can be compared below: a step from 2 to
    // 3 redraws the lobby, new points within rank 2 do not.
    const int before = getCurrentRank();
    // Anything but an object clears the status, after which the rank reads 0.
    state_->status = record.is_object() ? record : json();
    const int after = getCurrentRank();
    engine::log::debug("loyaltyManager.setLevelDetailsData");
    // The lobby lists VIP games by rank: it redraws with its last filter.
    if (after != before && uiManager->getCurrentSceneName() == kMainLobbyScene) {
        loyaltyLinks->teaserAction("lobbyfilter");
    }
    // Listeners are told of each record, not only of a new rank, since the points may have changed
    // without it.
    notify();
}

void LoyaltyManager::setLoyaltyLevelUpPoints(const json& points) {
    // A value that cannot be read as a number is stored as 0. Listeners are not told of it;
    // getLoyaltyPointsPerLevel reads it on demand.
    state_->pointsPerLevelUp = jsonvalues::toNumber(points).value_or(0);
    engine::log::debug("loyaltyManager.setLoyaltyLevelUpPoints");
}

void LoyaltyManager::openLoyaltyLayerByServer(const json& data, const json& type) {
    engine::log::debug("loyaltyManager.openLoyaltyLayerByServer");
    // A type that is not a string is kept as its JSON text, so the number 5 becomes "5" and null
    // becomes "null".
    const std::string name = type.is_string() ? type.get<std::string>() : type.dump();
    // Asked before the block, so a layer that arrives while loyalty is off is lost rather than
    // queued, and turning the feature on later does not bring it back.
    if (!loyaltyOn()) {
        engine::log::debug("loyalty layer " + name + " dropped: loyalty is off");
        return;
    }
    if (state_->serverLayersBlocked) {
        engine::log::debug("loyalty layer " + name + " held until the casino start");
        state_->layerQueue.emplace_back(data, name);
        return;
    }
    openServerLayer(data, name);
}

void LoyaltyManager::openServerLayer(const json& data, const std::string& type) {
    if (!data.is_object()) {
        engine::log::warn("a loyalty layer " + type + " without data opens nothing");
        return;
    }
    json layer = data;
    // A surprise, or any layer in the alternative shop, loads no store products and is ready at
    // once. It still joins the list, because it must not overtake an offer that arrived earlier
    // and is waiting for the store.
    if (type == kMonthlySurprise || dataManager->isAlternativeShop()) {
        if (type != kMonthlySurprise) layer["offerType"] = type;
        state_->openings.push_back({++state_->openingSerial, std::move(layer), type, true});
        return openReadyLayers();
    }
    const std::string slug = offerSlug(data);
    if (slug.empty()) {
        engine::log::warn("a loyalty layer " + type + " without an offer slug opens nothing");
        return;
    }
    const std::string storeId = storeIdOf(slug);
    layer["shopId"] = storeId;
    layer["offerType"] = type;
    // The entry joins the list before the load starts, so it is there to be marked even if the
    // callback runs before loadProducts returns.
    const std::uint64_t serial = ++state_->openingSerial;
    state_->openings.push_back({serial, std::move(layer), type, false});
    // Opens once the store has answered, found or not, and after the layers
    // that arrived before it; a logout meanwhile drops it.
    loyaltyLinks->loadProducts({storeId}, [serial, session = loginSession->token()] {
        if (!LoginSession::isLive(session)) return;
        auto& openings = loyaltyManager->state_->openings;
        // Searched by serial because the list may have changed since the request. If the entry has
        // been cleared meanwhile, nothing is marked.
        for (auto& opening : openings) {
            if (opening.serial == serial) opening.ready = true;
        }
        loyaltyManager->openReadyLayers();
    });
}

void LoyaltyManager::openReadyLayers() {
    auto& openings = state_->openings;
    // Stops at the first entry that is not ready. If offer A is still loading when offer B is
    // answered, nothing opens; the answer for A then opens A and B in that order.
    while (!openings.empty() && openings.front().ready) {
        // Taken off the list before its overlay is opened, so a nested call of this method would
        // meet the next entry and not open this one twice.
        auto opening = std::move(openings.front());
        openings.pop_front();
        if (opening.type == kMonthlySurprise) {
            openGiftOverlay(opening.data);
        } else {
            openOfferOverlay(opening.data);
        }
    }
}

void LoyaltyManager::setGifting(const json& surprise) {
    engine::log::debug("loyaltyManager.setGifting");
    const auto& details = jr::getObject(surprise, "details", kLoyaltyContext);
    // Leaves before the slug is remembered, so a gift that comes without items can still open when
    // a later record brings them.
    if (!jr::has(details, "items")) return;
    const json& slug = jr::field(details, "slug");
    // Only the latest slug is remembered: the sequence A, A, B, A passes on the first A, then B,
    // then A again. resetRewards and reset forget it, so the same gift can open once more.
    if (slug == state_->lastSurpriseSlug) return;
    state_->lastSurpriseSlug = slug;
    openGiftOverlay(surprise);
}

void LoyaltyManager::refreshLoyaltyOffer(const json& offer) {
    engine::log::debug("loyaltyManager.refreshLoyaltyOffer");
    // Cleared before anything else, so hasLoyaltyOffer stays false until the store has answered,
    // and an offer without a slug leaves no old one behind.
    state_->monthlyOffer = nullptr;
    const std::string slug = jr::getString(offer, "slug", "", kLoyaltyContext);
    if (slug.empty()) return;
    json record = offer;
    const std::string storeId = storeIdOf(slug);
    record["shopId"] = storeId;
    // A newer offer does not cancel an older load: the last answer counts.
    loyaltyLinks->loadProducts({storeId},
                               [record = std::move(record), session = loginSession->token()]() mutable {
                                   if (!LoginSession::isLive(session)) return;
                                   record["offerType"] = kMonthlyOffer;
                                   // Read when the store answers, not when the offer came, so a
                                   // rank-up during the load is included.
                                   record["currentLevel"] = loyaltyManager->getCurrentRank();
                                   // Moves the record out of the callback, which is why the lambda
                                   // is mutable and can deliver its offer only once.
                                   loyaltyManager->state_->monthlyOffer = std::move(record);
                               });
}

void LoyaltyManager::openStateUpOverlay(const json& rankState) {
    engine::log::debug("loyaltyManager.openStateUpOverlay");
    // A rank-up to no rank celebrates nothing: its gem, plate and name do not
    // exist, so a push with a rank outside the table opens nothing.
    const int rank = loyalty::rankNumber(rankState);
    if (rank < 1 || rank > 8) {
        engine::log::once(engine::log::Level::Warn, "loyalty:push rank",
                          "loyaltyManager: a rank-up push without a rank of 1 to 8 opens nothing");
        return;
    }
    // The overlay receives the rank in the form the server sent it, not the number parsed above,
    // which serves only for the check.
    showOverlayByName(kStatusUpOverlay, json{{"state", rankState}}, true);
}

// --- Casino start and logout -------------------------------------------------

void LoyaltyManager::resetRewards() { state_->lastSurpriseSlug = ""; }

void LoyaltyManager::checkLoyaltyData(std::function<void()> onDone, std::function<void()> onError) {
    requestAllDetails(std::move(onDone), std::move(onError));
}

void LoyaltyManager::requestAllDetails(std::function<void()> onDone, std::function<void()> onError) {
    // With the table loaded, onDone runs before this method returns; otherwise it runs from the
    // reply. Callers have to cope with both. One stored reply serves later logins too, because
    // reset does not clear the table.
    if (state_->rankDetails) {
        if (onDone) onDone();
        return;
    }
    // Requests are not shared: each call made while the table is missing
    // sends its own.
    engine::log::debug("loyaltyManager.requestAllDetails");
    connectionManager->loyaltyAllDetails(
        [onDone, onError](const json& reply) {
            const auto& list = jr::getArray(reply, "loyaltyData", kLoyaltyContext);
            if (!list.is_array()) {
                // Reported as a failure so that no caller waits for ever.
                engine::log::warn("loyalty/allDetails answered without loyaltyData");
                if (onError) onError();
                return;
            }
            // Stored before onDone is called, so the caller can already read the table in its
            // callback.
            loyaltyManager->storeDetails(list);
            if (onDone) onDone();
        },
        [onError](const json&) {
            engine::log::warn("loyalty/allDetails failed");
            if (onError) onError();
        });
}

void LoyaltyManager::storeDetails(const json& list) {
    json rows = list;
    // Only the rows the answer has: a shorter list is never read past.
    for (std::size_t i = 0; i < rows.size() && i < std::size(kSpecialJackpots); ++i) {
        // The share goes by position, not by rank name, and replaces any value the server sent:
        // the third row gets 0.15. Rows after the ninth stay as they came, and a row that is not
        // an object is skipped but still uses up its position.
        if (rows[i].is_object()) rows[i]["special_jackpots"] = kSpecialJackpots[i];
    }
    state_->rankDetails = std::move(rows);
}

void LoyaltyManager::setBlockServerOffers(bool block) {
    state_->serverLayersBlocked = block;
    engine::log::debug(std::string("loyaltyManager.setBlockServerOffers ") + (block ? "true" : "false"));
    if (block) return;
    // The queue is emptied before the loop, so a layer that gets queued while it runs lands in the
    // fresh queue and does not disturb the iteration.
    auto queue = std::exchange(state_->layerQueue, {});
    for (const auto& [data, type] : queue) {
        // Goes straight to openServerLayer in arrival order. The feature switch is not asked again
        // here, as showOverlayByName asks it before an overlay opens.
        if (!data.is_null() && !type.empty()) openServerLayer(data, type);
    }
}

void LoyaltyManager::reset() {
    // Blocks again, so layers that come during the next login are held until
    // setBlockServerOffers(false).
    state_->serverLayersBlocked = true;
    state_->layerQueue.clear();
    // Also drops offers still waiting for the store; a late answer then finds no entry with its
    // serial.
    state_->openings.clear();
    state_->lastSurpriseSlug = "";
    // The next player's level-up cards must not show this player's points
    // when the login reply carries none.
    state_->pointsPerLevelUp = 0;
    // Nor the VIP rank, points and monthly offer of the player who left.
    state_->status = json();
    // The rank table is left in place, so the next login needs no new request for it. No listener
    // is called here; the next setLevelDetailsData does that.
    state_->monthlyOffer = json();
    engine::log::debug("loyaltyManager.reset");
}

// --- Overlays and actions ----------------------------------------------------

void LoyaltyManager::showOverlay(std::function<void()> hideCallback) {
    showOverlayByName(kOverlay, json::object(), false, std::move(hideCallback));
}

// The hideCallback is only handed on together with the overlay. If loyalty is off, the pack or the
// table fails, or the session ends first, it is not called, so a caller must not depend on it to
// continue.
void LoyaltyManager::showOverlayByName(const std::string& name, const json& params, bool isQueued,
                                       std::function<void()> hideCallback) {
    if (!loyaltyOn()) {
        engine::log::debug("loyalty is off: " + name + " does not open");
        return;
    }
    // The token is taken now, before the pack and the table are requested, so a logout during
    // either wait drops the overlay. Null params become an empty object.
    auto open = [name, params = params.is_null() ? json::object() : params, isQueued, hideCallback,
                 session = loginSession->token()] {
        if (!LoginSession::isLive(session)) return;
        if (isQueued) {
            uiManager->showOverlayOrQueue(name, params, hideCallback);
        } else {
            uiManager->showOverlay(name, params, hideCallback);
        }
    };
    // The order is pack, rank table, overlay: the table is asked for only when the pack is there,
    // and a failure of either ends in a warning without an overlay.
    uiManager->initFeature(
        kPack, "",
        [name, open](bool ok, const json&, int code) {
            if (!ok) {
                engine::log::warn("the loyalty pack is not there (" + std::to_string(code) + "): " + name +
                                  " does not open");
                return;
            }
            loyaltyManager->checkLoyaltyData(open, [name] {
                engine::log::warn("no loyalty details: " + name + " does not open");
            });
        },
        "");
}

void LoyaltyManager::openOfferOverlay(const json& params) {
    // Makes it possible to pass in getLoyaltyOfferData directly, which is null while there is no
    // offer.
    if (params.is_null()) return;
    showOverlayByName(kOfferOverlay, params, true);
}

void LoyaltyManager::openGiftOverlay(const json& surprise) {
    if (dataManager->isFeatureEnabled(kNewGiftFlag)) {
        // Under the flag, a new gift is dropped while a gift overlay is shown or queued. The other
        // gift overlay below is requested each time.
        if (uiManager->isOverlayInQueueOrShow(kMonthlyGiftOverlay)) return;
        showOverlayByName(kMonthlyGiftOverlay, surprise, true);
        return;
    }
    showOverlayByName(kGiftOverlay, surprise, true);
}

void LoyaltyManager::requestClaimReward(std::function<void(const json&)> onDone, std::function<void()> onFailure) {
    connectionManager->loyaltyClaimSurprise(
        [onDone, onFailure](const json& reply) {
            // A reply without loyaltyClaim counts as a failure although the request succeeded, so
            // the caller hears of one outcome or the other. On success it receives only the
            // loyaltyClaim part, not the whole reply.
            if (jr::has(reply, "loyaltyClaim")) {
                if (onDone) onDone(jr::field(reply, "loyaltyClaim"));
                return;
            }
            engine::log::warn("loyalty/claimSurprise answered without loyaltyClaim");
            if (onFailure) onFailure();
        },
        [onFailure](const json&) {
            engine::log::warn("loyalty/claimSurprise failed");
            if (onFailure) onFailure();
        });
}

void LoyaltyManager::purchaseOffer(const std::string& storeProductId, const std::optional<std::string>& backendProductId,
                                   PurchaseCallback onPurchaseFinished) {
    if (dataManager->isAlternativeShop()) {
        // Paid on the out-of-store page; nothing calls back on this road, so
        // the caller's wait blocker goes here rather than lie over the page.
        uiManager->hideOverlay();
        uiManager->hideWaitBlocker();
        realVuzidiManager->openAlterativeShopOverlay(storeProductId, std::nullopt);
        return;
    }
    // Only this branch uses backendProductId; the alternative shop is opened with the store id
    // alone.
    loyaltyLinks->purchase(storeProductId, backendProductId, std::move(onPurchaseFinished));
}

void LoyaltyManager::addUpdateListener(const std::string& tag, std::function<void()> callback) {
    // One callback per tag: adding again under the same tag replaces the earlier one. The map also
    // sets the calling order, which follows the tags and not the order of adding.
    state_->listeners[tag] = std::move(callback);
}

void LoyaltyManager::removeUpdateListener(const std::string& tag) { state_->listeners.erase(tag); }

void LoyaltyManager::notify() {
    auto listeners = state_->listeners;  // a listener may remove itself
    // The round runs over the copy: a listener that another one removes meanwhile is still called
    // this time, and one added meanwhile waits for the next round.
    for (auto& [tag, callback] : listeners) {
        if (callback) callback();
    }
}
