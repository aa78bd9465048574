/*
 * Builds the dealer's offer as one timed scene and turns a tap into one server request. Building
 * lays out everything hidden or displaced and hands the entrances to one tween group, so
 * cancelling that group stops them together. A tap passes a flag shared by both buttons, then a
 * check that the game is still in its offer state, and then goes to the manager with two
 * callbacks: one slides the layer away, the other makes the buttons usable again. Leaving ends in
 * destroy, which the destructor also calls, so the music stops whichever way the layer goes.
 */
#include "src/view/events-v2/deal-or-no-deal/layer/deallayer.h"

#include <tuple>
#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"
#include "src/view/events-v2/deal-or-no-deal/layer/layerSlides.h"
#include "src/view/events-v2/deal-or-no-deal/layer/tableLayout.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {

// Scale at which a button's entrance ends and its pulse begins; the pulse swings between this and
// 1.
constexpr double kButtonRest = 0.95;
constexpr double kButtonY = 95;
// Index 0 is accept and 1 is decline, here and in kButtonStyle and buttons_. With the pair's shift
// the centres stand at -106 and 66.
constexpr double kButtonX[2] = {-86, 86};
// The win list hangs just right of the play area: the pair stands a little
// left of its middle so the decline button stays clear of the list even at
// its pulse's full size.
constexpr double kPairShiftX = -20;
// The icon stands at the button's left end; the two lines fit beside it.
constexpr double kIconX = -52, kLinesX = 20, kLinesWidth = 100;
constexpr const char* kButtonStyle[2] = {"yes", "no"};

}  // namespace

// Building waits until a shared_ptr owns the layer: weak_from_this, which build hands to the tap
// listeners, would be empty inside the constructor.
std::shared_ptr<DealLayer> DealLayer::create(const BriefcaseTheme& theme, double offer) {
    std::shared_ptr<DealLayer> layer(new DealLayer(theme, offer));
    layer->build();
    return layer;
}

// The theme is kept by reference, so it has to outlive the layer.
DealLayer::DealLayer(const BriefcaseTheme& theme, double offer)
    : theme_(theme), offer_(offer), view_(engine::Group::create()), background_(engine::Group::create()),
      content_(engine::Group::create()), tweens_(TweenGroup::create()) {}

DealLayer::~DealLayer() {
    // A layer dropped without destroy (its slide ended with its parent) still stops its music.
    destroy();
}

