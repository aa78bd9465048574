#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/buyField/BuyFieldOverlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/spineManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/PlusReward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/ui/components/RewardIcon.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
namespace jr = engine::json;

namespace dbc {

namespace {

constexpr double kPopStrength = 1.5;
constexpr double kButtonsApart = 80;
constexpr double kQuestionBandAlpha = 0.88;
constexpr double kButtonsSlide = 60;
constexpr std::int64_t kButtonsFadeMs = 300;
constexpr double kRewardStageX = -55;
constexpr double kHillsRaise = 10;
// The corner star sits in the popup's lower left corner, its middle this far
// in from the left and the bottom edge: the whole star stays inside the
// frame and below the scene's window (which ends 45 above the bottom edge),
// below the headings (the reward's stands over the left column when a Plus
// box shares the popup) and left of the buttons at the foot.
constexpr double kDecoInsetX = 34, kDecoInsetY = 23;
// The scene is the popup's mask window (400 x 200 around the middle). The
// grass ends at its foot, so no sky shows below it; the door stands on the
// grass, small enough that its top stays under the title.
constexpr double kSceneGrassY = 55;
constexpr double kSceneDoorScale = 0.18;
constexpr double kSceneDoorRootY = 45;
// With a Plus box the popup holds two columns: the reward on the left, the
// Plus box inside the right border, so that its ribbon and button stay on
// the popup.
constexpr double kRewardColumnX = -95;
constexpr double kPlusBoxInset = 95;
// The reward stage slides left to make room for the Plus box, but never onto
// the side menu, which stays visible and clear beside every calendar page.
constexpr double kMenuGap = 6;
constexpr double kPlusPictureScale = 0.3;
constexpr double kMysteryBoxScale = 1.4;
// The lock lies over the small Plus picture's lower right, shrunk so that
// the picture it locks still shows above and beside it.
constexpr double kPlusLockScale = 0.45;
constexpr double kPlusLockX = 9, kPlusLockY = 8;
// Collect and the Plus button share one row near the popup's foot, below the
// Plus box's reward lines.
constexpr double kButtonRowAboveFoot = 30;
constexpr std::int64_t kRayQuarterMs = 2000;
constexpr double kGravity = 9.8;

std::string font() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getThemeFont() : "Lato-Black";
}

std::shared_ptr<kit::TextObject> outlined(engine::Group& parent, const std::string& text, double size, double y) {
    kit::TextOption option;
    option.text = text;
    option.font = font();
    option.size = size;
    option.y = y;
    option.maxWidth = 420;
    auto made = kit::Utils::createBorderTextOption(option, "FFFFFF", "000000", 1, 1);
    parent.insert(made->group());
    return made;
}

bool startsMatchThree(const std::string& slug) {
    return slug == "matchthree" || slug == "matchthreechips" || slug == "matchthreeprize";
}

}  // namespace

BuyFieldOverlay::BuyFieldOverlay(std::weak_ptr<CalendarHost> main, const json& params)
    : CalendarSubView(std::move(main), params) {
    day_ = jr::wholeNumber(jr::getNumber(this->params(), "day", 0, "dbc"), 0, jr::range::kIndex, "dbc:day");
    cost_ = jsonvalues::toNumber(jr::field(this->params(), "prize")).value_or(0);
    hasTicketInside_ = jr::getBool(this->params(), "hasTicketInside", false, "dbc");
    background_ = kit::_newImg(view(), themeImage("popup/bg_big"));
    if (auto make = calendarModules().find<modules::LayerDecoMake>("components.theme.LayerDeco")) {
        if (auto deco = make(tweenGroup(), 0.9)) {
            view()->insert(deco);
            deco->setPosition(-background_->width() / 2 + kDecoInsetX, background_->height() / 2 - kDecoInsetY);
        }
    }
    // Leaving through the corner never books anything, bought or not.
    showCloseButton([this] { backToCalendar(false); });
    showBuyUI();
}

