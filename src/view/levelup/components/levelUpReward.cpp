/*
 * Turns one JSON card into a Record and builds a stat box from it: background, icon, heading and
 * value, with a marker and an increase when the amount grew. Reading is lenient, so create works
 * with defaults where the card lacks a field. The layout rests on measured widths, which is why
 * the background is made before the heading and the value is scaled before it is moved. The
 * background starts invisible and the tween group starts empty; both are left to the holder of the
 * View.
 */
#include "src/view/levelup/components/levelUpReward.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace levelUpReward {

namespace {

std::string textOf(const nlohmann::json& card, const char* key) {
    auto it = card.is_object() ? card.find(key) : card.end();
    return it != card.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// value() throws on anything but an object, hence the check first. A missing key passes null on to
// toNumber, and whatever yields no number counts as 0.
double numberOf(const nlohmann::json& card, const char* key) {
    return card.is_object() ? jsonvalues::toNumber(card.value(key, nlohmann::json())).value_or(0) : 0;
}

// The icon ends above its heading.
constexpr double kIconY = -21, kHeaderY = 20, kValueY = 33, kValueWidth = 70, kMarkerGap = 9, kSideMargin = 12, kIncreaseGap = 3;

}  // namespace

// The values are listed in the order of Record's fields. Reordering the fields there would swap
// texts or amounts here without an error.
Record createComponentVo(const nlohmann::json& card) {
    // The feature's text is shown as it came: one that breaks the rule of shown texts is left out.
    return {textOf(card, "type"), textOf(card, "slug"), engine::json::getShownString(card, "i18nString", {}, "levelup card"),
            numberOf(card, "amount"), numberOf(card, "diffAbs")};
}

double View::width() const { return background ? background->width() : 0; }

// Ends the animations only; the group stays with its parent until the holder of the View removes
// it.
void View::destroy() {
    if (tweens) tweens->cancelAll();
}

std::shared_ptr<View> create(const Record& record) {
    auto view = std::make_shared<View>();
    view->tweens = TWEEN->createTweenGroup();
    view->group = kit::_newGrp();
    view->group->setName("levelup.statbox." + record.rewardSlug);
    // Alpha 0 hides the picture but leaves its width, which the heading's limit and the two
    // columns below are measured from.
    view->background = kit::_newImg(view->group, "levelup/icons/lvlup_stats_bg");
    view->background->setAlpha(0);
    view->icon = kit::_newImg(view->group, "levelup/icons/lvlup_stat_icon_" + record.rewardSlug);
    view->icon->setY(kIconY);
    std::string heading;
    std::string value;
    // The comparison is by content, as rewardType is a std::string. Any other type leaves heading
    // and value empty, yet the box and its icon are still made.
    if (record.rewardType == TYPES::REWARD) {
        heading = kit::S_("profile.stats_" + record.rewardSlug);
        value = kit::Utils::formatNumber2(record.rewardAmount);
    } else if (record.rewardType == TYPES::FEATURE) {
        heading = kit::S_("profile.stats_newFeature");
        value = record.rewardDesc;
    }
    view->headerText = kit::Utils::createTextOption(
        view->group.get(), {.text = heading, .size = 12, .font = FNT->bold(), .color = "ffffff", .y = kHeaderY,
                            .shadowColor = std::string("000000"), .maxWidth = std::max(10.0, view->width() - 10)});
    view->headerText->group()->setName("levelup.statbox.heading");
    view->subText = kit::_newGrp(view->group);
    view->subText->setY(kValueY);
    view->value = kit::Utils::createTextOption(view->subText.get(),
                                               {.text = value, .size = 11, .font = FNT->regular(), .color = "fed27d",
                                                .shadowColor = std::string("000000"), .maxWidth = kValueWidth});
    view->value->group()->setName("levelup.statbox.value");
    // Without a positive increase the value stays centred, and marker and increase stay null, so
    // users of the View must check them.
    if (record.rewardIncrease > 0) {
        // The value's right edge a little left of the centre, the marker at
        // the centre, the increase a small gap right of the marker. Each side
        // keeps to its half of the box less a wide margin, so the amounts of
        // neighbouring boxes ("+25.000  500.000") read as separate columns.
        const double side = view->width() > 0 ? std::max(10.0, view->width() / 2 - kMarkerGap - kSideMargin) : kValueWidth;
        // Narrows the value from its first limit of 70 to its column: a box 120 wide leaves 60 - 9
        // - 12 = 39, and one under 62 gets the minimum of 10. It must precede the next line, which
        // reads the scaled width.
        kit::Utils::scaleText(*view->value, side);
        // The text is placed by its centre: a value 30 wide goes to x -24 and ends at -9.
        view->value->group()->setX(-kMarkerGap - view->value->getWidth() / 2);
        view->marker = kit::_newImg(view->subText, "levelup/icons/profile_stats_incr_notifi");
        view->increase = kit::Utils::createTextOption(
            view->subText.get(), {.text = "+" + kit::Utils::formatNumber2(record.rewardIncrease), .size = 11,
                                  .font = FNT->regular(), .color = "ffffff", .maxWidth = side});
        view->increase->group()->setName("levelup.statbox.increase");
        // With a marker 10 wide and a text 20 wide, x is 5 + 3 + 10 = 18, so the text begins at 8,
        // 3 right of the marker.
        view->increase->group()->setX(view->marker->width() / 2 + kIncreaseGap + view->increase->getWidth() / 2);
    }
    return view;
}

}  // namespace levelUpReward
