// The board's start screen: the header, the normal and the risk plate with
// their play buttons, the side doors with their glowing glyphs, and what the
// first mode choice moves before the chosen game is built.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/vivudadar/boardLayout.h"
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
using namespace balldrop::layout;
namespace easing = engine::easing;

// The bare event value is wrapped in a one-field object because getInt() looks its number up by
// key. The fallback handed over is 0, a minimum that an empty wallet already meets, since
// buildRiskPlate() compares with >=.
std::int64_t balldropRiskMinimum(const nlohmann::json& value) {
    // Held to the amounts a wallet can hold: a minimum beyond them keeps the
    // risk game closed instead of wrapping to one every wallet meets.
    const nlohmann::json param = {{"risk_min_wallet", value}};
    constexpr engine::json::Range kMinimum{0, engine::json::range::kAmount.max, true};
    return engine::json::getInt(param, "risk_min_wallet", 0, "risk game", kMinimum);
}

namespace {

constexpr const char* kGreyText = "cccccc";  // grey level 0.8


// Both width limits stay 16 units under the plate's width, so a long translation can't run to the
// plate's edges. Without a shadow argument the option stays empty.
std::shared_ptr<TextObject> plateText(engine::Group& parent, const std::string& text, double size, double y,
                                      const ColorSpec& colour, std::optional<std::string> shadow = {}) {
    return Utils::createTextOption(&parent, {.text = text, .size = size, .font = UiManager::getBoldFont(),
                                             .color = colour, .y = y, .shadowColor = std::move(shadow),
                                             .maxWidth = kPlateWidth - 16, .maxAreaWidth = kPlateWidth - 16});
}

// A play button: picture and caption in a tappable group, popped in after delayMs.
std::shared_ptr<engine::Group> playButton(engine::Group& parent, const std::string& picture, const std::string& name,
                                          const std::string& caption, bool grey, std::function<void()> onTap,
                                          std::shared_ptr<TextObject>& captionOut) {
    auto image = _newImg(picture);
    // Grey changes the look only. The button still takes taps, so onTap has to decide for itself
    // whether the mode may start.
    if (grey) engine::setFillEffect(*image, "grayscale");
    auto button = TouchGroupButton::create(image, std::move(onTap));
    const auto& v = button->view();
    v->setName(name);
    // The caption goes into the button's own view, so the pop-in scaling in createStartGame()
    // carries picture and text together.
    captionOut = Utils::createTextOption(v.get(), {.text = caption, .size = 11, .font = UiManager::getBoldFont(),
                                                   .color = grey ? kGreyText : "ffffff",
                                                   .maxWidth = kPlateWidth - 30, .maxAreaWidth = kPlateWidth - 30});
    v->setY(kPlateHeight / 2 - 28);
    parent.insert(v);
    return v;
}

}  // namespace

// Builds the screen shown before a mode is chosen. Header and plates hang on startLayer_, while
// the doors hang on view_ itself, because they stay in use after the plates have faded.
void VivudaDarView::createStartGame() {
    createGlyphs(false);
    // Until a choice is made the board counts as normal, which makes startDoorGlow() light the
    // normal pair of glyphs.
    mode_ = Mode::Normal;

    startLayer_ = _newGrp(view_);
    startLayer_->setName("balldrop.startscreen");
    header_ = _newGrp(startLayer_);
    header_->setY(kHeaderY);
    auto headerImage = _newImg(header_, "vivudadar/start_layer/start_header");
    Anim::flash(headerImage, 0.6, 600, 300);
    Utils::createTextOption(header_.get(), {.text = Utils::toUpper(S_("vivudadarevent.select_mode")), .size = 14,
                                            .font = UiManager::getBoldFont(), .shadowColor = "000000",
                                            .maxWidth = headerImage->width() - 24});
    Anim::bounce(header_);
    Anim::bounce(startLayer_, 0.5);

    buildNormalPlate(*startLayer_);
    buildRiskPlate(*startLayer_);
    // The plates must be built before this loop, as they set normalButton_ and riskButton_. Both
    // buttons start almost invisibly small; the normal one grows after 100 ms and the risk one
    // after 200 ms.
    for (const auto& [button, delayMs] : {std::pair{normalButton_, 100}, std::pair{riskButton_, 200}}) {
        button->setScale(0.01, 0.01);
        tweens_->to(button, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = delayMs, .easing = easing::outBack});
    }
    buildSideDoors();
    startDoorGlow();
}

