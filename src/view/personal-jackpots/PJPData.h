#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The personal jackpot's records, built from the server's replies without
// throwing: a missing or mistyped field takes its default.

// The jackpot's booster; its end in whole seconds of server time.
struct PJPBooster {
    std::string status;
    // As the server writes it ("2", "x2"): the booster's plate shows it unchanged.
    std::string multiplier;
    double duration = 0;
    std::int64_t expireAtTs = 0;
};

struct PJPRecord {
    std::string status = "open";
    std::string currency = "EUR";
    std::string symbol = "€";
    std::string priceFormat = "{{price}} {{currency}}";
    double amount = 0;
    double increment = 0;
    std::string amountText = "0";
    std::string incrementText = "0";
    double progress = 0;
    double numberProgress = 0;
    double nextDailyNumber = 0;
    std::int64_t nextDailyNumberTime = 0;
    int numbersTotal = 6;
    std::vector<int> numbersCollected;
    // The jackpot event's end; the event runs while it is later than server time.
    std::int64_t eventTime = 0;
    double eventMultiplier = 0;
    std::string payoutMinAmountText = "0";
    std::string numberSource;
    std::optional<PJPBooster> booster;
};

struct PJPPrize {
    double amountChips = 0;
    double amountMoney = 0;  // above 0 marks a money prize
    std::string amountText = "0";
    bool current = false;
    bool possible = false;
    // The earlier display text when the step's amount has changed.
    std::optional<std::string> wasAmountText;
};

struct PJPSolatium {
    double amountChips = 0;
    bool current = false;
    bool possible = false;
    std::string amountText;
};

struct PJPDraw {
    std::string status = "open";
    double drawNext = 0;
    std::int64_t drawNextTime = 0;
    int drawSpins = 0;
    std::vector<int> drawNumbers;
    std::vector<PJPPrize> drawPrizes;  // ascending by amountChips
    std::optional<int> drawCurrentNumber;
    std::optional<double> drawCurrentPrizeChips;
    std::optional<double> drawCurrentPrizeMoney;
    std::string drawCurrentPrizeChipsText = "0";
    std::string drawCurrentPrizeMoneyText = "0";
    std::optional<PJPSolatium> solatium;
};

namespace pjpdata {

// `serverTime` in seconds: the base of the record's due times.
PJPRecord newInitData(const nlohmann::json& payload, std::int64_t serverTime);
PJPDraw newDrawData(const nlohmann::json& payload, std::int64_t serverTime);
PJPPrize newPrize(const nlohmann::json& payload);
// A booster with `expireAtTs` in milliseconds; nothing without it.
std::optional<PJPBooster> newBooster(const nlohmann::json& payload);
// A lucky or drawn number (a number or its text); nothing otherwise.
std::optional<int> luckyNumber(const nlohmann::json& value);
// The held numbers of a list; entries that are no number are left out.
std::vector<int> numberList(const nlohmann::json& list, const char* context);
// Display text of a server value: text as it is, a number written out.
std::string textOf(const nlohmann::json& payload, const char* key, const std::string& fallback);

}  // namespace pjpdata
