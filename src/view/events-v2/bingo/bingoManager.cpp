/*
 * Holds the player's bingo record as the server last sent it and drives the game through the
 * overlay on show. Replies pass through request() into store(), which replaces the record and,
 * where asked, the card fields sorted by column and row; the continuation then acts on the new
 * state. Pushes replace the record too, but leave the sorted fields alone. The draw is a chain of
 * calls and timers: each step checks that its overlay opening is still shown, and the chain ends
 * quietly when it is not. pushCount_ carries the final phase, after the last ball, into the checks
 * for fields out of reach.
 */
#include "src/view/events-v2/bingo/bingoManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/apiSessionCall.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bingo/bingoViewLinks.h"
#include "utils/kit/AssetPath.h"

namespace jr = engine::json;
using nlohmann::json;

engine::Global<BingoManager> bingoManager;

namespace {

constexpr const char* kBingoLog = "bingoManager";
constexpr const char* kUserInit = "bingo/userInit";
constexpr const char* kStartGame = "bingo/startGame";
constexpr const char* kDrawBall = "bingo/drawBall";
constexpr const char* kClickBall = "bingo/clickBall";
constexpr const char* kFinishGame = "bingo/finishGame";
constexpr const char* kClaim = "bingo/claim";
// init() adds the socket listener under this key and reset() removes it, so both have to use the
// same one.
constexpr const char* kListenerKey = "bingo";

}  // namespace

// --- Start, logout, push and listeners ------------------------------------------------------

void BingoManager::init(const json& outputData) {
    // Further calls do nothing until reset() clears the flag at the end of the login.
    if (started_) return;
    started_ = true;
    connectionManager->addWebSocketListener(kListenerKey, [](const json& message) {
        if (bingoManager.exists()) bingoManager->handleWebSocketResponse(message);
    });
    theme_ = jr::getString(outputData, "theme", "", kBingoLog);
    // The theme names a pack and picture folders.
    if (!theme_.empty() && !kit::isSafeAssetPath(theme_)) {
        engine::log::warn("bingoManager: the theme \"" + theme_ + "\" is no plain name; the default is used");
        theme_.clear();
    }
    if (!hasData()) request(kUserInit, json::object(), true, {});
}

void BingoManager::reset() {
    started_ = false;
    if (connectionManager.exists()) connectionManager->removeWebSocketListener(kListenerKey);
    data_ = json();
    record_.reset();
    sortedBalls_.clear();
    listeners_.clear();
    pushCount_ = 0;
    // The answers of the ended login never come; their guards go with it.
    starting_ = false;
    claiming_ = false;
    startRefused_ = false;
    claimRefused_ = false;
    overlay_.reset();
}

void BingoManager::handleWebSocketResponse(const json& message) {
    if (jr::field(message, "type") != "bingo") return;
    const json& payload = jr::field(message, "payload");
    if (!payload.is_object()) return engine::log::debug("bingoManager: a bingo push without a payload ignored");
    // The server sends bingo pushes to this player alone, under whatever
    // target, so the target is not looked at.
    data_ = json{{"bingo", payload}};
    // The payload is wrapped above so that data_ keeps the shape of a reply's "data" object. The
    // status is not checked here as it is in store(), so code that opens a view has to check it
    // itself.
    record_ = BingoRecord::fromJson(payload);
    notify();
}

void BingoManager::addUpdateListener(const std::string& key, std::function<void()> fn) {
    listeners_.add(key, std::move(fn));
}

void BingoManager::removeUpdateListener(const std::string& key) { listeners_.remove(key); }

void BingoManager::notify() { listeners_.notify(); }

// --- Service calls ----------------------------------------------------------------------------

void BingoManager::request(const std::string& path, const json& fields, bool rebuild, std::function<void()> then,
                           std::function<void()> onError) {
    // onError is copied into the success handler, not moved, because it is needed twice: there for
    // a reply that store() refuses, and as the handler of a failed call.
    apiSessionCall(
        path, fields,
        [rebuild, then = std::move(then), onError](const json& reply) {
            // Without the player's bingo there is no card to show or draw on:
            // such an answer fails the call.
            if (!bingoManager->store(reply, rebuild)) {
                if (onError) onError();
                return;
            }
            if (then) then();
        },
        onError, kBingoLog);
}

