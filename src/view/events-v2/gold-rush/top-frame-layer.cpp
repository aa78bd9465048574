/*
 * Builds and drives the band above the slot during a race: two figures with a lorry between them,
 * clock, jackpot, chat line, player panel and the bucket in the side menu. create draws a frame
 * from the live teams or, without them, from those remembered for this login. update then compares
 * the service's state with the last drawn values and animates only what changed, while a timer of
 * its own runs the clock. view_ marks a built frame, tweens_ carries its timers and movements, and
 * alive_ lets late claim answers see that their frame is gone.
 */
#include "src/view/events-v2/gold-rush/top-frame-layer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Sprite.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/achievementManager.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/soundManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/channelrace/racePlayerPanel.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::gold {

namespace {

constexpr const char* kTop = "goldrushevent/game/top/";
constexpr const char* kSide = "goldrushevent/game/side/";
// Offsets from the centre of the band, since view_ is placed at the middle of the band's
// background.
constexpr double kRowY = -4, kFloorY = 17, kNameGap = 24, kPanelInset = 4, kSideY = 110, kChatArrowX = -70;
constexpr double kSideMargin = 3;
// kGoldRise is how far the gold travels between an empty and a full bucket.
constexpr double kGoldRise = 9, kOfferGap = 26;

// What outlives a frame: the teams the last built frame drew, the last
// jackpot. They belong to the login that saw them; the next one starts bare.
struct Remembered {
    std::optional<TeamDef> own, other;
    std::optional<double> jackpot;
    LoginSession::Token login;
    // login holds a real token only while this is true, so it is tested before isLive.
    bool bound = false;
};
// The check runs on access, not at logout: a dead login wipes everything, and the same call then
// binds the record to the current login if there is one. Go through this function instead of
// keeping a copy, or the check is missed.
Remembered& remembered() {
    static Remembered r;
    if (r.bound && !LoginSession::isLive(r.login)) r = {};
    if (!r.bound && loginSession.exists()) {
        r.login = loginSession->token();
        r.bound = true;
    }
    return r;
}

GoldRushService* service() { return linkedGoldRushService(); }

// The theme may leave out either colour; white at the top and a gold tone at the bottom stand in
// for it.
kit::ColorSpec chipsGradient() {
    const auto top = themeManager->getDesignText("popup_chips_text_gradien_color_top").value_or("ffffff");
    const auto bottom = themeManager->getDesignText("popup_chips_text_gradien_color_bottom").value_or("ffd200");
    return kit::Utils::gradient(top, bottom);
}

const char* teamColour(int index) { return index == 0 ? "F5BBDF" : "80DAEA"; }

// The sheet is one column of three frames, 3 times 110 making the height of 330. Playing 1, 2, 3,
// 2 swings back and forth, so the loop has no jump. Returns null if the sheet is not available,
// and the figures have to cope with that.
std::shared_ptr<engine::Sprite> figureSprite(engine::Group& parent, const std::string& sheetName) {
    auto sheet = assetManager->getImageSheet(sheetName, {.frameWidth = 200, .frameHeight = 110, .numFrames = 3,
                                                         .sheetContentSize = engine::Size{200, 330}});
    if (!sheet) return nullptr;
    return engine::Sprite::create(&parent, sheet,
                                  {{.name = "idle", .frames = {1, 2, 3, 2}, .timeMs = 1000, .loopCount = 0}});
}

// Rounded down, so 99.9 shows as 99% and the text does not promise a full bucket before the claim
// test, which wants exactly 100.
std::string percentOf(double fill) { return std::to_string(engine::json::wholeNumber(std::floor(fill), 0, engine::json::range::kProgress)) + "%"; }

}  // namespace

// destroy returns early once view_ is empty, so a frame already destroyed is not torn down twice.
TopFrameLayer::~TopFrameLayer() { destroy(); }

void TopFrameLayer::forgetRemembered() { remembered() = {}; }

