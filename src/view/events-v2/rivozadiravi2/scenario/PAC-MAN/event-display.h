#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/ViewClass.h"

class TweenGroup;

// The PAC-MAN panel beside the running slot: one of five sub views on the
// competition service's events. Every event is kept as the last signal; out
// of view the panel shows "PrepareQueue" and coming back handles the last
// signal again. The countdown is kept with its absolute end, so a replay
// shows the time actually left.
namespace pacman {

class EventDisplay : public competition::EventDisplay {
public:
    static constexpr double kCloseTabParkX = 200;
    // The tab stands above the ladder the slot's climber goes up and down at
    // the right edge, just below the top bar, so the climber never covers it.
    static constexpr double kCloseTabY = -106;
    static constexpr std::int64_t kCloseTabDelayMs = 300, kCloseTabOutMs = 250, kSlideMs = 500;

    EventDisplay(double offsetX, std::function<void()> onClose);
    ~EventDisplay() override;

    void inView(bool state) override;
    std::shared_ptr<engine::DisplayObject> getView() const override;
    void destroy() override;

    // What tests read.
    const View& switcher() const { return switcher_; }
    bool isInView() const { return isInView_; }
    const std::shared_ptr<engine::DisplayObject>& background() const { return background_; }
    const std::shared_ptr<engine::DisplayObject>& shadow() const { return shadow_; }
    const std::shared_ptr<engine::Group>& closeTab() const { return closeTab_; }
    const std::shared_ptr<engine::Group>& info() const { return info_; }
    const std::shared_ptr<engine::DisplayObject>& logo() const { return logo_; }
    double closeTabRestX() const { return closeRestX_; }

private:
    struct Signal {
        int id = 0;
        std::any payload;  // the countdown's: its end in server ms
    };

    void onEvent(int id, const std::any& payload);
    void handle(const Signal& signal);
    void unhook();
    void arrived();
    void layShadow();

    double offsetX_;
    std::function<void()> onClose_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> background_, shadow_, logo_;
    std::shared_ptr<engine::Group> closeTab_, info_;
    View switcher_;
    double closeRestX_ = 0;
    bool isInView_ = false, destroyed_ = false;
    std::optional<Signal> lastSignal_;
    std::vector<engine::Handle> observers_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pacman

// The PAC-MAN "event-display" and "flag-event-display".
void registerPacManDisplays(competition::DisplayRegistry& registry);
