#include "src/view/ui/components/twoStatesButton.h"

#include "engine/display/Group.h"

namespace twoStatesButton {

Options createComponentVo(int first, std::string imageState0, std::string imageState1, int initialState,
                          std::function<void()> onTap) {
    return {first, std::move(imageState0), std::move(imageState1), initialState == 1 ? 1 : 0, std::move(onTap)};
}

Toggle::Toggle(const Options& options) : button_(std::make_shared<kit::Interface::TwoStatesButton>()) {
    // The kit's button switches on every tap; this one puts the state back
    // before the caller hears of the tap, so only switchState changes it.
    *button_ = kit::Interface::createTwoStatesButton(
        nullptr, options.imageState0, options.imageState1, options.initialState == 1,
        [weak = std::weak_ptr<kit::Interface::TwoStatesButton>(button_), onTap = options.onTap](bool now) {
            if (auto b = weak.lock()) b->setState(!now);
            if (onTap) onTap();
        });
    button_->view->setName(kModule);
}

void Toggle::switchState() { button_->setState(!*button_->state); }

std::shared_ptr<Toggle> create(const Options& options) { return std::make_shared<Toggle>(options); }

}  // namespace twoStatesButton
