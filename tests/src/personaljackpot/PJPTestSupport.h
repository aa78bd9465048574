#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"

namespace pjptest {

// The services the jackpot's manager and screens call.
inline constexpr const char* kGet = "my-jackpot/jackpot/get";
inline constexpr const char* kSpin = "my-jackpot/jackpot/draw/spin";
inline constexpr const char* kChips = "my-jackpot/payout/collectChips";

// The pack "personaljackpots" unpacked and complete, so the screens open at once.
inline void packReady() {
    dataManager->setAssetConfigValue("assetfeaturepersonaljackpots", {{"featureName", "personaljackpots"},
                                                                      {"assetScale", ""},
                                                                      {"fileName", "personaljackpots.zip"}});
    dataManager->setAssetConfigValue("assetfeatureassetlistpersonaljackpots", {"personaljackpots/bg.png"});
    ASSERT_TRUE(engine::files().write("personaljackpots/bg.png", "png", engine::BaseDir::Temporary));
}

// A jackpot reply's data object holding these numbers.
inline nlohmann::json jackpot(nlohmann::json numbers, const std::string& currency = "EUR") {
    return {{"currency", currency}, {"symbol", currency == "chips" ? "" : "€"}, {"amount", 1200},
            {"amountText", "1.200"}, {"numbersTotal", 6}, {"numbersCollected", std::move(numbers)},
            {"payoutMinAmountText", "50 €"}};
}

inline nlohmann::json ok(nlohmann::json data) { return {{"status", 200}, {"data", std::move(data)}}; }

// A finger dragged dx across the middle of the object, then 600 ms, so a
// page's swipe area is laid again.
inline void swipe(const engine::DisplayObject& area, double dx) {
    const auto b = area.contentBounds();
    const double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    ASSERT_TRUE(engine::input::drag({{cx, cy}, {cx + dx, cy}}));
    engine::runtime().advance(600);
}

}  // namespace pjptest
