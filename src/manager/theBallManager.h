#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/taggedListeners.h"
#include "utils/JsonBox.h"

// The ball-drop game's player data and its four service calls. The server
// decides every bug, path and win; this keeps what it reported (from the
// "thewall/data" reply and the ball fields of any pushed message), tells the
// listeners of each change, raises the bug banner when new bugs arrive and
// opens the board once its pack is present.
class TheBallManager {
public:
    using ReplyFn = std::function<void(const nlohmann::json& reply)>;
    static constexpr const char* kBoardOverlay = "src.view.eventsystem.vivudadar.overlay";
    static constexpr const char* kPack = "vivudadar";

    TheBallManager();
    ~TheBallManager();

    // Once until reset: follows every casino-socket message (listener
    // "theBall") and loads the ball data.
    void init();
    // The logout: no listener, no socket listener, an empty record; a load
    // still under way is dropped when it answers.
    void reset();
    bool isInitialised() const { return initialised_; }

    // "thewall/data": the reply's ballData replaces the record whole, the
    // listeners are told, then onOk. A failure reaches onError only.
    void getData(ReplyFn onOk = {}, ReplyFn onError = {});
    // A casino-socket message of any type: its ball fields replace the
    // stored ones; more bugs than before raise the banner.
    void handleWebSocketResponse(const nlohmann::json& message);

    int getBalls() const;
    // Whole percent, rounded down.
    int getProgressBar() const;
    // The prize lines (11 chip amounts each); null without ball data.
    const nlohmann::json& getPrizes() const;
    const nlohmann::json& getRiskPrizes() const;
    // The five risk stakes: a tenth to a half of the wallet, halves up.
    std::vector<std::int64_t> getBetSteps() const;
    // The risk line from a bet reply's steps 1 to 11 (their chips).
    void setRiskPrizes(const nlohmann::json& steps);

    void riskBet(int betStep, std::int64_t betAmount, ReplyFn onOk, ReplyFn onError);
    // Slots 1 to 5 in placing order. The reply's paths and collisions reach
    // onOk decoded, the paths left to right; the data is reloaded after.
    void playNormalMode(int pos1, int pos2, int pos3, ReplyFn onOk, ReplyFn onError);
    void playRiskMode(int pos, ReplyFn onOk, ReplyFn onError);

    // Null (absent) or anything but false plays the board's intro sound.
    void openBallBoard();
    void openBallBoard(const nlohmann::json& playIntro);

    void addUpdateListener(const std::string& key, std::function<void()> fn) { listeners_.add(key, std::move(fn)); }
    void removeUpdateListener(const std::string& key) { listeners_.remove(key); }
    bool hasUpdateListener(const std::string& key) const { return listeners_.has(key); }
    void notify() { listeners_.notifyProtected("theBallManager"); }

private:
    void showNotification();
    // Decodes (and sorts) a play reply's paths and collisions, then hands it
    // on as usable or not, reloading the data either way.
    static void takePlayReply(const nlohmann::json& reply, bool sortPaths,
                              const std::function<void(bool usable, const nlohmann::json&)>& done);
    bool hasData() const;

    bool initialised_ = false;
    // Counts resets: a reply of an earlier count belongs to another player.
    std::uint64_t resets_ = 0;
    JsonBox ballData_;  // null until the first reply or push
    TaggedListeners<> listeners_;
};

extern engine::Global<TheBallManager> theBallManager;
