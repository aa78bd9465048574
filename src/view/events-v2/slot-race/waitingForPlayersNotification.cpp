/*
 * Shows the prepare text and an empty second line, then fills that line each time the slot race
 * manager reports a player joining. Both texts are created before the listener is set, because
 * joined() uses them unchecked.
 */
#include "src/view/events-v2/slot-race/waitingForPlayersNotification.h"

#include <string>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/slotRaceManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/TextKit.h"

void WaitingForPlayersNotification::build(Banner& banner) {
    buildFrame(banner, "slotrace_event.race_start");
    first_ = text(banner, {.text = kit::S_("slotrace_event.prepare_race"), .size = 9,
                           .font = UiBlockers::getItalicFont(), .y = kFirstLineY, .maxWidth = textWidth()});
    second_ = text(banner, {.text = "", .size = 16, .font = UiBlockers::getItalicFont(), .y = kSecondLineY,
                            .maxWidth = textWidth()});
    std::weak_ptr<CustomBanner> self = weak_from_this();
    std::weak_ptr<Banner> weak = this->banner();
    // The manager may call this after the banner has ended, so the listener holds weak pointers
    // and does nothing once the view or banner is gone.
    slotRaceManager->setPlayerJoinListener([self, weak](int joined, int total) {
        auto view = std::static_pointer_cast<WaitingForPlayersNotification>(self.lock());
        auto b = weak.lock();
        if (view && b && !b->gone) view->joined(joined, total);
    });
}

// The prepare text stands higher once the count shows under it.
void WaitingForPlayersNotification::joined(int joined, int total) {
    // Sets a fixed y of -2 - 9 = -11, so repeated reports don't lift the text further.
    first_->group()->setY(kFirstLineY - kLift);
    second_->setText(std::to_string(joined) + "/" + std::to_string(total) + " " + kit::S_("slotrace_event.racer"));
}
