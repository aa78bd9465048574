/*
 * Builds and runs the page of doors: a scrolling strip, an optional headline, a dark sheet and an
 * optional Plus menu in one group. The constructor reads the edition's rules, fills the strip
 * through createFields and registers a data listener that calls createFields again, which keeps
 * the doors while the records' version is unchanged. A tap arrives in onTouchField, which looks
 * the record up afresh and asks the host for the page that fits its state. activate and deactivate
 * move the page between front and background, and destroy unregisters the listener, which holds a
 * raw pointer to this object.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/ScrollContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/FieldClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/StripField.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/FieldPositionConfig.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/PlusReward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/ServerErrorPlate.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/PlusMenu.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

// Left of today's door and high enough that the slide of a deactivated
// menu (120 up) takes it off the top of the screen.
constexpr double kPlusMenuX = -165, kPlusMenuY = -80;

constexpr double kNotchOffset = 28;
constexpr double kDonateFieldRoom = 25, kSmallDonateFieldRoom = 128, kGiftFieldGap = 170;
// Compared with greater-than, so a current day of 4 gets no small teaser and 5 does.
constexpr std::int64_t kSmallDonationFrom = 4;  // today's small teaser from day 5 on
constexpr double kPlusRewardY = -90;
constexpr double kDarkenedAlpha = 0.7;
constexpr std::int64_t kFadeMs = 500;

// The door record as the purchase page reads it.
nlohmann::json recordJson(const FieldConfig& record) {
    // Each inner pair starts with a string, so nlohmann builds an object, not an array. The record
    // must hold a reward, because it is dereferenced here.
    return {{"day", record.day},
            {"state", record.state},
            {"active", record.active},
            {"bought", record.bought},
            {"prize", record.prize},
            {"reward", *record.reward},
            {"title", record.title},
            {"milestone", record.milestone},
            {"milestoneMultiplier", record.milestoneMultiplier},
            {"hasTicketInside", record.hasTicketInside}};
}

// The tap sound for editions whose rules bring none of their own. The volume is set by the sound's
// path, so both calls must use the same string.
void playSpringTapSound(const CalendarCore& calendar) {
    const std::string alert = themeImage("sounds/xmas_alert_mid");
    engine::PlayOptions onChannel5;
    onChannel5.channel = 5;
    soundManager->playSFX(alert, onChannel5, 0, calendar.getTheme());
    soundManager->setVolumeToSound(alert, 0.2);
    soundManager->playSFX("betlayer_wush3");
}

}  // namespace

// Looks the rules up under the running edition's require path. Without a registered module, or
// with an empty factory, the default DoorRules apply, so callers get a usable value in each case.
DoorRules runningDoorRules() {
    const auto* calendar = runningCalendar();
    const std::string path = calendar ? calendar->edition().theme.requirePath : std::string();
    auto& registry = calendarModules();
    if (!registry.has(path, "calendar.DoorRules")) return {};
    const auto make = registry.find<DoorRulesMake>(path, "calendar.DoorRules");
    return make ? make() : DoorRules{};
}

// The order of the steps matters: the rules are needed by the strip, the strip must exist before
// createFields fills it, and the sheet is inserted after the strip and the headline so that it
// covers both. The host is held weakly and may already be gone; the tweens then get a group of
// their own.
Calendar::Calendar(std::weak_ptr<CalendarHost> overlay)
    : overlay_(std::move(overlay)), rules_(runningDoorRules()), view_(kit::_newGrp()) {
    const auto owner = overlay_.lock();
    const auto parentTween = owner ? owner->tweenGroup() : nullptr;
    tweenGroup_ = parentTween ? parentTween->createSubTweenGroup() : TweenGroup::create();
    scrollContent_ = std::make_unique<ScrollContent>(tweenGroup_, rules_);
    view_->insert(scrollContent_->view());
    foreground_ = kit::_newGrp();
    if (rules_.headline) {
        headlineGroup_ = kit::_newGrp(view_);
        headlineGroup_->setY(-kit::_screenCenterY() + 30);
        if (auto make = calendarModules().find<modules::HeadlineMake>("calendar.theme.Headline")) {
            if (auto headline = make(tweenGroup_)) headlineGroup_->insert(headline);
        }
    }

    auto darkener = engine::Rect::create(view_.get(), 0, 0, layoutManager->getWidth(), layoutManager->getHeight());
    darkener->setFillColor(0, 0, 0);
    darkener->setAlpha(0);
    // Swallows touches only while faded in, so the doors stay reachable.
    std::weak_ptr<engine::DisplayObject> weakDark = darkener;
    // The listeners belong to the sheet and so hold it weakly; a strong pointer would make the
    // sheet keep itself alive.
    darkener->addTouchListener([weakDark](const engine::TouchEvent&) {
        const auto dark = weakDark.lock();
        return dark && dark->alpha() > 0;
    });
    darkener->addTapListener([weakDark](const engine::TapEvent&) {
        const auto dark = weakDark.lock();
        return dark && dark->alpha() > 0;
    });
    darkener_ = darkener;

    createFields();

    auto* calendar = runningCalendar();
    if (calendar) {
        // An update scrolls to the focus door only if the rules set rebuildScrolls; otherwise the
        // player's scroll position is left alone. The foreground is then inserted again into the
        // group the strip returns after the update.
        calendar->addDataUpdateListener(kListenerTag, [this] {
            createFields(!rules_.rebuildScrolls);
            if (const auto& group = scrollContent_->foregroundGroup()) group->insert(foreground_);
        });
    }
    // Only a theme value equal to false turns the Plus menu off; without a running calendar it is
    // still tried.
    const bool plus = !(calendar && calendar->edition().theme.plus == false);
    if (plus) {
        if (auto make = calendarModules().find<modules::PlusMenuMake>("components.theme.PlusMenu")) {
            plusMenu_ = make(overlay_);
        }
        if (plusMenu_) {
            view_->insert(plusMenu_->view());
            if (const auto& corner = rules_.plusMenuFromCorner) {
                plusMenu_->view()->setPosition(-kit::_screenCenterX() + corner->first,
                                               kit::_screenCenterY() + corner->second);
            } else if (const auto& inset = rules_.plusMenuLeftInset) {
                const double notch = deviceConfig->hasNotch() ? kNotchOffset : 0;
                // Subtracting the left bound places the menu's visible edge, not its origin. With
                // a bound of -40, an inset of 10 and no notch, x is 50 right of the screen's left
                // edge, so the picture starts at 10.
                const double left = plusMenu_->view()->childrenBounds().xMin;
                plusMenu_->view()->setPosition(-kit::_screenCenterX() + *inset + notch - left, kPlusMenuY);
            } else {
                // Beside today's door, which the view scrolls to the middle, so
                // the door stays in sight and takes its taps.
                plusMenu_->view()->setPosition(kPlusMenuX, kPlusMenuY);
            }
        }
    }
    if (const auto& group = scrollContent_->foregroundGroup()) group->insert(foreground_);
}

Calendar::~Calendar() { destroy(); }

// Collects doors, rewards and strip fields in local lists, places them, and hands them to the
// scroll content in one go. With noScroll the target is still worked out and stored, but the view
// does not move.
void Calendar::createFields(bool noScroll) {
    if (destroyed_) return;
    auto* calendar = runningCalendar();
    if (!calendar) return engine::log::warn("dbc: the door view has no running calendar");
    fieldOffset_ = calendar->edition().theme.fieldOffsetX + (deviceConfig->hasNotch() ? kNotchOffset : 0);
    const auto& records = calendar->getFields();
    const auto version = calendar->fieldsVersion();
    if (records.empty() && !toldNoDoors_) {
        // A state without its doors would leave the page empty and unexplained.
        toldNoDoors_ = true;
        engine::log::warn("dbc: the calendar state has no doors");
        servicealerts::showUnusableReply();
        // The alert's words stay on the page where the doors would stand:
        // in the screen's middle, which the side menu, the Plus badge and
        // the factory panel leave free. Its OK leaves the calendar, as the
        // close button does: a calendar without doors has nothing to offer.
        noDoorsNote_ = addServerErrorPlate(*view_, 0, 10, calendar->getThemeFont(), tweenGroup_, [] {
            if (uiManager.exists()) uiManager->closeByPlayer();
        });
        noDoorsNote_->setName("calendar.noDoors");
    }
    if (!records.empty() && noDoorsNote_) {
        noDoorsNote_->removeSelf();
        noDoorsNote_.reset();
    }
    // A pushed currency update keeps the records: the doors stay, no scroll.
    if (built_ && !records.empty()) {
        // One look at the first record is enough, because a build stamps each record it goes
        // through with the same version.
        const auto found = builtFrom_.find(records.front().day);
        if (found != builtFrom_.end() && found->second == version) return;
    }
    built_ = true;

    std::vector<std::unique_ptr<ContentField>> fields;
    std::vector<std::shared_ptr<PlusRewardView>> plus;
    std::vector<std::unique_ptr<StripField>> strip;
    std::optional<double> target;
    const std::size_t doorCount = placedDoorCount(records);
    placedDoors_ = doorCount;
    const auto& theme = calendar->edition().theme;
    const bool donation = rules_.stripFields && theme.donation;
    const std::int64_t today = calendar->getCurrentDay();
    // Donation teasers push the doors after them to the right.
    double shift = 0;
    // The x of the last door placed, which later positions the gift field.
    double lastX = 0;
    if (donation) {
        strip.push_back(makeDonateField(*this, false));
        strip.back()->view()->setX(fieldOffset_);
        lastX = fieldOffset_;
        shift += kDonateFieldRoom;
    }
    const auto makePlus = calendarModules().find<PlusRewardView::Make>("calendar.theme.PlusReward");
    for (const auto& record : records) {
        // Stamped before the place check. If the first record had no place and no stamp, the test
        // above would fail and each data update would rebuild the strip.
        builtFrom_[record.day] = version;
        // Days count from 0 in the records, while places are asked for from 1.
        const auto position = fieldPosition(record.day + 1, doorCount);
        if (!position) {
            engine::log::warn("dbc: the door of day " + std::to_string(record.day) + " has no place; it is left out");
            continue;
        }
        // The small teaser goes in just before today's door, which moves along with those after
        // it: the shift grows from 25 to 153 before today's door is placed.
        if (donation && record.day == today && today > kSmallDonationFrom) {
            strip.push_back(makeDonateField(*this, true));
            strip.back()->view()->setPosition(position->x + fieldOffset_ + shift + 20, position->y);
            shift += kSmallDonateFieldRoom;
        }
        auto field = std::make_unique<ContentField>(*this, record);
        field->view()->setPosition(position->x + fieldOffset_ + shift, position->y);
        lastX = field->view()->x();
        // The reward is shared by its door and the strip's list. It must be given to the door
        // before the move, which leaves the local pointer empty. It starts deactivated.
        if (record.plusReward) {
            auto reward = makePlus ? makePlus(*this, record) : std::make_shared<PlusRewardView>(*this, record);
            reward->view()->setPosition(field->view()->x(), rules_.plusRewardY);
            reward->deactivate();
            field->setPlusReward(reward);
            plus.push_back(std::move(reward));
        }
        const bool focus = record.state == FieldStates::OPEN ||
                           (!rules_.focusOnOpenOnly && record.state == FieldStates::PURCHASED);
        // Later matches overwrite earlier ones, so the last matching door wins: with days 0 and 1
        // bought and day 2 open, the view goes to day 2.
        if (focus) target = field->view()->x();
        fields.push_back(std::move(field));
    }
    // Must run before addFields, which takes the doors out of this list; the gift field and the
    // fallback target below read it too.
    if (!rules_.doorLinesTheme.empty() && theme.slug == rules_.doorLinesTheme) joinDoors(fields);
    // An unset hasGiftField counts as false, and a booked completion removes the gift. The gift
    // becomes the scroll target only when no door has claimed it.
    const bool gift = rules_.stripFields && theme.hasGiftField.value_or(false) && !calendar->hasBookedCompletion();
    if (gift && !fields.empty()) {
        if (auto make = calendarModules().find<GiftFieldMake>("calendar.theme.GiftFieldClass")) {
            strip.push_back(make(*this));
            strip.back()->view()->setPosition(lastX + kGiftFieldGap, kit::_screenCenterY() - 80);
            if (!target) target = strip.back()->view()->x();
        }
    }
    // With nothing open or bought, the last door; an empty strip scrolls nowhere.
    if (!target && !fields.empty()) target = fields.back()->view()->x();
    scrollTargetX_ = target;
    scrollContent_->addFields(std::move(fields), std::move(plus), std::move(strip));

    // Scroll positions run negative to the right, so the limit is the smallest x allowed. A theme
    // width of 1000 gives -2000, and a missing width gives 0.
    scrollLimit_ = rules_.scrollBound.value_or(-2 * calendar->getThemeMaxScrollWidth().value_or(0));
    if (rules_.scrollBound) {
        // The doors freeze only once a bounce takes the view past the end of
        // the strip, so a long calendar's last doors show when dragged to.
        double furthest = 0;
        for (const auto& field : scrollContent_->fields()) furthest = std::max(furthest, field->view()->x());
        for (const auto& field : scrollContent_->stripFields()) furthest = std::max(furthest, field->view()->x());
        // The lower of the two values wins. With a bound of -1500 and a screen centre of 240, a
        // furthest field at 2000 gives -1760, while one at 900 gives -660 and the bound stays.
        scrollContent_->setScrollLimit(std::min(scrollLimit_, kit::_screenCenterX() - furthest));
    }
    if (noScroll || !scrollTargetX_) return;
    // With a centre of 240, no side menu room and a door at 600, the strip moves to -360, which
    // brings the door to 240. A result below the limit is raised to it.
    const double focusX = kit::_screenCenterX() + rules_.sideMenuRoom / 2 - *scrollTargetX_;
    scrollContent_->scrollView()->scrollToPosition({.x = std::max(focusX, scrollLimit_), .timeMs = kScrollMs});
}

// Links each door to the next with a picture that starts at the first door and is turned towards
// the second; a neighbour 100 right and 100 down gives 45 degrees. It is a child of the first
// door, sent behind the door's other parts. Fewer than two doors draw nothing.
void Calendar::joinDoors(const std::vector<std::unique_ptr<ContentField>>& fields) {
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        const auto& from = *fields[i]->view();
        const auto& to = *fields[i + 1]->view();
        auto line = kit::_newImg(fields[i]->view(), themeImage("calendar/door_line"));
        line->setAnchorX(0);
        line->setRotation(std::atan2(to.y() - from.y(), to.x() - from.x()) * 180 / M_PI);
        line->toBack();
    }
}

void Calendar::onTouchField(const std::string& kind, std::optional<std::int64_t> day) {
    const auto owner = overlay_.lock();
    auto* calendar = runningCalendar();
    if (!owner || !calendar) return;
    if (kind == ContentField::kKind) {
        // Fetched again by day, since the records may have changed after the door was built. A
        // missing record ends the tap without page or sound.
        const FieldConfig* record = day ? calendar->getFieldByDay(*day) : nullptr;
        if (!record) return engine::log::warn("dbc: a tapped door has no record any more");
        if (record->state == FieldStates::OPEN) {
            owner->showOverlay("buyfield", recordJson(*record));
        } else if (record->state == FieldStates::LOCKED) {
            owner->showOverlay("lockedfield", {{"day", record->day}});
        } else if (record->state == FieldStates::PURCHASED) {
            owner->showOverlay("collectedfield", nlohmann::json::object());
        }
        if (rules_.doorTapSound) rules_.doorTapSound(record->day, tweenGroup_);
        else playSpringTapSound(*calendar);
    } else if (kind == "DonateField" || kind == "SmallDonateField") {
        owner->showOverlay("donation", nlohmann::json::object());
    } else if (kind == "GiftField") {
        owner->showOverlay(calendar->allFieldsUnlocked() ? "collectgift" : "incompletegiftfield",
                           nlohmann::json::object());
    }
}

void Calendar::activate() {
    scrollContent_->activate();
    if (plusMenu_) plusMenu_->activate();
    // Stops a fade still under way, so that two tweens do not pull at the same alpha. Until the
    // new one reaches 0, the sheet goes on swallowing touches.
    tweenGroup_->cancel(darkener_);
    tweenGroup_->to(darkener_, {.alpha = 0.0, .timeMs = kFadeMs});
    foreground_->setVisible(true);
    if (headlineGroup_) headlineGroup_->setAlpha(1);
}

// Without showDarkener the sheet keeps the alpha it has; the strip, menu, foreground and headline
// are put away either way.
void Calendar::deactivate(bool showDarkener) {
    scrollContent_->deactivate();
    if (showDarkener) {
        tweenGroup_->cancel(darkener_);
        tweenGroup_->to(darkener_, {.alpha = kDarkenedAlpha, .timeMs = kFadeMs});
    }
    if (plusMenu_) plusMenu_->deactivate();
    foreground_->setVisible(false);
    if (headlineGroup_) headlineGroup_->setAlpha(0);
}

void Calendar::destroy() {
    if (destroyed_) return;
    // Set first, so a second call, such as the destructor's, returns at once and createFields
    // builds nothing more.
    destroyed_ = true;
    if (auto* calendar = runningCalendar()) calendar->removeDataUpdateListener(kListenerTag);
    plusMenu_.reset();
    scrollContent_->destroy();
    tweenGroup_->cancelAll();
    foreground_->removeSelf();
    view_->removeSelf();
}

}  // namespace dbc
