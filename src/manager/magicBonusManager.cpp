/*
 * Keeps the latest bonus record, tells listeners about it, and runs the way from a due bonus
 * through the wheel to the collected chips. showWheel opens the overlay, whose hide callback
 * starts collectWheel; that sends the request through collect and then settles wallet, heartbeat
 * and rate box. The collect answer leaves two wallet values behind, which updateWallet compares
 * with the current wallet before applying the new one. Callbacks that run later check the login
 * token they captured, so an answer or a closing wheel cannot act on another login.
 */
#include "src/manager/magicBonusManager.h"

#include <exception>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/tutorialmanager/TutorialLinks.h"
#include "src/manager/uiManager.h"

engine::Global<MagicBonusManager> magicBonusManager;

namespace {

using nlohmann::json;
namespace jr = engine::json;

constexpr const char* kMagicBonusContext = "magicwheelBonus";

}  // namespace

void MagicBonusManager::setBonus(const json& bonusData) {
    if (bonusData.is_null()) return;
    if (!bonusData.is_object()) {
        engine::log::warn("magicBonusManager: the bonus record is not an object; the last one stays");
        return;
    }
    json record = bonusData;
    // A wait of more than ten years, or below none, is no wait to count down.
    const auto nextBook = static_cast<double>(jr::getInt(record, "nextBook", 0, kMagicBonusContext, jr::range::kSeconds));
    // The wait is stored as an absolute time, so later checks need not know when the record
    // arrived: server time 1000 with nextBook 60 gives 1060.
    record["nextBookIn"] = static_cast<double>(dataManager->getServerTime()) + nextBook;
    *bonus_ = std::move(record);
    notify(*bonus_);
}

bool MagicBonusManager::hasBonus() const { return bonus_->is_object(); }

// Listeners stay registered and are not told. Dropping both wallet values keeps updateWallet from
// applying one player's chips to the next.
void MagicBonusManager::clear() {
    *bonus_ = nullptr;
    walletBuffer_.reset();
    newWallet_.reset();
}

bool MagicBonusManager::checkNextBookable() {
    if (!hasBonus()) return false;
    const double dueAt = jr::getNumber(*bonus_, "nextBookIn", 0, kMagicBonusContext);
    // The exact second counts as due: a due time of 1060 passes at server time 1060.
    if (dueAt > static_cast<double>(dataManager->getServerTime())) return false;
    (*bonus_)["bookable"] = true;
    notify(*bonus_);
    return true;
}

bool MagicBonusManager::isV3FeatureEnabled() const { return dataManager->isFeatureEnabled("magicbonuswheelv3"); }

bool MagicBonusManager::isBookable() const { return jr::getBool(*bonus_, "bookable", false, kMagicBonusContext); }

double MagicBonusManager::getFullAmount() const {
    return jsonvalues::toNumber(jr::field(*bonus_, "amount")).value_or(0);
}

const json& MagicBonusManager::getWinAmountDetails() const { return jr::getObject(*bonus_, "detail", kMagicBonusContext); }

const json& MagicBonusManager::getFields() const { return jr::getObject(*bonus_, "allFields", kMagicBonusContext); }

// The server's field may be text or a number; either way it ends as the text key into allFields,
// so 3 becomes "3" and the amount is read from there. Without a usable field both members stay
// empty.
MagicBonusManager::WinnerField MagicBonusManager::getWinnerFieldData() const {
    const json& winner = jr::field(*bonus_, "winnerField");
    WinnerField result;
    if (winner.is_string()) {
        result.field = winner.get<std::string>();
    } else if (auto number = jsonvalues::toNumber(winner)) {
        result.field = std::to_string(jr::wholeNumber(*number));
    }
    if (!result.field.empty()) result.amount = jsonvalues::toNumber(jr::field(getFields(), result.field));
    return result;
}

void MagicBonusManager::addListener(const std::string& tag, Listener fn) {
    // emplace would keep an existing entry, so the old one goes first. An empty fn therefore just
    // removes the tag.
    listeners_.erase(tag);
    if (!fn) return;
    listeners_.emplace(tag, fn);
    if (hasBonus()) fn(*bonus_);
}

void MagicBonusManager::removeListener(const std::string& tag) { listeners_.erase(tag); }

void MagicBonusManager::notify(const json& record) {
    if (record.is_null()) return;
    // A listener may remove itself or another: call a copy; one that fails
    // does not keep the others from hearing.
    std::vector<Listener> listeners;
    for (const auto& [tag, fn] : listeners_) listeners.push_back(fn);
    // The record is copied as well, so a listener that calls setBonus or clear does not change
    // what the remaining listeners receive in this round.
    const json copy = record;
    for (const auto& fn : listeners) {
        try {
            fn(copy);
        } catch (const std::exception& e) {
            engine::log::error(fmt::format("magicBonusManager: a listener failed: {}", e.what()));
        }
    }
}

