/*
 * Builds the race track's display tree and works out where a page fits inside it. The view starts
 * fully transparent, and its marker layer and view are handed to the linked race, if there is one.
 * Showing it only raises the alpha, and the same alpha decides whether the track takes room in the
 * layout. Tearing it down stops the race first, then fades the view out here only if the race was
 * not holding it.
 */
#include "src/view/events-v2/slot-race/race-track.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/transition/Transition.h"
#include "src/manager/localizationManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/slot-race/slotraceManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace channelrace::slot {

namespace {

// The labels stand below the markers' start slots (from 93 above the centre
// up) and the finish point (93 above), on the inner side of the legs: a
// marker (30 across) riding the leg at 219 reaches in to 204.
constexpr double kLabelX = 197, kLabelY = -40, kLabelWidth = 40, kLabelSize = 10;

void addLabel(engine::Group& parent, const char* slug, double x) {
    auto label = kit::_newGrp(&parent);
    label->setPosition(x, kLabelY);
    label->setRotation(-90);
    const std::string text = kit::S_(slug);
    const auto bold = UiBlockers::getBoldFont();
    // The text is drawn twice: the blue copy, shifted by 1 each way, comes first so that the white
    // one lies on it.
    kit::Utils::createTextOption(label.get(), {.text = text, .size = kLabelSize, .font = bold,
                                               .color = std::string("9fe3ff"), .x = 1, .y = 1,
                                               .maxWidth = kLabelWidth});
    kit::Utils::createTextOption(label.get(), {.text = text, .size = kLabelSize, .font = bold,
                                               .color = std::string("ffffff"), .maxWidth = kLabelWidth});
}

}  // namespace

std::shared_ptr<RaceTrack> RaceTrack::create(engine::Group& parent) {
    auto track = std::make_shared<RaceTrack>();
    track->view_ = kit::_newGrp(&parent);
    track->view_->setName("slot-race.track");
    track->view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    // At alpha 0 takesRoom() is false, so the page keeps its full box until show() is called.
    track->view_->setAlpha(0);
    track->background_ = kit::_newImg(track->view_, slotrace::asset(packSetup(), "track/bar_bg"));
    addLabel(*track->view_, "slotrace_event.start", -kLabelX);
    addLabel(*track->view_, "slotrace_event.finish", kLabelX);
    // Created after the picture and the labels so that the markers are drawn over them.
    track->markers_ = kit::_newGrp(track->view_);
    if (auto* race = linkedSlotRace()) race->setTrackDisplay(track->markers_, track->view_);
    return track;
}

void RaceTrack::show() { engine::transition::to(view_, {.alpha = 1, .timeMs = kShowMs}); }

// From the start of its fade-in to the end of its fade-out or its removal.
bool RaceTrack::takesRoom() const {
    return view_ && !view_->isRemoved() && view_->isVisible() && view_->alpha() > 0;
}

// The four edges are both input and output, so scale and centre are taken before any edge is
// overwritten. A box from 0 to 492 across and 0 to 560 down gives min(492/492, 560/280) = 1, so
// the page gets 56 to 436 across and 0 to 230 down. A box with no width or height gives scale 0
// and the page shrinks to a point.
void RaceTrack::fitPage(double& left, double& top, double& right, double& bottom) const {
    const double reach = kBoxHeight / 2 + kReachBelow;
    const double scale = std::clamp(std::min((right - left) / kBoxWidth, (bottom - top) / reach), 0.0, kMaxScale);
    const double centre = (left + right) / 2;
    left = centre - kInnerHalfWidth * scale;
    right = centre + kInnerHalfWidth * scale;
    bottom = top + (kBoxHeight / 2 + kInnerBottom) * scale;
}

double RaceTrack::getTrackHeight() const { return background_ ? background_->height() : 0; }

void RaceTrack::destroy() {
    auto* race = linkedSlotRace();
    // Read before stopRace(), as the answer is about who held the view while the race was still
    // on.
    const bool held = race && race->trackView() == view_;
    slotRaceManager->stopRace();
    if (held || view_->isRemoved()) return;
    // A fade-in may still be running and would pull the alpha against the fade-out.
    engine::transition::cancel(*view_);
    engine::transition::to(view_, {.alpha = 0, .timeMs = kHideMs,
                                   .onComplete = [](engine::DisplayObject& view) { view.removeSelf(); }});
}

}  // namespace channelrace::slot
