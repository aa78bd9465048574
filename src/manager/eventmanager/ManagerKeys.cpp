// The feature controllers that an event's manager key starts, started again
// on every rebuild of the list, and the "{type}" word of hybrid events.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/slotRaceManager.h"
#include "src/view/derby/derbyManager.h"
#include "src/view/goldrush/goldrushManager.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/eventmanager/EventRecords.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/dealNoDealManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"
#include "src/manager/dbcManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/scrapbook-livestream/timingManager.h"
#include "src/view/events-v2/spincup/spincupManager.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"
#include "utils/kit/Log.h"

using nlohmann::json;
using eventrecords::kContext;

namespace {

// Names both the table row and the key that executeCustomEventCode answers with true, so the two
// cannot drift apart.
constexpr const char* kCompetitionKey = "rivozadiravi2";

using Start = void (*)(const json& event, const json& outputData);

// `start` is a plain function pointer, so a row's lambda cannot capture anything and has to work
// from the two records it is given.
struct KeyStart {
    const char* key;  // compared exactly, case included
    Start start;
};

// Without a theme the setter is not called at all, so the manager is not handed a null.
void setThemeIfAny(const json& outputData, void (*set)(const json& theme)) {
    const auto& theme = engine::json::field(outputData, "theme");
    if (!theme.is_null()) set(theme);
}

// One row for each manager key; a key that is not here starts nothing and raises no error. The
// rows differ in what they pass on: the whole event, its output data, single fields or nothing.
// Some keys share one controller, which is told the key it was started by, as with "dbc" and
// "dbcxmas19". A manager is reached when its row runs, not when the table is built.
const KeyStart kStarts[] = {
    {"pjpleaderboard", [](const json&, const json&) { PJPLeaderBoardManager->init(); }},
    {kCompetitionKey, [](const json& event, const json&) { Rivozadiravi2->init(event); }},
    {"dbc", [](const json&, const json& outputData) { dbcManager->start("dbc", outputData); }},
    {"dbcxmas19", [](const json&, const json& outputData) { dbcManager->start("dbcxmas19", outputData); }},
    {"dbcspring20", [](const json&, const json& outputData) { dbcManager->start("dbcspring20", outputData); }},
    {"spincup", [](const json& event, const json&) { spinCupManager->init(event); }},
    {"slotrace", [](const json& event, const json&) { slotRaceManager->init(event); }},
    {"derby", [](const json& event, const json&) { derby->init(event); }},
    {"goldrush", [](const json& event, const json&) { goldrush->init(event); }},
    {"theBall", [](const json&, const json&) { theBallManager->init(); }},
    {"bonusBazar", [](const json& event, const json&) { bonusBazarManager->init(event); }},
    {"bankVaultManager", [](const json&, const json& outputData) { bankVaultManager->init(outputData); }},
    {"bingo", [](const json&, const json& outputData) { bingoManager->init(outputData); }},
    {"elevator",
     [](const json& event, const json& outputData) {
         // The type is taken from the event itself, since it is not part of the output data passed
         // beside it.
         elevatorManager->init(outputData, engine::json::field(event, "event_type"));
     }},
    {"ziverid",
     [](const json&, const json& outputData) { ziveridManager->init(engine::json::field(outputData, "socket")); }},
    {"dealnodealmanager", [](const json&, const json&) { dealnodealmanager->start("dealnodealmanager"); }},
    {"shopTombolaManager", [](const json&, const json&) { shopTombolaManager->init(); }},
    {"dondhalloweenmanager", [](const json&, const json&) { dealnodealmanager->start("dondhalloweenmanager"); }},
    {"goldenhourmanager",
     [](const json&, const json& outputData) {
         // Unlike the rows that use setThemeIfAny, this one passes the theme on even when the
         // event has none.
         goldenHourManager->init(false, engine::json::field(outputData, "theme"));
     }},
    {"dondwintermanager", [](const json&, const json&) { dealnodealmanager->start("dondwintermanager"); }},
    {"boardgame", [](const json&, const json&) { boardgameManager->init(); }},
    {"livestreamTimer", [](const json&, const json& outputData) { timingManager->init(outputData); }},
    {"big-winner",
     [](const json&, const json& outputData) {
         // The theme is set on every start, before any update is asked for, and also while a
         // ladder request is still running.
         setThemeIfAny(outputData, [](const json& theme) { bigWinnerManager->setTheme(theme); });
         // Every rebuild of the event list starts the manager again: while a
         // ladder is on its way it is not asked for once more, or a list
         // rebuilt at each reply asks without end.
         if (!bigWinnerManager->isAskingLadder()) bigWinnerManager->updateEventData();
     }},
    {"spinrewards",
     [](const json&, const json& outputData) {
         // The event's record makes the manager, with or without a theme.
         (void)spinRewardEventManager.get();
         setThemeIfAny(outputData, [](const json& theme) { spinRewardEventManager->setTheme(theme); });
     }},
};

void replaceAll(json& holder, const char* key, const std::string& word) {
    if (!holder.is_object()) return;
    const auto it = holder.find(key);
    // A missing or non-text value is left alone, so a record without the field does not gain it.
    if (it == holder.end() || !it->is_string()) return;
    auto text = it->get<std::string>();
    constexpr std::string_view kPlaceholder = "{type}";
    bool changed = false;
    // Continuing behind the inserted word keeps the loop finite even if the word contained the
    // placeholder. "bingo-{type}" with "chips" becomes "bingo-chips".
    for (auto at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + word.size())) {
        text.replace(at, kPlaceholder.size(), word);
        changed = true;
    }
    // The record is written only after a replacement. The placeholder is then gone, so calling
    // again with another word leaves the text as it is.
    if (changed) *it = text;
}

}  // namespace