BuyFieldOverlay::BuyFieldOverlay(std::weak_ptr<CalendarHost> main, const json& params, OwnLayout)
    : CalendarSubView(std::move(main), params) {
    day_ = jr::wholeNumber(jr::getNumber(this->params(), "day", 0, "dbc"), 0, jr::range::kIndex, "dbc:day");
    cost_ = jsonvalues::toNumber(jr::field(this->params(), "prize")).value_or(0);
    hasTicketInside_ = jr::getBool(this->params(), "hasTicketInside", false, "dbc");
}

BuyFieldOverlay::~BuyFieldOverlay() { destroy(); }

DoorScene makeSpringDoorScene(const std::shared_ptr<engine::Group>& scene, std::int64_t day) {
    DoorScene made;
    kit::_newImg(scene, themeImage("background/main_bg"));
    auto hills = kit::_newImg(scene, themeImage("background/main_hills_1"));
    hills->setScale(0.6, 0.6);
    // Raised so their foot ends behind the grass, not as a strip below it.
    hills->setY(-kHillsRaise);
    made.skeletonFile = "day" + std::to_string((day + 1) % 3) + ".json";
    made.spine = kit::Anim::newSpine(scene.get(), {.atlasFile = "mask1.atlas",
                                                   .jsonFile = made.skeletonFile,
                                                   .path = themeFolder() + "/animations/",
                                                   .scale = kSceneDoorScale,
                                                   .y = kSceneDoorRootY,
                                                   .animation = "animation",
                                                   .loops = true});
    kit::_newImg(scene, themeImage("background/main_grass"))->setY(kSceneGrassY);
    return made;
}

void BuyFieldOverlay::showBuyUI() {
    auto* calendar = runningCalendar();
    if (calendar) calendar->playSound("announcement");
    const double height = 2 * kPopupHalfHeight;
    buyStage_ = kit::_newGrp(view());

    auto scene = kit::_newGrp(buyStage_);
    if (assetManager.exists()) {
        if (const auto mask = assetManager->getAssetMask(themeImage("popup/alpha_bg_big"))) mask->applyTo(*scene);
    }
    if (const auto make = calendarModules().find<DoorSceneMake>("overlays.buyField.DoorScene")) {
        auto made = make(scene, day_);
        spine_ = std::move(made.spine);
        skeletonFile_ = std::move(made.skeletonFile);
    }

    // The title stands in the popup's frame above the door scene, the
    // question on the meadow below the door's foot, the buttons under it.
    auto title = outlined(*buyStage_, calendarText("open_door_title"), 26, -height / 2 + 24);
    kit::TextOption question;
    question.text = calendar ? calendar->getLocaText("open_door_question", {{"amount", kit::Utils::formatNumber(cost_)}})
                             : "open_door_question";
    question.font = font();
    question.size = 18;
    question.y = height / 2 - 78;
    question.maxAreaWidth = 420;
    const std::string glow = calendar ? calendar->edition().theme.glow() : "#ac21bc";
    auto questionText = kit::Utils::createGlowTextOption(question, "FFFFFF", glow);
    // The question stands on the meadow of the door scene: a dusky band
    // behind it keeps the flowers from running through its letters. As wide
    // as its line (a wrapped text measures its wrap width).
    if (const auto& field = questionText->field()) {
        const auto& measured = field->measure();
        double line = 0;
        for (const double advance : measured.advances) line += advance;
        const double width = std::min(line, measured.width) * field->xScale() + 36;
        const double height = measured.height * field->yScale() + 10;
        auto band = engine::RoundedRect::create(buyStage_.get(), 0, question.y, width, height, height / 2);
        band->setFillColor(0, 0, 0, kQuestionBandAlpha);
    }
    buyStage_->insert(questionText->group());

    const double buttonsY = height / 2 - 36;
    ButtonLook yesLook;
    yesLook.size = 20;
    yesLook.textOffsetX = 14;
    yes_ = editionConfirmButton(tweenGroup(), view().get(), kit::fillPlaceholders("{cost}", {{"cost", cost_}}),
                             [this] { onYes(); }, yesLook);
    kit::_newImg(yes_->view(), themeImage("ico_currency"))->setX(-24);
    yes_->view()->setName("buyfield.yes");
    yes_->view()->setPosition(kButtonsApart, buttonsY);
    no_ = makeAlternativeButton(tweenGroup(), view().get(), calendarText("no_message"),
                                [this] { backToCalendar(false); });
    no_->view()->setName("buyfield.no");
    no_->view()->setPosition(-kButtonsApart, buttonsY);
    for (const auto& popped : {title->group(), yes_->view(), no_->view()}) kit::Anim::bounce(popped, kPopStrength);
}