// Returns null if no own team is known, neither live nor remembered. A frame that already stands
// is replaced only when a new one can be built.
std::shared_ptr<engine::DisplayObject> TopFrameLayer::create() {
    for (int side = 0; side < 2; ++side) {
        // Timers are stopped through the old tween group, before destroy and the new group below
        // replace it.
        if (tweens_ && soundTimers_[side]) tweens_->stopTimer(soundTimers_[side]);
        soundTimers_[side] = {};
        soundBlocked_[side] = false;
    }
    GoldRushService* race = service();
    const auto [ownTeam, otherTeam] = race ? race->getTeams() : std::pair<const TeamDef*, const TeamDef*>{};
    auto& memory = remembered();
    if (ownTeam) {
        memory.own = *ownTeam;
        // Overwritten even when there is no other team, so an opponent from an earlier game is not
        // carried into this one.
        memory.other = otherTeam ? std::optional<TeamDef>(*otherTeam) : std::nullopt;
    }
    if (!memory.own) return nullptr;
    const TeamDef own = *memory.own;
    TeamDef other = memory.other.value_or(TeamDef{});
    // The opponent is still unknown, so it gets the opposite index, which gives its figure, name
    // and colour.
    if (!memory.other) other.index = own.index == 0 ? 1 : 0;
    // Only now is the old frame taken down; the early return above leaves it standing.
    destroy();
    // A fresh token for each frame: an answer to a claim made in an older frame finds its own
    // token expired.
    alive_ = std::make_shared<int>(0);
    ownIndex_ = own.index;
    ownTeamId_ = own.id;
    // An empty id means that no opponent is known, and updateRow then never shows it as boosted.
    otherTeamId_ = memory.other ? other.id : std::string();
    lastProgress_ = 0;
    // No fill from 0 upwards equals -1, so the first update draws the bucket even when it is
    // empty.
    lastBucket_ = -1;
    claimable_ = claiming_ = false;
    tweens_ = TweenGroup::create();
    view_ = kit::_newGrp();
    view_->setName("gold-rush.frame");
    auto bg = kit::_newImg(view_, std::string(kTop) + "top_bg");
    kit::Utils::stopPropagation(*bg);
    // The band runs across the whole visible width, whatever the screen's shape.
    if (bg->width() > 0) bg->setXScale(engine::displayMetrics().actualContentWidth / bg->width());
    TopBarLink* bar = barLinks->initedMainBar();
    const auto& m = engine::displayMetrics();
    const double halfWidth = m.actualContentWidth / 2;
    view_->setPosition(m.screenOriginX + halfWidth, bg->height() / 2);

    chatBar_ = kit::_newGrp(view_.get());
    chatBar_->setName("gold-rush.frame.chatbar");
    auto chatBg = kit::_newImg(chatBar_, std::string(kTop) + "top_chatbg");
    // Half of each height puts the chat bar's top edge exactly on the band's bottom edge.
    chatBar_->setY(bg->height() / 2 + chatBg->height() / 2);

    buildSideMenu();

    panel_ = std::make_unique<RacePlayerPanel>(
        *view_, RacePlayerPanel::Look{.background = std::string(kTop) + "ui/bg_lvl",
                                      .levelFill = std::string(kTop) + "ui/lvlbar_fill",
                                      .levelMask = "assets/masks/goldrush/lvlbar_fill.png",
                                      .levelMaskScale = assetManager->getMaskSize(),
                                      .listenerKey = kListenerKey,
                                      .walletBackground = std::string(kTop) + "ui/bg_chips",
                                      .onTap = [] { uiManager->showOverlay(AchievementManager::kProfileOverlay); }});
    auto& right = *panel_->view();
    right.setName("gold-rush.frame.player");
    // Half its own width and the inset put the panel's right edge 4 units from the right end of
    // the band.
    const double panelX = halfWidth - right.width() / 2 - kPanelInset;
    right.setPosition(panelX, 0);
    if (const auto& wallet = panel_->walletView()) {
        wallet->setName("gold-rush.frame.wallet");
        // The wallet's left edge starts 52 units from the left end, which leaves room for the back
        // button centred at 24.
        wallet->setPosition(-halfWidth + 52 + wallet->width() / 2, 0);
    }
    if (bar) {
        if (auto back = bar->getBackbuttonComponentView(true)) {
            back->setPosition(-halfWidth + 24, 0);
            view_->insert(back);
            // The button belongs to the main bar and is only borrowed; the flag makes destroy hand
            // it back.
            backButtonLent_ = true;
        }
    }

    buildRaceRow(own, other);
    buildFloor(own, other);
    tweens_->timer(1000, [this] { tickClock(); }, 0);

    auto offer = kit::TouchGroupButton::create(kit::_newImg(std::string(kTop) + "btn_offer"), [] {
        // The slug is read at the moment of the tap, so a changed event parameter takes effect
        // without a new frame. A parameter that is not text becomes an empty slug.
        const auto slug = eventManager->getEventParam("goldrush_offer_slug");
        teaserManager->touchOnTeaserSimple("offer", slug.is_string() ? slug.get<std::string>() : std::string());
    });
    offer->view()->setName("gold-rush.frame.offer");
    offer->view()->setPosition(panelX - right.width() / 2 - kOfferGap, 0);
    view_->insert(offer->view());
    return view_;
}

