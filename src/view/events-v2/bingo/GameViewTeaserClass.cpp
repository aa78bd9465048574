/*
 * Shows the bingo event in the game view, as a full panel with a progress bar, a ball counter and
 * a tank, and as a small flag that signals news while the panel is not active. The panel builds
 * its display once its pictures are there, then listens to the manager, and each update refreshes
 * counter, bar and tank. The tank has two states: collected balls dropping to its floor or, once a
 * game can start, a drum of tumbling balls moved by a frame listener. Both states share
 * currentBallsInTank_, so a ball counts as new just once. Panel and flag each remove their manager
 * listener in destroy(), or at the latest in the destructor.
 */
#include "src/view/events-v2/bingo/GameViewTeaserClass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "utils/bezier.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr const char* kSource = "bingo";
constexpr double kTankScale = 0.7;
constexpr double kBarY = 12;

std::string packFolder() { return "bingo" + bingoManager->getTheme(); }

std::string ballKey(int colour, int copy) { return "tank_ball" + std::to_string(colour) + "_" + std::to_string(copy); }

// Nothing counts as startable before the record is there: 0 of 0 balls
// would otherwise show the drum and the call to play.
bool startable() { return bingoManager->hasData() && bingoManager->isStartPossible(); }

// x and y have separate radii, neither above 53, so the squares add up to at most 53 * 53 and the
// point stays inside a circle of radius 53.
std::pair<double, double> insidePoint() {
    const double a = static_cast<double>(kit::_random(0, 360));
    const double r1 = static_cast<double>(kit::_random(0, 53)), r2 = static_cast<double>(kit::_random(0, 53));
    return {std::cos(a) * r1, std::sin(a) * r2};
}

// A point exactly on the circle of kCircleRad; newPath() bends its curves towards it.
std::pair<double, double> rimPoint() {
    const double b = static_cast<double>(kit::_random(0, 360));
    return {std::cos(b) * BingoGameViewTeaser::kCircleRad, std::sin(b) * BingoGameViewTeaser::kCircleRad};
}

}  // namespace

BingoGameViewTeaser::BingoGameViewTeaser(std::string teaserSlug, GameViewFrameClass* frame)
    : GameViewBaseClass(std::move(teaserSlug), frame), tag_("bingoGameViewTeaser" + newInstanceTag()) {}

// For a teaser dropped without destroy(), which otherwise has cleared both marks. The manager may
// be gone by now, hence the exists() test.
BingoGameViewTeaser::~BingoGameViewTeaser() {
    if (frameListener_) engine::runtime().removeFrameListener(frameListener_);
    if (listening_ && bingoManager.exists()) bingoManager->removeUpdateListener(tag_);
}

