#pragma once

#include <memory>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}

namespace dbc {

class CalendarButton;
class CookieFactoryOverlay;

// The confirmation to enlarge the cookie box for calendar currency, a plain
// view inside the factory. It waits for the answer: a success plays the
// enlargement and closes it, a refusal tells why and keeps it.
class CookieFactoryUpgradeOverlayClass {
public:
    explicit CookieFactoryUpgradeOverlayClass(CookieFactoryOverlay& parent);
    ~CookieFactoryUpgradeOverlayClass();
    CookieFactoryUpgradeOverlayClass(const CookieFactoryUpgradeOverlayClass&) = delete;
    CookieFactoryUpgradeOverlayClass& operator=(const CookieFactoryUpgradeOverlayClass&) = delete;

    void confirm();
    // Removes the view; a second call does nothing.
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<kit::TextObject>& sizeText() const { return size_; }
    const std::shared_ptr<kit::TextObject>& refusal() const { return refusal_; }
    const std::shared_ptr<engine::Group>& closeButton() const { return close_; }
    const std::shared_ptr<CalendarButton>& cancelButton() const { return cancel_; }
    const std::shared_ptr<CalendarButton>& upgradeButton() const { return upgrade_; }
    bool busy() const { return *busy_; }
    bool destroyed() const { return destroyed_; }

private:
    CookieFactoryOverlay& parent_;
    std::shared_ptr<engine::Group> view_, close_;
    std::shared_ptr<kit::TextObject> size_, refusal_;
    std::shared_ptr<CalendarButton> cancel_, upgrade_;
    // Shared with the request's callbacks, which may outlive the popup.
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool destroyed_ = false;
};

}  // namespace dbc
