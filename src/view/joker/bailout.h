#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"
#include "utils/kit/Interface.h"

// The notice that more jackpot jokers are needed, with the way to the joker
// section of the chips shop. Features that spend jokers open it when the
// price is above the balance or the server refused the spending. It stays
// until the player closes it or the shop, once its data arrived, replaces it.
class JokerBailout : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.joker.bailout";
    static constexpr const char* kShopSection = "jackpotJoker";

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const std::shared_ptr<engine::DisplayObject>& frame() const { return frame_; }
    const kit::Interface::TextButton& shopButton() const { return shopButton_; }
    const kit::Interface::Button& closeButton() const { return close_; }

private:
    std::shared_ptr<engine::DisplayObject> frame_;
    kit::Interface::TextButton shopButton_;
    kit::Interface::Button close_;

    void addFlares();
};
