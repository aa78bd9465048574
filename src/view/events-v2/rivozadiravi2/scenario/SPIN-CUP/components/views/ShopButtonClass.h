#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Group;
class DisplayObject;
}  // namespace engine
namespace kit {
class TextObject;
}
class TweenGroup;

// The trophy line: the player's trophy wallet, counted anew on every change
// notification, and the button into the trophy shop. One change listener
// under kListenerKey, shared by every trophy line (only one lives at a time).
class SpinCupShopButton {
public:
    static constexpr const char* kListenerKey = "spincupwalletdisplay";
    static constexpr std::int64_t kCountMs = 500;

    SpinCupShopButton(std::shared_ptr<TweenGroup> tweenGroup, const std::string& labelText);
    ~SpinCupShopButton();
    SpinCupShopButton(const SpinCupShopButton&) = delete;
    SpinCupShopButton& operator=(const SpinCupShopButton&) = delete;

    // The caller inserts and places it.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Removes the change listener and the view.
    void destroy();

    const std::shared_ptr<kit::TextObject>& amount() const { return amount_; }
    const std::shared_ptr<engine::Group>& shopButton() const { return button_; }

private:
    void count();

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, button_;
    std::shared_ptr<kit::TextObject> amount_;
    std::shared_ptr<engine::DisplayObject> icon_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    double shown_ = 0;
};
