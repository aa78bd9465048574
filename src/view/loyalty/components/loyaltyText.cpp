/*
 * Fills in a text option: the words, size, colour and place come from the caller, the font from
 * the UI manager.
 */
#include "src/view/loyalty/components/loyaltyText.h"

#include "src/manager/uiManager.h"

namespace loyaltyview {

kit::TextOption boldText(const std::string& text, double size, const std::string& hex, double x, double y) {
    kit::TextOption o;
    o.text = text;
    o.font = UiManager::getBoldFont();
    o.size = size;
    o.color = hex;
    o.x = x;
    o.y = y;
    return o;
}

}  // namespace loyaltyview
