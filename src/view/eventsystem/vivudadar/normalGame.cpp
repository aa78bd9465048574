// The normal game of the board: the placer with its five slots and blinking
// markers, the bugs that are placed and dragged, the placing hint with its
// drop button, and the start function both modes share.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/input/Input.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/vivudadar/boardLayout.h"
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
using namespace balldrop::layout;
namespace easing = engine::easing;

namespace {

// With a board 300 high the placer stands at y -90 and the markers at -106.
constexpr double kPlacerY = -kBoardHeight / 2 + 60, kMarkerAbove = 16, kPinArrayY = -5, kHintY = 20;
// The hint's top line keeps this much of its plate's width free, a margin
// inside the rim on either side.
constexpr double kHintTextInset = 36;
// Time between two changes of a marker's alpha, so a full blink takes twice as long.
constexpr std::int64_t kBlinkMs = 400;

}  // namespace

// Gives a zero-based index; callers add 1 to get a slot. Points at x -10 and 10 are equally far
// from 0, so the first wins. An empty list also gives 0, so the caller must make sure there is a
// point to index.
std::size_t VivudaDarView::distanceFrom(double x, double y, const std::vector<std::pair<double, double>>& points) {
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double d = std::hypot(points[i].first - x, points[i].second - y);
        if (d < bestDistance) {  // strictly nearer: a tie keeps the lower index
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// startNormalGame sorts before the drop because replayStep moves bugList_[i] along path i. Sorting
// or reordering the list later would put bugs on each other's paths.
void VivudaDarView::sortTable(std::vector<std::shared_ptr<Bug>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->slot < b->slot; });
}

// Counts a bug under the finger as well: its slot changes only on release, so its old place stays
// taken during a drag.
bool VivudaDarView::isPositionBlocked(int slot) const {
    return std::any_of(bugList_.begin(), bugList_.end(), [slot](const auto& bug) { return bug->slot == slot; });
}

namespace {

// The points share one y, so the nearest slot depends on x alone, however high or low the touch
// is.
std::vector<std::pair<double, double>> slotPoints(double y) {
    std::vector<std::pair<double, double>> points;
    for (double x : VivudaDarView::kSlotX) points.emplace_back(x, y);
    return points;
}

}  // namespace

// Sets up a round for either mode: the limit of bugs, the placer, the five markers and the pins.
// It empties the bug list first, since placeAt and the marker timers compare its size with
// maxBugs_.
void VivudaDarView::buildPlacer(bool risk) {
    bugList_.clear();
    hint_.reset();
    maxBugs_ = risk ? 1 : 3;
    placer_ = _newImg(view_, risk ? "vivudadar/game_risk/start_risk" : "vivudadar/game_normal/start_normal");
    placer_->setPosition(0, kPlacerY);
    placer_->setName("balldrop.placer");
    std::weak_ptr<VivudaDarView> weak = weak_from_this();
    placer_->addTapListener([weak](const engine::TapEvent& event) {
        auto self = weak.lock();
        if (!self || self->destroyed_) return true;
        // Touches come in screen coordinates, the board counts from its centre: with the centre at
        // x 240, a tap at 300 becomes 60.
        self->placeAt(event.x - layoutManager->getCenterX(), event.y - layoutManager->getCenterY());
        return true;
    });
    markers_.clear();
    for (std::size_t i = 0; i < kSlotX.size(); ++i) {
        auto marker = _newImg(view_, "vivudadar/game_normal/slotmarker");
        marker->setPosition(kSlotX[i], kPlacerY - kMarkerAbove);
        marker->setScale(2, 2);
        marker->setName("balldrop.slot." + std::to_string(i + 1));
        // A tap on a slot's marker is a tap on the placer at that slot.
        marker->addTapListener([weak, x = kSlotX[i]](const engine::TapEvent&) {
            // Markers are separate objects, so the placer's visibility has to be asked for here;
            // with the placer hidden a tap on them places nothing.
            if (auto self = weak.lock(); self && !self->destroyed_ && self->placer_->isVisible()) self->placeAt(x, kPlacerY);
            return true;
        });
        markers_.push_back(marker);
        std::weak_ptr<engine::DisplayObject> weakMarker = marker;
        const std::string id = "marker" + std::to_string(i);
        // Staggers the markers: the first starts blinking after 60 ms, the fifth after 300, so
        // they run as a wave.
        tweens_->timer(60 * static_cast<std::int64_t>(i + 1), whileAlive([weakMarker, id](VivudaDarView& board) {
            // Each marker has its own timer id, so it can stop its own blink without touching the
            // others.
            board.tweens_->timerId(id, kBlinkMs, [weakMarker, id, weak = board.weak_from_this()] {
                auto m = weakMarker.lock();
                auto self = weak.lock();
                if (!m || !self || self->destroyed_) return;
                // Each marker notices the full board at its own next tick, so they vanish one
                // after another within 400 ms of the last bug.
                if (self->bugList_.size() >= self->maxBugs_) {
                    m->setVisible(false);
                    self->tweens_->stopIdTimer(id);
                    return;
                }
                m->setAlpha(m->alpha() < 1 ? 1 : 0.5);
            }, 0);
        }));
    }
    pinArray_ = _newImg(view_, risk ? "vivudadar/game_risk/pin_array_risk" : "vivudadar/game_normal/pin_array");
    pinArray_->setPosition(0, kPinArrayY);
}

