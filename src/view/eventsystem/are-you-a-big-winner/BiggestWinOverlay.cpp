/*
 * Plays the biggest-win celebration and claims its bonus. init reads the win record and builds the
 * view, then a chain of timers brings in the coin rain, the records, the bonus counter, the
 * multiplier badge and at last the collect button. The tap leads through collect and sendClaim to
 * the server's answer, which either starts the closing flight or brings the button back. The
 * claimed_ and collecting_ flags, the showing's number and the login token decide whether a claim
 * may go out and whether its answer still counts.
 */
#include "src/view/eventsystem/are-you-a-big-winner/BiggestWinOverlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/persistantManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/eventsystem/are-you-a-big-winner/winoverlay.h"
#include "src/view/magiccards/CoinStack.h"
#include "src/view/magiccards/CoinStackFailer.h"
#include "src/view/magiccards/CoinStackField.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace ease = engine::easing;

namespace {

constexpr double kFieldY = -50, kTitleY = -65, kFormY = 20, kBoxY = 128, kButtonBelowBox = 60;
// The middle of the box's plate, which fills the picture's upper three fifths.
// The digits keep inside the plate's gold rim: taller, their top and bottom
// bars lay on the rim and the number read garbled.
constexpr double kCounterAboveMiddle = 0.2, kCounterHeight = 0.36;
constexpr std::int64_t kRainStartMs = 500, kRainStepMs = 80, kClaimDelayMs = 800, kCountMs = 1500;

void play(const char* name) { soundManager->playSFX(name); }

// A field missing from the record reads as 0, so a record without a multiplier takes the path of
// "not 2" below.
double number(const nlohmann::json& record, const char* key) {
    return engine::json::getNumber(record, key, 0, "NewBiggestWinVO");
}

// The intensity is set only once the effect has been attached to the object; where that fails the
// object stays as it is.
void brighten(engine::DisplayObject& object, double intensity) {
    if (engine::setFillEffect(object, "brightness")) engine::setEffectParam(object, "intensity", intensity);
}

}  // namespace

// The timers and tween callbacks hold a bare this, so they are cancelled before the members go
// away.
BiggestWinOverlay::~BiggestWinOverlay() {
    if (tween_) tween_->cancelAll();
    if (view_) view_->removeSelf();
}

std::string BiggestWinOverlay::picturePath(int n) {
    return "events2/are-you-a-big-winner/custom_windisplay" + std::to_string(n) + "_" +
           localizationManager->getLocaleShort() + assetManager->getImageSuffix() + ".png";
}

// The choice between picture 2 and 3 must match titleNumber_ in init, or the preload would fetch a
// title other than the one shown. A multiplier of 2 gives pictures 1 and 2, any other value 1 and
// 3.
std::vector<std::string> BiggestWinOverlay::picturesFor(const nlohmann::json& record) {
    return {picturePath(1), picturePath(number(record, "multiplier") == 2 ? 2 : 3)};
}

// The win group stands for the whole showing: showWin creates it and takeDown drops it, so delayed
// steps ask here before they touch the view.
bool BiggestWinOverlay::showing() const { return winGroup_ && !winGroup_->isRemoved(); }

// The check runs when the timer fires, not when it is set, so a step may be scheduled before the
// win group exists.
void BiggestWinOverlay::later(std::int64_t delayMs, std::function<void()> fn) {
    // The tween group ends with the showing, so a step never outlives it.
    tween_->timer(delayMs, [this, fn = std::move(fn)] {
        if (showing()) fn();
    });
}

// One object can be shown again: a view still standing is taken down first, then the flags, the
// showing's number and the tween group start afresh.
void BiggestWinOverlay::init(const OverlayParams& params) {
    if (view_) takeDown();
    const auto& record = params.data();
    multiplier_ = number(record, "multiplier");
    bonusChips_ = static_cast<double>(
        engine::json::getInt(record, "bonusAmount", 0, "NewBiggestWinVO", engine::json::range::kAmount));
    biggestWin_ = number(record, "winAmount");
    currentMaxWin_ = number(record, "currentMaxWin");
    titleNumber_ = multiplier_ == 2 ? 2 : 3;
    claimed_ = collecting_ = false;
    ++showingId_;
    // The login is remembered so that the claim, sent seconds later, can be held back if that
    // login has ended meanwhile.
    session_ = loginSession->token();
    tween_ = TweenGroup::create();

    view_ = kit::_newGrp();
    view_->setName(bigWinnerWinOverlay::kName);
    engine::stage().topLayer()->insert(view_);
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    auto darkener = engine::Rect::create(view_.get(), 0, 0, layoutManager->getWidth(), kit::_screenHeight());
    darkener->setFillColor(0, 0, 0);
    darkener->setAlpha(0.8);
    // Keeps touches on the dark backdrop from reaching what lies beneath it.
    kit::Utils::stopPropagation(*darkener);
    darkener_ = darkener;
    initAssets();
}