void DealLayer::build() {
    const std::string sounds = theme_.pack + "/sounds/";
    const std::string folder = theme_.pack + "/mainlayer/deallayer/";
    auto* game = briefcaseGame();
    // Drawn once and kept, so the question and dealerName() give the same name. Without a game it
    // stays empty.
    dealer_ = game ? game->getRandomMafiaName() : std::string();
    // Loops until destroy stops it under the same path; change the two together.
    soundManager->playMusic(sounds + "deal_music", {.loops = -1});
    soundManager->playSFX(sounds + "deal_car");
    view_->insert(background_);
    // Swallows every touch: nothing under the offer reacts. It lies over the
    // background, which takes no touch, so nothing drawn hides it.
    auto screen = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    screen->setFillColor(0, 0, 0, 0.01);
    kit::Utils::stopPropagation(*screen);
    // Goes in after the touch blocker, so the buttons lie above it and still get their taps.
    view_->insert(content_);
    background_->setX(briefcasetable::kPlayX);
    content_->setX(briefcasetable::kPlayX);
    kit::_newImg(background_, folder + "background");
    if (theme_.carLight) {
        auto light = kit::_newImg(background_, folder + "car_light");
        light->setAlpha(0);
        // Four steps of 500 ms at 1200 ms, then again every 8000 ms.
        auto flashes = [this, light] {
            for (int step = 0; step < 4; ++step) {
                // Even steps light it and odd ones put it out: on from 0, off from 500, on from
                // 1000, off from 1500. The run ends dark at 2000 ms, as it began.
                tweens_->to(light, {.alpha = step % 2 == 0 ? 1.0 : 0.0, .timeMs = 500, .delayMs = 500 * step});
            }
        };
        tweens_->timer(1200, [this, flashes] {
            flashes();
            tweens_->timer(8000, flashes, 0);
        });
    }
    kit::_newImg(content_, folder + "background_title")->setPosition(0, -110);
    kit::TextOption title;
    title.text = kit::S_(theme_.textGroup + "offer");
    title.size = 30;
    title.font = UiBlockers::getLimeLight();
    title.maxWidth = 160;
    title.y = -110;
    content_->insert(kit::Utils::createGlowTextOption(title, theme_.roundHex, theme_.roundGlowHex)->group());

    kit::TextOption ask;
    ask.text = kit::S_(theme_.textGroup + "dealask", {{"name", dealer_}});
    ask.size = 14;
    ask.font = UiBlockers::getBoldFont();
    ask.maxAreaWidth = 300;
    ask.y = -60;
    auto question = kit::Utils::createBorderTextOption(ask, "FFFFFF", "000000", 1, 0.3);
    content_->insert(question->group());
    // Starts 40 above its resting place and transparent; the tween further down adds the same 40
    // back, so the two numbers must match.
    question->group()->setY(question->group()->y() - 40);
    question->group()->setAlpha(0);

    auto amountGroup = engine::Group::create(content_.get());
    kit::TextOption number;
    number.text = "0";
    number.size = 26;
    number.font = UiBlockers::getBoldFont();
    number.color = kit::GradientPaint{"FFFFFF", "FFEE7A", "down"};
    number.y = 0;
    amount_ = kit::Utils::createDropShadowText(number, "FFEE7A", 1, 1);
    amountGroup->insert(amount_->group());
    auto chip = kit::_newImg(amountGroup, "common-v2/chip");
    // Hidden until the count has ended, since its place depends on the width of the final number.
    chip->setVisible(false);
    amountGroup->setY(-95);
    amountGroup->setAlpha(0);

    for (int i = 0; i < 2; ++i) {
        auto button = engine::Group::create(content_.get());
        buttons_[i] = kit::_newImg(button, folder + "btn_" + kButtonStyle[i]);
        buttons_[i]->setName(i == 0 ? "dealnodeal.deal.accept" : "dealnodeal.deal.decline");
        kit::_newImg(button, folder + "deal_" + kButtonStyle[i])->setPosition(kIconX, 0);
        // Two lines per button: the bold action above the middle and its consequence below. The
        // sign of y also marks the upper line, the one shown in capitals, so moving it to 0 or
        // lower down would lose them.
        for (const auto& [key, font, size, y] :
             {std::tuple{i == 0 ? "accept" : "decline", UiBlockers::getBoldFont(), 14.0, -7.0},
              std::tuple{i == 0 ? "get_chips" : "retain_briefcase", UiBlockers::getRegularFont(), 12.0, 9.0}}) {
            kit::TextOption line;
            const std::string shown = kit::S_(theme_.textGroup + key);
            line.text = y < 0 ? kit::Utils::toUpper(shown) : shown;
            line.font = font;
            line.size = size;
            line.maxWidth = kLinesWidth;
            line.x = kLinesX, line.y = y;
            button->insert(kit::Utils::createDropShadowText(line, "000000", theme_.buttonShadowAlpha, 1)->group());
        }
        // Starts 30 above its final place, almost shrunk to nothing and transparent; the entrance
        // tween brings all three to rest.
        button->setPosition(kPairShiftX + kButtonX[i], kButtonY - 30);
        button->setScale(0.01, 0.01);
        button->setAlpha(0);
        const bool accept = i == 0;
        // Holds the layer weakly, because the layer owns the button and the button its listener; a
        // strong pointer would keep all of them alive. buttonUsed_ belongs to the pair, so a tap
        // on one button also shuts the other.
        buttons_[i]->addTapListener([weak = weak_from_this(), accept](const engine::TapEvent&) {
            auto self = weak.lock();
            if (!self || self->destroyed_ || self->buttonUsed_) return true;
            self->buttonUsed_ = true;
            self->decide(accept);
            return true;
        });
        // Accept enters at 3100 ms and decline at 3600 ms.
        const std::int64_t at = kButtonsFromMs + 500 * i;
        tweens_->to(button, {.y = kButtonY, .alpha = 1, .xScale = kButtonRest, .yScale = kButtonRest, .timeMs = 500,
                             .delayMs = at, .easing = engine::easing::outBack,
                             .onStart = [sound = sounds + "deal_button_wush"](engine::DisplayObject&) {
                                 soundManager->playSFX(sound);
                             }});
        // Begins as the entrance ends, at 3600 ms for accept and 4100 ms for decline. Both tweens
        // drive the scale, so an earlier start would have them fight over it.
        tweens_->to(button, {.xScale = 1, .yScale = 1, .timeMs = 4000, .delayMs = at + 500,
                             .easing = engine::easing::continuousLoop, .iterations = 0});
    }

    tweens_->to(question->group(), {.y = question->group()->y() + 40, .alpha = 1, .timeMs = 500, .delayMs = 1300,
                                    .easing = engine::easing::outBack});
    tweens_->to(amountGroup, {.y = 0, .alpha = 1, .timeMs = 500, .delayMs = 1600, .easing = engine::easing::outBack});
    // The timers may hold a bare `this` because destroy cancels the whole group. The score count
    // is not given that group, so its end callback holds the layer weakly and checks destroyed_.
    tweens_->timer(1000, [this, amountGroup, chip, sounds] {
        tweens_->timer(100, [sounds] { soundManager->playSFX(sounds + "deal_coin_upup"); });
        kit::Utils::showScore2(amount_, offer_, 0, 2000, {.onComplete = [weak = weak_from_this(), amountGroup, chip] {
                                   auto self = weak.lock();
                                   if (!self || self->destroyed_) return;
                                   // Half of each width plus a gap of 5: with an amount 120 wide
                                   // and a chip 30 wide, x is -60 - 15 - 5 = -80, which puts the
                                   // chip's right edge at -65, left of the text's edge at -60.
                                   chip->setX(-self->amount_->getWidth() / 2 - chip->width() / 2 - 5);
                                   chip->setVisible(true);
                                   kit::Anim::flash(chip, 0.6);
                                   kit::Anim::bounce(amountGroup, 1.5);
                               }});
    });
}

