/*
 * Runs a jackpot icon whose single text steps through amount, label and minimum bet while pairs of
 * lights flash one after another. SteppingJackpotIcon holds the two step chains and their state;
 * GameIconJackpotTolvane draws the frame, fills lights_ and then starts them. The text has to be
 * drawn before startTicker, because the first step runs at once and writes to it. Both chains end
 * when a step finds removed_ set.
 */
#include "src/view/scenes/lobby/gameIconJackpotTolvane.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/scenes/lobby/jackpotIconKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
using jackpotkit::designNumber;

namespace {

constexpr double kTolvaneCorner = -38;     // the corner badge's place, both axes
constexpr double kTolvaneFreeSpinsY = 46;  // the free-spin display under the thumbnail
// Serves as the first drawing size and as the fallback when the theme sets no default size.
constexpr double kTolvaneAmountSize = 14;

double maxTextWidth() { return designNumber("lobby_special_slotbet_text_max_width", 100); }

}  // namespace

// --- The stepping ticker and the chase ----------------------------------------------

SteppingJackpotIcon::SteppingJackpotIcon(const nlohmann::json& game, lockrule::Icon kind) : GameIconBase(game, kind) {}

double SteppingJackpotIcon::getThumbSize() const { return designNumber("lobby_special_sloticon_size", 110); }

// The closing refit uses the same size and width limit as textStep, so the first amount is fitted
// by the same rule as the later texts.
void SteppingJackpotIcon::drawAmountText(const std::shared_ptr<engine::Group>& parent, double dy) {
    const auto font = themeManager->getDesignText("lobby_special_slotbet_font").value_or("Lato-Bold");
    text_ = jackpotkit::goldText(parent, Utils::formatNumber(jackpotkit::amountOf(slug_, *record_, 0)), font,
                                 kTolvaneAmountSize, maxTextWidth());
    text_->group()->setName("lobby.jackpot.amount");
    text_->group()->setY(designNumber("lobby_special_slotbet_text_y", 0) + dy);
    jackpotkit::refit(*text_, designNumber("lobby_special_slotbet_text_default_size", kTolvaneAmountSize), maxTextWidth());
}

void SteppingJackpotIcon::startTicker() {
    state_ = 0;
    textStep();
}

// state_ names the text now showing, so each branch picks the one after it: 0 or 3 leads to the
// amount, 1 to the label, 2 to the minimum bet. Only the fresh start has state 0.
void SteppingJackpotIcon::textStep() {
    if (removed_) return;
    std::int64_t nextMs = 0;
    if (state_ == 0 || state_ == 3) {
        // The number shown is the amount before this step's growth.
        text_->setText(Utils::formatNumber(jackpotkit::amountOf(slug_, *record_, 0)));
        // Growth is up to the scale of a whole minimum bet: 1000 with a draw of 0.5 adds 500. That
        // sum becomes visible when the amount's turn comes round again, 9 s later.
        jackpotkit::grow(slug_, *record_, 0, jackpotkit::minBetOf(*record_, 0) * _random());
        state_ = 1;
        nextMs = kAmountMs;
    } else if (state_ == 1) {
        text_->setText("MIN BET");
        state_ = 2;
        nextMs = kLabelMs;
    } else {
        text_->setText(Utils::formatNumber(jackpotkit::minBetOf(*record_, 0)));
        state_ = 3;
        nextMs = kMinBetMs;
    }
    // The three texts differ in length, so each is fitted anew from the default size. A long
    // amount that had to shrink therefore doesn't leave the short label small.
    jackpotkit::refit(*text_, designNumber("lobby_special_slotbet_text_default_size", kTolvaneAmountSize), maxTextWidth());
    scheduleTextStep(nextMs);
}

void SteppingJackpotIcon::startChase() {
    pointer_ = 0;
    lightStep();
}

