// The lookups of the live-event list: linear scans in list order, each
// answering the first match, or nothing on an empty list.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/eventmanager/EventRecords.h"
#include "src/manager/ftueManager.h"
#include "src/manager/riskyBarManager.h"

using nlohmann::json;
using eventrecords::kContext;
using eventrecords::slugOf;

namespace {

constexpr const char* kDefaultSpinPointIcon = "spinpointcollect";
constexpr const char* kRiskyBarType = "risky-bar";
constexpr const char* kRemoveMainTeaserFlag = "gameview-event-remove-mainteaser";

// Gives a reference into the event rather than a copy, so whatever is read through it may be used
// just as long as the event lives unchanged.
const json& outputDataOf(const json& event) { return engine::json::getObject(event, "outputData", kContext); }

// `teaser` must lie inside `*event`: the returned pointer addresses the teaser but counts as an
// owner of the whole event, so holding one teaser keeps its event's JSON alive. The slug is
// written into the stored record itself, which is why the teaser lookups that go through here are
// not const.
TeaserRecordPtr share(const EventRecordPtr& event, json& teaser) {
    teaser["eventSlug"] = slugOf(*event);
    return TeaserRecordPtr(event, &teaser);
}

// The icon group id as text; empty for none (a group id is a whole number
// or its text).
std::string idText(const json& iconId) {
    if (iconId.is_string()) return iconId.get<std::string>();
    // An integer 12 becomes "12", while a floating 12.0 would become "12.0" and so name a
    // different icon.
    if (iconId.is_number()) return iconId.dump();
    return {};
}

}  // namespace

EventRecordPtr EventManager::getEventBySlug(std::string_view slug, bool search) const {
    for (const auto& event : events_) {
        const auto own = slugOf(*event);
        // Both ways respect case. With `search`, "bin" finds "xbingo", and an empty `slug` matches
        // the first listed event, since every text contains the empty one.
        if (search ? own.find(slug) != std::string::npos : own == slug) return event;
    }
    return nullptr;
}

EventRecordPtr EventManager::getEventByEventType(std::string_view type, std::string_view subType) const {
    // An event without a type or slug reads as "", so an empty request would otherwise match it.
    if (type.empty()) return nullptr;
    const auto wanted = eventrecords::asciiLower(type);
    const auto wantedSub = eventrecords::asciiLower(subType);
    for (const auto& event : events_) {
        const auto ownType = eventrecords::asciiLower(engine::json::getString(*event, "event_type", {}, kContext));
        // The event is passed over when its type and its slug both differ; one of the two matching
        // is enough.
        if (ownType != wanted && eventrecords::asciiLower(slugOf(*event)) != wanted) continue;
        if (!wantedSub.empty()) {
            // Reached when the caller asks for a sub-type: an event whose `sub_type` is missing or
            // not text then fails. Without one asked for, events of any sub-type pass.
            const auto& sub = engine::json::field(*event, "sub_type");
            if (!sub.is_string() || eventrecords::asciiLower(sub.get<std::string>()) != wantedSub) continue;
        }
        return event;
    }
    return nullptr;
}

bool EventManager::isEventActive(std::string_view slug) const { return getEventBySlug(slug) != nullptr; }

json EventManager::getEventParam(std::string_view key) const {
    for (const auto& event : events_) {
        const auto& value = engine::json::field(outputDataOf(*event), key);
        // Just null and the boolean false are passed over; 0 and "" count as set, because JSON
        // values of different types compare unequal. With false in the first event and 5 in the
        // second, the answer is 5.
        if (!value.is_null() && value != json(false)) return value;
    }
    return nullptr;
}

json EventManager::getOutputDataBySlugAndKey(std::string_view slug, std::string_view key) const {
    for (const auto& event : events_) {
        if (slugOf(*event) != slug) continue;
        const auto& value = engine::json::field(outputDataOf(*event), key);
        // When several events share the slug, one without the key does not end the search. False
        // is returned here, unlike in getEventParam, so a caller can tell "switched off" from "not
        // given".
        if (!value.is_null()) return value;
    }
    return nullptr;
}

