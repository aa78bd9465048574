/*
 * Picks the ribbon a shop entry earns and draws it, with a themed caption, at the foot of a card.
 * The kind doubles as part of the picture's name, so each kind needs a matching "shop/flag-"
 * picture.
 */
#include "src/view/shop/component/flag.h"

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Globals.h"

using namespace kit;

namespace flag {

std::string kindOf(bool bestOffer, bool mostPopular) {
    if (bestOffer) return kBestOffer;
    if (mostPopular) return kMostPopular;
    return {};
}

void showComponent(engine::Group& parent, const std::string& kind) {
    auto group = _newGrp(&parent);
    group->setName("flag." + kind);
    auto ribbon = _newImg(group, "shop/flag-" + kind);
    ribbon->setWidth(99);
    ribbon->setHeight(35);
    // One test selects both the caption and its border colour, so the two cannot disagree.
    const bool popular = kind == kMostPopular;
    BorderTextField::Options o;
    o.text.font = UiManager::getBoldFont();
    o.text.size = 8;
    o.text.text = S_(popular ? "shop.mostpopular" : "shop.bestvalue");
    // Without theme colours the caption is white with a black border.
    o.textHex = themeManager->getDesignText("shop_flag_text").value_or("ffffff");
    o.borderHex = themeManager->getDesignText(popular ? "shop_flag_popular" : "shop_flag_bestvalue").value_or("000000");
    o.borderAlpha = 1;
    o.scale = 1;
    auto text = createTextField(o);
    text->scaleText(80);
    group->insert(text->view());
    text->view()->setName("flag.text");
    // Hanging from the foot of the parent.
    group->setY(parent.height() / 2 + 20);
}

}  // namespace flag
