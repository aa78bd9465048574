#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Global.h"

// The real-money manager's constant tables; each signal's value is its own name.
struct RealVuzidiSignals {
    const char* SWITCH_VUZIDI = "SWITCH_VUZIDI";
    const char* SHOP_ITEM_URL = "SHOP_ITEM_URL";
    const char* ON_TRANS_DATA = "ON_TRANS_DATA";
    const char* UPDATE_PERSONAL_DATA = "UPDATE_PERSONAL_DATA";
};
struct RealVuzidiPayoutErrors {
    int INVALID_IBAN_BIC = 1000;
    int INSUFFICIENT_FUNDS = 1002;
    int ERROR_WHILE_BOOKING = 1004;
    int NOT_OLD_ENOUGHT = 1005;
    // The app's own: the payout got no answer, so whether it was booked is
    // not known (it is never sent again on its own).
    int OUTCOME_UNKNOWN = -1;
};
struct RealVuzidiTeaserState {
    const char* REAL_MONEY_ENTER = "real-money-enter";
    const char* REAL_MONEY_EXIT = "real-money-exit";
};
struct RealVuzidiTransactionDataType {
    const char* PENDING = "pending";
    const char* FINISHED = "finished";
    const char* ERROR = "error";
};

// The real-money side of the Zentrix edition: which of its two lobbies shows
// (the social one or the real-money one), the lobby-switch teaser, and the
// data and service layer of the cashier (coin packages paid on a web page,
// purchase URLs and results, the chips-for-money exchange, the personal data
// and the transaction lists). In every other edition the lobby stays social
// and the services post nothing.
//
// Money is computed exactly (MoneyExchange.h): only the payout is cut to
// whole cents. Personal and bank data never reach a log line.
class RealVuzidiManager {
public:
    static constexpr RealVuzidiSignals SIGNALS{};
    static constexpr RealVuzidiPayoutErrors PAYOUT_ERRORS{};
    static constexpr RealVuzidiTeaserState TEASER_STATE{};
    static constexpr RealVuzidiTransactionDataType TRANSACTION_DATA_TYPE{};

    static constexpr const char* kLobbyBlockReason = "realVuzidiLobby";
    static constexpr const char* kInfoLayer = "src.view.scenes.lobby.realmoneyinfo";
    // The local setting that, false, keeps the info layer closed on entering.
    static constexpr const char* kInfoLayerSetting = "realmoneylobby_splash_enabled";
    static constexpr const char* kRealShop = "src.view.shop.overlayReal";
    static constexpr const char* kTransactions = "src.view.transaction-history.transHistoryView";
    static constexpr const char* kBookedRewards = "src.view.bookedrewardsalternative.overlay";

    // --- Links set at start-up to what sits above the service layer ------------
    // Raises the out-of-store purchase page (linkOffers).
    std::function<void()> purchaseLayerToFront;
    // Opens the out-of-store purchase page at a URL (linkOffers).
    std::function<void(const std::string& url)> openPurchaseLayer;
    // Closes an open out-of-store purchase page as its back button does;
    // false when none is open (linkOffers).
    std::function<bool()> closePurchaseLayer;

    // --- Signals -----------------------------------------------------------
    // The data is the lobby state, the URL, the transaction list or the
    // personal-data record, as the signal says.
    using SignalListener = std::function<void(const std::string& signal, const nlohmann::json& data)>;
    // The same name replaces; an empty name is ignored.
    void addSignalListener(const std::string& name, SignalListener fn);
    void removeSignalListener(const std::string& name) { signalListeners_.erase(name); }
    bool hasSignalListener(const std::string& name) const { return signalListeners_.count(name) > 0; }
    // Calls every listener; one removed during the call is not called.
    void sendSignal(const std::string& signal, const nlohmann::json& data);

    // --- Lobby switch ------------------------------------------------------
    bool isRealVuzidiVisible() const { return realVuzidiVisible_; }
    // Without changeView only the state and SWITCH_VUZIDI; with it the
    // filter, the offer block, the server's note and the lobby redraw.
    void changeRealVuzidiVisible(std::optional<bool> value, bool changeView = false);
    // A fresh copy of the lobby-switch event (null outside the edition).
    nlohmann::json getLobbyRealVuzidiTeaser() const;

