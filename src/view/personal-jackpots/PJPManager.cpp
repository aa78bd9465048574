/*
 * Loads the personal jackpot's state from the service, holds it in data and currentDraw, and opens
 * the jackpot's screens. Requests go through call or payout, and a reply that carries a jackpot or
 * a draw replaces the held one as a whole. Socket messages change the loaded record in place and
 * are dropped until there is one. Overlays are opened behind showWithPack, which sees to the asset
 * pack first, except that openWheel expects the pack to be there already. Reply callbacks reach
 * the manager through the global PJPManager rather than a captured this.
 */
#include "src/view/personal-jackpots/PJPManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/adManager.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/connectionmanager/ServiceWire.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localization/TextParams.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"

engine::Global<PJPManagerClass> PJPManager;

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kGet = "my-jackpot/jackpot/get";
constexpr const char* kDrawInit = "my-jackpot/jackpot/draw/init";
constexpr const char* kDrawSpin = "my-jackpot/jackpot/draw/spin";
constexpr const char* kCollectChips = "my-jackpot/payout/collectChips";
constexpr const char* kCollectSolatium = "my-jackpot/payout/collectSolatium";
constexpr const char* kTerminateLoss = "my-jackpot/payout/terminateLoss";
constexpr const char* kPrepare = "my-jackpot/payout/prepare";
constexpr const char* kHistory = "my-jackpot/profile/all";
constexpr std::int64_t kDefaultBlockSeconds = 30;

using DataFn = std::function<void(const json& data)>;

std::int64_t now() { return dataManager->getServerTime(); }

// One call of the login that asked; the success callback gets the reply's data object.
void call(const char* path, const json& fields, DataFn onData, std::function<void()> onError) {
    apiSessionCall(
        path, fields, [onData = std::move(onData)](const json& reply) { onData(jr::getObject(reply, "data", "personal jackpot reply")); },
        std::move(onError), "personal jackpot");
}

// A payout: a spend, sent once. Its failure says whether the outcome is
// unknown; then the record reloads, so the jackpot shows as the server
// holds it (the wallet comes with the heartbeat the spend asks for).
void payout(const char* path, const json& fields, DataFn onData, std::function<void(bool outcomeUnknown)> onError) {
    apiSessionCallReading(
        path, fields, [onData = std::move(onData)](const json& reply) { onData(jr::getObject(reply, "data", "personal jackpot reply")); },
        [onError = std::move(onError)](const json& reply) {
            const bool unknown = servicewire::isOutcomeUnknown(reply);
            // The reload is started here and nothing waits for it, so onError may run while data
            // still holds the old record.
            if (unknown) PJPManager->loadStatus();
            if (onError) onError(unknown);
        },
        "personal jackpot");
}

// The last booked "chips" item's amount; none without one.
std::optional<double> bookedChips(const json& reply) {
    std::optional<double> amount;
    const json& items = jr::getArray(reply, "bookedItems", "personal jackpot payout");
    if (!items.is_array()) return amount;
    for (const json& item : items) {
        // Overwrites rather than adds up: chips items of 100 and then 250 give 250. A chips item
        // whose amount cannot be read gives 0, not nullopt.
        if (jr::getString(item, "type") == "chips") amount = jsonvalues::toNumber(jr::field(item, "amount")).value_or(0);
    }
    return amount;
}

}  // namespace

PJPManagerClass::PJPManagerClass() = default;
PJPManagerClass::~PJPManagerClass() = default;

bool PJPManagerClass::isEnabled() const { return dataManager->isFeatureEnabled("personal-jackpots"); }

// False without a record, the same answer as for a chips jackpot, so callers that must tell the
// two apart check data first.
bool PJPManagerClass::isRealMoney() const { return data && data->currency != "chips"; }

bool PJPManagerClass::isBoosterActive() const {
    if (!data || !data->booster) return false;
    const auto& b = *data->booster;
    // Both conditions are needed: the status changes only when the server sends a new one, while
    // the end passes by itself. With an end of 1060 the booster counts at 1059 and no longer at
    // 1060, even if still marked "active".
    return b.status == "active" && b.expireAtTs > now();
}

