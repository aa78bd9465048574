/*
 * Lets the player choose one of up to three mines or play without the race, and reports the choice
 * through the onSelectLobby callback. init reads the offer and builds a card for each mine in it,
 * plus the button for playing without. All buttons lead to select, which reports the mine's slug
 * or no value, once per init, and then hides the layer. If no mine is offered, init gives the
 * empty answer itself and draws no cards. The entrances run on the overlay's tween group, and
 * destroy stops the sounds and sparkles and lets go of the callback.
 */
#include "src/view/events-v2/gold-rush/lobby-select-layer.h"

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/display/Shapes.h"
#include "engine/display/Mask.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/gold-rush/logo-intro.h"
#include "src/view/ui/effects/paticleSparkleEffect.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::gold {

namespace {

// Heights are measured from the middle of the screen, negative upwards. The logo and the title are
// shared, while the paper, the cart and the lines below repeat in each card.
constexpr double kLogoY = -138, kTitleY = -106, kPaperY = -62, kCartY = -10, kMinWinY = 28, kCardTitleY = 42;
// The play-without button stands inside the panel (its rim 129 below the
// middle) with a clear margin, under the cards' buttons.
constexpr double kBetY = 56, kButtonY = 76, kWithoutY = 107, kCartFromX = -80;
constexpr double kBonusWidth = 100;
constexpr const char* kMask = "assets/masks/goldrush/lobbymask.png";

// The line is always created at x 0; a caller that wants it elsewhere moves the returned text's
// group, as the bonus amount does to make room for its chip.
std::shared_ptr<kit::TextObject> line(engine::Group& parent, const std::string& value, double size, double y,
                                      double maxWidth, const kit::ColorSpec& color = std::string("ffffff")) {
    return kit::Utils::createTextOption(&parent, {.text = value, .size = size, .font = UiBlockers::getBoldFont(),
                                                  .color = color, .y = y, .shadowColor = std::string("000000"),
                                                  .maxWidth = maxWidth});
}

// Each colour falls back by itself, so a theme that sets only one of them still gives a full
// gradient, with white as the top and gold as the bottom default.
kit::ColorSpec chipsGradient() {
    const auto top = themeManager->getDesignText("popup_chips_text_gradien_color_top").value_or("ffffff");
    const auto bottom = themeManager->getDesignText("popup_chips_text_gradien_color_bottom").value_or("ffd200");
    return kit::Utils::gradient(top, bottom);
}

// Chips of a lobby are an amount: one below zero or wider is a broken offer
// (logged once) and reads 0, never "-999T+".
std::string shortChips(std::optional<double> amount) {
    // A missing amount skips the range check, so it reads 0 without the log entry a broken one
    // gets.
    const auto held = amount ? engine::json::numberInRange(*amount, engine::json::range::kAmount, "gold rush:lobby chips")
                             : std::nullopt;
    return kit::Utils::formatNumber2(held.value_or(0), 1);
}

}  // namespace

void LobbySelectLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.7);
    const auto* onSelect = params.get<OnSelectLobby>("onSelectLobby");
    // Without the parameter the callback stays empty; select tests for that and then only hides
    // the layer.
    onSelectLobby_ = onSelect ? *onSelect : OnSelectLobby{};
    // A layer that is initialised again must be able to answer again, since select ignores
    // everything once this is set.
    answered_ = false;
    cards_.clear();
    sparkles_.clear();
    present();
    const Lobbies* lobbies = params.get<Lobbies>("lobbies");
    // The order here fixes each mine's column, its cart picture and the moment its button appears.
    const char* slugs[] = {LOBBY_MIN_SLUG, LOBBY_MID_SLUG, LOBBY_MAX_SLUG};
    for (const char* slug : slugs) {
        if (lobbies && lobbies->count(slug)) cards_.push_back(slug);
    }
    if (cards_.empty()) {
        engine::log::warn("gold rush: no mine to offer; the game starts without the race");
        return select(std::nullopt);
    }
    // The darkener deepens from half.
    if (auto darkener = getDarkener()) {
        // A tween still running on the darkener would override the jump to 0.5, so it is cancelled
        // first.
        tweenGroup()->cancel(darkener);
        darkener->setAlpha(0.5);
        tweenGroup()->to(darkener, {.alpha = 0.7, .timeMs = 500});
    }
    auto& content = *this->content();
    kit::_newImg(&content, "goldrushevent/lobby/bg_intro");
    // The member owns the intro until destroy; only its view goes into the content.
    logo_ = std::make_shared<LogoIntro>(*tweenGroup());
    logo_->view()->setY(kLogoY);
    content.insert(logo_->view());
    logo_->animate(true);
    auto title = line(content, kit::S_("goldrushevent.choose_mine"), 12, kTitleY, 300);
    title->group()->setName("gold-rush.lobby.title");
    for (int style = 1; style <= 3; ++style) {
        const std::string slug = slugs[style - 1];
        if (!lobbies || !lobbies->count(slug)) {
            engine::log::info("gold rush: the mine \"" + slug + "\" is not offered; its card stays out");
            continue;
        }
        // Styles 1, 2 and 3 give -kCardGap, 0 and kCardGap. A mine that is not offered leaves its
        // column empty, and the other cards do not move together.
        buildCard(content, slug, lobbies->at(slug), style, (style - 2) * kCardGap);
    }
    buildPlayWithout(content);
    // Nothing here ends the cave sound; it is stopped by stopAll in destroy.
    soundManager->playSFX("goldrushevent/sounds/cave_loop");
    soundManager->playSFX("goldrushevent/sounds/minecar_min");
    soundManager->playDelayedSound("goldrushevent/sounds/minecar_min", 100);
}

