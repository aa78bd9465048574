// The calendar's service operations: every answer carries the whole state
// under "daily-bonus-calendar" and is taken only for the login that asked.
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "src/manager/loginSession.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc {

namespace {

constexpr const char* kReplyKey = "daily-bonus-calendar";

// Doors, Plus, gift, ticket and donation answers are checked before the
// state is taken; a refusal leaves the state as it was.
bool checksR(Operation operation) {
    return operation >= Operation::OpenCalendarDoor && operation <= Operation::Donate;
}

}  // namespace

const char* pathOf(Operation operation) {
    switch (operation) {
        case Operation::UserInit: return "daily-bonus-calendar/userInit";
        case Operation::OpenCalendarDoor: return "daily-bonus-calendar/openCalendarDoor";
        case Operation::OpenPlusReward: return "daily-bonus-calendar/openPlusReward";
        case Operation::BookCompletionRewards: return "daily-bonus-calendar/bookCompletionRewards";
        case Operation::BookNewRaffle: return "daily-bonus-calendar/bookNewRaffle";
        case Operation::Donate: return "daily-bonus-calendar/donate";
        case Operation::ExchangeJokers: return "daily-bonus-calendar/exchangeJokers";
        case Operation::BuyBooster: return "daily-bonus-calendar/buyBooster";
        case Operation::CollectSecondaries: return "daily-bonus-calendar/collectSecondaries";
        case Operation::UpgradeSecondaries: return "daily-bonus-calendar/upgradeSecondaries";
        case Operation::SetHideAndSeek: return "daily-bonus-calendar/setHideAndSeek";
        case Operation::ParticipateInWorldEvent: return "daily-bonus-calendar/participateInWorldEvent";
        case Operation::CollectWorldEventReward: return "daily-bonus-calendar/collectWorldEventReward";
    }
    return "";
}

void CalendarCore::send(Operation operation, const json& fields, std::function<void(const json&)> onAnswer,
                        std::function<void(const json& reply)> onFailure) {
    const std::string path = pathOf(operation);
    const auto session = loginSession->token();
    // The manager lives for the run but may be replaced by another
    // generation: answers reach it only while it is still the running one.
    auto running = [this] { return dbcManager.exists() && dbcManager->running() == this; };
    apiManager->request(
        path,
        [session, path, running, onAnswer = std::move(onAnswer)](const json& reply) {
            if (!LoginSession::isLive(session) || !running()) {
                return engine::log::debug("dbc: the answer of " + path + " for an ended login is dropped");
            }
            const auto& calendar = jr::field(reply, kReplyKey);
            if (!calendar.is_object()) engine::log::warn("dbc: the answer of " + path + " holds no calendar");
            onAnswer(calendar.is_object() ? calendar : json::object({{"r", false}}));
        },
        [session, path, running, onFailure = std::move(onFailure)](const json& reply) {
            if (!LoginSession::isLive(session) || !running()) return;
            engine::log::warn("dbc: " + path + " failed");
            onFailure(reply);
        },
        fields.is_object() ? fields : json::object());
}

void CalendarCore::loadInit(std::function<void(bool)> onComplete) {
    // A waiter hears only the answer of its own login.
    if (onComplete) {
        initWaiters_.push_back([session = loginSession->token(), onComplete = std::move(onComplete)](bool ok) {
            if (LoginSession::isLive(session)) onComplete(ok);
        });
    }
    if (isLoadingInit_) return engine::log::debug("dbc: userInit under way; a second one is not sent");
    isLoadingInit_ = true;
    // The waiters are taken first: a refusal or a failure resets the calendar.
    send(
        Operation::UserInit, json::object(),
        [this](const json& reply) {
            auto waiters = std::exchange(initWaiters_, {});
            const bool ok = jr::field(reply, "r") == json(true);
            if (ok) {
                setData(reply);
            } else {
                deactivate("refused");
            }
            isLoadingInit_ = false;
            for (auto& waiter : waiters) waiter(ok);
        },
        [this](const json&) {
            auto waiters = std::exchange(initWaiters_, {});
            deactivate("failed");
            isLoadingInit_ = false;
            for (auto& waiter : waiters) waiter(false);
        });
}

void CalendarCore::call(Operation operation, const json& fields, std::function<void(const CallResult&)> done) {
    send(
        operation, fields,
        [this, operation, done](const json& reply) {
            CallResult result;
            result.ok = jr::field(reply, "r") == json(true);
            result.message = jr::getString(reply, "message", "", "dbc");
            if (result.ok) {
                setData(reply);
            } else if (!checksR(operation)) {
                // The state stays; one userInit brings it back in line with the server.
                engine::log::info(std::string("dbc: ") + pathOf(operation) + " was refused; the calendar re-syncs");
                loadInit();
            }
            if (done) done(result);
        },
        [this, done](const json& reply) {
            CallResult result{false, true, {}};
            if (servicewire::isOutcomeUnknown(reply)) {
                // It may be booked: the doors, wallets and tickets come again
                // as the server holds them.
                result.outcomeUnknown = true;
                result.message = servicealerts::serverMessage(reply);
                // The page says it, in its layer or an alert.
                spendCalls->told();
                loadInit();
            }
            if (done) done(result);
        });
}

}  // namespace dbc
