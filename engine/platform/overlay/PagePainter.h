#pragma once

#include "engine/platform/overlay/OverlayDraw.h"

namespace engine::platform {
class PageFetch;
}

namespace engine::platform::overlay {

// Draws the stand-in's copy of a page inside `frame` as a phone's web view
// lays a simple page out: blocks from the top, text wrapped to the width,
// pictures shrunk to fit. Nothing fetched yet (or no copy at all) is a
// blank page; a page that could not be had is a calm blank page with a
// small mark, no words: the platform's panel knows no app language.
// `footKeep` is the height at the foot of a page with a margin that its
// blocks leave clear for a control the panel draws there.
void drawPage(_cairo* cr, const Box& frame, const PageFetch* page, bool hasBackground, double deviceScale,
              double footKeep = 0);

}  // namespace engine::platform::overlay
