#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"

// The journey's display beside the running slot (map, countdown, buttons,
// task views). A stand-in until the journey is built: an empty group that
// keeps its offset, its close callback and the visibility it was told.
class JourneyEventDisplay {
public:
    static constexpr const char* kModule = "src.view.jackpot-journey.event-display";
    static std::shared_ptr<JourneyEventDisplay> init(double offsetX, std::function<void()> onClose);
    JourneyEventDisplay(double offsetX, std::function<void()> onClose);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void inView(bool state) { shown.push_back(state); }
    void destroy();
    // The display's close button.
    void close() const {
        if (onClose_) onClose_();
    }

    double offsetX;
    std::vector<bool> shown;
    bool destroyed = false;

private:
    std::function<void()> onClose_;
    std::shared_ptr<engine::Group> view_;
};
