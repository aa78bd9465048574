#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Global.h"

// The trophy shop: the player's trophy wallet, the items on sale for it, the
// end of the current selection and the shop's themes; opens the shop screen
// while the server runs a "premiumshop" event with a theme.
class PremiumShopManager {
public:
    static constexpr const char* kWalletService = "premiumshop/userInit";
    static constexpr const char* kItemsService = "premiumshop/items";
    static constexpr const char* kBookService = "premiumshop/bookItem";
    static constexpr const char* kOverlay = "src.view.premiumshop.overlay";
    static constexpr const char* kDefaultTheme = "premiumshop";

    // Stores the amount as a number; none when it is not numeric.
    void setWallet(const nlohmann::json& amount);
    // onComplete runs only after a reply with a wallet; onFailed after an
    // error or a reply without one.
    void requestWallet(std::function<void()> onComplete = {}, std::function<void()> onFailed = {});
    // The last known amount, 0 before the first load.
    std::int64_t getWallet() const;
    const std::optional<double>& walletAmount() const { return wallet_; }

    void requestItems(std::function<void()> onComplete = {});
    // The server's items in order (null before the first load).
    const nlohmann::json& getItems() const { return items_; }
    // The first item of that slug, or null.
    const nlohmann::json& getItem(const std::string& slug) const;
    // onComplete runs once the booked wallet is stored; onFailed (the card's
    // recovery) on an error or a reply without a wallet.
    void bookItem(const nlohmann::json& itemId, std::function<void()> onComplete,
                  std::function<void()> onFailed = {});
    // Seconds left in the current selection; none when the server sent no end.
    std::optional<double> getCompositionEnd() const;

    const std::optional<std::string>& getTheme() const { return theme_; }
    // A setting of the running theme (null when the theme lacks it); an
    // unknown theme becomes "premiumshop" for good.
    const nlohmann::json& getThemeConfigValue(std::string_view name);
    // The folder of the theme's shop images, with its trailing "/".
    std::string themeFolder();
    void show();

    // Logout: the wallet and the items are one player's currency and stock.
    void reset();

    // Wallet loads and openings asked so far (the start-up's checks read them).
    int walletRequests = 0;
    int shows = 0;

private:
    nlohmann::json items_;
    std::optional<double> wallet_;
    std::optional<std::string> theme_;
    std::optional<double> compositionEnd_;
};

extern engine::Global<PremiumShopManager> premiumShopManager;