// Hands the waiting number over and forgets it, so a second call returns null until another number
// has arrived.
json PJPManagerClass::checkNewLuckyNumber() {
    if (!newDailyNumber) return nullptr;
    json number = std::move(*newDailyNumber);
    // Moving the value out leaves the pointer set, so without this reset newLuckyNumberAdded would
    // go on refusing new numbers.
    newDailyNumber.reset();
    return number;
}

void PJPManagerClass::dispatchEvent(const std::string& name) {
    dispatcher.dispatchEvent(name, json{{"name", name}, {"target", "PJPManager"}});
}

std::string PJPManagerClass::formatPrice(const std::string& amountText, const std::string& symbol) const {
    // Before a record is loaded the struct's default format is used, so "5.00" with the symbol "€"
    // gives "5.00 €". The currency placeholder takes the symbol passed in, not the record's
    // currency.
    const std::string format = data ? data->priceFormat : PJPRecord{}.priceFormat;
    // The format is a template, not a text slug: only its placeholders are filled.
    return kit::fillPlaceholders(format, {{"price", amountText}, {"currency", symbol}});
}

void PJPManagerClass::setRecord(const json& payload) {
    // Swaps in a whole new record, so references into the old one must not be kept across this
    // call. Due times are counted from the server time at this moment.
    data = std::make_unique<PJPRecord>(pjpdata::newInitData(payload, now()));
}

// --- Service calls ---------------------------------------------------------

void PJPManagerClass::init(Done onInited) { loadStatus(std::move(onInited)); }

// onComplete runs after a failure too and is not told which it was; a caller that needs the record
// checks data.
void PJPManagerClass::loadStatus(Done onComplete) {
    // Two callbacks need the one function, and it can be moved only once, so both hold a shared
    // pointer to it. The other requests do the same.
    auto done = std::make_shared<Done>(std::move(onComplete));
    call(
        kGet, json::object(),
        [done](const json& reply) {
            // The record is in place before listeners and then onComplete run, so both see the new
            // state.
            PJPManager->setRecord(reply);
            PJPManager->dispatchUpdate();
            if (*done) (*done)();
        },
        [done] {
            if (*done) (*done)();
        });
}

// A failed load leaves an earlier currentDraw as it was, and a successful one sends no update
// event; onComplete is the sole signal.
void PJPManagerClass::loadDrawData(Loaded onComplete) {
    auto done = std::make_shared<Loaded>(std::move(onComplete));
    call(
        kDrawInit, json::object(),
        [done](const json& reply) {
            PJPManager->currentDraw = std::make_unique<PJPDraw>(pjpdata::newDrawData(reply, now()));
            if (*done) (*done)(true);
        },
        [done] {
            if (*done) (*done)(false);
        });
}

void PJPManagerClass::drawSpin(std::optional<int> previousNumber, Loaded onComplete) {
    // The old draw is dropped before the request, so while the spin is under way and after it
    // fails there is no stale result to show. A caller that needs the previous number passes it
    // in.
    currentDraw.reset();
    json fields = json::object();
    // Without a previous number the field is left out of the request, not sent as null.
    if (previousNumber) fields["previousNumber"] = *previousNumber;
    // A scripted run checks which number each spin goes on from.
    if (engine::trace::enabled()) {
        json line = {{"call", "drawSpin"}, {"path", kDrawSpin}};
        line.update(fields);
        engine::trace::emit("pjp", line);
    }
    auto done = std::make_shared<Loaded>(std::move(onComplete));
    call(
        kDrawSpin, fields,
        [done](const json& reply) {
            auto& self = *PJPManager;
            self.currentDraw = std::make_unique<PJPDraw>(pjpdata::newDrawData(reply, now()));
            // Keeps the record's status in step with the draw before listeners look at either. The
            // record may be absent, and then just the draw is set.
            if (self.data) self.data->status = self.currentDraw->status;
            self.dispatchUpdate();
            if (*done) (*done)(true);
        },
        [done] {
            if (*done) (*done)(false);
        });
}

