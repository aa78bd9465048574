#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"

// A row of numbered round buttons of which one is marked, as page dots of
// an animated introduction: a press tells onPress the button's number (from
// 1); marking is the owner's call (switchButton), so a page that plays marks
// its own button.
class ButtonSwitchLine : public std::enable_shared_from_this<ButtonSwitchLine> {
public:
    static constexpr const char* kNamePrefix = "buttonSwitchLine.";
    static constexpr double kSpacing = 34;
    static constexpr double kRadius = 9;

    struct Press {
        int id = 0;
    };
    using OnPress = std::function<void(const Press&)>;

    static std::shared_ptr<ButtonSwitchLine> init(int count, int selected, OnPress onPress);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // Marks button id (1 to count); another id marks none.
    void switchButton(int id);
    int selected() const { return selected_; }

private:
    struct Key {};

public:
    explicit ButtonSwitchLine(Key) {}

private:
    std::shared_ptr<engine::Group> view_;
    std::vector<std::shared_ptr<engine::Circle>> dots_;
    OnPress onPress_;
    int selected_ = 0;
};
