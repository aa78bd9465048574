#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
class TouchGroupButton;
}

namespace dbc {

// The cookie balance (the trophy shop's wallet), read again every second on
// the host's tween group while the view exists; a tap opens the trophy shop.
// While the shop's wallet is not loaded the label keeps what it shows.
class CookieWallet {
public:
    explicit CookieWallet(const std::shared_ptr<TweenGroup>& tweenGroup);
    ~CookieWallet();
    CookieWallet(const CookieWallet&) = delete;
    CookieWallet& operator=(const CookieWallet&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<kit::TextObject>& label() const { return label_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> label_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    std::weak_ptr<TweenGroup> tweenGroup_;
    engine::Handle poll_;
};

}  // namespace dbc