// Builds the header, that is the title and the still hidden record form, and then calls showWin,
// which moves the header into the win group. That happens before the title's first callback, which
// needs showing() to be true.
void BiggestWinOverlay::initAssets() {
    header_ = kit::_newGrp();
    form_ = kit::_newGrp(header_);
    form_->setVisible(false);
    auto formPicture = kit::RemoteSourceImage::create({.url = picturePath(1), .width = 264, .height = 109,
                                                       .fromContentServer = true});
    form_->insert(formPicture->getDisplayGroup());
    auto titlePicture = kit::RemoteSourceImage::create({.url = picturePath(titleNumber_), .width = 445, .height = 64,
                                                        .fromContentServer = true});
    title_ = titlePicture->getDisplayGroup();
    title_->setName("bigwin.title");
    header_->insert(title_);
    pictures_ = {formPicture, titlePicture};

    // The title drops in from four times its size, lit, and its light fades.
    title_->setScale(4, 4);
    brighten(*title_, 1);
    play("moep1");
    // The callback holds the title weakly, so a pending tween does not keep a removed title alive.
    std::weak_ptr<engine::DisplayObject> title = title_;
    tween_->to(title_, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack,
                        .onComplete = [this, title](engine::DisplayObject&) {
                            auto shown = title.lock();
                            if (!shown || !showing()) return;
                            tween_->to(shown, {.effect = {{"intensity", 0.01}}, .timeMs = 500,
                                               .onComplete = [](engine::DisplayObject& o) { engine::clearFillEffect(o); }});
                        }});
    // The title lands after 500 ms; 100 ms later it moves up to make room for the form.
    later(600, [this] { tween_->to(title_, {.y = kTitleY, .timeMs = 500, .easing = ease::inBack}); });
    showWin();
}

// Sets the timetable, counted from here: rain at 500 ms, form at 800, records at 1200, amount box
// at 2000, count at 2800, badge at 2900. The count leads to settle at 4400, its tween ends at
// 4900, and the button comes at 5400. Steps build on earlier ones, so the order matters:
// countBonus uses the counter riseAmountBox creates.
void BiggestWinOverlay::showWin() {
    rays_ = kit::_newImg(view_, "levelup/rays");
    rays_->setAnchorY(0.6);
    rays_->setScale(0, 0);
    rays_->setY(300);
    tween_->to(rays_, {.y = 0, .xScale = 1, .yScale = 1, .timeMs = 1000, .delayMs = 300, .easing = ease::outQuad});
    brighten(*rays_, 1.4);

    field_ = kit::_newGrp(view_);
    field_->setY(kFieldY);
    buildStacks();

    winGroup_ = kit::_newGrp(view_);
    amountGroup_ = kit::_newGrp(winGroup_);
    // The amount box waits a full screen height below its place until riseAmountBox brings it up.
    amountGroup_->setY(kit::_screenHeight());
    box_ = kit::_newImg(amountGroup_, "magiccards/amount_display");
    highlighter_ = kit::_newImg(amountGroup_, "magiccards/amount_highlighter");
    brighten(*highlighter_, 0.5);
    // Inside the win group the title and form move along with every later shift of that group.
    winGroup_->insert(header_);
    glowLoop(rays_, 0.6);

    raining_ = true;
    later(kRainStartMs, [this] { rainPass(); });
    later(800, [this] {
        form_->setVisible(true);
        form_->setY(kit::_screenHeight());
        tween_->to(form_, {.y = kFormY, .timeMs = 500, .easing = ease::outBack});
    });
    later(1200, [this] { showRecords(); });
    later(2000, [this] { riseAmountBox(); });
    later(2800, [this] { countBonus(); });
    later(2900, [this] { showBadge(); });
}

