#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/kit/TextKit.h"

class JourneyMapView;
class TweenGroup;
namespace journeyviews {
class SideView;
}

// The journey beside the running slot: a sliding strip with the logo, the
// countdown, the close and info buttons and the journey map in a masked
// window, over which at most one side view stands (a node's tasks, a
// milestone reward or the start). Coming into view it scrolls the map to
// the next node and opens the tasks of the slot being played.
class JourneyEventDisplay {
public:
    static constexpr const char* kModule = "src.view.jackpot-journey.event-display";
    static constexpr const char* kWindowName = "src.view.jackpot-journey.event-display.window";
    static constexpr std::int64_t kCountdownMs = 500;

    static std::shared_ptr<JourneyEventDisplay> init(double offsetX, std::function<void()> onClose);
    JourneyEventDisplay(double offsetX, std::function<void()> onClose);
    ~JourneyEventDisplay();
    JourneyEventDisplay(const JourneyEventDisplay&) = delete;
    JourneyEventDisplay& operator=(const JourneyEventDisplay&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void inView(bool state);
    void destroy();
    // The display's close button.
    void close() const {
        if (onClose_) onClose_();
    }

    const std::shared_ptr<journeyviews::SideView>& sideView() const { return side_; }
    const std::unique_ptr<JourneyMapView>& mapView() const { return map_; }
    bool countdownShown() const;
    bool shadowShown() const;
    bool isShown() const { return shownFlag_; }

    double offsetX;
    std::vector<bool> shown;  // every inView call
    bool destroyed = false;

private:
    void build();
    void onEvent(const std::string& event, const nlohmann::json& data);
    void open(std::shared_ptr<journeyviews::SideView> view);
    void fadeMap(double alpha);
    void countdown();
    void layShadow();

    std::function<void()> onClose_;
    std::shared_ptr<engine::Group> view_, strip_, window_, closeButton_, logo_, info_, timer_;
    std::shared_ptr<engine::DisplayObject> background_, shadow_;
    std::shared_ptr<kit::TextObject> timerText_;
    std::shared_ptr<TweenGroup> tweens_;
    std::unique_ptr<JourneyMapView> map_;
    std::shared_ptr<journeyviews::SideView> side_;
    std::vector<std::shared_ptr<journeyviews::SideView>> leaving_;  // sliding out
    double closeRestX_ = 0;
    int listener_ = 0;
    bool shownFlag_ = false;
};
