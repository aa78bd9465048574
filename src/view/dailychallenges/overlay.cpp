/*
 * Builds the daily challenges list and runs its animations. init() fetches the held challenges,
 * then lays out the header, the rows and the countdown from the screen's top and bottom edges,
 * with the origin at the centre. Tweens and timers run on the overlay's own tween group.
 * shineCycle() works on the diamonds and the glow that buildHeader() stored, and destroy()
 * releases them. The registration at the end makes this overlay, its second form and the slot
 * overlay available by module name.
 */
#include "src/view/dailychallenges/overlay.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/dailychallenges/overlayV2.h"
#include "src/view/dailychallenges/overviewKit.h"
#include "src/view/dailychallenges/slotReels.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

constexpr const char* kArt = "dailychallenge/overview/";
constexpr double kThumbSize = 30;
constexpr double kRowHalfWidth = 200;
// Far enough below the description band that the frame, which holds the first
// row's thumbnail, clears the band's text.
// The header keeps below the top bar's height (the diamonds' drop ends 56
// units down), the rows follow it.
constexpr double kHeaderTop = 16;
// Measured from the screen's top edge: 128 + 16 = 144. On a screen 320 units high the first row's
// centre is at -160 + 144 = -16.
constexpr double kRowsTop = 128 + kHeaderTop;
// The period must outlast a whole shine, which takes 3000 ms for the glow and 2450 ms for the
// diamonds, because shineCycle() takes the scale it finds as the resting one. The first shine
// waits until the last drop has ended at 600 ms.
constexpr std::int64_t kShineFirstMs = 1000, kShineEveryMs = 4050;
const std::int64_t kDiamondDropMs[] = {50, 300, 150};  // left, middle, right
// Each click comes just before a diamond lands. The drops take 300 ms, so they end at 350 (left),
// 450 (right) and 600 ms (middle).
const std::int64_t kClickMs[] = {320, 420, 580};

}  // namespace

void DailyChallengesOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    json* held = dailyoverview::challengesOrClose();
    // Without challenges nothing is presented or built, so the stored pointers stay empty.
    if (!held) return;
    // A reference to the held data, not a copy: buildRows() writes missing titles into it.
    json& challenges = *held;
    present();
    auto& tweens = *tweenGroup();
    auto darkener = getDarkener();
    // A fade already running on the darkener would go on writing its alpha against the one started
    // below.
    tweens.cancel(darkener);
    darkener->setAlpha(0);
    tweens.to(darkener, {.alpha = 0.8, .timeMs = 600, .delayMs = 10});

    const auto [w, h] = layoutManager->getActualSize();
    auto background = kit::_newImg(content(), std::string(kArt) + "bg_gradient_halfscale");
    background->setAlpha(0);
    tweens.to(background, {.alpha = 0.8, .xScale = 2, .yScale = 2, .timeMs = 400, .delayMs = 250});

    // The origin is the screen's centre, so -h / 2 is the top edge; buildHeader() and buildRows()
    // get their tops in these coordinates.
    buildHeader(-h / 2 + kHeaderTop);
    buildRows(challenges, -h / 2 + kRowsTop);

    // The band is the description's, stretched to hold the label and the
    // large countdown under it.
    auto band = kit::_newImg(content(), std::string(kArt) + "text_row");
    band->setY(h / 2 - 37);
    band->setYScale(2.2);
    kit::Utils::createTextOption(content().get(), {.text = kit::S_("dailychallenges.timeleftforchallenge"), .size = 11,
                                                   .font = "Lato-Bold", .y = h / 2 - 48});
    countdown_ = kit::Utils::createTextOption(content().get(), {.text = "", .size = 24, .font = "Lato-Bold",
                                                                .y = h / 2 - 30});
    countdown_->group()->setName(kCountdown);
    dailyoverview::runCountdown(tweens, countdown_);

    auto close = kit::Interface::createCloseButton(content().get(), [] { uiManager->hideOverlay(); },
                                                   "common-v2/buttons/btn_close").view;
    close->setName(kClose);
    close->setPosition(w / 2 - 30, -h / 2 + 30);
}

