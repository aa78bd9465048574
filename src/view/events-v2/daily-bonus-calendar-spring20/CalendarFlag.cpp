/*
 * Follows the running calendar's star count from the moment the flag's pictures are loaded until
 * the flag is destroyed. The first load with a calendar running stores the count as the baseline
 * and adds one listener; a later load finds `listening_` set and adds no second one. Teardown
 * removes the listener by its tag.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarFlag.h"

#include <memory>

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ShapeKit.h"

namespace dbc {

void CalendarFlag::onAssetsComplete(BulkImageList& list) {
    GameViewMiniBaseClass::onAssetsComplete(list);
    auto* calendar = runningCalendar();
    if (!content() || !calendar || listening_) return;
    shownCount_ = calendar->getStarCount();
    std::weak_ptr<Teaser> weak = weak_from_this();
    calendar->addDataUpdateListener(kListenerTag, [weak, this] {
        if (weak.lock() && !isDestroyed()) onDataUpdate();
    });
    listening_ = true;
}

void CalendarFlag::onDataUpdate() {
    const auto* calendar = runningCalendar();
    if (!calendar) return;
    const double count = calendar->getStarCount();
    if (!isActive() && count != shownCount_) {
        if (badge()) badge()->setCount(1);
        if (bg()) kit::Anim::flash(bg(), 0.4);
    }
    // Stored even when nothing was flashed, so a change from 5 to 8 seen while the card is active
    // raises no badge later.
    shownCount_ = count;
}

void CalendarFlag::destroy() {
    if (isDestroyed()) return;
    if (listening_) {
        if (auto* calendar = runningCalendar()) calendar->removeDataUpdateListener(kListenerTag);
    }
    listening_ = false;
    GameViewMiniBaseClass::destroy();
}

}  // namespace dbc
