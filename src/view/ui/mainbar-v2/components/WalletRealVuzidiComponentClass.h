#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}

// The real-money wallet: the player's real-money balance beside its coin,
// redrawn on every change notification under its own tag. The real-money
// top bar carries one; the cashier shows one in its header.
class WalletRealVuzidiComponentClass {
public:
    static constexpr const char* kModule = "src.view.ui.mainbar-v2.components.WalletRealVuzidiComponentClass";
    static constexpr const char* kName = "realmoneybar.wallet";
    static constexpr const char* kCoin = "real-vuzidi/mainbar/ico_real";

    explicit WalletRealVuzidiComponentClass(std::string tag);
    ~WalletRealVuzidiComponentClass();
    WalletRealVuzidiComponentClass(const WalletRealVuzidiComponentClass&) = delete;
    WalletRealVuzidiComponentClass& operator=(const WalletRealVuzidiComponentClass&) = delete;

    // The wallet's display group; the owner inserts and places it.
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    const std::shared_ptr<kit::TextObject>& amountText() const { return amount_; }
    // Removes the listener and the view; a second call does nothing.
    void destroy();

private:
    std::string tag_;
    std::shared_ptr<engine::Group> content_;
    std::shared_ptr<kit::TextObject> amount_;
    bool destroyed_ = false;
};
