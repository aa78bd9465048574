#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/JsonBox.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The bar at the bottom of the map while a task runs: its text, its stage,
// its progress under a mask and its star. The visibility asked for is kept,
// so a task that arrives later slides in at once when showing was asked.
class RoadToVegasInfoBarV2 {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.component.infobar";
    static std::shared_ptr<RoadToVegasInfoBarV2> init(std::function<void()> onTouch);
    ~RoadToVegasInfoBarV2();
    void updateData(const nlohmann::json* task);
    void show(bool visible, bool force = false);
    bool isShown() const { return shown_; }
    std::string stageText() const;
    // How far the fill is moved left, in its own width's share (1 - progress).
    double infoFillOffset() const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    std::function<void()> onTouch_;
    bool requested_ = true, shown_ = true, hasTask_ = false;
    JsonBox task_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<engine::DisplayObject> fill_;
    std::shared_ptr<kit::TextObject> text_, stage_, star_;
    double restY_ = 0;
};

// The small button between the top area and the page: "back to top" when
// the page is scrolled, "back to" + the page otherwise; or, as the filter
// button, the fixed filter text. It acts at the start of a touch.
class RoadToVegasNaviButton {
public:
    static constexpr const char* kBackToTop = "src.view.roadtovegasv2.component.backtotopbtn";
    static constexpr const char* kFilter = "src.view.roadtovegasv2.component.filternavibtn";
    static std::shared_ptr<RoadToVegasNaviButton> backToTop(std::function<void(bool up)> onPress);
    static std::shared_ptr<RoadToVegasNaviButton> filter(std::function<void()> onPress);
    ~RoadToVegasNaviButton();
    void switchText(const std::string& pageId);
    void switchTo(bool up);
    void show(bool visible);
    std::string naviText() const;
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    bool up_ = false, filter_ = false;
    std::string page_;
    std::function<void(bool)> onPress_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> icon_;
    std::shared_ptr<kit::TextObject> text_;
    static std::shared_ptr<RoadToVegasNaviButton> build(const std::string& icon, const std::string& text);
};
