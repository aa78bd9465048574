#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

// A badge that shows a day flag (a hint no other screen shows): a second
// after it is made it draws itself and follows the flag;
// while the flag is true it is shown and bounces every second, while it is
// false it is hidden.
class HintBadgeClass {
public:
    static constexpr const char* kModule = "src.view.ui.bottombar-v2.components.HintBadgeClass";
    static constexpr const char* kImage = "common-v2/notification_badge";

    explicit HintBadgeClass(std::string slug);
    ~HintBadgeClass();
    HintBadgeClass(const HintBadgeClass&) = delete;
    HintBadgeClass& operator=(const HintBadgeClass&) = delete;

    const std::shared_ptr<engine::Group>& content() const { return content_; }
    // Null until the badge is drawn.
    const std::shared_ptr<engine::DisplayObject>& badge() const { return badge_; }
    void destroy();

private:
    void draw();
    void onState(bool on);

    std::string slug_;
    std::shared_ptr<engine::Group> content_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::DisplayObject> badge_;
    bool listening_ = false, destroyed_ = false;
};