json EventManager::getSettingDataBySlugAndKey(std::string_view slug, std::string_view key) const {
    for (const auto& event : events_) {
        if (slugOf(*event) != slug) continue;
        const auto& value = engine::json::field(engine::json::getObject(*event, "settings", kContext), key);
        // As for the output data, a null or missing setting lets the scan go on to the next event
        // of the same slug.
        if (!value.is_null()) return value;
    }
    return nullptr;
}

namespace {

// The first listed event's outputData[key] that is set; null when none.
json firstCarried(const std::vector<EventRecordPtr>& events, std::string_view key) {
    for (const auto& event : events) {
        const auto& value = engine::json::field(outputDataOf(*event), key);
        if (!value.is_null()) return value;
    }
    return nullptr;
}

}  // namespace

std::optional<double> EventManager::getEventAssetLoadVersion() const {
    const auto value = firstCarried(events_, "assetload_version");
    if (value.is_null()) return 1;
    // The first carried value decides alone: if it gives no number, later events are not tried and
    // the default of 1 is not used either.
    return jsonvalues::toNumber(value);
}

json EventManager::getEventImplementVersion() const {
    auto value = firstCarried(events_, "event_implement_version");
    // The value goes out in the JSON type the server sent, without conversion, so callers must be
    // ready for text as well as numbers.
    return value.is_null() ? json(1) : value;
}

json EventManager::getMinBetAsset() const { return firstCarried(events_, "minbet_asset"); }

// A null id leaves any "_id_" in the name as it is.
std::string EventManager::getSpinPointIcon() const { return getSpinPointIcon(nullptr); }

std::string EventManager::getSpinPointIcon(const json& iconId) const {
    // getEventParam skips false, so an event that carries false here lets a later event's icon
    // through.
    const auto stored = getEventParam("spinpoint_icon");
    std::string name = kDefaultSpinPointIcon;
    if (stored.is_string()) {
        name = stored.get<std::string>();
    } else if (!stored.is_null()) {
        engine::log::once(engine::log::Level::Warn, "event-spinpoint-icon",
                          "eventManager: spinpoint_icon is not text; the default icon is shown");
    }
    const auto id = idText(iconId);
    if (id.empty()) return name;
    constexpr std::string_view kPlaceholder = "_id_";
    // The search goes on behind the inserted id, so an id that itself contains "_id_" is not
    // expanded again and the loop ends. "icon_id_x" with id 12 becomes "icon12x".
    for (auto at = name.find(kPlaceholder); at != std::string::npos; at = name.find(kPlaceholder, at + id.size())) {
        name.replace(at, kPlaceholder.size(), id);
    }
    return name;
}

std::pair<double, double> EventManager::getWebviewFreeZone() const {
    if (const auto risky = getEventByEventType(kRiskyBarType)) {
        // A listed risky-bar event settles the answer alone: until its feature is ready the zone
        // is zero, and the widths of other events are not consulted.
        if (!riskyBarManager->isFeatureReady()) return {0, 0};
        const auto& outputData = outputDataOf(*risky);
        return {engine::json::getNumber(outputData, "webview_left", 0, kContext),
                engine::json::getNumber(outputData, "webview_right", 0, kContext)};
    }
    // Without a risky-bar event each side is settled separately, and the last event in list order
    // that carries it wins, not the first. Left 40 and right 10 followed by an event with left 60
    // alone gives {60, 10}.
    std::pair<double, double> zone{0, 0};
    for (const auto& event : events_) {
        const auto& outputData = outputDataOf(*event);
        if (engine::json::has(outputData, "webview_left")) {
            zone.first = engine::json::getNumber(outputData, "webview_left", 0, kContext);
        }
        if (engine::json::has(outputData, "webview_right")) {
            zone.second = engine::json::getNumber(outputData, "webview_right", 0, kContext);
        }
    }
    return zone;
}

