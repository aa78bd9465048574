/*
 * Shows the purchase of a calendar door in two stages on one page: first the door with a yes and a
 * no, then the reward with a collect button. The constructor picks the theme's BuyFieldMember and
 * draws the first stage; everything after it reads that member instead of asking for the theme
 * again. A yes, from the button or the door itself, goes to the base class's onYes. The overrides
 * here supply what is special to this generation: the layer for too few stars, the opening of the
 * door, the reward stage and the way back. The ended_ and stage_ fields keep late callbacks from
 * drawing on a finished page.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/calendar/ClassicBuyField.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/fontManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar/components/theme/xmas18/DecoStar.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/donation/ClassicDonation.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;

namespace dbc {

namespace {

constexpr double kPop = 1.5;
// Distance of each button from the page's middle: no stands at -80 and yes at 80.
constexpr double kButtonsApart = 80;
constexpr double kGravity = 9.8;
// The door and the reward stand above the middle, clear of the texts and buttons below.
constexpr double kDoorY = -35, kDoorScale = 0.7, kRingScale = 0.7;

const CalendarCore* calendarOf() { return runningCalendar(); }

// Without a running calendar the key itself is returned, so a text is shown in any case.
std::string text(const std::string& key, const kit::TextParams& params = {}) {
    const auto* calendar = calendarOf();
    return calendar ? calendar->getLocaText(key, params) : key;
}

void play(const std::string& name) {
    if (name.empty()) return;
    if (auto* calendar = runningCalendar()) calendar->playSound(name);
}

// Prefers the theme's registered button. If the module is not registered, the fallback is the
// alternative button, whichever module was asked for. The tap handler is moved only in the branch
// that is taken, so it is still whole when the fallback needs it.
std::shared_ptr<CalendarButton> themed(const char* module, const std::shared_ptr<TweenGroup>& tweenGroup,
                                       engine::Group* parent, const std::string& label,
                                       std::function<void()> onTap) {
    if (auto make = calendarModules().find<modules::ThemedButtonMake>(module)) {
        return make(tweenGroup, parent, label, std::move(onTap), ButtonLook{}, std::nullopt);
    }
    return makeAlternativeButton(tweenGroup, parent, label, std::move(onTap));
}

}  // namespace

// Starts from the defaults in the header and changes only what a theme does differently. Any name
// other than "summer19" and "xmas18" takes the last branch, which also covers a missing calendar.
// The reward look is chosen separately by rewardLookOf, so a new theme has to be considered in
// both places.
BuyFieldMember BuyFieldMember::of(const std::string& theme) {
    BuyFieldMember member;
    member.theme = theme;
    member.look = rewardLookOf(theme);
    if (theme == "summer19") {
        member.ring = 50;
        member.questionCity = true;
        member.rewardSound = "Plane_landing";
    } else if (theme == "xmas18") {
        member.decoStars = true;
        member.openSound = "clear_bling";
        member.ring = 70;
        member.question = false;
        member.bannerHeader = true;
        member.notEnoughSound = "attention_bling";
        member.goAheadSound = "multi_bling";
        member.rewardSound = "wush_bling_big";
        member.backPurchased = false;
        // Its page is drawn shorter and stands a little lower, below the
        // hub's top row and clear of the screen's bottom edge; the reward
        // sits below the banner header with room for its wobble, its label
        // clear of the collect button.
        member.drop = 14;
        member.rewardY = -3;
        member.collectFromFoot = 28;
    } else {
        member.doorNumberAndPrice = false;
        member.ownInfoLayer = true;
        member.drops = true;
        member.openingMs = 2500;
    }
    return member;
}

// The order matters: the member is chosen before anything is drawn, and the size is taken from the
// background before anything is placed by it. showBuyUI is virtual, but called from a constructor
// it runs this class's version, even for an object of a derived class. No shared pointer owns the
// page yet, so code run from here cannot use shared_from_this.
ClassicBuyField::ClassicBuyField(std::weak_ptr<CalendarHost> main, const json& params)
    : BuyFieldOverlay(std::move(main), params, OwnLayout{}) {
    const auto* calendar = calendarOf();
    member_ = BuyFieldMember::of(calendar ? calendar->getTheme() : std::string());
    resumeOnRefusal_ = true;
    auto bg = kit::_newImg(view(), themeImage("calendar/buy_layer/layer_bg"));
    // All positions are reckoned from these two values, so the page keeps a usable layout even
    // when the background picture is missing.
    width_ = bg ? bg->width() : 700;
    height_ = bg ? bg->height() : 560;
    shiftDown(member_.drop);
    if (member_.decoStars) {
        addDonationStars(view(), tweenGroup(), width_ / 2, height_ / 2, kStarsBesideMiddle);
    } else if (auto make = calendarModules().find<modules::LayerDecoMake>("components.theme.LayerDeco")) {
        if (auto deco = make(tweenGroup(), 0.9)) {
            view()->insert(deco);
            // Near the top left corner of the page: at 700 by 560 this is -310, -250.
            deco->setPosition(-width_ / 2 + 40, -height_ / 2 + 30);
        }
    }
    showBuyUI();
}

// Covers a page that is released without having been destroyed. After an earlier destroy() the
// ended_ check returns at once.
ClassicBuyField::~ClassicBuyField() { destroy(); }

// Puts the title 40 below the page's top edge, at -240 for a height of 560. Banner and text share
// one group, which is returned so that the caller can bounce them together.
std::shared_ptr<engine::Group> ClassicBuyField::header(engine::Group& parent, const std::string& key) {
    auto group = kit::_newGrp();
    parent.insert(group);
    group->setY(-height_ / 2 + 40);
    if (member_.bannerHeader) kit::_newImg(group, themeImage("headline_banner_layer"));
    const auto* calendar = calendarOf();
    kit::TextOption option{.text = text(key), .size = 26};
    if (calendar) option.font = calendar->getThemeFont();
    // Dark text with a light shadow on the banner, light text with a dark shadow straight on the
    // page.
    option.color = kit::ColorSpec(member_.bannerHeader ? "4b2e00" : "FFFFFF");
    option.shadowColor = member_.bannerHeader ? "ffffff" : "000000";
    option.maxWidth = width_ - 60;
    kit::Utils::createTextOption(group.get(), option);
    return group;
}

// Raised to make room for the question; a theme without one keeps the
// door in the middle, clear of its banner header.
double ClassicBuyField::doorY() const { return member_.question ? kDoorY : 0; }

// Ring, door, header and question go into buyStage_, so showRewardUI can take them away in one
// step. The two buttons are put into the page's view instead and need their own clean-up there.
// The ring is inserted before the door so that it stays behind it.
void ClassicBuyField::showBuyUI() {
    play(member_.openSound);
    buyStage_ = kit::_newGrp(view());
    if (member_.ring > 0) {
        ring_ = std::make_shared<ParticleEffects>(tweenGroup());
        buyStage_->insert(ring_->view());
        // Around the door where it stands, drawn small enough to stay
        // between the header and the question.
        ring_->view()->setPosition(0, doorY());
        ring_->view()->setScale(kRingScale, kRingScale);
        ring_->spawnRing(member_.ring, 0, -8, {themeImage("spark1"), themeImage("spark2")}, "bloom", 0.8);
        ring_->startAnimations();
    }
    if (auto make = calendarModules().find<DoorContent::Make>("calendar.fields.ContentClass")) {
        DoorContent::Setup setup;
        setup.kind = DoorContent::Kind::Open;
        setup.record = FieldConfig::from(params());
        setup.parentTween = tweenGroup();
        const auto* calendar = calendarOf();
        setup.doorCount = calendar ? calendar->getFields().size() : 0;
        // The page adds its own tap listener to the door below, which takes the place of the
        // door's touch handling.
        setup.touchDisabled = true;
        setup.showNumber = member_.doorNumberAndPrice;
        door_ = make(std::move(setup));
    }
    // Empty when no module is registered and also when the module returned nothing. The purchase
    // still works without a door: the yes button remains, and beginOpening then goes straight to
    // the reward.
    if (door_) {
        buyStage_->insert(door_->view());
        door_->view()->setY(doorY());
        door_->view()->setScale(kDoorScale, kDoorScale);
        door_->activate();
        door_->view()->setName("buyfield.door");
        door_->view()->setHitTestable(true);
        // A tap on the door says yes. The page is still being made here, so
        // it has no weak self yet: the door, like the yes button, is the
        // page's own view and goes with it.
        door_->view()->addTapListener([this](const engine::TapEvent&) {
            onYes();
            return true;
        });
    } else {
        engine::log::warn("dbc: no door view is registered for the door purchase");
    }
    auto head = header(*buyStage_, "open_door");
    if (member_.question) {
        kit::TextParams params{{"amount", kit::Utils::formatNumber(cost_)}};
        // Only a theme whose question names the city passes this parameter; its value is the
        // door's own title.
        if (member_.questionCity) {
            params.emplace_back("city", engine::json::getShownString(this->params(), "title", "", "dbc door"));
        }
        kit::TextOption question{.text = text("open_door_question", params), .size = 18};
        if (const auto* calendar = calendarOf()) question.font = calendar->getThemeFont();
        question.y = height_ / 2 - 95;
        question.maxAreaWidth = width_ - 80;
        kit::Utils::createTextOption(buyStage_.get(), question)->group()->setName("buyfield.question");
    }
    // The question stands 45 above this row. On a page 560 high the buttons are at 230 and the
    // question at 185.
    const double buttonsY = height_ / 2 - 50;
    no_ = themed("components.theme.AlternativeButtonClass", tweenGroup(), view().get(), text("no_message"),
                 [this] { backToCalendar(false); });
    no_->view()->setName("buyfield.no");
    no_->view()->setPosition(-kButtonsApart, buttonsY);
    yes_ = themed("components.theme.ConfirmButtonClass", tweenGroup(), view().get(), text("yes_message"),
                  [this] { onYes(); });
    yes_->view()->setName("buyfield.yes");
    yes_->view()->setPosition(kButtonsApart, buttonsY);
    kit::Anim::bounce(head, kPop);
    kit::Anim::bounce(yes_->view(), kPop);
    kit::Anim::bounce(no_->view(), kPop);
}

// The two texts trade places by theme: with its own info layer the call to play is the title and
// the shortage the line below, otherwise the reverse. If the layer's module is not registered, a
// warning is logged and the page stays as it is.
void ClassicBuyField::showNotEnough() {
    play(member_.notEnoughSound);
    const char* module = member_.ownInfoLayer ? "components.theme.InfoLayerClass" : "components.InfoLayerClass";
    auto make = calendarModules().find<modules::LayerMake>(module);
    if (!make) return engine::log::warn("dbc: no info layer is registered for the door purchase");
    LayerContent content;
    content.title = text(member_.ownInfoLayer ? "play_slots_and_win" : "not_enought_stars");
    content.subTitle = text(member_.ownInfoLayer ? "not_enought_stars" : "play_slots_and_win");
    content.confirmText = text("understood");
    content.darkener = true;
    content.onConfirm = [this] {
        // Holds the page until this handler returns, since closing the overlay may give up the
        // last other reference to it.
        auto self = shared_from_this();
        if (auto owner = host()) owner->closeOverlay();
    };
    layer_ = make(tweenGroup(), std::move(content));
    // At the screen's centre, so that its darkener covers the whole screen
    // even though the page stands lower.
    if (layer_) insertLayer();
}

// Locks the page, sends the buttons away and opens the door; the reward stage follows from the
// door's callback. The buttons are blocked at once because they stay in place, fading, for another
// 300 ms. They are not destroyed until showRewardUI runs.
void ClassicBuyField::beginOpening(const json& reward) {
    play(member_.goAheadSound);
    // The opening takes no more taps, and no way back until the reward shows.
    busy_ = true;
    for (const auto& button : {yes_, no_}) {
        if (!button) continue;
        if (button->touch()) button->touch()->block();
        tweenGroup()->to(button->view(),
                         {.y = button->view()->y() + kButtonsDrop, .alpha = 0.0, .timeMs = kButtonsMs});
    }
    // With no door there is no animation to wait for.
    if (!door_) return showRewardUI(reward);
    // The door's callback must not keep the page alive, so it holds a weak pointer. A page that is
    // still referenced may have ended meanwhile, hence the second check on ended_. The reward is
    // copied because the callback can run after this call's reference is gone.
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    door_->open([weak, reward] {
        auto self = std::static_pointer_cast<ClassicBuyField>(weak.lock());
        if (self && !self->ended_) self->showRewardUI(reward);
    });
}

// Swaps the first stage for the reward. A second call, or one after the page has ended, does
// nothing, so the reward stage is built at most once. Clearing busy_ ends the lock that
// beginOpening set.
void ClassicBuyField::showRewardUI(const json& reward) {
    if (stage_ == Stage::Reward || ended_) return;
    stage_ = Stage::Reward;
    busy_ = false;
    rewardRecord_ = dbc::shownReward(reward);
    if (door_) door_->destroy();
    door_.reset();
    // These views lie outside buyStage_, so removing the stage below would leave them on the page.
    for (auto* button : {&yes_, &no_}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    if (buyStage_) buyStage_->removeSelf();
    buyStage_.reset();

    rewardStage_ = kit::_newGrp(view());
    auto head = header(*rewardStage_, "your_reward");
    play(member_.rewardSound);
    shown_ = makeClassicReward(tweenGroup(), member_.look, rewardRecord_, false, width_ - 80);
    rewardStage_->insert(shown_.view);
    shown_.view->setY(member_.rewardY);
    // A tap on the reward collects it as the button does.
    auto picture = kit::Interface::createTouchButton(rewardStage_.get(), shown_.view, [this] { onCollect(); });
    picture.view->setName("buyfield.reward");
    pictureTouch_ = picture.button;
    collect_ = themed("components.theme.ConfirmButtonClass", tweenGroup(), rewardStage_.get(), text("collect"),
                      [this] { onCollect(); });
    collect_->view()->setName("buyfield.collect");
    // Reckoned up from the page's foot: for a height of 560 the default 50 gives 230, and the 28
    // of "xmas18" gives 252.
    collect_->view()->setY(height_ / 2 - member_.collectFromFoot);
    kit::Anim::bounce(head, kPop);
    kit::Anim::bounce(collect_->view(), kPop);
    kit::Anim::bounce(view(), 0.8);
    if (member_.drops) startStarBursts();
}

// Spreads ten bursts of six drops, 60 pictures in all, over the time from 100 to 600 ms. Each
// burst starts in the middle of the page's width at a random height. The ended_ check stops a
// timer that fires after the page is over.
void ClassicBuyField::startStarBursts() {
    for (int i = 0; i < kDropBursts; ++i) {
        starTimers_.push_back(tweenGroup()->timer(kit::_random(100, 600), [this] {
            if (!ended_) throwDrops(0, static_cast<double>(kit::_random(-100, 100)));
        }));
    }
}

// Throws one burst from the given point and moves it with a single repeating timer. Each drop
// keeps its own speed, clock and clock step, so drops of one burst drift apart.
void ClassicBuyField::throwDrops(double x0, double y0) {
    struct Drop {
        // The pictures are owned by stars_; the weak pointer lets a removed one disappear while
        // the timer still runs.
        std::weak_ptr<engine::DisplayObject> image;
        double vx = 0, vy = 0, step = 0, time = 0.1;
    };
    // Shared because the timer outlives this call and has to find the changed speeds and clocks
    // again at its next step.
    auto drops = std::make_shared<std::vector<Drop>>();
    for (int i = 0; i < kDropsPerBurst; ++i) {
        auto image = kit::_newImg(view(), themeImage("tropfen1"));
        // Gives a size between 0.75 and 1 of the picture.
        const double scale = static_cast<double>(kit::_random(15, 20)) / 20;
        image->setScale(scale, scale);
        image->setRotation(static_cast<double>(kit::_random(0, 360)));
        image->setPosition(x0, y0);
        const double speed = static_cast<double>(kit::_random(50, 200));
        const double angle = static_cast<double>(kit::_random(10, 30));  // radians, as the effect always took them
        // The angles span 20 radians, a little over three full turns, so the drops leave on all
        // sides and not in a narrow cone.
        Drop drop{image, speed * std::cos(angle), speed * std::sin(angle),
                  static_cast<double>(kit::_random(2, 4)) / 100};
        drops->push_back(drop);
        stars_.push_back(std::move(image));
    }
    // Runs 300 steps of 30 ms, which is nine seconds.
    starTimers_.push_back(tweenGroup()->timer(
        kDropStepMs,
        [drops, x0, y0] {
            for (auto& drop : *drops) {
                auto image = drop.image.lock();
                if (!image) continue;
                drop.time += drop.step;
                // The downward speed grows by the drop's clock at each step, so the fall gets
                // steeper the longer it lasts. With speed 100, angle 10 and step 0.02, vx is about
                // -83.9 and vy -54.4. The first step sets the clock to 0.12 and vy to about -53.2,
                // and moves the drop about 10.1 left and 6.4 up.
                drop.vy += kGravity * drop.time;
                image->setPosition(drop.vx * drop.time + x0, drop.vy * drop.time + y0);
            }
        },
        kDropSteps));
}

// Decides by reward type what collecting does next. The looks compare differently: Halloween uses
// the lower-cased type, the other two the exact spelling, so "raffle" books a ticket under
// Halloween but only goes back under Summer. A type that no case names goes back to the doors, as
// does a reward that is no object or has no string type.
BuyFieldOverlay::CollectAction ClassicBuyField::collectAction(const json& reward) const {
    const auto typeIt = reward.is_object() ? reward.find("type") : reward.end();
    const std::string type =
        reward.is_object() && typeIt != reward.end() && typeIt->is_string() ? typeIt->get<std::string>() : "";
    switch (member_.look) {
        case RewardLook::Halloween: {
            const std::string lower = rewardTypeLower(reward);
            if (lower == "raffle" || lower == "raffleticket") return CollectAction::BookTicket;
            if (lower == "matchthree" || lower == "matchthreechips" || lower == "matchthreeprize") {
                return CollectAction::CloseCalendar;
            }
            return CollectAction::Back;
        }
        case RewardLook::Summer:
            if (type == "Raffle" || type == "RaffleTicket") return CollectAction::BookTicket;
            if (isMatchThreeType(type) || type == "TreasureCards") return CollectAction::CloseCalendar;
            return CollectAction::Back;
        case RewardLook::Xmas:
            if (type == "Raffle") return CollectAction::TicketSheet;
            // The three looks part ways on this reward: Halloween and Summer use CloseCalendar for
            // it, Xmas the variant without a heartbeat.
            if (type == "MatchThree") return CollectAction::CloseWithoutHeartbeat;
            // The heartbeat brings the cards; the doors come back after it.
            if (type == "TreasureCards") return CollectAction::HeartbeatThenBack;
            return CollectAction::Back;
    }
    // Reached only if the look holds none of the three values, since each case returns by itself.
    return CollectAction::Back;
}

// The purchased mark is either true or absent, never false. For day 5 a purchase gives fieldId 5
// with purchased true; under "xmas18", or after a no, it is fieldId 5 alone.
json ClassicBuyField::backParams(bool purchased) const {
    json params = {{"fieldId", day_}};
    if (purchased && member_.backPurchased) params["purchased"] = true;
    return params;
}

// Ends the door and the ring, which only this class knows, before the base class takes down the
// page they stand on. Either may be empty: a theme can have no ring, and the door is gone once the
// reward shows.
void ClassicBuyField::destroy() {
    if (ended_) return;
    if (door_) door_->destroy();
    if (ring_) ring_->destroy();
    BuyFieldOverlay::destroy();
}

// The page must be owned by a shared pointer, because beginOpening and showNotEnough ask it for
// weak and shared pointers to itself.
std::shared_ptr<CalendarSubView> makeClassicBuyField(std::weak_ptr<CalendarHost> main, const json& params) {
    return CalendarSubView::make<ClassicBuyField>(std::move(main), params);
}

}  // namespace dbc