// Drops the collected flag: onComplete runs the same way whether or not something was collected.
void MagicBonusManager::showWheel(std::function<void()> onComplete) {
    showWheel(CollectCallback([onComplete = std::move(onComplete)](bool) {
        if (onComplete) onComplete();
    }));
}

void MagicBonusManager::showWheel(CollectCallback onComplete) {
    ++wheelsShown;
    // The due check comes first and has an effect of its own: a due record is marked bookable and
    // announced even when it has no fields and no wheel opens.
    if (!checkNextBookable() || getFields().is_null()) {
        if (onComplete) onComplete(false);
        return;
    }
    // A refused or failed opening never shows the wheel: the caller goes on
    // at once, and a hide callback run by the failed opening collects nothing.
    auto opening = std::make_shared<bool>(true);
    // The wheel belongs to the login it opened in: closed by a logout or a
    // lost session, it collects nothing for the next one.
    auto session = loginSession->token();
    auto result = uiManager->showOverlay(kWheelOverlay, {}, [opening, session, onComplete] {
        if (*opening) return;
        // onComplete is not called on this path either, as it belongs to the ended login.
        if (!LoginSession::isLive(session)) {
            return engine::log::info("magicBonusManager: the wheel closed with its login; nothing is collected");
        }
        magicBonusManager->collectWheel(onComplete);
    });
    *opening = false;
    if (result != OverlayResult::Opened) {
        engine::log::info("magicBonusManager: the wheel did not open; nothing is collected");
        if (onComplete) onComplete(false);
    }
}

// The callback hears the result before the wallet is updated. The wallet is set before complete
// sends its heartbeat. After a failed collect updateWallet has nothing to apply, but the heartbeat
// still restarts.
void MagicBonusManager::collectWheel(CollectCallback callback) {
    collect([callback = std::move(callback)](bool collected) {
        if (callback) callback(collected);
        auto& self = *magicBonusManager;
        self.updateWallet();
        self.complete();
        self.showRateBoxIfDue();
    });
}

// On success the heartbeat timer stays stopped, so the caller must follow with complete, as
// collectWheel does; only the error path restarts it here.
void MagicBonusManager::collect(CollectCallback onCollectCallback) {
    connectionManager->stopHeartbeat();
    auto token = loginSession->token();
    // Both handlers share the one callback, and only one of them is meant to use it.
    auto done = std::make_shared<CollectCallback>(std::move(onCollectCallback));
    apiManager->request(
        API.BONUS,
        [token, done](const json& reply) {
            if (!LoginSession::isLive(token)) return;
            auto& self = *magicBonusManager;
            // Must be set before the chips are read, as it is also the fallback value passed to
            // wholeNumber below.
            self.walletBuffer_ = dataManager->getWallet();
            const json& chips = jr::field(jr::field(jr::field(reply, "user"), "wallet"), "chips");
            const auto value = jsonvalues::toNumber(chips);
            if (value) {
                self.newWallet_ = jr::wholeNumber(*value, *self.walletBuffer_, jr::range::kAmount, "magic bonus:wallet");
            } else {
                // The collect still counts as successful; there is just no amount for updateWallet
                // to apply.
                self.newWallet_.reset();
                engine::log::info("magicBonusManager: the collect answer carries no chip wallet");
            }
            if (*done) (*done)(true);
            firebaseManager->trackEvent(kCollectedEvent, json::object(), "user");
        },
        [token, done](const json&) {
            if (!LoginSession::isLive(token)) return;
            engine::log::info("magicBonusManager: \"bonus\" failed; nothing collected");
            // A failed collect must not leave a wallet of an earlier one to apply.
            magicBonusManager->newWallet_.reset();
            if (*done) (*done)(false);
            connectionManager->startHeartbeat();
        },
        {{"type", "magicwheel"}});
}

void MagicBonusManager::updateWallet() {
    // If the wallet was 500 when the answer brought 700, it becomes 700 only while it is still
    // 500. Had it moved to 450 meanwhile, it stays 450.
    if (!newWallet_ || walletBuffer_ != dataManager->getWallet()) return;
    dataManager->setWallet(*newWallet_);
    // Applied once: a second call finds no new wallet and returns.
    newWallet_.reset();
    connectionManager->_dispatchChangeEvent();
}

void MagicBonusManager::complete() {
    connectionManager->startHeartbeat();
    connectionManager->makeHeartbeat();
}

void MagicBonusManager::showRateBoxIfDue() {
    if (tutorialLinks->isActive()) return;
    if (deviceConfig->isAndroidDevice() && dataManager->isZentrixApp()) return;
    const auto due = dataManager->getAppStartCountForReview();
    // A due count of 5 queues the box at the fifth app start and at later ones too; -1 never
    // queues it.
    if (due != -1 && dataManager->getAppStartCounter() >= due) uiManager->showOverlayOrQueue(kRateBox);
}
