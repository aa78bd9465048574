/*
 * Holds the board game's state and drives its requests: status, dice prices, rolls and opening the
 * overlay. A status reply replaces the whole board, while a roll reply updates selected fields of
 * it; both then run the refreshers so the views redraw from the same record. Replies carry the
 * login session they were asked in and are ignored once it has ended. A counter of roll replies
 * keeps a status asked before a roll from overwriting the board that roll produced. Theme, setup
 * and dice packages come from the running event, with the default theme as fallback.
 */
#include "src/manager/boardgameManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetpacks/PackNames.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/eventManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/uiManager.h"
#include "src/view/boardgame/config/BoardSetup.h"

engine::Global<BoardgameManager> boardgameManager;

using nlohmann::json;

namespace {

constexpr const char* kContext = "boardgame";
constexpr const char* kEventType = "board-game";
constexpr const char* kDefaultTheme = "treasurehunt";

// A whole number toward minus infinity; nothing when the value is no number.
std::optional<double> roundedDown(const json& value) {
    const auto number = jsonvalues::toNumber(value);
    // Infinite values and NaN count as no number, so they never reach the record or the stage.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return std::floor(*number);
}

const json& eventOutputData() {
    // Static, because the function returns a reference and needs an object that outlives the call
    // when no event is running.
    static const json none;
    const auto event = eventManager.exists() ? eventManager->getEventByEventType(kEventType) : nullptr;
    return event ? engine::json::getObject(*event, "outputData", kContext) : none;
}

}  // namespace

// --- Status --------------------------------------------------------------------------

void BoardgameManager::init() {
    record("init");
    // Repeated calls send one request: the flag stays set until a status reply or failure of the
    // live session clears it. After a failure the record is still null, so the next init asks
    // again.
    if (!record_->is_null() || startAsked_) return;
    startAsked_ = true;
    getStatus();
}

void BoardgameManager::getStatus(std::function<void()> continuation) {
    const auto session = loginSession->token();
    // The count at the time of asking travels with the request, so the reply can be placed before
    // or after a roll.
    const unsigned rollRepliesAtAsk = rollReplies_;
    connectionManager->boardgameStatus(
        [session, rollRepliesAtAsk, continuation = std::move(continuation)](const json& reply) {
            if (!LoginSession::isLive(session)) return engine::log::debug("board status of an ended session dropped");
            boardgameManager->startAsked_ = false;
            boardgameManager->takeStatus(reply, rollRepliesAtAsk, continuation);
        },
        [session](const json&) {
            if (LoginSession::isLive(session)) boardgameManager->startAsked_ = false;
            engine::log::warn("board status failed; the board stays as it was");
        });
}

// The continuation runs only when the reply holds a board; after a failed request or a reply
// without one it is dropped, so whatever waited on it does not happen.
void BoardgameManager::takeStatus(const json& reply, unsigned rollRepliesAtAsk,
                                  const std::function<void()>& continuation) {
    const json& board = engine::json::getObject(reply, "boardgame", kContext);
    if (!board.is_object()) return engine::log::warn("board status without a board; the board stays as it was");
    // Asked at count 4 and answered after a roll reply has raised it to 5, the status describes
    // the board before that roll and is not taken over. Prices, continuation and refreshers still
    // follow.
    if (rollRepliesAtAsk == rollReplies_) {
        setBoardData(board);
    } else {
        engine::log::info("board status asked before the last roll; the rolled board stays");
    }
    // The first status has the continuation wait for the prices; once they are loaded it runs
    // directly. The refreshers below do not wait for the store's answer.
    if (pricesLoaded_) {
        if (continuation) continuation();
    } else {
        getShopPrices(continuation);
    }
    runRefreshers();
}

void BoardgameManager::setBoardData(const json& board) {
    if (board.is_null()) return;
    *record_ = board;
    // The raw board is copied first and its progress then overwritten with the rounded one, 12.9
    // becoming 12. A progress that is no number stays as it was sent, and a missing stage leaves
    // stage_ unchanged.
    if (const auto progress = roundedDown(engine::json::field(board, "progress"))) (*record_)["progress"] = *progress;
    if (const auto stage = roundedDown(engine::json::field(board, "stage"))) {
        stage_ = static_cast<int>(
            engine::json::wholeNumber(*stage, stage_, engine::json::range::kLevel, "board game:stage"));
    }
    if (refreshListener_) refreshListener_();
}

