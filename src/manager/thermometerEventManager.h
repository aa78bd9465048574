#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

// The temperature lottery of the older event generation: the thermometer
// record the push "thermometerticket" loads, reloaded every 60 s while loads
// succeed, a banner when the temperature changes, and the lookups and service
// calls of its teasers and overview. Postcode, city and location are never
// logged. A logout drops the player's record, winner days, pending reload and
// last notified temperature.
class ThermometerEventManager {
public:
    static constexpr std::int64_t kReloadMs = 60000;
    static constexpr const char* kEventSlug = "thermometer";
    static constexpr const char* kBannerType = "thermometerEvent";
    static constexpr const char* kPack = "thermometerevent";
    static constexpr const char* kOverview = "src.view.eventsystem.thermometer.views.overview";

    ThermometerEventManager();

    // --- Lookups (null without a record) ----------------------------------------
    const nlohmann::json& getData() const { return record_; }
    nlohmann::json getMinBet() const;
    nlohmann::json getCurrentTemperature() const;
    nlohmann::json getCity() const;
    nlohmann::json getTemperatures() const;
    nlohmann::json hasChangedPosition() const;
    nlohmann::json getNextLotteryDate() const;
    const nlohmann::json& getWinnerDays() const { return winnerDays_; }
    nlohmann::json getLotteries() const;
    nlohmann::json getActiveDegree() const;
    nlohmann::json getActiveItems() const;
    nlohmann::json getActiveLottery() const;
    double getLotCount(const nlohmann::json& degree) const;
    // "thermometerevent/icons/ico_" + key + "_on"/"_off": a lottery's key is
    // its value, any other kind's its type, "_" and its value.
    static std::string iconKey(const nlohmann::json& reward);
    static std::string iconImage(const nlohmann::json& reward, bool lit = true);

    // The live event "thermometer"'s small super teaser and info teaser
    // (null without the event or the teaser).
    nlohmann::json getSmallSuperTeaser() const;
    nlohmann::json getInfoTeaser() const;

    // --- Operations ---------------------------------------------------------------
    using Done = std::function<void()>;
    void loadEventData(Done onComplete = {}, Done onErrorLoadFeature = {}, bool showNotification = false);
    void addEventListener(const std::string& tag, Done fn) { listeners_[tag] = std::move(fn); }
    void removeEventListener(const std::string& tag) { listeners_.erase(tag); }
    // Saves a location entry {state, iso, city, zip} and reloads; ok once the
    // reload has ended (true after a save, whether the reload worked or not).
    void setLocation(const nlohmann::json& entry, std::function<void(bool ok)> onComplete);
    // The postcode lookup: the reply (its `federals`), or null.
    void getCities(const std::string& zip, std::function<void(const nlohmann::json& reply)> onComplete);
    // The winners of one draw day (server time in seconds); a failed call
    // or a reply without the record calls nothing.
    void loadWinner(const nlohmann::json& date, std::function<void(const nlohmann::json& winners)> onComplete);
    void showNotification();
    void showUI();
    bool isReady() const;
    // The logout: one player's state goes.
    void reset();

    bool hasPendingReload() const { return reload_ != engine::Handle{}; }

private:
    nlohmann::json record_;
    nlohmann::json winnerDays_;
    std::map<std::string, Done> listeners_;
    engine::Handle reload_{};
    double notifiedTemperature_ = -1;

    const nlohmann::json& current() const;
    void onLoaded(const nlohmann::json& record, const Done& onComplete, bool showNotification);
    void cancelReload();
};

extern engine::Global<ThermometerEventManager> thermometerEventManager;
