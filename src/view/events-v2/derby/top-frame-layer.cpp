/*
 * Draws the race band at the top of the screen and animates it. create builds the view with empty
 * lanes; after that either startMatch lets riders join one by one and counts down, or
 * addPlayersInstant sets them down where they already are, and update moves the horses to the
 * team's latest progress. Riders are found through riders_, which maps a user id to a lane number
 * counted from 1. Delayed work hangs on alive_ or tweens_, and destroy ends both before the lanes
 * go.
 */
#include "src/view/events-v2/derby/top-frame-layer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Sprite.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/channelrace/racePlayerPanel.h"
#include "src/view/events-v2/derby/derby-style.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TextVariants.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::horse {

namespace {

// Indexed by lane, front lane first, so kLanes must not exceed the number of colours here.
constexpr const char* kColours[] = {"blue", "pink", "purple", "yellow"};
constexpr double kLaneGap = 10, kFrontLaneY = 20, kTagX = -40, kRiseFrom = 15, kHintX = 58, kHintY = 20;
constexpr double kFloorY = 32, kPanelInset = 4, kPanelY = -18, kTrackX = -24, kOfferY = 18;
// Counts bytes, not characters; shortName takes care not to split a character.
constexpr std::size_t kNameBytes = 6;
// Each lane further back is set back by more than a horse's width (26), so
// the horses wait side by side at the start instead of on each other, and a
// tag (15 high, its right end 22 left of its start line) stands clear of the
// horses of the lanes beside it. The lettering stands above the finish, in the
// corner the staggered lanes leave free, so no horse or hedge runs through it.
constexpr double kLaneSetBack = 28, kLetteringX = 30, kLetteringY = -29;
// Inside a rider's tag (36 wide): the avatar in its frame (15 wide) at the
// left end, the name starting right of the frame and shrunk to end inside the tag.
constexpr double kTagAvatarX = -12, kTagNameLeft = -4, kTagNameWidth = 21;
// The achievements button stands under the back button the frame takes over,
// low in the band (its medal ends 6 above the band's foot), so a clear gap
// parts the two buttons.
constexpr double kBackX = 26, kAchievementsY = 20;
// The label on the lower half of the medal (28 high, 36 wide), clear of its rim.
constexpr double kAchievementsLabelY = 5, kAchievementsLabelWidth = 28;
constexpr double kHorseScale = 0.6;
// The bubble is 110 wide; its words keep clear of its rounded ends.
constexpr double kBubbleX = 76, kBubbleTextWidth = 86;

std::string gamePicture(const std::string& name) { return packPicture("game/" + name); }

std::shared_ptr<engine::DisplayObject> picture(engine::Group& parent, const std::string& name) {
    return kit::_newImg(&parent, gamePicture(name));
}

// The user id may be stored as text or as a whole number; both become text to match the keys of
// the team's stats. With anything else the result is empty, and the player is then treated like
// the other riders.
std::string ownId() {
    const auto& id = dataManager->userField("userId");
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return std::to_string(id.get<std::int64_t>());
    return {};
}

SlotRaceSetup avatarSetup() {
    SlotRaceSetup setup;
    setup.assetPack = packPicture("");
    // The setup takes the pack's path without its last character. pop_back on an empty string is
    // undefined, hence the check.
    if (!setup.assetPack.empty()) setup.assetPack.pop_back();
    return setup;
}

}  // namespace

// Names of up to 6 bytes stay whole, longer ones are cut and get three dots: "Roberto" becomes
// "Robert...". In UTF-8 a cut may fall inside a character: "Annalü" has 7 bytes with the ü in the
// last two, so the cut steps back from 6 to 5 and gives "Annal...".
std::string shortName(const std::string& name) {
    if (name.size() <= kNameBytes) return name;
    std::size_t cut = kNameBytes;
    // Back to the start of the character the cut falls in.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut) + "...";
}

// destroy returns at once when there is no view, so it does not matter whether the owner has
// called it already.
TopFrameLayer::~TopFrameLayer() { destroy(); }

