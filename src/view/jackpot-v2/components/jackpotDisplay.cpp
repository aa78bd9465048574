/*
 * Draws one tier row and runs its two motions: the amount that counts up and then drifts, and the
 * pulse that the owning layer starts. create() calls build(), which fixes the state, draws the
 * parts and arms the timers on the row's own tween group. From then on update() re-arms itself at
 * the end of each count until destroy(). Timers and the tap listener hold weak pointers, so none
 * of them keeps a row alive.
 */
#include "src/view/jackpot-v2/components/jackpotDisplay.h"

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

namespace {

// Label left, amount box (150 wide, a chip at either end) in the middle,
// button area (85 wide, room for its two-line minimum bet) at the right,
// clear of the box's rim.
constexpr double kButtonX = 122, kBoxX = 2, kLabelX = -110, kPulseScale = 1.02, kDriftShare = 0.3;
// A locked button: its lock at the left, the level text in the room beside it.
constexpr double kLockX = -25, kLockScale = 0.8, kLockedTextShift = 9.5, kLockedTextWidth = 44;

double tierValue(const nlohmann::json& tier, const char* key) {
    return jsonvalues::toNumber(jr::field(tier, key)).value_or(0);
}

}  // namespace

std::shared_ptr<JackpotDisplay> JackpotDisplay::create(Options options) {
    // build() takes weak_from_this(), which is empty until a shared_ptr owns the object, so this
    // work can't move into the constructor.
    std::shared_ptr<JackpotDisplay> row(new JackpotDisplay());
    row->options_ = std::move(options);
    row->build();
    return row;
}

JackpotDisplay::~JackpotDisplay() {
    if (tweens_) tweens_->cancelAll();
}

void JackpotDisplay::build() {
    tweens_ = TweenGroup::create();
    // Selected wins over active: a row given both flags shows the check mark and takes no taps.
    // The state is set once here and stays for the life of the row.
    state_ = options_.selected ? State::Selected : options_.active ? State::Open : State::Locked;
    view_ = kit::_newGrp();
    view_->setName("jackpot-v2.row");
    scaled_ = kit::_newGrp(view_);
    kit::_newImg(scaled_, options_.labelUrl)->setX(kLabelX);
    auto box = kit::_newGrp(scaled_);
    box->setX(kBoxX);
    kit::_newImg(box, options_.bgUrl);
    kit::TextOption amount{.text = "0", .size = options_.jackpotFontSize, .font = FNT->numberCondensed()};
    amount.color = kit::Utils::gradient(themeManager->getDesignText("v2_wallet_color_1").value_or("ffffff"),
                                        themeManager->getDesignText("v2_wallet_color_2").value_or("ffffff"));
    amount_ = kit::Utils::createTextOption(box.get(), amount);
    amount_->group()->setName("jackpot-v2.row.amount");

    auto button = kit::_newGrp(scaled_);
    button->setX(kButtonX);
    const double minBet = tierValue(options_.jackpotData, "minBetAmount");
    switch (state_) {
        case State::Selected:
            kit::_newImg(button, "jackpot-v2/activate/btn_inactive");
            kit::_newImg(button, "common/ico_check")->setName("common/ico_check");
            break;
        case State::Open: {
            kit::_newImg(button, "jackpot-v2/activate/btn_normal");
            highlight_ = kit::_newImg(button, "jackpot-v2/activate/btn_highlight");
            highlight_->setAlpha(0);
            button->setName("jackpot-v2.row.button");
            button->addTapListener([weak = weak_from_this()](const engine::TapEvent&) {
                if (auto row = weak.lock()) row->onTap();
                return true;
            });
            break;
        }
        case State::Locked: {
            kit::_newImg(button, "jackpot-v2/activate/btn_disabled");
            // The lock stands at the button's left, clear of the level text.
            auto lock = kit::_newImg(button, "jackpot-v2/activate/icon_lock");
            lock->setName("jackpot-v2/activate/icon_lock");
            lock->setX(kLockX);
            lock->setScale(kLockScale, kLockScale);
            break;
        }
    }
    // The texts stand outside the scaled part, so a pulse keeps their size.
    kit::TextOption text{.size = 9, .font = UiManager::getBoldFont(), .x = kButtonX};
    // The level text goes to x 122 + 9.5 = 131.5, while the lock stands at 122 - 25 = 97.
    if (state_ == State::Locked) {
        text.x = kButtonX + kLockedTextShift;
        text.maxWidth = kLockedTextWidth;
    }
    if (state_ == State::Open) {
        text.text = kit::S_("jackpot.minbet") + "\n" + kit::Utils::formatNumber(minBet);
    } else if (state_ == State::Locked) {
        text.text = kit::S_("jackpot.minLevel",
                            {{"level", kit::Utils::formatNumber(tierValue(options_.jackpotData, "minUserLevel"))}});
    }
    if (!text.text.empty()) kit::Utils::createTextOption(view_.get(), text)->group()->setName("jackpot-v2.row.text");

    const double target = tierValue(options_.jackpotData, "amount");
    std::weak_ptr<JackpotDisplay> weak = weak_from_this();
    // The first count runs from 0 to the tier's amount, between 250 ms and 2250 ms after the
    // build. shown_ takes the target as the count starts, so the first drift step goes on from the
    // full amount.
    tweens_->timer(kCountDelayMs, [weak, target] {
        auto row = weak.lock();
        if (!row || !row->amount_) return;
        kit::Utils::showScore2(row->amount_, target, 0, kCountMs);
        row->shown_ = target;
    });
    tweens_->timer(kDriftFromMs, [weak] {
        if (auto row = weak.lock()) row->update();
    });
}

