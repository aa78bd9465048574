#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/taggedListeners.h"

namespace kit {
class RemoteSourceImage;
}

// The scrapbook collection events: the held collection (stages, groups,
// parts, hidden parts and raffle ticket numbers), kept current from the
// service calls and the "scrapbook" push, the queries every scrapbook view
// reads, the collection's screens (opened by module path) and the fly
// animations over the running slot. Lives as long as the app; the player
// data reset drops what it holds of a player.
class ScrapbookEventManager {
public:
    ScrapbookEventManager();
    ~ScrapbookEventManager();

    // --- Life cycle ---------------------------------------------------------
    // Runs the event check now and after every rebuild of the event list.
    void init();
    void checkEvents();
    // Loads the collection of the held id; answers true at once. `callback`
    // runs once a record with its configuration has been taken.
    bool loadConfig(std::function<void()> callback = {});
    void reset();

    // Parts listeners fn(newParts, newTotal), called after every change of
    // the parts; the same name replaces.
    using PartsListener = std::function<void(double newParts, double newTotal)>;
    void addUpdateListener(const std::string& name, PartsListener fn) { listeners_.add(name, std::move(fn)); }
    void removeUpdateListener(const std::string& name) { listeners_.remove(name); }
    bool hasUpdateListener(const std::string& name) const { return listeners_.has(name); }

    // The parts update; a null `parts` stands for "no parts given".
    void updateParts(const nlohmann::json& parts);
    void updateGroup(std::int64_t groupId);
    std::function<void(std::int64_t groupId)> onUpdateGroup;
    // Every stage running becomes complete once every group is collected.
    void checkStageStatus();

    // --- Queries (each answers for "no collection" while none is held) -------
    bool hasCollectionActive() const { return collection_ != nullptr; }
    bool hasData() const { return hasCollectionActive(); }
    // Null references while no collection is held.
    const nlohmann::json& getData() const;
    const nlohmann::json& getConfig() const;
    const nlohmann::json& getCollection() const;
    const nlohmann::json& getStageStatus() const;
    const nlohmann::json& getGroupStatus() const;
    // The collection the running event names; nothing until an event check set one.
    std::optional<std::int64_t> getConfigId() const { return configId_; }
    std::int64_t getGroupCount() const;
    // The stage's configuration; null when unknown.
    const nlohmann::json& getStage(std::int64_t stageId) const;
    // A stage running or complete (status 1 or 2); -1 when none is.
    std::int64_t getActiveStageId() const;
    const nlohmann::json& getCurrentStage() const;
    double getCurrentStageTotalPartsCount() const;
    double getCurrentStagePartsCount() const;
    double getTotalFieldPartsByStageId(std::int64_t stageId) const;
    const nlohmann::json& getRewardGroupAmount(std::int64_t stageId) const;
    // The highest collected stage's configuration, stage 1's when none is
    // collected; null without a collection.
    const nlohmann::json& getHighestCompletedStage() const;
    std::int64_t getFirstNonCollectedStageId() const;
    // The first group still open (status 1 or 2); -1 when none is.
    std::int64_t getFirstNonCollectedGroupId() const;
    // The first group collecting (status 1), else the last complete one
    // (status 2), else 0.
    std::int64_t getActiveFieldId() const;
    // The group's state; null when no group has that id.
    const nlohmann::json& getFieldDataById(std::int64_t id) const;
    double getHiddenPartsCount() const;
    double getHiddenPartsCountByFieldId(std::int64_t id) const;
    std::vector<nlohmann::json> getGroupHiddenParts() const;
    std::optional<bool> isRiskGameAvailable() const;
    // Sets a stage whose parts are all collected to complete; its id, or -1.
    std::int64_t getCollectableStageId();
    std::string getStageName() const;
    std::string getCurrentStageName(const std::optional<std::string>& defaultSlug = {}) const;
    // The raffle ticket number under a stage's `lot`; null when none.
    const nlohmann::json& getLotNumber(const std::string& lot) const;
    const nlohmann::json& getLotNumber() const;  // the whole table
    nlohmann::json getAllTickets() const;        // an object, empty without tickets
    std::size_t getAllTicketAmount() const;
    const nlohmann::json& getPrizes() const;
    double getEventEnd() const;
    std::string getActiveSlug() const;
    std::string getActiveLocaSlug() const;
    int getRaffleTime() const { return 20; }
    // The implementation version is 1 (one hidden count, a risk game), or
    // anything else (hidden parts per group).
    static bool isVersion1();

    // --- Operations on the server ---------------------------------------------
    using Reply = std::function<void(const nlohmann::json& answer)>;
    void getWinners(Reply callback);
    void getWinnersByConfigId(std::optional<std::int64_t> id, Reply callback);
    void playRiskGame(std::function<void(bool won, double hidden)> callback);
    void collectStageReward(std::int64_t stageId,
                            std::function<void(double chips, double loyaltyPoints, const nlohmann::json& ticket)> cb);
    void collectGroupReward(std::int64_t groupId, std::function<void(double chips, std::int64_t groupId)> callback);
    void resetHiddenGroup(std::int64_t groupId, std::function<void()> callback);
    // callback(increases keyed by group slug + id).
    void openScrapbookParts(std::function<void(const nlohmann::json& increases)> callback);

    // --- Local flags ------------------------------------------------------------
    void setEnableIntro(const std::string& slug, const nlohmann::json& value);
    bool isIntroDisabled(const std::string& slug) const;
    void setSplash(const nlohmann::json& value);
    nlohmann::json getSplash() const;

    // --- Screens and fly animations ---------------------------------------------
    void showScrapbook();
    void showScrapbook(const nlohmann::json& params);
    void showWinners();
    void showWinnersDirect(const std::string& eventSlug);
    void showLiveStream(const std::string& streamUrl);
    void showGamesOffers();
    void getOfferConfig(std::function<void()> callback);
    std::shared_ptr<kit::RemoteSourceImage> getEventBackground(std::function<void()> onLoaded = {});
    std::string getAssetPath() const;
    void showScrapbookAnimation(const std::string& flowType, const std::string& soundName = {},
                                std::optional<double> x = {}, std::optional<double> y = {});
    void showScrapbookAnimation2(const std::string& flowType, const std::string& soundName = {},
                                 std::optional<double> x = {}, std::optional<double> y = {});

    int resets = 0;  // tests read it

private:
    bool takeCollection(const nlohmann::json& answer);
    void followEvents();
    void notify(double newParts, double newTotal) { listeners_.notify(newParts, newTotal); }
    nlohmann::json* groupByKey(std::int64_t id);
    void openPacked(const std::string& pack, const std::string& module, const nlohmann::json& params);
    // The animation point in device pixels when an animation may play now.
    std::optional<std::pair<double, double>> flyPoint(const std::string& flowType, const std::string& soundName,
                                                     std::optional<double> x, std::optional<double> y);

    std::optional<std::int64_t> configId_;
    std::unique_ptr<nlohmann::json> collection_;
    std::unique_ptr<nlohmann::json> event_;
    std::unique_ptr<nlohmann::json> offerConfig_;
    TaggedListeners<double, double> listeners_;
    bool followsEvents_ = false;
};

extern engine::Global<ScrapbookEventManager> scrapbookEventManager;