void BuyFieldOverlay::onYes() {
    auto* calendar = runningCalendar();
    // One purchase at a time: a second tap while it runs would open the door twice.
    if (stage_ != Stage::Buy || busy_ || (layer_ && !layer_->destroyed()) || !calendar) return;
    if (cost_ > calendar->getStarCount()) return showNotEnough();
    if (hasTicketInside_) return beginOpening({{"type", "Raffle"}, {"amount", 1}});
    busy_ = true;
    if (inventoryManager.exists()) {
        inventoryManager->pauseAutoStart();
        pausedStart_ = true;
    }
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    calendar->buyField(day_, [weak](const json& reward, const std::string& message) {
        auto self = std::static_pointer_cast<BuyFieldOverlay>(weak.lock());
        if (!self || self->ended_) return;
        self->busy_ = false;
        // Refused or failed: the server's word, and the buy stage stays for
        // another try on the state the refusal re-synced.
        if (reward.is_object()) return self->beginOpening(reward);
        if (self->resumeOnRefusal_ && self->pausedStart_) self->resumeAutoStart();
        self->showMessage(message);
    });
}

void BuyFieldOverlay::showNotEnough() {
    auto make = calendarModules().find<modules::LayerMake>("components.theme.InfoLayerClass");
    if (!make) return engine::log::warn("dbc: no info layer is registered for the door purchase");
    LayerContent content;
    content.title = calendarText("not_enough_stars_title");
    content.subTitle = calendarText("not_enough_stars");
    content.confirmText = calendarText("understood");
    content.darkener = true;
    content.extraImage = LayerImage{"not_enough_stars", 0, 35};
    // Back to the doors: the host closes this view.
    content.onConfirm = [this] {
        auto self = shared_from_this();
        if (auto owner = host()) owner->closeOverlay();
    };
    layer_ = make(tweenGroup(), std::move(content));
    if (layer_) insertLayer();
}

// The page stands right of the calendar's menu: the layer and its darkener
// are centred on the screen, so the darkener covers the menu too.
void BuyFieldOverlay::insertLayer() {
    layer_->coverPage(*view());
    const auto centre = view()->contentToLocal({kit::_screenCenterX(), kit::_screenCenterY()});
    layer_->view()->setPosition(centre.x, centre.y);
}

void BuyFieldOverlay::showMessage(const std::string& text) {
    if (text.empty()) return;
    auto make = calendarModules().find<modules::LayerMake>("components.theme.InfoLayerClass");
    if (!make) return engine::log::warn("dbc: no info layer is registered for the booking's message");
    LayerContent content;
    // Headed as the app heads every message the server sends back.
    content.title = kit::S_("connection.server_error");
    content.subTitle = text;
    content.confirmText = calendarText("understood");
    content.darkener = true;
    layer_ = make(tweenGroup(), std::move(content));
    if (layer_) insertLayer();
}

json BuyFieldOverlay::backParams(bool purchased) const {
    json params = {{"fieldId", day_}};
    if (purchased) params["purchased"] = true;
    return params;
}

