/*
 * Builds the jackpot, draw, prize and booster records from JSON, field by field, putting a default
 * in place of what is missing or mistyped. Small readers such as numberOf, textOf and numberList
 * handle single fields, and newInitData and newDrawData combine them, with newBooster and newPrize
 * for the nested parts. Waiting times arrive as seconds from now, and both builders add them to
 * the serverTime passed in, so the stored due times are absolute. The functions keep no record
 * between calls.
 */
#include "src/view/personal-jackpots/PJPData.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kPjpDataContext = "PJPData";

// A missing or null field gives the fallback silently, while a present value that cannot be read
// as a number also logs a warning keyed by the field name.
double numberOf(const json& payload, const char* key, double fallback = 0) {
    const json& value = jr::field(payload, key);
    if (value.is_null()) return fallback;
    if (auto n = jsonvalues::toNumber(value)) return *n;
    engine::log::once(engine::log::Level::Warn, std::string("pjp.number.") + key,
                      std::string("personal jackpot: ") + key + " is not a number");
    return fallback;
}

bool flagOf(const json& payload, const char* key) { return jsonvalues::isTruthy(jr::field(payload, key)); }

// Keeps absent apart from zero: a missing or null field gives nullopt, a present value that is no
// number gives 0.
std::optional<double> presentNumber(const json& payload, const char* key) {
    const json& value = jr::field(payload, key);
    if (value.is_null()) return std::nullopt;
    return jsonvalues::toNumber(value).value_or(0);
}

// A duration from now: held to ten years, so adding it to the server time
// cannot overflow.
std::int64_t seconds(double value) { return jr::wholeNumber(value, 0, jr::range::kSeconds, "personal jackpot time"); }

}  // namespace

namespace pjpdata {

// A missing or null field gives the fallback silently; a bool, an array or an object gives it with
// a warning.
std::string textOf(const json& payload, const char* key, const std::string& fallback) {
    const json& value = jr::field(payload, key);
    // A text longer than any amount or name, or a number of more than 15
    // digits, is refused: the bars would draw it across the screen.
    if (value.is_string()) return jr::getString(payload, key, fallback, "personal jackpot", jr::kTextLimit);
    if (value.is_number()) {
        const double n = value.get<double>();
        // Whole numbers are written without a decimal part, so 1500.0 becomes "1500", while 12.5
        // fails the floor test and is written by dump as "12.5".
        if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) return std::to_string(jr::wholeNumber(n));
        if (std::isfinite(n) && std::fabs(n) < 1e15) return value.dump();
        engine::log::once(engine::log::Level::Warn, std::string("pjp.range.") + key,
                          std::string("personal jackpot: ") + key + " has more than 15 digits; using the default");
        return fallback;
    }
    if (!value.is_null()) {
        engine::log::once(engine::log::Level::Warn, std::string("pjp.text.") + key,
                          std::string("personal jackpot: ") + key + " is not a text");
    }
    return fallback;
}

std::optional<int> luckyNumber(const json& value) {
    const auto n = jsonvalues::toNumber(value);
    // The size is bounded before the value is narrowed to int: 1000000 passes, 1000001 gives
    // nullopt, and so do NaN and infinity.
    if (!n || !std::isfinite(*n) || std::fabs(*n) > 1e6) return std::nullopt;
    return static_cast<int>(jr::wholeNumber(*n));
}

std::vector<int> numberList(const json& list, const char* context) {
    std::vector<int> out;
    if (!list.is_array()) return out;
    std::size_t dropped = 0;
    const json* first = nullptr;
    for (const json& entry : list) {
        if (auto n = luckyNumber(entry)) {
            out.push_back(*n);
        } else if (dropped++ == 0) {
            // Points into the list, which outlives this function's use of it. If two of four
            // entries are refused, the other two are kept in order, dropped ends at 2 and first
            // stays on the earlier refused one.
            first = &entry;
        }
    }
    // One line for a list, however many of its entries are no number.
    if (first)
        engine::log::warn(std::string("personal jackpot: ") + std::to_string(dropped) + " entries of " + context +
                          " are no number, the first: " + first->dump());
    return out;
}

std::optional<PJPBooster> newBooster(const json& payload) {
    const json& booster = jr::field(payload, "booster");
    if (!booster.is_object() || jr::field(booster, "expireAtTs").is_null()) return std::nullopt;
    PJPBooster out;
    out.status = textOf(booster, "status", "");
    // Held to what the booster's plate can show: a multiplier of at most six
    // characters, an end within the dates a countdown shows.
    const std::string multiplier = textOf(booster, "multiplier", "");
    // A multiplier that does not fit is emptied, not cut: "x2.5" stays, "-2" and "1000000" become
    // empty.
    out.multiplier = multiplier.size() <= 6 && multiplier.find('-') == std::string::npos ? multiplier : "";
    out.duration = static_cast<double>(jr::wholeNumber(numberOf(booster, "duration"), 0, jr::range::kSeconds,
                                                       "personal jackpot:booster duration"));
    // Milliseconds are rounded to whole seconds before the range is applied: 1499 gives 1 and 1500
    // gives 2.
    out.expireAtTs = jr::inRange(jsonvalues::roundHalfUp(numberOf(booster, "expireAtTs") / 1000), 0,
                                 jr::range::kTimeSeconds, "personal jackpot:booster end");
    return out;
}