void VivudaDarView::createNormalGame() {
    if (destroyed_ || !view_ || view_->isRemoved()) return;
    // The placer comes first because it resets hint_ and sets maxBugs_; the hint is built last and
    // so lies over the pins.
    buildPlacer(false);
    createPrizeLine(false);
    createGameHint();
}

// Places a bug at the slot nearest to the tap, not at the tap itself. It returns false and changes
// nothing when the round has all its bugs, the drop was tapped or the slot is taken.
bool VivudaDarView::placeAt(double x, double y) {
    if (bugList_.size() >= maxBugs_ || dropTapped_) return false;
    // Slots count from 1, kSlotX from 0: index 2 is slot 3 and is read back as kSlotX[2].
    const int slot = static_cast<int>(distanceFrom(x, y, slotPoints(kPlacerY))) + 1;
    if (isPositionBlocked(slot)) return false;
    auto bug = createBug(*view_, kSlotX[slot - 1], kPlacerY, mode_ == Mode::Risk);
    bug->slot = slot;
    bugList_.push_back(bug);
    // Comes after the push, as the hint's text and the drop button go by the list's size.
    updateHint();
    return true;
}

// Leaves the slot for the caller to set; placeAt does so before the bug joins the list.
std::shared_ptr<VivudaDarView::Bug> VivudaDarView::createBug(engine::Group& parent, double x, double y, bool risk) {
    auto bug = std::make_shared<Bug>();
    bug->view = _newGrp(&parent);
    bug->view->setName("balldrop.bug");
    bug->view->setPosition(x, y);
    _newImg(bug->view, risk ? "vivudadar/game_risk/bug_risk_big" : "vivudadar/game_normal/bug_normal_big");
    soundManager->playSFX("vivudadar/sounds/place_ball");
    std::weak_ptr<VivudaDarView> weak = weak_from_this();
    // The bug owns its view and the view its listener, so a strong pointer in the listener would
    // keep all three alive for good.
    std::weak_ptr<Bug> weakBug = bug;
    bug->view->addTouchListener([weak, weakBug](const engine::TouchEvent& event) {
        auto self = weak.lock();
        auto b = weakBug.lock();
        if (self && b && !self->destroyed_ && !self->dropTapped_) self->dragBug(b, event);
        return true;  // swallowed, also once the drop runs
    });
    return bug;
}

void VivudaDarView::dragBug(const std::shared_ptr<Bug>& bug, const engine::TouchEvent& event) {
    const double x = event.x - layoutManager->getCenterX(), y = event.y - layoutManager->getCenterY();
    switch (event.phase) {
    case engine::TouchPhase::Began:
        // Focus ties this touch to the bug, so that moves and the release still reach it when the
        // finger runs ahead; each way out of the drag must give it back.
        engine::input::setFocus(bug->view, event.id);
        bug->dragging = true;
        bug->view->toFront();
        break;
    case engine::TouchPhase::Moved:
        // Moves the picture only. The slot stays as it was, which is what lets a refused release
        // return to it.
        if (bug->dragging) bug->view->setPosition(x, y);
        break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled: {
        // Skips a release whose touch did not begin on this bug, so it neither moves the bug nor
        // plays the sound.
        if (!bug->dragging) break;
        engine::input::setFocus(nullptr, event.id);
        bug->dragging = false;
        const int slot = static_cast<int>(distanceFrom(x, y, slotPoints(placer_ ? placer_->y() : kPlacerY))) + 1;
        // A held slot (its own included) sends the bug back.
        if (!isPositionBlocked(slot)) bug->slot = slot;
        // Snaps to the slot the bug now holds. A bug from slot 2 released nearest to slot 4 goes
        // to kSlotX[3] if 4 is free, otherwise back to kSlotX[1].
        bug->view->setPosition(kSlotX[bug->slot - 1], placer_ ? placer_->y() : kPlacerY);
        soundManager->playSFX("vivudadar/sounds/place_ball");
        break;
    }
    }
}