std::string EventManager::getEventPriceId(std::string_view id) const { return dataManager->getEventPriceId(id); }

std::vector<TeaserRecordPtr> EventManager::teasersOf(const char* kind) {
    std::vector<TeaserRecordPtr> out;
    for (const auto& event : events_) {
        // The result keeps the list's order, and events without a teaser of this kind leave no gap
        // or null entry.
        if (auto* teaser = eventrecords::teaserOf(*event, kind)) out.push_back(share(event, *teaser));
    }
    return out;
}

TeaserHit EventManager::teaserBySlug(const char* kind, std::string_view slug) {
    for (const auto& event : events_) {
        auto* teaser = eventrecords::teaserOf(*event, kind);
        // `slug` is compared with the teaser's own slug, while the hit reports the slug of the
        // event around it; the two may differ. Just the matching record gets its `eventSlug`
        // written.
        if (teaser && slugOf(*teaser) == slug) return {share(event, *teaser), slugOf(*event)};
    }
    return {};
}

std::vector<TeaserRecordPtr> EventManager::getLobbyTeaserList() { return teasersOf("lobbyteaser"); }

std::vector<TeaserRecordPtr> EventManager::getGameListTeaserList() {
    std::vector<TeaserRecordPtr> out;
    for (const auto& event : events_) {
        auto* teaser = eventrecords::teaserOf(*event, "gamelistteaser");
        // An absent or null `fixedpositions` qualifies. An empty array is not null, so such a
        // teaser is left out here and matches no position in getGameListTeaserListInPosition
        // either.
        if (teaser && engine::json::field(*teaser, "fixedpositions").is_null()) out.push_back(share(event, *teaser));
    }
    return out;
}

std::vector<TeaserRecordPtr> EventManager::getGameListTeaserListInPosition(double position) {
    std::vector<TeaserRecordPtr> out;
    for (const auto& event : events_) {
        auto* teaser = eventrecords::teaserOf(*event, "gamelistteaser");
        if (!teaser) continue;
        const auto& positions = engine::json::getArray(*teaser, "fixedpositions", kContext);
        if (!positions.is_array()) continue;
        for (const auto& at : positions) {
            // With [2, 5, 2] and position 2 the same record is added twice, as two pointers to one
            // JSON object, so a change through one shows in the other. Entries that are not
            // numbers, such as "2", are ignored.
            if (at.is_number() && at.get<double>() == position) out.push_back(share(event, *teaser));
        }
    }
    return out;
}

std::vector<TeaserRecordPtr> EventManager::getMainBarTeaserList() {
    const bool gameViewFirst = dataManager->isFeatureEnabled(kRemoveMainTeaserFlag);
    std::vector<TeaserRecordPtr> out;
    for (const auto& event : events_) {
        auto* teaser = eventrecords::teaserOf(*event, "mainteaser");
        // With the flag on, an event that has both teasers is left to the game view; with it off,
        // the same event can appear in both lists.
        if (!teaser || (gameViewFirst && eventrecords::teaserOf(*event, "gameviewteaser"))) continue;
        out.push_back(share(event, *teaser));
    }
    return out;
}

std::vector<TeaserRecordPtr> EventManager::getGameViewTeaserList() {
    // The treasure path's teaser waits until its event is open or can be extended.
    const bool hideFtue = ftueManager.exists() && !ftueManager->isEventUnlocked() && !ftueManager->isEventExtendable();
    std::vector<TeaserRecordPtr> out;
    for (const auto& event : events_) {
        auto* teaser = eventrecords::teaserOf(*event, "gameviewteaser");
        // The lock affects just the event with slug "ftue"; the other game-view teasers are listed
        // regardless.
        if (!teaser || (hideFtue && slugOf(*event) == "ftue")) continue;
        out.push_back(share(event, *teaser));
    }
    return out;
}

