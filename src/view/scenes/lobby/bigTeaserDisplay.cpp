/*
 * Lays out a row of teaser views as a carousel and turns it by swipe or by call. init puts the
 * views into a new group, and setPosition arranges them around the current position, which counts
 * from 1. A press on the current view lays a catcher over the screen, which feeds the rest of the
 * gesture back into onTouch. Each turn changes the position, tells the callback and arranges the
 * views again.
 */
#include "src/view/scenes/lobby/bigTeaserDisplay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/layoutManager.h"
#include "src/view/scenes/lobby/pager.h"
#include "utils/kit/Globals.h"

engine::Global<BigTeaserDisplay> bigTeaserDisplay;

BigTeaserDisplay::~BigTeaserDisplay() { removeCatcher(); }

std::shared_ptr<engine::Group> BigTeaserDisplay::init(double height, int rotation,
                                                      std::vector<std::shared_ptr<engine::DisplayObject>> items,
                                                      RotationFn onRotation) {
    // The old catcher, listeners and group go first: listeners_ matches items_ by index, and once
    // the new items are moved in the old views can no longer be reached here.
    removeCatcher();
    for (std::size_t i = 0; i < items_.size() && i < listeners_.size(); ++i) items_[i]->removeListener(listeners_[i]);
    if (group_) group_->removeSelf();
    height_ = height;
    items_ = std::move(items);
    listeners_.assign(items_.size(), engine::Handle{});
    onRotation_ = std::move(onRotation);
    // std::clamp needs a lower bound that is not above the upper one, so an empty list gets 1
    // without it. With 3 items, a rotation of 0 gives 1 and 7 gives 3.
    position_ = items_.empty() ? 1 : std::clamp(rotation, 1, static_cast<int>(items_.size()));
    group_ = kit::_newGrp();
    engine::screenkinds::tag(group_, "view-module", kModule);
    auto pager = lobbyPager->init(static_cast<int>(items_.size()));
    group_->insert(pager);
    for (const auto& item : items_) group_->insert(item);
    setPosition();
    pager->setY(height_ / 2 + 5);
    // setPosition brings the current item to the front, so the dots are raised after it.
    pager->toFront();
    return group_;
}

// Null beyond either end: the first item has no neighbour on its left and the last none on its
// right, although turning wraps around.
engine::DisplayObject* BigTeaserDisplay::itemAt(int position) const {
    return position >= 1 && position <= static_cast<int>(items_.size()) ? items_[position - 1].get() : nullptr;
}

void BigTeaserDisplay::setPosition() {
    // Every item loses its listener and its scale first, so one that was current before takes no
    // more touches here.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->setVisible(false);
        items_[i]->setScale(1, 1);
        items_[i]->removeListener(listeners_[i]);
        listeners_[i] = {};
    }
    if (auto* current = itemAt(position_)) {
        current->setVisible(true);
        current->toFront();
        current->setX(0);
        current->setAlpha(1);
        // The token dies with the display, so a later touch is dropped before this is used. Only
        // the press passes here; the other phases come through the catcher and would otherwise be
        // handled twice.
        std::weak_ptr<bool> alive = alive_;
        listeners_[position_ - 1] = current->addTouchListener([alive, this](const engine::TouchEvent& event) {
            return alive.lock() && event.phase == engine::TouchPhase::Began && onTouch(event);
        });
    }
    for (int side : {-1, 1}) {
        if (auto* neighbour = itemAt(position_ + side)) {
            neighbour->setVisible(true);
            neighbour->setX(side * kNeighbourOffset);
            neighbour->setScale(kNeighbourScale, kNeighbourScale);
            neighbour->setAlpha(kNeighbourScale);
        }
    }
    lobbyPager->setPage(position_);
}

void BigTeaserDisplay::turn(int by) {
    const int n = static_cast<int>(items_.size());
    if (n == 0) return;
    // The sum runs from 0, and adding n keeps it from going negative. With n = 3, position 1 and
    // by = -1: (0 - 1 + 3) % 3 + 1 = 3.
    position_ = (position_ - 1 + by + n) % n + 1;
    if (onRotation_) onRotation_(position_);
    setPosition();
}

