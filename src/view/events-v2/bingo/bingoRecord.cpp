/*
 * Turns the JSON of a bingo answer or push into a typed BingoRecord and answers small questions
 * about it. fromJson reads the fields through the JSON helpers with a default for each, and caps
 * the card and the draw sequence at 25. The other methods only read the finished record, so they
 * give sensible answers on an empty one too.
 */
#include "src/view/events-v2/bingo/bingoRecord.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kBingoRecordLog = "BingoRecord";
// A card is 5 by 5; a longer list than that is not a card.
constexpr std::size_t kMostFields = 25;
// Every draw is a field of the card.
constexpr std::size_t kMostDraws = 25;

// Ball counts: never more than a list of rows can show, so never wrapped.
int whole(const json& j, std::string_view key, jr::Range range = jr::range::kCount) {
    return static_cast<int>(jr::getInt(j, key, 0, kBingoRecordLog, range));
}

// A sequence key or value written as a number or as decimal text.
std::optional<int> numberOf(const json& v) {
    // Starting at NaN lets a value that is neither number nor string, such as null or true, fall
    // through to the finite test and be refused.
    double d = NAN;
    if (v.is_number()) d = v.get<double>();
    if (v.is_string()) {
        const auto& text = v.get_ref<const std::string&>();
        char* end = nullptr;
        d = std::strtod(text.c_str(), &end);
        // strtod must use up the whole text: "12" gives 12, while "12a" and the empty string give
        // nothing.
        if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    }
    // Fractions are refused, not rounded, and the 1e9 limit keeps the cast below within the range
    // of int.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e9) return std::nullopt;
    return static_cast<int>(d);
}

}  // namespace

BingoRecord BingoRecord::fromJson(const json& j) {
    BingoRecord r;
    // The default record has an empty status, which hasKnownStatus turns down.
    if (!j.is_object()) return r;
    r.status = jr::getString(j, "status", "", kBingoRecordLog);
    r.amount = whole(j, "amount");
    r.max = whole(j, "max");
    r.required = whole(j, "required");
    r.progress = jr::getNumber(j, "progress", 0, kBingoRecordLog);
    r.numbersPerColumn = whole(j, "numbersPerColumn", {0, static_cast<std::int64_t>(kMostFields)});
    r.ballTimeout = jr::getInt(j, "ballTimeout", 0, kBingoRecordLog, jr::range::kMilliseconds);
    r.hasBingo = jr::getBool(j, "hasBingo", false, kBingoRecordLog);
    r.payoutPerField = jr::getArray(j, "payoutPerField", kBingoRecordLog);
    r.payoutBingo = jr::getArray(j, "payoutBingo", kBingoRecordLog);
    for (const json& ball : jr::getArray(j, "balls", kBingoRecordLog)) {
        // Tested before the entry is looked at, so the card cannot grow past 25 fields. Entries
        // that are not objects are skipped and do not count.
        if (r.balls.size() == kMostFields) {
            engine::log::warn("BingoRecord: more than 25 fields; the rest ignored");
            break;
        }
        if (!ball.is_object()) continue;
        r.balls.push_back({whole(ball, "row"), whole(ball, "column"), whole(ball, "ballNumber"),
                           jr::getBool(ball, "drawn", false, kBingoRecordLog), jr::getBool(ball, "clicked", false, kBingoRecordLog)});
    }
    const json& sequence = jr::getObject(j, "sequence", kBingoRecordLog);
    if (sequence.is_object()) {
        for (const auto& [key, value] : sequence.items()) {
            const auto index = numberOf(key);
            const auto number = numberOf(value);
            // Only the draw index has a range, 0 to 24; the ball number just has to be whole.
            if (!index || !number || *index < 0 || *index >= static_cast<int>(kMostDraws)) {
                engine::log::warn("BingoRecord: sequence entry " + key + " ignored");
                continue;
            }
            r.sequence[*index] = *number;
        }
    }
    return r;
}

bool BingoRecord::hasKnownStatus() const {
    return status == "running" || status == "collectable" || status == "started" || status == "finished";
}

int BingoRecord::drawnCount() const {
    int n = 0;
    for (const auto& f : balls) n += f.drawn ? 1 : 0;
    return n;
}

int BingoRecord::clickedCount() const {
    int n = 0;
    for (const auto& f : balls) n += f.clicked ? 1 : 0;
    return n;
}

std::optional<int> BingoRecord::sequenceIndexOf(int ballNumber) const {
    // The map runs in index order, so a number listed twice gives its earliest draw.
    for (const auto& [index, number] : sequence) {
        if (number == ballNumber) return index;
    }
    return std::nullopt;
}

std::optional<int> BingoRecord::sequenceAt(int index) const {
    const auto it = sequence.find(index);
    if (it == sequence.end()) return std::nullopt;
    return it->second;
}