TeaserRecordPtr EventManager::getLobbyTeaserBySlug(std::string_view slug) {
    // The record is null when nothing matches. The event's slug, dropped from the hit here, can
    // still be read from the record's `eventSlug`.
    return teaserBySlug("lobbyteaser", slug).record;
}

TeaserRecordPtr EventManager::getGameListTeaserBySlug(std::string_view slug) {
    return teaserBySlug("gamelistteaser", slug).record;
}

TeaserRecordPtr EventManager::getGameViewTeaserBySlug(std::string_view slug) {
    return teaserBySlug("gameviewteaser", slug).record;
}

TeaserHit EventManager::getMainBarTeaserBySlug(std::string_view slug) { return teaserBySlug("mainteaser", slug); }

// This reads the `helpteaser` kind, whereas getInfoTeaserByEvent reads `infoteaser`; the two are
// separate entries of an event.
TeaserHit EventManager::getInfoTeaserBySlug(std::string_view slug) { return teaserBySlug("helpteaser", slug); }

TeaserHit EventManager::getLeaderBoardTeaserBySlug(std::string_view slug) {
    return teaserBySlug("leaderboardteaser", slug);
}

TeaserHit EventManager::getInfoTeaserByEvent(std::string_view eventSlug) {
    for (const auto& event : events_) {
        if (slugOf(*event) != eventSlug) continue;
        auto* teaser = eventrecords::teaserOf(*event, "infoteaser");
        // The first event of that slug decides: if it has no info teaser the result is empty, even
        // when a later event with the same slug has one.
        return teaser ? TeaserHit{share(event, *teaser), slugOf(*event)} : TeaserHit{};
    }
    return {};
}

TeaserHit EventManager::getAutoStartInfoTeaser() {
    for (const auto& event : events_) {
        auto* teaser = eventrecords::teaserOf(*event, "helpteaser");
        // A 1 or the text "true" does not start anything, since neither equals the JSON boolean.
        if (teaser && engine::json::field(*teaser, "autostart") == json(true)) {
            return {share(event, *teaser), slugOf(*event)};
        }
    }
    return {};
}

MinBetTeaser EventManager::getMinBetTeaser() {
    for (const auto& event : events_) {
        if (auto* teaser = eventrecords::teaserOf(*event, "minbetteaser")) {
            // The theme comes from the event's output data, not from the teaser, so the caller
            // gets it here without having to look up the event.
            return {share(event, *teaser), engine::json::getString(outputDataOf(*event), "theme", {}, kContext)};
        }
    }
    return {};
}

std::uint64_t EventManager::getChecksum() const {
    // FNV-1a over the slugs in list order, each closed by a zero byte: a
    // plain sum of the bytes would miss a set that changed to one of the
    // same sum ("ab" for "ba").
    constexpr std::uint64_t kOffset = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffset;
    bool any = false;
    for (const auto& event : events_) {
        // Teasers with fixed positions count too, though getGameListTeaserList leaves them out.
        // The records are read directly and not through share, so no `eventSlug` is written.
        auto* teaser = eventrecords::teaserOf(*event, "gamelistteaser");
        if (!teaser) continue;
        // Set even for a teaser with an empty slug, so a list holding one does not pass for a list
        // without teasers.
        any = true;
        // Unsigned bytes matter: a negative char would be widened with its sign and flip the upper
        // bits as well, giving other sums for non-ASCII slugs depending on the platform.
        for (const unsigned char c : slugOf(*teaser)) hash = (hash ^ c) * kPrime;
        // The XOR with zero changes nothing, but the multiplication marks where a slug ends, so
        // "ab", "c" and "a", "bc" feed different byte sequences into the hash.
        hash = (hash ^ 0u) * kPrime;
    }
    return any ? hash : 0;
}
