// The calendar's lobby entries and the openings of its screens.
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/eventmanager/SyntheticEvent.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "utils/kit/AssetPath.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc {

namespace {

// Callers without a source pass nullptr, which leaves the key out of the record instead of sending
// it as null.
json teaser(const std::string& slug, const json& source, const std::string& theme, const char* action,
            const char* param) {
    json record = {{"slug", slug}, {"theme", theme}, {"action", action}, {"param", param}, {"multilanguage", true}};
    if (!source.is_null()) record["source"] = source;
    return record;
}

// Falls back to the open end when there is no event manager, no calendar event or no numeric
// "end", so the calendar's row can be made in all three cases.
std::int64_t calendarEnd() {
    const auto event = eventManager.exists() ? eventManager->getEventByEventType(CalendarCore::kEventType) : nullptr;
    const auto& end = event ? jr::field(*event, "end") : jr::field(json(), "end");
    if (!end.is_number()) return syntheticevent::openEnd();
    return jr::wholeNumber(end.get<double>(), syntheticevent::openEnd(), jr::range::kTimeSeconds, "dbc:event end");
}

// A feature state without a "ready" flag counts as not ready.
bool packReady(const std::string& pack) {
    return jr::getBool(assetFeatureLoadManager->checkFeatureInfoState(pack), "ready", false, "dbc");
}

}  // namespace

// The path check runs on the whole folder name, where a missing sub-theme would leave just "dbc",
// so emptiness is tested on its own.
bool CalendarCore::themeUsable() const { return !subTheme_.empty() && kit::isSafeAssetPath("dbc" + subTheme_); }

// With the spring20 theme, "overlay" becomes
// "src.view.events-v2.daily-bonus-calendar-spring20.overlay".
std::string CalendarCore::modulePath(const std::string& module) const {
    return edition_.theme.requirePath + "." + module;
}

// Gives null while the calendar is inactive or its sub-theme is refused. Otherwise the list holds
// at least the calendar's own row, followed by the donation, draw and world event rows that apply.
json CalendarCore::getEventConfig() {
    if (!isActive()) return nullptr;
    if (!themeUsable()) {
        engine::log::warn("dbc: no lobby entries for the sub-theme \"" + subTheme_ + "\"");
        return nullptr;
    }
    const std::string& t = subTheme_;
    // The suffix picks other pictures when isRealPrizeVuzidi is false. The calendar row takes it
    // only in editions with chipsInCalendarRow, while the row for a draw later today takes it in
    // every edition.
    const std::string x = dataManager->isRealPrizeVuzidi() ? "" : "-chips";
    const std::string calendarX = edition_.chipsInCalendarRow ? x : "";
    const std::string source = "daily-bonus-calendar-" + edition_.theme.slug;
    json entries = json::array();

    // No door for today counts like one already bought: both give the normal row. Both branches
    // pass the same first name to make, so the rows differ by their teaser record and by the list
    // they go to.
    const auto* today = getFieldByDay(currentDay_);
    if (today && !today->bought) {
        json record = teaser("_dbc-calendar-newdoor-" + t, source + ".newdoor", "dbc-" + t + "-calendar-newdoor",
                             "opendbcevent", "calendar");
        record["countdown"] = true;
        entries.push_back(syntheticevent::make("_dbc-calendar-normal", 999, calendarEnd(), "gamelistteaser", record));
    } else {
        json record = teaser("_dbc-calendar-normal-" + t, nullptr, "dbc-" + t + "-calendar" + calendarX, "opendbcevent",
                             "calendar");
        record["countdown"] = true;
        entries.push_back(syntheticevent::make("_dbc-calendar-normal", 999, calendarEnd(), "lobbyteaser", record));
    }

    // With donationByTheme the theme's flag decides alone. Otherwise the calendar's own flag must
    // be set and the sub-theme's pack must be ready, since the row's pictures are named after that
    // sub-theme.
    const bool donation = edition_.donationByTheme ? edition_.theme.donation
                                                   : jsonvalues::isTruthy(*donationActive_) && packReady("dbc" + t);
    if (donation) {
        entries.push_back(syntheticevent::make(
            "_dbc-donate", 100, syntheticevent::openEnd(), "lobbyteaser",
            teaser("_dbc-donate-" + t, source + ".donation", "dbc-" + t + "-donate", "opendbcevent", "donation")));
    }
    addDrawEntry(entries, t, x);
    addWorldEventEntry(entries, t);
    return entries;
}

// Adds at most one row for the next draw, testing from the most urgent case down: running with
// video, due today, then merely not ended. A draw that has ended adds nothing.
void CalendarCore::addDrawEntry(json& entries, const std::string& t, const std::string& x) {
    const auto next = getNextBroadcast();
    if (!next.broadcast) return;
    const std::string source = "daily-bonus-calendar-" + edition_.theme.slug + ".raffle";
    const auto& slug = next.broadcast->slug;
    const auto end = syntheticevent::openEnd();
    const char* kind = edition_.drawRowsInGamesList ? "gamelistteaser" : "lobbyteaser";
    const bool liveAllowed = !edition_.liveRowNeedsRealPrizes || dataManager->isRealPrizeVuzidi();
    // A running draw that has no video, or whose edition wants real prizes while they are off,
    // falls through to the tests below and can still get the "today" or the plain row.
    if (isBroadcastRunning(slug) && next.broadcast->showVideo && liveAllowed) {
        entries.push_back(syntheticevent::make(
            "_dbc-raffle-now", 999, end, kind,
            teaser("_dbc-raffle-now-" + t, nullptr, "dbc-" + t + "-raffle-now", "opendbcevent", "liveraffle")));
        // Runs each time the entries are built while the live row applies, not once per draw, so
        // whatever is hooked in must bear repeated calls.
        if (liveDrawBannerHook) liveDrawBannerHook();
    } else if (isBroadcastToday(slug) && !isBroadcastEnded(slug)) {
        entries.push_back(syntheticevent::make(
            "_dbc-raffle-today", 999, end, kind,
            teaser("_dbc-raffle-today-" + t, nullptr, "dbc-" + t + "-raffle-today" + x, "opendbcevent", "raffle")));
    } else if (!isBroadcastEnded(slug)) {
        entries.push_back(syntheticevent::make("_dbc-raffle", 999, end, kind,
                                               teaser("_dbc-raffle-" + t, source, "dbc-" + t + "-raffle",
                                                      "opendbcevent", "raffle")));
    }
}