// The menu stays hidden until setSideBarPosition has given it a place.
void TopFrameLayer::buildSideMenu() {
    sideMenu_ = kit::_newGrp(view_.get());
    sideMenu_->setName("gold-rush.frame.side");
    sideMenu_->setVisible(false);
    sideMenu_->setY(kSideY);
    // Only the band's own background swallows touches; the menu's plate
    // lets them through to the slot beside its two buttons.
    sideMenuPlate_ = kit::_newImg(sideMenu_, std::string(kSide) + "bg_menu");
    buildBucket(*sideMenu_);
    auto face = kit::_newGrp();
    kit::_newImg(face, std::string(kSide) + "btn_team");
    kit::Utils::createTextOption(face.get(), {.text = kit::Utils::toUpper(kit::S_("goldrushevent.team")), .size = 8,
                                              .font = UiBlockers::getBoldFont(), .color = std::string("ffffff"),
                                              .shadowColor = std::string("000000"), .maxWidth = 44});
    auto team = kit::TouchGroupButton::create(face, [] {
        if (auto* race = service()) race->showTeam();
    });
    team->view()->setName("gold-rush.frame.team");
    team->view()->setY(38);
    sideMenu_->insert(team->view());
}

// Builds the bucket in its disarmed, unboosted look. Later code only switches parts on and off or
// moves them: setClaimable swaps the faces and marks, setBoost shows the boosted pail, and
// updateBucket moves the gold and the bar.
void TopFrameLayer::buildBucket(engine::Group& menu) {
    bucket_ = kit::_newGrp();
    faceOff_ = kit::_newImg(bucket_, std::string(kSide) + "btn_bucket_disabled");
    faceOn_ = kit::_newImg(bucket_, std::string(kSide) + "btn_bucket_active");
    faceOn_->setVisible(false);
    auto pail = kit::_newGrp(bucket_.get());
    pail->setY(-8);
    bucketEmpty_ = kit::_newImg(pail, std::string(kSide) + "ico_bucket_empty");
    bucketBoost_ = kit::_newImg(pail, std::string(kSide) + "ico_bucket_empty_boost");
    bucketBoost_->setVisible(false);
    // The window with the mask stands still and the gold moves inside it, so the level seems to
    // rise within the pail.
    goldWindow_ = kit::_newGrp(pail.get());
    if (engine::setMask(*goldWindow_, "assets/masks/goldrush/ico_bucket_mask.png")) {
        const double scale = assetManager->getMaskSize();
        engine::setMaskScale(*goldWindow_, scale, scale);
    }
    gold_ = kit::_newImg(goldWindow_, std::string(kSide) + "ico_bucket_gold");
    // The lowest position, for an empty bucket; updateBucket subtracts from it to lift the gold.
    goldBaseY_ = kGoldRise;
    gold_->setY(goldBaseY_);
    percent_ = kit::Utils::createTextOption(bucket_.get(), {.text = "100%", .size = 8, .font = UiBlockers::getBoldFont(),
                                                            .color = std::string("ffffff"), .y = 10,
                                                            .shadowColor = std::string("000000")});
    percent_->group()->setName("gold-rush.frame.percent");
    auto bar = kit::_newGrp(bucket_.get());
    bar->setY(20);
    kit::_newImg(bar, std::string(kSide) + "btn_bar_bg");
    auto fillWindow = kit::_newGrp(bar.get());
    if (engine::setMask(*fillWindow, "assets/masks/goldrush/btn_bar_fill.png")) {
        const double scale = assetManager->getMaskSize();
        engine::setMaskScale(*fillWindow, scale, scale);
    }
    barFill_ = kit::_newImg(fillWindow, std::string(kSide) + "btn_bar_fill");
    // Kept as the full length from which updateBucket works out how far to push the fill to the
    // left.
    barWidth_ = barFill_->width();
    timerMark_ = kit::_newImg(bucket_, std::string(kSide) + "ico_timer");
    timerMark_->setPosition(-16, -20);
    timerMark_->setVisible(false);
    arrowMark_ = kit::_newImg(bucket_, std::string(kSide) + "ico_arrow");
    arrowMark_->setPosition(0, -30);
    arrowMark_->setVisible(false);
    // The whole bucket group becomes the button, so the faces, the marks and the falling nuggets
    // move with it when it bounces.
    auto button = kit::TouchGroupButton::create(bucket_, [this] { tapBucket(); });
    bucketButton_ = button->view();
    bucketButton_->setName("gold-rush.frame.bucket");
    bucketButton_->setY(-22);
    menu.insert(bucketButton_);
}