void BigTeaserDisplay::next() {
    const int n = static_cast<int>(items_.size());
    if (n == 0) return;
    // Wraps without a special case: with n = 3, position 2 gives 3 and position 3 gives 3 % 3 + 1
    // = 1.
    position_ = position_ % n + 1;
    lobbyPager->setPage(position_);
    if (onRotation_) onRotation_(position_);
    setPosition();
}

// Does nothing without a catcher, so it can be called at any point of a gesture or between two.
void BigTeaserDisplay::removeCatcher() {
    if (catcher_) catcher_->removeSelf();
    catcher_.reset();
}

bool BigTeaserDisplay::onTouch(const engine::TouchEvent& event) {
    switch (event.phase) {
        case engine::TouchPhase::Began: {
            // Moves and the end of the gesture compare with this to see whether the display has
            // turned since the press.
            startPosition_ = position_;
            lastX_ = event.x;
            removeCatcher();
            // The rest of the gesture reaches the display wherever the finger goes.
            const auto& layout = *layoutManager;
            auto catcher = engine::Rect::create(engine::stage().topLayer().get(), layout.getCenterX(),
                                                layout.getCenterY(), layout.getWidth(), layout.getHeight());
            catcher->setFillColor(0, 0, 0, 0);
            catcher->setHitTestable(true);
            std::weak_ptr<bool> alive = alive_;
            catcher->addTouchListener([alive, this](const engine::TouchEvent& e) {
                // A press on the catcher itself is passed over, as it would replace the catcher
                // and start the gesture anew.
                return alive.lock() && e.phase != engine::TouchPhase::Began && onTouch(e);
            });
            catcher_ = catcher;
            return true;
        }
        case engine::TouchPhase::Moved: {
            auto* current = itemAt(position_);
            // Once the position has changed, by this swipe or by next(), further moves are
            // swallowed, so the new current item is not dragged along.
            if (position_ != startPosition_ || !current) return true;
            current->setX(current->x() + event.x - lastX_);
            lastX_ = event.x;
            const double x = current->x();
            // Dragging right goes to the previous item and left to the next; exactly 40 does not
            // turn yet.
            if (x > kTurnDistance) {
                current->setX(kTurnDistance);
                turn(-1);
            } else if (x < -kTurnDistance) {
                current->setX(-kTurnDistance);
                turn(1);
            } else {
                // off runs against x, and the neighbour being uncovered slides inwards and grows.
                // At x = -20, off is 14: the next item goes to 30 - 3.5 = 26.5 with scale 0.84. At
                // x = 20 the previous one mirrors this at -26.5. Beyond 30 the scale stays as it
                // was.
                const double off = -0.7 * x;
                const bool near = std::abs(x) <= 30;
                if (x < 0) {
                    if (auto* next = itemAt(position_ + 1)) {
                        next->setX(30 - 30 * off / 120);
                        if (near) next->setScale(0.7 + off / 100, 0.7 + off / 100);
                    }
                } else if (auto* previous = itemAt(position_ - 1)) {
                    previous->setX(-30 - 30 * off / 120);
                    if (near) previous->setScale(0.7 - off / 100, 0.7 - off / 100);
                }
            }
            return true;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled: {
            removeCatcher();
            // After a turn setPosition has already arranged the views; only a drag that fell short
            // has to be undone. Both sides are reset, since the finger may have gone one way and
            // then the other.
            if (position_ != startPosition_) return true;
            for (int side : {-1, 1}) {
                if (auto* neighbour = itemAt(position_ + side)) {
                    neighbour->setX(side * kNeighbourOffset);
                    neighbour->setScale(kNeighbourScale, kNeighbourScale);
                }
            }
            if (auto* current = itemAt(position_)) current->setX(0);
            return true;
        }
    }
    return false;
}
