/*
 * Draws one milestone of the world event as three groups under one view: reward icon, state mark
 * and label. The constructor reads the milestone once and fixes mark and text for the object's
 * life, so new data needs a new object. setTransform then places and sizes the groups for a slot,
 * and the destructor takes everything off the display again.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/TargetReward.h"

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc::worldevent {

namespace {

// The mark stands centred on the progress bar.
constexpr double kMarkY = 30;
// Under the bar, clear of the pay-in text below it.
constexpr double kLabelY = 49;

// Without a running calendar the key itself is shown instead of its text.
std::string text(const std::string& key) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key) : key;
}

}  // namespace

TargetReward::TargetReward(const json& milestone, std::shared_ptr<TweenGroup> tweenGroup)
    : tweenGroup_(std::move(tweenGroup)), mark_(markOf(milestone)), view_(kit::_newGrp()) {
    iconGroup_ = kit::_newGrp(view_);
    icon_ = rewardIcon::createItem(jr::field(milestone, "reward"), true);
    // The icon group exists even when the reward gives no valid item, so setTransform and
    // iconGroup() can rely on it.
    if (icon_ && icon_->isValidItem()) iconGroup_->insert(icon_->getView());
    markGroup_ = kit::_newGrp(view_);
    markGroup_->setY(kMarkY);
    labelGroup_ = kit::_newGrp(view_);
    labelGroup_->setY(kLabelY);

    std::string label;
    switch (mark_) {
        case MilestoneMark::Collected:
            kit::_newImg(markGroup_, themeImage("worlddonate/checkmark"));
            label = text("world_collected");
            break;
        case MilestoneMark::Missed:
            kit::_newImg(markGroup_, themeImage("worlddonate/x_icon"));
            label = text("world_missed");
            break;
        case MilestoneMark::Participants: {
            kit::_newImg(markGroup_, themeImage("worlddonate/shamrock"));
            const double participants = jr::getNumber(milestone, "participants", 0, "dbc");
            label = text("world_participants");
            const auto at = label.find("{participants}");
            // 14 is the length of "{participants}" with its braces: "{participants} helped" with
            // 250 participants becomes "250 helped". A text without the placeholder stays as it
            // is.
            if (at != std::string::npos) label.replace(at, 14, kit::Utils::formatNumber(participants));
            break;
        }
        case MilestoneMark::Plain:
            kit::_newImg(markGroup_, themeImage("worlddonate/shamrock"));
            break;
    }
    // Plain sets no label, so no text object is made for it.
    if (!label.empty()) {
        kit::TextOption option;
        option.text = label;
        option.font = FontManager().bold();
        option.size = 14;
        option.maxWidth = 80;
        kit::Utils::createTextOption(labelGroup_.get(), option);
    }
}

TargetReward::~TargetReward() {
    // The page counts on this: dropping its milestone objects must also clear their icons and
    // views from the display.
    if (icon_) icon_->destroy();
    view_->removeSelf();
}

void TargetReward::setTransform(const MilestoneSlot& slot) {
    view_->setX(slot.x);
    // Height, icon scale and alpha go to the icon alone, so mark and label keep their heights on
    // and under the bar in each slot.
    iconGroup_->setY(slot.y);
    iconGroup_->setScale(slot.iconScale, slot.iconScale);
    iconGroup_->setAlpha(slot.iconAlpha);
    const double markScale = slot.small ? 0.6 : 1;
    const double labelScale = slot.small ? 0.8 : 1;
    markGroup_->setScale(markScale, markScale);
    labelGroup_->setScale(labelScale, labelScale);
}

}  // namespace dbc::worldevent