// While the content is hidden, the step only looks again after a second and leaves pointer_ as it
// is, so the chase resumes with the light that was due.
void SteppingJackpotIcon::lightStep() {
    if (removed_) return;
    if (!content_->isVisible()) {
        scheduleLightStep(kHiddenRetryMs);
        return;
    }
    for (const auto& light : lights_) {
        for (const auto& image : light) {
            tween_->cancel(image);
            image->setAlpha(0);
        }
    }
    // Wrapping happens before the index is used: with three lights pointer_ runs 0, 1, 2, and the
    // 3 left by the last step becomes 0 here.
    if (pointer_ >= lights_.size()) pointer_ = 0;
    // An empty list lights nothing while the chase goes on.
    if (!lights_.empty()) jackpotkit::flash(*tween_, lights_[pointer_]);
    ++pointer_;
    scheduleLightStep(jackpotkit::kLightStepMs);
}

// --- The partner-edition icon -------------------------------------------------------

std::shared_ptr<GameIconJackpotTolvane> GameIconJackpotTolvane::create(const nlohmann::json& game) {
    return std::make_shared<GameIconJackpotTolvane>(Key{}, game);
}

std::shared_ptr<LobbyItem> newGameIconJackpotTolvane(const nlohmann::json& game) {
    return GameIconJackpotTolvane::create(game);
}

GameIconJackpotTolvane::GameIconJackpotTolvane(Key, const nlohmann::json& game)
    : SteppingJackpotIcon(game, lockrule::Icon::SecondGeneration) {}

void GameIconJackpotTolvane::createFullDisplay(int) {
    // Created without a parent so that it can go in at index 0, beneath whatever content_ already
    // holds.
    jackpotGrp_ = _newGrp();
    jackpotGrp_->setName("lobby.jackpot.group");
    content_->insert(0, jackpotGrp_);
    auto frame = _newImg(jackpotGrp_, "jackpot/jackpot_thumbnail");
    // The design's frame, thumbnail, lights and amount are drawn for a cell as
    // wide as the frame's picture: in a narrower list cell they shrink by the
    // same share, so that the icon keeps to its cell instead of covering its
    // neighbours. The badges and the lock are laid out for the cell already.
    fit_ = itemWidth > 0 && frame->width() > itemWidth ? itemWidth / frame->width() : 1;
    // A frame 125 wide in a cell of 100 gives 0.8. A cell width of 0 or a frame that already fits
    // gives 1, so nothing is enlarged. Scaling the group also covers the lights, text and badge
    // added to it below.
    jackpotGrp_->setScale(fit_, fit_);
    drawAmountText(jackpotGrp_, 0);

    const double x = designNumber("lobby_special_sloteffect_x", 0);
    const auto& names = themeManager->getDesignValueById("lobby_special_sloteffect_lights");
    // The theme decides how many pairs there are; without a list there are none, and entries that
    // aren't strings are skipped.
    if (names.is_array()) {
        for (const auto& name : names) {
            if (!name.is_string()) continue;
            const std::string image = "jackpot/light_" + name.get<std::string>();
            auto left = _newImg(jackpotGrp_, image);
            auto right = _newImg(jackpotGrp_, image);
            left->setX(-x);
            right->setX(x);
            right->setXScale(-1);
            left->setAlpha(0);
            right->setAlpha(0);
            // Both sides form one entry, so the chase flashes them together. They start
            // transparent and stay dark if no chase is started.
            lights_.push_back({left, right});
        }
    }
    auto badge = _newImg(jackpotGrp_, "jackpot/jackpot_badge");
    badge->setPosition(designNumber("lobby_special_jackpot_badge_x", 0), designNumber("lobby_special_jackpot_badge_y", 0));

    // The Sorvane edition keeps its lights dark.
    if (dataManager->isTolvaneApp()) startChase();
    startTicker();

    const auto [own, publisher] = drawFreeSpins(content_, kTolvaneFreeSpinsY);
    drawCornerBadge(content_, own + publisher, kTolvaneCorner, kTolvaneCorner);
    createLock();

    const double size = getThumbSize();
    loadThumbnail(
        assetManager->getImageSuffix(), size, "games/game_empty",
        [this] {
            // The later toBack call ends up lowest, so the jackpot group lies beneath the
            // thumbnail; swapping the two calls would put the frame over the picture.
            thumbnail_->getDisplayGroup()->toBack();
            jackpotGrp_->toBack();
            raiseBadges();
        },
        1);
    // The thumbnail is outside jackpotGrp_ and doesn't inherit its scale, so it needs the same
    // factor to keep matching the frame.
    thumbnail_->getDisplayGroup()->setScale(fit_, fit_);
    button_->view()->toFront();
}