PJPRecord newInitData(const json& payload, std::int64_t serverTime) {
    PJPRecord r;
    // Building carries on after the warning, so the caller gets a record of defaults rather than
    // nothing.
    if (!payload.is_object()) engine::log::warn("personal jackpot: the jackpot record is not a table");
    // The record's own initial values are passed as fallbacks, so a missing status stays "open"
    // and the defaults are kept in one place, the struct.
    r.status = textOf(payload, "status", r.status);
    r.currency = textOf(payload, "currency", r.currency);
    r.symbol = textOf(payload, "symbol", r.symbol);
    r.priceFormat = textOf(payload, "priceFormat", r.priceFormat);
    r.amount = numberOf(payload, "amount");
    r.increment = numberOf(payload, "increment");
    r.amountText = textOf(payload, "amountText", r.amountText);
    r.incrementText = textOf(payload, "incrementText", r.incrementText);
    r.progress = numberOf(payload, "progress");
    r.numberProgress = numberOf(payload, "numberProgress");
    r.nextDailyNumber = numberOf(payload, "nextDailyNumber");
    // With a serverTime of 1000 and a nextDailyNumber of 60 the due time is 1060; the raw 60 stays
    // in nextDailyNumber.
    r.nextDailyNumberTime = serverTime + seconds(r.nextDailyNumber);
    // seconds serves here as a range-checked conversion to a whole number, not as a time. The
    // clamp then makes the narrowing to int fit: 250 becomes 100, and a missing field gives 6.
    r.numbersTotal = static_cast<int>(std::clamp<std::int64_t>(seconds(numberOf(payload, "numbersTotal", 6)), 0, 100));
    r.numbersCollected = numberList(jr::getArray(payload, "numbersCollected", kPjpDataContext), "numbersCollected");
    const json& event = jr::getObject(payload, "eventData", kPjpDataContext);
    // Without an endsIn the event ends at serverTime itself, which is not later than server time,
    // so it counts as not running.
    r.eventTime = serverTime + seconds(numberOf(event, "endsIn"));
    r.eventMultiplier = numberOf(event, "multiplier");
    r.payoutMinAmountText = textOf(payload, "payoutMinAmountText", "0");
    r.numberSource = textOf(payload, "numberSource", "");
    r.booster = newBooster(payload);
    return r;
}

PJPPrize newPrize(const json& payload) {
    PJPPrize p;
    p.amountChips = numberOf(payload, "amountChips");
    p.amountMoney = numberOf(payload, "amountMoney");
    p.amountText = textOf(payload, "amountText", p.amountText);
    p.current = flagOf(payload, "current");
    p.possible = flagOf(payload, "possible");
    // The text "0" stands for no earlier amount, so a missing field and a sent zero both leave
    // wasAmountText empty.
    const std::string was = textOf(payload, "wasAmountText", "0");
    if (was != "0") p.wasAmountText = was;
    return p;
}

PJPDraw newDrawData(const json& payload, std::int64_t serverTime) {
    PJPDraw d;
    if (!payload.is_object()) engine::log::warn("personal jackpot: the draw record is not a table");
    d.status = textOf(payload, "status", d.status);
    d.drawNext = numberOf(payload, "drawNext");
    d.drawNextTime = serverTime + seconds(d.drawNext);
    d.drawSpins = static_cast<int>(std::clamp<std::int64_t>(seconds(numberOf(payload, "drawSpins")), 0, 1000));
    d.drawNumbers = numberList(jr::getArray(payload, "drawNumbers", kPjpDataContext), "drawNumbers");
    const json& prizes = jr::getArray(payload, "drawPrizes", kPjpDataContext);
    if (prizes.is_array()) {
        for (const json& entry : prizes) d.drawPrizes.push_back(newPrize(entry));
    }
    // The sort is stable, so prizes with equal amountChips, such as several at 0, keep the order
    // the server sent.
    std::stable_sort(d.drawPrizes.begin(), d.drawPrizes.end(),
                     [](const PJPPrize& a, const PJPPrize& b) { return a.amountChips < b.amountChips; });
    // This and the next two stay empty when the reply has no value, so a reader can tell no result
    // from a result of 0.
    d.drawCurrentNumber = luckyNumber(jr::field(payload, "drawCurrentNumber"));
    d.drawCurrentPrizeChips = presentNumber(payload, "drawCurrentPrizeChips");
    d.drawCurrentPrizeMoney = presentNumber(payload, "drawCurrentPrizeMoney");
    d.drawCurrentPrizeChipsText = textOf(payload, "drawCurrentPrizeChipsText", "0");
    d.drawCurrentPrizeMoneyText = textOf(payload, "drawCurrentPrizeMoneyText", "0");
    const json& solatium = jr::field(payload, "solatium");
    // A plain false is read like null, as no solatium; other values make one, with defaults for
    // the fields it lacks.
    if (!solatium.is_null() && solatium != json(false)) {
        PJPSolatium s;
        s.amountChips = numberOf(solatium, "amountChips");
        s.current = flagOf(solatium, "current");
        s.possible = flagOf(solatium, "possible");
        s.amountText = textOf(solatium, "amountText", "");
        d.solatium = s;
    }
    return d;
}

}  // namespace pjpdata