void CalendarCore::addWorldEventEntry(json& entries, const std::string& t) {
    const json world = getWorldEventData();
    if (!world.is_object()) return;
    const auto& waiting = jr::field(world, "collectableMilestone");
    // Only a milestone record can be collected: the page and the won teaser
    // show its reward. An empty list is how a server may write "none".
    const bool won = waiting.is_object() && !waiting.empty();
    const std::string source = "daily-bonus-calendar-" + edition_.theme.slug + ".worldevent";
    // This picture name uses the edition's slug, where the other rows use the sub-theme. For
    // spring20 it is "dbc-spring20-worlddonate", with "-won" added when a milestone waits.
    const std::string theme = "dbc-" + edition_.theme.slug + "-worlddonate";
    entries.push_back(syntheticevent::make(
        won ? "_dbc-worldevent-won" : "_dbc-worldevent", 999, syntheticevent::openEnd(), "lobbyteaser",
        teaser("_dbc-worldevent-" + t + (won ? "-won" : ""), source, won ? theme + "-won" : theme, "opendbcextevent",
               "worldevent.overlay")));
}

// Null parameters become an empty object, so the overlay is handed an object in either case.
void CalendarCore::showOverlay(const std::string& initalMenu, const json& initalMenuParams) {
    open(modulePath("overlay"), json{{"initalMenu", initalMenu},
                                     {"initalMenuParams", initalMenuParams.is_null() ? json::object() : initalMenuParams}});
}

// The path becomes part of a module name, so only the two screens that stand alone are let
// through; the rest go by showOverlay as a menu inside the main overlay.
void CalendarCore::showSeparateOverlay(const std::string& path, const json& params) {
    if (path != "worldevent.overlay" && path != "worldevent.info") {
        return engine::log::warn("dbc: \"" + path + "\" is no calendar screen that opens on its own");
    }
    open(modulePath(path), params.is_null() ? json::object() : params);
}

// Opens in a fixed order: check the sub-theme, ready its pack, ask for fresh state with userInit,
// then show the overlay. The sub-theme comes first because the pack is named after it, and a
// failure at one step ends the opening there.
void CalendarCore::open(const std::string& overlayPath, const json& params) {
    if (subTheme_.empty()) return engine::log::info("dbc: no calendar state yet; " + overlayPath + " does not open");
    if (!themeUsable()) {
        return engine::log::warn("dbc: the sub-theme \"" + subTheme_ + "\" is refused; " + overlayPath +
                                 " does not open");
    }
    // The sub-theme is copied now, since the userInit answer can overwrite subTheme_ before it is
    // compared below.
    withPack([this, overlayPath, params, readied = subTheme_] {
        // loadInit would queue a second waiter on the request under way, and two quick taps would
        // then show two overlays. A re-sync started by call sets the same flag, so it holds up an
        // opening too.
        if (isLoadingInit_) return engine::log::info("dbc: a calendar opening is under way; this one is dropped");
        loadInit([this, overlayPath, params, readied, session = loginSession->token()](bool answered) {
            // When answered is false, loadInit has already deactivated the calendar, so there is
            // no state left to draw.
            if (!answered || !LoginSession::isLive(session)) return;
            // The fresh state may name another sub-theme: its pictures are not
            // the pack just made ready, and a screen drawn from them is empty
            // or all placeholders. (The calendar itself closes on a changed
            // sub-theme while it is open.)
            if (edition_.theme.assetPack && subTheme_ != readied) {
                engine::log::warn("dbc: the sub-theme changed from \"" + readied + "\" to \"" + subTheme_ +
                                  "\" while opening; " + overlayPath + " does not open");
                return servicealerts::showUnusableReply();
            }
            const auto result = uiManager->showOverlay(overlayPath, OverlayParams(params));
            if (result == OverlayResult::Refused || result == OverlayResult::Failed) engine::log::warn("dbc: " + overlayPath + " did not open");
        });
    });
}

// Runs ready only if the pack succeeds and the login that asked is still live, as loading can
// outlast a logout.
void CalendarCore::withPack(std::function<void()> ready) {
    const auto session = loginSession->token();
    auto afterPack = [session, ready = std::move(ready)](bool ok, const json&, int code) {
        if (!LoginSession::isLive(session)) return;
        if (!ok) return engine::log::warn("dbc: the pack failed (" + std::to_string(code) + "); the calendar stays closed");
        ready();
    };
    // Without a pack of its own the edition goes on at once: ready runs before withPack returns.
    if (!edition_.theme.assetPack) return afterPack(true, json(), 0);
    // The spring names its pack's title after the sub-theme it reads; the
    // older editions have one title.
    const std::string title = "dbc_" + edition_.theme.slug + ".title" +
                              (edition_.readsSubTheme ? "_" + subTheme_ : std::string());
    uiManager->initFeature("dbc" + subTheme_, kit::S_(title), std::move(afterPack), "");
}

}  // namespace dbc