// Each place of the field gets a stack, and a bouncer as well where its direction is not 0.
// Positions are divided by 4, so a place at x 200 stands at 50. The entries in rain_ share
// ownership of their pieces, which is why takeDown clears that list too.
void BiggestWinOverlay::buildStacks() {
    int index = 0;
    for (const auto& place : kCoinStackField) {
        auto stack = CoinStack::create({.index = ++index});
        field_->insert(stack->getView());
        stack->setBasePosition(place.x / 4, place.y / 4);
        stacks_.push_back(stack);
        rain_.emplace_back([stack] { return stack->raise(); });
        if (!place.bouncer) continue;
        auto bouncer = CoinStackFailer::create({.mainStack = stack, .direction = place.bouncer});
        field_->insert(bouncer->getView());
        bouncer->setBasePosition(place.x / 4, place.y / 4);
        bouncers_.push_back(bouncer);
        rain_.emplace_back([bouncer] { return bouncer->raise(); });
    }
}

// Tries random pieces, at most as many times as there are pieces, until one takes a coin, then
// books the next pass 80 ms later. Each try draws anew, so a piece can come up twice in one pass.
// An empty list ends the rain at once.
void BiggestWinOverlay::rainPass() {
    if (!raining_) return;
    for (std::size_t tries = 0; tries < rain_.size(); ++tries) {
        const auto pick = static_cast<std::size_t>(kit::_random(0, static_cast<std::int64_t>(rain_.size()) - 1));
        if (rain_[pick]()) {
            later(kRainStepMs, [this] { rainPass(); });
            return;
        }
    }
    raining_ = false;  // no piece took a coin: the rain is over
}

// Up to `high` in 1000 ms and down to 0.01 in 600 ms, for as long as the
// showing's foreground exists.
void BiggestWinOverlay::glowLoop(const std::shared_ptr<engine::DisplayObject>& target, double high) {
    std::weak_ptr<engine::DisplayObject> glowing = target;
    tween_->to(target, {.effect = {{"intensity", high}}, .timeMs = 1000,
                        .onComplete = [this, glowing, high](engine::DisplayObject&) {
                            auto shown = glowing.lock();
                            if (!shown || !showing()) return;
                            tween_->to(shown, {.effect = {{"intensity", 0.01}}, .timeMs = 600,
                                               .onComplete = [this, glowing, high](engine::DisplayObject&) {
                                                   auto again = glowing.lock();
                                                   // The next round starts from a finished tween, so
                                                   // the loop does not deepen the call stack however
                                                   // long it runs.
                                                   if (again && showing()) glowLoop(again, high);
                                               }});
                        }});
}

