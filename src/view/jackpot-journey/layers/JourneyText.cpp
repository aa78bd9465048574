/*
 * Fills one text option with the bold UI font, the place and the optional wrap width, then has the
 * kit create the text in the parent.
 */
#include "src/view/jackpot-journey/layers/JourneyText.h"

#include "src/manager/uiManager.h"

std::shared_ptr<kit::TextObject> journeyText(engine::Group* parent, const std::string& text, double size, double x,
                                             double y, std::optional<double> wrap) {
    kit::TextOption o;
    o.text = text;
    o.size = size;
    o.font = UiManager::getBoldFont();
    o.x = x;
    o.y = y;
    o.maxAreaWidth = wrap;
    return kit::Utils::createTextOption(parent, o);
}
