#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/taggedListeners.h"
#include "src/view/events-v2/bingo/bingoRecord.h"
#include "utils/JsonBox.h"

class BingoOverlayLink;

// The bingo event: the player's record, the card index, the six service
// calls, the ball draw on the card and the push that replaces the record.
// Its screens are reached only through the overlay link the bingo overlay
// hands over when it opens. What it holds of a player goes at logout.
class BingoManager {
public:
    static constexpr const char* kOverlay = "src.view.events-v2.bingo.overlay";
    // A failed draw or finish is tried again this many times, then the
    // overlay closes and the next opening resumes the game.
    static constexpr int kDrawRetries = 3;
    static constexpr std::int64_t kRewardDelayMs = 500;
    static constexpr int kFinalTicks = 5;
    static constexpr int kReach = 5;

    BingoManager() = default;
    ~BingoManager() = default;

    // --- Start, logout, push and listeners ---------------------------------
    void init(const nlohmann::json& outputData);
    void reset();
    void handleWebSocketResponse(const nlohmann::json& message);
    void addUpdateListener(const std::string& key, std::function<void()> fn);
    void removeUpdateListener(const std::string& key);
    void notify();

    // --- The game ----------------------------------------------------------
    void showGame();
    void startBingo();
    void startGame();
    void clickBackendCall(int ballNumber, std::function<void()> followUp);
    void collectReward();
    void closeOverlay();
    // The bingo overlay hands itself over when it opens.
    // The bingo overlay hands itself over each time it opens (the registry
    // keeps one overlay object for every opening).
    void setOverlay(std::weak_ptr<BingoOverlayLink> overlay) {
        overlay_ = std::move(overlay);
        ++opening_;
    }
    // A Play now or Collect request is on its way.
    bool isStarting() const { return starting_; }
    bool isClaiming() const { return claiming_; }
    // Whether the last start or claim was refused (no answer the game could use).
    bool startRefused() const { return startRefused_; }
    bool claimRefused() const { return claimRefused_; }

    // --- Getters -----------------------------------------------------------
    bool hasData() const { return record_.has_value(); }
    const nlohmann::json& getData() const { return *data_; }
    const std::string& getTheme() const { return theme_; }
    int getBallsCount() const { return record_ ? record_->amount : 0; }
    int getMaxBalls() const { return record_ ? record_->max : 0; }
    int getMinBalls() const { return record_ ? record_->required : 0; }
    bool hasMaxBalls() const { return record_ && record_->max <= record_->amount; }
    bool isStartPossible() const { return getBallsCount() >= getMinBalls(); }
    double getProgress() const { return record_ ? record_->progress : 0; }
    int getNumbersPerColumn() const { return record_ ? record_->numbersPerColumn : 0; }
    std::int64_t getBallTimeout() const { return record_ ? record_->ballTimeout : 0; }
    const std::string& getStatus() const;
    double getPayoutPerField() const;
    double getBingoPayOut() const;
    bool hasXmasBox() const;
    double getHitPayout() const { return getPayoutPerField() * countClickedBalls(); }
    // The reward the overlay shows does not change the answer.
    bool isRewardBingo(const nlohmann::json&) const { return isRewardBingo(); }
    bool isRewardBingo() const { return record_ && record_->hasBingo; }
    int getDrawnBallsCount() const { return record_ ? record_->drawnCount() : 0; }
    int countClickedBalls() const { return record_ ? record_->clickedCount() : 0; }
    int getPushCount() const { return pushCount_; }
    // The number printed at column x, row y (both from 1); 0 without a field.
    int getFieldDataXY(int x, int y) const;
    const BingoField* getFieldDataByBallNumber(int ballNumber) const;
    bool isAnyThingClicked() const;
    bool isClickedXY(int x, int y) const;
    bool isDrawnAndOutOfReach(int x, int y, int nr = 0) const;
    // The reach window: a drawn number whose draw index is at least
    // D + pushCount - last is in it, a drawn one below it is out of reach.
    // A number not drawn yet is in neither.
    bool isNumberinSequenceAndinLast(int ballNumber, int last) const;
    bool isNumberinSequenceAndNotinLast(int ballNumber, int last) const;
    // A tap on this number is sent: drawn and within the last five.
    bool isClickable(int ballNumber) const { return isNumberinSequenceAndinLast(ballNumber, kReach); }

private:
    using Overlay = std::shared_ptr<BingoOverlayLink>;
    // One opening of the overlay: what an answer or timer was started for.
    using Opening = std::uint64_t;

    JsonBox data_;
    std::optional<BingoRecord> record_;
    // sortedBalls[x][y], both from 1.
    std::map<int, std::map<int, BingoField>> sortedBalls_;
    std::string theme_;
    int pushCount_ = 0;
    bool started_ = false;
    bool starting_ = false;
    bool claiming_ = false;
    bool startRefused_ = false;
    bool claimRefused_ = false;
    std::weak_ptr<BingoOverlayLink> overlay_;
    Opening opening_ = 0;
    TaggedListeners<> listeners_;

    void request(const std::string& path, const nlohmann::json& fields, bool rebuild,
                 std::function<void()> then, std::function<void()> onError = {});
    // False (and nothing kept) for an answer without a bingo record, or with
    // one in a state the game has no view for.
    bool store(const nlohmann::json& reply, bool rebuild);
    void sortBalls();
    // The bingo overlay, while it is the one on screen.
    Overlay shownOverlay() const;
    // The same, while that opening of it lasts.
    Overlay shownOverlay(Opening opening) const { return opening == opening_ ? shownOverlay() : nullptr; }
    // fn after ms on the overlay's tween group, while that opening lasts and
    // the login too.
    void later(Opening opening, std::int64_t ms, std::function<void()> fn, int iterations = 1);
    void showView();
    void drawBall(Opening opening, int attempt);
    void onBallDrawn(Opening opening);
    void finalTick(Opening opening);
    void finishGame(Opening opening, std::int64_t rewardDelayMs, int attempt);
    // A failed draw or finish: again after the ball timeout, at most
    // kDrawRetries times, then the overlay closes.
    void retryOrClose(Opening opening, int attempt, std::function<void(int)> again);
    void findBingo();
};

extern engine::Global<BingoManager> bingoManager;
