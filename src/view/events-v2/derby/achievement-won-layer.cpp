/*
 * Shows the two congratulation popups of the derby: one for a single completed stage, one for the
 * whole set. Both read the "achievement" parameter, fall back to an empty achievement without it,
 * and build their plates, texts and button once in init. The texts that matter are kept in members
 * for the getters. The button made by okButton closes the layer, and destroy stops the sounds
 * after the base class has torn down.
 */
#include "src/view/events-v2/derby/achievement-won-layer.h"

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/derby/derby-d.h"
#include "src/view/events-v2/derby/derby-service.h"
#include "src/view/events-v2/derby/derby-style.h"
#include "src/view/events-v2/derby/logo-component.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::horse {

namespace {

// The button stands inside the panel (180 high), above its lower bulbs.
constexpr double kWonLogoY = -92, kWonTextY = -14, kWonRewardY = 22, kWonButtonY = 58;
// The pin (40 wide) stands inside the panel's left rim, and the headline
// keeps clear of it on both sides of the centre.
constexpr double kPinX = -114, kWonTextWidth = 184;
constexpr double kAllContentY = 30, kAllHeadAbove = 120, kAllMiddleY = -20, kPinStep = 60, kAllAmountY = 52;
// 1.75 steps of 60 put the piles 105 from the centre, 45 beyond the centres of the outer pins.
constexpr double kChipsX = 1.75 * kPinStep;
// Inside the panel (240 high), above its lower bulbs.
constexpr double kAllButtonY = 90;
// Inside the middle part (80 high), clear of its rim and above the pins.
constexpr double kAllTitleY = -29;

// A plate with its lights: one always on, two more taking turns.
void litPlate(engine::Group& parent, TweenGroup& tweens, const std::string& base, std::int64_t everyMs) {
    kit::_newImg(&parent, packPicture(base));
    kit::_newImg(&parent, packPicture(base + "_lights"));
    auto first = kit::_newImg(&parent, packPicture(base + "_lights1"));
    auto second = kit::_newImg(&parent, packPicture(base + "_lights2"));
    // Starts dark, so one of the pair is lit and the other is not when swapLights takes over.
    second->setAlpha(0);
    swapLights(tweens, everyMs, first, second);
}

// Builds the face first, because the button wraps a finished group, and limits the label to 4 less
// than the picture's width. The view is returned so that the caller can animate it; the parent
// already holds it.
std::shared_ptr<engine::DisplayObject> okButton(engine::Group& parent, double y, const char* name,
                                                std::function<void()> onTap) {
    auto face = kit::_newGrp();
    auto image = kit::_newImg(face, packPicture("won/btn_orange"));
    kit::Utils::createTextOption(face.get(), {.text = kit::Utils::toUpper(kit::S_("derbyevent.winok")), .size = 11,
                                              .font = UiBlockers::getBoldFont(), .color = std::string("ffffff"),
                                              .shadowColor = std::string(style::defaultColor),
                                              .maxWidth = image->width() - 4});
    auto button = kit::TouchGroupButton::create(face, std::move(onTap));
    button->view()->setName(name);
    button->view()->setY(y);
    parent.insert(button->view());
    return button->view();
}

// Null when the opener passed no achievement, so callers must check before they dereference.
const Achievement* achievementOf(const OverlayParams& params) { return params.get<Achievement>("achievement"); }

}  // namespace

// Passes over chips entries of 0 or less and takes the first positive one, where stageChips stops
// at the first chips entry whatever its value. With chips entries of 0 and 500 the amount here is
// that of 500, while stageChips gives 0. Rewards that are not an array, or hold no positive chips,
// leave the "-".
std::string wonReward(const AchievementStage& stage) {
    std::string amount = "-";
    if (stage.rewards.is_array()) {
        for (const auto& reward : stage.rewards) {
            if (engine::json::getString(reward, "type", "", "derby achievement") != "chips") continue;
            const double value = jsonvalues::toNumber(engine::json::field(reward, "value")).value_or(0);
            if (value <= 0) continue;
            amount = kit::Utils::formatNumber(value);
            break;
        }
    }
    return "+" + kit::S_("derbyevent.winchips", {{"amount", amount}});
}

void AchievementWonLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    present();
    // Declared before the reference that may bind to it, so it lives until init ends. It has no
    // stages, so the helpers answer with stage 1 and an empty stage, and the layer shows " (1)"
    // and a "-" reward.
    const Achievement fallback{};
    const Achievement& achievement = achievementOf(params) ? *achievementOf(params) : fallback;
    auto& content = *this->content();
    auto body = kit::_newGrp(&content);
    litPlate(*body, *tweenGroup(), "status/bg", kLightsMs);
    kit::_newImg(body, packPicture("status/layer_pin"))->setX(kPinX);

    // A title "Sprinter" at stage 2 gives "SPRINTER (2)" with the completed text on a second line;
    // upper case is applied to the joined string, so it covers the translated part too.
    headline_ = kit::Utils::toUpper(achievement.title + " (" + std::to_string(shownStageNumber(achievement)) + ")\n" +
                                    kit::S_("achievements.completed"));
    kit::Utils::createTextOption(body.get(), {.text = headline_, .size = 12, .font = UiBlockers::getBoldFont(),
                                              .color = std::string("ffffff"), .y = kWonTextY,
                                              .shadowColor = std::string(style::defaultColor), .maxWidth = kWonTextWidth});
    // Uses the same shown stage as the number in the headline, so the reward belongs to the stage
    // named there.
    reward_ = wonReward(shownStage(achievement));
    kit::Utils::createTextOption(body.get(), {.text = reward_, .size = 14, .font = UiBlockers::getBoldFont(),
                                              .color = std::string("ffe456"), .y = kWonRewardY,
                                              .shadowColor = std::string(style::defaultColor), .maxWidth = 200})
        ->group()
        ->setName("horse-race.achievement.won.reward");
    okButton(*body, kWonButtonY, "horse-race.achievement.won.ok", [this] { close(); });

    logo_ = std::make_shared<RaceLogo>(*tweenGroup(), false);
    logo_->view()->setY(kWonLogoY);
    // The logo goes into the content and not into the body, so it lies over the plate and bounces
    // with its own strength instead of moving with it.
    content.insert(logo_->view());

    logo_->animate();
    kit::Anim::bounce(body);
    kit::Anim::bounce(logo_->view(), 0.7);
}

