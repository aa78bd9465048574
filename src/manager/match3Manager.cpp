/*
 * Holds one match-three card and runs the requests that load it, uncover a field and collect the
 * win. startRequest raises the shared loading flag and numbers the request, and each answer, good
 * or bad, passes endRequest before it touches the card or calls back. A loaded card replaces the
 * old one through reset and storeCard and is then shown; an uncovered field updates the stored
 * lists and the listeners are told last. The queries join revealed_, which holds field indexes
 * from 0, with fields_, while their own arguments count from 1.
 */
#include "src/manager/match3Manager.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/loginSession.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"

engine::Global<Match3Manager> match3Manager;

using nlohmann::json;
namespace jr = engine::json;

namespace {

// Chips of a field or a symbol are an amount: outside it a broken record
// (logged once) shows 0, never "-999T+".
double chipsOf(const json& value, const char* what) {
    const auto number = jsonvalues::toNumber(value);
    return number ? jr::numberInRange(*number, jr::range::kAmount, what).value_or(0) : 0;
}

constexpr const char* kMatch3Context = "match3";
constexpr int kFieldCount = 9;

}  // namespace

bool Match3Manager::isFeatureEnabled() const { return dataManager->isFeatureEnabled("matchthree"); }

void Match3Manager::setAvailable(const json& available) {
    record("setAvailable", available);
    available_ = jsonvalues::isTruthy(available);
}

void Match3Manager::setState(const std::string& value) {
    // An empty text is ignored, so the state goes back to "no card" through reset alone.
    if (value.empty() || value == state_) return;
    state_ = value;
}

// An unset type_ is unequal to "chips", so a card without a type counts as the plain variant, here
// and in overlayName.
std::string Match3Manager::featureName() const { return type_ == "chips" ? "match3chips" : "match3"; }

const char* Match3Manager::overlayName() const { return type_ == "chips" ? kChipsOverlay : kOverlay; }

bool Match3Manager::isOverlayInQueueOrShow() const { return uiManager->isOverlayInQueueOrShow(overlayName()); }

void Match3Manager::checkStatus(std::function<void()> callback) {
    record("checkStatus");
    // Loading again would reset the card and drop the listeners while the overlay is using them,
    // so only the callback runs.
    if (!isOverlayInQueueOrShow()) return loadStatus(std::move(callback));
    if (callback) callback();
}

std::uint64_t Match3Manager::startRequest() {
    loading_ = true;
    return ++request_;
}

void Match3Manager::loadStatus(std::function<void()> callback) {
    auto done = [callback = std::move(callback)] {
        if (callback) callback();
    };
    // A caller who meets a running request is called back at once, not when that request is
    // answered.
    if (!isFeatureEnabled() || loading_) return done();
    const auto request = startRequest();
    const auto session = loginSession->token();
    // The success and the error handler both need the callback, so they share one instead of each
    // owning a copy.
    auto shared = std::make_shared<std::function<void()>>(std::move(done));
    apiManager->request(
        API.MATCH3_GET,
        [request, session, shared](const json& reply) {
            auto& self = *match3Manager;
            if (!self.endRequest(request, session)) return;
            // Clears before storing because setRevealed keeps its old list when the lengths match:
            // a new card with as many uncovered fields as the last would otherwise show the old
            // positions. A reply without a card leaves the manager empty, and listeners have to be
            // added again after a load.
            self.reset();
            const json& card = jr::getObject(reply, "matchThreeCard", kMatch3Context);
            if (card.is_object()) {
                self.storeCard(card);
                self.showOverlay();
            }
            (*shared)();
        },
        [request, session, shared](const json&) {
            auto& self = *match3Manager;
            if (!self.endRequest(request, session)) return;
            engine::log::warn("match-three card not loaded; the card stays as it was");
            (*shared)();
        },
        json::object());
}

// Clears the loading flag for the request it answers; false when the answer
// belongs to an ended login and is dropped.
bool Match3Manager::endRequest(std::uint64_t request, const std::weak_ptr<const void>& session) {
    // Suppose request 4 is out, reset lowers the flag and request 5 starts: the late answer to 4
    // finds request_ at 5 and leaves the flag up for 5. The return value depends on the login
    // alone.
    if (request == request_) loading_ = false;
    if (!LoginSession::isLive(session)) {
        engine::log::debug("match-three answer of an ended login dropped");
        return false;
    }
    return true;
}