// Sends the decision if the game still has an open offer. decided_ is set before the request goes
// out, so a second call while the answer is pending does nothing. The callbacks hold the layer
// weakly, as the answer may come after it is gone.
void DealLayer::decide(bool accept) {
    auto* game = briefcaseGame();
    if (!game || !game->isStatusOffer() || destroyed_ || decided_) return;
    decided_ = true;
    const std::string sounds = theme_.pack + "/sounds/";
    const std::weak_ptr<DealLayer> weak = weak_from_this();
    // The table may already have sent the layer off when the record changed; fadeOut then finds
    // leaving_ set and returns.
    auto leave = [weak] {
        if (auto self = weak.lock()) self->fadeOut();
    };
    // A call the request layer gives up on gives both buttons back.
    auto rearm = [weak] {
        // Both flags have to fall: the tap listener tests buttonUsed_ and decide tests decided_,
        // so one left true would still block the next tap.
        if (auto self = weak.lock(); self && !self->destroyed_) self->buttonUsed_ = self->decided_ = false;
    };
    if (accept) {
        soundManager->playSFX(sounds + "deal_accept_laugh" + std::to_string(kit::_random(1, 3)));
        game->serverTakeOffer(leave, rearm);
    } else {
        soundManager->playSFX(sounds + "deal_decide_hmm");
        game->serverRejectOffer(leave, rearm);
    }
}

void DealLayer::show(bool visible) { view_->setVisible(visible); }

void DealLayer::fadeIn() { briefcaseslides::slideIn(*tweens_, view_); }

// The slide keeps the layer alive: its host forgets it at once.
void DealLayer::fadeOut() {
    if (leaving_ || destroyed_) return;
    leaving_ = true;
    // Ends a slide-in still under way, which would otherwise pull y the other way. The slide out
    // then starts from wherever the view stands.
    tweens_->cancel(view_);
    briefcaseslides::slideOut(*tweens_, view_, [self = shared_from_this()] { self->destroy(); });
}

// Runs its body once, however often it is called. The sound manager is checked first because the
// destructor can bring us here when that manager no longer exists.
void DealLayer::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (soundManager.exists()) soundManager->stopSound(theme_.pack + "/sounds/deal_music");
    tweens_->cancelAll();
    view_->removeSelf();
}