// Both checks come before the first assignment, so a refused reply leaves data_, record_ and the
// sorted fields as they were.
bool BingoManager::store(const json& reply, bool rebuild) {
    const json& data = jr::field(reply, "data");
    const json& bingo = jr::field(data, "bingo");
    // An answer without the player's bingo is no record: the last one stays.
    if (!bingo.is_object()) {
        engine::log::warn("bingoManager: an answer without a bingo record ignored");
        return false;
    }
    auto record = BingoRecord::fromJson(bingo);
    // Nor is one in a state the game has no view for.
    if (!record.hasKnownStatus()) {
        engine::log::warn("bingoManager: an answer whose bingo has an unknown status ignored");
        return false;
    }
    data_ = data;
    record_ = std::move(record);
    // Comes after record_ is set, since sortBalls() reads the balls from it. Without rebuild, as
    // for a claim, the card fields of the previous reply stay.
    if (rebuild) sortBalls();
    return true;
}

// Turns the server's 0 to 4 into the 1 to 5 used by the other methods, column first: a field with
// column 2 and row 0 lands in sortedBalls_[3][1]. If two fields name the same place, the later one
// wins.
void BingoManager::sortBalls() {
    sortedBalls_.clear();
    for (const auto& field : record_->balls) {
        if (field.row < 0 || field.row > 4 || field.column < 0 || field.column > 4) {
            engine::log::warn("bingoManager: a field off the 5 by 5 card ignored");
            continue;
        }
        // The range check above has to come first, as the operator creates whatever column or row
        // it is given.
        sortedBalls_[field.column + 1][field.row + 1] = field;
    }
}

// --- Overlay ------------------------------------------------------------------------------------

BingoManager::Overlay BingoManager::shownOverlay() const {
    // overlay_ does not keep the overlay alive, and one that is alive may no longer be the current
    // one, so both the lock and the current name have to agree.
    auto overlay = overlay_.lock();
    if (!overlay || !uiManager.exists() || uiManager->getCurrentOverlayName() != kOverlay) return nullptr;
    return overlay;
}

// Runs fn from a timer in the overlay's own tween group. Without a shown overlay or a group, fn is
// dropped without a word. With more than one iteration fn runs once per tick, and the conditions
// are checked anew at each.
void BingoManager::later(Opening opening, std::int64_t ms, std::function<void()> fn, int iterations) {
    const auto overlay = shownOverlay(opening);
    const auto group = overlay ? overlay->drawTweenGroup() : nullptr;
    if (!group) return;
    group->timer(
        ms,
        [session = loginSession->token(), opening, fn = std::move(fn)] {
            // Login and opening may both have changed while the timer ran; fn is written for the
            // state it was scheduled in.
            if (LoginSession::isLive(session) && bingoManager->shownOverlay(opening)) fn();
        },
        iterations);
}

void BingoManager::closeOverlay() {
    if (auto overlay = shownOverlay()) overlay->closeOverlay();
}

// Three steps in a row: a fresh record, the picture pack, then the overlay. A failure in one keeps
// the next from starting.
void BingoManager::showGame() {
    // A tap on the teaser is answered: with the game, or with a message when
    // the server's answer gives none to open.
    request(kUserInit, json::object(), true, [] {
        // The theme is appended as it stands: "xmas" would give "bingoxmas", and an empty theme
        // gives plain "bingo".
        const std::string pack = "bingo" + bingoManager->theme_;
        uiManager->initFeature(
            pack, kit::S_("bingoevent.title"),
            [session = loginSession->token()](bool ok, const json&, int code) {
                // Loading the pack can outlast the login that asked for it.
                if (!LoginSession::isLive(session)) return;
                if (!ok) return engine::log::warn(fmt::format("bingoManager: the pack failed ({}); the game stays closed", code));
                // A push may have brought a state without a view meanwhile.
                if (!bingoManager->record_ || !bingoManager->record_->hasKnownStatus()) {
                    engine::log::warn(fmt::format("bingoManager: the status \"{}\" has no view; nothing opens",
                                                  bingoManager->getStatus()));
                    return servicealerts::showUnusableReply();
                }
                if (uiManager->showOverlay(kOverlay) != OverlayResult::Opened) {
                    return engine::log::warn(fmt::format("bingoManager: {} did not open", kOverlay));
                }
                // Has to be zero before a draw begins: a count left over from a finished final
                // phase would shift the reach of the drawn balls and make finalTick() return at
                // once.
                bingoManager->pushCount_ = 0;
                bingoManager->showView();
            },
            "");
    }, servicealerts::showUnusableReply);
}

