#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/JsonBox.h"

class GenericMessage;
class TweenGroup;
namespace kit {
class TextObject;
}

// One chooser of the ranking filter: steps through its record's entries
// with two arrows, off at the ends. It starts on the entry whose value is
// the default as stored, else on the first.
class RoadToVegasFilterSetter {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.component.setter";
    static std::shared_ptr<RoadToVegasFilterSetter> init(const nlohmann::json& record, double width);
    std::string getId() const { return id_; }
    // The chosen entry's value; 0 without one.
    nlohmann::json getSelectedValue() const;
    std::size_t position() const { return position_; }
    bool leftEnabled() const { return left_; }
    bool rightEnabled() const { return right_; }
    std::string chosenEntryText() const;
    void step(int by);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    std::string id_;
    JsonBox entries_;
    std::size_t position_ = 0;
    bool left_ = false, right_ = false;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> leftOn_, leftOff_, rightOn_, rightOff_;
    std::shared_ptr<kit::TextObject> text_;
    void choose(std::size_t position);
};

// The ranking filter window: one chooser per record and a search that
// hands back [{id, value}] and hides the window.
class RoadToVegasFilter {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.component.filter";
    static double contentHeight(std::size_t records) { return records == 3 ? 190 : 160; }
    static std::shared_ptr<RoadToVegasFilter> init(const nlohmann::json& filterData,
                                                   std::function<void(const nlohmann::json&)> onPressExecuteFilter);
    ~RoadToVegasFilter();
    void show();
    void hide();
    bool isShown() const { return shown_; }
    void search();
    const std::vector<std::shared_ptr<RoadToVegasFilterSetter>>& setters() const { return setters_; }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    bool shown_ = false;
    std::function<void(const nlohmann::json&)> onSearch_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, darkener_;
    std::shared_ptr<GenericMessage> window_;
    std::vector<std::shared_ptr<RoadToVegasFilterSetter>> setters_;
};