void VivudaDarView::buildNormalPlate(engine::Group& layer) {
    normalPlate_ = _newGrp(&layer);
    normalPlate_->setPosition(-kPlateX, kPlateY);
    auto& plate = *normalPlate_;
    _newImg(&plate, "vivudadar/start_layer/start_plate_normal");
    plateText(plate, Utils::toUpper(S_("vivudadarevent.mode_normal")), 15, -kPlateHeight / 2 + 22, "82ADFF", "0b1f5c");
    plateText(plate, S_("vivudadarevent.place_bugs"), 9, -kPlateHeight / 2 + 50, "ffffff");

    // Three slots stand at x -36, 0 and 36 and fill from the left. With 2 balls the first two show
    // a bug and the third shows its highlight.
    const int balls = theBallManager->getBalls();
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
        const double x = (i - 1) * 36, y = 0;
        auto highlight = _newImg(&plate, "vivudadar/start_layer/start_bug_highlight");
        highlight->setPosition(x, y);
        auto bug = _newImg(&plate, "vivudadar/start_layer/start_bug");
        bug->setPosition(x, y);
        const bool collected = i < balls;
        highlight->setVisible(!collected);
        bug->setVisible(collected);
        if (collected) {
            startBugs_.push_back(bug);
            // Collected bugs bounce one after another: the first at 500 ms, the next at 600 and
            // the third at 700.
            const std::int64_t at = 500 + 100 * shown++;
            tweens_->timer(at, whileAlive([bug](VivudaDarView&) {
                Anim::bounce(bug);
                Anim::flash(bug, 0.6, 600);
            }));
        } else {
            highlights_.push_back(highlight);
        }
    }
    // With all three bugs collected there is nothing to pulse, so no timer is started.
    if (!highlights_.empty()) {
        tweens_->timer(kPulseMs, whileAlive([](VivudaDarView& board) {
            for (const auto& h : board.highlights_) {
                // The completion callback belongs to a tween of this same group. Holding the group
                // weakly keeps it from being kept alive by its own callback, and a fade that ends
                // after the group is gone starts no second half.
                std::weak_ptr<TweenGroup> group = board.tweens_;
                board.tweens_->to(h, {.alpha = 0.5, .timeMs = kPulseMs / 2,
                                      .onComplete = [group](engine::DisplayObject& o) {
                                          if (auto g = group.lock()) g->to(o.shared_from_this(), {.alpha = 1, .timeMs = kPulseMs / 2});
                                      }});
            }
        }), 0, true);
    }

    // With 2 balls missing is 1 and the singular text is used; with 0 balls the caption names the
    // amount 3. More than 3 balls count as ready too.
    const bool ready = balls >= 3;
    const int missing = 3 - balls;
    const std::string caption = ready          ? Utils::toUpper(S_("vivudadarevent.play_now"))
                                : missing == 1 ? S_("vivudadarevent.one_more_bug")
                                               : S_("vivudadarevent.amount_more_bug", {{"amount", std::to_string(missing)}});
    normalButton_ = playButton(plate, "vivudadar/start_layer/start_btn_normal", "balldrop.mode.normal", caption, !ready,
                               whileAlive([ready](VivudaDarView& board) {
                                   // ready is captured by value, so the answer is the one found
                                   // when the plate was built, matching the caption and the
                                   // greying.
                                   if (ready) board.chooseMode(Mode::Normal);
                               }),
                               normalButtonText_);
}

