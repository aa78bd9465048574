/*
 * Builds and runs the closing screen of a gold rush round: the winning side's board, the jackpot,
 * a row per winner and a countdown that closes the screen. init reads the overlay parameters,
 * builds the display tree once and hands its movement to one shared tween group, with start delays
 * that make the parts arrive one after another. From then on a repeating timer calls tick, which
 * compares server time with a fixed end time and hides the overlay when none is left. destroy
 * stops the sound and drops what the layer holds before the base class tears down the rest.
 */
#include "src/view/events-v2/gold-rush/win-layer.h"

#include <cmath>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/gold-rush/gold-rush-d.h"
#include "src/view/events-v2/gold-rush/spark-cycle.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "src/view/ui/effects/paticleSparkleEffect.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace channelrace::gold {

namespace {

constexpr const char* kEnd = "goldrushevent/endgame/";
// The title stands just above the board (210 high), inside the screen; the
// team's plate stands inside the board's lower rim, below the rows.
constexpr double kTitleY = -121, kHeaderY = -80, kListY = -40, kPlateY = 80;

// The name is relative to the end game folder, so callers pass only the last part. They place,
// scale or fade the returned picture, which has the given group as its parent.
std::shared_ptr<engine::DisplayObject> image(engine::Group& parent, const std::string& name) {
    return kit::_newImg(&parent, std::string(kEnd) + name);
}

}  // namespace

