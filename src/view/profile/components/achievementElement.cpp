/*
 * Builds one row of an achievements list and carries out the claim of its reward. The static claim
 * works on a shared AchievementRowState, so the result is kept whether or not a row is there to
 * show it. The row draws from record_, a copy of its own that stays on the claimed stage while the
 * coins fly; a timer then copies the state's record in and animates the change. After destroy, a
 * claim's late answer still reaches the state but leaves the display alone.
 */
#include "src/view/profile/components/achievementElement.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/achievementManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/profile/overlay.h"
#include "src/view/profile/profileText.h"
#include "src/view/ui/mainbar-v2/components/WalletComponentClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

constexpr const char* kFolder = "profile/achievment-list/";
constexpr double kElementWidth = 400;

// Gives 0 for anything that holds no usable chip count: rewards set to false, a missing or
// non-numeric "chips", or an amount that the range check turns down. Callers can therefore format
// the result without a check.
double chipsOf(const nlohmann::json& rewards) {
    if (!rewards.is_object()) return 0;
    const auto it = rewards.find("chips");
    if (it == rewards.end() || !it->is_number()) return 0;
    return engine::json::numberInRange(it->get<double>(), engine::json::range::kAmount, "achievement:rewards.chips").value_or(0);
}

std::string number(double value) { return kit::Utils::formatNumber(value); }

// The id as a file name takes it: digits alone, never the shown number's
// thousands separators ("achievement-1000.png", not "achievement-1.000.png").
std::string idText(double id) {
    // 1000.0 equals its own floor and gives "1000"; 12.5 does not and keeps its fraction as
    // "12.5".
    if (std::floor(id) == id) return std::to_string(static_cast<long long>(id));
    return fmt::format("{}", id);
}

}  // namespace

// The state parameter is moved from by the time record_ is set, so record_ copies through state_.
// That relies on state_ being declared before record_ in the class.
AchievementElement::AchievementElement(Key, std::shared_ptr<AchievementRowState> state, ProfileOverlay& overlay)
    : state_(std::move(state)), record_(state_->record), overlay_(overlay), tween_(TweenGroup::create()) {}

AchievementElement::~AchievementElement() = default;

// Building is kept out of the constructor because build calls weak_from_this, which yields an
// empty pointer until make_shared has returned. A null state is replaced by a default one, as the
// methods dereference state_ unchecked.
std::shared_ptr<AchievementElement> AchievementElement::init(std::shared_ptr<AchievementRowState> state,
                                                             ProfileOverlay& overlay) {
    if (!state) state = std::make_shared<AchievementRowState>();
    auto row = std::make_shared<AchievementElement>(Key{}, std::move(state), overlay);
    row->build();
    row->update(false);
    return row;
}

