/*
 * Holds the player's treasure card data and answers questions about compilations, owned cards,
 * duplicates, dealt cards and past winners. The call methods send a request and pass the reply
 * through onReply to updateData, which merges it into data_ and then notifies the listeners; the
 * caller's own callback runs last. History takes a separate path: it is stored apart from data_
 * and notifies no listener. The compilation getters work from data_ at each call and leave out
 * compilations whose start date the server time has not reached. Ids are compared as JSON values,
 * so a number and the same digits as text do not match.
 */
#include "src/manager/treasureCardManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/loginSession.h"

engine::Global<TreasureCardManager> treasureCardManager;

using nlohmann::json;

namespace {

constexpr const char* kTreasureCardContext = "treasureCardManager";

// The result refers into the compilation passed in, so that must outlive it. It may be something
// other than an array when there is no card list, which is why callers that need one check for it.
const json& cardsOf(const json& compilation) { return engine::json::getArray(compilation, "cards", kTreasureCardContext); }

// Ids pass whole; counts and rarities are held to their range (`what` names the field).
std::int64_t whole(const json& value, engine::json::Range range = engine::json::range::kAny, std::string_view what = {}) {
    // A missing or non-numeric value enters as 0 before the range is applied.
    return engine::json::wholeNumber(jsonvalues::toNumber(value).value_or(0), 0, range, what);
}

int rarityOf(const json& card) {
    return static_cast<int>(whole(engine::json::field(card, "rarity"), engine::json::range::kIndex, "treasure card:rarity"));
}

// Missing and non-numeric fields read as 0, so a card without an "amount" counts as not owned.
double numberIn(const json& record, const char* key) {
    return jsonvalues::toNumber(engine::json::field(record, key)).value_or(0);
}

// Entries of a list sorted by one field, as the values compare.
json sortedBy(const json& list, const char* key) {
    json copy = list.is_array() ? list : json::array();
    // JSON ordering applies: numbers sort by value, but as text "10" comes before "9", and entries
    // without the field come first because null sorts lowest. Entries with equal keys keep the
    // server's order.
    std::stable_sort(copy.begin(), copy.end(), [key](const json& a, const json& b) {
        return engine::json::field(a, key) < engine::json::field(b, key);
    });
    return copy;
}

// The reply's card data, or null.
const json& treasureCardsOf(const json& reply) { return engine::json::getObject(reply, "treasureCards", kTreasureCardContext); }

}  // namespace

// The configured level wins; the default stands in when the setting is missing or not a number.
double TreasureCardManager::getUnlockLevel() const {
    const auto level = jsonvalues::toNumber(dataManager->getConfigValue("treasurecards_unlock_level"));
    return level.value_or(kDefaultUnlockLevel);
}

// data_ goes back to unset, which the getters answer with 0, null or empty lists. Registered
// listeners stay.
void TreasureCardManager::reset() {
    data_.reset();
    history_ = json::array();
    cachedNewCards_.clear();
}

// Merges one reply into the stored data. Fields the reply does not have keep their old value, and
// a null reply changes nothing and notifies nobody.
void TreasureCardManager::updateData(const json& value, bool fullRefresh, bool checkNotification) {
    if (value.is_null()) return;
    // Counted before the merge, because the cards are replaced below and the notification bar
    // depends on growth: going from 2 new cards to 5 shows it, while two cards swapped for two
    // others do not.
    const std::size_t before = getNewCardAmount();
    if (!data_) data_ = CardData{};
    if (engine::json::has(value, "user")) data_->user = value["user"];
    if (engine::json::has(value, "cards")) data_->cards = value["cards"];
    const json& compilations = engine::json::field(value, "compilations");
    if (!compilations.is_null()) {
        // A full refresh starts from an empty map, so compilations the server no longer sends
        // disappear. Holding 1 and 2 and receiving 2 and 3 leaves 2 and 3 after a full refresh,
        // but 1, 2 and 3 otherwise. A reply without compilations clears nothing, even on a full
        // refresh.
        if (!data_->compilations || fullRefresh) data_->compilations.emplace();
        // The server sends the compilations as a list or keyed by id.
        if (compilations.is_array() || compilations.is_object()) {
            for (const auto& compilation : compilations) {
                // The key comes from the record itself, so both reply forms end up in the same
                // map. An entry with a known id replaces the stored one whole; its fields are not
                // merged.
                const auto id = jsonvalues::toNumber(engine::json::field(compilation, "compilationId"));
                if (!id) {
                    engine::log::warn("treasureCardManager: a compilation without a numeric compilationId is skipped");
                    continue;
                }
                (*data_->compilations)[engine::json::wholeNumber(*id)] = compilation;
            }
        }
    }
    if (checkNotification && getNewCardAmount() > before) showNewCardNotificationBar();
    // Comes last, so listeners read the fully merged data through the getters.
    notifyListeners();
}