void BuyFieldOverlay::backToCalendar(bool purchased) {
    // A purchase on its way is seen through: leaving now would buy the door unseen.
    if (busy_) return;
    auto self = shared_from_this();
    auto owner = host();
    if (!owner) return;
    owner->showOverlay("calendar", backParams(purchased));
}

void BuyFieldOverlay::showRewardUI(const json& reward) {
    stage_ = Stage::Reward;
    rewardRecord_ = shownReward(reward);
    const double height = 2 * kPopupHalfHeight;
    // Yes and No leave downwards and take no more taps.
    for (const auto& button : {yes_, no_}) {
        if (!button) continue;
        if (button->touch()) button->touch()->block();
        tweenGroup()->to(button->view(),
                         {.y = button->view()->y() + kButtonsSlide, .alpha = 0.0, .timeMs = kButtonsFadeMs});
    }
    if (spine_) spine_->destroy();
    spine_.reset();
    if (buyStage_) buyStage_->removeSelf();
    buyStage_.reset();

    rewardStage_ = kit::_newGrp(view());
    const auto* calendar = runningCalendar();
    const FieldConfig* door = calendar ? calendar->getFieldByDay(day_) : nullptr;
    const double columnX = door && door->plusReward ? kRewardColumnX : 0;
    auto heading = outlined(*rewardStage_, calendarText("your_reward"), 26, -height / 2 + 45);
    heading->group()->setX(columnX);
    reward_ = makeRewardShow(tweenGroup(), rewardRecord_);
    reward_.view->setPosition(columnX, 10);
    // A tap on the reward collects it as the button does.
    auto picture = kit::Interface::createTouchButton(rewardStage_.get(), reward_.view, [this] { onCollect(); });
    picture.view->setName("buyfield.reward");
    pictureTouch_ = picture.button;
    collect_ = editionConfirmButton(tweenGroup(), rewardStage_.get(), calendarText("collect"), [this] { onCollect(); });
    collect_->view()->setName("buyfield.collect");
    collect_->view()->setPosition(columnX, height / 2 - kButtonRowAboveFoot);
    kit::Anim::bounce(heading->group(), 1);
    kit::Anim::bounce(collect_->view(), 1, 200);
    buildPlusBox();
    tweenGroup()->to(view(), {.x = rewardStageX(), .timeMs = kButtonsFadeMs});
    startStarBursts();
}

double BuyFieldOverlay::rewardStageX() const {
    const auto owner = host();
    const auto* parent = view()->parent();
    if (!owner || !parent) return kRewardStageX;
    // The popup with its corner star, before the stage's stars fly out.
    engine::Bounds shown = background_ ? background_->contentBounds() : engine::Bounds::empty();
    for (const auto& part : view()->children()) {
        if (part != rewardStage_) shown.include(part->contentBounds());
    }
    if (shown.isEmpty()) return kRewardStageX;
    const double left = parent->contentToLocal({shown.xMin, shown.yMin}).x;
    const double clearOfMenu = view()->x() - (left - (owner->menuRight() + kMenuGap));
    return std::max(kRewardStageX, clearOfMenu);
}