void BoardgameManager::getShopPrices(std::function<void()> continuation) {
    std::vector<std::string> ids;
    for (const auto& package : getBoardSetup().getShopPices()) {
        const std::string priceId = engine::json::getString(package, "shopPriceId", {}, kContext);
        if (!priceId.empty()) ids.push_back(getShopId(priceId));
    }
    const auto session = loginSession->token();
    // Shared by both ways out below, so the price flag is set before the continuation runs in
    // either case.
    auto loaded = [session, continuation = std::move(continuation)] {
        if (!LoginSession::isLive(session)) return;
        boardgameManager->pricesLoaded_ = true;
        if (continuation) continuation();
    };
    // With no store linked the prices count as loaded, so opening the board is not held up and
    // later statuses skip this step.
    if (!storeLinks->loadProductsThen) {
        engine::log::warn("board dice prices: no store linked");
        return loaded();
    }
    storeLinks->loadProductsThen(ids, std::move(loaded));
}

std::string BoardgameManager::getShopId(const std::string& priceId) {
    return productids::getMappedInventoryProductId(priceId, true);
}

// --- Push and roll -------------------------------------------------------------------

void BoardgameManager::updateProgress(const json& progress) {
    record("updateProgress", json::array({progress}));
    const auto value = roundedDown(progress);
    // A push that arrives before any board is held is recorded but changes nothing, since there is
    // no object to write into.
    if (record_->is_null() || !value) return;
    const double held = getRollProgress();
    if (*value == held) return;
    // Progress below the held value means the board has moved on in a way the push does not
    // describe, so a full status is asked for. The pushed value is written meanwhile: with 40
    // held, 40.9 rounds to 40 and is ignored, while 5 is stored and also triggers the status.
    if (*value < held) getStatus();
    (*record_)["progress"] = *value;
    runRefreshers();
    if (refreshListener_) refreshListener_();
}

void BoardgameManager::rollDice() {
    // The flag admits one roll at a time. It is cleared by the reply or failure of the live
    // session; an answer from an ended session leaves it alone, and reset() clears it then.
    if (rollInFlight_) return engine::log::info("board roll under way; a second one is not sent");
    rollInFlight_ = true;
    // Resumed here on failure and in takeRoll when the reply has no board; after a good roll these
    // methods leave it paused.
    inventoryManager->pauseAutoStart();
    const auto session = loginSession->token();
    connectionManager->boardgameRoll(
        [session](const json& reply) {
            if (!LoginSession::isLive(session)) return engine::log::debug("board roll of an ended session dropped");
            boardgameManager->takeRoll(reply);
        },
        [session](const json&) {
            if (!LoginSession::isLive(session)) return;
            engine::log::warn("board roll failed");
            auto& self = *boardgameManager;
            self.rollInFlight_ = false;
            inventoryManager->resumeAutoStart();
            if (self.rollFailedListener_) self.rollFailedListener_();
        });
}

void BoardgameManager::takeRoll(const json& reply) {
    // Cleared before any listener runs, so a listener may start the next roll.
    rollInFlight_ = false;
    const json& roll = engine::json::getObject(reply, "boardgame", kContext);
    if (!roll.is_object()) {
        engine::log::warn("board roll without a board");
        inventoryManager->resumeAutoStart();
        if (rollFailedListener_) rollFailedListener_();
        return;
    }
    // Counted only for replies that carry a board, because only those make an earlier status
    // outdated.
    ++rollReplies_;
    // A roll may be answered before any status has been taken; the fields then need an object to
    // go into.
    if (!record_->is_object()) *record_ = json::object();
    json& board = *record_;
    // Only these keys are taken over. The rest of the board, such as the items and the exchange
    // table, stays from the last status.
    for (const char* key : {"freeRollAt", "dices", "position", "stage", "currentSpecialItemAmount",
                            "maxSpecialItemAmount"}) {
        if (roll.contains(key)) board[key] = roll[key];
    }
    // Progress is left out of the loop above because it is stored rounded down, as in
    // setBoardData.
    if (const auto progress = roundedDown(engine::json::field(roll, "progress"))) board["progress"] = *progress;
    const json& rewards = engine::json::getArray(roll, "finishRewards", kContext);
    *goal_ = rewards.is_array() && !rewards.empty() ? rewards : json();
    if (const auto stage = roundedDown(engine::json::field(roll, "stage"))) {
        stage_ = static_cast<int>(
            engine::json::wholeNumber(*stage, stage_, engine::json::range::kLevel, "board game:stage"));
    }
    // Called after the record is updated, so the getters already show the new board. The listener
    // itself receives the values as the server sent them, without rounding.
    if (rollListener_) {
        rollListener_(engine::json::field(engine::json::field(roll, "rewards"), "dices"),
                      engine::json::field(roll, "steps"), engine::json::field(roll, "stage"),
                      engine::json::field(roll, "position"));
    }
    runRefreshers();
}