// Positions count from the row's centre, so x runs from -200 to 200. The optional parts
// (progress_, reward_, buttonView_) stay null when the record has no use for them, and the other
// methods test for that.
void AchievementElement::build() {
    view_ = kit::_newGrp();
    view_->setName("profile.achievement.row");
    kit::_newImg(view_, std::string(kFolder) + "cell_bg");

    iconSlot_ = kit::_newGrp(view_);
    iconSlot_->setPosition(-kElementWidth / 2 + 30, 0);
    iconSlot_->setScale(0.7, 0.7);
    if (record_.isNew) kit::_newImg(view_, "games/new_badge")->setPosition(-kElementWidth / 2 + 10, -12);

    // The texts start at -200 + 60 = -140, right of the icon slot centred at -170.
    const double left = -kElementWidth / 2 + 60;
    title_ = kit::Utils::createTextOption(view_.get(), {.text = record_.title, .size = 12, .font = uiManager->getBoldFont(),
                                                        .x = left, .y = -15, .align = "left", .anchorX = 0});
    auto level = kit::_newImg(view_, std::string(kFolder) + "level_indicator");
    // The title is created with its text already set because its width places the stage badge: a
    // title 100 wide puts the badge's centre at -140 + 100 + 16 = -24.
    level->setPosition(left + title_->group()->width() + 16, -15);
    stage_ = kit::Utils::createTextOption(view_.get(), {.text = "", .size = 10, .font = uiManager->getBoldFont(),
                                                        .x = level->x(), .y = -15});
    description_ = kit::Utils::createTextOption(view_.get(), {.text = "", .size = 10, .x = left, .y = 2,
                                                              .maxWidth = 220, .align = "left", .anchorX = 0});
    if (record_.nextStageValue) {
        progress_ = kit::Utils::createTextOption(
            view_.get(), {.text = number(record_.value) + "/" + number(*record_.nextStageValue), .size = 10,
                          .color = profiletext::design("new_profile_level_text_color", "ffd200"), .x = kElementWidth / 2 - 12,
                          .y = -15, .align = "right", .anchorX = 1});
    }
    // The rewards field is JSON in which false stands for no reward, hence the comparison with a
    // literal instead of a null test.
    if (record_.nextStageRewards != false) {
        reward_ = kit::_newGrp(view_);
        reward_->setPosition(kElementWidth / 2 - 12, 4);
        kit::_newImg(reward_, "common-v2/ico_chip")->setScale(0.6, 0.6);
        kit::Utils::createTextOption(reward_.get(), {.text = number(chipsOf(record_.nextStageRewards)), .size = 11,
                                                     .font = uiManager->getBoldFont(),
                                                     .color = kit::Utils::gradient(
                                                         profiletext::design("v2_wallet_color_1", "fff3a0"),
                                                         profiletext::design("v2_wallet_color_2", "f4b400")),
                                                     .x = -12, .align = "right", .anchorX = 1});
    }

    auto bar = kit::_newGrp(view_);
    auto back = kit::_newImg(bar, std::string(kFolder) + "bar_bg");
    // The width comes from the loaded image, and both the bar's position and the fill's left edge
    // are derived from it. Adding half of it to left + 5 puts the bar's left end at -135.
    barWidth_ = back->width();
    // From under the title to just short of the collect button's place.
    bar->setPosition(left + 5 + barWidth_ / 2, 18);
    barClip_ = kit::_newGrp(bar);
    barFill_ = kit::_newImg(barClip_, std::string(kFolder) + "bar_full");
    // Anchored at its left end, the fill grows to the right when setBar or the tween changes its x
    // scale.
    barFill_->setAnchor(0, 0.5);
    barFill_->setX(-barWidth_ / 2);

    if (record_.unclaimed && record_.hasRewards()) {
        auto content = kit::_newGrp();
        kit::_newImg(content, std::string(kFolder) + "button");
        kit::Utils::createTextOption(content.get(), {.text = number(chipsOf(record_.rewards)), .size = 11,
                                                     .font = uiManager->getBoldFont(), .x = -8});
        buttonChip_ = kit::_newImg(content, "common-v2/ico_chip");
        buttonChip_->setPosition(28, 0);
        buttonChip_->setScale(0.6, 0.6);
        // The row owns the button and the button owns this callback, so a shared pointer here
        // would keep the row alive for good.
        std::weak_ptr<AchievementElement> weak = weak_from_this();
        button_ = kit::TouchGroupButton::create(content, [weak] {
            if (auto self = weak.lock()) self->collect();
        });
        buttonView_ = std::static_pointer_cast<engine::Group>(button_->view());
        buttonView_->setName("profile.achievement.collect");
        buttonView_->setPosition(kElementWidth / 2 - 50, 0);
        view_->insert(buttonView_);
        // A row made again while its claim is under way takes no second tap.
        if (state_->collecting) button_->block();
    }
    showCollectState();
}

kit::RemoteSourceImage::Params AchievementElement::iconPicture() const {
    return {.url = "achievements/achievement-" + idText(record_.configId) + ".png", .fromContentServer = true};
}

// The collect button takes turns with the progress text and the next reward, which lie in the same
// area at the right. While a claim is in flight record_.unclaimed is still true, so the blocked
// button stays in view.
void AchievementElement::showCollectState() {
    const bool waiting = buttonView_ && record_.unclaimed;
    if (buttonView_) buttonView_->setVisible(waiting);
    if (progress_) progress_->group()->setVisible(!waiting);
    if (reward_) reward_->setVisible(!waiting);
}