void LobbySelectLayer::buildCard(engine::Group& content, const std::string& slug, const Lobby& lobby, int style,
                                 double x) {
    auto& tweens = *tweenGroup();
    // This group holds the sparkles and is a sibling of the card, inserted before it. Not being
    // the card's child, it needs the column's x for itself.
    auto behind = kit::_newGrp(&content);
    behind->setPosition(x, kCartY);
    auto card = kit::_newGrp(&content);
    card->setName("gold-rush.lobby.card." + slug);
    card->setX(x);

    auto paper = kit::_newGrp(card.get());
    paper->setY(kPaperY);
    kit::_newImg(paper, "goldrushevent/lobby/paper");
    // Well clear of the paper's rim (the paper is 120 wide); dark ink on the
    // light paper, where white letters with a shadow read as mere outlines.
    auto bonus = kit::Utils::createTextOption(paper.get(), {.text = kit::Utils::toUpper(kit::S_("goldrushevent.bonus_for_best")),
                                                            .size = 8, .font = UiBlockers::getBoldFont(),
                                                            .color = std::string("5a3510"), .y = -7,
                                                            .maxWidth = kBonusWidth});
    // The width limit alone would not stop a long translation from growing tall, so the height is
    // limited too, to keep it above the chip line.
    kit::Utils::scaleTextHeight(*bonus, 30);
    auto chip = kit::_newImg(paper, "common-v2/ico_chip");
    chip->setScale(0.5, 0.5);
    chip->setPosition(-28, 8);
    auto mvp = line(*paper, shortChips(lobby.mvpBonus), 10, 8, 70, chipsGradient());
    mvp->group()->setName("gold-rush.lobby.mvp." + slug);
    mvp->group()->setX(8);
    paper->setYScale(0.01);
    tweens.to(paper, {.yScale = 1, .timeMs = 500, .easing = engine::easing::outQuad});

    // The cart rolls into its window, from small and dark to full size and colour.
    auto window = kit::_newGrp(card.get());
    window->setY(kCartY);
    // The mask is scaled only when it could be set; without it the cart still rolls in, just not
    // cut to the window.
    if (engine::setMask(*window, kMask)) {
        const double scale = assetManager->getMaskSize();
        engine::setMaskScale(*window, scale, scale);
    }
    auto cart = kit::_newImg(window, "goldrushevent/lobby/cart" + std::to_string(style));
    cart->setX(kCartFromX);
    cart->setScale(0.5, 0.5);
    // The cart starts almost black and reaches its full colour after 500 ms, halfway through its
    // roll of 1000 ms. If the effect cannot be set, only the colour change is left out.
    if (engine::setFillEffect(*cart, "brightness")) {
        engine::setEffectParam(*cart, "intensity", -0.9);
        tweens.to(cart, {.effect = {{"intensity", 0}}, .timeMs = 500});
    }
    // The callback holds the sparkle's place weakly and tests it first: when the group is gone,
    // the condition ends there and the layer's own state is not touched.
    std::weak_ptr<engine::Group> behindRef = behind;
    tweens.to(cart, {.x = 0, .xScale = 1, .yScale = 1, .timeMs = 1000, .easing = engine::easing::outQuad,
                     .onComplete = [this, behindRef](engine::DisplayObject&) {
                         auto spot = behindRef.lock();
                         if (!spot || isDestroyed()) return;
                         auto sparkle = PaticleSparkleEffect::init(tweenGroup());
                         spot->insert(sparkle->view());
                         // Kept so that destroy can end the effect, which starts only when the
                         // cart has arrived.
                         sparkles_.push_back(sparkle);
                     }});

    auto minWin = line(*card, kit::S_("goldrushevent.min_win") + " " + shortChips(lobby.rewards.base.amount), 8,
                       kMinWinY, 120, chipsGradient());
    minWin->group()->setName("gold-rush.lobby.minwin." + slug);
    minWin->group()->setAlpha(0);
    // The line fades in between 600 and 1100 ms, so it is fully visible just after the cart has
    // stopped.
    tweens.to(minWin->group(), {.alpha = 1, .timeMs = 500, .delayMs = 600});
    auto title = line(*card, kit::Utils::toUpper(lobby.title), 10, kCardTitleY, 106);
    title->group()->setName("gold-rush.lobby.name." + slug);
    // Each limit is checked by itself in shortChips, so a broken one reads 0 while the other still
    // shows its value.
    auto bet = line(*card,
                    kit::S_("goldrushevent.bet") + ": " + kit::S_("goldrushevent.min") + " " + shortChips(lobby.minbet) +
                        " / " + kit::S_("goldrushevent.max") + " " + shortChips(lobby.maxbet),
                    7, kBetY, 130);
    bet->group()->setName("gold-rush.lobby.bet." + slug);

    auto face = kit::_newGrp();
    auto plate = kit::_newImg(face, "goldrushevent/lobby/btn_short");
    kit::Utils::createTextOption(face.get(), {.text = kit::Utils::toUpper(kit::S_("goldrushevent.participate")),
                                              .size = 9, .font = UiBlockers::getBoldFont(),
                                              .color = std::string("ffffff"), .shadowColor = std::string("000000"),
                                              .maxWidth = plate->width() - 8});
    // The slug is captured by value, because the reference points to a string in init's loop that
    // is gone long before the tap.
    auto button = kit::TouchGroupButton::create(face, [this, slug] { select(slug); });
    button->view()->setName("gold-rush.lobby.participate." + slug);
    button->view()->setY(kButtonY);
    button->view()->setScale(0.01, 0.01);
    card->insert(button->view());
    // The delay grows with the style, so the buttons pop in from left to right and are done at
    // 600, 700 and 800 ms.
    tweens.to(button->view(), {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 100 * style,
                               .easing = engine::easing::outBack});
}

