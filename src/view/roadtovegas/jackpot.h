#pragma once

#include <memory>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"
#include "utils/kit/Interface.h"

// The journey jackpot window inside the map's view: the amount held when it
// opened, Collect (wait blocker, claim, then gone) and Later. One at a time.
class RoadToVegasJackpotWindow {
public:
    static constexpr const char* kModule = "src.view.roadtovegas.jackpot";
    // Replaces a window still held; the view is put in front in mainView.
    std::shared_ptr<engine::Group> show(engine::Group& mainView);
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    std::string jackpotWindowAmountText() const;
    const std::shared_ptr<kit::TextObject>& amount() const { return amount_; }
    std::string jackpotWindowInfoText() const;
    void collect();
    void later() { destroy(); }

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> amount_, info_;
    kit::Interface::TextButton collect_, later_;
};

extern engine::Global<RoadToVegasJackpotWindow> roadToVegasJackpotWindow;
