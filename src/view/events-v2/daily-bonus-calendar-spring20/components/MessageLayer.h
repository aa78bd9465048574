#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

namespace dbc {

class CalendarButton;

// An extra picture laid over a layer's background at (x, y).
struct LayerImage {
    std::string path;
    double x = 0, y = 0;
};

// What a message layer shows; an unset title, sub-head, second button or
// callback leaves that element out.
struct LayerContent {
    std::optional<std::string> title;
    std::optional<std::string> subHead;  // the popup layer only
    std::string subTitle;
    std::string confirmText;
    std::function<void()> onConfirm;
    std::optional<std::string> alternativeText;
    std::function<void()> onAlternative;
    bool darkener = false;
    std::optional<LayerImage> extraImage;  // the themed and popup layers
};

// The plain info layer, the themed info layer (its title bordered, or
// wrapped small and glowing in the theme's colour), the popup layer, and the
// first generation's generic and halloween info layers: one build, six
// looks. The first generation's take the running theme's buttons.
enum class LayerStyle { PlainInfo, ThemedInfo, GlowingInfo, Popup, ClassicInfo, HalloweenInfo };

// A message a sub-view lays over itself: background, texts, a confirm
// button and an optional second one; either button's tap calls its
// callback and then destroys the layer.
class MessageLayer : public std::enable_shared_from_this<MessageLayer> {
public:
    static std::shared_ptr<MessageLayer> create(LayerStyle style, const std::shared_ptr<TweenGroup>& tweenGroup,
                                                LayerContent content);
    ~MessageLayer();
    MessageLayer(const MessageLayer&) = delete;
    MessageLayer& operator=(const MessageLayer&) = delete;

    void setPos(double x, double y);
    // Lays the layer over `page` and hides the page's own pieces while it
    // shows: a dialog half seen around the box that answers it reads as two
    // dialogs. They come back as the player left them when the layer goes.
    void coverPage(engine::Group& page);
    // Removes the view and stops the tween group; a second call does nothing.
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& darkener() const { return darkener_; }
    const std::shared_ptr<kit::TextObject>& titleText() const { return title_; }
    const std::shared_ptr<kit::TextObject>& text() const { return text_; }
    const std::shared_ptr<CalendarButton>& confirmButton() const { return confirm_; }
    const std::shared_ptr<CalendarButton>& alternativeButton() const { return alternative_; }
    bool destroyed() const { return destroyed_; }

    struct Key {
        explicit Key() = default;
    };
    MessageLayer(Key, const std::shared_ptr<TweenGroup>& tweenGroup);

private:
    void build(LayerStyle style, LayerContent content);
    void buildClassic(LayerStyle style, LayerContent content);
    std::function<void()> thenDestroy(std::function<void()> callback);

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> darkener_;
    std::shared_ptr<kit::TextObject> title_, subHead_, text_;
    std::shared_ptr<CalendarButton> confirm_, alternative_;
    std::vector<std::weak_ptr<engine::DisplayObject>> covered_;
    bool destroyed_ = false;
};

}  // namespace dbc