void VivudaDarView::buildRiskPlate(engine::Group& layer) {
    riskPlate_ = _newGrp(&layer);
    riskPlate_->setPosition(kPlateX, kPlateY);
    auto& plate = *riskPlate_;
    _newImg(&plate, "vivudadar/start_layer/start_plate_risk");
    plateText(plate, Utils::toUpper(S_("vivudadarevent.mode_risk")), 15, -kPlateHeight / 2 + 22, "FF2626", "5c0b0b");

    // The minimum is read once and captured, so the amount printed on the plate and the one
    // checked on a tap are the same.
    const std::int64_t minimum = balldropRiskMinimum(eventManager->getEventParam("risk_min_wallet"));
    // This fixes the text and the greying only. The tap compares the wallet again, so a button
    // drawn grey does start the game once the wallet has reached the minimum.
    const bool open = dataManager->getWallet() >= minimum;
    const std::string text = open ? S_("vivudadarevent.wager_chips")
                                  : S_("vivudadarevent.not_chips") + "\n" + std::to_string(minimum) + " " +
                                        S_("vivudadarevent.chips");
    riskText_ = plateText(plate, text, 10, 0, "ffffff");
    riskButton_ = playButton(plate, "vivudadar/start_layer/start_btn_risk", "balldrop.mode.risk",
                             Utils::toUpper(S_("vivudadarevent.play_now")), !open,
                             whileAlive([minimum](VivudaDarView& board) {
                                 // The wallet may have changed since the plate was built.
                                 if (dataManager->getWallet() >= minimum) board.chooseMode(Mode::Risk);
                             }),
                             riskButtonText_);
}

// Each door carries its normal and risk pieces from the start, the risk ones hidden, so a mode
// choice only has to fade and slide. In doorGlyphs_ and innerHandles_ the slots 0 and 1 are normal
// left and right, 2 and 3 risk left and right; leaveStartScreen() and startDoorGlow() rely on that
// order.
void VivudaDarView::buildSideDoors() {
    for (int side = 0; side < 2; ++side) {
        const double dir = side == 0 ? -1 : 1;
        auto door = _newGrp(view_);
        door->setName(side == 0 ? "balldrop.door.left" : "balldrop.door.right");
        // Mirroring the right door lets both sides share the same pictures and offsets: the inner
        // handle's positive x points to the board's middle on either side.
        if (side == 1) door->setXScale(-1);
        _newImg(door, "vivudadar/game_normal/handle_normal2");
        auto riskOuter = _newImg(door, "vivudadar/game_risk/handle_risk2");
        riskOuter->setVisible(false);
        auto glyph = _newImg(door, "vivudadar/anims/hiero_door_lft");
        glyph->setAlpha(0);
        auto riskGlyph = _newImg(door, "vivudadar/anims/hiero_door_lft_risk");
        riskGlyph->setAlpha(0);
        riskGlyph->setVisible(false);
        auto inner = _newImg(door, "vivudadar/game_normal/handle_normal1");
        inner->setX(kDoorWidth / 2 - 4);
        Anim::flash(inner, 0.6, 600, 400);
        auto riskInner = _newImg(door, "vivudadar/game_risk/handle_risk1");
        riskInner->setX(kDoorWidth / 2 - 4);
        riskInner->setVisible(false);

        // The door starts kDoorSlide further out than its resting place and fades in while it
        // slides to kDoorX.
        door->setPosition(dir * (kDoorX + kDoorSlide), 0);
        door->setAlpha(0);
        tweens_->to(door, {.x = dir * kDoorX, .alpha = 1, .timeMs = 500, .easing = easing::outExpo});
        doors_[side] = door;
        doorGlyphs_[side] = glyph;
        doorGlyphs_[2 + side] = riskGlyph;
        innerHandles_[side] = inner;
        innerHandles_[2 + side] = riskInner;
        riskOuterHandles_[side] = riskOuter;
    }
}

