/*
 * Small drawing helpers shared by the spin-cup views: they prefix picture names and text keys, and
 * wrap the text and animation kits with the panel's fixed look. They keep no state.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/spinCupKit.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"

namespace spincup {

std::string image(std::string_view name) { return std::string(kPack) + "/" + std::string(name); }

std::string text(std::string_view key) { return kit::S_("rivozadiravi2_spincup." + std::string(key)); }

void fadeInLogo(const std::shared_ptr<engine::DisplayObject>& logo) { kit::Anim::fadeInFlash(logo, 0.5); }

void coverScreen(engine::DisplayObject& background) {
    // A background without a size would lead to a division by zero below, so it is left as it is.
    if (background.width() <= 0 || background.height() <= 0) return;
    // Each axis is scaled separately and never below 1. A 1024 by 768 picture on a 1280 by 700
    // screen gets 1280 / 1024 = 1.25 across and stays at 1 down, so the proportions may change.
    background.setScale(std::max(1.0, kit::_screenWidth() / background.width()),
                        std::max(1.0, kit::_screenHeight() / background.height()));
}

std::shared_ptr<kit::TextObject> neonText(engine::Group* parent, const std::string& text, double size,
                                          std::optional<double> maxWidth, const std::string& front,
                                          const std::string& glow, bool bold) {
    return kit::Utils::createTextOption(parent,
                                        {.text = text,
                                         .size = size,
                                         .font = bold ? UiBlockers::getBoldFont() : UiBlockers::getRegularFont(),
                                         .color = front,
                                         .shadowColor = std::string("f800f8"),
                                         .shadowSizeX = 0,
                                         .shadowSizeY = 0.5,
                                         .glowColor = glow,
                                         .maxWidth = maxWidth});
}

// With "en", place 3 gives "3" and the suffix apart, so a caller can letter them differently.
// Elsewhere `number` holds the whole ordinal.
PlaceText placeText(int place) {
    const auto [ordinal, suffix] = kit::Utils::numberToDay(place);
    if (kit::_locale() == "en") return {std::to_string(place), suffix};
    return {ordinal, {}};
}

}  // namespace spincup
