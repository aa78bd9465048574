#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "utils/kit/Interface.h"

// A button with two states, 0 and 1, and a picture for each. A tap tells the
// caller and leaves the state alone: the caller decides whether to switch.
namespace twoStatesButton {

inline constexpr const char* kModule = "src.view.ui.components.twoStatesButton";

struct Options {
    int first = 1;  // kept for callers; nothing reads it
    std::string imageState0, imageState1;
    int initialState = 0;
    std::function<void()> onTap;
};

Options createComponentVo(int first, std::string imageState0, std::string imageState1, int initialState,
                          std::function<void()> onTap);

class Toggle {
public:
    explicit Toggle(const Options& options);
    const std::shared_ptr<engine::Group>& view() const { return button_->view; }
    void switchState();
    int getState() const { return *button_->state ? 1 : 0; }

private:
    // Shared with the tap, which holds it weakly (the view holds the tap).
    std::shared_ptr<kit::Interface::TwoStatesButton> button_;
};

std::shared_ptr<Toggle> create(const Options& options);

}  // namespace twoStatesButton