void VivudaDarView::startDoorGlow() {
    tweens_->timer(kDoorGlowMs, whileAlive([](VivudaDarView& board) {
        ++board.doorGlows_;
        // The mode is read on each run, so after a risk choice the same timer moves on from glyphs
        // 0 and 1 to glyphs 2 and 3.
        const int first = board.mode_ == Mode::Risk ? 2 : 0;
        std::weak_ptr<TweenGroup> group = board.tweens_;
        for (int i = first; i < first + 2; ++i) {
            board.tweens_->to(board.doorGlyphs_[i], {.alpha = 1, .timeMs = 1000,
                                                      .onComplete = [group](engine::DisplayObject& o) {
                                                          if (auto g = group.lock())
                                                              g->to(o.shared_from_this(), {.alpha = 0, .timeMs = 1000});
                                                      }});
        }
    }), 0);
}

void VivudaDarView::chooseMode(Mode mode) {
    // Both buttons can still be tapped while the plates fade. The first choice wins, since a
    // second one would build another game on the same board.
    if (chosen_ || destroyed_) return;
    chosen_ = true;
    mode_ = mode;
    leaveStartScreen(mode);
    // The game is built only after a delay, which gives the start screen time to move away first.
    tweens_->timer(kBuildGameMs, whileAlive([mode](VivudaDarView& board) {
        // Without an installed hook the start screen leaves and no game follows.
        if (modeHook()) modeHook()(board, mode);
    }));
}

void VivudaDarView::leaveStartScreen(Mode mode) {
    const bool risk = mode == Mode::Risk;
    for (int side = 0; side < 2; ++side) {
        const double dir = side == 0 ? -1 : 1;
        tweens_->to(doors_[side], {.x = dir * (kDoorX + kDoorApart), .timeMs = 500, .easing = easing::inQuad});
        // The door is mirrored on the right: outwards is its own minus x.
        for (int piece : {side, 2 + side}) {
            // In normal mode only the normal handle moves. In risk mode both slide by the same 20
            // units, so the risk handle fades in exactly over the normal one.
            const auto& inner = innerHandles_[piece];
            if (piece >= 2 && !risk) continue;
            tweens_->to(inner, {.x = inner->x() - 20, .timeMs = 600, .easing = easing::inQuad});
        }
        if (risk) {
            // Zeroing the alpha alone would not be enough, as a glow tween already under way can
            // raise it again; hiding the glyph keeps it dark.
            doorGlyphs_[side]->setVisible(false);
            doorGlyphs_[side]->setAlpha(0);
            doorGlyphs_[2 + side]->setVisible(true);
            // These pieces were built hidden, so they are made visible at alpha 0 first and then
            // faded in.
            for (const auto& shown : {riskOuterHandles_[side], innerHandles_[2 + side]}) {
                shown->setVisible(true);
                shown->setAlpha(0);
                tweens_->to(shown, {.alpha = 1, .timeMs = 500});
            }
        }
    }
    // Plates and header drift outwards as they fade. They are left at alpha 0 here, not removed.
    tweens_->to(normalPlate_, {.x = -kPlateX - 20, .alpha = 0, .timeMs = 500, .easing = easing::inQuad});
    tweens_->to(riskPlate_, {.x = kPlateX + 20, .alpha = 0, .timeMs = 500, .easing = easing::inQuad});
    tweens_->to(header_, {.y = kHeaderY - 30, .alpha = 0, .timeMs = 500, .easing = easing::inBack});
    // The risk background takes 500 ms to appear, and the normal one starts to fade only at 300 ms
    // and is gone at 800, so the board isn't left bare in between. A normal choice leaves both as
    // they are.
    if (risk) {
        bgRisk_->setVisible(true);
        bgRisk_->setAlpha(0);
        tweens_->to(bgRisk_, {.alpha = 1, .timeMs = 500});
        tweens_->to(bgNormal_, {.alpha = 0, .timeMs = 500, .delayMs = 300});
    }
}
