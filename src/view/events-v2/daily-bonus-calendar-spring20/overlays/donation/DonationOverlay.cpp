/*
 * Draws the donation page, where a knob on a track sets how many stars to give, and the page of
 * thanks that follows. DonationSlider holds the arithmetic between knob position and whole amount;
 * buildSlider() fills it from the star count, and each drag runs through dragTo() and setKnob()
 * into amount_, the bubble and the button. donate() sends amount_ and then either asks the host
 * for the thanks or shows a refusal layer. The slider has to be built before the donate button,
 * whose state depends on its rules and amount.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/donation/DonationOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/CalendarText.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc {

namespace {

// The most one donation can hold, however large the balance.
constexpr double kMaxDonation = 999;
// The touch area reaches 20 past each end of the track, so the lowest and highest amounts are easy
// to hit; positions beyond the ends are clamped.
constexpr double kTouchExtraWidth = 40, kTrackTouchHeight = 70;
constexpr double kHeaderBounce = 1.5;

// Halves go up.
double nearest(double value) { return std::floor(value + 0.5); }

// Uses the calendar's theme font when it names one. The group is returned so that tweenIn() can
// bounce it.
std::shared_ptr<engine::DisplayObject> header(engine::Group& parent, const std::string& key, double y) {
    const auto* calendar = runningCalendar();
    kit::TextOption option{.text = calendarText(key), .size = 25};
    if (calendar && !calendar->getThemeFont().empty()) option.font = calendar->getThemeFont();
    option.y = y;
    return kit::Utils::createTextOption(&parent, option)->group();
}

// The charity logos side by side, left to right.
void addLogos(const std::shared_ptr<engine::Group>& parent, double y) {
    // Three pictures 150 apart, at -150, 0 and 150, which centres the row.
    double x = -150;
    for (const char* logo : {"donation/layer/tasso", "donation/layer/krebs", "donation/layer/kinder"}) {
        auto image = kit::_newImg(parent, themeImage(logo));
        image->setPosition(x, y);
        x += 150;
    }
}

// Returns null when no button maker is registered; the callers check for that and the page stays
// without its button.
std::shared_ptr<CalendarButton> makeConfirm(const std::shared_ptr<TweenGroup>& tweenGroup, engine::Group* parent,
                                              const std::string& label, std::function<void()> onTap) {
    auto make = calendarModules().find<modules::ThemedButtonMake>("components.theme.ConfirmButtonClass");
    if (!make) {
        engine::log::warn("dbc: no confirm button is registered for the donation pages");
        return nullptr;
    }
    return make(tweenGroup, parent, label, std::move(onTap), ButtonLook{}, std::nullopt);
}

}  // namespace

DonationSlider::DonationSlider(double balance, double trackWidth, bool centredWhenEmpty)
    : balance_(balance), width_(trackWidth) {
    // Keeps the cap between 0 and 999, even for a negative balance.
    cap = std::max(0.0, std::min(balance, kMaxDonation));
    // The knob starts at a tenth of the cap. With a balance of 200 on a track 300 wide, start is
    // 20 and startX is 1.5 * 20 - 150 = -120; amountAt(-120) gives 20 again.
    start = nearest(cap * 0.1);
    // A balance of 3 would round to 0 here, so whoever has stars starts with at least one.
    if (start == 0 && balance > 0) start = 1;
    // With nothing to give, the knob rests in the middle or at the left end, as the edition's
    // rules ask.
    const double emptyX = centredWhenEmpty ? 0 : -width_ / 2;
    startX = start > 0 && cap > 0 ? nearest(width_ / cap * start - width_ / 2) : emptyX;
    // A balance of 0 or 1 leaves nothing to choose, so the knob is fixed unless the centred rule
    // is on.
    draggable = centredWhenEmpty || balance > 1;
}

// Positions count from the track's centre, so a track 300 wide runs from -150 to 150.
double DonationSlider::clamp(double x) const { return std::clamp(x, -width_ / 2, width_ / 2); }

// Inverse of the start position: with a cap of 200 and a width of 300, x 0 gives 100 and x 150
// gives 200. A width of 0 gives no division, and the far left still yields 1 while there is a
// balance.
double DonationSlider::amountAt(double x) const {
    double amount = width_ > 0 ? nearest(cap / width_ * (clamp(x) + width_ / 2)) : 0;
    if (amount == 0 && balance_ > 0) amount = 1;
    return amount;
}

// --- The donation page ---------------------------------------------------------------

DonationOverlay::DonationOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
    : CalendarSubView(std::move(main), params), slider_(0, 0) {
    auto* calendar = runningCalendar();
    if (calendar) calendar->playSound("clear_bling");
    auto bg = kit::_newImg(view(), themeImage("donation/layer/bg_layer"));
    // All heights on the page derive from the ground's. The fallback of 440 puts the title at
    // -185, the logos at -110, the slider at 125 and the button at 175.
    const double h = bg ? bg->height() : 440;
    header_ = header(*view(), "donation_title", -h / 2 + 35);
    addLogos(view(), -h / 4);
    const std::string casino = dataManager->getRealAppName();
    kit::TextOption desc1{.text = calendarText("donation_desc1"), .size = 13, .font = FontManager().bold()};
    // The texts right below the logos, so the slider's bubble above the
    // knob has its room under them.
    desc1.y = -h / 4 + 45;
    desc1.maxAreaWidth = 420;
    kit::Utils::createTextOption(view().get(), desc1);
    kit::TextOption desc2{.text = calendarText("donation_desc2", {{"casino", casino}}), .size = 12};
    desc2.y = -h / 4 + 65;
    desc2.maxAreaWidth = 420;
    kit::Utils::createTextOption(view().get(), desc2);

    buildSlider(h / 2 - 95, Rules{});
    addDonateButton(calendarText("donation_btn"), h / 2 - 45);
    showCloseButton();
}

// Draws nothing and leaves an empty slider. A derived page lays itself out, calling buildSlider()
// before addDonateButton().
DonationOverlay::DonationOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, OwnLayout)
    : CalendarSubView(std::move(main), params), slider_(0, 0) {}

void DonationOverlay::buildSlider(double y, Rules rules) {
    // Stored first, because the slider, the bubble and later the button and the refusal all read
    // the rules from the member.
    rules_ = std::move(rules);
    const auto* calendar = runningCalendar();
    track_ = kit::_newGrp(view());
    track_->setName("track");
    track_->setY(y);
    auto trackImage = kit::_newImg(track_, themeImage("donation/layer/bg_layer_donation_slider"));
    const double w = trackImage && trackImage->width() > 0 ? trackImage->width() : 300;
    // Replaces the empty slider from the constructor. The star count is read once, here, and the
    // range stays fixed to it afterwards.
    slider_ = DonationSlider(calendar ? calendar->getStarCount() : 0, w, rules_.centredWhenEmpty);
    knob_ = kit::_newGrp(track_);
    knob_->setName("knob");
    kit::_newImg(knob_, themeImage("donation/layer/bg_layer_donation_handle"));
    // The bubble hangs on the knob's group, so moving the knob carries it along.
    auto info = kit::_newGrp(knob_);
    info->setY(-38);
    kit::_newImg(info, themeImage("donation/layer/bg_layer_donation_info"));
    kit::TextOption bubble{.text = "0", .size = rules_.bubbleSize, .font = FontManager().bold()};
    if (!rules_.bubbleFont.empty()) bubble.font = rules_.bubbleFont;
    bubble_ = kit::Utils::createTextOption(info.get(), bubble);
    bubble_->group()->setX(-8);
    kit::_newImg(info, themeImage("ico_star"))->setX(18);
    knob_->setX(slider_.startX);
    amount_ = slider_.amountAt(slider_.startX);
    bubble_->setText(wholeText(slider_.start));

    auto area = engine::Rect::create(track_.get(), 0, 0, w + kTouchExtraWidth, kTrackTouchHeight);
    area->setName("dragArea");
    area->setAlpha(0);
    // The area is fully transparent, and this keeps it receiving touches all the same.
    area->setHitTestable(true);
    // The track owns the area and the area its listener, so a strong pointer here would form a
    // cycle that keeps the track alive.
    std::weak_ptr<engine::Group> track = track_;
    area->addTouchListener([this, track](const engine::TouchEvent& event) {
        // A touch on the track moves the knob at once, without having to grab it. Other phases are
        // taken but change nothing, so letting go keeps the last amount.
        if (event.phase != engine::TouchPhase::Began && event.phase != engine::TouchPhase::Moved) return true;
        // The slider counts from the track's centre, so the screen position is converted to the
        // track's own coordinates first.
        if (auto t = track.lock()) dragTo(t->contentToLocal({event.x, event.y}).x);
        return true;
    });
}

void DonationOverlay::addDonateButton(const std::string& label, double y) {
    donateButton_ = makeConfirm(tweenGroup(), view().get(), label, [this] { donate(); });
    if (!donateButton_) return;
    donateButton_->view()->setName("dbc.donation.donate");
    donateButton_->view()->setY(y);
    // Sets the first state from the amount buildSlider() left, so an empty balance can start with
    // the button already off.
    updateButton();
}

void DonationOverlay::tweenIn() {
    CalendarSubView::tweenIn();
    kit::Anim::bounce(header_, kHeaderBounce);
}

void DonationOverlay::dragTo(double x) {
    if (destroyed_ || !slider_.draggable) return;
    setKnob(slider_.clamp(x));
}

// Moves the knob to x as given, while the amount is clamped; dragTo() therefore clamps before
// calling. The amount changes before updateButton(), which reads it.
void DonationOverlay::setKnob(double x) {
    if (!knob_) return;
    knob_->setX(x);
    amount_ = slider_.amountAt(x);
    bubble_->setText(wholeText(amount_));
    updateButton();
}

void DonationOverlay::updateButton() {
    // Nothing to give: the button waits.
    if (rules_.buttonOffAtZero && donateButton_ && donateButton_->touch()) {
        if (amount_ > 0) {
            donateButton_->touch()->unblock();
        } else {
            donateButton_->touch()->block();
        }
        donateButton_->view()->setAlpha(amount_ > 0 ? 1 : 0.5);
    }
}

void DonationOverlay::donate() {
    auto* calendar = runningCalendar();
    if (destroyed_ || busy_ || !calendar) return;
    // Repeats the button's rule for calls that don't come from a tap on it.
    if (rules_.buttonOffAtZero && amount_ <= 0) return;
    busy_ = true;
    // The knob can still move while the request runs. This copy makes the thanks carry the amount
    // that was sent.
    const double amount = amount_;
    // A weak pointer, so a pending request doesn't keep a closed page alive. It is of the base
    // type, hence the casts in the callbacks.
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    calendar->donate(
        amount,
        [weak, amount](bool ok, const std::string&) {
            auto self = std::static_pointer_cast<DonationOverlay>(weak.lock());
            // The page may be deleted, or destroyed but still held by someone; in both cases the
            // answer is dropped.
            if (!self || self->destroyed_) return;
            self->busy_ = false;
            if (!ok) return self->refused();
            if (auto owner = self->host()) owner->showOverlay("donationthankyou", {{"amount", amount}});
        },
        [weak] {
            // Ends the wait without a message, so the player can donate again.
            if (auto self = std::static_pointer_cast<DonationOverlay>(weak.lock())) self->busy_ = false;
        });
}

void DonationOverlay::refused() {
    if (auto* calendar = runningCalendar()) calendar->playSound("attention_bling");
    auto make = calendarModules().find<modules::LayerMake>(rules_.refusalLayer);
    // Without a registered layer a refusal is heard through the sound but shows no text.
    if (!make) return engine::log::warn("dbc: no info layer is registered for a refused donation");
    // Removes the layer of an earlier refusal, so repeated attempts don't stack them.
    if (notEnough_) notEnough_->destroy();
    LayerContent content;
    const auto* calendar = runningCalendar();
    // With no running calendar to translate them, the rules' text keys are shown as they are.
    content.title = calendar ? calendar->getLocaText(rules_.refusalTitle) : rules_.refusalTitle;
    content.subTitle = calendar ? calendar->getLocaText(rules_.refusalText) : rules_.refusalText;
    content.confirmText = calendarText("understood");
    content.darkener = true;
    notEnough_ = make(tweenGroup(), std::move(content));
    if (notEnough_) notEnough_->coverPage(*view());
}

void DonationOverlay::destroy() {
    // Set before anything is taken down, so that drags, taps and late answers are ignored from
    // here on. The layer and the button go before the base view.
    destroyed_ = true;
    if (notEnough_) notEnough_->destroy();
    if (donateButton_) donateButton_->destroy();
    CalendarSubView::destroy();
}

// --- The thanks ------------------------------------------------------------------------

ThankYouDonationOverlay::ThankYouDonationOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
    : CalendarSubView(std::move(main), params) {
    if (auto* calendar = runningCalendar()) calendar->playSound("wush_bling");
    auto bg = kit::_newImg(view(), themeImage("donation/layer/bg_layer"));
    const double h = bg ? bg->height() : 440;
    header_ = header(*view(), "thank_you", -h / 2 + 35);
    kit::TextOption desc1{.text = calendarText("donation_thx_desc1"), .size = 13, .font = FontManager().bold()};
    desc1.y = -70;
    desc1.maxAreaWidth = 420;
    kit::Utils::createTextOption(view().get(), desc1);
    addLogos(view(), 0);
    // The sum in this text is the constant kFixedSum, so it reads the same whatever amount was
    // given.
    kit::TextOption desc2{
        .text = calendarText("donation_thx_desc2", {{"casino", dataManager->getRealAppName()}, {"amount", kFixedSum}}),
        .size = 12};
    desc2.y = 70;
    desc2.maxAreaWidth = 420;
    description_ = kit::Utils::createTextOption(view().get(), desc2);
    // Back to the doors; the music keeps playing.
    confirm_ = makeConfirm(tweenGroup(), view().get(), calendarText("donation_thx_btn"), [this] { close(true); });
    if (confirm_) {
        confirm_->view()->setName("dbc.donation.thanks");
        confirm_->view()->setY(h / 2 - 45);
    }
}

ThankYouDonationOverlay::ThankYouDonationOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params,
                                                 OwnLayout)
    : CalendarSubView(std::move(main), params) {}

void ThankYouDonationOverlay::tweenIn() {
    CalendarSubView::tweenIn();
    kit::Anim::bounce(header_, kHeaderBounce);
}

void ThankYouDonationOverlay::destroy() {
    // Null when no maker was registered or when a derived page drew its own layout without setting
    // it.
    if (confirm_) confirm_->destroy();
    CalendarSubView::destroy();
}

std::shared_ptr<CalendarSubView> makeDonation(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    // The page has to be owned by a shared pointer, because donate() takes a weak one from it.
    return CalendarSubView::make<DonationOverlay>(std::move(main), params);
}

std::shared_ptr<CalendarSubView> makeDonationThankYou(std::weak_ptr<CalendarHost> main,
                                                      const nlohmann::json& params) {
    return CalendarSubView::make<ThankYouDonationOverlay>(std::move(main), params);
}

}  // namespace dbc