// Picks the view from the status. A started game with balls left goes to the card; one whose balls
// are all drawn, say 30 of 30, is finished on the server first and shows the reward without delay.
// Other states than these and "finished" get the welcome view.
void BingoManager::showView() {
    const auto overlay = shownOverlay();
    if (!overlay) return engine::log::warn("bingoManager: the overlay opened without handing itself over");
    const std::string& status = getStatus();
    if (status == "started" && getBallsCount() > getDrawnBallsCount()) return overlay->showBingoFieldView();
    if (status == "started") return finishGame(opening_, 0, 0);
    if (status == "finished") return overlay->showRewardView();
    overlay->showWelcomeView();
}

// Returns a reference, into the record or to a static empty string when there is none. Callers
// should not hold it across a reply, a push or reset(), which change or drop the record.
const std::string& BingoManager::getStatus() const {
    static const std::string none;
    return record_ ? record_->status : none;
}

void BingoManager::startBingo() {
    // One game per tap: further taps wait for the answer.
    if (starting_) return engine::log::debug("bingoManager: a start is on its way; the tap is dropped");
    starting_ = true;
    startRefused_ = false;
    request(
        kStartGame, json::object(), true,
        [opening = opening_] {
            // Cleared before the overlay is looked at, so that closing the overlay while waiting
            // does not block the next start.
            bingoManager->starting_ = false;
            if (const auto open = bingoManager->shownOverlay(opening)) open->showBingoFieldView();
        },
        [] {
            bingoManager->starting_ = false;
            bingoManager->startRefused_ = true;
        });
}

void BingoManager::collectReward() {
    if (claiming_) return engine::log::debug("bingoManager: a claim is on its way; the tap is dropped");
    claiming_ = true;
    claimRefused_ = false;
    request(
        kClaim, json::object(), false,
        [] {
            bingoManager->claiming_ = false;
            // Listeners hear of the claimed state before the overlay closes.
            bingoManager->notify();
            // Only the bingo overlay: a late answer must not close another one.
            bingoManager->closeOverlay();
        },
        [] {
            bingoManager->claiming_ = false;
            bingoManager->claimRefused_ = true;
        });
}

// The reply rebuilds the card fields before the continuation runs, so findBingo() already sees the
// click as the server recorded it. followUp is skipped if the call fails or the opening is gone.
void BingoManager::clickBackendCall(int ballNumber, std::function<void()> followUp) {
    request(kClickBall, json{{"ballNumber", ballNumber}}, true, [opening = opening_, followUp = std::move(followUp)] {
        if (!bingoManager->shownOverlay(opening)) return;
        bingoManager->findBingo();
        if (followUp) followUp();
    });
}

// --- The draw -------------------------------------------------------------------------------------

void BingoManager::startGame() {
    const auto overlay = shownOverlay();
    if (!overlay || !record_) return engine::log::warn("bingoManager: the draw starts without an open card");
    if (auto* card = overlay->card()) {
        // A resumed game: the chute shows the balls drawn before.
        const int drawn = getDrawnBallsCount();
        // Sequence positions count from zero: with 3 balls drawn, positions 0 to 2 are replayed in
        // order. The flag false sets them apart from a newly drawn ball, which is passed with
        // true.
        for (int i = 0; i < drawn; ++i) {
            if (const auto number = record_->sequenceAt(i)) card->ballReceived(*number, false);
        }
        card->markFields(false);
    }
    findBingo();
    drawBall(opening_, 0);
}

// attempt counts the failures of this one ball; onBallDrawn() starts the next ball at 0 again.
void BingoManager::drawBall(Opening opening, int attempt) {
    request(
        kDrawBall, json::object(), true, [opening] { bingoManager->onBallDrawn(opening); },
        [opening, attempt] {
            bingoManager->retryOrClose(opening, attempt, [opening](int next) { bingoManager->drawBall(opening, next); });
        });
}

