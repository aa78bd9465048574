#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

struct ShopData;
struct EventShopItemVo;
struct ShopBonus;

// What the shop sells and shows: the server's shop data ("shop/initData"),
// the store products whose prices must be loaded, the card list of the shop
// screen, the event shop items, the free shop bonus and its countdown, and
// the payment-bar record with the one-by-one hand-out of its rewards. What
// it keeps of the player (bonus, payment bar, the countdown) ends with the
// login session: the countdown is a step of the session, answers of an
// ended session are dropped, and endSession at logout forgets the rest.
class ShopManager {
public:
    using PaymentBarListener = std::function<void(const std::string& updateReason, const nlohmann::json& record)>;
    static constexpr const char* kShopOverlay = "src.view.shop.overlay";
    static constexpr const char* kPaymentRewardOverlay = "src.view.purchased-layer.paymentRewardOverlay";
    static constexpr const char* kUpdateData = "UPDATE_DATA";
    static constexpr const char* kGroupA = "v1";
    static constexpr const char* kGroupB = "v2";
    static constexpr double extrasSeparatorWidth = 30;

    ShopManager();
    ~ShopManager();

    // --- Shop data -------------------------------------------------------------
    // Fetches the shop data, keeps it, loads the store products, then
    // callback() (only on success; a failure loads from the data kept before).
    void refreshShopData(std::function<void()> callback = {});
    // Refreshes, then shows the shop overlay with params over whatever is open.
    void openOverlay(const nlohmann::json& params, std::function<void()> hideCallback = {});
    const ShopData& getShopData() const;
    // The shop screen's cards: offers, chips packages, extras, in that order.
    nlohmann::json getShopConfigList();
    double getExtraScrollPosition() const { return positionExtraCards; }
    // Nothing: cards keep their own list (the shop screen's).
    void resetShopCards();

    // --- Event shop items --------------------------------------------------------
    const EventShopItemVo* getEventShopItemBySlug(const std::string& slug) const;
    static EventShopItemVo createEventShopItemVo(const nlohmann::json& item);

    // --- Free shop bonus --------------------------------------------------------
    // Null before the first reply that holds shopBonus.
    const ShopBonus* getShopBonusData() const;
    void updateShopBonus();
    void setDailyShopBonus(const nlohmann::json& bonusInfo);
    void setCollectAndBooked(bool value);
    bool getCollectAndBooked() const { return collectAndBooked_; }
    // Null until the heartbeat or the bonus call gave one.
    bool isCollectable() const;
    const nlohmann::json& getDailyShopBonus() const;

    // --- Split group -------------------------------------------------------------
    // A group that is not text is logged and leaves the group as it was.
    void setTestGroup(const nlohmann::json& group);
    const std::string& getTestGroup() const { return testGroup_; }
    bool isShopBarFeatureEnabled() const;

    // --- Payment bar -------------------------------------------------------------
    void parsePaymentBarDataVo(const nlohmann::json& value, bool updateCall = true);
    // Null when none is stored.
    const nlohmann::json& getPaymentBarDataVo() const;
    bool hasPaymentBarDataVo() const;
    bool checkHavePaymentBarRewards() const;
    // A copy of the lowest-amount reward (the rewards are sorted in place).
    std::optional<nlohmann::json> getNextCollectAblePaymentReward();
    // Claims one collectable payment-bar reward; `answered` runs once the
    // server has answered the claim, a refusal or failure too.
    void collectPaymentBonus(const nlohmann::json& reward, std::function<void()> answered = {});
    void showPaymentBarReward(std::function<void()> onHideCallback = {});
    void addPaymentBarListener(const std::string& id, PaymentBarListener fn);
    void removePaymentBarListener(const std::string& id);
    void callPaymentBarListener(const std::string& updateReason = kUpdateData);

    // Logout: the countdown stops, answers still under way are dropped, and
    // the player's bonus records and payment bar are forgotten.
    void endSession();

    int numChipCards = 0;
    double positionExtraCards = 0;
    std::optional<int> extraSeparatorPosition;

private:
    // The kept shop data, event items, bonus records and payment bar.
    struct Kept;
    std::unique_ptr<Kept> kept_;
    bool collectAndBooked_ = false;
    std::string testGroup_ = kGroupA;
    std::map<std::string, PaymentBarListener> paymentBarListeners_;
    std::optional<std::pair<std::string, std::string>> idParts_;  // prefix, suffix: fixed at first use
    // The countdown's next tick, a step of the login session.
    engine::Handle countdown_;

    nlohmann::json& paymentBarRecord();
    const nlohmann::json& paymentBarRecord() const;
    void keepShopData(const nlohmann::json& reply);
    void restartCountdown();
    void scheduleTick();
    void loadProducts();
    std::vector<std::string> configurationProductIds();
    std::vector<std::string> serverProductIds();
    std::string configStoreId(const nlohmann::json& package);
    bool isAvailableForThisPlatform(const nlohmann::json& package) const;
};

extern engine::Global<ShopManager> shopManager;
