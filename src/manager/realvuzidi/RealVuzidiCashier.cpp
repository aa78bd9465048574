// The cashier's services of the real-money manager: purchase results, the
// exchange configuration and calculation, the personal data, the cash-out
// and the transaction lists. Replies go through apiSessionCall, so answers
// after a logout store nothing. No personal or bank value is logged.

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/realvuzidi/MoneyExchange.h"
#include "src/manager/uiManager.h"

using nlohmann::json;

namespace {

constexpr const char* kCashierContext = "realVuzidiManager";
// A purchase result is a short record; anything longer is not one.
constexpr std::size_t kMaxPurchaseResultBytes = 64 * 1024;

// The code of the first error of a failure reply, else ERROR_WHILE_BOOKING
// (an HTTP 500 or a reply without one).
int failureCode(const json& reply) {
    const json& errors = engine::json::getArray(reply, "errors", kCashierContext);
    if (errors.is_array() && !errors.empty()) {
        const auto code = jsonvalues::toNumber(engine::json::field(errors.front(), "code"));
        if (code) {
            return static_cast<int>(engine::json::wholeNumber(*code, RealVuzidiManager::PAYOUT_ERRORS.ERROR_WHILE_BOOKING,
                                                              engine::json::range::kInt, "realVuzidi:error code"));
        }
    }
    return RealVuzidiManager::PAYOUT_ERRORS.ERROR_WHILE_BOOKING;
}

// The exchange configuration with each number the cashier reads or shows held
// to its range: the rate's factors and the smallest fee and the divisor are
// amounts (chips or money), the percentage fee a percentage. A value outside
// its range, or one that is no number, is dropped (logged once) as if the
// server had not sent it: the rate shows 0 and the exchange answers nothing,
// instead of a rate line of hundreds of digits or a fee below zero.
json checkedExchangeConfig(const json& cashout) {
    struct Limit {
        const char* key;
        engine::json::Range range;
    };
    static const Limit limits[] = {{"coinFactor", engine::json::range::kAmount},
                                   {"currencyFactor", engine::json::range::kAmount},
                                   {"minTransactionFee", engine::json::range::kAmount},
                                   {"divisor", engine::json::range::kAmount},
                                   {"percentageTransactionFee", {0, 100}}};
    json checked = cashout;
    for (const auto& [key, range] : limits) {
        const json& value = engine::json::field(cashout, key);
        if (value.is_null()) continue;
        const auto number = jsonvalues::toNumber(value);
        const auto held = number ? engine::json::numberInRange(*number, range, std::string("realVuzidi:cashout.") + key)
                                 : std::nullopt;
        if (!number)
            engine::log::once(engine::log::Level::Warn, std::string("realVuzidi:cashout.") + key,
                              std::string("realVuzidiManager: cashout.") + key + " is no number; dropped");
        if (held) {
            checked[key] = *held;
        } else {
            checked.erase(key);
        }
    }
    return checked;
}

std::shared_ptr<RealVuzidiManager::Completion> shared(RealVuzidiManager::Completion fn) {
    return std::make_shared<RealVuzidiManager::Completion>(std::move(fn));
}

void complete(const std::shared_ptr<RealVuzidiManager::Completion>& fn, bool ok, int code = 0) {
    if (*fn) (*fn)(ok, code);
}

// The wallets a reply's `user.wallet` carries, then the change notification.
void applyWallets(const json& reply) {
    const json& wallet = engine::json::getObject(engine::json::getObject(reply, "user", kCashierContext), "wallet", kCashierContext);
    if (!wallet.is_object()) return;
    if (engine::json::has(wallet, "chips")) dataManager->setWallet(wallet["chips"]);
    if (engine::json::has(wallet, "real")) dataManager->setRealWallet(wallet["real"]);
    connectionManager->_dispatchChangeEvent();
}

json textOr(const json& value) { return value.is_null() ? json("") : value; }
json numberOr(const json& value) { return value.is_null() ? json(0) : value; }

}  // namespace