std::shared_ptr<engine::DisplayObject> TopFrameLayer::create() {
    destroy();
    // A new token for this build. Timer and tween callbacks hold it weakly and stop when it has
    // expired, so work left over from an earlier build cannot touch the new lanes.
    alive_ = std::make_shared<int>(0);
    nextLane_ = 1;
    riders_.clear();
    colours_.clear();
    placed_.clear();
    lightsRuns_ = 0;
    view_ = kit::_newGrp();
    engine::screenkinds::tag(view_, "view-module", kModule);
    view_->setName("horse-race.frame");
    tweens_ = TweenGroup::create();
    auto bg = picture(*view_, "bg");
    kit::Utils::stopPropagation(*bg);
    // The band runs across the whole visible width, whatever the screen's shape.
    if (bg->width() > 0) bg->setXScale(engine::displayMetrics().actualContentWidth / bg->width());
    TopBarLink* bar = barLinks->initedMainBar();
    // Without a bar the height counts as 0 and no back button is borrowed; the band is built all
    // the same.
    const double barHeight = bar ? bar->getTopBarHeight() : 0;
    // Half the background less half the bar below the bar's centre; the
    // bar's group has its origin at the bar's top left.
    const auto& m = engine::displayMetrics();
    const double halfWidth = m.actualContentWidth / 2;
    // The bar's height cancels out here, so the band's top edge lies at y 0. With a background 100
    // high and a bar 40 high this is 20 + 50 - 20 = 50.
    view_->setPosition(m.screenOriginX + halfWidth, barHeight / 2 + bg->height() / 2 - barHeight / 2);
    if (bar) {
        if (auto back = bar->getBackbuttonComponentView(true)) {
            // The position is in the band's own coordinates, whose origin is the band's centre.
            // With the same 100 and 40 it gives y -30, which is 20 on screen, the bar's middle.
            back->setPosition(-halfWidth + kBackX, -bg->height() / 2 + barHeight / 2);
            view_->insert(back);
            // Remembered so that destroy gives the button back to the bar.
            backButtonLent_ = true;
        }
    }
    // Has to come before the offer button below, which takes its x from the panelX_ set in here.
    buildPanel(*view_);
    auto achievements = kit::_newGrp();
    picture(*achievements, "btn_achievements");
    kit::Utils::createTextOption(achievements.get(), {.text = kit::Utils::toUpper(kit::S_("derbyevent.achievements")),
                                                      .size = 6, .font = UiBlockers::getBoldFont(),
                                                      .color = std::string("ffffff"), .y = kAchievementsLabelY,
                                                      .shadowColor = std::string("000000"),
                                                      // A full unit's drop reads as a second line at this size.
                                                      .shadowSizeX = 0.5, .shadowSizeY = 0.5,
                                                      .maxWidth = kAchievementsLabelWidth});
    auto achievementsButton = kit::TouchGroupButton::create(achievements, [] {
        if (auto* service = linkedDerbyService()) service->showAchievements();
    });
    achievementsButton->view()->setName("horse-race.frame.achievements");
    achievementsButton->view()->setPosition(-halfWidth + kBackX, kAchievementsY);
    view_->insert(achievementsButton->view());
    track_ = kit::_newGrp(view_.get());
    track_->setX(kTrackX);
    picture(*track_, "loka_" + localizationManager->getLocaleShort())->setPosition(kLetteringX, kLetteringY);
    lanes_.clear();
    // The lanes get their full number here and must not be resized while the view stands: tween
    // callbacks keep plain pointers to them.
    lanes_.resize(kLanes);
    // The back lanes first, so each nearer lane is drawn over the one behind.
    for (int index = kLanes - 1; index >= 0; --index) buildLane(index);
    hintHolder_ = kit::_newGrp(view_.get());
    hintHolder_->setPosition(kHintX, kHintY);
    floor_ = kit::_newGrp(view_.get());
    floor_->setY(kFloorY);
    picture(*floor_, "middle");
    picture(*floor_, "lights_full");
    lights1_ = picture(*floor_, "lights_01");
    lights2_ = picture(*floor_, "lights_02");
    lights1_->setVisible(false);
    lights2_->setVisible(false);
    startLights();
    // The medal stands on the floor's left end as the offer button does on its
    // right end, in front of the lights rather than half under them.
    achievementsButton->view()->toFront();
    auto offer = kit::TouchGroupButton::create(kit::_newImg(gamePicture("offer_" + localizationManager->getLocaleShort())), [] {
        const auto slug = eventManager->getEventParam("derby_offer_slug");
        teaserManager->touchOnTeaserSimple("offer", slug.is_string() ? slug.get<std::string>() : std::string());
    });
    offer->view()->setName("horse-race.frame.offer");
    offer->view()->setPosition(panelX_, kOfferY);
    view_->insert(offer->view());
    // Held weakly so that the repeating timer does not keep the button alive after the view is
    // gone.
    std::weak_ptr<engine::DisplayObject> offerView = offer->view();
    const auto attention = [offerView] {
        if (auto o = offerView.lock()) {
            kit::Anim::flash(o, 0.5);
            kit::Anim::bounce(o);
        }
    };
    attention();
    // The same flash and bounce that has just run once by hand comes back at this interval.
    tweens_->timer(kOfferEveryMs, attention, 0);
    showHintHorse(kit::S_("derbyevent.gettingready"));
    return view_;
}