void BoardgameManager::runRefreshers() const {
    // Copies: a refresher may register another in its own slot.
    for (auto refresher : {superRefresher_, sideRefresher_, topRefresher_}) {
        if (refresher) refresher();
    }
}

// --- Opening -------------------------------------------------------------------------

void BoardgameManager::openBoardgame() {
    record("openBoardgame");
    // Opening runs in steps: status, prices if not yet loaded, the theme's pack, then the overlay.
    // The session is checked again after each wait, as a logout may fall between any two of them.
    getStatus([session = loginSession->token()] {
        if (!LoginSession::isLive(session)) return;
        // The theme is read only now, after the status reply; "treasurehunt" gives the pack
        // "boardgametreasurehunt".
        const std::string pack = "boardgame" + boardgameManager->getTheme();
        uiManager->initFeature(
            pack, kit::S_("boardgame.treasurehunt_tile"),
            [session](bool ok, const json&, int code) {
                if (!LoginSession::isLive(session)) return;
                if (!ok) return engine::log::info("board pack missing (" + std::to_string(code) + "); the board stays shut");
                uiManager->showOverlay(kOverlay, {}, [] { connectionManager->makeHeartbeat(); });
            },
            "");
    });
}

// --- Theme and setup -----------------------------------------------------------------

std::string BoardgameManager::getTheme() {
    // Only a usable theme from the event is remembered. The default is returned without being
    // stored, so a theme that arrives with a later event still takes effect.
    if (theme_) return *theme_;
    const json& theme = engine::json::field(eventOutputData(), "theme");
    if (!theme.is_string()) return kDefaultTheme;
    const std::string cleaned = packs::cleanupName(theme.get<std::string>());
    // Cleaning turns "Lost_Island" into "lostisland", which passes; "lost.island" keeps its dot
    // and falls back to the default.
    if (!packs::isUsablePackName(cleaned)) {
        engine::log::warn("board theme \"" + theme.get<std::string>() + "\" names no pack; treasurehunt serves");
        return kDefaultTheme;
    }
    theme_ = cleaned;
    return cleaned;
}

BoardSetup& BoardgameManager::getBoardSetup() {
    const std::string theme = getTheme();
    if (auto* setup = boardsetups::find(theme)) return *setup;
    engine::log::error("board setup \"boardsetup_" + theme + "\" missing; the treasurehunt setup serves");
    // The default theme must have a registered setup, as it is the last fallback.
    return *boardsetups::find(kDefaultTheme);
}

json BoardgameManager::getDicePackages() const {
    const json& packages = engine::json::getArray(eventOutputData(), "dicePackages", kContext);
    // Callers get an array in every case, empty when the event has none.
    return packages.is_array() ? packages : json::array();
}

// --- Exchange ------------------------------------------------------------------------

std::vector<std::string> BoardgameManager::exchangeOrder() const {
    const json& table = engine::json::getObject(*record_, "diceToJokerExchange", kContext);
    std::vector<std::pair<double, std::string>> keyed;
    if (table.is_object()) {
        for (const auto& [key, price] : table.items()) {
            // The keys are text, which a JSON object orders as "10", "100", "5"; sorting by their
            // numbers gives 5, 10, 100. A key that cannot be read as a number sorts as 0.
            keyed.emplace_back(jsonvalues::toNumber(json(key)).value_or(0), key);
        }
    }
    std::stable_sort(keyed.begin(), keyed.end());
    std::vector<std::string> keys;
    for (auto& [amount, key] : keyed) keys.push_back(std::move(key));
    return keys;
}