void BuyFieldOverlay::buildPlusBox() {
    const auto* calendar = runningCalendar();
    const FieldConfig* door = calendar ? calendar->getFieldByDay(day_) : nullptr;
    if (!door || !door->plusReward) return;
    const bool withPlus = calendar->hasPlus();
    plus_.view = kit::_newGrp(rewardStage_);
    const double halfWidth = background_ && background_->width() > 0 ? background_->width() / 2 : kPopupHalfWidth;
    plus_.view->setPosition(halfWidth - kPlusBoxInset, 0);
    plus_.ray = kit::_newImg(plus_.view, themeImage("calendar/buy_layer/plus_ray"));
    // The ray's quarter turn repeats seamlessly.
    tweenGroup()->to(plus_.ray, {.rotation = 90.0, .timeMs = kRayQuarterMs, .iterations = -1});
    if (withPlus && door->plusReward->state == FieldStates::PURCHASED) {
        plus_.star = kit::_newImg(plus_.view, themeImage("plus_feature/reward_star"));
        plus_.checkmark = kit::_newImg(plus_.view, themeImage("checkmark"));
        plus_.checkmark->setPosition(30, -30);
    } else {
        plus_.ribbon = kit::_newImg(plus_.view, themeImage("calendar/buy_layer/plus_ribbon"));
        plus_.ribbon->setY(-70);
        // Within the band, short of its notched ends.
        auto label = kit::Utils::createTextOption(
            plus_.view.get(), kit::TextOption{.text = calendarText("plus_not_active"), .size = 12, .font = font(),
                                              .maxWidth = plus_.ribbon->width() * 0.78});
        label->group()->setY(-70);
    }
    const json plusReward = shownReward(*door->plusReward->reward);
    plus_.picturePath = plusRewardPicture(plusReward);
    plus_.picture = kit::_newImg(plus_.view, plus_.picturePath);
    const double scale = (isMysteryBox(plusReward) ? kMysteryBoxScale : 1) * kPlusPictureScale;
    plus_.picture->setScale(scale, scale);
    const auto texts = uiRewardIcon::newRewardIcon(plusReward, true);
    double y = 50;
    for (const auto& [text, size] : {std::pair{texts.title, 11.0}, std::pair{shownAmount(texts.subtitle), 12.0}}) {
        kit::Utils::createTextOption(plus_.view.get(),
                                     kit::TextOption{.text = text, .size = size, .font = font(), .y = y});
        y += 16;
    }
    if (!withPlus) {
        plus_.picture->setAlpha(0.8);
        plus_.lock = kit::_newImg(plus_.view, themeImage("plus_feature/lock"));
        plus_.lock->setScale(kPlusLockScale, kPlusLockScale);
        plus_.lock->setPosition(kPlusLockX, kPlusLockY);
    }
    plus_.getButton = editionConfirmButton(tweenGroup(), plus_.view.get(), calendarText("plus_get_button"), [this] {
        auto self = shared_from_this();
        if (auto owner = host()) owner->showOverlay("buyplusfeature", json::object());
    });
    plus_.getButton->view()->setName("buyfield.plus.get");
    plus_.getButton->view()->setY(kPopupHalfHeight - kButtonRowAboveFoot);
    kit::Anim::bounce(plus_.view, 1, 100);
}

void BuyFieldOverlay::startStarBursts() {
    for (int i = 0; i < kStarBursts; ++i) {
        starTimers_.push_back(tweenGroup()->timer(kit::_random(100, 600), [this] { burst(); }));
    }
}

void BuyFieldOverlay::burst() {
    struct Flight {
        std::weak_ptr<engine::DisplayObject> star;
        double vx = 0, vy = 0;
    };
    auto flights = std::make_shared<std::vector<Flight>>();
    const double y0 = static_cast<double>(kit::_random(-100, 100));
    // The stars fly in a layer of their own beside the popup's view, which
    // swallows touches: a star passing over the calendar's menu must not
    // take the finger from it.
    if (!starLayer_ && view()->parent()) {
        starLayer_ = engine::Group::create(view()->parent());
        starLayer_->setPosition(view()->x(), view()->y());
        starLayer_->setScale(view()->xScale(), view()->yScale());
    }
    engine::Group* layer = starLayer_ ? starLayer_.get() : view().get();
    for (int i = 0; i < kStarsPerBurst; ++i) {
        auto star = kit::_newImg(layer, themeImage("star_small"));
        const double size = 0.75 + 0.25 * kit::_random();
        star->setScale(size, size);
        star->setRotation(static_cast<double>(kit::_random(0, 359)));
        star->setPosition(0, y0);
        const double speed = static_cast<double>(kit::_random(50, 200));
        const double angle = kit::_random() * 2 * std::numbers::pi;
        flights->push_back({star, speed * std::cos(angle), speed * std::sin(angle)});
        stars_.push_back(std::move(star));
    }
    auto step = std::make_shared<int>(0);
    starTimers_.push_back(tweenGroup()->timer(
        kStarStepMs,
        [flights, step, y0] {
            const double t = ++*step * kStarStepMs / 1000.0;
            for (const auto& flight : *flights) {
                auto star = flight.star.lock();
                if (!star) continue;
                // Falling faster the longer it flies.
                star->setPosition(flight.vx * t, y0 + flight.vy * t + kGravity * t * t / 2);
                if (*step >= kStarSteps) star->removeSelf();
            }
        },
        kStarSteps));
}