void TopFrameLayer::buildPanel(engine::Group& parent) {
    const auto& m = engine::displayMetrics();
    panel_ = std::make_unique<RacePlayerPanel>(
        parent, RacePlayerPanel::Look{.background = gamePicture("ui/player_bg"),
                                      .levelFill = gamePicture("ui/lvlbar_fill"),
                                      .levelMask = "assets/masks/derbyevent/lvlbar_fill.png",
                                      .levelMaskScale = 0.25,
                                      .avatarSize = 28,
                                      .avatarScale = 0.6,
                                      .avatarMaskScale = 0.2,
                                      .frameScale = 0.5,
                                      .walletWidth = 47,
                                      .listenerKey = kListenerKey});
    auto& view = *panel_->view();
    view.setName("horse-race.frame.panel");
    const double width = view.width();
    // Sets the panel against the right edge, kPanelInset short of it. On a width of 480 a panel
    // 100 wide gets 240 - 50 - 4 = 186.
    panelX_ = m.actualContentWidth / 2 - width / 2 - kPanelInset;
    view.setPosition(panelX_, kPanelY);
}

// Builds one lane without a rider: the hedge shows at once, while horse and tag stay hidden until
// onStart. Index 0 is the front lane, and the ones behind go up and to the left: index 2 stands at
// x -56, y 0.
void TopFrameLayer::buildLane(int index) {
    Lane& lane = lanes_[index];
    lane.colour = kColours[index];
    lane.group = kit::_newGrp(track_.get());
    lane.baseY = kFrontLaneY - index * kLaneGap;
    lane.group->setPosition(-index * kLaneSetBack, lane.baseY);
    lane.hedge = picture(*lane.group, "row_" + std::to_string(kLanes - index));
    // The hedge's width is the length of the course; start line, progress and tag are worked out
    // from it.
    lane.width = lane.hedge->width();
    // Four frames of 44 x 33 stacked in one column make the sheet 4 * 33 = 132 high. If the sheet
    // cannot be had, the lane goes without a horse, which is why later code tests lane.horse.
    auto sheet = assetManager->getImageSheet(gamePicture("horse-run-" + lane.colour),
                                             {.frameWidth = 44, .frameHeight = 33, .numFrames = 4,
                                              .sheetContentSize = engine::Size{44, 132}});
    if (sheet) {
        lane.horse = engine::Sprite::create(lane.group.get(), sheet,
                                            {{.name = "idle", .start = 1, .count = 1, .timeMs = 1000},
                                             {.name = "run", .start = 1, .count = 4, .timeMs = 500}});
    }
    if (lane.horse) {
        // Smaller than its frames, so the back lanes stay inside the band.
        lane.horse->setScale(kHorseScale, kHorseScale);
        lane.horse->setVisible(false);
        // Anchored at the hooves, so y 0 stands on the lane's line and a tilt turns the horse
        // about its feet.
        lane.horse->setAnchor(0.5, 1);
        lane.horse->setX(-lane.width / 2 + 1);
    }
    lane.tag = kit::_newGrp(lane.group.get());
    lane.tag->setX(-lane.width / 2 + kTagX);
    lane.tag->setVisible(false);
    picture(*lane.tag, "player_" + lane.colour);
}