void Match3Manager::storeCard(const json& card) {
    const json& status = jr::field(card, "status");
    // A status that is not a string leaves the state untouched, which is empty after the reset in
    // loadStatus.
    if (status.is_string()) setState(status.get<std::string>());
    setFields(jr::field(card, "fields"));
    setRevealed(jr::field(card, "revealed"));
    const json& type = jr::field(card, "type");
    setType(type.is_string() ? std::optional<std::string>(type.get<std::string>()) : std::nullopt);
    setKey(jr::field(card, "key"));
    setFirstPriceChips(jsonvalues::toNumber(jr::field(card, "firstPriceChips")).value_or(0));
}

void Match3Manager::showOverlay(bool force) {
    if (!isFeatureEnabled() || isOverlayInQueueOrShow()) return;
    // Both names are copied now, since type_ may change before the pack is ready; the pack and the
    // overlay then still belong to the same variant.
    const std::string feature = featureName();
    const std::string overlay = overlayName();
    uiManager->initFeature(
        feature, "",
        [force, feature, overlay, session = loginSession->token()](bool ok, const json&, int code) {
            if (!LoginSession::isLive(session)) return;
            if (!ok) {
                engine::log::warn("the pack " + feature + " is not there (" + std::to_string(code) +
                                  "): the match-three card does not open");
                return;
            }
            // Asked a second time because the overlay may have been opened or queued while the
            // pack was being fetched. Leaving here also keeps the offer block from being set
            // twice.
            if (uiManager->isOverlayInQueueOrShow(overlay)) return;
            offerManager->offerHardBlockSeconds(kOfferBlockSeconds, kOfferBlock);
            auto lift = [] { offerManager->removeHardBlock(kOfferBlock); };
            if (force) {
                uiManager->showOverlay(overlay, json::object(), lift);
            } else {
                uiManager->showOverlayOrQueue(overlay, json::object(), lift);
            }
        },
        "");
}

namespace {

using Failed = std::shared_ptr<std::function<void()>>;

// Wraps the optional callback so that the early exit and the answer handlers can share it and call
// it without testing for an empty function.
Failed failedOnce(std::function<void()> onFailed) {
    return std::make_shared<std::function<void()>>([onFailed = std::move(onFailed)] {
        if (onFailed) onFailed();
    });
}

}  // namespace

// The refusal of a pick or a collect: the request ends and the caller hears of it.
std::function<void(const json&)> Match3Manager::refusal(std::uint64_t request, const std::weak_ptr<const void>& session,
                                                       std::shared_ptr<std::function<void()>> failed,
                                                       std::string why) {
    return [request, session, failed = std::move(failed), why = std::move(why)](const json&) {
        // When the login has ended, the failure callback is not run either: the caller belongs to
        // that login.
        if (!match3Manager->endRequest(request, session)) return;
        engine::log::warn(why);
        (*failed)();
    };
}

void Match3Manager::revealField(int index, std::function<void()> onFailed) {
    auto failed = failedOnce(std::move(onFailed));
    // Tested before startRequest, so a dropped pick neither takes a number nor disturbs the flag
    // of the running request.
    if (loading_) {
        engine::log::debug("match-three pick dropped: a request is under way");
        return (*failed)();
    }
    const auto request = startRequest();
    const auto session = loginSession->token();
    apiManager->request(
        API.MATCH3_REVEAL,
        [request, session, failed](const json& reply) {
            auto& self = *match3Manager;
            if (!self.endRequest(request, session)) return;
            const json& card = jr::getObject(reply, "matchThreeCard", kMatch3Context);
            if (!card.is_object()) {
                engine::log::warn("match-three pick answered without a card; the field is covered again");
                return (*failed)();
            }
            // Fields, uncovered list and first price are all in place before notify, so a listener
            // reads the whole new pick. State, type and key are not taken from this reply.
            self.setFields(jr::field(card, "fields"));
            self.setRevealed(jr::field(card, "revealed"));
            self.setFirstPriceChips(jsonvalues::toNumber(jr::field(card, "firstPriceChips")).value_or(0));
            self.notify();
        },
        refusal(request, session, failed, "match-three pick refused; the field is covered again"),
        {{"field", index}});
}