// The order matters: state is reset first, present() comes before content() and tweenGroup() are
// used, and the first tick() runs only once countdown_ exists, since tick writes into it.
void WinLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    const auto* winner = params.get<std::string>("winner");
    // Only the exact text "billy" picks that side; a missing or different winner falls to "fox".
    // side_ then completes picture names and the team's text key, so both values need their assets
    // and texts.
    side_ = winner && *winner == "billy" ? "billy" : "fox";
    const auto* chips = params.get<double>("chips");
    const auto* seconds = params.get<double>("time");
    // A missing, NaN or infinite time is replaced by the default before it is rounded.
    const double time = seconds && std::isfinite(*seconds) ? *seconds : kDefaultSeconds;
    // The end is kept as a moment in server time, not as a counter, so late timer calls don't
    // stretch the screen's life. Parts of a second round up: 9.2 gives an end 10 seconds from now.
    endTime_ = dataManager->getServerTime() + engine::json::wholeNumber(std::ceil(time), 0, engine::json::range::kSeconds);
    lastLeft_ = -1;
    done_ = false;
    rows_ = badges_ = 0;
    sparkles_.clear();
    present();
    auto& content = *this->content();
    content.setName("gold-rush.win");
    auto& tweens = *tweenGroup();

    auto ray1 = image(content, "win_rays");
    ray1->setScale(0.1, 0.1);
    ray1->setAlpha(0);
    tweens.to(ray1, {.alpha = 1, .xScale = 1.2, .yScale = 1.2, .timeMs = 650, .delayMs = 650});
    // The spin runs beside the fade and growth, as the two tweens change different properties.
    // This ray turns 120 degrees in 12 seconds, 10 a second; the second turns 80 in 10 seconds, 8
    // a second, so the two drift apart.
    turn(ray1, 120, 12000);
    auto ray2 = image(content, "win_rays");
    ray2->setRotation(90);
    ray2->setScale(0.1, 0.1);
    ray2->setAlpha(0);
    tweens.to(ray2, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 450, .delayMs = 900});
    turn(ray2, 80, 10000);

    auto board = kit::_newGrp(&content);
    board->setName("gold-rush.win.board");
    image(*board, "win_bg_" + side_);
    board->setAlpha(0);
    tweens.to(board, {.alpha = 1, .timeMs = 500, .delayMs = 150, .easing = engine::easing::outBack});

    auto window = kit::_newGrp(board.get());
    window->setY(kHeaderY);
    // The mask sits on the window, not on the header inside it, so the header can slide while the
    // visible area stays put. The mask's scale is set only when the mask was applied.
    if (engine::setMask(*window, "assets/masks/goldrush/mask_win_top.png")) {
        const double scale = assetManager->getMaskSize();
        engine::setMaskScale(*window, scale, scale);
    }
    auto header = kit::_newGrp(window.get());
    image(*header, "win_gold_top");
    for (double x : {-60.0, 60.0}) {
        auto sparkle = PaticleSparkleEffect::init(tweenGroup());
        sparkle->view()->setX(x);
        header->insert(sparkle->view());
        // Kept so that destroy can end each sparkle itself.
        sparkles_.push_back(sparkle);
    }
    jackpot_ = createTextField({.text = {.text = "0", .size = 20, .font = UiBlockers::getBoldFont()},
                                .textGradient = kit::Utils::gradient("fff67f", "e19a2e"),
                                .borderHex = std::string("5a3a0a"),
                                .numberMode = true});
    jackpot_->view()->setName("gold-rush.win.jackpot");
    header->insert(jackpot_->view());
    // Without a chips parameter the score shown is 0.
    jackpot_->showScore(chips ? *chips : 0, 2000);
    // It rises into its window.
    header->setY(120);
    tweens.to(header, {.y = 0, .timeMs = 1000, .delayMs = 550, .easing = engine::easing::outQuad});

    auto list = kit::_newGrp(board.get());
    list->setY(kListY);
    if (const auto* winners = params.get<TeamStats>("winners")) {
        // Rows stand in the order the container gives them; nothing is sorted here. Without a
        // winners parameter the list stays empty and the rest of the screen is built as usual.
        for (const auto& [userId, member] : *winners) {
            const int n = rows_++;
            auto row = kit::_newGrp(list.get());
            row->setName("gold-rush.win.row." + userId);
            image(*row, "win_row_player" + side_);
            // A member without avatar data gets an empty one, so the row still appears, with no
            // picture and an empty name.
            const AvatarData avatar = member.avatarData.value_or(AvatarData{});
            if (!avatar.avatarUrl.empty()) {
                auto picture = kit::_newGrp(row.get());
                picture->setX(-100);
                slotrace::addAvatar(*picture, SlotRaceSetup{}, avatar.avatarUrl, 22, "", "gold rush win",
                                    {.scale = 1, .resourceMask = "assets/masks/player_img_mask.png", .maskScale = 0.14});
                kit::_newImg(picture, "league/frame_ranking_" + std::to_string(avatar.division))->setScale(0.7, 0.7);
            }
            kit::Utils::createTextOption(row.get(), {.text = member.avatarData ? avatar.name : std::string(), .size = 8,
                                                     .font = UiBlockers::getBoldFont(), .color = std::string("ffffff"),
                                                     .x = -84, .maxWidth = 70, .align = "left", .anchorX = 0});
            image(*row, "win_ico_bucket")->setX(10);
            // The total goes through wholeNumber before it becomes text, so the row shows an
            // integer.
            kit::Utils::createTextOption(row.get(), {.text = std::to_string(engine::json::wholeNumber(member.total, 0, engine::json::range::kAmount, "gold rush:total")),
                                                     .size = 8, .font = UiBlockers::getBoldFont(),
                                                     .color = std::string("ffffff"), .x = 28});
            image(*row, "win_coin")->setX(50);
            kit::Utils::createTextOption(row.get(), {.text = kit::Utils::formatNumber(member.reward), .size = 8,
                                                     .font = UiBlockers::getBoldFont(), .color = std::string("ffe590"),
                                                     .x = 66, .maxWidth = 50, .align = "left", .anchorX = 0});
            // Each row starts 250 ms after the one before, and its sound shares that delay. The
            // third row, n = 2, starts at 1500 ms and settles at 2250 ms, dropping 25 units into
            // place.
            const std::int64_t rowAt = 1000 + 250 * n;
            row->setY(n * kRowGap - 25);
            row->setAlpha(0);
            tweens.to(row, {.y = n * kRowGap, .alpha = 1, .timeMs = 750, .delayMs = rowAt,
                            .easing = engine::easing::outBack});
            soundManager->playDelayedSound("goldrushevent/sounds/round_won_swipe", rowAt);
            // The negated test also skips a NaN bonus. Since continue ends the row's work,
            // anything a row without a bonus needs must stand above this line.
            if (!(member.bonus > 0)) continue;
            ++badges_;
            auto badge = kit::_newGrp(row.get());
            badge->setName("gold-rush.win.badge." + userId);
            badge->setPosition(150, 0);
            badge->setRotation(-8);
            image(*badge, "win_badge_best");
            kit::Utils::createTextOption(badge.get(), {.text = kit::Utils::toUpper(kit::S_("goldrushevent.bonus_the_best")),
                                                       .size = 6, .font = UiBlockers::getBoldFont(),
                                                       .color = std::string("ffffff"), .y = -5, .maxWidth = 46});
            kit::Utils::createTextOption(badge.get(), {.text = "+" + kit::Utils::formatNumber2(member.bonus), .size = 9,
                                                       .font = UiBlockers::getBoldFont(), .color = std::string("ffd200"),
                                                       .y = 6, .maxWidth = 46});
            // For the first row this sounds at 1850 ms, 100 ms after the row has settled and 550
            // ms before its badge begins to unfold.
            soundManager->playDelayedSound("goldrushevent/sounds/round_won_paper", 1850 + 250 * n);
            // The badge starts almost flat and unfolds vertically; its width is never animated.
            badge->setYScale(0.01);
            badge->setAlpha(0);
            tweens.to(badge, {.alpha = 1, .yScale = 1, .timeMs = 750, .delayMs = 2400 + 250 * n,
                              .easing = engine::easing::outBack});
        }
    }

    auto plate = kit::_newGrp(board.get());
    plate->setY(kPlateY - 5);
    image(*plate, "win_header_" + side_);
    auto name = kit::Utils::createDropShadowText(
        {.text = kit::Utils::toUpper(kit::S_("goldrushevent.team_" + side_)), .size = 12,
         .font = UiBlockers::getBoldFont(), .color = std::string("ffffff"), .x = -50, .maxWidth = 140},
        "000000", 0.6, 1);
    plate->insert(name->group());
    countdown_ = kit::Utils::createDropShadowText({.text = "", .size = 12, .font = UiBlockers::getBoldFont(),
                                                   .color = std::string("ffffff"), .x = 80},
                                                  "000000", 0.6, 1);
    countdown_->group()->setName("gold-rush.win.countdown");
    plate->insert(countdown_->group());
    // The pulse changes only the group's scale, so tick can replace the text inside it without
    // disturbing the animation.
    pulse(countdown_->group());
    tweens.to(plate, {.y = kPlateY, .timeMs = 1000, .delayMs = 550, .easing = engine::easing::outQuad});

    auto character = image(*board, "win_ico_" + side_);
    character->setPosition(-130, -110);
    character->setScale(0.2, 0.2);
    character->setAlpha(0);
    tweens.to(character, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 650,
                          .easing = engine::easing::outBack});
    const struct {
        double x, y;
        std::int64_t delayMs;
    } sparks[] = {{-120, -60, 1150}, {110, -70, 1350}, {-60, 40, 1550}, {120, 30, 1750}, {-130, 80, 1950}, {90, 100, 2150}};
    // The start delays lie 200 ms apart, so the sparks light up in turn and not together.
    for (const auto& s : sparks) {
        auto spark = image(*board, "win_spark");
        spark->setPosition(s.x, s.y);
        spark->setAlpha(0);
        sparkCycle(*this, spark, s.delayMs);
    }

    auto titleShadow = kit::Utils::createTextOption(&content, {.text = kit::Utils::toUpper(kit::S_("goldrushevent.your_team_won")),
                                                               .size = 22, .font = UiBlockers::getBoldFont(),
                                                               .color = std::string("3a2200"), .x = 2, .y = kTitleY + 2,
                                                               .maxWidth = 320});
    titleShadow->group()->setAlpha(0);
    // The shadow is a separate text that doesn't move. It fades in from 650 to 950 ms and so is
    // complete just as the title, which starts at 350 ms and takes 600, lands over it.
    tweens.to(titleShadow->group(), {.alpha = 1, .timeMs = 300, .delayMs = 650});
    auto title = createTextField({.text = {.text = kit::Utils::toUpper(kit::S_("goldrushevent.your_team_won")), .size = 22,
                                           .font = UiBlockers::getBoldFont(), .maxWidth = 320},
                                  .textGradient = kit::Utils::gradient("ffffff", "ffd200"),
                                  .borderHex = std::string("5a3a0a")});
    title->view()->setName("gold-rush.win.title");
    content.insert(title->view());
    title->view()->setY(kTitleY - 30);
    title->view()->setAlpha(0);
    tweens.to(title->view(), {.y = kTitleY, .alpha = 1, .timeMs = 600, .delayMs = 350, .easing = engine::easing::outBack});

    soundManager->playSFX("goldrushevent/sounds/round_won");
    soundManager->playDelayedSound("big_chip_fall_short1", 300);
    // Called once directly so the clock has its text before the timer first fires.
    tick();
    tweens.timer(kTickMs, [this] { tick(); }, 0);
}

