#pragma once

#include <string>

namespace engine {
class DisplayObject;
}

// Where a scripted tap on `target` at the content point (x, y) lands, as a
// finger put down there would (asked before the tap; the runner lets it pass
// when the touch was declined on its way and reached the target after all,
// engine::input::lastTouchReached): empty when the first object the touch
// reaches (engine::input::touchTakerAt) is the target, lies inside it, or
// holds it (a teaser whose frame takes its children's taps), and when
// nothing there listens (the tap does nothing, which the run's next step
// sees). Otherwise what it reaches, named as the layout check names objects
// ("offer.darkener", "panel/rect" for an unnamed rect in "panel").
std::string tapLandsElsewhere(const engine::DisplayObject& target, double x, double y);

// Whether what the tap would land on instead is something that passes by
// itself, which a player's finger waits out: another screen's object over
// the target's (a message banner sliding through, a blocker) or a list's
// touch cover while the list moves. Not a screen's own part lying over
// the target, which stays.
bool tapCoverPasses(const engine::DisplayObject& target, double x, double y);
