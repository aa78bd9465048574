#include "src/view/jackpot-v2/winScene.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr double kButtonY = 120, kButtonDrop = 100, kDimFlash = 0.3;
constexpr int kCoinCount = 500;
constexpr std::int64_t kButtonInDelayMs = 300, kButtonInMs = 500, kGlowEveryMs = 2000;

}  // namespace

JackpotWinScene JackpotWinScene::build(const std::shared_ptr<engine::Group>& parent, const std::shared_ptr<TweenGroup>& tweens,
                                       Options options) {
    JackpotWinScene scene;
    const std::string win = options.joker ? "jackpot-v2/win-joker/" : "jackpot-v2/win/";

    scene.coins = std::make_shared<CoinEffects>(tweens);
    parent->insert(scene.coins->view());
    scene.coins->stream(kCoinCount, false);

    auto stars = kit::_newImg(parent, win + "bg_stars");
    auto box = kit::_newGrp(parent);
    kit::_newImg(box, win + "amount_display");
    kit::_newImg(box, "jackpot-v2/win/ico_chip");
    kit::TextOption amount{.text = "", .size = 32, .font = FNT->numberCondensed()};
    scene.amount = kit::Utils::createBorderTextOption(amount, "FFFFFF", "000000");
    scene.amount->group()->setName("jackpot-v2.win.amount");
    box->insert(scene.amount->group());
    kit::_newImg(box, "jackpot-v2/win/spark");

    const std::string headlineImage =
        options.joker ? "jackpotbet-joker/jackpot_header_" + kit::_locale() : "jackpot-v2/win/jp_headline";
    auto headline = kit::_newGrp(parent);
    auto glow = kit::_newImg(headline, options.joker ? headlineImage : "jackpot-v2/win/jp_headline_glow");
    auto front = kit::_newImg(headline, headlineImage);

    auto face = kit::_newGrp();
    kit::_newImg(face, "jackpot-v2/win/btn");
    kit::TextOption label{.text = kit::S_("button.collect"), .size = 15, .font = UiManager::getBoldFont()};
    face->insert(kit::Utils::createBorderTextOption(label, "FFFFFF", "000000")->group());
    scene.button = kit::TouchGroupButton::create(face, std::move(options.onCollect));
    scene.button->view()->setName("jackpot-v2.win.collect");
    parent->insert(scene.button->view());
    scene.button->view()->setY(kButtonY + kButtonDrop);
    tweens->to(scene.button->view(),
               {.y = kButtonY, .timeMs = kButtonInMs, .delayMs = kButtonInDelayMs, .easing = engine::easing::outBack});

    kit::Anim::flash(stars, kDimFlash);
    kit::Anim::flash(glow);
    kit::Anim::flash(front, kDimFlash);
    kit::Anim::bounce(stars, 0.1);
    kit::Anim::bounce(headline, 3.1);
    kit::Anim::bounce(box, 1.5);
    kit::Utils::showScore2(scene.amount, options.amount, 0, options.countMs, {.easing = engine::easing::inExpo});
    tweens->timer(kGlowEveryMs, [glow] { kit::Anim::fadeInFlash(glow, 0.5, 1500); }, 0);
    return scene;
}

void JackpotWinScene::destroy() {
    if (coins) coins->destroy();
    coins.reset();
    if (button) button->destroy();
    button.reset();
    amount.reset();
}
