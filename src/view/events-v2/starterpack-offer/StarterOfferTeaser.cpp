/*
 * Adds a ticking countdown and a posed character to the teaser's content. drawExtras creates the
 * label and starts a one-second timer in the tween group; each tick goes through weak pointers to
 * tickClock, which looks the event up afresh and rewrites the label. The timer ends itself once
 * the event's end is reached.
 */
#include "src/view/events-v2/starterpack-offer/StarterOfferTeaser.h"

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/welcome-flow/components/Character.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

void StarterOfferTeaser::drawExtras(engine::Group& content) {
    kit::TextOption o;
    o.text = "00:00:00";
    o.font = FNT->bold();
    o.size = 16;
    o.color = "FFFFFF";
    o.y = -21;
    o.maxWidth = 108;
    o.shadowColor = "000000";
    o.shadowSizeX = 0;
    o.shadowSizeY = 1;
    clock_ = kit::Utils::createTextOption(&content, o);
    std::weak_ptr<kit::TextObject> clock = clock_;
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timerId(kTickTimer, 1000, [weak, clock] {
        auto self = weak.lock();
        auto label = clock.lock();
        if (!self || self->isDestroyed() || !label) return;
        // The cast holds because the weak pointer was taken from this same object.
        static_cast<StarterOfferTeaser*>(self.get())->tickClock(*label);
    }, 0, true);
    character_ = Character::create();
    character_->view()->setY(80);
    // The negative x scale mirrors the character; both axes shrink it to three quarters.
    character_->view()->setScale(-0.75, 0.75);
    content.insert(character_->view());
    character_->showPose(Character::POSE_OFFER_TEASER, false, [] {}, true, true);
}

// An event ending at 1000 with the server at 940 leaves 60 seconds for the clock. A missing event
// shows zeros but keeps the timer, so a later tick can pick the event up again; only a passed end
// stops it.
void StarterOfferTeaser::tickClock(kit::TextObject& label) {
    const auto event = eventManager->getEventBySlug(engine::json::getString(params(), "eventSlug", {}, "TeaserRecord"));
    if (!event) {
        label.setText("00:00:00");
        return;
    }
    const auto left = engine::json::getInt(*event, "end", 0, "EventRecord", engine::json::range::kTimeSeconds) -
                      dataManager->getServerTime();
    if (left > 0) {
        label.setText(kit::Utils::timeToClock(left));
        return;
    }
    label.setText("00:00:00");
    tweenGroup()->stopIdTimer(kTickTimer);
}
