#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "engine/display/Geometry.h"
#include "src/view/webview/SlotRoom.h"

// The parts of panels, tabs and banners that stand beside the running slot
// and must stay in view: the slot's scene keeps its page clear of each one
// while it is shown. A mark holds its part weakly and ends with it.
namespace slotside {

enum class Edge { Left, Right, Top };

// `part` stands at that edge of the screen: the page keeps clear of it.
void keepClear(const std::shared_ptr<engine::DisplayObject>& part, Edge edge);

// What the marked parts that are on the screen now take from its edges,
// measured where they are drawn (through their masks, so a part sliding in
// takes its room as it comes). A part counts only at its own edge: a left
// part from the screen's left half, a top one hanging from above `topBand`.
slotroom::Taken measure(const slotroom::Box& screen, double topBand);

// The part's drawn box on the screen, in content units; empty while it, or
// a group that holds it, is hidden or out of the display tree.
engine::Bounds shownBox(const engine::DisplayObject& part);

}  // namespace slotside
