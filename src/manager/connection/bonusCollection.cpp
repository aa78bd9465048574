// Booking a bonus with the service "bonus", and the magic bonus's chip rain.
#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "engine/unicode/CaseMapping.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"

namespace {

constexpr const char* kContext = "bonus reply";

// A value that yields no number counts as 0, so a missing amount or nextBook adds nothing.
double numberOf(const nlohmann::json& value) { return jsonvalues::toNumber(value).value_or(0); }

}  // namespace

// Posts the booking and routes the reply: success goes to onBonusBooked with the callbacks,
// failure is tracked before onError runs.
void CasinoSocket::collectBonus(const std::string& bonusType, std::function<void()> onPreComplete,
                                std::function<void()> onComplete, std::function<void()> onError,
                                bool noAutoDispatch, std::int64_t dialogTimeDelayMs) {
    // The reply can outlive the socket; once self_ is gone the lock fails and no callback runs.
    std::weak_ptr<CasinoSocket*> weak = self_;
    auto succeeded = [weak, onPreComplete = std::move(onPreComplete), onComplete = std::move(onComplete),
                      noAutoDispatch, dialogTimeDelayMs](const nlohmann::json& reply) {
        if (auto self = weak.lock()) (*self)->onBonusBooked(reply, onPreComplete, onComplete, noAutoDispatch,
                                                            dialogTimeDelayMs);
    };
    auto failed = [weak, onError = std::move(onError)](const nlohmann::json& reply) {
        auto self = weak.lock();
        if (!self) return;
        auto track = (*self)->neighbours_.trackErrorWithData;
        if (track) track("Collect Bonus", reply);
        if (onError) onError();
    };
    auto post = neighbours_.post;
    if (post) {
        post("bonus", {{"type", bonusType}}, std::move(succeeded), std::move(failed));
    } else {
        // Without a post function the failure path runs at once, with a null reply, so onError is
        // called before collectBonus returns.
        failed(nullptr);
    }
}

// Stores the wallet first, so callbacks and listeners started from here find the new balance.
// onPreComplete and onComplete belong to the magic bonus: a reply without a magicwheelBonus object
// runs neither, yet can still dispatch the change event.
void CasinoSocket::onBonusBooked(const nlohmann::json& reply, std::function<void()> onPreComplete,
                                 std::function<void()> onComplete, bool noAutoDispatch,
                                 std::int64_t dialogTimeDelayMs) {
    const auto& wallet = engine::json::getObject(engine::json::getObject(reply, "user", kContext), "wallet", kContext);
    dataManager->setWallet(engine::json::field(wallet, "chips"));
    dataManager->setRealWallet(engine::json::field(wallet, "real"));

    const auto& bonus = engine::json::getObject(reply, "magicwheelBonus", kContext);
    if (bonus.is_object()) {
        nlohmann::json record = bonus;
        // nextBook is a wait counted from now; adding the server time makes it a point in time: at
        // 1000 with a nextBook of 300 the record holds 1300.
        record["nextBookIn"] = static_cast<double>(dataManager->getServerTime()) + numberOf(engine::json::field(bonus, "nextBook"));
        dataManager->setSessionField("magicWheelBonus", record);
        if (neighbours_.reloadSlotCoins) neighbours_.reloadSlotCoins();

        double amount = numberOf(engine::json::field(bonus, "amount"));
        const auto& premium =
            engine::json::field(engine::json::getObject(bonus, "detail", kContext), "bonusMagicwheel_amount_premium");
        // The premium comes on top of the amount: 500 with a premium of 200 shows 700.
        if (!premium.is_null()) amount += numberOf(premium);
        if (onPreComplete) onPreComplete();

        nlohmann::json params = {
            {"titleText_option",
             {{"text", engine::unicode::toUpper(kit::S_("magicbonus.title"),
                                                localizationManager->getLocaleShort())},
              {"font", neighbours_.boldFont ? neighbours_.boldFont() : std::string("Lato-Black")},
              {"fontSize", 22}}},
            {"titleText_bgHexColor", "000000"},
            {"titleText_colorsetForeGround",
             {{"type", "gradient"}, {"color1", "FEFE9C"}, {"color2", "D7A82A"}, {"direction", "down"}}},
            {"titleText_sigma", 0.5},
            {"titleText_alpha", 0.7},
            {"counterGraphic", "common/display"},
            {"counterGraphicScale", 0.7},
            {"amount", amount},
            {"yText", 1},
        };
        nlohmann::json loyalty = neighbours_.loyaltyBonus ? neighbours_.loyaltyBonus() : nlohmann::json();
        // Without a loyalty object both keys stay out of params rather than being set to null.
        if (loyalty.is_object()) {
            params["loyaltyBonusPercent"] = engine::json::field(loyalty, "percent");
            params["loyaltyBonusRank"] = engine::json::field(loyalty, "rank");
        }
        // The chip rain is taken now: the timer must not reach back into us.
        auto chipRain = neighbours_.bigChipRain;
        // onPreComplete has already run by now; onComplete waits for this timer, and the chip
        // rain, when there is one, takes it over.
        loginSession->later(
            dialogTimeDelayMs, [chipRain, params = std::move(params), onComplete] {
                if (chipRain) {
                    chipRain(params, onComplete);
                } else if (onComplete) {
                    onComplete();
                }
            });
    }
    // Does not wait for the chip rain's delay; noAutoDispatch suppresses the event for this
    // booking.
    if (!noAutoDispatch && neighbours_.dispatchChangeEvent) neighbours_.dispatchChangeEvent(false);
}
