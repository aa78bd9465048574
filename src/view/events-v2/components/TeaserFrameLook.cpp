/*
 * Builds the nested groups, mask and black box of a teaser cell, and leaves the frame picture for
 * addFrame(), which the host calls after inserting its own layers.
 */
#include "src/view/events-v2/components/TeaserFrameLook.h"

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "src/manager/assetManager.h"
#include "utils/kit/Globals.h"

TeaserFrameLook TeaserFrameLook::make() {
    TeaserFrameLook look;
    look.content = kit::_newGrp();
    look.container = kit::_newGrp(look.content);
    // The mask is scaled only if it could be set.
    if (engine::setMask(*look.container, kMask)) {
        engine::setMaskScale(*look.container, assetManager->getMaskSize(), assetManager->getMaskSize());
    }
    look.frame = kit::_newImg(kFrame);
    look.frame->setY(2);
    // The box takes its size from the frame picture, so the picture is made first.
    const double w = look.frame->width(), h = look.frame->height();
    // Centred on the origin, as every display object is by default.
    engine::Rect::create(look.container.get(), 0, 0, w, h)->setFillColor(0, 0, 0);
    return look;
}

void TeaserFrameLook::addFrame() const { content->insert(frame); }
