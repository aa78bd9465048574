/*
 * Builds the Plus badge above one door and answers its taps. The constructor reads the door's
 * record and the player's Plus state once and settles texts, button, lock, check mark and timers
 * from them, so a later change of state does not alter these parts. Repeating timers in a tween
 * group of its own play the effects, and they do so only while the content's alpha is exactly 1. A
 * tap ends in an overlay at once or in a request to the calendar, whose answer may arrive after
 * the badge is gone.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/PlusReward.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/ui/components/RewardIcon.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr double kMysteryBoxScale = 1.4;
constexpr double kPictureScale = 0.3;
// Each flash brings the picture back whole (its brightness does the flash), so a
// waiting reward never stays half see-through.
constexpr double kPictureShown = 1;
constexpr std::int64_t kFlashMs = 600;
constexpr double kSideStarX = 140;

// Wraps a single reward as {"rewards": [reward]}, the same shape the collectgift overlay gets for
// a box with several.
nlohmann::json rewardsOf(const nlohmann::json& reward) { return {{"rewards", nlohmann::json::array({reward})}}; }

}  // namespace

bool isMysteryBox(const nlohmann::json& reward) { return rewardTypeLower(reward) == "dbcmysterybox"; }

std::string plusRewardPicture(const nlohmann::json& reward) {
    if (!isMysteryBox(reward)) return rewardPicture(reward);
    // A subType of 3 and one of "3" both give "mistery_box3"; a missing one, or one that is
    // neither string nor integer, gives "mistery_box1".
    const auto subType = reward.value("subType", nlohmann::json(1));
    std::string name = "mistery_box";
    if (subType.is_string()) name += subType.get<std::string>();
    else if (subType.is_number_integer()) name += std::to_string(subType.get<std::int64_t>());
    else name += "1";
    // A string subType goes into the name unchanged, so the name is checked before it becomes part
    // of an image path.
    if (!kit::isSafeAssetPath(name)) {
        engine::log::warn("dbc: no picture for the mystery box \"" + name + "\"");
        return {};
    }
    return themeImage(name);
}

PlusRewardView::PlusRewardView(Calendar& owner, FieldConfig record, Look look)
    : owner_(owner),
      record_(std::move(record)),
      tweenGroup_(owner.tweenGroup()->createSubTweenGroup()),
      view_(kit::_newGrp()),
      content_(kit::_newGrp(view_)) {
    const auto* calendar = runningCalendar();
    withPlus_ = calendar && calendar->hasPlus();
    nlohmann::json reward = record_.plusReward ? *record_.plusReward->reward : nlohmann::json::object();
    // Only this local copy gets the extra "value", for the picture and texts below; record_ keeps
    // the reward as it came, and that is what onTap() passes on.
    if (reward.is_object() && reward.contains("amount")) reward["value"] = reward["amount"];

    const auto& rules = owner.rules();
    kit::_newImg(content_, themeImage(rules.plusRewardBackground));
    // Made without a parent, because only further down is it decided whether the picture goes in
    // plain or as a button.
    pictureGroup_ = kit::_newGrp();
    const std::string path = plusRewardPicture(reward);
    picture_ = kit::_newImg(pictureGroup_, path);
    // An ordinary reward is drawn at 0.3, a mystery box at 1.4 * 0.3 = 0.42.
    const double scale = (isMysteryBox(reward) ? kMysteryBoxScale : 1) * kPictureScale;
    picture_->setScale(scale, scale);
    kit::Anim::prepareBrightness(*picture_);
    if (look.sideStars) {
        for (const double x : {-kSideStarX, kSideStarX}) {
            auto star = kit::_newImg(content_, themeImage("star_small"));
            star->setPosition(x, static_cast<double>(kit::_random(-10, 10)));
            star->setScale(0.6, 0.6);
            star->setRotation(static_cast<double>(kit::_random(0, 360)));
            sideStars_.push_back(std::move(star));
        }
    }

    const auto texts = uiRewardIcon::newRewardIcon(reward, true);
    const std::string font = calendar ? calendar->getThemeFont() : "Lato-Black";
    double y = rules.plusTitleY;
    // A mystery box has no amount of its own: its second line stays empty rather than reading "0".
    const std::string subtitle = isMysteryBox(reward) ? std::string() : kit::Utils::formatAmountText(texts.subtitle);
    // Title and subtitle share one style and differ in size; y moves down by plusLineStep after
    // each, so the subtitle sits one step below the title.
    for (const auto& [text, size] :
         {std::pair{texts.title, rules.plusTitleSize}, std::pair{subtitle, rules.plusSubtitleSize}}) {
        kit::TextOption line;
        line.text = text;
        line.font = font;
        line.size = size;
        line.maxWidth = 120;
        line.y = y;
        line.color = "FFFFFF";
        line.shadowColor = "000000";
        kit::Utils::createTextOption(content_.get(), line);
        y += rules.plusLineStep;
    }

    const bool doorBought = record_.state == FieldStates::PURCHASED;
    const std::string plusState = record_.plusReward ? record_.plusReward->state : "";
    // The inert look needs Plus as well: a player without it keeps the button, since that tap is
    // what offers Plus. Without a button touch_ stays null and takesTaps() is false.
    if (look.takenIsInert && withPlus_ && plusState == FieldStates::PURCHASED) {
        content_->insert(pictureGroup_);
    } else {
        // The handler holds a bare this, so the button must not outlive the badge; the destructor
        // destroys it.
        auto made = kit::Interface::createTouchButton(content_.get(), pictureGroup_, [this] { onTap(); });
        made.view->setName("calendar.plus." + std::to_string(record_.day));
        touch_ = made.button;
    }
    // Tease and attention exclude each other by withPlus_, so at most one repeating timer drives
    // the picture.
    if (!withPlus_ && rules.plusTeaseWithoutPlus) tweenGroup_->timer(kAttentionMs, [this] { tease(); }, -1);
    if (withPlus_) {
        tweenGroup_->timer(kAttentionMs, [this] { attention(); }, -1);
        if (plusState == FieldStates::PURCHASED) {
            checkmark_ = kit::_newImg(content_, themeImage("checkmark"));
            checkmark_->setPosition(rules.plusCheckAt.first, rules.plusCheckAt.second);
        }
    }
    // The lock goes by Plus and the door alone, not by the state of the reward: it is left out
    // only when the player has Plus and the door is bought.
    if (!withPlus_ || !doorBought) {
        lock_ = kit::_newImg(content_, themeImage("plus_feature/lock"));
        lock_->setPosition(rules.plusLockAt.first, rules.plusLockAt.second);
    }
}

// The timers are cancelled first because their callbacks hold a bare this; a tease still waiting
// for its delay goes with them.
PlusRewardView::~PlusRewardView() {
    tweenGroup_->cancelAll();
    if (touch_) touch_->destroy();
    view_->removeSelf();
}

// The alpha doubles as the on/off switch that attention() and tease() test. The timers keep
// ticking while the badge is hidden, and those ticks do nothing.
void PlusRewardView::activate() {
    if (content_->alpha() == 1) return;
    content_->setAlpha(1);
}

void PlusRewardView::deactivate() {
    if (content_->alpha() == 0) return;
    content_->setAlpha(0);
}

// True only for a bought door whose reward is still open. An open reward on a door not yet bought
// does not count, and neither does a taken one; onTap() answers both with the lockedfield overlay.
bool PlusRewardView::waitsForTap() const {
    return record_.state == FieldStates::PURCHASED && record_.plusReward &&
           record_.plusReward->state == FieldStates::OPEN;
}

// Runs on each tick and asks for the calendar and Plus afresh, as the calendar may have gone since
// the badge was built.
void PlusRewardView::attention() {
    const auto* calendar = runningCalendar();
    if (content_->alpha() != 1 || !calendar || !calendar->hasPlus() || !waitsForTap()) return;
    kit::Anim::fadeInFlash(picture_, kPictureShown, kFlashMs);
    kit::Anim::hover(pictureGroup_);
}

void PlusRewardView::tease() {
    if (content_->alpha() != 1 || teasing_) return;
    // A draw of 1 out of four starts a tease; any other result turns the picture grey.
    if (engine::runtime().random().integer(4) == 1) {
        // The doors flash one after another. Until its turn the picture stays as it is, and so
        // takes taps (a faded-out picture lets a tap fall through to the scroll view); a tease
        // runs to its end before the next may start, so fades and hovers never pile up.
        teasing_ = true;
        // Day 3 starts after 3 * 400 = 1200 ms and clears teasing_ at 2400 ms; day 0 starts
        // without waiting.
        const std::int64_t delay = record_.day * kTeaseStepMs;
        tweenGroup_->timer(delay, [this] {
            kit::Anim::fadeInFlash(picture_, kPictureShown, kFlashMs);
            kit::Anim::hover(pictureGroup_, 1.15, 400, 600);
        });
        tweenGroup_->timer(delay + kTeaseMs, [this] { teasing_ = false; });
    } else {
        engine::setFillEffect(*picture_, "grayscale");
    }
}

// The order of the checks decides the answer: no Plus leads to the offer whatever the door's
// state, then a reward that cannot be taken leads to lockedfield, and only what passes both sends
// a request.
void PlusRewardView::onTap() {
    const auto host = owner_.host();
    auto* calendar = runningCalendar();
    if (!host || !calendar) return;
    if (!withPlus_) return host->showOverlay("buyplusfeature", nlohmann::json::object());
    if (!waitsForTap()) return host->showOverlay("lockedfield", {{"day", record_.day}});
    // One request at a time; a refused or failed one may be tapped again.
    if (*busy_) return;
    *busy_ = true;
    // The answers capture weak pointers and copies, never this or record_, so they can still show
    // the gift after the badge is destroyed. If the badge is gone, the busy flag is gone too and
    // release() does nothing.
    const std::weak_ptr<CalendarHost> weakHost = host;
    const std::weak_ptr<bool> busy = busy_;
    const nlohmann::json reward = *record_.plusReward->reward;
    const std::int64_t day = record_.day;
    auto release = [busy] {
        if (auto flag = busy.lock()) *flag = false;
    };
    if (rewardTypeLower(reward) == "raffle") {
        calendar->bookNewRaffle(
            "calendar", day, std::nullopt, nlohmann::json::array(),
            [weakHost, reward, release](const nlohmann::json& result, const std::string&) {
                // The flag is released before the result is looked at, so a refusal also frees the
                // button.
                release();
                const auto owner = weakHost.lock();
                // Here a JSON false means no ticket was booked, whereas collectPlus below signals
                // failure with null.
                if (!owner || result == nlohmann::json(false)) return;
                owner->showOverlay("collectgift", rewardsOf(reward));
            },
            true);
        return;
    }
    calendar->collectPlus(day, [weakHost, reward, day, release](const nlohmann::json& result, const std::string&) {
        release();
        const auto owner = weakHost.lock();
        if (!owner || result.is_null()) return;
        if (!isMysteryBox(reward)) return owner->showOverlay("collectgift", rewardsOf(reward));
        // The box's contents come with the refreshed record; without them the box itself.
        const auto* current = runningCalendar();
        // The record is fetched again by day, because the captured reward is the one from before
        // the request and may lack the contents.
        const auto* field = current ? current->getFieldByDay(day) : nullptr;
        const auto* inside = field && field->plusReward && field->plusReward->reward->is_object()
                                 ? &*field->plusReward->reward
                                 : nullptr;
        if (inside && inside->contains("rewards") && (*inside)["rewards"].is_array()) {
            return owner->showOverlay("collectgift", {{"rewards", (*inside)["rewards"]}});
        }
        owner->showOverlay("collectgift", rewardsOf(reward));
    });
}

}  // namespace dbc
