#pragma once

#include <memory>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"
#include "utils/kit/Interface.h"

// How many chips a watched rewarded video brought, opened by the ad manager
// with {amount} once the server booked it. It only shows the amount: the
// chips reach the wallet with the server's next user update.
class VideoAdCollectOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.shop.videoAdCollectOverlay";
    static constexpr int kSparkles = 101;
    static constexpr double kSparkleRadius = 125;

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    double amount() const { return amount_; }
    const std::shared_ptr<kit::TextObject>& amountText() const { return amountText_; }
    const kit::Interface::TextButton& collectButton() const { return collect_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& sparkles() const { return sparkles_; }

private:
    double amount_ = 0;
    std::shared_ptr<kit::TextObject> amountText_;
    kit::Interface::TextButton collect_;
    std::vector<std::shared_ptr<engine::DisplayObject>> sparkles_;

    void addSparkles(engine::Group* parent);
    void loopSparkle(const std::shared_ptr<engine::DisplayObject>& sparkle);
};
