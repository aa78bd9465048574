/*
 * Wraps a teaser frame as a list cell and works out its scaled size. The constructor and cellSize
 * apply the same fallbacks and scale, so the list can reserve room before a cell exists.
 */
#include "src/view/scenes/lobby/listCell.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/view/events-v2/components/GameListTeaserComponentClass.h"
#include "src/view/events-v2/components/TeaserFrameLook.h"
#include "utils/kit/Globals.h"

ListCell::ListCell(const nlohmann::json& record)
    : teaserSlug_(engine::json::getString(record, "slug")), group_(kit::_newGrp()), frame_(GameListFrame::create(record)) {
    group_->setName(kNamePrefix + teaserSlug_);
    if (frame_->content()) {
        group_->insert(frame_->content());
        frame_->content()->setY(-kLift);
        frame_->content()->setScale(kScale, kScale);
    }
    // Without a frame picture the cell measures 118 * 0.96 = 113.28 by 210 * 0.96 = 201.6.
    itemWidth = (frame_->frameWidth() > 0 ? frame_->frameWidth() : kFallbackWidth) * kScale;
    itemHeight = (frame_->frameHeight() > 0 ? frame_->frameHeight() : kFallbackHeight) * kScale;
}

ListCell::~ListCell() { removeSelf(); }

std::pair<double, double> ListCell::cellSize() {
    const auto look = TeaserFrameLook::make();
    const double w = look.frame->width(), h = look.frame->height();
    // This look was built just to be measured.
    look.content->removeSelf();
    return {(w > 0 ? w : kFallbackWidth) * kScale, (h > 0 ? h : kFallbackHeight) * kScale};
}

void ListCell::removeSelf() {
    // A null frame_ marks the cell as removed, so the destructor may follow an explicit removal.
    if (!frame_) return;
    frame_->destroy();
    frame_.reset();
    group_->removeSelf();
}
