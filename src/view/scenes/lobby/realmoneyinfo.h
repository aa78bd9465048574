#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"
#include "utils/kit/Interface.h"

class OverlayRegistry;

// The layer that greets the player on entering the real-money lobby: its
// picture and headline in the player's language, a "don't show again" box
// (empty at every showing, each tap stored at once) and a button that closes
// it.
class RealMoneyInfoOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.scenes.lobby.realmoneyinfo";
    static constexpr const char* kBox = "realmoneyinfo.dontshow";
    static constexpr const char* kButton = "realmoneyinfo.ok";

    void init(const OverlayParams& params) override;
    void destroy() override;

    bool ticked() const { return ticked_; }
    const std::shared_ptr<engine::Group>& box() const { return box_; }
    const std::shared_ptr<engine::DisplayObject>& tick() const { return tick_; }
    const kit::Interface::TextButton& button() const { return button_; }

private:
    void toggle();

    std::shared_ptr<engine::Group> box_;
    std::shared_ptr<engine::DisplayObject> tick_;
    kit::Interface::TextButton button_;
    bool ticked_ = false;
};

void registerRealMoneyInfoOverlay(OverlayRegistry& registry);
