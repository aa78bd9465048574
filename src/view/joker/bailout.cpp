/*
 * Puts up a notice with a message on a frame, a button that opens the shop at a given section, and
 * a close button. init() sets up closing by a background tap and then calls present(), which
 * builds the content and hands the moving lights to addFlares(). Those lights run on endless
 * timers of the overlay's tween group and are not kept in members.
 */
#include "src/view/joker/bailout.h"

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/boostershop/boosterStage.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kBailoutArtFolder = "jackpot-joker/buy/";

std::string image(const char* name) { return std::string(kBailoutArtFolder) + name; }

}  // namespace

void JokerBailout::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    present();
}

// The base class presents first, and the content group is fetched after that. Pictures are drawn
// in the order they are added, so the rays lie behind the frame and the cards, added last, cover
// the frame and the flares.
void JokerBailout::present() {
    BaseOverlay::present();
    auto* group = content().get();

    auto rays = kit::_newImg(group, image("bg_rays"));
    frame_ = kit::_newImg(group, image("frame"));
    frame_->setName("bailout.frame");
    // Taps on the frame and its text stop there and do not close the notice.
    kit::Utils::stopPropagation(*frame_);
    // A width of 10 or less is taken as no usable picture size, and 300 stands in so that the
    // text's maxWidth stays positive. A frame 320 wide gives the message 310, the fallback gives
    // it 290.
    const double frameW = frame_->width() > 10 ? frame_->width() : 300;

    kit::TextOption message;
    message.text = kit::S_("joker.you_need_more");
    message.font = FNT->bold();
    message.size = 14;
    message.maxWidth = frameW - 10;
    message.y = 10;
    auto text = kit::Utils::createTextOption(group, message);

    kit::TextOption label;
    label.text = kit::S_("joker.to_shop");
    label.font = FNT->bold();
    label.size = 14;
    shopButton_ = kit::Interface::createTextButton(group, label, image("cta_button"), [] {
        shopManager->openOverlay({{"scrollToSeparator", kShopSection}});
    });
    // The same fallback as for the frame: at 160 the label is fitted into 150, which leaves 5
    // units on either side.
    const double buttonW = shopButton_.view->width() > 10 ? shopButton_.view->width() : 160;
    kit::Utils::scaleText(*shopButton_.textfield, buttonW - 10);
    shopButton_.view->setName("bailout.shop");
    shopButton_.view->setY(text->group()->y() + 60);

    addFlares();

    close_ = boostershop::addCloseButton(*this, "bailout.close");

    auto cards = kit::_newImg(group, image("joker_cards"));
    cards->setY(-70);

    kit::Anim::flash(cards, 0.6);
    kit::Anim::bounce(rays, 0.3);
    kit::Anim::bounce(cards, 1.3);
    kit::Anim::bounce(content());
    kit::Anim::bounce(shopButton_.view, 0.5);
}

// Each flare has a repeating timer that starts a tween there and a delayed tween back. The two
// must fit into the timer's period, or the next round would pull against the last one.
void JokerBailout::addFlares() {
    auto tween = tweenGroup();
    auto flare = [this](double x, double y) {
        auto object = kit::_newImg(content(), image("light_flare"));
        // Additive blending brightens what lies beneath, and black parts of the picture leave no
        // trace.
        engine::setBlendMode(*object, engine::BlendMode::Add);
        object->setX(x);
        object->setY(y);
        return object;
    };
    const auto ease = engine::easing::inOutQuad;

    auto below = flare(0, 90);
    // The callbacks run long after this method has returned, so they capture by value. Out and
    // back take 4000 of the 5000 ms, leaving a rest of one second.
    tween->timer(
        5000,
        [tween, below, ease] {
            tween->to(below, {.x = 22, .timeMs = 2000, .easing = ease});
            tween->to(below, {.x = -12, .timeMs = 2000, .delayMs = 2000, .easing = ease});
        },
        -1, true);

    auto side = flare(140, 0);
    side->setRotation(90);
    // Moves 3000 ms up and 3000 ms down, then rests for the last 1000 of the 7000 ms.
    tween->timer(
        7000,
        [tween, side, ease] {
            tween->to(side, {.y = -40, .xScale = 0.7, .timeMs = 3000, .easing = ease});
            tween->to(side, {.y = 40, .xScale = 1, .timeMs = 3000, .delayMs = 3000, .easing = ease});
        },
        -1, true);

    auto upper = flare(-110, -80);
    // 2500 ms each way fill the whole period, so this flare drifts without a rest.
    tween->timer(
        5000,
        [tween, upper, ease] {
            tween->to(upper, {.x = -80, .xScale = 1, .timeMs = 2500, .easing = ease});
            tween->to(upper, {.x = -110, .xScale = 0.7, .timeMs = 2500, .delayMs = 2500, .easing = ease});
        },
        -1, true);
}

// Lets go of the views held here before the base class takes the overlay down.
void JokerBailout::destroy() {
    frame_.reset();
    shopButton_ = {};
    close_ = {};
    BaseOverlay::destroy();
}
