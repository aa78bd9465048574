/*
 * Shows one formatted amount and switches it between open and struck. Both the constructor and
 * updateData go through showStruck, which either sets the look at once or fades it in after a
 * delay with a sound. The pictures and texts are all created up front, so a change of state
 * touches only visibility and alpha. The value itself stays fixed, as the list finds its rows by
 * it.
 */
#include "src/view/events-v2/deal-or-no-deal/components/winlistrow.h"

#include <string>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kTextSize = 14;
constexpr double kTextInset = 10;
constexpr double kStrikeInset = 3;
constexpr double kStrikeStretch = 1.1;
constexpr double kGlowSize = 10;

}  // namespace

WinListRow::WinListRow(const BriefcaseTheme& theme, const WinListEntry& entry)
    : theme_(theme), value_(entry.value), view_(engine::Group::create()), tweens_(TweenGroup::create()) {
    const std::string folder = theme.pack + "/mainlayer/winlist/";
    background_ = kit::_newImg(view_, folder + "winline_disabled_bg");
    const double rowWidth = background_->width();
    kit::TextOption options;
    options.text = kit::Utils::formatNumber(value_);
    options.size = kTextSize;
    options.font = UiBlockers::getBoldFont();
    // Left-aligned in the row less its inset; one line, so its width is
    // the text's own.
    options.align = "left";
    options.anchorX = 0;
    // For a row 120 wide the text starts at -55, five units inside the left edge at -60.
    options.x = -(rowWidth - kTextInset) / 2;
    text_ = kit::Utils::createGlowTextOption(options, "FFFFFF", theme.rowGlowHex, kGlowSize, kGlowSize,
                                             theme.rowGlowAlpha);
    view_->insert(text_->group());
    // Themes with this flag get a second text with a black glow at the same spot, which takes the
    // plain one's place when struck; otherwise the plain text stays under the line.
    if (theme.rowStruckCopy) {
        struckText_ = kit::Utils::createGlowTextOption(options, "FFFFFF", "000000", kGlowSize, kGlowSize,
                                                       theme.rowGlowAlpha);
        view_->insert(struckText_->group());
    }
    strike_ = kit::_newImg(view_, folder + "winline_disabled");
    strike_->setAnchor(0, 0.5);
    strike_->setPosition(-rowWidth / 2 + kStrikeInset, 0);
    // The line is sized to the text, not the row: for a text 50 wide in a row of 120 it runs from
    // -57 to -2, a little past the text on both sides.
    strike_->setWidth(kStrikeStretch * text_->field()->width());
    strike_->setAlpha(kStrikeAlpha);
    // struck_ is still empty here, so even false gets past the equality check and sets the first
    // look.
    showStruck(entry.disabled, false);
}

WinListRow::~WinListRow() { tweens_->cancelAll(); }

void WinListRow::updateData(const WinListEntry& entry) { showStruck(entry.disabled, true); }

void WinListRow::showStruck(bool struck, bool animate) {
    // Repeated updates with the same state end here, so a running fade is not restarted and the
    // sound does not play again.
    if (struck_ == struck) return;
    struck_ = struck;
    // A strike taken back within its delay must neither fade in nor sound later.
    tweens_->cancelAll();
    const auto& plain = text_->group();
    const auto copy = struckText_ ? struckText_->group() : nullptr;
    // Removing a strike is immediate even when animation is asked for. The alphas are reset
    // because a cancelled fade may have left them anywhere.
    if (!animate || !struck) {
        background_->setVisible(struck);
        background_->setAlpha(1);
        strike_->setVisible(struck);
        strike_->setAlpha(kStrikeAlpha);
        plain->setVisible(!copy || !struck);
        plain->setAlpha(1);
        if (copy) {
            copy->setVisible(struck);
            copy->setAlpha(1);
        }
        return;
    }
    for (const auto& shown : {background_, strike_}) {
        shown->setVisible(true);
        shown->setAlpha(0);
    }
    tweens_->to(background_, {.alpha = 1, .timeMs = kStrikeFadeMs, .delayMs = kStrikeDelayMs});
    tweens_->to(strike_, {.alpha = kStrikeAlpha, .timeMs = kStrikeFadeMs, .delayMs = kStrikeDelayMs});
    if (copy) {
        copy->setVisible(true);
        copy->setAlpha(0);
        // The two texts cross over together with the line, from 2000 to 2500 ms after the update.
        tweens_->to(copy, {.alpha = 1, .timeMs = kStrikeFadeMs, .delayMs = kStrikeDelayMs});
        tweens_->to(plain, {.alpha = 0, .timeMs = kStrikeFadeMs, .delayMs = kStrikeDelayMs});
    }
    // On the row's own timer: a list closed within the delay stays silent.
    tweens_->timer(kStrikeDelayMs, [sound = theme_.pack + "/sounds/list_marker"] { soundManager->playSFX(sound); });
}

void WinListRow::show(bool visible) { view_->setVisible(visible); }

void WinListRow::destroy() {
    tweens_->cancelAll();
    view_->removeSelf();
}