// Makes a figure with a normal and a boosted sprite in one touch group, of which one is visible at
// a time. Either sprite may be null, and the figure can still be moved and tapped.
void TopFrameLayer::buildFigure(Figure& figure, engine::Group& row, const std::string& theme, bool rightSide,
                                double x) {
    auto body = kit::_newGrp();
    figure.normal = figureSprite(*body, std::string(kTop) + theme + "_anim_sprite");
    figure.boost = figureSprite(*body, std::string(kTop) + theme + "_anim_sprite_boost");
    // The fox faces right and billy left: each turns towards the other side.
    const bool mirrored = (theme == "fox") == rightSide;
    for (const auto& sprite : {figure.normal, figure.boost}) {
        if (!sprite) continue;
        sprite->setScale(mirrored ? -kFigureScale : kFigureScale, kFigureScale);
    }
    if (figure.boost) {
        figure.boost->setVisible(false);
        // The effect is attached once here, so setBoost only has to change its intensity.
        engine::setFillEffect(*figure.boost, "brightness");
    }
    if (figure.normal) figure.normal->play();
    auto button = kit::TouchGroupButton::create(body, [] {
        if (auto* race = service()) race->showTeam();
    });
    figure.view = button->view();
    figure.view->setName(std::string("gold-rush.frame.") + (rightSide ? "other" : "own"));
    figure.view->setX(x);
    figure.targetX = x;
    figure.speed = 1;
    figure.boosted = false;
    row.insert(figure.view);
}

// The own figure always starts on the left and the other on the right. The team index picks only
// the character, and updateRow turns the progress to match.
void TopFrameLayer::buildRaceRow(const TeamDef& own, const TeamDef& other) {
    row_ = kit::_newGrp(view_.get());
    row_->setY(kRowY);
    buildFigure(own_, *row_, GoldRushService::getCharacterNameFromIndex(own.index), false, -kCharacterX);
    buildFigure(other_, *row_, GoldRushService::getCharacterNameFromIndex(other.index), true, kCharacterX);
    auto lorry = kit::_newGrp();
    kit::_newImg(lorry, std::string(kTop) + "lorry")->setScale(kFigureScale, kFigureScale);
    const auto& memory = remembered();
    // Starts with the last known jackpot, so a rebuilt frame does not show 0 first, and updateRow
    // does not bounce an amount that has not changed.
    jackpot_ = kit::Utils::createDropShadowText(
        {.text = kit::Utils::formatNumber(memory.jackpot.value_or(0)), .size = 8, .font = UiBlockers::getBoldFont(),
         .color = chipsGradient(), .maxWidth = 100},
        "000000", 0.8, 1);
    jackpot_->group()->setName("gold-rush.frame.jackpot");
    lorry->insert(jackpot_->group());
    auto button = kit::TouchGroupButton::create(lorry, [] {
        if (auto* race = service()) race->showTeam();
    });
    lorry_ = button->view();
    lorry_->setName("gold-rush.frame.lorry");
    lorryX_ = 0;
    row_->insert(lorry_);
}