// fill_ keeps the exact share, while the drawn scale stops at 0.001 so that an empty bar is never
// scaled to zero.
void AchievementElement::setBar(double fill) {
    fill_ = fill;
    if (barFill_) barFill_->setXScale(std::max(fill, 0.001));
}

// Writes record_ to the texts and the bar. It does nothing after destroy, which clears both
// pointers tested here.
void AchievementElement::update(bool animate) {
    if (!view_ || !tween_) return;
    stage_->setText(number(record_.stage));
    description_->setText(record_.description);
    title_->setText(record_.title);
    // At the last stage there is no next value, so the bar is measured against the stage's own
    // value.
    const double goal = record_.nextStageValue ? *record_.nextStageValue : record_.stageValue;
    // A value of 30 towards 120 gives 0.25, and 150 towards 120 is capped at 1. A goal of 0 gives
    // an empty bar instead of a division by zero. A waiting reward then overrides this with a full
    // bar.
    double fill = goal > 0 ? std::min(record_.value / goal, 1.0) : 0;
    if (record_.unclaimed) fill = 1;
    if (!animate) return setBar(fill);
    kit::Anim::bounce(stage_->group(), 2);
    kit::Anim::squeeze(description_->group(), 0.2);
    setBar(0);
    // setBar(0) has just cleared fill_, so the target is stored again; fill() thus reports the
    // final share while the tween is still running.
    fill_ = fill;
    tween_->to(barFill_, {.xScale = std::max(fill, 0.001)});
}

void AchievementElement::collect() { claim(state_, weak_from_this(), onCollected); }

void AchievementElement::claim(const std::shared_ptr<AchievementRowState>& state,
                               const std::weak_ptr<AchievementElement>& row, const std::function<void()>& onCollected) {
    // The collecting flag lets one claim per state through at a time, even when the row was
    // destroyed and made again in between.
    if (!state || !state->record.unclaimed || state->collecting) return;
    state->collecting = true;
    if (auto made = row.lock(); made && made->button_) made->button_->block();
    // The callback holds the state strongly and the row weakly: the result must be stored in any
    // case, but a row that has gone is not kept for it.
    achievementManager->collect(state->record, [state, row, onCollected](bool claimed) {
        state->collecting = false;
        // Copied before the state moves on, since the row goes on showing the claimed stage until
        // its coins have landed.
        const AchievementVO claimedRecord = state->record;
        if (claimed) {
            // The next stage is the state's at once, so that a row made
            // later shows it; a shown row moves to it after its coins.
            auto& r = state->record;
            r.unclaimed = false;
            r.description = r.nextStageDescription;
            r.stage += 1;
            r.rewards = false;
            if (onCollected) onCollected();
            soundManager->playSFX("purchase_win");
        }
        // Called after a failure too, because that is where the button is unblocked.
        if (auto made = row.lock()) made->collected(claimed, claimedRecord);
    });
}

// The shown row's part of a claim's answer. A missing tween_ means the row was destroyed while the
// claim was under way.
void AchievementElement::collected(bool claimed, const AchievementVO& claimedRecord) {
    if (!tween_) return;
    if (!claimed) {
        if (button_) button_->unblock();
        return;
    }
    record_ = claimedRecord;
    // The copy was taken before the state's flag was cleared, so it is cleared here as well.
    record_.unclaimed = false;
    if (buttonChip_ && overlay_.wallet()) {
        // The coins fly across the screen rather than inside the row, so the chip's origin is
        // converted to content coordinates.
        const auto from = buttonChip_->localToContent({0, 0});
        const auto [toX, toY] = overlay_.wallet()->getCoinIconPosition();
        kit::Anim::coinFlow(from.x, from.y, toX, toY, kCoins);
    }
    std::weak_ptr<AchievementElement> weak = weak_from_this();
    // The row turns to the next stage 1000 ms after the coins set off. Visibility is switched
    // before update, so the animation plays on the parts that remain.
    tween_->timer(kNextStageMs, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->record_ = self->state_->record;
        self->showCollectState();
        self->update(true);
    });
}

// Clearing tween_ and view_ is what makes later calls of update and collected return early. state_
// is kept, so record() and canCollect() still work.
void AchievementElement::destroy() {
    if (tween_) tween_->cancelAll();
    tween_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
}
