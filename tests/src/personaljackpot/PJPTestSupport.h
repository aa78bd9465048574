#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files/FileSystem.h"
#include "src/manager/dataManager.h"

namespace pjptest {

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

}  // namespace pjptest
