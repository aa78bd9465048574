/*
 * Builds two donation pages: one where the player gives stars with a slider, and one that gives
 * thanks and shows how much was raised. Both place their parts around the page's middle from the
 * background's size and share the same banner, text and star helpers. The thanks page animates two
 * figures side by side: a bar sliding into view behind a mask and a total counted up by a timer.
 * Its total text has to exist before the count starts, because the timer only holds a weak
 * reference to it.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/donation/ClassicDonation.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/xmas18/DecoStar.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr double kBannerBounce = 1.5;
constexpr double kWrap = 240;
// The pages stand below the hub's top row (star wallet and booster button,
// kept shown while they are open), their headline banner clear of it.
constexpr double kBelowTopRow = 32;
// The slider, above the page's foot: its bubble clear of the texts above.
constexpr double kSliderFromFoot = 80;

// Without a running calendar the key stands in for the text and the params go unused.
std::string donationText(const std::string& key, const kit::TextParams& params = {}) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key, params) : key;
}

std::string donationFont() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getThemeFont() : FontManager().bold();
}

// The banner with its headline in the theme font, dark on light.
std::shared_ptr<engine::Group> banner(engine::Group& parent, const std::string& key, double y) {
    auto group = kit::_newGrp();
    parent.insert(group);
    group->setY(y);
    kit::_newImg(group, themeImage("headline_banner_layer"));
    kit::TextOption option{.text = donationText(key), .size = 25, .font = donationFont()};
    option.color = kit::ColorSpec("4b2e00");
    option.shadowColor = "ffffff";
    option.maxWidth = 300;
    kit::Utils::createTextOption(group.get(), option)->group()->setName("headline");
    return group;
}

// Collects the options for the body texts, which share the bold font, a black shadow and the width
// limit kWrap; the caller creates the text from them.
kit::TextOption wrapped(const std::string& value, double size, const char* colour, double y) {
    kit::TextOption option{.text = value, .size = size, .font = FontManager().bold()};
    option.color = kit::ColorSpec(colour);
    option.shadowColor = "000000";
    option.maxAreaWidth = kWrap;
    option.y = y;
    return option;
}

// Looks the button up by name among the registered modules, so it can return null when none is
// registered. Callers have to test the result, as the thanks page does.
std::shared_ptr<CalendarButton> confirm(const std::shared_ptr<TweenGroup>& tweenGroup, engine::Group* parent,
                                        const std::string& label, std::function<void()> onTap) {
    auto make = calendarModules().find<modules::ThemedButtonMake>("components.theme.ConfirmButtonClass");
    if (!make) {
        engine::log::warn("dbc: no confirm button is registered for the thanks");
        return nullptr;
    }
    return make(tweenGroup, parent, label, std::move(onTap), ButtonLook{}, std::nullopt);
}

}  // namespace

// On a 480 by 440 page with leftY 180, the big star stands at (-206, 180), the small one at (-214,
// 134) and the right one at (209, 55). The big star's tips then reach -232, which is 8 inside the
// frame's edge at -240.
void addDonationStars(const std::shared_ptr<engine::Group>& parent, const std::shared_ptr<TweenGroup>& tweenGroup,
                      double halfWidth, double halfHeight, double leftY) {
    struct Place {
        double size, x, y;
    };
    // Wholly inside the frame with a margin (the big star's tips reach 26
    // from its middle) and below the texts at the top, so they lie on no
    // line and no text.
    for (const Place& place : {Place{1, -halfWidth + 34, leftY}, Place{0.6, -halfWidth + 26, leftY - 46},
                               Place{0.9, halfWidth - 31, halfHeight / 4}}) {
        auto star = makeDecoStar(tweenGroup, place.size);
        // A star that can't be made is left out; the page does without it.
        if (!star) continue;
        parent->insert(star);
        star->setPosition(place.x, place.y);
    }
}

ClassicDonation::ClassicDonation(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
    : DonationOverlay(std::move(main), params, OwnLayout{}) {
    auto bg = kit::_newImg(view(), themeImage("donation/layer/bg_layer"));
    // The fallback size keeps every position below computable when the background can't be made.
    const double w = bg ? bg->width() : 480, h = bg ? bg->height() : 440;
    shiftDown(kBelowTopRow);
    addDonationStars(view(), tweenGroup(), w / 2, h / 2, h / 2 - 40);
    auto head = banner(*view(), "donate_star", -h / 2 + 10);
    header_ = head;
    kit::Utils::createTextOption(view().get(), wrapped(donationText("stars_wintermagic"), 15, "FFFFFF", -h / 2 + 60));
    kit::Utils::createTextOption(view().get(), wrapped(donationText("donte_few_stars"), 13, "ffae00", -h / 2 + 100));
    // The rules are moved into buildSlider, so all of them have to be set before that call.
    Rules rules;
    rules.centredWhenEmpty = true;
    rules.bubbleSize = 20;
    rules.bubbleFont = donationFont();
    rules.buttonOffAtZero = true;
    rules.refusalLayer = "components.InfoLayerClass";
    rules.refusalTitle = "not_enought_stars";
    rules.refusalText = "play_slots_and_win";
    // At a height of 440 the slider stands at 140 and the button at 185, which leaves 45 between
    // their middles.
    buildSlider(h / 2 - kSliderFromFoot, std::move(rules));
    addDonateButton(donationText("donate_now"), h / 2 - 35);
    if (auto* calendar = runningCalendar()) calendar->playSound("clear_bling");
    showCloseButton();
}

ClassicThankYou::ClassicThankYou(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
    : ThankYouDonationOverlay(std::move(main), params, OwnLayout{}) {
    auto* calendar = runningCalendar();
    if (calendar) calendar->playSound("wush_bling");
    auto bg = kit::_newImg(view(), themeImage("donation/layer/bg_layer"));
    const double w = bg ? bg->width() : 480, h = bg ? bg->height() : 440;
    shiftDown(kBelowTopRow);
    addDonationStars(view(), tweenGroup(), w / 2, h / 2, h / 2 - 40);
    banner_ = banner(*view(), "thank_you", -h / 2 + 10);
    // The name fills a placeholder in the thanks text; without a data manager it stays empty.
    const std::string appName = dataManager.exists() ? dataManager->getRealAppName() : std::string();
    kit::Utils::createTextOption(view().get(),
                                 wrapped(donationText("money_good_cause", {{"VuzidiName", appName}}), 13, "ffae00", -h / 2 + 60));
    buildBar(-10);
    // Starts at zero so that the text is there before countUp's first step changes it.
    kit::TextOption total{.text = totalText(0), .size = 20, .font = donationFont()};
    total.color = kit::ColorSpec("FFFFFF");
    total.shadowColor = "000000";
    total.y = 40;
    total_ = kit::Utils::createTextOption(view().get(), total);
    total_->group()->setName("dbc.donation.total");
    // Rounds up to whole euros, so 1234.2 counts to 1235; without a calendar the total stays at 0.
    countUp(std::ceil(calendar ? calendar->getDonationAmount() : 0));
    // Back to the doors; the music keeps playing.
    close_ = confirm(tweenGroup(), view().get(), donationText("close_dontation"), [this] { close(true); });
    // The button is missing when no theme button is registered, so naming and placing it depend on
    // this test.
    if (close_) {
        close_->view()->setName("dbc.donation.thanks");
        close_->view()->setY(h / 2 - 35);
    }
}

// Being static, it can be called from countUp's timer without that timer holding the page.
std::string ClassicThankYou::totalText(double euros) { return kit::Utils::formatNumber(euros) + " €"; }

// Stacks the label, the bar's background, the masked fill and the highlight, then slides the fill
// to the drive's progress. The fill keeps its full width and only moves; the mask on its group
// hides what lies outside the bar.
void ClassicThankYou::buildBar(double y) {
    const auto* calendar = runningCalendar();
    auto bar = kit::_newGrp(view());
    bar->setName("donationBar");
    bar->setY(y);
    kit::TextOption label{.text = donationText("curret_donation"), .size = 12, .font = FontManager().bold()};
    label.color = kit::ColorSpec("FFFFFF");
    label.y = -22;
    kit::Utils::createTextOption(bar.get(), label);
    kit::_newImg(bar, themeImage("donation/layer/donation_bar_bg"));
    auto masked = kit::_newGrp(bar);
    // The mask goes on the group and not on the fill, so it stays in place while the fill moves
    // beneath it.
    if (assetManager.exists()) {
        if (const auto mask = assetManager->getAssetMask(themeImage("donation/layer/donation_bar_mask"))) {
            mask->applyTo(*masked);
        }
    }
    fill_ = kit::_newImg(masked, themeImage("donation/layer/donation_bar_fill"));
    kit::_newImg(bar, themeImage("donation/layer/donation_bar_highlight"));
    // A fill without a usable width counts as 300 wide, since both its start and its target are
    // derived from this number.
    barWidth_ = fill_ && fill_->width() > 0 ? fill_->width() : 300;
    // Progress that can't be read as a number counts as 0, and the clamp stops a value such as 1.4
    // at 1, so the fill can't slide beyond the bar.
    const double progress =
        std::clamp(calendar ? jsonvalues::toNumber(calendar->getDonationProgress()).value_or(0) : 0.0, 0.0, 1.0);
    // With a width of 300 and a progress of 0.25 the target is -300 + 75 = -225; full progress
    // ends at 0.
    fillTargetX_ = -barWidth_ + barWidth_ * progress;
    // The fill starts empty, one width to the left, and moves in.
    fill_->setX(-barWidth_);
    kit::Anim::prepareBrightness(*fill_);
    kit::Anim::flash(fill_, 0.5);
    tweenGroup()->to(fill_, {.x = fillTargetX_, .timeMs = kFillMs, .easing = engine::easing::outExpo});
}

// Counts in 1250 / 25 = 50 steps, each setting the text to a rounded share of the target. The
// easing makes the number rise fast at first and slowly towards the end.
void ClassicThankYou::countUp(double target) {
    // The counter is shared because it must survive from one call of the timer's callback to the
    // next, and a callback that isn't mutable couldn't change a captured int.
    auto step = std::make_shared<int>(0);
    constexpr int kSteps = static_cast<int>(kCountMs / kCountStepMs);
    std::weak_ptr<kit::TextObject> label = total_;
    tweenGroup()->timer(
        kCountStepMs,
        [label, step, target] {
            auto shown = label.lock();
            if (!shown) return;
            // The step is raised before the division, so the first tick gives 1/50, the 25th 0.5
            // and the last exactly 1.
            const double t = static_cast<double>(++*step) / kSteps;
            shown->setText(totalText(std::round(target * engine::easing::outExpo(std::min(1.0, t)))));
        },
        kSteps);
}

// The banner's bounce comes on top of the entrance that every page gets from the base class.
void ClassicThankYou::tweenIn() {
    CalendarSubView::tweenIn();
    kit::Anim::bounce(banner_, kBannerBounce);
}

// Takes down the page's own button, if there is one, before the base class does the rest.
void ClassicThankYou::destroy() {
    if (close_) close_->destroy();
    ThankYouDonationOverlay::destroy();
}

std::shared_ptr<CalendarSubView> makeClassicDonation(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<ClassicDonation>(std::move(main), params);
}

std::shared_ptr<CalendarSubView> makeClassicThankYou(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<ClassicThankYou>(std::move(main), params);
}

}  // namespace dbc
