#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "utils/JsonBox.h"

namespace engine {
class Group;
}
class BoardSetup;

// The dice board game of the "board-game" event: the player's board record,
// the roll, the theme and its board setup, the dice-for-jokers exchange, the
// progress push, the opening of the board and the refresh of its teasers.
// The server decides every roll; this only holds and shows what it answers.
// Its entry calls stay recorded in `calls` (tests read them).
class BoardgameManager : public RecordedCalls {
public:
    static constexpr const char* kOverlay = "src.view.boardgame.overlay";

    // (dice list, steps, stage, position) of one roll reply.
    using RollListener = std::function<void(const nlohmann::json& dice, const nlohmann::json& steps,
                                            const nlohmann::json& stage, const nlohmann::json& position)>;
    using Refresher = std::function<void()>;

    BoardgameManager() : RecordedCalls("boardgameManager") {}

    // Each rebuild of the event list: the status, while no record is held.
    void init();
    // Loads the status; the continuation runs once the dice prices are known.
    void getStatus(std::function<void()> continuation = {});
    void setBoardData(const nlohmann::json& record);
    void updateProgress(const nlohmann::json& progress);
    // One roll; nothing is sent while a roll is under way.
    void rollDice();
    void openBoardgame();

    // The event's theme cleaned to a pack name; "treasurehunt" while none is usable.
    std::string getTheme();
    // The theme's setup, the treasurehunt one when the theme has none.
    BoardSetup& getBoardSetup();
    // The event's outputData.dicePackages, or an empty list.
    nlohmann::json getDicePackages() const;
    static std::string getShopId(const std::string& priceId);
    void getShopPrices(std::function<void()> continuation);
    // Position counted from 1 over the exchange ascending by dice amount:
    // the amount as text (0 without a table), its price as text (99 without
    // a table); null beyond the last entry.
    nlohmann::json geJokerToDiceAmount(const nlohmann::json& position) const;
    nlohmann::json geJokerToDicePrice(const nlohmann::json& position) const;

    int getDiceCount() const;
    double getRollProgress() const;
    bool hasBoardgameData() const;
    int getCurrentStage() const { return stage_; }
    void setCurrentStage(int stage);
    nlohmann::json getCurrentFieldId() const;
    void setCurrentFieldId(const nlohmann::json& fieldId);
    double getCurrentSpecialItem() const { return specialItem("amount"); }
    double getMaxSpecialItem() const { return specialItem("maxAmount"); }
    // The last roll's finishRewards; null when none.
    const nlohmann::json& getGoalData() const { return *goal_; }
    void resetGoalData();
    // The held record; null when none.
    const nlohmann::json& boardRecord() const { return *record_; }

    void setBoardOverlay(const std::shared_ptr<engine::Group>& layer) { boardOverlay_ = layer; }
    std::shared_ptr<engine::Group> getBoardOverlay() const { return boardOverlay_.lock(); }

    void addOnRollCallbackListener(RollListener listener) { rollListener_ = std::move(listener); }
    void addOnDataRefreshCallbackListener(Refresher listener) { refreshListener_ = std::move(listener); }
    // Told when a roll request failed, so the board can give its button back.
    void addOnRollFailedCallbackListener(Refresher listener) { rollFailedListener_ = std::move(listener); }
    void superTeaserRefresher(Refresher refresher) { superRefresher_ = std::move(refresher); }
    void addTopTeaserRefresher(Refresher refresher) { topRefresher_ = std::move(refresher); }
    void addSideTeaserRefresher(Refresher refresher) { sideRefresher_ = std::move(refresher); }

    // Invites the player into the game with a banner, locked in view; not
    // while such a banner is on screen.
    void showNotification();

    // The logout: the record, stage and goal data are one player's.
    void reset();

    // Tests name the theme directly.
    void setThemeForTest(std::optional<std::string> theme) { theme_ = std::move(theme); }

private:
    JsonBox record_;
    JsonBox goal_;
    int stage_ = 0;
    std::optional<std::string> theme_;
    bool pricesLoaded_ = false;
    bool rollInFlight_ = false;
    // A start asks for the status once: a list of many board events starts
    // the board as often, and each would ask again while the first is out.
    bool startAsked_ = false;
    // Counts roll replies, so a status asked before the last one does not
    // put the earlier position and dice back.
    unsigned rollReplies_ = 0;
    std::weak_ptr<engine::Group> boardOverlay_;
    RollListener rollListener_;
    Refresher refreshListener_;
    Refresher rollFailedListener_;
    Refresher superRefresher_;
    Refresher topRefresher_;
    Refresher sideRefresher_;

    void takeStatus(const nlohmann::json& reply, unsigned rollRepliesAtAsk, const std::function<void()>& continuation);
    void takeRoll(const nlohmann::json& reply);
    void runRefreshers() const;
    double specialItem(const char* key) const;
    // The exchange's keys ascending by their amount as a number.
    std::vector<std::string> exchangeOrder() const;
};

extern engine::Global<BoardgameManager> boardgameManager;