void BiggestWinOverlay::showRecords() {
    struct Line {
        double value, y, size;
        const char* bottom;
        std::int64_t delayMs;
    };
    for (const Line& line : {Line{currentMaxWin_, -18, 20, "9a9a9a", 0}, Line{biggestWin_, 20, 30, "ffd200", 100}}) {
        // The line is captured by value because the loop's list is gone by the time the timer
        // fires.
        later(line.delayMs, [this, line] {
            auto text = kit::Utils::createTextOption(form_.get(), {.size = line.size,
                                                                   .font = FNT->led(),
                                                                   .color = kit::Utils::gradient("ffffff", line.bottom),
                                                                   .y = line.y,
                                                                   .maxWidth = 230});
            // The delay doubles as the marker: 0 means the old record, 100 the new one. Giving the
            // old record a delay would swap its name and its member.
            const bool old = line.delayMs == 0;
            text->group()->setName(old ? "bigwin.oldRecord" : "bigwin.newRecord");
            (old ? oldRecord_ : newRecord_) = text;
            text->group()->setScale(4, 4);
            tween_->to(text->group(), {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
            kit::Utils::showScore2(text, line.value, 0, 500, {.maxWidth = 230});
            play("pop1");
        });
    }
}

// The amount group is a child of the win group, so their shifts add up: 128 and -50 put the box at
// 78 from the centre. In a box 100 high, reaching from -50 to 50, the plate ends at 10 and its
// middle, the counter's place, is -20.
void BiggestWinOverlay::riseAmountBox() {
    tween_->to(winGroup_, {.y = -50, .timeMs = 500, .easing = ease::inBack});
    tween_->to(amountGroup_, {.y = kBoxY, .timeMs = 600, .delayMs = 250, .easing = ease::outBack});
    glowLoop(highlighter_, 0.5);
    // The box's plate fills its upper part: the counter stands in the plate's
    // middle, not on the stacks below it.
    counter_ = kit::Utils::createTextOption(amountGroup_.get(), {.size = 26,
                                                                 .font = FNT->led(),
                                                                 .color = kit::Utils::gradient("d8d8d8", "f5c542"),
                                                                 .y = -box_->height() * kCounterAboveMiddle,
                                                                 .maxWidth = box_->width() - 40,
                                                                 .maxHeight = box_->height() * kCounterHeight});
    counter_->group()->setName("bigwin.bonus");
}

void BiggestWinOverlay::countBonus() {
    counter_->group()->setScale(3, 3);
    tween_->to(counter_->group(), {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outQuad});
    kit::Utils::showScore2(counter_, bonusChips_, 0, kCountMs, {.maxWidth = box_->width() - 40});
    play("magic_bonus_coll");
    // The count takes 1500 ms, so settle starts 100 ms after the final number stands.
    later(1600, [this] { settle(); });
}

// The label is drawn twice: a golden copy with a dark glow, 3 lower, and a white one on top, which
// gives the text depth. A multiplier of 3 reads "x3".
void BiggestWinOverlay::showBadge() {
    badge_ = kit::_newGrp(winGroup_);
    badge_->setName(kBadge);
    badge_->setPosition(-132, kFormY + 20);
    auto plate = kit::_newImg(badge_, "levelup/multiplier_display");
    brighten(*plate, 2);
    tween_->to(plate, {.effect = {{"intensity", 0.01}}, .timeMs = 500, .delayMs = 100, .easing = ease::outBack,
                       .onComplete = [](engine::DisplayObject& o) { engine::clearFillEffect(o); }});
    const std::string label = "x" + kit::Utils::formatNumber(multiplier_);
    kit::Utils::createTextOption(badge_.get(), {.text = label, .size = 30, .font = UiManager::getBoldFont(),
                                                .color = kit::Utils::gradient("ffe27a", "c98a00"), .y = 3,
                                                .glowColor = "3a1a00"});
    kit::Utils::createTextOption(badge_.get(), {.text = label, .size = 30, .font = UiManager::getBoldFont(),
                                                .color = {"ffffff"}});
    tween_->to(badge_, {.xScale = 0.7, .yScale = 0.7, .timeMs = 500, .easing = ease::outBack});
}

// A small last nudge: the box goes from 128 to 122 and the group from -50 to -60. restoreCollect
// returns to these same places, so a change here belongs there too.
void BiggestWinOverlay::settle() {
    play("jingle2");
    tween_->to(winGroup_, {.y = -60, .timeMs = 500, .easing = ease::inBack});
    tween_->to(amountGroup_, {.y = kBoxY - 6, .timeMs = 500, .easing = ease::inBack,
                              .onComplete = [this](engine::DisplayObject&) {
                                  if (showing()) later(500, [this] { showButton(); });
                              }});
}

void BiggestWinOverlay::showButton() {
    auto button = kit::Utils::getGenericButton(kit::S_("scratchcards.collectrewardbutton"), 200, [this] { collect(); },
                                               "77e600", 48, 13);
    button.view->setName(kCollect);
    // As part of the amount group the button leaves with the box on collect and comes back with it
    // when the claim fails.
    amountGroup_->insert(button.view);
    button.view->setY(kButtonBelowBox);
    button.view->setScale(0, 0);
    tween_->to(button.view, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
    button_ = button.button;
    play("pop1");
}

// The flags stop a second tap from starting a second claim: collecting_ covers the 800 ms until
// the claim is sent, claimed_ the time after.
void BiggestWinOverlay::collect() {
    if (collecting_ || claimed_ || !showing()) return;
    collecting_ = true;
    raining_ = false;
    // The box sinks from 122 to 408 while it fades; the group then leaves upwards.
    tween_->to(amountGroup_, {.y = kBoxY - 6 + 286, .alpha = 0, .timeMs = 500, .easing = ease::inBack});
    tween_->to(winGroup_, {.y = -kit::_screenHeight(), .timeMs = 500, .delayMs = 400, .easing = ease::inBack});
    later(kClaimDelayMs, [this] { sendClaim(); });
}

void BiggestWinOverlay::sendClaim() {
    if (!LoginSession::isLive(session_)) return;
    // Set before the request, so that closing the overlay while the answer is pending does not
    // claim again, and so that the answer passes the check on claimed_ below.
    claimed_ = true;
    // A weak pointer lets the overlay be destroyed while the request is still under way.
    std::weak_ptr<Overlay> weak = weak_from_this();
    const int id = showingId_;
    connectionManager->claimDoubleWin(biggestWin_, [weak, id](bool ok) {
        auto self = std::static_pointer_cast<BiggestWinOverlay>(weak.lock());
        // An answer to a showing that has closed belongs to nobody here.
        if (!self || self->showingId_ != id || !self->view_ || !self->claimed_) return;
        self->onClaimAnswer(ok);
    });
}

void BiggestWinOverlay::onClaimAnswer(bool ok) {
    if (ok) return flight();
    engine::log::warn("biggest win: the bonus claim failed; the collect button is back");
    // The player is told why the bonus is still there to collect, in the
    // app's own message window over the celebration.
    servicealerts::showRefusedRequest();
    restoreCollect();
}

// Both flags must be cleared, or collect would ignore the next tap; closing now would also send
// the claim again from destroy. The box needs its alpha back because collect faded it to 0. The
// rain stays off.
void BiggestWinOverlay::restoreCollect() {
    claimed_ = collecting_ = false;
    tween_->to(amountGroup_, {.y = kBoxY - 6, .alpha = 1, .timeMs = 500, .easing = ease::outBack});
    tween_->to(winGroup_, {.y = -60, .timeMs = 500, .easing = ease::outBack});
}

// The stacks shrink towards one point, each after its own delay. The slowest, starting at 500 ms,
// arrives at 1000, and its coin sounds by then as well. The backdrop fades from 1300 to 1600, and
// the overlay closes at 1600.
void BiggestWinOverlay::flight() {
    tween_->to(rays_, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 500, .easing = ease::inBack});
    for (const auto& stack : stacks_) {
        const auto delay = kit::_random(200, 500);
        auto view = stack->getView();
        tween_->to(view, {.x = -90 + static_cast<double>(kit::_random(-10, 10)), .y = -90, .xScale = 0.2,
                          .yScale = 0.2, .timeMs = 500, .delayMs = delay, .easing = ease::inQuad});
        tween_->to(view, {.alpha = 0, .timeMs = 500, .delayMs = delay + 300});
        tween_->timer(delay + 300 + kit::_random(100, 200),
                      [] { soundManager->playSFXTimed("coin" + std::to_string(kit::_random(1, 4))); });
    }
    play("jingle1");
    tween_->to(darkener_, {.alpha = 0, .timeMs = 300, .delayMs = 1300});
    tween_->timer(1600, [this] {
        // Another overlay may be current by now, and hideOverlay must not close that one.
        if (view_ && uiManager->getCurrentOverlay().get() == this) uiManager->hideOverlay();
    });
}

// Without a view there is nothing to claim or to remove, so a second call has no effect. The claim
// is sent with an empty callback because the view goes right after it.
void BiggestWinOverlay::destroy() {
    if (!view_) return;
    // A showing that closes before its claim went out claims here.
    // After its login ended the claim is not sent: it would go out with
    // another player's session, or with none.
    if (!claimed_ && LoginSession::isLive(session_)) {
        claimed_ = true;
        connectionManager->claimDoubleWin(biggestWin_, {});
    }
    takeDown();
}

// Raising the number makes a late claim answer miss its showing, and the tweens are cancelled
// before the objects they move are released. It sends no claim, and it copes with members that
// were not built yet.
void BiggestWinOverlay::takeDown() {
    ++showingId_;
    if (tween_) tween_->cancelAll();
    for (const auto& stack : stacks_) stack->destroy();
    for (const auto& bouncer : bouncers_) bouncer->destroy();
    for (const auto& picture : pictures_) picture->destroy();
    stacks_.clear();
    bouncers_.clear();
    rain_.clear();
    pictures_.clear();
    raining_ = false;
    if (button_) button_->destroy();
    button_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    field_.reset();
    winGroup_.reset();
    amountGroup_.reset();
    header_.reset();
    form_.reset();
    badge_.reset();
    darkener_.reset();
    rays_.reset();
    title_.reset();
    box_.reset();
    highlighter_.reset();
    counter_.reset();
    oldRecord_.reset();
    newRecord_.reset();
}

void BiggestWinOverlay::toFront() {
    if (view_) view_->toFront();
}

void registerBiggestWinOverlay(OverlayRegistry& registry) {
    registry.add(bigWinnerWinOverlay::kName, [] { return std::make_shared<BiggestWinOverlay>(); });
    // A picture that cannot be fetched leaves its place empty: the showing,
    // and with it the bonus claim, still comes.
    bigWinnerWinOverlayLink->preloadAssets = [](const nlohmann::json& record, std::function<void()> onLoaded) {
        // Both outcomes need the same callback, so it is held in one shared place; an empty one is
        // skipped.
        auto done = std::make_shared<std::function<void()>>(std::move(onLoaded));
        persistantManager->preload(
            BiggestWinOverlay::picturesFor(record), [done] { if (*done) (*done)(); },
            [done] {
                engine::log::warn("biggest win: a picture could not be fetched; the overlay opens without it");
                if (*done) (*done)();
            });
    };
}
