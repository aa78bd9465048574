/*
 * Derives icon path, amount text and title for one extra from its type, amount, data and meta
 * fields. The type is the base of both the icon path and the title's catalogue key, and a
 * multiplier or a currency adds a suffix to it. lookOf() still returns a full look for an extra it
 * does not know and only clears the known flag, so the caller has to check that flag before it
 * loads the icon.
 */
#include "src/view/shop/component/cardExtras.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/shop/component/cardBuy.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TimeKit.h"

using namespace kit;
namespace jr = engine::json;

namespace cardExtras {

namespace {
constexpr const char* kContext = "shop extra";

bool isKnownKind(const std::string& type) {
    for (const char* kind : {"personalJackpotBooster", "personalJackpot", "briefcaseLot", "premiumShopCurrency",
                             "inventoryXpbooster", "premium", "loyaltyPoints"}) {
        if (type == kind) return true;
    }
    return false;
}

// The amount of these kinds is a number of seconds and is shown as a time. A new kind of this sort
// belongs in isKnownKind() as well, or it is left off the card.
bool isDuration(const std::string& type) {
    return type == "inventoryXpbooster" || type == "premium" || type == "personalJackpotBooster";
}

// The multiplier of a personal-jackpot booster, as its icon names it; empty
// for a refused value (the plain booster icon then stands).
std::string multiplierText(const nlohmann::json& meta) {
    const auto& m = jr::field(meta, "multiplier");
    if (m.is_number()) {
        const auto v = jr::numberInRange(m.get<double>(), jr::range::kCount, "shop card:multiplier");
        if (!v) return {};
        // A whole value is written without a fraction, so 2 and 2.0 both lead to the icon suffix
        // _x2, while 1.5 keeps its own text and gives _x1.5.
        if (std::floor(*v) == *v) return std::to_string(static_cast<long long>(*v));
        return m.dump();
    }
    return shopcards::entryText(meta, "multiplier");
}

std::string personalJackpotTitle() {
    // The general title stands in while there is no jackpot data to take a currency from.
    if (!PJPManager.exists() || !PJPManager->data) return S_("shop.personalJackpot");
    const std::string& currency = PJPManager->data->currency;
    return S_("shop.personalJackpot",
              {{"currency", currency == "chips" ? S_("rewards.reward_chips") : currency}});
}
}  // namespace

Look lookOf(const nlohmann::json& extra, bool specialForms) {
    const std::string type = jr::getString(extra, "type", "", kContext);
    const double amount = jr::getNumber(extra, "amount", 0, kContext);
    const std::string data = shopcards::entryText(extra, "data");
    const auto& meta = jr::field(extra, "meta");
    // With data "gold" the icon ends in premiumShopCurrency_gold and the title key is
    // shop.premiumShopCurrency_gold; without data, or without special forms, both use the bare
    // type.
    const bool currencyForm = specialForms && type == "premiumShopCurrency" && !data.empty();

    Look look;
    look.icon = "shop/extras/" + type;
    if (type == "personalJackpotBooster" && meta.is_object()) {
        if (const std::string multiplier = multiplierText(meta); !multiplier.empty()) look.icon += "_x" + multiplier;
    }
    if (currencyForm) look.icon += "_" + data;

    if (isDuration(type)) {
        look.amount = Utils::timeleftToReadable2(jr::wholeNumber(amount, 0, jr::range::kSeconds, "shop card:duration"));
    } else if (specialForms && type == "briefcaseLot") {
        look.amount = Utils::formatNumber(amount) + " x";
    } else {
        look.amount = Utils::formatNumber(amount);
    }

    if (type == "personalJackpot") {
        look.title = personalJackpotTitle();
        // Returns before the check of the kind, so known keeps its default of true and the title
        // with the currency is not replaced.
        return look;
    }
    const std::string titleSlug = currencyForm ? "shop." + type + "_" + data : "shop." + type;
    // An extra of a kind this app does not know, or a currency it has no
    // name for, is left off the card.
    look.known = isKnownKind(type) && (!currencyForm || localizationManager->hasLocaSlug(titleSlug));
    look.title = S_(titleSlug);
    return look;
}

}  // namespace cardExtras