// Puts a rider in the next free lane, starting from the front. Nothing happens when the lanes are
// full, the id is empty or the rider already has a lane. With autoUpdate the horse is set at its
// present progress at once; without it the horse rises at the start line.
void TopFrameLayer::addPlayer(const UserStat& stat, bool autoUpdate) {
    if (!view_ || nextLane_ > kLanes || stat.id.empty() || riders_.count(stat.id)) return;
    Lane& lane = lanes_[nextLane_ - 1];
    // Stores the lane number from 1, so readers subtract 1 to index lanes_.
    riders_[stat.id] = nextLane_;
    colours_[stat.id] = lane.colour;
    lane.tag->setName("horse-race.rider." + stat.id);
    // A rider without avatar data still gets a tag, filled with the default values.
    const AvatarData avatar = stat.avatarData.value_or(AvatarData{});
    // The avatar in its frame at the tag's left end, the name beside it.
    if (auto image = slotrace::addAvatar(*lane.tag, avatarSetup(), avatar.avatarUrl, 24, "", "derby rider",
                                         {.scale = 0.52, .resourceMask = "assets/masks/player_img_mask.png",
                                          .maskScale = 0.2})) {
        image->getDisplayGroup()->setX(kTagAvatarX);
    }
    auto frame = kit::_newImg(lane.tag, "league/frame_ranking_" + std::to_string(avatar.division));
    frame->setScale(0.42, 0.42);
    frame->setX(kTagAvatarX);
    kit::Utils::createTextOption(lane.tag.get(), {.text = shortName(avatar.name), .size = 6,
                                                  .font = UiBlockers::getBoldFont(), .color = std::string("000000"),
                                                  .x = kTagNameLeft, .maxWidth = kTagNameWidth, .align = "left",
                                                  .anchorX = 0});
    onStart(lane, !autoUpdate);
    // Must follow onStart, which puts the horse back on the start line.
    if (autoUpdate) onProgress(lane, std::round(stat.progress), true);
    ++nextLane_;
}

// Shows the tag and the horse at the start line. When animated, the horse comes up from 15 units
// below with a backward tilt, straightens, and then begins to idle; otherwise it idles at once.
void TopFrameLayer::onStart(Lane& lane, bool animated) {
    lane.tag->setVisible(true);
    kit::Anim::bounce(lane.tag);
    lane.x = -lane.width / 2 + 1;
    if (!lane.horse) return;
    lane.horse->setVisible(true);
    lane.horse->setX(-lane.width / 2 + 1);
    lane.horse->setSequence("idle");
    lane.horse->play();
    if (!animated) return startIdle(lane);
    lane.horse->setY(kRiseFrom);
    std::weak_ptr<int> alive = alive_;
    Lane* held = &lane;
    tweens_->to(lane.horse, {.y = 0, .rotation = -15, .timeMs = 1000, .easing = engine::easing::outBack,
                             .onComplete = [this, alive, held](engine::DisplayObject&) {
                                 if (alive.expired()) return;
                                 tweens_->to(held->horse, {.rotation = 0, .timeMs = 1000, .easing = engine::easing::inBack,
                                                           .onComplete = [this, alive, held](engine::DisplayObject&) {
                                                               if (!alive.expired()) startIdle(*held);
                                                           }});
                             }});
}

void TopFrameLayer::onProgress(Lane& lane, double progress, bool instant) {
    // Turns percent into x, with the lane's origin in the middle of the hedge. A hedge 200 wide
    // gives -99 at 0, 1 at 50 and 101 at 100.
    const double x = lane.width * progress / 100 - lane.width / 2 + 1;
    if (instant) {
        lane.progress = progress;
        lane.x = x;
        if (lane.horse) lane.horse->setX(x);
        return;
    }
    // Callers pass rounded values, so this compares whole numbers. Unchanged progress must stop
    // here, or each update would restart the run and the lights.
    if (progress == lane.progress) return;
    startLights();
    lane.progress = progress;
    // This is the goal of the run, not where the horse is at the moment; horseX reports it as soon
    // as the run begins, and even for a lane without a horse.
    lane.x = x;
    if (!lane.horse) return;
    // Before the new move is started, since it cancels the horse's tweens and would take the move
    // with them. A run still going on is cut short the same way, and the next one sets out from
    // where the horse stands.
    stopIdle(lane);
    // Keeps startIdle from tilting the horse until the run is over; the move's last callback
    // clears it.
    lane.running = true;
    lane.horse->setSequence("run");
    lane.horse->play();
    std::weak_ptr<int> alive = alive_;
    Lane* held = &lane;
    tweens_->to(lane.horse, {.x = x, .timeMs = kMoveMs, .easing = engine::easing::inOutQuad,
                             .onComplete = [this, alive, held](engine::DisplayObject&) {
                                 if (alive.expired()) return;
                                 held->running = false;
                                 held->horse->setSequence("idle");
                                 held->horse->play();
                                 startIdle(*held);
                             }});
}

