#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/derbySetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class TextObject;
}
class TweenGroup;
class DerbyLogo;

// One layer of the derby's state switcher: a display group with a tween
// group of its own for its timers. It holds no competition state; its
// buttons call the service, and the service's next event replaces it.
class DerbyStateLayer {
public:
    static constexpr std::int64_t kLoaderLoopMs = 1000;

    explicit DerbyStateLayer(const DerbySetup& setup);
    virtual ~DerbyStateLayer();
    DerbyStateLayer(const DerbyStateLayer&) = delete;
    DerbyStateLayer& operator=(const DerbyStateLayer&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // Ends its timers and removes its view; may be called more than once.
    void destroy();

    const std::shared_ptr<engine::DisplayObject>& box() const { return box_; }
    const std::shared_ptr<kit::TextObject>& description() const { return description_; }
    const std::shared_ptr<engine::DisplayObject>& loader() const { return loader_; }

protected:
    // The box that swallows touches, the logo above it (animated) and the
    // description under the logo.
    void addBox(const std::string& descriptionKey);
    // The loader, hovering and flashing every second.
    void addLoader(double y);

    DerbySetup setup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweens_;
    std::unique_ptr<DerbyLogo> logo_;
    std::shared_ptr<engine::DisplayObject> box_, loader_;
    std::shared_ptr<kit::TextObject> description_;
};

// The layers of CONNECT and WAIT: box, description and loader.
std::unique_ptr<DerbyStateLayer> makeDerbyConnectLayer(const DerbySetup& setup);
std::unique_ptr<DerbyStateLayer> makeDerbyMatchingLayer(const DerbySetup& setup);

// A layer button: the picture with a text (and an optional icon before it)
// that can turn grey; taps reach onTap.
struct DerbyLayerButton {
    std::shared_ptr<engine::Group> view;
    std::shared_ptr<engine::DisplayObject> picture;
    std::shared_ptr<kit::TextObject> label;
    bool grey = false;
    void setGrey(bool value);
};
DerbyLayerButton makeDerbyLayerButton(engine::Group& parent, const DerbySetup& setup, const std::string& picture,
                                      const std::string& text, const std::string& icon, std::function<void()> onTap);