void RealVuzidiManager::validateAlternativeShopResponse(const std::string& text) {
    if (text.empty()) return engine::log::error("realVuzidiManager <validateAlternativeShopResponse> input is NIL!");
    std::optional<json> result;
    if (text.size() <= kMaxPurchaseResultBytes) result = engine::json::parse(text);
    // The text may carry what the player bought: it is never logged.
    if (!result) engine::log::warn("realVuzidiManager: a purchase result that does not decode is ignored");
    const json& id = result ? engine::json::field(*result, "transactionId") : json();
    if (!(id.is_string() && !id.get<std::string>().empty()) && !id.is_number()) {
        return engine::log::error(
            "realVuzidiManager <validateAlternativeShopResponse> alternativeShopTransaction or "
            "alternativeShopTransaction.transactionId is NIL!");
    }
    if (!validShopItems_.insert(id.dump()).second) return;  // shown once per run
    uiManager->showOverlay(kBookedRewards, *result);
}

// --- Exchange ------------------------------------------------------------------

void RealVuzidiManager::callExchangeConfigData(Completion onComplete) {
    if (!isEdition()) return;
    auto done = shared(std::move(onComplete));
    apiSessionCallReading(
        API.GET_EXCHANGE_INFO_DATA, json::object(),
        [done](const json& reply) {
            applyWallets(reply);
            auto& self = *realVuzidiManager;
            const json& config = engine::json::getObject(reply, "config", kCashierContext);
            const auto age = jsonvalues::toNumber(engine::json::field(config, "age"));
            if (age) {
                self.minAge_ = static_cast<int>(
                    engine::json::wholeNumber(*age, self.minAge_, engine::json::range::kLevel, "realVuzidi:age"));
            }
            const json& cashout = engine::json::getObject(config, "cashout", kCashierContext);
            if (cashout.is_object()) self.exchangeConfig_ = checkedExchangeConfig(cashout);
            complete(done, cashout.is_object());
        },
        [done](const json& reply) { complete(done, false, failureCode(reply)); }, kCashierContext);
}

double RealVuzidiManager::getCurrencyFactor() const {
    return jsonvalues::toNumber(engine::json::field(exchangeConfig_, "currencyFactor")).value_or(0);
}

double RealVuzidiManager::getCoinFactor() const {
    return jsonvalues::toNumber(engine::json::field(exchangeConfig_, "coinFactor")).value_or(0);
}

RealVuzidiManager::Exchange RealVuzidiManager::calcMoneyExchange(const json& chips) const {
    const auto number = [this](const char* key) {
        return jsonvalues::toNumber(engine::json::field(exchangeConfig_, key));
    };
    const auto minFee = number("minTransactionFee");
    const auto percent = number("percentageTransactionFee");
    const auto divisor = number("divisor");
    const auto amount = jsonvalues::toNumber(chips);
    if (!minFee || !percent || !divisor || !amount) return {};
    const auto result = moneyexchange::compute(*amount, {*divisor, *minFee, *percent});
    if (!result) {
        engine::log::warn("realVuzidiManager: no exchange for these chips under this configuration");
        return {};
    }
    return {static_cast<double>(result->feeMicros) / 1e6, static_cast<double>(result->payoutCents) / 100,
            result->payoutCents};
}

// --- Personal data and cash-out --------------------------------------------------

void RealVuzidiManager::sendPersonalData(const json& record, Completion onComplete) {
    if (!isEdition() || !record.is_object()) return;
    json fields = json::object();
    for (const char* key : {"forename", "surname", "email", "birthday"}) fields[key] = textOr(engine::json::field(record, key));
    auto done = shared(std::move(onComplete));
    apiSessionCallReading(
        API.SET_EXCHANGE_DATA, fields,
        [done](const json& reply) {
            const json& user = engine::json::getObject(reply, "user", kCashierContext);
            if (!user.is_object()) return complete(done, false);
            realVuzidiManager->personalData_ = user;
            realVuzidiManager->sendSignal(SIGNALS.UPDATE_PERSONAL_DATA, user);
            complete(done, true);
        },
        [done](const json& reply) { complete(done, false, failureCode(reply)); }, kCashierContext);
}

