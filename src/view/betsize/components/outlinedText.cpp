#include "src/view/betsize/components/outlinedText.h"

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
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
    auto made = kit::Utils::createBorderTextOption(option, "ffffff", "2a0d4a", 1, thickness);
    parent.insert(made->group());
    return made;
}

}  // namespace betsizeText
