/*
 * Builds a row of hidden pictures and shows at most one of them, its number being its index plus
 * one.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/components/number-images.h"

#include <string>

#include "engine/display/Group.h"
#include "utils/kit/Globals.h"

namespace slotrace {

NumberImages addNumbers(const std::shared_ptr<engine::Group>& parent, const SlotRaceSetup& setup,
                        std::string_view prefix, int count) {
    NumberImages images;
    for (int number = 1; number <= count; ++number) {
        auto image = kit::_newImg(parent, asset(setup, std::string(prefix) + std::to_string(number)));
        image->setVisible(false);
        images.push_back(image);
    }
    return images;
}

void showNumber(const NumberImages& images, double n) {
    // The comparison is exact on doubles: 3 shows images[2], while 2.5, 0 or a number past the end
    // hides them all.
    for (std::size_t i = 0; i < images.size(); ++i) images[i]->setVisible(static_cast<double>(i + 1) == n);
}

}  // namespace slotrace