// One nod: after a wait of 500 to 2000 ms the horse tilts back by 1 to 3 degrees, returns to level
// and calls this again. The random wait keeps the horses from nodding in step. The chain ends when
// the horse runs, when its tweens are cancelled or when alive_ has expired.
void TopFrameLayer::startIdle(Lane& lane) {
    if (lane.running || !lane.horse) return;
    auto& random = engine::runtime().random();
    const double tilt = -static_cast<double>(random.integer(1, 3));
    std::weak_ptr<int> alive = alive_;
    Lane* held = &lane;
    tweens_->to(lane.horse, {.rotation = tilt, .timeMs = 1000, .delayMs = random.integer(500, 2000),
                             .easing = engine::easing::outBack,
                             .onComplete = [this, alive, held](engine::DisplayObject&) {
                                 if (alive.expired()) return;
                                 tweens_->to(held->horse, {.rotation = 0, .timeMs = 500, .easing = engine::easing::outBack,
                                                           .onComplete = [this, alive, held](engine::DisplayObject&) {
                                                               if (!alive.expired()) startIdle(*held);
                                                           }});
                             }});
}

void TopFrameLayer::stopIdle(Lane& lane) {
    tweens_->cancel(lane.horse);
    // Cancelling can leave the horse half risen or tilted, so it is brought level and down to the
    // ground while it runs.
    tweens_->to(lane.horse, {.y = 0, .rotation = 0, .timeMs = 500, .easing = engine::easing::inBack});
}

// Brings the horses in line with the team's stats. Riders who have no lane yet are passed over
// rather than added, so it cannot get ahead of the joining in startMatch.
void TopFrameLayer::update() {
    const DerbyService* service = linkedDerbyService();
    const Team* team = service ? service->getTeam() : nullptr;
    if (!view_ || !team) return;
    for (const auto& [id, stat] : team->stats) {
        const auto it = riders_.find(id);
        if (it != riders_.end()) onProgress(lanes_[it->second - 1], std::round(stat.progress), false);
    }
    const double jackpot = service->getJackpotAmount();
    // The label is made once, at the first update with a jackpot above 0; later amounts leave it
    // as it is.
    if (jackpot <= 0 || jackpotLabel_) return;
    picture(*floor_, "middle_display");
    const std::string label = kit::S_("derbyevent.winamount") + ": <style {{color}}>" +
                              kit::S_("derbyevent.winchips", {{"amount", kit::Utils::formatNumber2(jackpot)}}) +
                              "</style>";
    auto styled = kit::Utils::createStyledText(floor_.get(), kit::_(label, {{"color", "ffc800"}}), 9, "ffffff",
                                               UiBlockers::getBoldFont(), UiBlockers::getBoldFont(), "000000");
    jackpotLabel_ = styled.group;
    jackpotLabel_->setName("horse-race.frame.jackpot");
}

// Lets the riders join over the waiting time, then counts down. The player comes first and so gets
// the front lane; the others follow at random ticks, and those still missing when the ticks run
// out are filled in together.
void TopFrameLayer::startMatch(double timeLeft) {
    if (!view_) return;
    // Three are held back for the countdown: a timeLeft of 15 gives (15 - 3) * 2 = 24 ticks. With
    // 3 or less there are none, and the first tick already fills up the race.
    totalTicks_ = (timeLeft - 3) * 2;
    ticks_ = 0;
    // The player counts as present from the start.
    counted_ = 1;
    // A second call must not leave the earlier timer running beside the new one.
    if (joinTimer_) engine::runtime().cancelTimer(joinTimer_);
    joinTimer_ = {};
    const DerbyService* service = linkedDerbyService();
    const Team* team = service ? service->getTeam() : nullptr;
    if (team) {
        const auto own = team->stats.find(ownId());
        if (own != team->stats.end()) {
            addPlayer(own->second, false);
            // Marked so that placeNext does not pick the player again.
            placed_.insert(own->first);
        }
    }
    waitingHint();
    std::weak_ptr<const void> owner = alive_;
    joinTimer_ = engine::runtime().performWithDelay(
        owner, kJoinTickMs,
        [this, owner](const engine::TimerEvent&) {
            if (owner.expired()) return;
            // Taken before counted_ changes below, so the loop runs once for each rider still
            // missing.
            const int missing = TOTAL_PLAYERS_PER_MATCH - counted_;
            if (ticks_ >= totalTicks_) {
                engine::runtime().cancelTimer(joinTimer_);
                joinTimer_ = {};
                auto& random = engine::runtime().random();
                for (int i = 0; i < missing; ++i) {
                    // Raised now, not when the rider appears. By the time the delayed placeNext
                    // calls run, counted_ has reached the total, so they put up no waiting hint
                    // over the countdown.
                    ++counted_;
                    engine::runtime().performWithDelay(owner, random.integer(50, 200),
                                                       [this, owner](const engine::TimerEvent&) { placeNext(owner); });
                }
                engine::runtime().performWithDelay(owner, 200, [this, owner](const engine::TimerEvent&) {
                    if (!owner.expired()) startCountDown();
                });
            } else if (missing > 1 && engine::runtime().random().fraction() <= kJoinChance) {
                // Joins by chance happen just while more than one rider is missing, so at least
                // one is left for the final fill. Counting before placing lets the hint show the
                // number still missing after this join.
                ++counted_;
                placeNext(owner);
            }
            ++ticks_;
        },
        0);
}

