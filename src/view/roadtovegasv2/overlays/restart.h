#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class CircleFlowEffect;
class TweenGroup;
namespace kit {
class TextObject;
}

// The paid restart's window: up to two ways to pay (real money, chips), each
// pressed once, then the window closes; every close tells the owner.
class RoadToVegasRestart {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.overlays.restart";
    static constexpr const char* PRESS_REAL = "Real";
    static constexpr const char* PRESS_CHIPS = "Chips";
    struct Options {
        std::string price;
        bool showRealPrice = false;
        double chips = 0;
        std::function<void(const std::string& button)> onBuyCallback;
        std::function<void()> closeLayerCallback;
    };
    struct Placed {
        std::string id;
        double x;
    };
    // The buttons and their places from the middle.
    static std::vector<Placed> buttonsFor(bool showRealPrice, double chips);
    static std::string realCaption(const std::string& price);
    static std::string chipsCaption(double chips);

    static std::shared_ptr<RoadToVegasRestart> init(Options options);
    ~RoadToVegasRestart();
    void press(const std::string& id);
    // Closes: the owner is told, then the view goes; twice is harmless.
    void destroy();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::vector<Placed>& buttons() const { return buttons_; }

private:
    Options options_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::vector<Placed> buttons_;
};

// The two reward windows: a reached star goal's chips, and a past month's
// ranking bonus. Each counts its chips up and collects on the end of a
// touch on its button, then fades out.
class RoadToVegasStarGoalWin {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.overlays.stargoalwin";
    static constexpr const char* kMonthModule = "src.view.roadtovegasv2.overlays.stargoalmonthwin";
    static constexpr std::int64_t kCountMs = 2000, kMonthCountMs = 1800;
    struct Options {
        double chips = 0, stars = 0;
        std::int64_t starGoalId = -1;
        std::function<void(std::int64_t starGoalId)> onBuyCallback;
    };
    struct MonthOptions {
        double chips = 0, stars = 0, rank = 0, time = 0;
        std::string cluster = "1-3";
        std::function<void(double goal, const std::string& cluster)> onBuyCallback;
    };
    // The month options of a month-win record: `chips` before `reward.chips`,
    // the cluster "1-3" when none.
    static MonthOptions monthOptionsOf(const nlohmann::json& record);

    static std::shared_ptr<RoadToVegasStarGoalWin> init(Options options);
    static std::shared_ptr<RoadToVegasStarGoalWin> initMonth(MonthOptions options);
    ~RoadToVegasStarGoalWin();
    // As the end of a touch on the button.
    void press();
    void fadeOut();
    void destroy();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    std::string goalWinCounterText() const;

private:
    bool month_ = false, pressed_ = false, fading_ = false;
    Options options_;
    MonthOptions monthOptions_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, content_, display_, button_;
    std::shared_ptr<CircleFlowEffect> circle_;
    std::shared_ptr<kit::TextObject> counter_;

    // The stars' breathing and the logo's glint, endless until the window goes.
    void startLoops();

    void build(double chips, std::int64_t countMs, const std::string& title, const std::string& button);
};
