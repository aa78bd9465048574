/*
 * Draws a jackpot tower with three rows of numbers and keeps it moving while the icon is in view.
 * init builds the display once; onIntoView then sets two separate chains going, textStep for the
 * numbers and lightStep for the highlights and the falling chips, and each step schedules its own
 * successor. A step that finds removed_ set or inView_ false returns without scheduling another,
 * which ends its chain. Rows, highlights and the record's jackpots share one index, so the
 * jackpots are sorted before the rows are drawn.
 */
#include "src/view/scenes/lobby/gameIconBigJackpot.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/scenes/lobby/jackpotIconKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {

constexpr double kContentScale = 0.95;
constexpr double kDisplayY = 62;
constexpr std::array<double, 3> kRowY = {40, 62, 83};
constexpr double kBigAmountSize = 10, kMinBetSize = 7;
constexpr double kBigFreeSpinsY = 104;
constexpr double kBigCorner = -50, kTopY = -100;
constexpr double kRainTop = -120, kRainBottom = 30;

}  // namespace

// Key is private, so outside code has to come through here. The icon is thus owned by a shared_ptr
// before towerLayer calls weak_from_this.
std::shared_ptr<GameIconBigJackpot> GameIconBigJackpot::create(const nlohmann::json& game) {
    return std::make_shared<GameIconBigJackpot>(Key{}, game);
}

std::shared_ptr<LobbyItem> newGameIconBigJackpot(const nlohmann::json& game) {
    return GameIconBigJackpot::create(game);
}

GameIconBigJackpot::GameIconBigJackpot(Key, const nlohmann::json& game)
    : GameIconBase(game, lockrule::Icon::SecondGeneration) {}

// The full display is drawn here, without waiting for the icon to come into view. A missing
// content_ leaves nothing to draw into, and ready keeps a second call from adding another set of
// groups and chips.
void GameIconBigJackpot::init() {
    GameIconBase::init();
    if (!content_ || ready) return;
    createFullDisplay(0);
    ready = true;
}

double GameIconBigJackpot::rowAmount(std::size_t row) const { return jackpotkit::amountOf(slug_, *record_, row); }

void GameIconBigJackpot::createFullDisplay(int) {
    content_->setScale(kContentScale, kContentScale);
    jackpotGrp_ = _newGrp(content_);
    jackpotGrp_->setName("lobby.jackpot.group");
    top_ = _newGrp(content_);
    top_->setName("lobby.jackpot.top");
    _newImg(top_, "jackpot-v2/jp_tower_lobby/jp_display_tower")->setY(kDisplayY);

    // The top row shows the highest minimum bet; the game list's record and
    // this icon's copy keep that order for every later reader.
    auto sort = [](nlohmann::json& game) {
        auto list = game.find("jackpots");
        if (list != game.end() && list->is_array()) Utils::sortTableBy(*list, "minBetAmount", true);
    };
    dataManager->updateGameBySlug(slug_, sort);
    sort(*record_);

    // A row without a jackpot shows 0; the record gets no made-up entry,
    // which the jackpot bet choice would take for a real one.
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        rows_[row] = jackpotkit::themedText(top_, Utils::formatNumber(rowAmount(row)), kBigAmountSize, kRowWidths[row]);
        rows_[row]->group()->setName("lobby.jackpot.row");
        rows_[row]->group()->setY(kRowY[row]);
    }
    for (std::size_t row = 0; row < highlights_.size(); ++row) {
        highlights_[row] = _newImg(top_, "jackpot-v2/jp_tower_lobby/highlight_tower" + std::to_string(row + 1));
        highlights_[row]->setY(kRowY[row]);
        highlights_[row]->setAlpha(0);
    }

    const double own = drawFreeSpins(content_, kBigFreeSpinsY).first;
    // The tower's free-spin badge counts the game's own spins only and
    // stands centred; the premium and new badges stand at the top left.
    const auto badge = cornerBadgeFor(*record_, own);
    drawCornerBadge(top_, own, badge == "lobby/badge_freespin" ? 0 : kBigCorner, kTopY);
    createLock();

    // These three groups are created in drawing order, so the chips fall in front of the back
    // picture and behind the front one. Each tower picture later goes into its own group, so it
    // doesn't matter which of them arrives first.
    background_ = _newGrp(content_);
    background_->setName("lobby.jackpot.background");
    rain_ = _newGrp(content_);
    rain_->setName("lobby.jackpot.coinRain");
    foreground_ = _newGrp(content_);
    foreground_->setName("lobby.jackpot.foreground");
    if (engine::setMask(*rain_, kMask)) engine::setMaskScale(*rain_, kMaskScale, kMaskScale);
    for (int i = 0; i < kChips; ++i) {
        auto chip = _newImg(rain_, "common-v2/ico_chip");
        // A draw of 75 gives a scale of 0.75, so the chips differ in size between 0.6 and full.
        const double scale = static_cast<double>(_random(60, 100)) / 100;
        chip->setScale(scale, scale);
        chip->setAlpha(static_cast<double>(_random(60, 90)) / 100);
        chips_.push_back(chip);
    }
    // The tower groups were added after top_ and would cover the rows. Below, the button goes
    // above top_, and the lock's view, if there is one, above the button.
    top_->toFront();

    backImage_ = towerLayer("bg_tower", background_);
    frontImage_ = towerLayer("fg_tower", foreground_);

    button_->view()->toFront();
    if (lock) {
        if (auto view = lock->lockView()) view->toFront();
    }
}