// Places the first rider in the order of the stats who is not in placed_, and does nothing when
// there is none. The caller has already raised counted_ for this rider.
void TopFrameLayer::placeNext(std::weak_ptr<const void> owner) {
    if (owner.expired() || !view_) return;
    const DerbyService* service = linkedDerbyService();
    const Team* team = service ? service->getTeam() : nullptr;
    if (!team) return;
    for (const auto& [id, stat] : team->stats) {
        if (placed_.count(id)) continue;
        addPlayer(stat, false);
        placed_.insert(id);
        if (TOTAL_PLAYERS_PER_MATCH - counted_ > 0) waitingHint();
        soundManager->playSFX("goldrushevent/sounds/gold_barren", {}, 0.8);
        return;
    }
}

void TopFrameLayer::waitingHint() {
    const int missing = TOTAL_PLAYERS_PER_MATCH - counted_;
    if (missing <= 0) return;
    // One missing is counted too: the text has no form without the number.
    showHintHorse(kit::S_("derbyevent.waitingforplayers", {{"riders", missing}}));
}

// The hint shows 3 at once, 2 after 1000 ms, 1 after 2000 ms and the go text after 3000 ms, and
// leaves at 4000 ms. The timers belong to tweens_, which destroy cancels.
void TopFrameLayer::startCountDown() {
    if (!view_) return;
    startLights();
    const auto number = [this](int count) { showHintHorse(kit::_("{{count}}..", {{"count", count}})); };
    number(3);
    for (int count = 2; count >= 1; --count) tweens_->timer((3 - count) * 1000, [number, count] { number(count); });
    tweens_->timer(3000, [this] { showHintHorse(kit::S_("derbyevent.go")); });
    tweens_->timer(4000, [this] { hideHintHorse(); });
}

void TopFrameLayer::addPlayersInstant() {
    const DerbyService* service = linkedDerbyService();
    const Team* team = service ? service->getTeam() : nullptr;
    if (!view_ || !team) return;
    const std::string me = ownId();
    // The player goes first to get the front lane, as in startMatch; the loop then leaves this id
    // out.
    if (const auto own = team->stats.find(me); own != team->stats.end()) addPlayer(own->second, true);
    for (const auto& [id, stat] : team->stats) {
        if (id != me) addPlayer(stat, true);
    }
    showHintHorse(kit::S_("derbyevent.go"));
    tweens_->timer(3000, [this] { hideHintHorse(); });
}

void TopFrameLayer::startLights() {
    if (!tweens_ || !lights1_) return;
    // The timers of an earlier run must go first, or its 3000 ms end would switch off the lights
    // of the new run too early.
    for (auto& timer : lightTimers_) tweens_->stopTimer(timer);
    lightTimers_.clear();
    ++lightsRuns_;
    lights1_->setVisible(true);
    lights2_->setVisible(false);
    lightTimers_.push_back(tweens_->timer(kLightsMs, [this] {
        const bool first = lights1_->isVisible();
        lights1_->setVisible(!first);
        lights2_->setVisible(first);
    }, 10));
    // Ends the show with both pictures dark, whichever of them the swapping left on.
    lightTimers_.push_back(tweens_->timer(3000, [this] {
        lights1_->setVisible(false);
        lights2_->setVisible(false);
    }));
}

