/*
 * Builds the frame that the race's result layers share and pops it in. buildResultFrame stacks the
 * panel, the top plate, the title and the OK button in content and returns them in a ResultFrame;
 * the panel's height, measured on the way, places the top plate and the button. popResultFrame
 * then bounces these parts, together with a body the caller may pass. addResultAvatar stands apart
 * and draws a rider's picture with its league frame into a given parent.
 */
#include "src/view/events-v2/derby/result-frame.h"

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/derby/derby-service.h"
#include "src/view/events-v2/derby/derby-style.h"
#include "src/view/events-v2/derby/logo-component.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::horse {

namespace {
constexpr std::int64_t kPanelLightsMs = 300, kTopLightsMs = 350;
constexpr double kButtonInset = 34, kTopOverlap = 10;

// Stacks the plate, its lamps and two alternating light pictures in a new group. The group goes
// out through the last parameter for moving and bouncing, while the plate itself is returned so
// the caller can measure its height without the lights.
std::shared_ptr<engine::DisplayObject> litPlate(engine::Group& parent, TweenGroup& tweens, const std::string& base,
                                                const char* lights, std::int64_t everyMs,
                                                std::shared_ptr<engine::Group>& group) {
    group = kit::_newGrp(&parent);
    auto plate = kit::_newImg(group, packPicture(base));
    kit::_newImg(group, packPicture(base + lights));
    auto first = kit::_newImg(group, packPicture(base + lights + "1"));
    auto second = kit::_newImg(group, packPicture(base + lights + "2"));
    second->setAlpha(0);
    swapLights(tweens, everyMs, first, second);
    return plate;
}
}  // namespace

ResultFrame buildResultFrame(engine::Group& content, TweenGroup& tweens, const ResultFrameLook& look,
                             std::function<void()> onOk) {
    ResultFrame frame;
    auto panel = litPlate(content, tweens, look.folder + "/bg", "_lights", kPanelLightsMs, frame.panel);
    frame.panelHeight = panel->height();
    auto top = litPlate(content, tweens, "wltop/top", "_lights", kTopLightsMs, frame.top);
    // The panel is centred on 0, so its top edge lies at minus half its height. A panel 200 high
    // puts the top plate at -100 + 10 = -90.
    frame.top->setY(-frame.panelHeight / 2 + kTopOverlap);
    frame.title = kit::Utils::createDropShadowText({.text = kit::Utils::toUpper(look.title), .size = 20,
                                                    .font = UiBlockers::getBoldFont(), .color = std::string("ffffff"),
                                                    .glowColor = std::string("ffffff"), .glowStrength = 1},
                                                   "000000", 0.4, 1);
    // Both titles fit their plate: the German losing title is the longer.
    kit::Utils::scaleText(*frame.title, frame.top->width() - look.titleInset);
    frame.title->group()->setY(frame.top->y());
    content.insert(frame.title->group());

    auto face = kit::_newGrp();
    auto image = kit::_newImg(face, packPicture(look.buttonPicture));
    kit::Utils::createTextOption(face.get(), {.text = kit::Utils::toUpper(kit::S_(look.buttonSlug)), .size = 11,
                                              .font = UiBlockers::getBoldFont(), .color = std::string("ffffff"),
                                              .shadowColor = std::string(style::defaultColor),
                                              .maxWidth = image->width() - 4});
    auto button = kit::TouchGroupButton::create(face, [onOk = std::move(onOk)] {
        if (onOk) onOk();
    });
    button->view()->setName(look.buttonName);
    // Measured up from the panel's bottom edge: a panel 200 high has the button at 100 - 34 = 66.
    button->view()->setY(frame.panelHeight / 2 - kButtonInset);
    content.insert(button->view());
    frame.button = button->view();
    return frame;
}

void addResultAvatar(engine::Group& parent, const std::string& url, int division, double scale) {
    auto holder = kit::_newGrp(&parent);
    holder->setScale(scale, scale);
    slotrace::addAvatar(*holder, SlotRaceSetup{}, url, 40, "", "derby result",
                        {.scale = 1, .resourceMask = "assets/masks/player_img_mask.png", .maskScale = 0.3});
    // A division of 0 or less has no frame of its own and takes number 10.
    kit::_newImg(holder, "league/frame_solo_" + std::to_string(division > 0 ? division : 10))->setScale(0.55, 0.55);
}

void popResultFrame(const ResultFrame& frame, const std::shared_ptr<engine::DisplayObject>& middle) {
    kit::Anim::bounce(frame.panel);
    kit::Anim::bounce(frame.title->group(), 4);
    kit::Anim::bounce(frame.top, 0.6);
    // A caller without a body passes null, and the rest still pops in.
    if (middle) kit::Anim::bounce(middle, 0.7);
    kit::Anim::bounce(frame.button, 0.6);
}

}  // namespace channelrace::horse