void Match3Manager::collect(std::function<void()> onDone, std::function<void()> onFailed) {
    auto failed = failedOnce(std::move(onFailed));
    if (loading_) {
        engine::log::debug("match-three collect dropped: a request is under way");
        return (*failed)();
    }
    const auto request = startRequest();
    const auto session = loginSession->token();
    apiManager->request(
        API.MATCH3_COLLECT,
        [request, session, onDone = std::move(onDone)](const json& reply) {
            auto& self = *match3Manager;
            if (!self.endRequest(request, session)) return;
            // State and wallet are set before the change event and onDone go out, so whoever
            // reacts to them sees the collected card and the new balance.
            self.setState(match3State::COLLECTED);
            dataManager->setWallet(jr::field(reply, "balance"));
            connectionManager->_dispatchChangeEvent();
            if (onDone) onDone();
        },
        refusal(request, session, failed, "match-three collect refused; state and wallet stay"),
        json::object());
}

// request_ keeps counting, so the number of an older answer can't match a later request.
// chipsTotal_ keeps its last sum until getChipsTotal runs again.
void Match3Manager::reset() {
    loading_ = false;
    state_.clear();
    revealed_.clear();
    fields_.clear();
    listeners_.clear();
    firstPriceChips_ = 0;
    type_.reset();
}

void Match3Manager::addChangeListener(std::function<void()> fn) {
    if (fn) listeners_.push_back(std::move(fn));
}

void Match3Manager::notify() {
    // A listener may add or reset; it runs over a copy.
    const auto list = listeners_;
    // A listener added during the round is first called in the next one.
    for (const auto& fn : list) fn();
}

Match3Manager::Revealed Match3Manager::getFieldByRevealedIndex(int n) const {
    if (n < 1 || n > static_cast<int>(revealed_.size())) return {};
    // With revealed_ holding 4, 0, 8, asking for n = 2 reads index 0 and gives position 1, which
    // is fields_[0]. If fields_ is too short for the position, the position is still returned,
    // with 0 chips and no item.
    const int position = revealed_[static_cast<std::size_t>(n - 1)] + 1;
    const Field field = getFieldByIndex(position);
    return {position, field.chips, field.item};
}

Match3Manager::Field Match3Manager::getFieldByIndex(int p) const {
    if (p < 1 || p > static_cast<int>(fields_.size())) return {};
    return fields_[static_cast<std::size_t>(p - 1)];
}

double Match3Manager::getChipsTotal() {
    double total = 0;
    for (int n = 1; n <= static_cast<int>(revealed_.size()); ++n) total += getChipsByRevealedIndex(n);
    // Uncovered fields of 100, 0 and 50 chips with a first price of 1000 give 1150. The sum is
    // stored for chipsTotal(), which does not compute it anew.
    chipsTotal_ = total + firstPriceChips_;
    return chipsTotal_;
}

bool Match3Manager::hasWonPrize() const {
    if (revealed_.size() < 3) return false;
    const std::string first = getPrizeByRevealedIndex(1);
    // Chips-only fields have an empty item; without the first test, three of them would match each
    // other and count as a prize.
    return !first.empty() && first == getPrizeByRevealedIndex(2) && first == getPrizeByRevealedIndex(3);
}

double Match3Manager::getSymbolValue(const std::string& symbol) const {
    // The symbol "A" is looked up as "symbol-A" in the stored key; an entry that is no number
    // gives 0.
    return chipsOf(jr::field(*key_, "symbol-" + symbol), "match3:symbol value");
}

void Match3Manager::setFields(const json& list) {
    fields_.clear();
    if (!list.is_array()) return;
    for (const json& entry : list) {
        Field field;
        field.chips = chipsOf(jr::field(entry, "chips"), "match3:field chips");
        field.item = jr::getString(entry, "item", "", kMatch3Context);
        fields_.push_back(std::move(field));
    }
    // A wrong count is only logged and the list kept; getFieldByIndex checks against the real
    // size.
    if (fields_.size() != kFieldCount) {
        engine::log::warn("match-three card with " + std::to_string(fields_.size()) + " fields");
    }
}

void Match3Manager::setRevealed(const json& list) {
    std::vector<int> revealed;
    if (list.is_array()) {
        for (const json& entry : list) {
            const auto index = jsonvalues::toNumber(entry);
            // The range is tested before the cast, as converting a double too large for int is
            // undefined. An entry of 9 fails the range, and 2.5 fails because it casts to 2.
            if (!index || *index < 0 || *index >= kFieldCount || *index != static_cast<int>(*index)) {
                engine::log::warn("match-three revealed entry skipped: " + entry.dump());
                continue;
            }
            revealed.push_back(static_cast<int>(*index));
        }
    }
    // Compares lengths after the bad entries were skipped: a stored list of one entry gives way to
    // two, but not to another single entry.
    if (revealed.size() == revealed_.size()) return;
    revealed_ = std::move(revealed);
}
