/*
 * Shows progress to the next reward step as a bar whose fill slides in from the left under a mask.
 * The constructor builds the parts, registers refresh() as an update listener and calls it once.
 * refresh() works out the position on the ladder from the service's config and currency, then
 * redraws only what differs from shownCount_ and shownLevel_. empty() hides the bar and clears
 * both, and destroy() takes the listener away again.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/flagbonusbar.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/winladder.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;

namespace {
constexpr const char* kContext = "slot race flag bar";
// The count stands inside the bar (12 high).
constexpr double kTextSize = 9, kIconScale = 0.5;
}  // namespace

SlotRaceFlagBonusBar::SlotRaceFlagBonusBar(const SlotRaceSetup& setup)
    : setup_(setup), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {
    content_ = kit::_newGrp();
    auto& content = content_;
    content->setName("slotrace.flagbar");
    bar_ = kit::_newImg(content, slotrace::asset(setup_, "game_ui/src_bar_flag"));
    fillGroup_ = kit::_newGrp(content);
    fill_ = kit::_newImg(fillGroup_, slotrace::asset(setup_, "game_ui/src_bar_fill_flag"));
    // Hidden means one full width to the left; at x 0 the fill covers its whole length.
    fillHiddenX_ = -fill_->width();
    fill_->setX(fillHiddenX_);
    if (auto mask = assetManager->getAssetMask(slotrace::asset(setup_, "game_ui/src_bar_mask_flag"))) {
        mask->applyTo(*fillGroup_);
    }
    auto ladder = kit::_newImg(content, slotrace::asset(setup_, "game_ui/src_btn_flag"));
    ladder->setX(-bar_->width() / 2);
    text_ = kit::Utils::createTextOption(content.get(), {.text = "",
                                                         .size = kTextSize,
                                                         .font = FNT->numberCondensed(),
                                                         .color = std::string("ffffff"),
                                                         .maxWidth = kTextMaxWidth});
    // The button wraps the content, so it is the button's view that goes into view_, and a tap
    // anywhere on the content counts.
    button_ = kit::TouchGroupButton::create(content, [] { Rivozadiravi2->showScenarioOverlay(kOverlay); });
    view_->insert(button_->view());
    // The listener captures a bare `this`, so it must be removed before the object goes; the
    // destructor sees to that through destroy().
    connectionManager->addUpdateListener(kListenerKey, [this](const changedInfo&) { refresh(); });
    refresh();
}

SlotRaceFlagBonusBar::~SlotRaceFlagBonusBar() { destroy(); }

const std::shared_ptr<engine::Group>& SlotRaceFlagBonusBar::flagBarTapArea() const { return button_->view(); }

double SlotRaceFlagBonusBar::flagBarFillWidth() const { return fill_->width(); }

std::string SlotRaceFlagBonusBar::flagBarText() const { return text_->text(); }

std::string SlotRaceFlagBonusBar::flagBarIconName() const { return icon_ ? icon_->name() : std::string(); }

void SlotRaceFlagBonusBar::setIcon(const std::string& name) {
    // The old picture goes first, so an empty name just clears the icon.
    if (icon_) icon_->removeSelf();
    icon_.reset();
    if (name.empty()) return;
    icon_ = kit::_newImg(content_, name);
    icon_->setScale(kIconScale, kIconScale);
    icon_->setX(bar_->width() / 2);
}

void SlotRaceFlagBonusBar::empty() {
    view_->setVisible(false);
    setIcon({});
    text_->setText("");
    // A slide still running would move the fill out of its hidden place again.
    tweens_->cancel(fill_);
    fill_->setX(fillHiddenX_);
    fillTravel_ = 0;
    // With both cleared, the next refresh() that finds steps draws everything anew, even if the
    // count is the same as before.
    shownCount_.reset();
    shownLevel_.reset();
}

void SlotRaceFlagBonusBar::refresh() {
    // The view can be removed from outside without destroy(); the next notification then
    // unregisters the listener.
    if (destroyed_ || !view_ || view_->isRemoved()) {
        connectionManager->removeUpdateListener(kListenerKey);
        return;
    }
    const auto steps = slotrace::winLadderSteps(jr::field(Rivozadiravi2->getConfig(), "rewards"));
    if (steps.empty()) return empty();
    view_->setVisible(true);
    const double count = Rivozadiravi2->getScenarioCurrency();
    const auto position = slotrace::ladderPosition(steps, count);
    // An empty optional differs from any number, so the first pass always draws.
    if (shownCount_ != count) {
        shownCount_ = count;
        ++flashes_;
        kit::Anim::flash(fill_);
        text_->setText(kit::Utils::formatNumber(position.gained) + "/" + kit::Utils::formatNumber(position.span));
        // An unfinished step fills at most kFillShare of the way, so only a completed ladder looks
        // full. With a fill 110 wide, fraction 0.5 gives share 0.4, travel 10 + 100 * 0.4 = 50 and
        // x -60; a complete ladder gives travel 110 and x 0.
        const double share = position.complete ? 1 : kFillShare * position.fraction;
        fillTravel_ = kFillStart + (fill_->width() - kFillStart) * share;
        tweens_->cancel(fill_);
        tweens_->to(fill_, {.x = fillHiddenX_ + fillTravel_, .timeMs = kFillMs, .easing = engine::easing::outQuad});
    }
    // The icon depends only on the next step, so it is rebuilt when the level changes and not at
    // each count.
    if (shownLevel_ != position.next.level) {
        shownLevel_ = position.next.level;
        const auto& reward = position.next.reward;
        std::string icon;
        if (reward.is_object()) {
            if (jr::getString(reward, "type", "", kContext) == "user-inventory") {
                // Slug and card type are joined without a separator to form the picture name. A
                // part that isPicturePart() turns down leaves the icon empty, while a reward of
                // another type gets the chips picture.
                const std::string part =
                    jr::getString(reward, "slug", "", kContext) + jr::getString(reward, "card-type", "", kContext);
                if (slotrace::isPicturePart(part, kContext)) icon = slotrace::asset(setup_, "game_ui/reward_" + part);
            } else {
                icon = slotrace::asset(setup_, "game_ui/reward_chips");
            }
        }
        setIcon(icon);
    }
}

void SlotRaceFlagBonusBar::destroy() {
    if (destroyed_) return;
    // Set before the teardown, so a refresh() from here on returns early and a second destroy()
    // does nothing.
    destroyed_ = true;
    connectionManager->removeUpdateListener(kListenerKey);
    tweens_->cancelAll();
    if (button_) button_->destroy();
    view_->removeSelf();
}