void PJPManagerClass::collect(const char* path, CollectDone onComplete) {
    auto done = std::make_shared<CollectDone>(std::move(onComplete));
    payout(
        path, json::object(),
        [done](const json& reply) {
            const auto amount = bookedChips(reply);
            const json& wallet = jr::getObject(reply, "userWallet", "personal jackpot payout");
            // A balance is applied only when the reply has it, so a reply with chips alone leaves
            // the real-money wallet untouched.
            if (jr::has(wallet, "chips")) dataManager->setWallet(jr::field(wallet, "chips"));
            if (jr::has(wallet, "real")) dataManager->setRealWallet(jr::field(wallet, "real"));
            // Follows the wallets, so listeners told by dispatchUpdate find the new balances and
            // the new jackpot together.
            PJPManager->setRecord(jr::getObject(reply, "newJackpot", "personal jackpot payout"));
            PJPManager->dispatchUpdate();
            if (*done) (*done)(Collected{true, amount});
        },
        [done](bool unknown) {
            // Passing unknown on lets the caller tell a refused payout from one that may have gone
            // through.
            if (*done) (*done)(Collected{false, std::nullopt, unknown});
        });
}

void PJPManagerClass::collectChips(CollectDone onComplete) { collect(kCollectChips, std::move(onComplete)); }

void PJPManagerClass::collectSolatium(CollectDone onComplete) { collect(kCollectSolatium, std::move(onComplete)); }

// onComplete gets false both for a refused call and for an unknown outcome; in the second case
// payout has also started a reload of the record.
void PJPManagerClass::terminateLoss(std::function<void(bool answered)> onComplete) {
    auto done = std::make_shared<std::function<void(bool)>>(std::move(onComplete));
    payout(
        kTerminateLoss, json::object(),
        [done](const json& reply) {
            PJPManager->setRecord(jr::getObject(reply, "newJackpot", "personal jackpot payout"));
            PJPManager->dispatchUpdate();
            if (*done) (*done)(true);
        },
        [done](bool) {
            if (*done) (*done)(false);
        });
}

void PJPManagerClass::prepare(const std::string& email, const std::string& telephone, PrepareDone onComplete) {
    auto done = std::make_shared<PrepareDone>(std::move(onComplete));
    payout(
        kPrepare, json{{"email", email}, {"telephone", telephone}},
        [done](const json& reply) {
            PJPManager->setRecord(jr::getObject(reply, "newJackpot", "personal jackpot payout"));
            // Here onComplete comes before dispatchUpdate, the reverse of collect and
            // terminateLoss, so the caller handles the transfer before listeners react to the new
            // jackpot.
            if (*done) (*done)(true, jr::getObject(reply, "moneyTransfer", "personal jackpot payout"));
            PJPManager->dispatchUpdate();
        },
        [done](bool) {
            if (*done) (*done)(false, nullptr);
        });
}

// The history goes straight to onComplete and is not kept in the manager. A failed request does
// not run onComplete, so a caller must not rely on it to end a waiting state.
void PJPManagerClass::loadHistory(HistoryDone onComplete) {
    auto done = std::make_shared<HistoryDone>(std::move(onComplete));
    call(
        kHistory, json::object(),
        [done](const json& reply) {
            if (*done) (*done)(reply);
        },
        {});
}

// --- Inbound ---------------------------------------------------------------

void PJPManagerClass::newLuckyNumberAdded(const json& number) {
    // One number waits at a time; while it has not been fetched, further ones are dropped.
    if (newDailyNumber) return;
    const json& value = jr::field(number, "newNumber");
    if (!value.is_null()) newDailyNumber = std::make_unique<json>(value);
    // While isStartup holds or the feature is off, the number stays in newDailyNumber until
    // checkNewLuckyNumber fetches it. The first call to get past the guard above clears the flag
    // at its end, so later numbers are shown at once.
    if (isEnabled() && !isStartup) {
        json pending = checkNewLuckyNumber();
        // Null when the message had no newNumber; then nothing is shown or reloaded.
        if (!pending.is_null()) {
            showNewNumber(pending, [] {});
            loadStatus();
            dispatchEvent(EVENT::NEW_NUMBER);
            dispatchUpdate();
        }
    }
    isStartup = false;
}