// The callback holds only weak pointers, so a pending download keeps neither the icon nor the
// layer alive. The picture joins the layer on arrival, and only if both still exist.
std::shared_ptr<RemoteSourceImage> GameIconBigJackpot::towerLayer(const std::string& name,
                                                                  const std::shared_ptr<engine::Group>& layer) {
    std::weak_ptr<GameIconBase> weak = weak_from_this();
    std::weak_ptr<engine::Group> into = layer;
    auto image = RemoteSourceImage::create(
        {.url = "games-live/" + slug_ + "/" + name + localePart(*record_) + ".png",
         .onLoaded =
             [weak, into](RemoteSourceImage& arrived) {
                 auto self = alive(weak);
                 auto group = into.lock();
                 if (self && group) group->insert(arrived.getDisplayGroup());
             },
         .fromContentServer = true});
    image->getDisplayGroup()->setName("lobby.jackpot." + name);
    return image;
}

// The test must run before the base updates the view state. Coming into view starts with the
// amounts, while a repeated call in view leaves the current turn alone.
void GameIconBigJackpot::onIntoView(int index) {
    if (!inView_) amountStepNext_ = true;
    intoViewWithSteps(index, {500, 1000}, {250, 2000});
}

void GameIconBigJackpot::onOutOfView() { outOfViewWithSteps(); }

void GameIconBigJackpot::textStep() {
    if (removed_ || !inView_) return;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        auto& text = rows_[row];
        if (amountStepNext_) {
            text->setText(Utils::formatNumber(rowAmount(row)));
            text->setFontSize(kBigAmountSize);
            // A row without a jackpot stays 0.
            if (!jackpotkit::jackpotAt(*record_, row).is_object()) continue;
            // Growth is a random share of a fifth of the row's minimum bet: with a minimum bet of
            // 1000 and a draw of 0.5 it is 100.
            const auto [from, to] =
                jackpotkit::grow(slug_, *record_, row, jackpotkit::minBetOf(*record_, row) * 0.2 * _random());
            Utils::showScore2(text, to, from, 500,
                              {.easing = row == 2 ? engine::easing::inOutQuad : engine::easing::Fn{}});
        } else {
            text->setText(kit::S_("jackpot.minbet") + " " + Utils::formatNumber(jackpotkit::minBetOf(*record_, row)));
            text->setFontSize(kMinBetSize);
        }
    }
    // The delay belongs to the text just set, so it is chosen before the flag flips: amounts stay
    // 5 s, minimum bets 3 s, 8 s for a full turn.
    scheduleTextStep(amountStepNext_ ? kAmountMs : kMinBetMs);
    amountStepNext_ = !amountStepNext_;
}

// Each row starts 300 ms after the one above. The top row fades in until 300 and out until 1300,
// the third fades in from 600 to 900 and out until 1900, well inside the 5 s to the next step.
// Hidden content skips the highlights, but the chain goes on.
void GameIconBigJackpot::lightStep() {
    if (removed_ || !inView_) return;
    if (content_->isVisible()) {
        for (std::size_t row = 0; row < highlights_.size(); ++row) {
            const auto delay = static_cast<std::int64_t>(row) * 300;
            tween_->cancel(highlights_[row]);
            tween_->to(highlights_[row], {.alpha = 1, .timeMs = 300, .delayMs = delay});
            tween_->to(highlights_[row], {.alpha = 0, .timeMs = 1000, .delayMs = delay + 300});
        }
    }
    scheduleLightStep(kLightMs);
    animateCoinRain();
}

// Cancelling first lets a new fall begin while chips are still moving. The longest fall ends after
// 1000 ms of delay and 2000 ms of motion, so falls started by lightStep don't overlap.
void GameIconBigJackpot::animateCoinRain() {
    if (removed_) return;
    for (const auto& chip : chips_) {
        tween_->cancel(chip);
        chip->setVisible(true);
        chip->setPosition(static_cast<double>(_random(-50, 50)), kRainTop);
        chip->setRotation(static_cast<double>(_random(-180, 180)));
        tween_->to(chip, {.x = chip->x() + static_cast<double>(_random(0, 6)),
                          .y = kRainBottom,
                          .rotation = chip->rotation() + static_cast<double>(_random(-40, 40)),
                          .timeMs = _random(1000, 2000),
                          .delayMs = _random(0, 1000),
                          .easing = engine::easing::inQuad});
    }
}

// The early return keeps a second call from destroying the pictures twice. They are null if init
// drew nothing.
void GameIconBigJackpot::removeSelf() {
    if (removed_) return;
    GameIconBase::removeSelf();
    if (backImage_) backImage_->destroy();
    if (frontImage_) frontImage_->destroy();
}
