/*
 * Tells whether some kind of movement is running now on an object a player can see. Each question
 * passes the transition engine a filter that is asked about the moving objects, so movement on
 * hidden ones does not count.
 */
#include "app/checks/LobbyFramesAtRest.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/transition/Transition.h"
#include "src/view/boardgame/elements/decoration.h"
#include "src/view/ingamenotification/notificationLayer.h"
#include "src/view/ui/confetticannon.h"
#include "utils/kit/Anim.h"
#include "utils/kit/LobbySlide.h"

namespace {

// What moves hidden shows nothing.
bool shown(const engine::DisplayObject& object) {
    // The walk starts at the object itself and ends at the root, so one hidden or fully clear
    // ancestor rules it out.
    for (const engine::DisplayObject* at = &object; at; at = at->parent())
        if (!at->isVisible() || at->alpha() <= 0) return false;
    return true;
}

}  // namespace

bool lobbyFramesMoving() { return engine::transition::anyMoving(kit::kLobbySlideTag, shown); }

bool confettiFlying() { return engine::transition::anyMoving(ConfettiCannon::kFlightTag, shown); }

bool sceneryStirring() { return engine::transition::anyMoving(BoardDecoration::kStirTag, shown); }

bool wobbling() { return engine::transition::anyMoving(kit::Anim::kWobbleTag, shown); }

bool bannerMoving() {
    // No tag narrows this call: the object counts by its place, as the notification group itself
    // or something inside it.
    return engine::transition::anyMoving([](const engine::DisplayObject& object) {
        if (!shown(object)) return false;
        for (const engine::DisplayObject* at = &object; at; at = at->parent())
            if (at->name() == NotificationLayer::kGroupName) return true;
        return false;
    });
}
