/*
 * Reads the won amount from the opening parameters and builds a reward picture around it: rays,
 * twinkling particles, chip stacks, a counted amount and a collect button that closes the overlay.
 * Each particle runs its own endless cycle, in which a finished transition starts the next one at
 * a new random place. Those cycles run in the overlay's tween group and use a raw pointer to the
 * overlay, so they must not outlive it.
 */
#include "src/view/shop/videoAdCollectOverlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kFolder = "shop/video/";

std::string adImage(const std::string& name) { return kFolder + name; }

}  // namespace

void VideoAdCollectOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Read before present(), which hands it to the score text. A missing or non-numeric amount
    // becomes 0.
    amount_ = jsonvalues::toNumber(engine::json::field(params.data(), "amount")).value_or(0);
    present();
}

void VideoAdCollectOverlay::present() {
    BaseOverlay::present();
    // Building again would otherwise add a second set to the list.
    sparkles_.clear();
    auto* group = content().get();

    auto background = kit::_newGrp(group);
    auto rays = kit::_newImg(background, adImage("rays"));
    rays->setY(-40);
    // Added before the chips and the star, so the particles lie behind them.
    addSparkles(group);

    auto left = kit::_newImg(group, adImage("chipsstack_r"));
    // One picture serves both sides: the left stack is the right one mirrored.
    left->setXScale(-1);
    left->setX(-90);
    auto right = kit::_newImg(group, adImage("chipsstack_r"));
    right->setX(90);
    kit::_newImg(group, adImage("lvlup_star"));

    auto box = kit::_newImg(group, adImage("amountbox"));
    box->setY(80);
    auto spark = kit::_newImg(group, adImage("spark"));
    // Puts the spark on the box's upper edge: for a box 40 high, 80 - 20 = 60.
    spark->setY(box->y() - box->height() / 2);
    kit::TextOption style{.text = "0",
                          .size = 40,
                          .font = FNT->numberCondensed(),
                          .color = kit::ColorSpec("FFFFFF"),
                          .y = box->y(),
                          .shadowColor = "000000",
                          .shadowAlpha = 0.7,
                          .maxWidth = 250.0,
                          .maxHeight = 30.0};
    amountText_ = kit::Utils::createTextOption(group, style);
    amountText_->group()->setName("videoCollect.amount");
    kit::Utils::showScoreOption(amountText_, amount_, 0, 1500, style);

    collect_ = kit::Interface::createPositiveButton(group, kit::S_("shop.video_overlay_collect"), [this] { close(); });
    collect_.view->setName("videoCollect.collect");
    // With a layout height of 320 and a button 40 high this gives 160 - 20 = 140.
    collect_.view->setY(layoutManager->getHeight() / 2 - collect_.view->height() / 2);
    auto buttonSpark = kit::_newImg(collect_.view, adImage("spark"));
    buttonSpark->setScale(0.5, 0.5);
}

void VideoAdCollectOverlay::addSparkles(engine::Group* parent) {
    for (int k = 0; k < kSparkles; ++k) {
        // Even numbers are magenta, odd ones yellow: of 101 particles, 51 and 50.
        auto sparkle = kit::_newImg(parent, adImage(std::string("particle_") + (k % 2 == 0 ? "magenta" : "yellow")));
        sparkle->setAlpha(0);
        sparkles_.push_back(sparkle);
        // The random start within the first second keeps the particles from blinking in step;
        // until then alpha 0 hides them.
        tweenGroup()->timer(kit::_random(0, 1000), [this, sparkle] { loopSparkle(sparkle); });
    }
}

void VideoAdCollectOverlay::loopSparkle(const std::shared_ptr<engine::DisplayObject>& sparkle) {
    const auto [x, y] = kit::randomInCircle(0, 0, kSparkleRadius);
    sparkle->setX(x);
    sparkle->setY(y);
    // The last pass ended at 90 degrees or on its way back, so the turn starts from 0 again.
    sparkle->setRotation(0);
    // The transition's own callback holds the particle weakly, so it does not keep a removed one
    // alive, and the cycle ends once it is gone.
    std::weak_ptr<engine::DisplayObject> weak = sparkle;
    tweenGroup()->to(sparkle, {.alpha = 1,
                               .rotation = 90,
                               .timeMs = kit::_random(2000, 4000),
                               .easing = engine::easing::continuousLoop,
                               .onComplete = [this, weak](engine::DisplayObject&) {
                                   if (auto alive = weak.lock()) loopSparkle(alive);
                               }});
}

void VideoAdCollectOverlay::destroy() {
    // Drops this class's references to the display objects before the base class tears the overlay
    // down.
    sparkles_.clear();
    amountText_.reset();
    collect_ = {};
    BaseOverlay::destroy();
}
