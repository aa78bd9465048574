#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

namespace engine::widgets {
class ScrollView;
}

namespace shoptombola {

// The tombola's terms: a scrollable list of numbered sections over a dark
// backdrop, with a close button. Its callers place the view (its origin is
// the screen's centre when placed there) inside their own screen, and it
// goes with that screen.
class Conditions : public std::enable_shared_from_this<Conditions> {
public:
    static constexpr const char* kName = "shoptombola.conditions";
    static constexpr const char* kCloseName = "shoptombola.conditions.close";
    static constexpr int kMaxSections = 30;
    static constexpr int kMaxRows = 30;

    struct Params {
        std::optional<double> width;  // the content width; else 90 % of the screen
    };
    struct Section {
        std::string heading;
        std::vector<std::string> rows;
    };

    static std::shared_ptr<Conditions> init(Params params = {});

    // Nothing once destroyed.
    std::shared_ptr<engine::Group> getView() const;
    // The close button's call; a second one does nothing.
    void destroy();

    // What tests read.
    double contentWidth() const { return width_; }
    const std::vector<Section>& sections() const { return sections_; }
    const std::string& title() const { return title_; }

private:
    struct Key {};

public:
    explicit Conditions(Key) {}

private:
    void build();
    double addHeaderBar(engine::Group& parent, double width, double minHeight, const std::string& text,
                        double size, double y);

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::vector<Section> sections_;
    std::string title_;
    double width_ = 0;
};

}  // namespace shoptombola
