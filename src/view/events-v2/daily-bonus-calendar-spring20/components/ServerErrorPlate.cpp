/*
 * Draws the plate with its title, text and OK button as one group and returns it, with the
 * button's lifetime tied to that group. Positions inside are measured from the plate's centre, so
 * moving the group moves everything together.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/ServerErrorPlate.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {
// A text width of 220 on a plate of 240 leaves 10 free on either side.
constexpr double kWidth = 240, kHeight = 130, kTextWidth = 220;
constexpr double kTitleY = -42, kTextY = -8, kButtonY = 38;
}  // namespace

std::shared_ptr<engine::Group> addServerErrorPlate(engine::Group& parent, double x, double y,
                                                   const std::string& titleFont,
                                                   const std::shared_ptr<TweenGroup>& tweenGroup,
                                                   std::function<void()> onOk) {
    auto note = kit::_newGrp(&parent);
    note->setPosition(x, y);
    auto plate = engine::RoundedRect::create(note.get(), 0, 0, kWidth, kHeight, 12);
    plate->setFillColor(0.07, 0.07, 0.09);
    plate->setStroke(engine::Color{1, 1, 1, 1}, 2);
    kit::Utils::createTextOption(note.get(), {.text = kit::S_("connection.server_error"), .size = 16, .font = titleFont,
                                              .color = "FFFFFF", .x = 0, .y = kTitleY, .maxWidth = kTextWidth});
    // The title is held to one width, while this text may wrap, up to three lines.
    kit::Utils::createTextOption(note.get(), {.text = kit::S_("connection.service_not_available_text"), .size = 11,
                                              .font = UiManager::getBoldFont(), .color = "FFFFFF", .x = 0,
                                              .y = kTextY, .maxAreaWidth = kTextWidth, .maxLines = 3});
    // Without a button the plate is still returned. With one, the finalize listener below holds
    // the shared pointer; otherwise the button would end with this block, and its destructor would
    // remove it from the plate.
    if (auto ok = editionConfirmButton(tweenGroup, note.get(), kit::S_("button.ok"), std::move(onOk))) {
        ok->view()->setPosition(0, kButtonY);
        ok->view()->setName("plate.ok");
        // The button lives as long as the plate it stands on.
        note->addFinalizeListener([ok] {});
    }
    return note;
}

}  // namespace dbc
