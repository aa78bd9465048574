/*
 * Turns the mystery booster's purchase into a box pick: it sends the purchase and translates the
 * reply's prizes into what the boxes show. sendRequest passes the item's id to the shop manager,
 * and readPrizes later converts the reply through prizeTexts, which works out the icon path and
 * both text lines. The picked prize and the missed ones take the same path and differ in text size
 * and halo.
 */
#include "src/view/boostershop/choose/overlay.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/view/boostershop/manager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kBoosterPrizeContext = "booster prize";

std::string lower(std::string text) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast to unsigned char first.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A number without trailing zeros in the player's language: 50, 1,5.
std::string plain(double value) { return kit::Utils::formatDecimal(value, 2); }

BoxPrize boosterBoxPrize(const nlohmann::json& prize, bool picked) {
    const auto texts = MysteryPickOverlay::prizeTexts(prize);
    BoxPrize box;
    box.icon = kit::_newImg(texts.icon);
    box.name = texts.name;
    box.second = texts.duration;
    box.textSize = picked ? 10 : 8;
    box.halo = picked;
    return box;
}

}  // namespace

MysteryPickOverlay::PrizeTexts MysteryPickOverlay::prizeTexts(const nlohmann::json& prize) {
    const std::string type = lower(engine::json::getString(prize, "type", {}, kBoosterPrizeContext));
    const auto& multiplier = engine::json::field(prize, "multiplier");
    std::string m;
    bool computed = false;
    // A text with an "x" is already in display form and goes unchanged into both the icon path and
    // the name.
    if (multiplier.is_string() && multiplier.get<std::string>().find('x') != std::string::npos) {
        m = multiplier.get<std::string>();
    } else {
        // A multiplier that can't be read as a number counts as 1, which shows as 0%.
        const double value = jsonvalues::toNumber(multiplier).value_or(1);
        // Rounding to six decimals removes floating-point noise: 1.15 gives about
        // 14.99999999999999 before it and 15 after.
        m = plain(std::round((value - 1) * 100 * 1e6) / 1e6);
        computed = true;
    }
    PrizeTexts texts;
    texts.icon = "boostershop/rewards/" + type + "_" + m;
    texts.name = kit::S_("rewards.reward_" + type) + " " + m + (computed ? "%" : "");
    // The duration comes in seconds: 3600 gives exactly 1 and the singular text, 5400 gives 1.5
    // and the plural one.
    const double hours = engine::json::getNumber(prize, "duration", 0, kBoosterPrizeContext) / 3600;
    texts.duration = hours == 1 ? kit::S_("rewards.reward_short_hour")
                                : kit::S_("rewards.reward_short_hours", {{"hours", plain(hours)}});
    return texts;
}

void MysteryPickOverlay::sendRequest(std::function<void(const nlohmann::json& reply)> onReply) {
    // On a failed request the manager just writes a log line, so onReply is not called then.
    BoosterShopManager::purchaseItem(engine::json::field(params().data(), "id"), std::move(onReply));
}

bool MysteryPickOverlay::readPrizes(const nlohmann::json& reply, BoxPrize& picked, std::vector<BoxPrize>& missed) {
    const auto& prize = engine::json::getObject(reply, "picked", kBoosterPrizeContext);
    // Without a picked prize the read stops before either output is touched.
    if (prize.is_null()) return false;
    picked = boosterBoxPrize(prize, true);
    const auto& others = engine::json::getArray(reply, "missed", kBoosterPrizeContext);
    if (others.is_array()) {
        // Prizes are appended in the reply's order; a reply without a missed list still succeeds
        // and adds none.
        for (const auto& other : others) missed.push_back(boosterBoxPrize(other, false));
    }
    return true;
}
