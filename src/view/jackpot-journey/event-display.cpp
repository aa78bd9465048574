#include "src/view/jackpot-journey/event-display.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "utils/kit/Globals.h"

std::shared_ptr<JourneyEventDisplay> JourneyEventDisplay::init(double offsetX, std::function<void()> onClose) {
    engine::log::debug("jackpot-journey.event-display.init");
    return std::make_shared<JourneyEventDisplay>(offsetX, std::move(onClose));
}

JourneyEventDisplay::JourneyEventDisplay(double x, std::function<void()> onClose)
    : offsetX(x), onClose_(std::move(onClose)), view_(kit::_newGrp()) {
    view_->setName(kModule);
}

void JourneyEventDisplay::destroy() {
    if (destroyed) return;
    destroyed = true;
    if (!view_->isRemoved()) view_->removeSelf();
}
