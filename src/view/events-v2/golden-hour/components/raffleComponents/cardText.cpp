/*
 * Gives the card's head and foot one text style, so colour and width limit are set in one place.
 */
#include "src/view/events-v2/golden-hour/components/raffleComponents/cardText.h"

#include "src/manager/uiManager.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "utils/kit/TextKit.h"

namespace raffleCard {

const char* colourFor(const std::string& state) { return state == GoldenHourManager::STATES::DONE ? kMuted : kWhite; }

std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& value, double size, double y,
                                      const char* colour, bool bold) {
    // Texts are held to a width of 104, so long winner names or translations stay within the card.
    return kit::Utils::createTextOption(
        &parent, {.text = value, .size = size, .font = bold ? UiManager::getBoldFont() : "Lato-Regular", .color = colour,
                  .y = y, .maxWidth = 104.0});
}

}  // namespace raffleCard
