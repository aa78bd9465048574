#include "src/view/loyalty/views/loyaltyTab.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/layoutManager.h"
#include "src/view/loyalty/components/loyaltyList.h"
#include "utils/kit/Globals.h"

namespace {
constexpr double kTop = 60;  // under the header bar
}

LoyaltyTab::~LoyaltyTab() = default;

void LoyaltyTab::init(double width) {
    destroy();
    width_ = width;
    const auto [w, h] = layoutManager->getActualSize();
    view_ = kit::_newGrp();
    // The scroll view covers the tab's own width, the rank table standing
    // out of it and the bar's margin beside the table (on either side, so the
    // tab stays in its middle; the menu covers the left one).
    const double scrollWidth = std::min(w, width + LoyaltyList::kWidthOverTab + 2 * kBarMargin);
    scroll_ = engine::widgets::ScrollView::create(view_.get(), {.x = 0, .y = kTop / 2, .width = scrollWidth,
                                                                 .height = h - kTop, .horizontalLocked = true,
                                                                 .bottomPadding = 20});
    auto content = kit::_newGrp();
    content->setX(scrollWidth / 2);
    build(*content);
    scroll_->insert(content);
}

void LoyaltyTab::destroy() {
    release();
    if (view_) view_->removeSelf();
    view_.reset();
    scroll_.reset();
}