void PJPManagerClass::onSocketEvent(const json& payload) {
    // A message brings just some of the fields, so it can update a record but not stand in for
    // one.
    if (!data) return engine::log::debug("personal jackpot push before a record dropped");
    // r refers into data, which setRecord and reset replace, so it must not be used after a call
    // that may reach them. The COLLECTED branch therefore sets its fields before it dispatches.
    auto& r = *data;
    const json& event = jr::field(payload, "event");
    if (event.is_null()) {
        // A message without an event name is read as a booster message; if it holds no usable
        // booster, the present one stays.
        if (auto booster = pjpdata::newBooster(payload)) r.booster = booster;
    } else if (event == SOCKETEVENT::INCREASED) {
        // The four fields are taken as a set: one missing from the message becomes 0 or "0" rather
        // than keeping its old value.
        r.progress = jsonvalues::toNumber(jr::field(payload, "progress")).value_or(0);
        r.amount = jsonvalues::toNumber(jr::field(payload, "amount")).value_or(0);
        r.amountText = pjpdata::textOf(payload, "amountText", "0");
        r.incrementText = pjpdata::textOf(payload, "incrementText", "0");
    } else if (event == SOCKETEVENT::COLLECTED) {
        r.numbersCollected = pjpdata::numberList(jr::getArray(payload, "numbersCollected"), "numbersCollected");
        r.numberSource = pjpdata::textOf(payload, "numberSource", "");
        dispatchEvent(EVENT::NEW_NUMBER);
        // A number from "spinning" still updates the record and sends the event, but opens no
        // overlay here.
        if (jr::getString(payload, "numberSource") != "spinning") showNewNumber(jr::field(payload, "newNumber"), {});
    } else if (event == SOCKETEVENT::PROGRESS) {
        r.progress = jsonvalues::toNumber(jr::field(payload, "progress")).value_or(0);
        r.numberProgress = jsonvalues::toNumber(jr::field(payload, "numberProgress")).value_or(0);
    }
    // The bars redraw on every message, also on events they do not know.
    dispatchUpdate();
}

void PJPManagerClass::showWinnerNotification(const json& payload) {
    // With a block of 30 seconds and a banner shown at 1000, a call at 1029 is dropped and one at
    // 1030 gets through.
    if (notificationBlockTime > now()) return engine::log::debug("personal jackpot winner banner within the block time");
    auto record = notificationDataVO::newCustomWithPath(kWinNotificationView,
                                                        JsonBox(json{{"payload", payload}}),
                                                        [](const JsonBox&) {});
    bannerQueueLink->showForced(std::move(record), true);
    const json& configured = FeatureConfigManager::getValue(FeatureConfigManager::PERSONAL_JACKPOTS,
                                                            "notification-block-time");
    const auto blockSeconds = jsonvalues::toNumber(configured);
    // The setting is read again for every banner shown, so a changed value takes effect with the
    // next one. A value that is no number gives the default block.
    notificationBlockTime =
        now() + (blockSeconds ? jr::wholeNumber(*blockSeconds, kDefaultBlockSeconds, jr::range::kSeconds,
                                                "personal jackpots:notification-block-time")
                              : kDefaultBlockSeconds);
}

// --- Screens ---------------------------------------------------------------

void PJPManagerClass::showWithPack(std::function<void()> open, std::function<void()> onFail) {
    // The request is refused rather than queued behind the other pack, and onFail lets the caller
    // clean up.
    if (assetFeatureLoadManager->isFeatureLoading()) {
        engine::log::info("personal jackpot screen not opened: another pack is loading");
        if (onFail) onFail();
        return;
    }
    uiManager->initFeature(
        kPack, kit::S_("pjp.title"),
        [open = std::move(open), onFail = std::move(onFail), session = loginSession->token()](bool ok, const json&,
                                                                                                int code) {
            if (!ok) {
                engine::log::warn("the personal jackpot pack is not there (" + std::to_string(code) + ")");
                if (onFail) onFail();
                return;
            }
            // Loading can outlast the login that asked. In that case neither open nor onFail runs,
            // so callers cannot count on getting one of the two.
            if (!LoginSession::isLive(session)) return;
            open();
        },
        "", true);
}

// The lambda keeps name as a bare pointer, so the text must stay valid until the pack has loaded.
// The callback means that the request is over, not that the overlay was seen, since a failed pack
// runs it too.
void PJPManagerClass::queueWithPack(const char* name, const json& params, std::function<void()> callback) {
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    auto runDone = [done] {
        // The function is taken out of the shared slot before it is called, so it runs at most
        // once, even if the overlay and a failure both report or the callback leads back here.
        auto fn = std::exchange(*done, {});
        if (fn) fn();
    };
    showWithPack(
        [name, params, done, runDone] {
            const auto result = uiManager->showOverlayOrQueue(name, params, runDone);
            // For these two results the callback is run here so the caller can go on; otherwise it
            // is left to showOverlayOrQueue, which was given the same runDone.
            if (result == OverlayResult::Refused || result == OverlayResult::Failed) runDone();
        },
        runDone);
}