void BingoGameViewTeaser::loadAssets() {
    if (!ingameFolderIsSafe("bingo teaser")) return;
    auto list = BulkImageList::create();
    addIngame(*list, "logo", logoFile());
    addIngame(*list, "bar_fill", "bar_fill.png").cache = false;
    addIngame(*list, "bar_mask", "bar_mask.png").isMask = true;
    addIngame(*list, "bg_count", "bg_count.png");
    addIngame(*list, "icon_bg_count", "icon_bg_count.png");
    addIngame(*list, "btn_info", "btn_info.png");
    addIngame(*list, "illu_tank", "illu_tank.png").cache = false;
    addIngame(*list, "illu_tank_glow", "illu_tank_glow.png").cache = false;
    addIngame(*list, "bg_amount", "bg_amount.png").cache = false;
    for (int colour = 1; colour <= 5; ++colour) {
        for (int copy = 1; copy <= 4; ++copy) {
            // The four copies of a colour share one file but need a key each: every ball in the
            // drum is a display object of its own, 5 * 4 = 20 in all.
            addIngame(*list, ballKey(colour, copy), "tank_ball_" + std::to_string(colour) + imageSuffix() + ".png");
        }
    }
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

void BingoGameViewTeaser::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    if (!content()) return;
    content()->setName("gameview.bingo." + slug);
    auto logoAndInfo = addLogoAndInfo(list, content(), -104);
    logoAndInfo.logo->setName("bingo.teaser.logo");
    // At the logo's right end, between its word and its rim.
    logoAndInfo.info->view()->setPosition(33, -104);

    // The task box and the masked bar under it.
    auto plate = kit::_newGrp(content());
    plate->setY(110);
    auto box = placePicture(list, "bg_count", *plate);
    // The task takes up to three lines above the bar rather than lines shrunk out of reading.
    kit::Utils::createTextOption(plate.get(), {.text = kit::S_("bingoevent.play_collect"), .size = 9,
                                               .font = UiBlockers::getBoldFont(), .color = "FFFFFF", .y = -12,
                                               .maxHeight = 26, .maxAreaWidth = box->width() - 12});
    // The fill has its own group because the mask is laid on that group. The ball at the bar's end
    // goes on the plate instead and is not cut off.
    auto bar = kit::_newGrp(plate);
    bar->setY(kBarY);
    if (auto* fill = list.find("bar_fill"); fill && fill->group) {
        fill_ = fill->group;
        bar->insert(fill_);
        // One full width to the left leaves the bar empty, so the first moveBar() slides the fill
        // in from there.
        fill_->setX(-fill_->width());
    }
    maskFromList(list, "bar_mask", *bar, 0, 0, "bingo teaser");
    // The ball caps the bar's left end (no stub of the bar left of it),
    // kept inside the plate.
    placePicture(list, "icon_bg_count", *plate)->setPosition(-(fill_ ? fill_->width() : 0) / 2 + 7, kBarY);

    // The tank, its glow, the tank group with its two layers, and the counter under it.
    auto area = kit::_newGrp(content());
    area->setName("bingo.teaser.tank");
    area->setY(-10);
    placePicture(list, "illu_tank", *area);
    glow_ = placePicture(list, "illu_tank_glow", *area);
    glow_->setVisible(false);
    tank_ = kit::_newGrp(area);
    // Positions inside the tank shrink with it: 53 units there are about 37 outside.
    tank_->setScale(kTankScale, kTankScale);
    // Two layers for the two states; refreshBalls() shows one and hides the other.
    drumLayer_ = kit::_newGrp(tank_);
    restLayer_ = kit::_newGrp(tank_);
    // The pictures are just collected here; rollEfect() puts them into the drum. A picture that
    // did not load is left out, and the drum then has fewer balls.
    tankBalls_.clear();
    for (int colour = 1; colour <= 5; ++colour) {
        for (int copy = 1; copy <= 4; ++copy) {
            auto* ball = list.find(ballKey(colour, copy));
            if (ball && ball->group) tankBalls_.push_back(ball->group);
        }
    }
    auto counterBox = kit::_newGrp(area);
    counterBox->setY(70);
    placePicture(list, "bg_amount", *counterBox);
    counter_ = kit::Utils::createTextOption(counterBox.get(), {.text = counterText(), .size = 14,
                                                              .font = UiBlockers::getBoldFont(), .color = "FFFFFF"});
    area->setHitTestable(true);
    area->addTapListener([](const engine::TapEvent&) {
        bingoManager->showGame();
        return true;
    });

    moveBar();
    std::weak_ptr<Teaser> weak = weak_from_this();
    bingoManager->addUpdateListener(tag_, [weak] {
        // The manager may call after the teaser is gone; the cast of an empty pointer stays empty
        // and the update is skipped.
        auto self = std::static_pointer_cast<BingoGameViewTeaser>(weak.lock());
        if (self) self->update();
    });
    listening_ = true;
    // Balls collected before the panel opened still drop into the tank, but without sound.
    refreshBalls(false);
}

std::string BingoGameViewTeaser::counterText() const {
    return std::to_string(bingoManager->getBallsCount()) + "/" + std::to_string(bingoManager->getMaxBalls());
}

void BingoGameViewTeaser::moveBar() {
    if (!fill_) return;
    // Progress outside 0 to 1 would push the fill past the ends of its bar.
    const double p = std::clamp(bingoManager->getProgress(), 0.0, 1.0);
    tweenGroup()->to(fill_, {.x = fillX(fill_->width(), p)});
    kit::Anim::flash(fill_, 0.4);
}

void BingoGameViewTeaser::update() {
    if (isDestroyed() || !content()) return;
    if (counter_) counter_->setText(counterText());
    moveBar();
    refreshBalls(true);
}

void BingoGameViewTeaser::refreshBalls(bool playSounds) {
    if (!tank_) return;
    if (bingoManager->getBallsCount() == 0) currentBallsInTank_ = 0;
    if (startable()) {
        rollEfect(playSounds);
        // The resting balls go away when the drum takes over. The new, hidden layer lets a later
        // filling start from an empty tank.
        restLayer_->removeSelf();
        restLayer_ = kit::_newGrp(tank_);
        restLayer_->setVisible(false);
        glow_->setVisible(true);
        return;
    }
    createTankBalls(playSounds);
    // Hidden, not taken apart: the balls and the frame listener stay, and rollEfect() just shows
    // the layer again.
    drumLayer_->setVisible(false);
    glow_->setVisible(false);
}