// Draws the floor with the clock in the middle and the team names beside it.
void TopFrameLayer::buildFloor(const TeamDef& own, const TeamDef& other) {
    auto floor = kit::_newGrp(view_.get());
    floor->setY(kFloorY);
    kit::_newImg(floor, std::string(kTop) + "top_floor");
    clock_ = kit::Utils::createTextOption(floor.get(), {.text = "00:00", .size = 8, .font = UiBlockers::getBoldFont(),
                                                        .color = std::string("ffffff")});
    clock_->group()->setName("gold-rush.frame.clock");
    const auto name = [&](const TeamDef& team, bool left) {
        auto text = kit::Utils::createTextOption(
            floor.get(), {.text = kit::S_("goldrushevent.team_" + std::to_string(team.index)), .size = 8,
                          .font = UiBlockers::getBoldFont(), .color = std::string(teamColour(team.index)),
                          .x = left ? -kNameGap : kNameGap, .glowColor = std::string("000000"), .glowSize = 3,
                          .maxWidth = 90, .align = left ? "right" : "left", .anchorX = left ? 1.0 : 0.0});
        text->group()->setName(left ? "gold-rush.frame.name.own" : "gold-rush.frame.name.other");
    };
    name(own, true);
    name(other, false);
}

void TopFrameLayer::tickClock() {
    if (!view_ || !clock_) return;
    const GoldRushService* race = service();
    const double end = race ? race->getEndTime() : 0;
    // An end of 1000 at server time 940 leaves 60 seconds. A passed end, or no service with its
    // end of 0, is held at 0.
    const auto left = engine::json::wholeNumber(std::max(0.0, end - static_cast<double>(dataManager->getServerTime())), 0, engine::json::range::kSeconds,
                                                "gold rush:end");
    clock_->setText(kit::Utils::timeToClock(left, true));
}

// Both parts use the built frame without testing it again, so the check for view_ belongs here.
void TopFrameLayer::update() {
    if (!view_) return;
    updateRow();
    updateBucket();
}

// The speed is stored as well as applied, because setBoost gives it to the sprite it brings in.
void TopFrameLayer::setSpeed(Figure& figure, double speed) {
    figure.speed = speed;
    if (figure.normal) figure.normal->setTimeScale(speed);
    if (figure.boost) figure.boost->setTimeScale(speed);
}

// Swaps the sprites of a figure and starts or ends the glow. An unchanged state returns at once,
// so repeated updates do not restart the animation.
void TopFrameLayer::setBoost(Figure& figure, bool on, bool own) {
    if (figure.boosted == on) return;
    figure.boosted = on;
    if (own) bucketBoost_->setVisible(on);
    // The state and the pail have changed by now, so a boost still shows on the bucket if a sprite
    // is missing.
    if (!figure.normal || !figure.boost) return;
    auto& shown = on ? figure.boost : figure.normal;
    auto& hidden = on ? figure.normal : figure.boost;
    hidden->pause();
    hidden->setVisible(false);
    // The sprite coming in takes over the current speed, so a boost in the middle of a move does
    // not change the pace.
    shown->setTimeScale(figure.speed);
    shown->setVisible(true);
    shown->play();
    if (on) {
        // The glow: up to 0.4 and back down, over and over while boosted.
        engine::setEffectParam(*figure.boost, "intensity", 0.01);
        tweens_->to(figure.boost, {.effect = {{"intensity", 0.4}}, .timeMs = 1000,
                                   .easing = engine::easing::continuousLoop, .iterations = -1});
    } else {
        // The glow repeats without end, so it has to be cancelled; otherwise it would go on
        // running on the hidden sprite.
        tweens_->cancel(figure.boost);
        engine::setEffectParam(*figure.boost, "intensity", 0.01);
    }
}

// Returns true if the sound may play now, and then locks that side for kSoundBlockMs. Side 0 is
// the own team and side 1 the other, so a sound for one does not silence the other.
bool TopFrameLayer::blockSound(int side) {
    if (soundBlocked_[side]) return false;
    soundBlocked_[side] = true;
    soundTimers_[side] = tweens_->timer(kSoundBlockMs, [this, side] {
        soundBlocked_[side] = false;
        soundTimers_[side] = {};
    });
    return true;
}