BuyFieldOverlay::CollectAction BuyFieldOverlay::collectAction(const json& reward) const {
    const std::string slug = rewardTypeLower(reward);
    if (slug == "raffle" || slug == "raffleticket") return CollectAction::BookTicket;
    if (startsMatchThree(slug)) return CollectAction::CloseCalendar;
    return CollectAction::Back;
}

void BuyFieldOverlay::onCollect() {
    auto* calendar = runningCalendar();
    // A ticket booking under way takes no second tap: it would book twice.
    if (stage_ != Stage::Reward || busy_ || (layer_ && !layer_->destroyed()) || !calendar) return;
    auto self = shared_from_this();
    const auto action = collectAction(rewardRecord_);
    resumeAutoStart();
    switch (action) {
        case CollectAction::BookTicket: {
            busy_ = true;
            std::weak_ptr<CalendarSubView> weak = self;
            calendar->bookNewRaffle("calendar", day_, std::nullopt, json::array(),
                                    [weak](const json& result, const std::string& message) {
                                        auto view = std::static_pointer_cast<BuyFieldOverlay>(weak.lock());
                                        if (!view || view->ended_) return;
                                        view->busy_ = false;
                                        // Not booked: the ticket stays to be collected again.
                                        if (result == json(false)) return view->showMessage(message);
                                        view->backToCalendar(true);
                                    });
            return;
        }
        case CollectAction::CloseCalendar:
            return closeCalendarWithHeartbeat(host());
        case CollectAction::CloseWithoutHeartbeat: {
            // Only the calendar itself is closed, never another screen on top.
            const auto open = host();
            if (open && uiManager.exists() &&
                dynamic_cast<CalendarHost*>(uiManager->getCurrentOverlay().get()) == open.get()) {
                uiManager->hideOverlay();
            }
            return;
        }
        case CollectAction::HeartbeatThenBack:
            if (connectionManager.exists()) connectionManager->makeHeartbeat();
            return backToCalendar(true);
        case CollectAction::TicketSheet:
            if (auto owner = host()) owner->showOverlay("newrafflesheet", json{{"fieldId", day_}});
            return;
        case CollectAction::Back:
            return backToCalendar(true);
    }
}

void BuyFieldOverlay::resumeAutoStart() {
    if (inventoryManager.exists()) inventoryManager->resumeAutoStart();
    pausedStart_ = false;
}

void BuyFieldOverlay::destroy() {
    if (ended_) return;
    ended_ = true;
    for (const auto& timer : starTimers_) tweenGroup()->stopTimer(timer);
    starTimers_.clear();
    for (const auto& star : stars_) star->removeSelf();
    stars_.clear();
    if (starLayer_) starLayer_->removeSelf();
    starLayer_.reset();
    if (spine_) spine_->destroy();
    for (const auto& button : {yes_, no_, collect_, plus_.getButton}) {
        if (button) button->destroy();
    }
    if (pictureTouch_) pictureTouch_->destroy();
    if (layer_) layer_->destroy();
    CalendarSubView::destroy();
    if (pausedStart_) resumeAutoStart();
}

std::shared_ptr<CalendarSubView> makeBuyFieldOverlay(std::weak_ptr<CalendarHost> main, const json& params) {
    return CalendarSubView::make<BuyFieldOverlay>(std::move(main), params);
}

}  // namespace dbc
