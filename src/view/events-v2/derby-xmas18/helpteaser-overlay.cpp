/*
 * Lays a dark cover with the winter notice over the derby help page and takes both away on a tap
 * on the picture. otherPictures asks for the image under the key "winter" and build looks it up by
 * that key, so the two must agree.
 */
#include "src/view/events-v2/derby-xmas18/helpteaser-overlay.h"

#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"

namespace {
constexpr const char* kNoticeFolder = "events/xmas18-winteredition-info/";
constexpr double kNoticeBounce = 0.5;
}  // namespace

DerbyWinterHelpOverlay::Pictures DerbyWinterHelpOverlay::otherPictures() const {
    // With real prizes and the short locale "de" the file is winter_info_de.png in the notice
    // folder, without them winter_info_noprize_de.png.
    const std::string name = dataManager->isRealPrizeVuzidi() ? "winter_info_" : "winter_info_noprize_";
    return {{"winter", kNoticeFolder + name + localizationManager->getLocaleShort() + ".png"}};
}

void DerbyWinterHelpOverlay::build(BulkImageList& list) {
    // The page goes in first, so the notice added to the same content afterwards lies above it.
    DerbyEventHelpOverlay::build(list);
    notice_ = kit::_newGrp(content());
    notice_->setName("derby-xmas18.notice");
    auto cover = engine::Rect::create(notice_.get(), 0, 0, layoutManager->getWidth(), layoutManager->getHeight());
    cover->setFillColor(0, 0, 0, 0.8);
    kit::Utils::stopPropagation(*cover);
    auto* winter = list.find("winter");
    if (!winter || !winter->group) return;
    notice_->insert(winter->group);
    winter->group->setPosition(0, 0);
    kit::Anim::bounce(winter->group, kNoticeBounce);
    // Weak, because the notice held by this overlay contains the picture with this listener; a
    // shared pointer would close a cycle.
    std::weak_ptr<Overlay> self = weak_from_this();
    winter->group->addTapListener([self](const engine::TapEvent&) {
        auto overlay = std::static_pointer_cast<DerbyWinterHelpOverlay>(self.lock());
        // Hidden, not removed: the tap is still being handed through it.
        if (overlay && overlay->notice_) {
            overlay->notice_->setVisible(false);
            // The move leaves notice_ null, so notice() reports it gone and a second tap finds
            // nothing to do.
            overlay->hiddenNotice_ = std::move(overlay->notice_);
        }
        return true;
    });
}

void DerbyWinterHelpOverlay::destroy() {
    notice_.reset();
    hiddenNotice_.reset();
    DerbyEventHelpOverlay::destroy();
}
