#include "app/RoadToVegasSignHost.h"

#include "engine/display/Group.h"
#include "src/manager/layoutManager.h"
#include "src/view/ui/bottombar-v2/components/roadtovegasv2Icon.h"

namespace {
// Above the screen's bottom edge by half a bottom-bar row.
constexpr double kFromBottom = 30;
}  // namespace

RoadToVegasSignHostOverlay::RoadToVegasSignHostOverlay() = default;
RoadToVegasSignHostOverlay::~RoadToVegasSignHostOverlay() = default;

void RoadToVegasSignHostOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.3);
    present();
    entry_ = std::make_unique<RoadToVegasComponentClass>();
    addToContent(entry_->content());
    // The content's origin is the screen's centre.
    entry_->content()->setY(layoutManager->getBottom() - layoutManager->getCenterY() - kFromBottom);
}

void RoadToVegasSignHostOverlay::destroy() {
    if (entry_) entry_->destroy();
    entry_.reset();
    BaseOverlay::destroy();
}
