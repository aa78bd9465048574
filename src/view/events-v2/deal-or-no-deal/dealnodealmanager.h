#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/manager/dealNoDealManager.h"
#include "src/view/events-v2/deal-or-no-deal/BriefcaseGameRecord.h"
#include "src/view/events-v2/deal-or-no-deal/BriefcaseTheme.h"
#include "utils/JsonBox.h"

// One case as the suitcase view shows it.
struct SuitcaseData {
    int id = -1;  // -1: no case
    int state = BriefcaseGameRecord::STATE_SUITCASE_NONE;
    double reward = 0;  // 0 while not revealed
    double x = 0, y = 0;
};

// One prize of the win list; disabled once a revealed case holds it.
struct WinListEntry {
    double value = 0;
    bool disabled = false;
};

// The briefcase deal game of one theme: the held record, the six service
// operations, the change listeners, the questions the screens ask, the
// collect animation and banners of a newly collected case, and which screen
// opens. The server decides every move; this only holds what it answers.
class BriefcaseGameManager : public DealNoDealTheme {
public:
    using Done = std::function<void()>;
    // Called once when the request layer gives up on an operation, so a
    // screen can give its buttons back.
    using Failed = std::function<void()>;
    using Listener = std::function<void()>;

    // The message overlay's first views.
    static constexpr const char* STATE_VIEW_OFFER_ACCEPT = "STATE_VIEW_OFFER_ACCEPT";
    static constexpr const char* STATE_VIEW_SUITCASE_COLLECT = "STATE_VIEW_SUITCASE_COLLECT";
    static constexpr std::int64_t kBannerDelayMs = 1000;

    explicit BriefcaseGameManager(const BriefcaseTheme& theme);
    ~BriefcaseGameManager() override;

    const BriefcaseTheme& theme() const { return theme_; }

    // --- Lifecycle -----------------------------------------------------------
    // Loads the record while none is held.
    void init() override;
    void reset() override;
    bool hasData() const { return record_.has_value(); }

    // --- Changes -------------------------------------------------------------
    // The new record replaces the held one; then the callback, the
    // listeners, and for a rise of `amount` the collect animation and banner.
    void updateData(const nlohmann::json& record) override { updateData(record, {}); }
    void updateData(const nlohmann::json& record, const Done& callback);

    // Listeners under an owner; one owner may add several, and removing the
    // owner removes them all. Each runs guarded: a failing one is skipped.
    void addListenerCallback(const void* owner, Listener fn);
    void removeListenerCallback(const void* owner);

    // --- Service -------------------------------------------------------------
    void serverGetData(Done done = {}, Failed failed = {});
    void serverSetLocked(int id, Done done = {}, Failed failed = {});
    void serverSetPicked(int id, Done done = {}, Failed failed = {});
    void serverTakeOffer(Done done = {}, Failed failed = {});
    void serverRejectOffer(Done done = {}, Failed failed = {});
    // One heartbeat follows an answered claim.
    void serverClaim(Done done = {}, Failed failed = {});

    // --- Questions (defaults while no record is held) ------------------------
    const std::string& getStatus() const;
    bool isStatusRun() const { return getStatus() == BriefcaseGameRecord::STATUS_RUN; }
    bool isStatusCollect() const { return getStatus() == BriefcaseGameRecord::STATUS_COLLECT; }
    bool isStatusOffer() const { return getStatus() == BriefcaseGameRecord::STATUS_OFFER; }
    bool isStatusFinished() const { return getStatus() == BriefcaseGameRecord::STATUS_FINISHED; }
    int getCurrentSuitCaseAmount() const override { return held().amount; }
    int getMaxSuitCaseAmount() const override { return held().max; }
    double getCurrentProgress() const { return held().progress; }
    int getRound() const { return held().round; }
    int getNeeded() const { return held().needed; }
    double getWinChips() const { return held().chips; }
    bool getIsFinalOffer() const { return held().finalOffer; }
    // {offer, status}
    nlohmann::json getOfferData() const;
    const nlohmann::json& getExtraRewards() const { return *held().extraRewards; }
    std::size_t getExtraRewardCount() const;
    bool hasUserSuitCaseSelected() const { return held().hasOwnCase(); }
    double getSelectedSuitCaseChips() const { return held().ownCaseReward(); }
    // Smallest first.
    std::vector<WinListEntry> getRewards() const;
    SuitcaseData getSuitCaseDataById(int id) const;
    std::vector<SuitcaseData> getAllSuitCaseData() const;
    // One of the theme's dealer nicknames as display text, drawn anew.
    std::string getRandomMafiaName() const;
    // The held record as the server sent it; null when none.
    const nlohmann::json& recordJson() const { return *raw_; }

    // --- Screens -------------------------------------------------------------
    void openDealOverlay() override;
    void showNewCaseReadyNotification();
    void showAllCaseReadyNotification();

private:
    const BriefcaseTheme& theme_;
    std::optional<BriefcaseGameRecord> record_;
    JsonBox raw_;
    std::vector<std::pair<const void*, Listener>> listeners_;
    // Answers and timers check it, so none reaches a game already gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // An event list may name the game many times; while its first read is
    // out, a further start asks nothing more (each answer would overwrite
    // the last, in whatever order they arrive).
    bool firstReadOut_ = false;

    const BriefcaseGameRecord& held() const;
    void request(const char* path, nlohmann::json fields, Done done, Failed failed, bool heartbeatAfter = false);
    void tellListeners();
    void onAmountRose(int amount, int max);
    void showCaseBanner(const char* view, bool lockInView);
    void openByStatus();
};

// The game of the theme the global holds; null while none is held.
BriefcaseGameManager* briefcaseGame();
