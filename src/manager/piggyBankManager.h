#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The four state names of the bank, each the text of its own name.
namespace PiggyBankState {
inline constexpr const char* RUNNING = "RUNNING";
inline constexpr const char* BOUGHT = "BOUGHT";
inline constexpr const char* CRACKED = "CRACKED";
inline constexpr const char* WAIT_FOR_SERVER = "WAIT_FOR_SERVER";
}  // namespace PiggyBankState

// The paid savings bank: loads the player's bank, follows its pushes, runs
// its purchase and opens the screen of its state. One request at a time:
// a status load or a crack. Everything started for a login (the 15 s poll,
// the crack after a purchase, answers under way) ends with it.
class PiggyBankManager {
public:
    static constexpr const char* kBuyOverlay = "src.view.piggybank.buy-overlay";
    static constexpr const char* kOpenOverlay = "src.view.piggybank.open-overlay";
    static constexpr const char* kCollectOverlay = "src.view.piggybank.collect-overlay";
    static constexpr const char* kHelpOverlay = "src.view.piggybank.help-overlay";
    static constexpr std::int64_t kPollMs = 15000;
    static constexpr std::int64_t kCrackDelayMs = 50;

    struct Data {
        double value = 0;
        double charge = -1;
        std::string price, mPrice, currency, fCurrency, status;
        bool r = false;
    };

    // The feature "piggybankNew".
    bool isFeatureEnabled() const;
    // The casino start's step.
    void init(std::function<void()> callback);
    // Loads the bank; a load asked while a request runs joins it and is
    // called back when that request ends.
    void loadStatus(std::function<void()> callback);
    void show();
    // Closes the open overlay and opens the screen of the state id.
    void showOverlay();
    void showInfoOverlay();

    double getValue() const { return data_.value; }
    double getBoughtValue() const { return boughtValue_; }
    const std::string& getPrice() const { return data_.fCurrency; }
    double getCharge() const { return data_.charge; }
    const std::string& getState() const { return state_; }
    int getStateId() const { return stateId_; }
    const std::string& getShoppingCartId() const { return shoppingCartId_; }
    bool hasData() const { return hasData_; }
    bool isLoading() const { return loading_; }
    int getProgressStep() const;
    bool isFull() const { return data_.charge == 100; }
    bool isPiggyBankReady() const;

    // Pushed or loaded values; an unchanged value is ignored. setCharge and
    // setValue notify, setState does not.
    void setCharge(const nlohmann::json& value);
    void setValue(const nlohmann::json& value);
    void setState(const nlohmann::json& name);

    static std::string cleanPrice(const std::string& price);
    // The store product id of the bank's price, or "" without a price.
    std::string getPriceId() const;
    void loadPriceInfo(std::function<void()> callback = {});
    void purchase();
    void crackPiggyBank();
    // Forgets the bank and polls every 15 s until a load returns bank data.
    void resetPiggyBank();
    void waitForServerData();

    int addChangeListener(std::function<void()> fn);
    void removeChangeListener(int id);
    void notify();

    // Logout: the bank, its cart id and its price are one player's; the
    // next player starts without them.
    void reset();

private:
    std::string state_;
    int stateId_ = 0;
    bool loading_ = false;
    double boughtValue_ = 0;
    bool hasData_ = false;
    std::string shoppingCartId_;
    std::string url_;
    Data data_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListener_ = 0;
    // Callbacks of loads that joined the request under way.
    std::vector<std::function<void()>> waiting_;

    void onStatus(const nlohmann::json& reply);
    void endRequest();
    void forgetBank();
};

extern engine::Global<PiggyBankManager> piggyBankManager;