// Builds the instruction plate, the pulsing arrow and the drop button for the current mode. The
// button exists from the start but stays hidden until updateHint finds all bugs placed.
void VivudaDarView::createGameHint() {
    const bool risk = mode_ == Mode::Risk;
    hint_ = _newGrp(view_);
    hint_->setName("balldrop.hint");
    hint_->setY(kHintY);
    auto plate = _newImg(hint_, risk ? "vivudadar/game_risk_ui/bg_risk_ui" : "vivudadar/game_normal/ui_setbug");
    if (risk) {
        // The bet chooser's plate, smaller: the hint leaves the pins in view.
        plate->setScale(1, 0.5);
        _newImg(hint_, "vivudadar/game_risk_ui/placebug_ui");
        Anim::bounce(hint_);
    }
    // The height takes in the plate's scale, as the risk plate is squeezed to half: a picture 200
    // high gives h 100 and puts the instruction at y -37.5.
    const double w = plate->width(), h = plate->height() * plate->yScale();
    const std::string clickText = risk ? S_("vivudadarevent.click_slots") : Utils::toUpper(S_("vivudadarevent.click_slots"));
    // The instruction keeps a margin below the plate's rim; the count's row
    // sits lower, clear of it.
    Utils::createTextOption(hint_.get(), {.text = clickText, .size = 10, .font = UiManager::getBoldFont(),
                                          .y = -h / 2 + 12.5, .maxWidth = w - kHintTextInset, .maxHeight = 14});
    if (!risk) {
        auto icon = _newImg(hint_, "vivudadar/game_normal/Bug_anim1");
        icon->setPosition(-w / 2 + 24, 6);
        Utils::createTextOption(hint_.get(), {.text = std::to_string(theBallManager->getBalls()), .size = 20,
                                              .font = UiManager::getBoldFont(), .x = -w / 2 + 50, .y = 6});
        // Kept because updateHint rewrites it after each placing; the risk branch makes no such
        // line, hence the null test there.
        hintInfo_ = Utils::createTextOption(
            hint_.get(), {.text = Utils::toUpper(S_("vivudadarevent.place_amount_bug", {{"amount", "3"}})), .size = 10,
                          .font = UiManager::getBoldFont(), .x = 20, .y = 6, .maxWidth = w - 90});
    }
    arrow_ = _newImg(view_, risk ? "vivudadar/game_risk/arrow_up_risk" : "vivudadar/game_normal/arrow_up");
    arrow_->setPosition(0, kPlacerY + 28);
    // The arrow fades to 0.6 in 800 ms and back in another 800, which fills the 1600 ms until the
    // next round. The weak group keeps the callback from holding on to the tweens.
    tweens_->timer(1600, whileAlive([](VivudaDarView& board) {
        std::weak_ptr<TweenGroup> group = board.tweens_;
        board.tweens_->to(board.arrow_, {.alpha = 0.6, .timeMs = 800, .onComplete = [group](engine::DisplayObject& o) {
                                             if (auto g = group.lock()) g->to(o.shared_from_this(), {.alpha = 1, .timeMs = 800});
                                         }});
    }), 0, true);

    std::weak_ptr<VivudaDarView> weak = weak_from_this();
    auto button = TouchGroupButton::create(
        _newImg(risk ? "vivudadar/game_risk/cta_risk" : "vivudadar/game_normal/cta_normal"), [weak] {
            if (auto self = weak.lock()) self->tapDrop();
        });
    dropButton_ = button->view();
    dropButton_->setName("balldrop.drop");
    const std::string dropText = risk ? S_("vivudadarevent.dropem") : Utils::toUpper(S_("vivudadarevent.dropem"));
    Utils::createTextOption(dropButton_.get(), {.text = dropText, .size = 13, .font = UiManager::getBoldFont(),
                                                .shadowColor = risk ? "000000" : "1a2569", .maxWidth = 100});
    // The normal hint lies over the pins, so its button stands below the prize
    // line, above the glyph strip at the board's foot, where no bug falls.
    dropButton_->setPosition(0, risk ? h / 2 + 20 : h / 2 + 77);
    // updateHint is what reveals it, so a drop cannot be tapped with bugs still missing.
    dropButton_->setVisible(false);
    hint_->insert(dropButton_);
}

