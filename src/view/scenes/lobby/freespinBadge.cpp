/*
 * Builds a badge with a free-spin count and switches its text between the player's own spins and
 * the publisher's. Each step picks a line, shows it and sets a timer for the next step. The chain
 * ends when the group is removed, when destroy cancels the timers or when the badge itself is
 * gone, as the timer holds it only weakly.
 */
#include "src/view/scenes/lobby/freespinBadge.h"

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {

constexpr const char* kLightGrey = "e6e6e6";  // 0.9, 0.9, 0.9
constexpr const char* kOwnGreen = "aac528";
constexpr const char* kPublisherPink = "af3982";

std::string count(double amount) { return Utils::formatNumber(amount); }

}  // namespace

std::shared_ptr<FreeSpinBadge> FreeSpinBadge::create(const FreeSpinDisplayParams& params) {
    auto badge = std::make_shared<FreeSpinBadge>(Key{}, params);
    // The first step cannot run in the constructor: weak_from_this gives an empty pointer until a
    // shared_ptr owns the badge, and the chain would stop after one line.
    badge->step();
    return badge;
}

std::shared_ptr<LobbyItemPart> newFreeSpinBadge(const FreeSpinDisplayParams& params) {
    return FreeSpinBadge::create(params);
}

FreeSpinBadge::FreeSpinBadge(Key, const FreeSpinDisplayParams& params)
    : params_(params), group_(_newGrp()), tween_(TweenGroup::create()) {
    group_->setName("lobby.freespinBadge");
    auto background = _newImg(group_, "lobby/display_freespin");
    TextOption o;
    o.text = "-";
    o.size = 7;
    o.font = UiManager::getLEDFont();
    o.maxWidth = background->width() * 0.9;
    text_ = Utils::createTextOption(group_.get(), o);
    text_->group()->setName("lobby.freespinBadge.text");
}

FreeSpinBadge::~FreeSpinBadge() { destroy(); }

void FreeSpinBadge::destroy() { tween_->cancelAll(); }

void FreeSpinBadge::step() {
    // A display taken out of the display ends its rotation here.
    if (group_->isRemoved()) return;
    Line next = Line::Own;
    // Without publisher spins the own line stays, even at 0. With 3 own and 5 from the publisher,
    // shown_ starts as None, so the lines run Own, Publisher, Own and so on.
    if (params_.publisherFreeSpins == 0) {
        next = Line::Own;
    } else if (params_.amount == 0) {
        next = Line::Publisher;
    } else {
        next = shown_ == Line::Own ? Line::Publisher : Line::Own;
    }
    show(next);
    std::weak_ptr<FreeSpinBadge> weak = weak_from_this();
    tween_->timer(kStepMs, [weak] {
        if (auto self = weak.lock()) self->step();
    });
}

void FreeSpinBadge::show(Line line) {
    shown_ = line;
    const bool own = line == Line::Own;
    text_->setText(own ? count(params_.amount) + "x " + S_("freespins.freespin")
                       : "+" + count(params_.publisherFreeSpins) + " " + Utils::toUpper(params_.publisher));
    text_->field()->setFill(Utils::toPaint(Utils::gradient(kLightGrey, own ? kOwnGreen : kPublisherPink)));
}