namespace {

// The entry index of a position from 1; nothing when it is no position.
std::optional<std::size_t> entryIndex(const json& position) {
    const auto number = jsonvalues::toNumber(position);
    // Positions count from 1: 3 gives the index 2, while 0 and 2.5 give nothing.
    if (!number || *number < 1 || *number != std::floor(*number)) return std::nullopt;
    const auto index = engine::json::wholeNumber(*number, 0, engine::json::range::kIndex, "board game:position");
    if (index < 1) return std::nullopt;
    return static_cast<std::size_t>(index) - 1;
}

}  // namespace

json BoardgameManager::geJokerToDiceAmount(const json& position) const {
    // No table answers 0; a position outside an existing table answers null. Otherwise the amount
    // is the table's key, as text.
    if (!engine::json::getObject(*record_, "diceToJokerExchange").is_object()) return 0;
    const auto keys = exchangeOrder();
    const auto index = entryIndex(position);
    return index && *index < keys.size() ? json(keys[*index]) : json();
}

// Uses the same order as geJokerToDiceAmount, so one position names one offer in both: with {"10":
// 4, "5": 2}, position 1 is the amount "5" at the price "2". Without a table the price is the
// number 99.
json BoardgameManager::geJokerToDicePrice(const json& position) const {
    const json& table = engine::json::getObject(*record_, "diceToJokerExchange");
    if (!table.is_object()) return 99;
    const auto keys = exchangeOrder();
    const auto index = entryIndex(position);
    if (!index || *index >= keys.size()) return json();
    const json& price = table[keys[*index]];
    // A text price is returned as it is, because dumping it would add quotation marks; a number
    // becomes its text.
    return price.is_string() ? price.get<std::string>() : price.dump();
}

// --- Record fields -------------------------------------------------------------------

int BoardgameManager::getDiceCount() const {
    return static_cast<int>(engine::json::getInt(*record_, "dices", 0, kContext, engine::json::range::kCount));
}

double BoardgameManager::getRollProgress() const { return engine::json::getNumber(*record_, "progress", 0, kContext); }

bool BoardgameManager::hasBoardgameData() const { return engine::json::has(*record_, "dices"); }

void BoardgameManager::setCurrentStage(int stage) {
    stage_ = stage;
    // stage_ is set even when no board is held, since specialItem selects by it and not by the
    // record.
    if (record_->is_object()) (*record_)["stage"] = stage;
}

json BoardgameManager::getCurrentFieldId() const { return engine::json::field(*record_, "position"); }

void BoardgameManager::setCurrentFieldId(const json& fieldId) {
    if (record_->is_object()) (*record_)["position"] = fieldId;
}

double BoardgameManager::specialItem(const char* key) const {
    const json& items = engine::json::getArray(*record_, "items", kContext);
    if (!items.is_array()) return 0;
    for (const auto& item : items) {
        // The first item that has both the current stage and the key is used. The default of -1
        // keeps an item without a stage from matching stage 0, the value after reset().
        if (engine::json::getInt(item, "stage", -1, kContext) != stage_ || !engine::json::has(item, key)) continue;
        return engine::json::getNumber(item, key, 0, kContext);
    }
    return 0;
}

void BoardgameManager::resetGoalData() { *goal_ = json(); }

// The cached theme, the price flag, the roll counter and the listeners keep their values.
void BoardgameManager::reset() {
    *record_ = json();
    *goal_ = json();
    stage_ = 0;
    rollInFlight_ = false;
    startAsked_ = false;
}

// --- Banner --------------------------------------------------------------------------

void BoardgameManager::showNotification() {
    record("showNotification");
    // A board banner already on screen is left in place instead of being forced a second time.
    if (bannerQueueLink->visibleType() == "boardgameEvent") return;
    // The callback goes through openBoardgame, so a fresh status is fetched before the overlay is
    // shown.
    bannerQueueLink->showForced(notificationDataVO::newCustom("boardgameEvent", nlohmann::json{{"theme", getTheme()}},
                                                              [](const JsonBox&) { boardgameManager->openBoardgame(); }),
                                true);
}
