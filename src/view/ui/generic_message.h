#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/UiBlockers.h"

class TweenGroup;

// The generic message window: a frame with a title, a body text, one button
// (none for a "content" window given no label and no onButton, whose caller
// brings its own controls; getButton is then empty) and a close button, over
// a darkener that swallows touches. show() puts it over everything on the
// stage's top layer; build() makes the same window for a screen that embeds
// getView() itself.
//
// Unless autoClose is false, a tap on the button closes the window, then
// runs onButton; the close button closes it and runs onClose. A closed
// window removes its view unless selfDestroy is false.
class GenericMessage : public std::enable_shared_from_this<GenericMessage> {
public:
    static std::shared_ptr<GenericMessage> show(MessageLayerParams params);
    static std::shared_ptr<GenericMessage> build(MessageLayerParams params);
    ~GenericMessage();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<engine::Group>& getCloseButton() const { return closeButton_; }
    const std::shared_ptr<engine::Group>& getButton() const { return button_; }
    const MessageLayerParams& params() const { return params_; }
    const std::shared_ptr<engine::Text>& titleText() const { return title_; }
    const std::shared_ptr<engine::Text>& descText() const { return desc_; }

    // What a tap on the button and on the close button do.
    void pressButton();
    void pressClose();
    // Ends the window without running a callback; its view goes unless
    // selfDestroy is false. Later calls do nothing.
    void close();
    bool isOpen() const { return open_; }

    // Told once when the window closes (the screen manager counts it hidden).
    std::function<void(const GenericMessage&)> onClosed;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GenericMessage(Key, MessageLayerParams params);

private:
    void layout();
    // The window's one button, centred at y.
    void buildButton(double y, const std::weak_ptr<GenericMessage>& weak);

    MessageLayerParams params_;
    std::shared_ptr<engine::Group> view_, closeButton_, button_;
    std::shared_ptr<engine::Text> title_, desc_;
    std::shared_ptr<TweenGroup> tween_;
    bool open_ = true;
};