void BingoManager::onBallDrawn(Opening opening) {
    const auto overlay = shownOverlay(opening);
    if (!overlay) return;
    // Read after the reply is stored, so it includes the new ball. With 7 drawn, the new ball is
    // at position 6, and an entry at position 7 means there is another to draw.
    const int drawn = getDrawnBallsCount();
    const std::int64_t timeout = getBallTimeout();
    if (auto* card = overlay->card()) {
        if (const auto number = record_->sequenceAt(drawn - 1)) card->ballReceived(*number, true);
        card->markFields(true);
    }
    findBingo();
    if (auto* card = overlay->card()) card->setBallCounter(getBallsCount() - drawn, timeout);
    if (record_->sequenceAt(drawn)) {
        return later(opening, timeout, [opening] { bingoManager->drawBall(opening, 0); });
    }
    // The final phase: blank balls shrink the window, the last tick finishes.
    later(opening, timeout, [opening] { bingoManager->finalTick(opening); }, kFinalTicks);
}

// Of the kFinalTicks ticks, all but the last send a blank ball, number 0, and the last one
// finishes the game. The test of pushCount_ at the top keeps a further tick from finishing it
// twice.
void BingoManager::finalTick(Opening opening) {
    const auto overlay = shownOverlay(opening);
    if (!overlay || !record_ || pushCount_ >= kFinalTicks) return;
    auto* card = overlay->card();
    if (pushCount_ < kFinalTicks - 1) {
        // Raised before findBingo(), because the count moves the limit of reach on by one place,
        // which may complete a line with this very tick.
        ++pushCount_;
        if (card) card->ballReceived(0, true);
        if (card) card->markFields(true);
        findBingo();
        if (card) card->setBallCounter(getBallsCount() - getDrawnBallsCount(), getBallTimeout());
        return;
    }
    pushCount_ = kFinalTicks;
    if (card) card->markFields(true);
    findBingo();
    finishGame(opening, kRewardDelayMs, 0);
}

// Shows the reward at once for a delay of zero or less, otherwise through a timer. The delay is
// handed on through retries, so a late success still waits its full length.
void BingoManager::finishGame(Opening opening, std::int64_t rewardDelayMs, int attempt) {
    request(
        kFinishGame, json::object(), true,
        [opening, rewardDelayMs] {
            const auto open = bingoManager->shownOverlay(opening);
            if (!open) return;
            if (rewardDelayMs <= 0) return open->showRewardView();
            bingoManager->later(opening, rewardDelayMs, [opening] {
                if (const auto shown = bingoManager->shownOverlay(opening)) shown->showRewardView();
            });
        },
        [opening, rewardDelayMs, attempt] {
            bingoManager->retryOrClose(opening, attempt, [opening, rewardDelayMs](int next) {
                bingoManager->finishGame(opening, rewardDelayMs, next);
            });
        });
}

// Waits one ball timeout and calls again with the next attempt number. Attempts start at 0, so a
// limit of 3 would allow four calls in all: 0, 1 and 2 are repeated after failing, and a failure
// of 3 closes the overlay. If the opening is gone, nothing is repeated.
void BingoManager::retryOrClose(Opening opening, int attempt, std::function<void(int)> again) {
    const auto overlay = shownOverlay(opening);
    if (!overlay) return;
    if (attempt >= kDrawRetries) {
        engine::log::warn("bingoManager: the server keeps failing the draw; the overlay closes");
        return overlay->closeOverlay();
    }
    later(opening, getBallTimeout(), [again = std::move(again), attempt] { again(attempt + 1); });
}

// --- Lines ----------------------------------------------------------------------------------------

void BingoManager::findBingo() {
    const auto overlay = shownOverlay();
    auto* card = overlay ? overlay->card() : nullptr;
    if (!card) return;
    using Line = std::array<std::pair<int, int>, 5>;
    std::vector<Line> lines;
    for (int x = 1; x <= 5; ++x) lines.push_back({{{x, 1}, {x, 2}, {x, 3}, {x, 4}, {x, 5}}});
    for (int y = 1; y <= 5; ++y) lines.push_back({{{1, y}, {2, y}, {3, y}, {4, y}, {5, y}}});
    lines.push_back({{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}});
    lines.push_back({{{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}}});
    for (const auto& line : lines) {
        std::vector<BingoField> fields;
        for (const auto& [x, y] : line) {
            if (!isClickedXY(x, y) && !isDrawnAndOutOfReach(x, y)) break;
            // at() finds its entry here, since both tests above are false for a place without a
            // field.
            fields.push_back(sortedBalls_.at(x).at(y));
        }
        // The loop breaks at the first field that does not count, so only a complete line reaches
        // five fields.
        if (fields.size() == line.size()) card->animateBingo(fields);
    }
}