// The logo, built on this overlay's tween group, is released before the base class tears down.
void AchievementWonLayer::destroy() {
    logo_.reset();
    BaseOverlay::destroy();
    soundManager->stopAll();
}

// Stacks four parts on one content group shifted 30 down: head, middle with the pins, amount and
// button. Their y values count from that group, so moving it moves the whole popup together.
void AchievementAllWonLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    present();
    const Achievement fallback{};
    const Achievement& meta = achievementOf(params) ? *achievementOf(params) : fallback;
    auto& root = *this->content();
    auto content = kit::_newGrp(&root);
    content->setY(kAllContentY);
    litPlate(*content, *tweenGroup(), "achievement_won/bg", kLightsMs);

    auto head = kit::_newGrp(content.get());
    head->setY(-kAllHeadAbove);
    litPlate(*head, *tweenGroup(), "wltop/top", kLightsMs);
    auto headline = kit::Utils::createDropShadowText({.text = kit::Utils::toUpper(kit::S_("derbyevent.wow")),
                                                      .size = 20, .font = UiBlockers::getBoldFont(),
                                                      .color = std::string("ffffff"),
                                                      .glowColor = std::string("ffffff"), .glowStrength = 1},
                                                     style::defaultColor, 0.8, 1);
    head->insert(headline->group());

    auto middle = kit::_newGrp(content.get());
    middle->setY(kAllMiddleY);
    kit::_newImg(middle, packPicture("achievement_won/middle"));
    kit::Utils::createTextOption(middle.get(), {.text = kit::Utils::toUpper(kit::S_("derbyevent.allachievements")),
                                                .size = 11, .font = UiBlockers::getBoldFont(),
                                                .color = std::string(style::defaultColor), .y = kAllTitleY,
                                                .maxWidth = 220});
    // The pins stand at x = -60, 0 and 60, in the same colour order stageColour uses for stages 1
    // to 3. The "6/6" on them is fixed text and is not counted from the achievement.
    double x = -kPinStep;
    for (const char* colour : {"blue", "red", "yellow"}) {
        auto pin = kit::_newGrp(middle.get());
        pin->setPosition(x, 6);
        kit::_newImg(pin, packPicture(std::string("achievement_won/pin_") + colour));
        kit::Utils::createTextOption(pin.get(), {.text = "6/6", .size = 10, .font = UiBlockers::getBoldFont(),
                                                 .color = std::string("ffffff"), .y = 4,
                                                 .shadowColor = std::string(style::defaultColor)});
        kit::_newImg(pin, packPicture("achievement_won/checkmark"))->setPosition(14, 14);
        x += kPinStep;
    }
    // The piles stand between the outer pins and the plate's rim, inside it.
    kit::_newImg(middle, packPicture("achievement_won/chips_left"))->setX(-kChipsX);
    kit::_newImg(middle, packPicture("achievement_won/chips_right"))->setX(kChipsX);

    auto amount = kit::_newGrp(content.get());
    amount->setY(kAllAmountY);
    kit::Utils::createTextOption(amount.get(), {.text = kit::Utils::toUpper(kit::S_("derbyevent.winamount")),
                                                .size = 11, .font = UiBlockers::getBoldFont(),
                                                .color = std::string(style::secondaryColor), .y = -12,
                                                .shadowColor = std::string(style::defaultColor), .maxWidth = 160});
    // Without an achievement, or without a chips entry in its shown stage, this is the formatted 0
    // and not a dash as in the won layer.
    amount_ = kit::Utils::formatNumber(stageChips(shownStage(meta)));
    // The field is a local object and only its view joins the group, so its width must be read
    // before init ends.
    BorderTextField field({.text = {.text = amount_, .size = 16, .font = UiBlockers::getBoldFont()},
                           .textGradient = kit::GradientPaint{
                               "ffffff", themeManager->getDesignText("popup_chips_text_gradien_color_top")
                                             .value_or("ffd34d")},
                           .borderHex = std::string("af7e66"),
                           .borderAlpha = 1});
    field.view()->setY(8);
    amount->insert(field.view());
    auto coin = kit::_newImg(amount, packPicture("common/coin_zk"));
    coin->setScale(0.7, 0.7);
    // Follows the number's left edge: a text 80 wide puts the coin's centre at -40 - 12 = -52, so
    // longer amounts push it outward.
    coin->setPosition(-field.width() / 2 - 12, 8);

    auto button = okButton(*content, kAllButtonY, "horse-race.achievement.allwon.ok", [this] { close(); });

    kit::Anim::bounce(content);
    kit::Anim::bounce(button);
    // Head and middle are children of the content, so their own bounces play on top of the
    // content's bounce.
    kit::Anim::bounce(head, 0.6);
    kit::Anim::bounce(middle, 0.7);
}

// No logo is held here, so only the base teardown and the sounds remain.
void AchievementAllWonLayer::destroy() {
    BaseOverlay::destroy();
    soundManager->stopAll();
}

}  // namespace channelrace::horse