// Turns the service's progress into positions. p is seen from the own team: positive moves the
// whole row to the right, away from the own side, and negative moves it to the left.
void TopFrameLayer::updateRow() {
    GoldRushService* race = service();
    if (!race) return;
    double p = race->getProgress();
    // The server counts from team index 0's side.
    if (ownIndex_ == 1) p = -p;
    // Without booster data the figures keep the state they have.
    if (const Boosters* boosters = race->getTeamBooster()) {
        setBoost(own_, !ownTeamId_.empty() && boosters->count(ownTeamId_) > 0, true);
        setBoost(other_, !otherTeamId_.empty() && boosters->count(otherTeamId_) > 0, false);
    }
    const double jackpot = race->getJackpotAmount();
    auto& memory = remembered();
    // An empty optional differs from every number, so the first amount is shown even if it is 0.
    if (memory.jackpot != jackpot) {
        memory.jackpot = jackpot;
        jackpot_->setText(kit::Utils::formatNumber(jackpot));
        kit::Anim::bounce(jackpot_->group());
    }
    // lastProgress_ is left alone here, so small steps add up: from 0.500 a step to 0.506 is
    // ignored, and 0.511 then moves the row. The test p < 1 lets a last small step to the finish
    // through.
    if (std::abs(p - lastProgress_) < 0.01 && p < 1) return;
    // The side that gains ground runs at normal speed and the other at kFastSpeed, until the lorry
    // arrives.
    if (p > lastProgress_) {
        setSpeed(own_, 1);
        setSpeed(other_, kFastSpeed);
        if (blockSound(0)) soundManager->playSFX("goldrushevent/sounds/minecar_short");
    } else {
        if (blockSound(1)) soundManager->playSFX("goldrushevent/sounds/minecar_short");
        setSpeed(own_, kFastSpeed);
        setSpeed(other_, 1);
    }
    // Running moves are dropped first, so that two tweens do not pull the same object to different
    // places.
    tweens_->cancel(lorry_);
    tweens_->cancel(own_.view);
    tweens_->cancel(other_.view);
    // Targets are counted from the starting places, not from where a figure is now, so interrupted
    // moves leave no error behind. All three shift by the same distance and keep their gaps.
    own_.targetX = -kCharacterX + kProgressWidth * p;
    other_.targetX = kCharacterX + kProgressWidth * p;
    lorryX_ = kProgressWidth * p;
    tweens_->to(own_.view, {.x = own_.targetX, .timeMs = kMoveMs, .easing = engine::easing::inQuad});
    tweens_->to(other_.view, {.x = other_.targetX, .timeMs = kMoveMs, .easing = engine::easing::inQuad});
    tweens_->to(lorry_, {.x = lorryX_, .timeMs = kLorryMs, .easing = engine::easing::inQuad,
                         .onComplete = [this](engine::DisplayObject&) {
                             setSpeed(own_, 1);
                             setSpeed(other_, 1);
                         }});
    lastProgress_ = p;
}

// Runs its effects only when the fill differs from the last one drawn. It also decides what the
// bucket offers: at 100 it can be claimed, below that any claim state is cleared.
void TopFrameLayer::updateBucket() {
    GoldRushService* race = service();
    if (!race || !race->getCurrentProgress()) return;
    const UserStat& me = *race->getCurrentProgress();
    const double fill = me.current;
    if (fill == lastBucket_) return;
    lastBucket_ = fill;
    soundManager->playSFX("goldrushevent/sounds/gold_dropping");
    const double share = std::clamp(fill / 100, 0.0, 1.0);
    // The fill slides behind its mask instead of being scaled: with a width of 40 and a share of
    // 0.25 it stands at -30, so a quarter shows.
    barFill_->setX(barWidth_ * (share - 1));
    percent_->setText(percentOf(fill));
    auto& random = engine::runtime().random();
    // With their delays the nuggets land after 700, 900 and 900 ms, and each removes itself on
    // landing.
    const struct {
        std::int64_t timeMs, delayMs;
    } drops[] = {{700, 0}, {900, 0}, {700, 200}};
    for (const auto& drop : drops) {
        auto nugget = kit::_newImg(bucket_, "goldrushevent/misc/nugget_big");
        nugget->setScale(0.3, 0.3);
        nugget->setPosition(random.integer(-6, 6), -40);
        nugget->setRotation(static_cast<double>(random.integer(1, 360)));
        tweens_->to(nugget, {.y = -8, .timeMs = drop.timeMs, .delayMs = drop.delayMs, .easing = engine::easing::outQuad,
                             .onComplete = [](engine::DisplayObject& landed) { landed.removeSelf(); }});
    }
    kit::Anim::bounce(bucketButton_);
    kit::Anim::flash(gold_, 1, 1000);
    tweens_->cancel(gold_);
    // At a share of 0.5 the gold goes from 9 to 4.5, and at 1 to 0.
    tweens_->to(gold_, {.y = goldBaseY_ - kGoldRise * share, .timeMs = 500, .easing = engine::easing::outQuad});
    if (fill == 100) {
        const auto& autoClaim = me.bucketAutoClaimTime;
        // The countdown takes the place of the percentage only if the automatic claim lies ahead;
        // otherwise "100%" stays visible.
        if (autoClaim && *autoClaim > static_cast<double>(dataManager->getServerTime())) {
            showClaimCountdown(*autoClaim);
            percent_->group()->setVisible(false);
        }
        // A claim on its way keeps the bucket disarmed until it is answered.
        if (!claiming_) setClaimable(true);
        return;
    }
    // A fill below 100 shows that the bucket is no longer full, so a claim still waiting for its
    // answer is over as far as the display goes.
    claiming_ = false;
    removeClaimCountdown();
    setClaimable(false);
    percent_->group()->setVisible(true);
}