bool EventManager::executeCustomEventCode(json& event) {
    const auto& outputData = engine::json::getObject(event, "outputData", kContext);
    // An event without a manager key reads as "", which matches no row; its teasers are still
    // handled below.
    const std::string key = engine::json::getString(outputData, "manager", {}, kContext);
    for (const auto& row : kStarts) {
        if (key != row.key) continue;
        // A controller that fails to start leaves its event listed.
        kit::logPCallv2_(fmt::format("eventManager: the controller \"{}\" failed to start:", key),
                         [&] { row.start(event, outputData); });
        break;
    }
    // Depends on the key alone, not on whether the controller started. It returns before the word
    // step, so any "{type}" in this event's teasers is not replaced here.
    if (key == kCompetitionKey) return true;
    // An event without `settings` keeps its placeholders.
    if (!engine::json::field(event, "settings").is_null()) {
        const auto& settings = engine::json::getObject(event, "settings", kContext);
        // "prizes" needs both the type "hybrid" in the settings and the boolean true in
        // `hasPrizes`, which sits on the event itself. Every other event that gets here receives
        // "chips", including those that are not hybrid.
        const bool prizes = engine::json::getString(settings, "type", {}, kContext) == "hybrid" &&
                            engine::json::field(event, "hasPrizes") == json(true);
        modifyHybridSlugs(event, prizes ? "prizes" : "chips");
    }
    return false;
}

void EventManager::modifyHybridSlugs(json& event, const std::string& word) {
    for (const char* kind : {"gameviewteaser", "helpteaser", "lobbyteaser", "gamelistteaser", "rewardlayer"}) {
        // The reward layer is looked up like a teaser, as an entry of `mobileTeasers`; kinds the
        // event lacks are skipped.
        if (auto* teaser = eventrecords::teaserOf(event, kind)) replaceAll(*teaser, "slug", word);
    }
    // A shorter list than for the slugs: `param` of the game-view and help teasers is not touched.
    for (const char* kind : {"lobbyteaser", "gamelistteaser", "rewardlayer"}) {
        if (auto* teaser = eventrecords::teaserOf(event, kind)) replaceAll(*teaser, "param", word);
    }
    // The check for the key comes first because operator[] on a JSON object would add a missing
    // `outputData` as null. This slug is a field of the output data, separate from the
    // `rewardlayer` entry handled above.
    if (event.is_object() && event.contains("outputData")) replaceAll(event["outputData"], "rewardlayer_slug", word);
}
