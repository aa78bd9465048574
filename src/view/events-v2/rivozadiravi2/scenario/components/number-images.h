#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine

// A row of pictures of which one number shows at a time: the places and
// laps of racers and of the standings.
namespace slotrace {

using NumberImages = std::vector<std::shared_ptr<engine::DisplayObject>>;

// The hidden pack pictures "<prefix>1" to "<prefix><count>", on top of
// what parent holds.
NumberImages addNumbers(const std::shared_ptr<engine::Group>& parent, const SlotRaceSetup& setup,
                        std::string_view prefix, int count);
// Shows the image of number n (images[n - 1]) and hides every other one;
// none shows for a number without an image.
void showNumber(const NumberImages& images, double n);

}  // namespace slotrace