// Does nothing while a countdown is running, so that one keeps its time until removeClaimCountdown
// has run.
void TopFrameLayer::showClaimCountdown(double autoClaimTime) {
    if (claimCountdown_) return;
    claimCountdown_ = kit::_newGrp(bucket_.get());
    claimCountdown_->setName("gold-rush.frame.claim-countdown");
    claimCountdown_->setY(10);
    claimText_ = kit::Utils::createTextOption(claimCountdown_.get(), {.text = "", .size = 8,
                                                                      .font = UiBlockers::getBoldFont(),
                                                                      .color = std::string("ffe590"),
                                                                      .shadowColor = std::string("000000")});
    const auto tick = [this, autoClaimTime] {
        if (!claimText_) return;
        const double left = std::max(0.0, autoClaimTime - static_cast<double>(dataManager->getServerTime()));
        claimText_->setText(kit::Utils::timeToClock(engine::json::wholeNumber(left, 0, engine::json::range::kSeconds, "gold rush:autoClaimTime"), true));
    };
    // Called once by hand, so the text is not blank until the timer's first second has passed.
    tick();
    claimTick_ = tweens_->timer(1000, tick, 0);
}

// Stops the timer before its text goes away, and emptying claimCountdown_ lets the next full
// bucket start a new one.
void TopFrameLayer::removeClaimCountdown() {
    if (!claimCountdown_) return;
    tweens_->stopTimer(claimTick_);
    claimTick_ = {};
    claimCountdown_->removeSelf();
    claimCountdown_.reset();
    claimText_.reset();
}

// The single place that arms or disarms the bucket, so the flag, the faces, the marks and the
// bounce stay in step.
void TopFrameLayer::setClaimable(bool on) {
    // Must come before the changes below: it compares with the old state, so the sound plays on
    // arming and not again while the bucket stays armed.
    if (on && !claimable_ && faceOff_->isVisible()) soundManager->playSFX("goldrushevent/sounds/bucket_ready");
    claimable_ = on;
    faceOn_->setVisible(on);
    faceOff_->setVisible(!on);
    timerMark_->setVisible(on);
    arrowMark_->setVisible(on);
    // Stopped in either case, so arming twice does not leave two bounce timers running.
    tweens_->stopTimer(claimBounce_);
    claimBounce_ = {};
    if (!on) return;
    claimBounce_ = tweens_->timer(kClaimBounceMs, [this] {
        kit::Anim::bounce(arrowMark_, 0.6);
        kit::Anim::bounce(bucketButton_);
    }, 0);
}

void TopFrameLayer::tapBucket() {
    GoldRushService* race = service();
    if (!view_ || !claimable_ || !race) return;
    // One claim at a time: disarmed until the server answered; a refusal or
    // a failure arms it again.
    claiming_ = true;
    setClaimable(false);
    soundManager->playSFX("goldrushevent/sounds/gold_dropping");
    // The answer may come after this frame is gone. The callback therefore tests the weak token
    // before it touches any member.
    std::weak_ptr<int> alive = alive_;
    race->claimBucket([this, alive](bool ok) {
        if (alive.expired() || !view_) return;
        claiming_ = false;
        // Armed again only if the last drawn fill is still 100; a bucket that has dropped in the
        // meantime stays disarmed.
        if (!ok && lastBucket_ == 100) {
            engine::log::info("gold rush: the bucket claim was not taken; the bucket stays claimable");
            setClaimable(true);
        }
    });
}