void TreasureCardManager::notifyListeners() {
    // The round works through this copy, so adding or removing a listener during it takes effect
    // from the next round.
    auto listeners = listeners_;  // a listener may remove itself
    for (auto& [id, fn] : listeners) {
        if (!fn) continue;
        // Caught for each listener on its own, so that one failure neither stops the others nor
        // reaches the code that delivered the reply.
        try {
            fn();
        } catch (const std::exception& e) {
            engine::log::error(std::string("treasureCardManager: an update listener failed: ") + e.what());
        } catch (...) {
            engine::log::error("treasureCardManager: an update listener failed");
        }
    }
}

// Changes the caller's item: its "cards" field is gone afterwards. The rest is merged as a full
// refresh without the new-card bar, though listeners are still notified.
void TreasureCardManager::showPackageUnboxing(json& item) {
    // The package's own cards never become the new-card list.
    if (item.is_object()) item.erase("cards");
    updateData(item, true, false);
    // A null item leaves data_ as it was, possibly unset, so both levels are checked before
    // counting.
    const std::size_t compilations = data_ && data_->compilations ? data_->compilations->size() : 0;
    engine::trace::emit("treasurecards", {{"action", "update"}, {"compilations", compilations}});
}

// --- Getters -------------------------------------------------------------------------

double TreasureCardManager::getProgess() const {
    if (!data_) return 0;
    return numberIn(data_->user, "progressPercentage");
}

// Sorted by "cardId", the id field of new cards; the cards inside a compilation carry theirs under
// "card".
json TreasureCardManager::newCards() const {
    if (!data_ || !data_->cards.is_array()) return json::array();
    return sortedBy(data_->cards, "cardId");
}

// The id stays in its JSON form, while the rarity becomes a plain int that getStyleByRarity
// accepts.
std::vector<TreasureCardManager::NewCard> TreasureCardManager::getNewCards() const {
    std::vector<NewCard> cards;
    for (const auto& card : newCards())
        cards.push_back({engine::json::field(card, "cardId"), rarityOf(card)});
    return cards;
}

// Copies of the compilations that have started. With a server time of 1000, a start date of 1000
// is in and 1001 is out; one without a numeric start date is left out. No end date is looked at.
std::vector<json> TreasureCardManager::getCompilations() const {
    std::vector<json> started;
    if (!data_ || !data_->compilations) return started;
    const auto now = dataManager->getServerTime();
    for (const auto& [id, compilation] : *data_->compilations) {
        const auto start = jsonvalues::toNumber(engine::json::field(compilation, "startDate"));
        if (start && *start <= static_cast<double>(now)) started.push_back(compilation);
    }
    return started;
}

// Finds a compilation by id and gives null when it is unknown or has not started. The pointer
// leads into data_, so it must not be kept across an updateData or reset.
const json* TreasureCardManager::startedCompilation(const json& compilationId) const {
    if (!data_ || !data_->compilations) return nullptr;
    const auto now = static_cast<double>(dataManager->getServerTime());
    for (const auto& [id, compilation] : *data_->compilations) {
        // Compares the record's own field rather than looking up the numeric map key, as the id
        // arrives as a JSON value of any kind.
        if (engine::json::field(compilation, "compilationId") != compilationId) continue;
        const auto start = jsonvalues::toNumber(engine::json::field(compilation, "startDate"));
        return start && *start <= now ? &compilation : nullptr;
    }
    return nullptr;
}

json TreasureCardManager::getCompilationDataById(const json& compilationId) const {
    const json* compilation = startedCompilation(compilationId);
    return compilation ? *compilation : json();
}

// An unknown or not yet started compilation gives an empty list, so the counting methods built on
// this return 0 for it.
json TreasureCardManager::getCardsByCompilationId(const json& compilationId) const {
    const json* compilation = startedCompilation(compilationId);
    return compilation ? sortedBy(cardsOf(*compilation), "card") : json::array();
}

std::size_t TreasureCardManager::getCardAmountByCompilationId(const json& compilationId) const {
    return getCardsByCompilationId(compilationId).size();
}

// Counts different cards, not copies: amounts of 0, 1 and 3 give 2.
std::size_t TreasureCardManager::getCollectedCardAmountByCompilationId(const json& compilationId) const {
    const json cards = getCardsByCompilationId(compilationId);
    return static_cast<std::size_t>(
        std::count_if(cards.begin(), cards.end(), [](const json& c) { return numberIn(c, "amount") > 0; }));
}

