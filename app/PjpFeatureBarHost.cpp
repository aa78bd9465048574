#include "app/PjpFeatureBarHost.h"

#include "engine/display/Group.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/manager/layoutManager.h"
#include "src/view/personal-jackpots/ui/featurebar-component.h"

namespace {
// From the screen's top right corner: clear of the top bar, as under a slot's own bar.
constexpr double kFromRight = 70, kFromTop = 70;
}  // namespace

PjpFeatureBarHostOverlay::PjpFeatureBarHostOverlay() = default;
PjpFeatureBarHostOverlay::~PjpFeatureBarHostOverlay() = default;

void PjpFeatureBarHostOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.3);
    present();
    if (!PJPManager->data) return;
    bar_ = std::make_unique<PJPFeatureBarComponent>();
    addToContent(bar_->content());
    // The content's origin is the screen's centre.
    bar_->content()->setPosition(layoutManager->getRight() - layoutManager->getCenterX() - kFromRight,
                                 layoutManager->getTop() - layoutManager->getCenterY() + kFromTop);
}

void PjpFeatureBarHostOverlay::destroy() {
    if (bar_) bar_->destroy();
    bar_.reset();
    BaseOverlay::destroy();
}