json RealVuzidiManager::createPayOutDataVo(const json& payOutChipValue, const json& payOutMoneyValue,
                                           const json& accountHolder, const json& accountNumber,
                                           const json& bicNumber, const json& payFeeMoneyValue) {
    return {{"payOutChipValue", numberOr(payOutChipValue)}, {"payOutMoneyValue", numberOr(payOutMoneyValue)},
            {"payFeeMoneyValue", numberOr(payFeeMoneyValue)}, {"accountHolder", textOr(accountHolder)},
            {"accountNumber", textOr(accountNumber)},         {"bicNumber", textOr(bicNumber)}};
}

json RealVuzidiManager::createPayoutTransServerDataVo(const json& amount, const json& accountHolder,
                                                      const json& iban, const json& bic) {
    return {{"amount", numberOr(amount)}, {"accountHolder", textOr(accountHolder)}, {"iban", textOr(iban)},
            {"bic", textOr(bic)}};
}

void RealVuzidiManager::sendPayoutTransaction(const json& request, Completion onComplete) {
    if (!isEdition() || !engine::json::has(request, "amount")) return;
    json fields = json::object();
    fields["amount"] = request["amount"];
    for (const char* key : {"accountHolder", "iban", "bic"}) fields[key] = textOr(engine::json::field(request, key));
    auto done = shared(std::move(onComplete));
    // A spending call: sent once, and a failed transport is "not known yet".
    apiSessionCallReading(
        API.EXCHANGE_PAYOUT, fields,
        [done](const json& reply) {
            applyWallets(reply);
            complete(done, true);
        },
        [done](const json& reply) {
            if (!servicewire::isOutcomeUnknown(reply)) return complete(done, false, failureCode(reply));
            // The wizard's result step says so; a booked payout shows in the
            // withdrawals once the server has it.
            spendCalls->told();
            realVuzidiManager->callTransActionWithdrawsHistory();
            complete(done, false, RealVuzidiManager::PAYOUT_ERRORS.OUTCOME_UNKNOWN);
        },
        kCashierContext);
}

// --- Transactions ------------------------------------------------------------------

void RealVuzidiManager::loadTransactions(const char* path, bool bareListAllowed, json RealVuzidiManager::*list,
                                         ListCallback callback) {
    if (!isEdition()) {
        if (callback) callback(json::array());
        return;
    }
    auto done = std::make_shared<ListCallback>(std::move(callback));
    apiSessionCall(
        path, json::object(),
        [done, bareListAllowed, list](const json& reply) {
            const json& transactions = engine::json::getArray(reply, "transactions", kCashierContext);
            const json* stored = transactions.is_array() ? &transactions
                                 : (bareListAllowed && reply.is_array()) ? &reply
                                                                          : nullptr;
            if (!stored) return;
            auto& self = *realVuzidiManager;
            self.*list = *stored;
            if (*done) (*done)(self.*list);
            self.sendSignal(SIGNALS.ON_TRANS_DATA, self.*list);
        },
        [done] {
            if (*done) (*done)(json::array());
        },
        // Both take bare replies, so a bare list the withdrawals do not take is
        // ignored rather than counted as a failure.
        kCashierContext, true);
}

void RealVuzidiManager::callTransActionWithdrawsHistory(ListCallback callback) {
    loadTransactions(API.GET_TRANSACTION_WITH_DRAWS, false, &RealVuzidiManager::withdraws_, std::move(callback));
}

void RealVuzidiManager::callTransActionDepositHistory(ListCallback callback) {
    loadTransactions(API.GET_TRANSACTION_DEPOSITS, true, &RealVuzidiManager::deposits_, std::move(callback));
}
