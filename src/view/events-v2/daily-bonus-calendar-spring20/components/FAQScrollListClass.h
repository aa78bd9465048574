#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

namespace engine::widgets {
class ScrollView;
}

namespace dbc {

// The adjustments of the list's area and the look of an open entry's text.
struct FAQConfig {
    double top = 0, width = 0, height = 0;
    bool textBg = false;
    std::string textColor = "febeff";
};

// A vertical list of questions over a page's background `bg`; each entry
// {name, conText, convis} opens on tap to show its text and closes again,
// and the boxes stack from y 20 with gaps of 5.
class FAQScrollList {
public:
    FAQScrollList(std::shared_ptr<TweenGroup> tweenGroup, const engine::DisplayObject& bg,
                  const nlohmann::json& textData, std::string headerPath, std::string color, double rounding,
                  double alpha, FAQConfig config = {});
    ~FAQScrollList();
    FAQScrollList(const FAQScrollList&) = delete;
    FAQScrollList& operator=(const FAQScrollList&) = delete;

    void toggle(std::size_t index);
    bool answerShown(std::size_t index) const;
    std::size_t size() const { return boxes_.size(); }

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::widgets::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<engine::Group>& box(std::size_t index) const { return boxes_.at(index).group; }
    // The open entry's text box, null while it is closed.
    const std::shared_ptr<engine::Group>& textBox(std::size_t index) const { return boxes_.at(index).text; }

private:
    struct Box {
        std::shared_ptr<engine::Group> group;
        std::shared_ptr<engine::DisplayObject> header;
        std::shared_ptr<engine::Group> text;
        std::string body;
    };
    void open(Box& box);
    void stack();

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::string headerPath_, color_;
    double rounding_, alpha_;
    FAQConfig config_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::widgets::ScrollView> scrollView_;
    std::vector<Box> boxes_;
};

}  // namespace dbc
