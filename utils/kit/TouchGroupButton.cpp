#include "utils/kit/TouchGroupButton.h"

#include "engine/core/Global.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"

namespace kit {

struct TouchGroupButton::State {
    Tap onTap;
    bool blocked = false;
    std::string clickSound;
};

namespace {

struct ClickSoundPlayer {
    std::function<void(const std::string&)> play;
};
engine::Global<ClickSoundPlayer> clickSoundPlayer;

}  // namespace

void TouchGroupButton::setClickSoundPlayer(std::function<void(const std::string& name)> player) {
    clickSoundPlayer->play = std::move(player);
}

std::shared_ptr<TouchGroupButton> TouchGroupButton::create(const std::shared_ptr<engine::DisplayObject>& object,
                                                           Tap onTap) {
    auto view = engine::Group::create();
    if (object) view->insert(object);
    auto state = std::make_shared<State>();
    state->onTap = std::move(onTap);
    auto button = std::make_shared<TouchGroupButton>(Key{}, view, state);
    // The listener holds the state, never the view, so no cycle keeps a
    // removed button alive.
    button->listener_ = view->addTapListener([state](const engine::TapEvent&) {
        if (state->blocked) return true;
        if (!state->clickSound.empty() && clickSoundPlayer->play) clickSoundPlayer->play(state->clickSound);
        // A copy: the tap may destroy the button or replace its callback.
        if (Tap tap = state->onTap) tap();
        return true;
    });
    return button;
}

TouchGroupButton::TouchGroupButton(Key, std::shared_ptr<engine::Group> view, std::shared_ptr<State> state)
    : view_(std::move(view)), state_(std::move(state)) {}

TouchGroupButton::~TouchGroupButton() = default;

void TouchGroupButton::block() { state_->blocked = true; }
void TouchGroupButton::unblock() { state_->blocked = false; }
bool TouchGroupButton::isBlocked() const { return state_->blocked; }
void TouchGroupButton::setClickSound(std::string name) { state_->clickSound = std::move(name); }

void TouchGroupButton::destroy() {
    state_->onTap = {};
    state_->blocked = true;
    view_->removeListener(listener_);
    view_->removeSelf();
}

}  // namespace kit