// --- Getters --------------------------------------------------------------------------------------

double BingoManager::getPayoutPerField() const {
    // Reads the first entry of the list alone. No record, an empty list or an amount out of range
    // gives 0.
    if (!record_) return 0;
    const json& list = *record_->payoutPerField;
    if (!list.is_array() || list.empty()) return 0;
    return jr::numberInRange(jr::getNumber(list.front(), "amount", 0, kBingoLog), jr::range::kAmount,
                             "bingo:payoutPerField.amount")
        .value_or(0);
}

// Adds up the chips entries and passes over other types: chips of 500 and 250 beside an inventory
// entry give 750.
double BingoManager::getBingoPayOut() const {
    if (!record_) return 0;
    double sum = 0;
    for (const json& entry : *record_->payoutBingo) {
        // A payout below zero or wider than an amount is broken: it adds nothing.
        if (jr::getString(entry, "type", "", kBingoLog) == "chips")
            sum += jr::numberInRange(jr::getNumber(entry, "amount", 0, kBingoLog), jr::range::kAmount,
                                     "bingo:payoutBingo.amount")
                       .value_or(0);
    }
    // Each amount is within range by itself, but their sum may not be.
    return std::min(sum, static_cast<double>(jr::range::kAmount.max));
}

bool BingoManager::hasXmasBox() const {
    if (!record_) return false;
    for (const json& entry : *record_->payoutBingo) {
        if (jr::getString(entry, "type", "", kBingoLog) != "inventory") continue;
        const std::string slug = jr::getString(entry, "slug", "", kBingoLog);
        if (slug == "xmas-box-small" || slug == "xmas-box-medium" || slug == "xmas-box-large") return true;
    }
    return false;
}

// Takes column and row from 1 to 5 and returns 0 where there is no field, which
// isDrawnAndOutOfReach() relies on.
int BingoManager::getFieldDataXY(int x, int y) const {
    const auto column = sortedBalls_.find(x);
    if (column == sortedBalls_.end()) return 0;
    const auto field = column->second.find(y);
    return field == column->second.end() ? 0 : field->second.ballNumber;
}

// The pointer leads into sortedBalls_, so it holds only until the fields are next rebuilt or
// reset. Null means the number is not on the card.
const BingoField* BingoManager::getFieldDataByBallNumber(int ballNumber) const {
    for (const auto& [x, column] : sortedBalls_) {
        for (const auto& [y, field] : column) {
            if (field.ballNumber == ballNumber) return &field;
        }
    }
    return nullptr;
}

bool BingoManager::isAnyThingClicked() const {
    for (const auto& [x, column] : sortedBalls_) {
        for (const auto& [y, field] : column) {
            if (field.clicked) return true;
        }
    }
    return false;
}

bool BingoManager::isClickedXY(int x, int y) const {
    const auto column = sortedBalls_.find(x);
    if (column == sortedBalls_.end()) return false;
    const auto field = column->second.find(y);
    return field != column->second.end() && field->second.clicked;
}

bool BingoManager::isDrawnAndOutOfReach(int x, int y, int) const {
    const int number = getFieldDataXY(x, y);
    return number != 0 && isNumberinSequenceAndNotinLast(number, kReach);
}

// True for a drawn ball on the card among the last places of the sequence, with blank balls
// counted as places. With 10 drawn, last 3 and no blanks the limit is 7, so positions 7 to 9 are
// in; after two blanks it is 9 and only position 9 remains.
bool BingoManager::isNumberinSequenceAndinLast(int ballNumber, int last) const {
    const BingoField* field = getFieldDataByBallNumber(ballNumber);
    const auto index = record_ ? record_->sequenceIndexOf(ballNumber) : std::nullopt;
    return field && field->drawn && index && *index >= getDrawnBallsCount() + pushCount_ - last;
}

// The other side of the same limit: with 10 drawn, last 3 and no blanks, positions 0 to 6. A
// number that is not on the card, not marked drawn or not in the sequence is false in both
// methods, so one is not simply the negation of the other.
bool BingoManager::isNumberinSequenceAndNotinLast(int ballNumber, int last) const {
    const BingoField* field = getFieldDataByBallNumber(ballNumber);
    const auto index = record_ ? record_->sequenceIndexOf(ballNumber) : std::nullopt;
    return field && field->drawn && index && *index < getDrawnBallsCount() + pushCount_ - last;
}
