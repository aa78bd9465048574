/*
 * Shows the player's own place as one visible image out of a stack, together with a box for the
 * win amount. A new place waits for a named timer, and the image changes when that timer fires.
 * The amount does not follow the place: it is read from the current game user when an update is
 * asked for.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceplace.h"

#include <string>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kScale = 0.7;
constexpr double kHoverScale = 1.3;
constexpr double kTitleY = -8, kAmountY = 6, kBoxY = 45;
constexpr double kTitleSize = 7, kAmountSize = 10;
}  // namespace

DerbyWinReward::DerbyWinReward(const DerbySetup& setup) : setup_(setup), view_(kit::_newGrp()) {
    view_->setName("derby.winreward");
    kit::_newImg(view_, slotrace::asset(setup_, "game_ui/vyk_bg_chipsprize"));
    const auto font = UiBlockers::getBoldFont();
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("rivozadiravi2_derby2019.win_bonus"),
                                               .size = kTitleSize,
                                               .font = font,
                                               .y = kTitleY});
    amount_ = kit::Utils::createTextOption(view_.get(), {.text = "-", .size = kAmountSize, .font = font, .y = kAmountY});
}

void DerbyWinReward::update() {
    const auto user = setup_.currentGameUser ? setup_.currentGameUser() : nullptr;
    // Without a getter or a current user the box keeps the text it had.
    if (!user) return;
    amount_->setText(user->reward == 0 ? kit::S_("rivozadiravi2_derby2019.nobet_button")
                                       : kit::Utils::formatNumber(user->reward));
}

std::string DerbyWinReward::winRewardAmountText() const { return amount_->text(); }

void DerbyWinReward::destroy() { view_->removeSelf(); }

DerbyRacePlace::DerbyRacePlace(const DerbySetup& setup)
    : view_(kit::_newGrp()), reward_(setup), tweens_(TweenGroup::create()) {
    view_->setName("derby.place");
    view_->setScale(kScale, kScale);
    reward_.getView()->setY(kBoxY);
    view_->insert(reward_.getView());
    for (int place = 1; place <= setup.maxPlayers; ++place) {
        auto image = kit::_newImg(view_, slotrace::asset(setup, "game_ui/vyk_rank" + std::to_string(place)));
        image->setVisible(false);
        images_.push_back(image);
    }
}

DerbyRacePlace::~DerbyRacePlace() { tweens_->cancelAll(); }

void DerbyRacePlace::show(int place) {
    view_->setVisible(true);
    // The view is already visible here: a place outside 1 to the image count shows the box but
    // leaves the place image alone.
    if (place > static_cast<int>(images_.size()) || place < 1) return;
    tweens_->timerId("switchflash", kSettleMs, [this, place] {
        // Compared when the timer fires, not when show is called. With 2 shown, calls for 3 and
        // then 2 within 200 ms end here unchanged; returning early from the second call would have
        // left the timer for 3 running.
        if (place == shown_) return;
        for (const auto& image : images_) image->setVisible(false);
        shown_ = place;
        const auto& image = images_[static_cast<std::size_t>(place - 1)];
        image->setVisible(true);
        ++flashes_;
        kit::Anim::flash(image);
        kit::Anim::hover(image, kHoverScale);
    });
}

void DerbyRacePlace::hide() {
    // Stopped first, or a pending switch would bring back an image and a shown_ value after the
    // hide. With shown_ at 0 the next place flashes even if it is the same as before.
    tweens_->stopIdTimer("switchflash");
    for (const auto& image : images_) image->setVisible(false);
    shown_ = 0;
    view_->setVisible(false);
}

void DerbyRacePlace::destroy() {
    tweens_->cancelAll();
    reward_.destroy();
    view_->removeSelf();
}
