#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class PaticleSparkleEffect;
class TweenGroup;
namespace kit {
class TextObject;
}

// The period's countdown of the map's top bar: the time to the reset and a
// bar filling as the period passes; "-" and a full bar once it passed. One
// pending 1000 ms tick at most.
class RoadToVegasMapTopCountdown {
public:
    static std::shared_ptr<RoadToVegasMapTopCountdown> init(const std::shared_ptr<TweenGroup>& tweens);
    void update();
    void setVisible(bool visible);
    std::string mapCountdownText() const;
    // The middle piece's share of its full width, 0 to 1.
    double fill() const { return fill_; }
    bool isTicking() const { return static_cast<bool>(tick_); }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    std::weak_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> middle_, right_;
    std::shared_ptr<kit::TextObject> time_;
    engine::Handle tick_;
    double fill_ = 0, fullWidth_ = 100;
};

// The player's own running time since the journey began; "-" without one.
class RoadToVegasYourTimeCounter {
public:
    static std::shared_ptr<RoadToVegasYourTimeCounter> init(const std::shared_ptr<TweenGroup>& tweens);
    void update();
    void setVisible(bool visible);
    std::string yourTimeText() const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    std::weak_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> time_;
    engine::Handle tick_;
    void tick();
};

// One star goal of the top bar: its picture and chips, and once collected
// the time it took, a check mark and a sparkle.
class RoadToVegasMapTopStar {
public:
    static std::shared_ptr<RoadToVegasMapTopStar> init(const nlohmann::json& goal, int sortIndex,
                                                       const std::shared_ptr<TweenGroup>& tweens);
    ~RoadToVegasMapTopStar();
    void updateTime(std::int64_t seconds);
    void setTimeActive(bool active);
    double getStarCount() const { return goal_; }
    std::string starTimeText() const;
    bool isChecked() const;
    bool hasSparkle() const { return sparkle_ != nullptr; }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    double goal_ = 0;
    std::int64_t shown_ = -1;
    std::weak_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> check_;
    std::shared_ptr<kit::TextObject> time_;
    std::shared_ptr<PaticleSparkleEffect> sparkle_;
};

// The start button: "start" pulsing outside a journey, "restart" in one;
// it disables itself after each callback, greyed while disabled.
class RoadToVegasMapTopStartButton {
public:
    static std::shared_ptr<RoadToVegasMapTopStartButton> init(bool isRestart, std::function<void(bool)> onPress,
                                                              const std::shared_ptr<TweenGroup>& tweens);
    void setIsRestart(bool restart, bool force = false);
    void enabled(bool on);
    bool isEnabled() const { return enabled_; }
    void press();
    std::string startLabelText() const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }

private:
    bool restart_ = false, enabled_ = true;
    std::function<void(bool)> onPress_;
    std::weak_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> background_;
    std::shared_ptr<kit::TextObject> start_, restartLabel_;
    void pulse();
};

// The map's top bar: logo, the star goals by their number, the tabs, the
// close button and the row of countdown, start button and own time.
class RoadToVegasMapTop {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.component.maptop";
    struct Tab {
        std::string id, title, icon;
    };
    struct Params {
        double width = 0;
        std::vector<Tab> naviConf;
        std::function<void(const std::string&)> onNaviTouchCallback;
        std::function<void(bool)> onPressMainButton;
    };
    // The goals sorted by their numeric goal, smallest first.

    static std::shared_ptr<RoadToVegasMapTop> init(Params params);
    ~RoadToVegasMapTop();
    void updateData();
    void show(bool visible);
    void setNaviBarFocus(const std::string& id);
    void startButtonEnable(bool on);
    void destroy();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }

    const std::vector<std::shared_ptr<RoadToVegasMapTopStar>>& stars() const { return stars_; }
    const std::shared_ptr<RoadToVegasMapTopCountdown>& countdown() const { return countdown_; }
    const std::shared_ptr<RoadToVegasYourTimeCounter>& yourTime() const { return yourTime_; }
    const std::shared_ptr<RoadToVegasMapTopStartButton>& startButton() const { return start_; }
    // The tab's target alpha (1 active, 0.5 otherwise).
    double tabAlpha(const std::string& id) const;

private:
    Params params_;
    bool shown_ = true;
    std::string focus_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, content_;
    std::vector<std::pair<std::string, std::shared_ptr<engine::Group>>> tabs_;
    std::vector<std::shared_ptr<RoadToVegasMapTopStar>> stars_;
    std::shared_ptr<RoadToVegasMapTopCountdown> countdown_;
    std::shared_ptr<RoadToVegasYourTimeCounter> yourTime_;
    std::shared_ptr<RoadToVegasMapTopStartButton> start_;
};
