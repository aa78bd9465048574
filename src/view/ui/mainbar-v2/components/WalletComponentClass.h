#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// A chip wallet: the player's chip balance beside a chip icon, redrawn on
// every change notification under its own listener tag. The top bar carries
// one; the shop and the profile build their own for their headers.
class WalletComponentClass {
public:
    static constexpr const char* kModule = "src.view.ui.mainbar-v2.components.WalletComponentClass";
    static constexpr const char* kPlate = "mainbar-v2/wallet_bg";
    static constexpr const char* kCoin = "common-v2/coin";

    explicit WalletComponentClass(std::string tag);
    ~WalletComponentClass();
    WalletComponentClass(const WalletComponentClass&) = delete;
    WalletComponentClass& operator=(const WalletComponentClass&) = delete;

    // The wallet's display group; the owner inserts and places it.
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    const std::shared_ptr<engine::Group>& view() const { return content_; }
    // The chip icon's centre in content coordinates, wherever the wallet sits.
    std::pair<double, double> getCoinIconPosition() const;
    // With true, the next rise of the balance plays the chip rain onto the
    // wallet; it is used up by that rise.
    void setForceChipRainAnimation(bool on) { forceChipRain_ = on; }
    // Removes the listener and the view; a second call does nothing.
    void destroy();

    const std::string& tag() const { return tag_; }
    std::int64_t shownAmount() const { return shown_; }
    const std::shared_ptr<kit::TextObject>& amountText() const { return amount_; }

private:
    void redraw(std::int64_t chips);
    void rainOnto(std::int64_t from, std::int64_t to);

    std::string tag_;
    std::shared_ptr<engine::Group> content_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::DisplayObject> coin_;
    std::shared_ptr<kit::TextObject> amount_;
    std::int64_t shown_ = 0;
    bool forceChipRain_ = false, destroyed_ = false;
    // Reached by the change listener, which may outlive the wallet.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The amount text of the wallets: bold, in the theme's wallet gradient.
std::shared_ptr<kit::TextObject> createWalletAmount(engine::Group* parent, double x, double size);
// Shows value() in the amount text now and on every change notification
// under tag. Held weakly: a removed view leaves a listener that does
// nothing until its owner removes the tag.
void showOnEveryChange(const std::string& tag, const std::shared_ptr<kit::TextObject>& amount,
                       const std::shared_ptr<engine::Group>& view, std::function<std::string()> value);
