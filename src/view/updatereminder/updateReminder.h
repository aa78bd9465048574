#pragma once

#include <functional>
#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace kit {
class TouchGroupButton;
}

// The reminder that a newer app version is out. Opened by the heartbeat's
// update check with {force, reward} and the extra "continue" (a
// std::function<void()>): a reminder the player may pass closes with a tap
// beside it and lets the app go on then; a forced one stays and holds the app.
// Its button leads to the app's store page.
class UpdateReminder : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.updatereminder.updateReminder";

    void init(const OverlayParams& params) override;
    void destroy() override;

    bool isForced() const { return forced_; }

private:
    bool forced_ = false;
    std::function<void()> goOn_;
    std::shared_ptr<kit::TouchGroupButton> store_;
};

// Adds the reminder under its module path.
void registerUpdateReminderOverlay(OverlayRegistry& registry);
