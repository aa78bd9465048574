#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}

// The joker wallet of the shop's header: the player's jackpot jokers,
// redrawn on every change notification under its tag. Its owner may simply
// remove the view: the listener left behind then does nothing.
class JokerWalletComponentClass {
public:
    static constexpr const char* kModule = "src.view.ui.mainbar-v2.components.JokerWalletComponentClass";
    static constexpr const char* kIcon = "mainbar-v2/joker_icon";

    explicit JokerWalletComponentClass(std::string tag);
    ~JokerWalletComponentClass();
    JokerWalletComponentClass(const JokerWalletComponentClass&) = delete;
    JokerWalletComponentClass& operator=(const JokerWalletComponentClass&) = delete;

    const std::shared_ptr<engine::Group>& content() const { return content_; }
    const std::shared_ptr<kit::TextObject>& amountText() const { return amount_; }
    void destroy();

private:
    std::string tag_;
    std::shared_ptr<engine::Group> content_;
    std::shared_ptr<kit::TextObject> amount_;
    bool destroyed_ = false;
};