// The menu's room beside the page: its plate and a small margin on either
// side, so its frame keeps clear of the page and of the screen's edge.
double TopFrameLayer::sideMenuWidth() const {
    // A plate 60 wide gives 66; without a built frame the menu takes no room.
    return view_ && sideMenuPlate_ ? sideMenuPlate_->width() + 2 * kSideMargin : 0;
}

// x is the left edge of the menu's room, while the menu is placed by its centre: x = 10 and a
// width of 66 give 43.
void TopFrameLayer::setSideBarPosition(double x) {
    if (!view_) return;
    sideMenu_->setX(x + sideMenuWidth() / 2);
    sideMenu_->setVisible(true);
}

// Shows one chat line at a time, with the sender's avatar; a new line replaces the old one at
// once.
void TopFrameLayer::onChatMessage(const std::string& text, const std::optional<AvatarData>& sender) {
    if (!view_) return;
    if (!sender || text.empty()) {
        engine::log::info("gold rush: a chat line without its teammate or text is not shown");
        return;
    }
    if (chatLine_) {
        // The old line may still be sliding in, so its tween is ended before the line is removed.
        tweens_->cancel(chatLine_);
        chatLine_->removeSelf();
    }
    soundManager->playSFX("slide_small3");
    chatLine_ = kit::_newGrp(chatBar_.get());
    chatLine_->setName("gold-rush.frame.chat");
    auto avatar = kit::_newGrp(chatLine_.get());
    avatar->setX(kChatArrowX - 16);
    slotrace::addAvatar(*avatar, SlotRaceSetup{}, sender->avatarUrl, 30, "", "gold rush chat",
                        {.scale = 0.5, .resourceMask = "assets/masks/player_img_mask.png", .maskScale = 0.2});
    kit::_newImg(avatar, "league/frame_ranking_" + std::to_string(sender->division))->setScale(0.45, 0.45);
    kit::_newImg(chatLine_, std::string(kTop) + "ico_arrow")->setX(kChatArrowX);
    kit::Utils::createTextOption(chatLine_.get(), {.text = text, .size = 8, .font = UiBlockers::getBoldFont(),
                                                   .color = std::string("ffffff"), .x = kChatArrowX + 8,
                                                   .maxWidth = 200, .align = "left", .anchorX = 0});
    // Starts 20 units higher and invisible, then drops into the bar while it fades in.
    chatLine_->setY(-20);
    chatLine_->setAlpha(0);
    tweens_->to(chatLine_, {.y = 0, .alpha = 1, .timeMs = 500, .easing = engine::easing::outBack});
}

// These readers test their part first and give false or an empty text before the first frame is
// built.
bool TopFrameLayer::bucketBoosted() const { return bucketBoost_ && bucketBoost_->isVisible(); }
bool TopFrameLayer::percentShown() const { return percent_ && percent_->group()->isVisible(); }
std::string TopFrameLayer::framePercentText() const { return percent_ ? percent_->text() : std::string(); }
std::string TopFrameLayer::frameJackpotText() const { return jackpot_ ? jackpot_->text() : std::string(); }
std::string TopFrameLayer::frameClockText() const { return clock_ ? clock_->text() : std::string(); }
bool TopFrameLayer::sideMenuShown() const { return sideMenu_ && sideMenu_->isVisible(); }

// Takes the frame down and may be called again at any time, as the empty view_ ends a second call
// early. The token is dropped first and the tweens are cancelled before their objects go, so
// neither late answers nor timers reach a half-dismantled frame.
void TopFrameLayer::destroy() {
    soundBlocked_ = {};
    soundTimers_ = {};
    if (!view_) return;
    alive_.reset();
    if (tweens_) tweens_->cancelAll();
    if (backButtonLent_) {
        // The borrowed back button is returned before view_ is removed, because it is still a
        // child of that view.
        if (TopBarLink* bar = barLinks->initedMainBar()) bar->resetBackbuttonComponentDisplay();
        backButtonLent_ = false;
    }
    if (panel_) panel_->destroy();
    panel_.reset();
    chatLine_.reset();
    claimCountdown_.reset();
    claimText_.reset();
    own_ = {};
    other_ = {};
    view_->removeSelf();
    view_.reset();
}

// Does nothing without a linked service, so the service has to be linked before this runs. The
// maker hands out a new frame object on each call.
void registerGoldRushTopFrame() {
    if (auto* race = service()) race->setTopFrameMaker([] { return std::make_shared<TopFrameLayer>(); });
}

}  // namespace channelrace::gold
