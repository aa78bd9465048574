#include "src/view/betsize/components/outlinedText.h"

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/TextKit.h"

namespace betsizeText {

std::shared_ptr<kit::TextObject> outlined(engine::Group& parent, const std::string& text, double size, double y,
                                          double maxWidth, bool wrap, double thickness) {
    kit::TextOption option;
    option.text = text;
    option.font = FNT->bold();
    option.size = size;
    option.y = y;
    option.maxWidth = maxWidth;
    if (wrap) option.maxAreaWidth = maxWidth;
    // Stroked rather than ringed with offset copies: the headline's thick
    // ring of copies leaves ragged corners and stacks eight texts in one place.
    auto made = createTextField({.text = option, .textHex = "ffffff", .borderHex = "2a0d4a", .scale = thickness});
    parent.insert(made->view());
    return made->textObject();
}

}  // namespace betsizeText