void DailyChallengesOverlay::buildHeader(double top) {
    auto& tweens = *tweenGroup();
    auto header = kit::_newGrp(content());
    header->setY(top + 40);
    glow_ = kit::_newImg(header, std::string(kArt) + "diamond_backglow");
    const double xs[] = {-36, 0, 36};
    const double scales[] = {0.8, 1, 0.8};
    // shineCycle() finds the diamonds by index, so the list must hold exactly these three, from
    // left to right.
    diamonds_.clear();
    for (int i = 0; i < 3; ++i) {
        auto diamond = kit::_newImg(header, std::string(kArt) + "diamond_single");
        // The right one is the left one mirrored.
        diamond->setScale(i == 2 ? -scales[i] : scales[i], scales[i]);
        diamond->setPosition(xs[i], -60);
        diamond->setAlpha(0);
        tweens.to(diamond, {.y = 0, .alpha = 1, .timeMs = 300, .delayMs = kDiamondDropMs[i],
                            .easing = engine::easing::outBack});
        diamonds_.push_back(diamond);
    }
    for (auto at : kClickMs) soundManager->playDelayedSound("click_quiet", at);
    // The first shine comes after 1000 ms and then starts the repeating timer, so the next ones
    // follow at 5050 and 9100 ms.
    tweens.timer(kShineFirstMs, [this] {
        shineCycle();
        tweenGroup()->timer(kShineEveryMs, [this] { shineCycle(); }, -1);
    });

    auto title = kit::Utils::createGlowTextOption({.text = kit::S_("dailychallenges.title"), .size = 22,
                                                   .font = "Lato-Bold"},
                                                  "ffffff", "ffd200");
    content()->insert(title->group());
    title->group()->setY(top + 78);
    title->group()->setScale(0.01, 0.01);
    tweens.to(title->group(), {.xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = 200,
                               .easing = engine::easing::outBack});

    auto band = kit::_newImg(content(), std::string(kArt) + "text_row");
    band->setY(top + 100);
    const double maxWidth = layoutManager->getActualSize().first * 0.7;
    auto desc = kit::Utils::createTextOption(content().get(), {.text = kit::S_("dailychallenges.desc"), .size = 11,
                                                               .y = top + 100, .maxWidth = maxWidth});
    desc->group()->setAlpha(0);
    tweens.to(desc->group(), {.alpha = 1, .timeMs = 300, .delayMs = 300});
}

void DailyChallengesOverlay::shineCycle() {
    // destroy() empties diamonds_, which is indexed below without a check, so a late timer call
    // must stop here.
    if (isDestroyed()) return;
    auto& tweens = *tweenGroup();
    // Left, middle, right: 150 ms, then 300 ms apart.
    const int order[] = {0, 1, 2};
    // Counted from the start of the cycle, not from the diamond before: 150 + 300 = 450.
    const std::int64_t delays[] = {0, 150, 450};
    for (int k = 0; k < 3; ++k) {
        auto diamond = diamonds_[order[k]];
        // The sign is kept by scaling the current value: the mirrored right diamond goes from -0.8
        // to -0.864 and back. A fixed target would turn it round.
        const double sx = diamond->xScale(), sy = diamond->yScale();
        tweens.to(diamond, {.xScale = sx * 1.08, .yScale = sy * 1.08, .timeMs = 1000, .delayMs = delays[k]});
        // Starts when the growth ends and returns to the scale read above, so that the shines do
        // not add up.
        tweens.to(diamond, {.xScale = sx, .yScale = sy, .timeMs = 1000, .delayMs = delays[k] + 1000});
        kit::Anim::flash(diamond, 0.5, 1000, delays[k]);
    }
    tweens.to(glow_, {.xScale = 1.1, .yScale = 1.1, .timeMs = 1500});
    tweens.to(glow_, {.xScale = 1, .yScale = 1, .timeMs = 1500, .delayMs = 1500});
}

