/*
 * Builds the five-lap path as one list of numbered points and places cars on it by point index.
 * The constructor stacks the view layers, addRaceCar() hands a car the shared path and a callback,
 * and setCarToPosition() turns a percentage into the point the car is sent to. Cars answer through
 * onReachPoint(), which derives layer, lap and rank from that point and tells the listener of
 * changes. reset() empties the track so that new cars can be added, while destroy() ends it for
 * good.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racetrack.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/calculator.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceplace.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceround.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/racer-places.h"
#include "utils/kit/Globals.h"

namespace {

// One piece of a lap: an arc around (a, b) from angle `from` towards
// `bound` in steps of 10 degrees, or a straight line from (a, b) to (c, d).
struct Piece {
    bool arc;
    double a, b, c, d;  // arc: centre (a, b), radius c; line: (a, b) to (c, d)
    int from = 0, bound = 0;
};

constexpr int kTrackLaps = 5;
constexpr int kAngleStep = 10;
constexpr double kLineSpacing = 10;
// The eighth piece runs on to the finish line on the last lap.
constexpr int kLastLapBound = -105;

// In driving order: arcs around the upper loop (y about -55) and the lower one (y 55), joined by
// two straight lines. Point numbers follow from this order.
const Piece kLap[] = {
    {true, 0, -55, 50, 0, -90, -190},   {true, 0, -55, 52, 0, -200, -210}, {true, 3, -52, 53, 0, -215, -240},
    {false, -23, -7, 20, 8},            {true, 0, 55, 50, 0, -60, 245},    {false, -17, 8, 17, -4},
    {true, -1, -55, 54, 0, 70, 30},     {true, 2, -55, 50, 0, 20, -85},
};

struct BridgeRange {
    int first, last;
};
// Inclusive point indices into the built path, one range per lap. They depend on the pieces, the
// angle step and the line spacing, so a change to any of those needs new ranges here.
constexpr BridgeRange kUnderBridge[] = {{49, 62}, {122, 136}, {196, 211}, {270, 284}, {344, 358}};

constexpr double kPlaceDisplayY = -55;
constexpr double kRoundDisplayY = 55;

// The bound is included when a step lands on it and is never passed: -90 to -190 gives 11 points,
// while -215 to -240 gives -215, -225 and -235. The size is read before the push, so a point
// stores its own index in the whole path.
void addArc(std::vector<SlotRaceTrackPoint>& points, const Piece& piece, int bound) {
    constexpr double kRadians = 3.14159265358979323846 / 180;
    const int step = bound < piece.from ? -kAngleStep : kAngleStep;
    for (int angle = piece.from; step < 0 ? angle >= bound : angle <= bound; angle += step) {
        points.push_back({piece.a + piece.c * std::cos(angle * kRadians), piece.b + piece.c * std::sin(angle * kRadians),
                          static_cast<int>(points.size())});
    }
}

void addLine(std::vector<SlotRaceTrackPoint>& points, const Piece& line) {
    // A distance of 45 gives n = 4.5, steps of 1/5.5 of the line and last = 5: six points, the
    // final one at 5/5.5 of the way, short of the end where the next arc takes over.
    const double n = SlotRaceCalculator::calcDistance(line.a, line.c, line.b, line.d) / kLineSpacing;
    const double dx = (line.c - line.a) / (n + 1), dy = (line.d - line.b) / (n + 1);
    const int last = static_cast<int>(std::floor(n + 1));
    for (int i = 0; i <= last; ++i) {
        points.push_back({line.a + i * dx, line.b + i * dy, static_cast<int>(points.size())});
    }
}

}  // namespace

SlotRaceTrack::Path SlotRaceTrack::buildPath() {
    Path path;
    for (int lap = 1; lap <= kTrackLaps; ++lap) {
        for (const auto& piece : kLap) {
            if (!piece.arc) {
                addLine(path.points, piece);
                continue;
            }
            // The address comparison picks out the final piece of the final lap. Its arc from 20
            // then ends at -100 instead of -80, which makes that lap two points longer.
            const bool finishStretch = lap == kTrackLaps && &piece == &kLap[std::size(kLap) - 1];
            addArc(path.points, piece, finishStretch ? kLastLapBound : piece.bound);
        }
        // A running total, not the length of this lap: laps of 70 points would give 70, 140, 210.
        path.lapEnds.push_back(static_cast<int>(path.points.size()));
    }
    return path;
}

// Neighbouring laps share their boundary and the earlier one wins: with ends 70 and 140, point 70
// is lap 1 and point 71 is lap 2. A point outside all laps counts as lap 1.
int SlotRaceTrack::lapOf(const std::vector<int>& lapEnds, int point) {
    int start = 0;
    for (std::size_t k = 0; k < lapEnds.size(); ++k) {
        if (start <= point && point <= lapEnds[k]) return static_cast<int>(k) + 1;
        start = lapEnds[k];
    }
    return 1;
}

bool SlotRaceTrack::isUnderBridge(int point) {
    return std::any_of(std::begin(kUnderBridge), std::end(kUnderBridge),
                       [point](const BridgeRange& r) { return r.first <= point && point <= r.last; });
}

// make_shared needs a public constructor, and the private Key keeps outside code from calling it,
// so tracks are made here.
std::shared_ptr<SlotRaceTrack> SlotRaceTrack::init(const SlotRaceSetup& setup, std::function<void()> onPressRaceListBtn) {
    auto track = std::make_shared<SlotRaceTrack>(Key{}, setup);
    if (onPressRaceListBtn) {
        for (const auto& display : {track->place_->getView(), track->round_->getView()}) {
            display->addTapListener([onPressRaceListBtn](const engine::TapEvent&) {
                onPressRaceListBtn();
                return true;
            });
        }
    }
    return track;
}

SlotRaceTrack::SlotRaceTrack(Key, const SlotRaceSetup& setup)
    : setup_(setup), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    auto path = buildPath();
    points_ = std::make_shared<const std::vector<SlotRaceTrackPoint>>(std::move(path.points));
    lapEnds_ = std::move(path.lapEnds);
    view_->setName("slotrace.track");
    kit::_newImg(view_, slotrace::asset(setup_, "track/src_track_bg"));
    // Insertion order is drawing order: cars in the lower layer lie between the background and the
    // bridge, those in the upper layer above both.
    lowerLayer_ = kit::_newGrp(view_);
    kit::_newImg(view_, slotrace::asset(setup_, "track/src_bridge"));
    upperLayer_ = kit::_newGrp(view_);
    place_ = std::make_unique<SlotRacePlace>(setup_);
    place_->getView()->setY(kPlaceDisplayY);
    place_->getView()->setVisible(false);
    view_->insert(place_->getView());
    round_ = std::make_unique<SlotRaceRound>(setup_);
    round_->getView()->setY(kRoundDisplayY);
    view_->insert(round_->getView());
}

// Cars still held elsewhere must not call back into a track that is gone.
SlotRaceTrack::~SlotRaceTrack() { destroy(); }

void SlotRaceTrack::addRaceCar(const SlotRaceCarData& data) {
    if (destroyed_ || cars_.contains(data.id)) return;
    // The track ranks as many cars as its place display has places: a game
    // that names more racers shows the first that fit, and the player's own
    // whenever it comes.
    const auto others = std::count_if(cars_.begin(), cars_.end(), [](const auto& c) { return !c.second->isOwnCar(); });
    if (!racerHasPlace(data.ownCar, static_cast<std::size_t>(others), static_cast<std::size_t>(SlotRacePlace::kPlaces),
                       "slot race: more racers than the track's"))
        return;
    auto car = SlotRaceCar::init(setup_, data, [this](SlotRaceCar& reached) { onReachPoint(reached); });
    car->setMovePoints(points_);
    // The car must be in the map before setCarToPosition(), which finds it by id, and must have
    // its points before it is moved.
    cars_[data.id] = car;
    upperLayer_->insert(car->getView());
    setCarToPosition(data.id, data.setPos, false);
    // Once more when the other cars of the game are likely there too.
    tweens_->timer(kSecondLookMs, [this, weak = std::weak_ptr<SlotRaceCar>(car)] {
        // reset() leaves this timer running, so by now the car may be gone or another may have its
        // id; comparing the pointers drops both cases. The bare this relies on destroy()
        // cancelling the timers.
        const auto again = weak.lock();
        if (again && getRaceCarById(again->getCarId()) == again) onReachPoint(*again);
    });
}

std::optional<int> SlotRaceTrack::pointOf(double percent) const {
    const double count = static_cast<double>(points_->size());
    const double raw = std::floor(count * percent / 100 - 1);
    // With 200 points, 50 percent gives 99, 100 gives 199, 0 gives -1 and so point 0, and 101
    // gives 201, which is refused. NaN is caught before the cast to int, which would be undefined
    // for it.
    if (std::isnan(raw) || raw > count - 1) return std::nullopt;
    return raw < 0 ? 0 : static_cast<int>(raw);
}

void SlotRaceTrack::setCarToPosition(const std::string& raceCarId, std::optional<double> percent, bool animation) {
    const auto car = getRaceCarById(raceCarId);
    if (!car || !percent) return;
    if (const auto point = pointOf(*percent)) car->movePos(*point, animation);
}

std::shared_ptr<SlotRaceCar> SlotRaceTrack::getRaceCarById(const std::string& id) const {
    const auto found = cars_.find(id);
    return found == cars_.end() ? nullptr : found->second;
}

int SlotRaceTrack::getTargetCarPos(const std::string& id) const {
    const auto car = getRaceCarById(id);
    return car ? car->getTargetCarPos() : -1;
}

void SlotRaceTrack::report(SlotRaceCar& car) {
    if (onCarUpdate_) onCarUpdate_(car);
}

void SlotRaceTrack::onReachPoint(SlotRaceCar& car) {
    if (destroyed_) return;
    const int point = car.getCurrentCarPos();
    const auto& layer = isUnderBridge(point) ? lowerLayer_ : upperLayer_;
    if (car.getView()->parent() != layer.get()) layer->insert(car.getView());

    const int lap = lapOf(lapEnds_, point);
    // Compared before setRound() overwrites the old lap. A finished car is reported on each call,
    // even when its lap stays the same.
    const bool lapChanged = lap != car.getRound();
    car.setRound(lap);
    if (car.isOwnCar()) round_->show(lap);
    if (lapChanged || car.isFinished()) report(car);

    // Held here: a listener may reset the track while it is told.
    std::vector<std::shared_ptr<SlotRaceCar>> order;
    // Copied only after the report above, so if the listener resets the track there, the list is
    // empty and nothing is ranked.
    for (const auto& [id, each] : cars_) order.push_back(each);
    // Cars on the same point keep the order of their ids.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a->getCurrentCarPos() > b->getCurrentCarPos();
    });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int place = static_cast<int>(i) + 1;
        auto& each = *order[i];
        // Only cars whose place changed are reported: when the third overtakes the second, those
        // two are told and the leader is not.
        if (each.getRank() == place) continue;
        each.setRank(place);
        // A car still on point 0 has not started, and its place there may come from nothing but
        // the order of ids.
        if (each.isOwnCar() && each.getCurrentCarPos() != 0) place_->show(place);
        report(each);
    }
    // Going from first to last, each toBack() slides a car beneath those ahead of it, so within a
    // layer the better placed car lies on top and the player's own above all others.
    for (const auto& each : order) {
        if (each->isOwnCar()) {
            each->getView()->toFront();
        } else {
            each->getView()->toBack();
        }
    }
}

void SlotRaceTrack::updateAll() {
    // Copied first because a listener that resets the track would empty cars_ under the loop.
    std::vector<std::shared_ptr<SlotRaceCar>> all;
    for (const auto& [id, car] : cars_) all.push_back(car);
    for (const auto& car : all) report(*car);
}

void SlotRaceTrack::race() {
    place_->getView()->setVisible(true);
    round_->getView()->setVisible(true);
}

void SlotRaceTrack::finish() {
    place_->getView()->setVisible(false);
    round_->getView()->setVisible(false);
}

void SlotRaceTrack::resetRaceCars() {
    // The cars are taken out before they are destroyed, so a lookup made meanwhile finds none.
    // clear() is needed because a moved-from map has no specified content.
    auto cars = std::move(cars_);
    cars_.clear();
    for (const auto& [id, car] : cars) car->destroy();
}

// The path, the views and the listener stay, so addRaceCar() works again afterwards.
void SlotRaceTrack::reset() {
    finish();
    resetRaceCars();
    place_->hide();
}

void SlotRaceTrack::destroy() {
    if (destroyed_) return;
    // Set first, so that onReachPoint() and addRaceCar() do nothing during the teardown, and the
    // destructor's call after an explicit destroy() returns at once.
    destroyed_ = true;
    tweens_->cancelAll();
    place_->destroy();
    round_->destroy();
    resetRaceCars();
    view_->removeSelf();
}
