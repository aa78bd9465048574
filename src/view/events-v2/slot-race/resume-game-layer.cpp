/*
 * Fills the question layer with its picture, a header that slides in, the question and two buttons
 * that pop up. Both buttons lead to the same choice call of the base class and differ only in the
 * answer they pass, true to go on with the race and false to play without it. All movement runs in
 * the layer's own tween group.
 */
#include "src/view/events-v2/slot-race/resume-game-layer.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/slot-race/slotraceManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::slot {

namespace {
// The header on the background's upper rim (65 above the middle), the
// question and the buttons close under it.
constexpr double kHeaderY = -65, kTitleY = -25, kButtonX = 70, kButtonY = 28;
}

void ResumeGameLayer::init(const OverlayParams& params) {
    // The base class goes first, since the content group and the tween group used below come from
    // it.
    ResumeQuestionLayer::init(params);
    auto& content = *this->content();
    const SlotRaceSetup setup = packSetup();
    kit::_newImg(&content, slotrace::asset(setup, "playon_layer/bg"));
    // The header is a picture with its text drawn in, so there is one for each short locale name.
    auto header = kit::_newImg(&content, slotrace::asset(setup, "lobby_layer/header_" + localizationManager->getLocaleShort()));
    // Starts 100 to the left and transparent; the tween brings it to the middle in 300 ms.
    header->setPosition(-100, kHeaderY);
    header->setAlpha(0);
    tweenGroup()->to(header, {.x = 0, .alpha = 1, .timeMs = 300});
    kit::Utils::createTextOption(&content, {.text = kit::S_("slotrace_event.race_is_active"), .size = 14,
                                            .font = UiBlockers::getBoldFont(), .y = kTitleY,
                                            .shadowColor = std::string("000000"), .maxWidth = 260});
    // One entry per button: picture, text, answer and place. Continue stands on the left at -70,
    // playing without the race on the right at 70.
    const struct {
        const char* picture;
        const char* slug;
        bool resume;
        double x;
    } buttons[] = {{"playon_layer/btn_green", "slotrace_event.continue", true, -kButtonX},
                   {"playon_layer/btn_grey", "slotrace_event.noracecontinue", false, kButtonX}};
    for (const auto& b : buttons) {
        // Copied out of the table because the tap comes long after this method has returned, when
        // the table no longer exists.
        const bool resume = b.resume;
        auto button = kit::TouchGroupButton::create(kit::_newImg(slotrace::asset(setup, b.picture)),
                                                    [this, resume] { choose(resume); });
        kit::Utils::createTextOption(button->view().get(), {.text = kit::S_(b.slug), .size = 10,
                                                            .font = UiBlockers::getBoldFont(),
                                                            .color = std::string("ffffff"), .maxWidth = 110});
        button->view()->setName(std::string("slot-race.resume.") + (resume ? "continue" : "norace"));
        button->view()->setPosition(b.x, kButtonY);
        // Each button starts at half size and grows past its full size before it settles.
        button->view()->setScale(0.5, 0.5);
        content.insert(button->view());
        tweenGroup()->to(button->view(), {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = engine::easing::outBack});
    }
}

}  // namespace channelrace::slot
