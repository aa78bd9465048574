/*
 * Makes an upper-cased, underlined text and wraps it in a touch button whose group is returned.
 * The underline takes its width and place from the finished label, so the text must be made first.
 */
#include "src/view/events-v2/shop-tombola/components/termsLink.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace shoptombola {

std::shared_ptr<engine::Group> makeTermsLink(engine::Group* parent, const char* colorHex, std::function<void()> onTap) {
    auto content = kit::_newGrp(nullptr);
    kit::TextOption o;
    o.text = kit::Utils::toUpper(kit::S_("shoptombola.condition_title"));
    o.font = FNT->bold();
    o.size = 11;
    o.color = colorHex;
    o.shadowColor = "000000";
    o.shadowAlpha = 0.8;
    auto label = kit::Utils::createTextOption(content.get(), o);
    const double w = label->field()->width();
    // The label is centred on 0: a text 14 high ends at 7, and the 2-point line centred on 8
    // begins right there.
    const double underY = label->field()->height() / 2 + 1;
    auto line = engine::Rect::create(content.get(), 0, underY, w, 2);
    const auto c = kit::Utils::hex2rgb(colorHex);
    line->setFillColor(c.r, c.g, c.b);
    auto button = kit::Interface::createTouchButton(parent, content, [onTap = std::move(onTap)] {
        // Calling an empty std::function would throw, so without a callback the tap does nothing.
        if (onTap) onTap();
    });
    button.view->setName(kTermsLinkName);
    return button.view;
}

}  // namespace shoptombola
