/*
 * Shows the player's place by switching the visibility of pictures that are all built hidden at
 * the start. show() only starts a named timer, and its callback makes the switch, so shown_ trails
 * the request by kSettleMs.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceplace.h"

#include <string>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace {
constexpr double kHoverScale = 1.3;
}

SlotRacePlace::SlotRacePlace(const SlotRaceSetup& setup) : view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    view_->setName("slotrace.place");
    for (int place = 1; place <= kPlaces; ++place) {
        auto image = kit::_newImg(view_, slotrace::asset(setup, "game_ui/src_rank" + std::to_string(place)));
        image->setVisible(false);
        images_.push_back(image);
    }
}

SlotRacePlace::~SlotRacePlace() { tweens_->cancelAll(); }

// A place above 8 is ignored and leaves the present picture, while one below 1 clears it.
void SlotRacePlace::show(int place) {
    if (place > kPlaces) return;
    tweens_->timerId("show", kSettleMs, [this, place] {
        // Compared here and not at the call: with 3 showing, a quick 2 and then 3 must still
        // replace the waiting 2.
        if (place == shown_) return;
        for (const auto& image : images_) image->setVisible(false);
        shown_ = place;
        if (place < 1) return;
        const auto& image = images_[static_cast<std::size_t>(place - 1)];
        image->setVisible(true);
        kit::Anim::flash(image);
        kit::Anim::hover(image, kHoverScale);
    });
}

void SlotRacePlace::hide() {
    // A place still on its way belongs to the race that is over.
    tweens_->stopIdTimer("show");
    for (const auto& image : images_) image->setVisible(false);
    shown_ = 0;
}

void SlotRacePlace::destroy() {
    tweens_->cancelAll();
    view_->removeSelf();
}