void LobbySelectLayer::buildPlayWithout(engine::Group& content) {
    auto face = kit::_newGrp();
    auto plate = kit::_newImg(face, "goldrushevent/playon/btn_grey");
    const std::string label = kit::S_("goldrushevent.play_without", {{"eventName", "Gold-Rush"}});
    // Both lines keep clear of the plate's rim (the plate is 40 high).
    kit::Utils::createTextOption(face.get(), {.text = label, .size = 9, .font = UiBlockers::getBoldFont(),
                                              .color = std::string("ffffff"), .y = -4,
                                              .shadowColor = std::string("000000"), .maxWidth = plate->width() - 10});
    // The icon and its text share this group, so the second line moves as one piece; the icon's
    // -50 and the text's 6 are measured from its middle.
    auto small = kit::_newGrp(face.get());
    small->setY(8);
    auto icon = kit::_newImg(small, "goldrushevent/lobby/ico_jackpot");
    icon->setScale(0.5, 0.5);
    icon->setX(-50);
    kit::Utils::createTextOption(small.get(), {.text = kit::S_("goldrushevent.jackpots_active"), .size = 7,
                                               .font = UiBlockers::getRegularFont(), .color = std::string("ffe590"),
                                               .x = 6, .maxWidth = 90});
    auto button = kit::TouchGroupButton::create(face, [this] { select(std::nullopt); });
    button->view()->setName("gold-rush.lobby.without");
    button->view()->setScale(0.8, 0.8);
    // From below the screen.
    button->view()->setY(engine::displayMetrics().actualContentHeight / 2 + plate->height());
    content.insert(button->view());
    // The start lies half a screen plus one plate height below the middle: with a height of 320
    // and a plate of 40 that is 160 + 40 = 200, out of sight. The button arrives at 300 + 500 =
    // 800 ms, together with the third card's button.
    tweenGroup()->to(button->view(), {.y = kWithoutY, .timeMs = 500, .delayMs = 300, .easing = engine::easing::outQuad});
}

// The one way out for every choice; no value means playing without the race. Only the first call
// counts, so a second tap while the layer is closing cannot report another mine. The answer is
// given before the layer is hidden.
void LobbySelectLayer::select(std::optional<std::string> lobbyId) {
    if (answered_) return;
    answered_ = true;
    // Called from a copy, because destroy empties the member and the callback might bring that
    // about while it is still running.
    auto onSelect = onSelectLobby_;
    if (onSelect) onSelect(std::move(lobbyId));
    closeLayer();
}

void LobbySelectLayer::closeLayer() { uiManager->hideOverlay(); }

// The sparkles and the logo were made with the overlay's tween group, so they are let go before
// the base class does its own clearing. Emptying the callback also frees whatever it had captured.
void LobbySelectLayer::destroy() {
    soundManager->stopAll();
    for (auto& sparkle : sparkles_) sparkle->destroy();
    sparkles_.clear();
    onSelectLobby_ = {};
    logo_.reset();
    BaseOverlay::destroy();
}

}  // namespace channelrace::gold