// Shows the message in the bubble beside the small horse. A hint that is already up gets the new
// text and a flash instead of being built again, so the countdown does not replay the entrance.
void TopFrameLayer::showHintHorse(const std::string& message) {
    if (!view_) return;
    if (hint_) {
        hintText_->setText(message);
        kit::Anim::flash(bubble_, 0.3);
        return;
    }
    hint_ = kit::_newGrp(hintHolder_.get());
    hint_->setName("horse-race.frame.hint");
    auto horse = picture(*hint_, "hint-horse");
    horse->setAnchor(0.5, 1);
    bubble_ = kit::_newGrp(hint_.get());
    // The bubble opens right of the horse's head (the picture is 40 wide),
    // clear of it, and ends short of the player's panel.
    bubble_->setPosition(kBubbleX, -20);
    picture(*bubble_, "start_bubble");
    hintText_ = kit::Utils::createTextOption(bubble_.get(), {.text = message, .size = 10,
                                                             .font = UiBlockers::getBoldFont(),
                                                             .color = std::string(style::defaultColor),
                                                             .shadowColor = std::string("ffffff"), .maxWidth = kBubbleTextWidth,
                                                             .maxHeight = 35});
    horse->setYScale(0.01);
    tweens_->to(horse, {.yScale = 1, .timeMs = 300, .easing = engine::easing::outQuad});
    bubble_->setXScale(0.01);
    bubble_->setAlpha(0);
    // Waits 300 ms, the time the horse takes to rise, so the bubble opens once the horse is up.
    tweens_->to(bubble_, {.alpha = 1, .xScale = 1, .timeMs = 500, .delayMs = 300, .easing = engine::easing::outBack});
}

void TopFrameLayer::hideHintHorse() {
    if (!hint_) return;
    auto hint = hint_;
    // The bubble closes in 500 ms and the horse then sinks in 300 ms, so the hint is gone after
    // 800 ms.
    tweens_->to(bubble_, {.alpha = 0, .xScale = 0.01, .timeMs = 500, .easing = engine::easing::inBack});
    tweens_->to(hint, {.yScale = 0.5, .timeMs = 300, .delayMs = 500, .easing = engine::easing::inQuad,
                       .onComplete = [this](engine::DisplayObject& done) {
                           // Lets go of the members just when they still belong to the group that
                           // has finished; a hint built since then keeps its own.
                           if (hint_.get() == &done) {
                               hint_.reset();
                               bubble_.reset();
                               hintText_.reset();
                           }
                           done.removeSelf();
                       }});
}

std::string TopFrameLayer::frameHintText() const { return hintText_ ? hintText_->text() : std::string(); }

std::optional<double> TopFrameLayer::horseX(const std::string& userId) const {
    const auto it = riders_.find(userId);
    // No value means that the user has no lane in this frame.
    if (it == riders_.end()) return std::nullopt;
    return lanes_[it->second - 1].x;
}

// The lane number counts from 1, as in riders_.
double TopFrameLayer::laneWidth(int lane) const { return lanes_.at(lane - 1).width; }

// Takes the frame down; create calls it too, to clear an earlier build. The order matters: token,
// timers and tweens end first, because their callbacks point into lanes_, which is cleared later.
void TopFrameLayer::destroy() {
    if (!view_) return;
    alive_.reset();
    if (joinTimer_) engine::runtime().cancelTimer(joinTimer_);
    joinTimer_ = {};
    if (tweens_) tweens_->cancelAll();
    lightTimers_.clear();
    if (backButtonLent_) {
        // The lent button is a child of view_, so the bar takes it back before the view is
        // removed.
        if (TopBarLink* bar = barLinks->initedMainBar()) bar->resetBackbuttonComponentDisplay();
        backButtonLent_ = false;
    }
    hint_.reset();
    bubble_.reset();
    hintText_.reset();
    jackpotLabel_.reset();
    if (panel_) panel_->destroy();
    panel_.reset();
    lanes_.clear();
    view_->removeSelf();
    view_.reset();
}

// Hands the service a way to make this frame. Without a linked service nothing is registered, so
// it has to be linked before this call.
void registerDerbyTopFrame() {
    if (auto* service = linkedDerbyService()) {
        service->setTopFrameMaker([] { return std::make_shared<TopFrameLayer>(); });
    }
}

}  // namespace channelrace::horse