void DailyChallengesOverlay::buildRows(json& challenges, double top) {
    auto& tweens = *tweenGroup();
    auto rows = kit::_newGrp(content());
    rows->setY(top);
    rows->setAlpha(0);
    tweens.to(rows, {.alpha = 1, .timeMs = 1000});
    // The list does not scroll: it shows the rows its frame holds, a row
    // step each, and leaves out the rest.
    auto frame = kit::_newImg(std::string(kArt) + "table_frame");
    // Part of a row does not count: a frame 100 units high gives 100 / 22.8 = 4.38, so 4 rows. At
    // least one row is allowed, even if the frame is lower than a row step.
    const std::size_t fits = std::max<std::size_t>(1, static_cast<std::size_t>(frame->height() / kRowStep));
    const std::size_t shown = std::min(challenges.size(), fits);
    if (shown < challenges.size()) {
        engine::log::info("daily challenges: " + std::to_string(challenges.size() - shown) +
                          " challenges beyond the overview's room are left out");
    }
    for (std::size_t n = 0; n < shown; ++n) {
        json& challenge = challenges[n];
        // A skipped entry still uses up its place: the next row's position comes from n, so a gap
        // stays.
        if (!challenge.is_object()) continue;
        // Makes sure that the title is a string, since reading it as one below would otherwise
        // throw. The "?" stays in the held challenges after this overlay closes.
        if (!challenge.contains("title") || !challenge["title"].is_string()) challenge["title"] = "?";
        // Each row starts 80 ms after the one above: the fourth begins at 240 ms and is complete
        // at 540 ms.
        const std::int64_t startMs = static_cast<std::int64_t>(n) * 80;
        auto row = kit::_newGrp(rows);
        row->setName(kRow + std::to_string(n));
        row->setY(static_cast<double>(n) * kRowStep);
        auto image = kit::_newImg(row, std::string(kArt) + "table_row");
        image->setXScale(0.01);
        tweens.to(image, {.xScale = 1, .timeMs = 300, .delayMs = startMs});

        const bool done = dailyoverview::isDone(challenge);
        auto title = kit::Utils::createTextOption(row.get(), {.text = challenge["title"].get<std::string>(),
                                                             .size = 11, .color = done ? "4cd964" : "ffffff",
                                                             .maxWidth = kTitleWidth});
        // Slides in from the row's left end to its middle. At most 320 wide, the title then
        // reaches no further left than -160, clear of the thumbnail, which spans -200 to -170.
        title->group()->setX(-kRowHalfWidth);
        tweens.to(title->group(), {.x = 0, .timeMs = 300, .delayMs = startMs});

        // A challenge without a game, or whose thumbnail cannot be had, keeps its row but has
        // nothing to tap.
        if (const std::string game = dailyoverview::gameOf(challenge); !game.empty()) {
            if (auto thumb = dailyoverview::thumbnail(game, kThumbSize, false)) {
                // The thumbnail's place takes taps while its picture is on its way.
                auto area = engine::Rect::create(thumb.get(), 0, 0, kThumbSize, kThumbSize);
                area->setVisible(false);
                area->setHitTestable(true);
                // The game's name is captured by value, as the tap comes long after this loop has
                // ended.
                auto button = kit::Interface::createTouchButton(row.get(), thumb, [game] {
                                  dailyoverview::startGame(game);
                              }).view;
                button->setName(kThumbnail);
                button->setX(-kRowHalfWidth + kThumbSize / 2);
                button->setScale(0.01, 0.01);
                tweens.to(button, {.xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = startMs});
            }
        }
        if (done) {
            auto check = kit::_newImg(row, std::string(kArt) + "ico_checker");
            check->setName(kCheck);
            check->setX(kRowHalfWidth - 14);
        } else {
            auto progress = kit::Utils::createTextOption(
                row.get(), {.text = dailyoverview::progressText(dailyoverview::progressOf(challenge)), .size = 11,
                            .font = "Lato-Bold", .x = kRowHalfWidth - 20});
            progress->group()->setName(kProgress);
        }
    }
    // Created before the rows because its height limits their number, but inserted after them, so
    // it is drawn over them.
    content()->insert(frame);
    // Centred on the rows shown: with 5 rows the middle one is 22.8 * 4 / 2 = 45.6 below the
    // first.
    frame->setY(top + kRowStep * (static_cast<double>(shown) - 1) / 2);
}

// The overlay's own references go before the base class tears down the view. Calling this before
// init() has built anything is no problem for them, as they are then empty.
void DailyChallengesOverlay::destroy() {
    diamonds_.clear();
    glow_.reset();
    countdown_.reset();
    BaseOverlay::destroy();
}

void registerDailyChallengesOverlays(OverlayRegistry& registry) {
    // The registry gets a factory, so each call of it makes a new overlay with no state left from
    // an earlier one.
    registry.add(DailyChallengesManager::kOverlay, [] { return std::make_shared<DailyChallengesOverlay>(); });
    registry.add(DailyChallengesManager::kOverlayV2, [] { return std::make_shared<DailyChallengesOverlayV2>(); });
    registerDailyChallengesSlotOverlay(registry);
}