namespace {
// Opens at once with no close callback, in contrast to queueWithPack.
void showNow(const char* name, const OverlayParams& params = {}) {
    uiManager->showOverlay(name, params, {}, {.ignoreBlock = true});
}
}  // namespace

void PJPManagerClass::showInfo() {
    showWithPack([] { showNow(kInfoOverlay); });
}

void PJPManagerClass::showFAQ() {
    showWithPack([] { showNow(kFaqOverlay); });
}

void PJPManagerClass::showExchange() {
    showWithPack([] { showNow(kExchangeOverlay); });
}

void PJPManagerClass::showNoNumbers() {
    showWithPack([] { showNow(kNoNumbersOverlay); });
}

void PJPManagerClass::showFullNumbers(std::function<void()> callback) {
    queueWithPack(kAllNumbersOverlay, json::object(), std::move(callback));
}

void PJPManagerClass::showNewNumber(const json& number, std::function<void()> callback) {
    queueWithPack(kNewNumberOverlay, json{{"number", number}}, std::move(callback));
}

void PJPManagerClass::showChipsWin(double amount) {
    showWithPack([amount] { showNow(kWinChipsOverlay, json{{"winAmount", amount}}); });
}

void PJPManagerClass::showMoneyWin() {
    showWithPack([] { showNow(kWinMoneyOverlay); });
}

void PJPManagerClass::showCollection() {
    auto openIfCollectable = [] {
        auto& self = *PJPManager;
        // The draw is looked up when this runs, not when it was asked for, since a spin or a reset
        // may have changed it. A draw with another status opens nothing.
        if (!self.currentDraw || self.currentDraw->status != STATUS::COLLECTABLE) return;
        self.showWithPack([] { showNow(kCollectionOverlay); });
    };
    // A draw already held is used without asking the server, even if it turns out not to be
    // collectable; a failed load opens nothing.
    if (currentDraw) return openIfCollectable();
    loadDrawData([openIfCollectable](bool ok) {
        if (ok) openIfCollectable();
    });
}

// Does not check for the pack, so it is to be called once showWithPack has succeeded, as showWheel
// does.
void PJPManagerClass::openWheel() { showNow(kWheelOverlay); }

// The ad check, the draw load and the pack load follow one another, and the screen is chosen last,
// from the state at that time: the collection for a collectable draw, the no-numbers screen for an
// empty list when checkNumbers is set, otherwise the wheel.
void PJPManagerClass::showWheel(bool checkNumbers) {
    adManager->checkPJPInterstitial([checkNumbers, session = loginSession->token()] {
        // The token was taken when the wheel was asked for, so if that login has ended during the
        // ad, no draw is requested.
        if (!LoginSession::isLive(session)) return;
        PJPManager->loadDrawData([checkNumbers, session](bool ok) {
            // The player asked for the wheel: a refused draw says so rather
            // than leave the tap unanswered.
            if (!ok) {
                // The login is checked again because it may have ended while the draw was loading.
                if (LoginSession::isLive(session)) servicealerts::showRefusedRequest();
                return;
            }
            PJPManager->showWithPack([checkNumbers] {
                auto& self = *PJPManager;
                if (self.currentDraw && self.currentDraw->status == STATUS::COLLECTABLE) return self.showCollection();
                const bool noNumbers = !self.data || self.data->numbersCollected.empty();
                if (checkNumbers && noNumbers) {
                    // The held record may lag behind the server, so an empty list is checked with
                    // one fresh load before the player is told there are no numbers. loadStatus
                    // calls back after a failure too; then the old record decides, and the tap
                    // still gets an answer.
                    return self.loadStatus([] {
                        auto& again = *PJPManager;
                        if (again.data && !again.data->numbersCollected.empty()) return again.openWheel();
                        again.showNoNumbers();
                    });
                }
                self.openWheel();
            });
        });
    });
}

// Clears the records and the waiting number but leaves isStartup and notificationBlockTime as they
// are. Afterwards socket messages are dropped until a load or a payout reply fills data again.
void PJPManagerClass::reset() {
    data.reset();
    currentDraw.reset();
    newDailyNumber.reset();
}