void BingoGameViewTeaser::playBallSound(std::int64_t atMs) {
    const std::string name = packFolder() + "/sounds/ball0" + std::to_string(kit::_random(1, 5));
    tweenGroup()->timer(atMs, [name] { soundManager->playSFX(name); });
}

// Drops just the balls that came since the last call. With 4 known and a count of 7, three fall,
// starting at 100, 200 and 300 ms and sounding 75 ms after each start. A count that went down
// gives a negative number, and the loop does not run.
void BingoGameViewTeaser::createTankBalls(bool playSounds) {
    const int count = bingoManager->getBallsCount();
    const int fresh = count - currentBallsInTank_;
    // The full count is noted even when kMostDropped cuts the drop short, so the balls left out do
    // not fall at a later update.
    currentBallsInTank_ = count;
    restLayer_->setVisible(true);
    for (int i = 1; i <= std::min(fresh, kMostDropped); ++i) {
        auto ball = kit::_newImg(restLayer_, packFolder() + "/tank-ball-" + std::to_string(kit::_random(1, 5)));
        ball->setPosition(static_cast<double>(kit::_random(-20, 20)), static_cast<double>(kit::_random(-44, -40)));
        ball->setScale(0, 0);
        tweenGroup()->to(ball, {.y = static_cast<double>(kit::_random(40, 44)), .xScale = 1, .yScale = 1,
                                .timeMs = 600, .delayMs = 100 * i, .easing = engine::easing::outBounce});
        if (playSounds) playBallSound(100 * i + 75);
    }
}

// Sounds are played for new balls on each call that asks for them; the drum itself is built on the
// first call alone.
void BingoGameViewTeaser::rollEfect(bool playSounds) {
    drumLayer_->setVisible(true);
    const int count = bingoManager->getBallsCount();
    const int fresh = count - currentBallsInTank_;
    currentBallsInTank_ = count;
    if (playSounds) {
        for (int i = 1; i <= std::min(fresh, kMostDropped); ++i) playBallSound(100 * i);
    }
    // Building again would add a second call to play and a second frame listener, which would move
    // the balls at double speed.
    if (isRollEffectShow_) return;
    isRollEffectShow_ = true;
    auto call = kit::Utils::createGlowTextOption({.text = kit::S_("bingoevent.play_now"), .size = 16,
                                                  .font = UiBlockers::getBoldFont(), .color = {"FFFFFF"}, .maxWidth = 120},
                                                 // A dark glow: the call stays readable over the light tank and its balls.
                                                 "FFFFFF", "4A1070", 8, 6, 0.9);
    call->group()->setName("bingo.teaser.playNow");
    // The balls get a group of their own under the plate and the text. toFront() in gameLoop()
    // then reorders them within that group and cannot lift one over the words.
    auto balls = kit::_newGrp(drumLayer_);
    // The balls tumble right through the middle of the drum: a dark plate keeps the call legible over them.
    auto plate = engine::RoundedRect::create(drumLayer_.get(), call->group()->x(), call->group()->y(),
                                             call->group()->width() + 14, call->group()->height() + 6, 6);
    plate->setFillColor(0.29, 0.06, 0.44);
    plate->setAlpha(0.8);
    drumLayer_->insert(call->group());
    for (const auto& picture : tankBalls_) {
        DrumBall ball;
        ball.view = picture;
        balls->insert(picture);
        picture->setRotation(static_cast<double>(kit::_random(0, 360)));
        const auto start = insidePoint();
        // Start and end are the same point, so the first path swings out towards the rim and comes
        // back.
        newPath(ball, 2, 4, start, start);
        // A random place on the path keeps the balls from moving in step; the bound keeps the
        // index inside the path.
        ball.at = std::min<std::size_t>(static_cast<std::size_t>(kit::_random(1, 30)), ball.path.size() - 1);
        picture->setPosition(ball.path[ball.at].first, ball.path[ball.at].second);
        picture->setAlpha(0);
        tweenGroup()->to(picture, {.alpha = 1, .timeMs = kit::_random(600, 1000)});
        coinList_.push_back(std::move(ball));
    }
    frameListener_ =
        engine::runtime().addFrameListener(std::weak_ptr<const void>(alive_), [this](const auto&) { gameLoop(); });
}

// Cuts a curve into points that gameLoop() walks one per frame, so a larger step means fewer
// points and a faster ball: 4/320 gives about 80 points, 8/230 gives 29.
void BingoGameViewTeaser::newPath(DrumBall& ball, int stepFrom, int stepTo, std::pair<double, double> from,
                                  std::pair<double, double> to) {
    const auto rim = rimPoint();
    const auto curve = bezier::curve({from.first, rim.first, to.first}, {from.second, rim.second, to.second});
    const double step = static_cast<double>(kit::_random(stepFrom, stepTo)) / static_cast<double>(kit::_random(230, 320));
    ball.path.clear();
    // t stops short of 1, so the target itself is not in the path. That leaves no jump, as the
    // next path starts where the ball really stands. The point for t = 0 is always there, so a
    // path is never empty.
    for (double t = 0; t < 1; t += step) {
        const auto p = curve(t);
        ball.path.emplace_back(p.x, p.y);
    }
}

