/*
 * Adds the release block over the teaser's picture, or nothing without a release.
 */
#include "src/view/events-v2/slot-release/SlotReleaseTeaser.h"

#include "engine/display/Group.h"
#include "src/view/events-v2/slot-release/teaserContent.h"

void SlotReleaseTeaser::drawExtras(engine::Group& content) {
    if (auto block = createTeaserContent()) content.insert(block);
}