// Arms one drift step, whose finished count arms the next. A further call from outside would start
// a second chain beside the first.
void JackpotDisplay::update() {
    if (!tweens_) return;
    const auto waitMs = static_cast<std::int64_t>(5000 + 5000 * kit::_random());
    std::weak_ptr<JackpotDisplay> weak = weak_from_this();
    tweens_->timer(waitMs, [weak] {
        auto row = weak.lock();
        if (!row || !row->amount_) return;
        const double from = row->shown_;
        // With a minimum bet of 1000 and a random value of 0.5 the amount grows by 1000 * 0.3 *
        // 0.5 = 150. A minimum bet of 0 leaves it unchanged.
        row->shown_ += tierValue(row->options_.jackpotData, "minBetAmount") * kDriftShare * kit::_random();
        // A count that ends after the row was destroyed arms nothing.
        kit::Utils::showScore2(row->amount_, row->shown_, from, kCountMs, {.onComplete = [weak] {
                                   auto alive = weak.lock();
                                   if (alive && alive->tweens_) alive->update();
                               }});
    });
}

// One pulse is two tweens of 1000 ms, the second delayed until the first ends: up to 1.02, then
// back to 1. An open row's highlight fades in and out in step with it.
void JackpotDisplay::startAnimation() {
    if (!tweens_ || !scaled_) return;
    tweens_->to(scaled_, {.xScale = kPulseScale, .yScale = kPulseScale, .timeMs = kPulseHalfMs});
    tweens_->to(scaled_, {.xScale = 1, .yScale = 1, .timeMs = kPulseHalfMs, .delayMs = kPulseHalfMs});
    if (highlight_) {
        tweens_->to(highlight_, {.alpha = 1, .timeMs = kPulseHalfMs});
        tweens_->to(highlight_, {.alpha = 0, .timeMs = kPulseHalfMs, .delayMs = kPulseHalfMs});
    }
}

void JackpotDisplay::stopAnimation() {
    if (!tweens_ || !scaled_) return;
    // The tweens are cancelled before the reset, or a running one would go on changing the scale
    // afterwards.
    tweens_->cancel(scaled_);
    scaled_->setScale(1, 1);
    if (highlight_) {
        tweens_->cancel(highlight_);
        highlight_->setAlpha(0);
    }
}

void JackpotDisplay::onTap() {
    if (state_ != State::Open || !tweens_) return;
    // The callback is copied and the bet read before the call, because the layer's handler closes
    // the layer that holds this row.
    auto callback = options_.callback;
    const double minBet = tierValue(options_.jackpotData, "minBetAmount");
    if (callback) callback(minBet);
}

void JackpotDisplay::destroy() {
    if (tweens_) tweens_->cancelAll();
    // Without the group, later calls of update(), startAnimation(), stopAnimation() and onTap()
    // return at once, and a second destroy() finds nothing left to do.
    tweens_.reset();
    amount_.reset();
    highlight_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    scaled_.reset();
}