// Returns a copy of the first card whose "card" equals the id, or null when none does.
json TreasureCardManager::getCardDataByCompilationAndCardId(const json& compilationId, const json& cardId) const {
    for (const auto& card : getCardsByCompilationId(compilationId))
        if (engine::json::field(card, "card") == cardId) return card;
    return nullptr;
}

// Counts every copy beyond the first of each card: amounts of 0, 1 and 3 give 0 + 0 + 2 = 2. The
// check for more than 0 keeps an unowned card from taking one off the sum.
std::int64_t TreasureCardManager::getDuplicateCardsByCompilationId(const json& compilationId) const {
    std::int64_t duplicates = 0;
    for (const auto& card : getCardsByCompilationId(compilationId)) {
        const auto amount = whole(engine::json::field(card, "amount"), engine::json::range::kCount, "treasure card:amount");
        if (amount > 0) duplicates += amount - 1;
    }
    return duplicates;
}

namespace {

// One entry per dealt copy of each card of the compilation.
void appendDealt(const json& compilation, bool withTitle, std::vector<TreasureCardManager::DealtCard>& out) {
    // Adds to the list without clearing it, which lets getDealtCards gather several compilations
    // in one. A card with "dealt" 3 gives three equal entries, one with 0 gives none, and one with
    // 250 stops at 100.
    const std::string slug = engine::json::getString(compilation, "slug", "", kTreasureCardContext);
    const std::string title = withTitle ? engine::json::getString(compilation, "title", "", kTreasureCardContext) : "";
    const auto id = whole(engine::json::field(compilation, "compilationId"));
    for (const auto& card : sortedBy(cardsOf(compilation), "card")) {
        // Bounded: a hostile count must not make millions of entries.
        const auto dealt = std::min<std::int64_t>(
            whole(engine::json::field(card, "dealt"), engine::json::range::kCount, "treasure card:dealt"), 100);
        for (std::int64_t n = 0; n < dealt; ++n)
            out.push_back({whole(engine::json::field(card, "card")), title, slug,
                           rarityOf(card), id});
    }
}

}  // namespace

// The title stays empty here; getDealtCards fills it in, since its list mixes cards of several
// compilations.
std::vector<TreasureCardManager::DealtCard> TreasureCardManager::getDealtCardsByCompilationId(
    const json& compilationId) const {
    std::vector<DealtCard> out;
    if (const json* compilation = startedCompilation(compilationId)) appendDealt(*compilation, false, out);
    return out;
}

std::vector<TreasureCardManager::DealtCard> TreasureCardManager::getDealtCards() const {
    std::vector<DealtCard> out;
    for (const auto& compilation : getCompilations()) {
        // Without a slug or a card list the compilation adds nothing to the combined list.
        if (!engine::json::has(compilation, "slug") || !cardsOf(compilation).is_array()) continue;
        appendDealt(compilation, true, out);
    }
    return out;
}

// Lists the started compilations in which each card that has an "amount" is owned at least once.
std::vector<json> TreasureCardManager::checkCardsComplete() const {
    std::vector<json> complete;
    for (const auto& compilation : getCompilations()) {
        bool owned = false, missing = false;
        for (const auto& card : cardsOf(compilation)) {
            // Cards without the field are passed over, and at least one must have it. Amounts of 1
            // and 2 are complete, 1 and 0 are not, and neither is an empty card list, which would
            // otherwise count as complete for want of a missing card.
            if (!engine::json::has(card, "amount")) continue;
            owned = true;
            if (numberIn(card, "amount") <= 0) missing = true;
        }
        if (owned && !missing) complete.push_back(compilation);
    }
    return complete;
}

json TreasureCardManager::getHistoryDataByCompilationId(const json& compilationId) const {
    for (const auto& entry : history_)
        if (engine::json::field(entry, "compilationId") == compilationId) return entry;
    return nullptr;
}

json TreasureCardManager::getHistoryWinnerCompilationId(const json& compilationId) const {
    const json& winners = engine::json::getArray(getHistoryDataByCompilationId(compilationId), "winners", kTreasureCardContext);
    return winners.is_array() ? winners : json::array();
}

std::size_t TreasureCardManager::getHistoryWinnerAmountCompilationId(const json& compilationId) const {
    return getHistoryWinnerCompilationId(compilationId).size();
}

// Any rarity outside 1 to 4 gives an empty style, including the 0 that stands in for a missing
// rarity.
std::string TreasureCardManager::getStyleByRarity(int rarity) const {
    switch (rarity) {
        case 4: return "legendary";
        case 3: return "epic";
        case 2: return "rare";
        case 1: return "normal";
        default: return "";
    }
}

