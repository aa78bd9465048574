/*
 * Builds the oval's points, places the horses on them and keeps their ranks. Progress comes in as
 * a percentage, becomes a point index and goes to the horse, which calls back when it reaches a
 * point. That callback drives the rest: it updates the bonus collector for the own horse, tells
 * the listener, ranks the horses anew and restacks their views. Horses, colours and displays are
 * cleared by a reset for the next game, while destroy ends the track for good.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racetrack.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/bonuscollect.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/calculator.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceplace.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceround.h"
#include "src/view/events-v2/rivozadiravi2/scenario/components/racer-places.h"
#include "utils/kit/Globals.h"

namespace {

// The badge lane, and how much further out the sprite and reward lanes run.
constexpr double kInnerRadius = 37, kSpriteLane = 20, kRewardLane = 13;
constexpr int kAngleStep = 10;
constexpr double kLineSpacing = 10;
constexpr double kBendTopY = -50, kBendBottomY = 54;
// The own place and its win box under the countdown's pistol; the box's
// lines fall between the race list's rows when the list slides over them.
constexpr double kPlaceDisplayY = -6, kRoundDisplayY = 25;

// Adds points on an arc around x = 0, from the first angle down to the bound, which counts if a
// step lands on it: -90 to -170 gives 9 points, -10 to -105 gives 10 and ends at -100. With y
// growing downwards, falling angles run counter-clockwise on the screen, and the heading is 0 at
// the top and nears -90 at the left straight.
void addBend(std::vector<DerbyTrackPoint>& points, double cy, int from, int bound) {
    constexpr double kRadians = 3.14159265358979323846 / 180;
    for (int angle = from; angle >= bound; angle -= kAngleStep) {
        const double c = std::cos(angle * kRadians), s = std::sin(angle * kRadians);
        const auto at = [&](double r) { return std::pair{r * c, cy + r * s}; };
        const auto [x, y] = at(kInnerRadius);
        const auto [x2, y2] = at(kInnerRadius + kSpriteLane);
        const auto [x3, y3] = at(kInnerRadius + kRewardLane);
        points.push_back({x, y, static_cast<int>(points.size()), angle + 90.0, x2, y2, x3, y3});
    }
}

// A straight stops short of its end: its points are spaced by a fraction
// more than the line's length allows.
void addStraight(std::vector<DerbyTrackPoint>& points, double x, double fromY, double toY, double heading,
                 double outward) {
    // For the 104 between the bends n is 10.4 and the spacing 104 / 11.4, about 9.12. last is 11,
    // so the left straight has 12 points from -50 to about 50.4, and the bend takes over from
    // there.
    const double n = DerbyCalculator::calcDistance(x, x, fromY, toY) / kLineSpacing;
    const double dy = (toY - fromY) / (n + 1);
    const int last = static_cast<int>(std::floor(n + 1));
    for (int i = 0; i <= last; ++i) {
        const double y = fromY + i * dy;
        points.push_back({x, y, static_cast<int>(points.size()), heading, x + outward * kSpriteLane, y,
                          x + outward * kRewardLane, y});
    }
}

}  // namespace

// The parts join in running order, 9 + 12 + 17 + 12 + 10 = 60 points, as each point takes the
// vector's size as its index. A bend stops one step before the straight that follows it, whose
// first point is the missing one. The last bend ends one step past the start. The lap's end is 60,
// one past the last index.
DerbyRaceTrack::Path DerbyRaceTrack::buildPath() {
    Path path;
    addBend(path.points, kBendTopY, -90, -170);
    addStraight(path.points, -kInnerRadius, kBendTopY, kBendBottomY, -90, -1);
    addBend(path.points, kBendBottomY, 170, 10);
    addStraight(path.points, kInnerRadius, kBendBottomY, kBendTopY, 90, 1);
    addBend(path.points, kBendTopY, -10, -105);
    path.lapEnds.push_back(static_cast<int>(path.points.size()));
    return path;
}

std::shared_ptr<DerbyRaceTrack> DerbyRaceTrack::init(const DerbySetup& setup, std::function<void()> onPressRaceListBtn) {
    auto track = std::make_shared<DerbyRaceTrack>(Key{}, setup);
    // The track base swallows touches in any case.
    track->base_->setHitTestable(true);
    track->base_->addTouchListener([](const engine::TouchEvent&) { return true; });
    for (const auto& display : {std::static_pointer_cast<engine::DisplayObject>(track->base_),
                                std::static_pointer_cast<engine::DisplayObject>(track->round_->getView())}) {
        display->addTapListener([onPressRaceListBtn](const engine::TapEvent&) {
            if (onPressRaceListBtn) onPressRaceListBtn();
            return true;
        });
    }
    return track;
}

DerbyRaceTrack::DerbyRaceTrack(Key, const DerbySetup& setup)
    : setup_(setup), points_(std::make_shared<std::vector<DerbyTrackPoint>>()), view_(kit::_newGrp()),
      tweens_(TweenGroup::create()) {
    view_->setName("derby.track");
    base_ = kit::_newGrp(view_);
    kit::_newImg(base_, slotrace::asset(setup_, "track/vyk_track_base"));
    kit::_newImg(view_, slotrace::asset(setup_, "track/vyk_track_top"));
    // The collector gets the shared vector while it is still empty. The path is then assigned into
    // that same vector; a new pointer in points_ would leave the collector with the empty one it
    // was given.
    collector_ = std::make_unique<DerbyBonusCollect>(setup_, points_);
    view_->insert(collector_->getView());
    auto path = buildPath();
    *points_ = std::move(path.points);
    lapEnds_ = std::move(path.lapEnds);
    lowerLayer_ = kit::_newGrp(view_);
    upperLayer_ = kit::_newGrp(view_);
    place_ = std::make_unique<DerbyRacePlace>(setup_);
    place_->getView()->setY(kPlaceDisplayY);
    place_->getView()->setVisible(false);
    view_->insert(place_->getView());
    round_ = std::make_unique<DerbyRaceRound>(setup_);
    round_->getView()->setY(kRoundDisplayY);
    round_->show(1);
    view_->insert(round_->getView());
}

// Horses still held elsewhere must not call back into a track that is gone.
DerbyRaceTrack::~DerbyRaceTrack() { destroy(); }

std::optional<std::string> DerbyRaceTrack::getHorseColor(bool isOwnHorse) {
    if (isOwnHorse) return "blue";
    // The pool is empty until the first resetHorseColors, so a reset has to come before the horses
    // are added if they are to get colours from it.
    if (colorPool_.empty()) return std::nullopt;
    auto color = std::move(colorPool_.back());
    colorPool_.pop_back();
    return color;
}

void DerbyRaceTrack::resetHorseColors() {
    colorPool_ = {"pink", "yellow", "purple"};
    auto& random = engine::runtime().random();
    for (std::size_t i = colorPool_.size() - 1; i > 0; --i) {
        std::swap(colorPool_[i], colorPool_[static_cast<std::size_t>(random.integer(0, static_cast<std::int64_t>(i)))]);
    }
}

void DerbyRaceTrack::addRaceHorse(DerbyHorseData& data) {
    if (destroyed_ || horses_.contains(data.id)) return;
    // The track runs MAX_PLAYERS horses: a game that names more racers shows
    // the first that fit, and the player's own whenever it comes.
    const auto others = std::count_if(horses_.begin(), horses_.end(), [](const auto& h) { return !h.second->isOwnHorse(); });
    if (!racerHasPlace(data.ownHorse, static_cast<std::size_t>(others),
                       static_cast<std::size_t>(std::max(setup_.maxPlayers, 1)), "derby: more racers than the track's"))
        return;
    data.color = getHorseColor(data.ownHorse).value_or("default");
    auto horse = DerbyHorse::init(setup_, data, [this](DerbyHorse& reached) { onReachPoint(reached); });
    horse->setMovePoints(points_);
    // Registered before it is placed, because setHorseToPosition finds the horse by its id.
    horses_[data.id] = horse;
    lowerLayer_->insert(horse->getRotationView());
    upperLayer_->insert(horse->getStaticView());
    setHorseToPosition(data.id, data.setPos, false);
    // Once more when the other horses of the game are likely there too.
    tweens_->timer(kSecondLookMs, [this, weak = std::weak_ptr<DerbyHorse>(horse)] {
        // The weak pointer keeps the timer from holding the horse alive. The comparison skips a
        // horse whose id belongs to a new one after a reset.
        const auto again = weak.lock();
        if (again && getRaceHorseById(again->getHorseId()) == again) onReachPoint(*again);
    });
}

std::optional<int> DerbyRaceTrack::pointOf(double percent) const {
    const double count = static_cast<double>(points_->size());
    // With 60 points 50% gives 29, 100% gives 59, and 0% gives -1, which becomes 0. 101% still
    // floors to 59, while 102% gives 60 and so no point. NaN needs its own test: it fails both
    // comparisons, and casting it to int is undefined.
    const double raw = std::floor(count * percent / 100 - 1);
    if (std::isnan(raw) || raw > count - 1) return std::nullopt;
    return raw < 0 ? 0 : static_cast<int>(raw);
}

void DerbyRaceTrack::setHorseToPosition(const std::string& raceHorseId, std::optional<double> percent, bool animation) {
    const auto horse = getRaceHorseById(raceHorseId);
    if (!horse || !percent) return;
    // Beyond the path the horse stays, but still keeps the progress it was given.
    const int beyond = static_cast<int>(points_->size());
    horse->movePos(pointOf(*percent).value_or(beyond), animation, percent);
}

std::shared_ptr<DerbyHorse> DerbyRaceTrack::getRaceHorseById(const std::string& id) const {
    const auto found = horses_.find(id);
    return found == horses_.end() ? nullptr : found->second;
}

int DerbyRaceTrack::getTargetHorsePos(const std::string& id) const {
    const auto horse = getRaceHorseById(id);
    return horse ? horse->getTargetHorsePos() : -1;
}

void DerbyRaceTrack::report(DerbyHorse& horse) {
    if (onHorseUpdate_) onHorseUpdate_(horse);
}

void DerbyRaceTrack::onReachPoint(DerbyHorse& horse) {
    if (destroyed_) return;
    // Held here: a listener may reset the track while it is told.
    const auto self = horse.shared_from_this();
    if (horse.isOwnHorse()) {
        round_->show(1);
        collector_->updateProgress(horse.getCurrentHorsePos());
    }
    report(horse);
    // Collected after the report, so the order starts from what the listener left. The shared
    // pointers keep the horses alive if a later report resets the track.
    std::vector<std::shared_ptr<DerbyHorse>> order;
    for (const auto& [id, each] : horses_) order.push_back(each);
    // Horses on the same point keep the order of their ids.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a->getCurrentHorsePos() > b->getCurrentHorsePos();
    });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        auto& each = *order[i];
        // With A, B and C ranked 1, 2, 3 and now on points 12, 20 and 20, the order is B, C, A and
        // all three are reported. When B is reported as 1, A still holds 1 too: ranks are distinct
        // again only after the loop.
        if (each.getRank() == rank) continue;
        each.setRank(rank);
        // While the own horse stands on point 0 its rank is set and reported, but not shown.
        if (each.isOwnHorse() && each.getCurrentHorsePos() != 0) place_->show(rank);
        report(each);
    }
    // The leader goes to the back first and each later horse behind it, so horses further ahead
    // are drawn over those further behind. The own horse goes to the front of both layers instead.
    for (const auto& each : order) {
        for (const auto& view : {each->getRotationView(), each->getStaticView()}) {
            if (each->isOwnHorse()) {
                view->toFront();
            } else {
                view->toBack();
            }
        }
    }
}

void DerbyRaceTrack::updateAll() {
    // Copied first, because a listener that resets the track would change the map during the loop.
    std::vector<std::shared_ptr<DerbyHorse>> all;
    for (const auto& [id, horse] : horses_) all.push_back(horse);
    for (const auto& horse : all) report(*horse);
}

void DerbyRaceTrack::race() {
    place_->getView()->setVisible(true);
    round_->getView()->setVisible(true);
    collector_->show();
    place_->updateRewardAmount();
}

void DerbyRaceTrack::finish() {
    place_->getView()->setVisible(false);
    round_->getView()->setVisible(false);
}

void DerbyRaceTrack::inView(bool state) {
    // A fade still running is dropped, so two do not pull at the same alpha. Visibility is left
    // alone: a place hidden by finish stays hidden when faded in.
    tweens_->cancel(place_->getView());
    tweens_->to(place_->getView(), {.alpha = state ? 1.0 : 0.0, .timeMs = kInViewFadeMs});
}

void DerbyRaceTrack::destroyHorses() {
    // The map is emptied before the horses are destroyed, so a lookup made meanwhile finds none;
    // the local map keeps them alive until the loop is done.
    auto horses = std::move(horses_);
    horses_.clear();
    for (const auto& [id, horse] : horses) horse->destroy();
}

void DerbyRaceTrack::resetRaceHorses() {
    destroyHorses();
    resetHorseColors();
}

void DerbyRaceTrack::reset() {
    finish();
    resetRaceHorses();
    collector_->reset();
    // finish has already hidden the view; this also drops a pending place switch and forgets the
    // shown place.
    place_->hide();
}

void DerbyRaceTrack::destroy() {
    if (destroyed_) return;
    // Set before the teardown, so onReachPoint ignores a horse that calls back during it, and the
    // destructor's call does nothing after an explicit destroy.
    destroyed_ = true;
    tweens_->cancelAll();
    place_->destroy();
    round_->destroy();
    collector_->destroy();
    resetRaceHorses();
    view_->removeSelf();
}