void BingoGameViewTeaser::gameLoop() {
    if (isDestroyed() || coinList_.size() <= 1) return;
    for (auto& ball : coinList_) {
        if (ball.at + 1 >= ball.path.size()) {
            ball.view->setRotation(0);
            // About two times in ten the ball moves in front of the others, which keeps changing
            // their depth.
            if (kit::_random(1, 10) <= 2) ball.view->toFront();
            newPath(ball, 4, 8, {ball.view->x(), ball.view->y()}, insidePoint());
            // Point 0 is where the ball already stands, and starting there would hold it still for
            // a frame. The remainder falls back to 0 should the path have a single point.
            ball.at = 1 % ball.path.size();
        } else {
            ++ball.at;
        }
        ball.view->setPosition(ball.path[ball.at].first, ball.path[ball.at].second);
    }
}

std::pair<double, double> BingoGameViewTeaser::drumBallPosition(std::size_t i) const {
    if (i >= coinList_.size()) return {0, 0};
    return {coinList_[i].view->x(), coinList_[i].view->y()};
}

std::size_t BingoGameViewTeaser::restingBalls() const { return restLayer_ ? restLayer_->numChildren() : 0; }
// Visibility alone is not enough: the layer is visible from its creation, before any drum has been
// built in it.
bool BingoGameViewTeaser::drumShown() const { return drumLayer_ && drumLayer_->isVisible() && isRollEffectShow_; }
bool BingoGameViewTeaser::glowShown() const { return glow_ && glow_->isVisible(); }

// Both listeners go before the base class takes down the display they work on. The cleared marks
// keep the destructor from removing them again.
void BingoGameViewTeaser::destroy() {
    if (frameListener_) engine::runtime().removeFrameListener(frameListener_);
    frameListener_ = {};
    if (listening_) bingoManager->removeUpdateListener(tag_);
    listening_ = false;
    GameViewBaseClass::destroy();
}

// --- The flag ---------------------------------------------------------------------------------

BingoGameViewMiniTeaser::BingoGameViewMiniTeaser(std::string teaserSlug)
    : GameViewMiniBaseClass(std::move(teaserSlug)), tag_("bingoGameViewMiniTeaser" + newInstanceTag()) {}

BingoGameViewMiniTeaser::~BingoGameViewMiniTeaser() {
    if (listening_ && bingoManager.exists()) bingoManager->removeUpdateListener(tag_);
}

void BingoGameViewMiniTeaser::onAssetsComplete(BulkImageList& list) {
    GameViewMiniBaseClass::onAssetsComplete(list);
    // A second completed load must not register the listener twice or move the noted count.
    if (listening_) return;
    // Balls that were there before the flag appeared are not news; update() compares against this
    // count.
    noted_ = bingoManager->getBallsCount();
    std::weak_ptr<Teaser> weak = weak_from_this();
    bingoManager->addUpdateListener(tag_, [weak] {
        auto self = std::static_pointer_cast<BingoGameViewMiniTeaser>(weak.lock());
        if (self) self->update();
    });
    listening_ = true;
}

void BingoGameViewMiniTeaser::update() {
    // While the full panel is shown its news are seen: nothing is noted.
    if (isDestroyed() || isActive()) return;
    const int count = bingoManager->getBallsCount();
    // Updates that leave the number of balls alone raise nothing. Any difference counts, so a drop
    // in the number flags too.
    if (count == noted_) return;
    noted_ = count;
    // The badge says that there is news, not how many balls came: it shows 1 for three new balls
    // as well.
    if (badge()) badge()->setCount(1);
    if (bg()) kit::Anim::flash(bg(), 0.4);
    ++flashes_;
}

void BingoGameViewMiniTeaser::destroy() {
    if (listening_) bingoManager->removeUpdateListener(tag_);
    listening_ = false;
    GameViewMiniBaseClass::destroy();
}

// Panel and flag are registered under the same source name and told apart by their kind.
void registerBingoTeasers(TeaserClassRegistry& teasers) {
    teasers.addGameView(kSource, [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<BingoGameViewTeaser>(slug, &frame);
    });
    teasers.add(kSource, TeaserKind::GameViewMini,
                [](const std::string& slug) { return std::make_shared<BingoGameViewMiniTeaser>(slug); });
}
