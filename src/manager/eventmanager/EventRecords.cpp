/*
 * Reads single fields out of loosely typed server records and gives a default or nothing where a
 * field is missing. The version window runs from admittedByVersion through bound to versionValue,
 * which packs a version into one integer so that plain comparison orders it. teaserOf hands out a
 * pointer into the event itself, through which callers change the stored record.
 */
#include "src/manager/eventmanager/EventRecords.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"

namespace eventrecords {

std::optional<std::int64_t> versionValue(std::string_view text) {
    std::int64_t value = 0;
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const auto end = i < 2 ? text.find('.', start) : text.size();
        // Rejects a missing dot and an empty part, as in "4.10" or "4..1".
        if (end == std::string_view::npos || end == start) return std::nullopt;
        // At most six digits a part, so the value cannot overflow.
        std::int32_t part = 0;
        const auto* first = text.data() + start;
        const auto* last = text.data() + end;
        auto [ptr, ec] = std::from_chars(first, last, part);
        if (ec != std::errc() || ptr != last || last - first > 6 || *first == '-' || *first == '+') return std::nullopt;
        // "4.10.0" grows as 4, 4010, 4010000, and "4.9.0" ends at 4009000.
        value = value * 1000 + part;
        start = end + 1;
    }
    return value;  // a * 1000000 + b * 1000 + c
}

namespace {

// The bound's value; nothing for an absent bound or one that is no version.
std::optional<std::int64_t> bound(const nlohmann::json& outputData, const char* key, const nlohmann::json& event) {
    const auto& text = engine::json::field(outputData, key);
    if (text.is_null()) return std::nullopt;
    auto value = text.is_string() ? versionValue(text.get<std::string>()) : std::nullopt;
    if (!value) {
        // The key includes the bad text, so a different bad value for the same event is logged
        // again.
        engine::log::once(engine::log::Level::Warn, fmt::format("event-version:{}:{}:{}", slugOf(event), key, text.dump()),
                          fmt::format("event \"{}\": {} {} is not three dotted numbers; no limit on that side",
                                      slugOf(event), key, text.dump()));
    }
    return value;
}

}  // namespace

bool admittedByVersion(const nlohmann::json& event, std::int64_t appVersion) {
    const auto& outputData = engine::json::getObject(event, "outputData", kContext);
    const auto min = bound(outputData, "minVersion", event);
    const auto max = bound(outputData, "maxVersion", event);
    // A missing limit passes its side.
    return !(min && appVersion < *min) && !(max && appVersion > *max);
}

std::string slugOf(const nlohmann::json& record) { return engine::json::getString(record, "slug", {}, kContext); }

double orderOf(const nlohmann::json& event) { return engine::json::getNumber(event, "order", 1, kContext); }

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        // Bytes outside A to Z, including those of UTF-8 letters, stay as they are, whatever the
        // locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

nlohmann::json* teaserOf(nlohmann::json& event, std::string_view kind) {
    if (!event.is_object()) return nullptr;
    const auto teasers = event.find("mobileTeasers");
    if (teasers == event.end() || !teasers->is_object()) return nullptr;
    const auto teaser = teasers->find(kind);
    if (teaser == teasers->end() || !teaser->is_object()) return nullptr;
    // Valid only while the event lives and keeps this entry.
    return &*teaser;
}

}  // namespace eventrecords