// --- Service loads -----------------------------------------------------------------------

namespace {

// Runs onServiceResponse after success and failure alike; answers after a
// logout touch nothing.
std::pair<FeatureOperations::ReplyFn, FeatureOperations::ReplyFn> answers(
    std::function<void(const json& reply)> onSuccess, TreasureCardManager::Done onServiceResponse) {
    const auto session = loginSession->token();
    // Both returned callbacks hold the same caller callback, as it is not known in advance which
    // of them will run.
    auto done = std::make_shared<TreasureCardManager::Done>(std::move(onServiceResponse));
    return {[session, done, onSuccess = std::move(onSuccess)](const json& reply) {
                if (!LoginSession::isLive(session)) return;
                // The data is applied before the caller hears back, so its callback can read the
                // new state from the getters.
                onSuccess(reply);
                if (*done) (*done)();
            },
            [session, done](const json&) {
                if (!LoginSession::isLive(session)) return;
                if (*done) (*done)();
            }};
}

}  // namespace

void TreasureCardManager::onReply(const json& reply, bool fullRefresh) {
    const json& cards = treasureCardsOf(reply);
    // A reply without card data is ignored and no listener is notified, but the caller's callback
    // still runs afterwards.
    if (!cards.is_null()) updateData(cards, fullRefresh);
}

void TreasureCardManager::callGetCompilations(Done onServiceResponse) {
    // With the feature disabled nothing is sent and the callback is not called, here and in the
    // other service calls below.
    if (!isFeatureEnabled()) return;
    // The one service call that merges as a full refresh: the compilations in its reply replace
    // the stored ones.
    auto [ok, err] = answers([](const json& r) { treasureCardManager->onReply(r, true); }, std::move(onServiceResponse));
    connectionManager->treasureCardGetCompilations(std::move(ok), std::move(err));
}

void TreasureCardManager::callGetProgress(Done onServiceResponse) {
    if (!isFeatureEnabled()) return;
    auto [ok, err] = answers([](const json& r) { treasureCardManager->onReply(r, false); }, std::move(onServiceResponse));
    connectionManager->treasureCardGetProgress(std::move(ok), std::move(err));
}

void TreasureCardManager::callCardCollect(Done onServiceResponse) {
    if (!isFeatureEnabled()) return;
    auto [ok, err] = answers(
        [](const json& r) {
            auto& self = *treasureCardManager;
            // The merge has to come first, because getDealtCards reads the "dealt" counts this
            // reply has just brought. The cards are then appended to those already cached.
            self.onReply(r, false);
            for (auto& card : self.getDealtCards()) self.cachedNewCards_.push_back(std::move(card));
        },
        std::move(onServiceResponse));
    connectionManager->treasureCardCardCollect(std::move(ok), std::move(err));
}

void TreasureCardManager::callCollectCompilation(const json& compilationId, Done onServiceResponse) {
    if (!isFeatureEnabled()) return;
    auto [ok, err] = answers([](const json& r) { treasureCardManager->onReply(r, false); }, std::move(onServiceResponse));
    connectionManager->treasureCollectCompilation(compilationId, std::move(ok), std::move(err));
}

void TreasureCardManager::callGetHistory(Done onServiceResponse) {
    if (!isFeatureEnabled()) return;
    // Emptied before the request, so a failed or unusable reply leaves no history rather than an
    // outdated one; lookups made while waiting find nothing.
    history_ = json::array();
    auto [ok, err] = answers(
        [](const json& r) {
            const json& historic = engine::json::getArray(treasureCardsOf(r), "historicCompilations", kTreasureCardContext);
            if (historic.is_array()) treasureCardManager->history_ = historic;
        },
        std::move(onServiceResponse));
    connectionManager->treasureCardGetHistoryData(std::move(ok), std::move(err));
}

// --- Listeners and settings ------------------------------------------------------------------

int TreasureCardManager::addListenerCallback(Listener callback) {
    // The counter only goes up and reset() does not touch it, so an id stays unique to one
    // listener.
    const int id = nextListener_++;
    listeners_[id] = std::move(callback);
    return id;
}

// Kept in the local settings rather than in data_, so reset() does not change it.
void TreasureCardManager::setIntroStateDisabled(bool onOff) { dataManager->setLocalConfigValue(kIntroSetting, onOff); }

bool TreasureCardManager::getIntroStateDisabled() {
    return jsonvalues::isTruthy(dataManager->getLocalConfigValue(kIntroSetting));
}