void WinLayer::tick() {
    if (isDestroyed() || done_) return;
    const std::int64_t left = endTime_ - dataManager->getServerTime();
    // Work is done once per changed second, however often the timer fires; otherwise the countdown
    // sounds would repeat within a second.
    if (left == lastLeft_) return;
    lastLeft_ = left;
    if (left == 3 || left == 2) soundManager->playSFX("goldrushevent/sounds/countdown_step", {}, 3);
    if (left == 1) soundManager->playSFX("goldrushevent/sounds/countdown_end", {}, 3);
    if (left <= 0) {
        // Set before the overlay is hidden, so a further tick returns at the top and doesn't hide
        // it twice.
        done_ = true;
        uiManager->hideOverlay();
        return;
    }
    countdown_->setText(kit::Utils::timeToClock(left, true));
}

// Keeps a ray turning by starting itself again whenever a tween completes. The target is counted
// from the ray's current rotation, so each stretch continues where the last ended: 90 goes to 170,
// then 250.
void WinLayer::turn(const std::shared_ptr<engine::DisplayObject>& ray, double degrees, std::int64_t timeMs) {
    if (isDestroyed()) return;
    // The callback holds the ray weakly, so the tween's closure doesn't keep it alive; once the
    // ray is gone the chain ends.
    std::weak_ptr<engine::DisplayObject> held = ray;
    tweenGroup()->to(ray, {.rotation = ray->rotation() + degrees, .timeMs = timeMs,
                           .onComplete = [this, held, degrees, timeMs](engine::DisplayObject&) {
                               if (auto again = held.lock()) turn(again, degrees, timeMs);
                           }});
}

void WinLayer::pulse(const std::shared_ptr<engine::DisplayObject>& object) {
    tweenGroup()->to(object, {.xScale = 1.2, .yScale = 1.2, .timeMs = 2000, .easing = engine::easing::continuousLoop,
                              .iterations = -1});
}

// Both readers can be called before init or after destroy, when the fields are null, and then give
// an empty text and 0.
std::string WinLayer::winCountdownText() const { return countdown_ ? countdown_->text() : std::string(); }
double WinLayer::jackpotScore() const { return jackpot_ ? jackpot_->score() : 0; }

// The sparkles are ended and the text fields released while the base overlay still stands;
// BaseOverlay::destroy comes last.
void WinLayer::destroy() {
    soundManager->stopAll();
    for (auto& sparkle : sparkles_) sparkle->destroy();
    sparkles_.clear();
    countdown_.reset();
    jackpot_.reset();
    BaseOverlay::destroy();
}

}  // namespace channelrace::gold