// Follows each placing: one bug down asks for 2 more, two ask for the last one, three blank the
// line. Once maxBugs_ is reached, which in risk mode is the first bug, it also brings out the drop
// button.
void VivudaDarView::updateHint() {
    const std::size_t placed = bugList_.size();
    if (hintInfo_) {
        if (placed == 1) hintInfo_->setText(Utils::toUpper(S_("vivudadarevent.place_amount_bug", {{"amount", "2"}})));
        else if (placed == 2) hintInfo_->setText(Utils::toUpper(S_("vivudadarevent.place_one_bug")));
        else if (placed >= 3) hintInfo_->setText("");
    }
    if (placed < maxBugs_ || !dropButton_) return;
    dropButton_->setVisible(true);
    // Starts at double size so that the tween below shrinks it into place.
    dropButton_->setScale(2, 2);
    tweens_->to(dropButton_, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = easing::outBack});
    // Turns the arrow from the placer above to the button below.
    if (arrow_) tweens_->to(arrow_, {.rotation = 180, .timeMs = 400});
}

// Shrinks the placer with its bugs and marks the drop as due after a second. That second must
// outlast the 500 ms tweens: the replay's first step measures its offsets from where the bugs
// stand, and bugs still moving would shift their whole paths.
void VivudaDarView::runStartFunction() {
    tweens_->to(placer_, {.y = placer_->y() + 10, .xScale = 0.5, .yScale = 0.5, .timeMs = 500, .easing = easing::outQuad});
    for (const auto& bug : bugList_) {
        const auto& v = bug->view;
        // The placer shrinks to half about x 0, so halving each bug's x keeps it over its slot: 80
        // becomes 40.
        tweens_->to(v, {.x = v->x() / 2, .y = v->y() + 10, .xScale = 0.5, .yScale = 0.5, .timeMs = 500,
                        .easing = easing::outQuad});
    }
    tweens_->timer(1000, whileAlive([](VivudaDarView& board) {
        board.dropDue_ = true;
        board.startDropWhenReady();
    }));
}

void VivudaDarView::tapDrop() {
    // The count test also guarantees the list entries read further down: one in risk mode, three
    // in normal mode.
    if (dropTapped_ || destroyed_ || bugList_.size() < maxBugs_) return;
    // Set before anything else, as it also stops further placing and dragging; the slots sent
    // below are then final.
    dropTapped_ = true;
    // The animation does not wait for the server, so the reply may come before or after its second
    // is over.
    runStartFunction();
    std::weak_ptr<VivudaDarView> weak = weak_from_this();
    auto ok = [weak](const nlohmann::json& reply) {
        if (auto self = weak.lock(); self && !self->destroyed_) self->onPlayReply(reply);
    };
    auto failed = [weak](const nlohmann::json&) {
        // The board closes on a failed play, with a word why; a board already
        // gone leaves the screen alone.
        if (auto self = weak.lock(); self && !self->destroyed_) {
            self->close();
            servicealerts::showRefusedRequest();
        }
    };
    if (mode_ == Mode::Risk) {
        theBallManager->playRiskMode(bugList_[0]->slot, ok, failed);
    } else {
        // The slots go out in placing order, as the list is sorted only when the drop starts: bugs
        // placed at 4, 1 and 3 are sent as 4, 1, 3.
        theBallManager->playNormalMode(bugList_[0]->slot, bugList_[1]->slot, bugList_[2]->slot, ok, failed);
    }
}

void VivudaDarView::onPlayReply(const nlohmann::json& reply) {
    const nlohmann::json& data = engine::json::field(reply, "ballData");
    if (!engine::json::has(data, "paths")) return;
    // Has to be stored before startDropWhenReady, which takes a null here as a reply still
    // outstanding.
    gameData_ = data;
    if (hint_) tweens_->to(hint_, {.alpha = 0, .xScale = 0.5, .yScale = 0.5, .timeMs = 600, .easing = easing::outBack});
    // A reply after 300 ms finds the drop not yet due and leaves the start to the timer; one after
    // 1500 ms starts it here.
    startDropWhenReady();
}