    // --- Cashier data ------------------------------------------------------
    void getShopData(std::function<void()> callback = {});
    const nlohmann::json& getCoinShopData() const { return shopCoins_; }
    const std::string& getCurrencyType() const { return currency_; }
    // Null before loading.
    const nlohmann::json& getPersonalData() const { return personalData_; }
    void getShopItemURL(std::function<void(std::optional<std::string> url)> callback, const std::string& shopItemSlug);
    // The cart id, when given, is asked for before the shop item.
    void openAlterativeShopOverlay(const std::string& shopItemSlug, const std::optional<std::string>& shoppingCartId);
    void openCallShoppingURLByShoppingCardID(const std::string& shoppingCartId,
                                             std::function<void(std::optional<std::string> url)> callback);
    void openCallShoppingURLByShopItem(const std::string& shopItemSlug,
                                       std::function<void(std::optional<std::string> url)> callback);
    void buyOfferToFront() {
        if (purchaseLayerToFront) purchaseLayerToFront();
    }
    bool closePurchasePage() { return closePurchaseLayer && closePurchaseLayer(); }
    // The text a purchase page posted: each transaction shows its success
    // window once per run.
    void validateAlternativeShopResponse(const std::string& text);

    // --- Exchange ----------------------------------------------------------
    // onComplete(ok, error code); the code is 0 on success.
    using Completion = std::function<void(bool ok, int code)>;
    void callExchangeConfigData(Completion onComplete);
    // Null before loading.
    const nlohmann::json& getExchangeConfigData() const { return exchangeConfig_; }
    double getCurrencyFactor() const;
    double getCoinFactor() const;
    int getMinAge() const { return minAge_; }
    struct Exchange {
        double fee = 0;
        double payout = 0;
        std::int64_t payoutCents = 0;
    };
    Exchange calcMoneyExchange(const nlohmann::json& chips) const;

    void sendPersonalData(const nlohmann::json& record, Completion onComplete);
    static nlohmann::json createPayOutDataVo(const nlohmann::json& payOutChipValue = nullptr,
                                             const nlohmann::json& payOutMoneyValue = nullptr,
                                             const nlohmann::json& accountHolder = nullptr,
                                             const nlohmann::json& accountNumber = nullptr,
                                             const nlohmann::json& bicNumber = nullptr,
                                             const nlohmann::json& payFeeMoneyValue = nullptr);
    static nlohmann::json createPayoutTransServerDataVo(const nlohmann::json& amount = nullptr,
                                                        const nlohmann::json& accountHolder = nullptr,
                                                        const nlohmann::json& iban = nullptr,
                                                        const nlohmann::json& bic = nullptr);
    void sendPayoutTransaction(const nlohmann::json& request, Completion onComplete);

    // --- Transactions ------------------------------------------------------
    using ListCallback = std::function<void(const nlohmann::json& list)>;
    void callTransActionWithdrawsHistory(ListCallback callback = {});
    void callTransActionDepositHistory(ListCallback callback = {});
    const nlohmann::json& getTransActionWithdrawsHistory() const { return withdraws_; }
    const nlohmann::json& getTransActionDepositHistory() const { return deposits_; }

    // --- Screens -----------------------------------------------------------
    void showInfoLayer();
    void showRealShop();
    void showTransactions();
    nlohmann::json getRealSlots() const { return nlohmann::json::array(); }

    // The logout: one player's packages, personal data and lists go.
    void reset();

private:
    bool realVuzidiVisible_ = false;
    std::map<std::string, SignalListener> signalListeners_;
    nlohmann::json shopCoins_ = nlohmann::json::array();
    std::string currency_ = "€";
    nlohmann::json exchangeConfig_;
    int minAge_ = 18;
    nlohmann::json personalData_;
    nlohmann::json withdraws_ = nlohmann::json::array();
    nlohmann::json deposits_ = nlohmann::json::array();
    std::set<std::string> validShopItems_;

    bool isEdition() const;
    void onShopData(const nlohmann::json& reply);
    void redrawLobby(bool entering);
    void loadTransactions(const char* path, bool bareListAllowed, nlohmann::json RealVuzidiManager::*list,
                          ListCallback callback);
};

extern engine::Global<RealVuzidiManager> realVuzidiManager;
