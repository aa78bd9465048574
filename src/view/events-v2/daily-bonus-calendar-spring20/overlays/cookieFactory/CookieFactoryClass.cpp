/*
 * Draws a page of two panels: a baker with its hourly rate, progress bar and countdown on the
 * left, and a box with its fill count and buttons on the right. The constructor builds both, and a
 * timer then drives tick, which compares the calendar's amount with amount_ and refreshes the
 * moving parts. Pictures, skeletons and animation rules come from look_, so an edition can change
 * them without a subclass. The page is also the host of an exchange view, hiding what surrounds it
 * until closeOverlay brings it back. Late callbacks check destroyed_, which destroy sets before it
 * takes anything down.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryClass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/spineManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/CalendarText.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/SlidingTiles.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/StarWalletClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryUpgradeOverlay.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/jokerToElixir/JokerToElixirOverlay.h"
#include "src/view/premiumshop/manager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// The page below the calendar's wallets and corner buttons: its two halves
// at these places of a page drawn a little smaller than its pictures and
// lowered, so the headings clear the top row and the collect button the
// bottom edge.
constexpr double kLeftX = -158, kRightX = 136, kHeaderX = -53;
constexpr double kPageScale = 0.85, kPageY = 25;
constexpr std::int64_t kBarMs = 400;
// The three top buttons sit at x -64, 0 and 64 of their panel.
constexpr double kTopRowStep = 64, kTopRowY = -110, kTopRowScale = 0.75;
constexpr double kPillEnds = 22;
constexpr double kWalletScale = 0.6, kWalletY = -22;
constexpr double kLinesPlateY = 87;  // midway between the first line's top and the countdown's foot

std::shared_ptr<kit::TextObject> label(engine::Group& parent, const std::string& value, double size, double x,
                                       double y, bool bold = false) {
    // White on a pale sky and white clouds: a dark shadow keeps every label readable.
    kit::TextOption option{.text = value, .size = size, .shadowColor = std::string("1b3550")};
    // Without bold the font stays at the option's default. Callers keep the returned text only
    // when they have to change it later.
    if (bold) option.font = FontManager().bold();
    option.x = x;
    option.y = y;
    return kit::Utils::createTextOption(&parent, option);
}

// A touch button of a picture and an optional label.
std::shared_ptr<engine::Group> button(engine::Group& parent, const std::string& picture, const std::string& caption,
                                      double x, double y, std::function<void()> onTap,
                                      std::shared_ptr<kit::TextObject>* captionOut = nullptr) {
    auto content = kit::_newGrp();
    kit::_newImg(content, themeImage(picture));
    // With an empty caption no text is made and captionOut is left untouched, so a caller must not
    // expect it to be set.
    if (!caption.empty()) {
        auto text = label(*content, caption, 12, 0, 0, true);
        // Clear of the pill's half-round ends.
        text->setMaxSize(content->width() - kPillEnds, std::nullopt);
        if (captionOut) *captionOut = text;
    }
    auto made = kit::Interface::createTouchButton(&parent, content, std::move(onTap));
    made.view->setPosition(x, y);
    return made.view;
}

// The grey look of a button: every picture and text in it, or none.
void setGrey(engine::DisplayObject& object, bool grey) {
    // A group gets no effect of its own: the call goes down to its children and only the leaves
    // are changed. Clearing walks the same tree, so both directions reach the same objects.
    if (auto* group = dynamic_cast<engine::Group*>(&object)) {
        for (const auto& child : group->children()) {
            if (child) setGrey(*child, grey);
        }
        return;
    }
    if (grey) {
        engine::setFillEffect(object, "grayscale");
    } else {
        engine::clearFillEffect(object);
    }
}

}  // namespace

// Not being able to receive wins over any level. Each bound belongs to its lower band: level 6
// gives "animation-1-6", level 7 "animation-7-12", and 25 or more "animation-maxlvl". Zero or a
// negative level falls into the first band.
std::string robotAnimation(bool canReceive, std::int64_t elfLevel) {
    if (!canReceive) return "sleep";
    if (elfLevel <= 6) return "animation-1-6";
    if (elfLevel <= 12) return "animation-7-12";
    if (elfLevel <= 18) return "animation-13-18";
    if (elfLevel <= 24) return "animation-19-24";
    return "animation-maxlvl";
}

// The names have to match the skeleton's animations exactly, and they are not fully regular: the
// plus upgrade ends in "upgrade2", the plain one in "upgrade".
std::string stageBoxAnimation(BoxMoment moment, bool plus) {
    switch (moment) {
        case BoxMoment::Idle: return plus ? "stage-plus_idle" : "stage-1_idle";
        case BoxMoment::AddCookie: return plus ? "stage-plus_addpokal" : "stage-1_addpokal";
        case BoxMoment::Collect: return plus ? "stage-plus_collect" : "stage-1_collect";
        case BoxMoment::Upgrade: return plus ? "stage-plus_upgrade2" : "stage-1_upgrade";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new moment is left out above.
    return {};
}

CookieFactoryOverlay::CookieFactoryOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params,
                                           CookieFactoryLook look)
    : CalendarSubView(std::move(main), params), look_(std::move(look)) {
    auto* calendar = runningCalendar();
    // Taken before the first tick, so an amount that was already there is not mistaken for a new
    // arrival and played as AddCookie.
    amount_ = calendar ? calendar->getSecondaryAmount() : 0;
    page_ = kit::_newGrp(view());
    page_->setScale(kPageScale, kPageScale);
    page_->setY(kPageY);
    for (const auto& [ground, x] : {std::pair{look_.leftPanel, kLeftX}, std::pair{look_.rightPanel, kRightX}}) {
        if (!ground.empty()) kit::_newImg(page_, themeImage(ground))->setX(x);
    }
    buildProduction();
    buildFactory();
    if (look_.header.empty()) {
        label(*page_, calendarText("robot"), 18, kLeftX, -150, true);
        label(*page_, calendarText("cookie_factory"), 18, kRightX, -150, true);
    } else {
        kit::_newImg(page_, themeImage(look_.header))->setPosition(kHeaderX, -150);
        label(*page_, calendarText("cookie_factory"), 18, kHeaderX, -150, true);
    }
    // Has to follow buildFactory, since it does nothing while upgradeButton_ is unset.
    updateUpgradeButton();
    // The listener holds a plain this, so destroy must remove it under the same tag before the
    // page goes away.
    if (calendar) calendar->addDataUpdateListener(kListenerTag, [this] { updateUpgradeButton(); });
    tweenGroup()->timer(kLoopMs, [this] { tick(); }, 0);
}

CookieFactoryOverlay::~CookieFactoryOverlay() { destroy(); }

// The plus state is asked for at every call, so a change while the page is open shows with the
// next animation. Without a running calendar the plain set is used.
std::string CookieFactoryOverlay::stageAnimation(BoxMoment moment) const {
    const auto* calendar = runningCalendar();
    return look_.boxAnimation(moment, calendar && calendar->hasPlus());
}

void CookieFactoryOverlay::buildProduction() {
    auto* calendar = runningCalendar();
    auto panel = kit::_newGrp(page_);
    panel->setX(kLeftX);
    const std::string folder = themeImage("cookiefactory/anim/");
    robot_ = kit::Anim::newSpine(panel.get(), SpineParams{.atlasFile = look_.bakerAtlas,
                                                          .jsonFile = look_.bakerJson,
                                                          .path = folder,
                                                          .scale = 0.25,
                                                          .skin = "default"});
    // level_ does not exist yet, so this call only picks the animation; the badge gets its number
    // when it is created below.
    applyRobotRule();
    if (look_.levelBadge) {
        auto badge = kit::_newGrp(panel);
        // Inside the panel's upper left rim, clear of its frame line.
        badge->setPosition(-74, -95);
        kit::_newImg(badge, themeImage("cookiefactory/elf_counter"));
        // The word is the same in every language of the page.
        label(*badge, "Elfen", 10, 0, -10, true);
        level_ = label(*badge, std::to_string(calendar ? calendar->getElfLevel() : 1), 16, 0, 8, true);
    }
    if (!look_.linesPlate.empty()) kit::_newImg(panel, themeImage(look_.linesPlate))->setY(kLinesPlateY);
    // The elf's lines stand close enough under it that the countdown keeps
    // inside the panel's bottom rim.
    label(*panel, calendarText("your_elf_is_baking"), 13, 0, 52, true);
    perHour_ = label(*panel, wholeText(calendar ? calendar->getAmountPerHour() : 0), 13, -30, 74, true);
    kit::_newImg(panel, themeImage("cookiefactory/cookie_small"))->setPosition(0, 74);
    label(*panel, calendarText("per_hour"), 12, 40, 74);
    auto bar = kit::_newGrp(panel);
    bar->setY(100);
    kit::_newImg(bar, themeImage("cookiefactory/bar_bg"));
    // The container masks the strip to a window 2 * kBarTravel wide and 16 high, so whatever has
    // not slid in yet stays unseen.
    auto clip = engine::Container::create(bar.get(), 2 * kBarTravel, 16);
    if (look_.tiledBar) {
        auto tiles = kit::_newGrp(clip);
        barTiles_ = std::make_unique<SlidingTiles>(tweenGroup(), tiles);
        strip_ = tiles;
    } else {
        strip_ = kit::_newImg(clip, themeImage("cookiefactory/bar_fill"));
    }
    // This is the place setProgress treats as empty; the call at the end of this method moves the
    // strip on from here, so strip_ must be set by then.
    strip_->setX(-look_.barTravel);
    // On the bar's right end, inside the panel's rim.
    kit::_newImg(bar, themeImage("cookiefactory/cookie_big"))->setX(kBarTravel - 14);
    time_ = label(*panel, calendar ? calendar->getTimeToNextSecondaryAsString() : "00:00", 13, 0, 122, true);
    // The calendar gives its progress in percent, while setProgress takes a fraction: 40 becomes
    // 0.4.
    setProgress(calendar ? calendar->getSecondaryProgress() / 100.0 : 0);
}

void CookieFactoryOverlay::buildFactory() {
    auto panel = kit::_newGrp(page_);
    panel->setName("factory");
    panel->setX(kRightX);
    const std::string folder = themeImage(look_.boxFolder);
    factory_ = kit::Anim::newSpine(panel.get(), SpineParams{.atlasFile = look_.boxAtlas,
                                                            .jsonFile = look_.boxJson,
                                                            .path = folder,
                                                            .scale = 0.25,
                                                            .skin = "default"});
    playAnimation(stageAnimation(BoxMoment::Idle), true);
    kit::_newImg(panel, themeImage("cookiefactory/cookie_small"))->setPosition(-30, 85);
    // Created blank and filled by updateFactoryAnim right below, which returns early while fill_
    // is unset. Without a running calendar it stays blank.
    fill_ = label(*panel, "", 15, 10, 85, true);
    updateFactoryAnim();
    // The top row's buttons drawn smaller, so the row keeps within the panel.
    auto shop = button(*panel, "cookiefactory/btn_shop", calendarText("label_shop"), -kTopRowStep, kTopRowY,
                       [this] { tapShop(); });
    upgradeButton_ = button(*panel, "cookiefactory/btn_upgrade", calendarText("upgrade_low"), 0, kTopRowY,
                            [this] { tapUpgrade(); }, &upgradeLabel_);
    auto plus = button(*panel, "cookiefactory/btn_plus", "", kTopRowStep, kTopRowY, [this] { tapPlus(); });
    for (const auto& top : {shop, upgradeButton_, plus}) top->setScale(kTopRowScale, kTopRowScale);
    auto collect = button(*panel, look_.collectPicture, calendarText("collect_cookies"), 0, 115, [this] { tapCollect(); });
    shop->setName("dbc.factory.shop");
    upgradeButton_->setName("dbc.factory.upgrade");
    plus->setName("dbc.factory.plus");
    collect->setName("dbc.factory.collect");
}

// Writes the amount over the capacity, such as 12/40, and lets the look choose a skin for that
// amount. A look without a boxSkin rule keeps the skin the spine was created with.
void CookieFactoryOverlay::updateFactoryAnim() {
    const auto* calendar = runningCalendar();
    if (destroyed_ || !fill_ || !calendar) return;
    fill_->setText(std::to_string(calendar->getSecondaryAmount()) + "/" +
                   wholeText(calendar->getSecondaryStackCapacity()));
    if (!look_.boxSkin) return;
    skin_ = look_.boxSkin(calendar->hasPlus(), calendar->getSecondaryAmount());
    if (factory_ && !factory_->isDestroyed()) factory_->skeleton().setSkin(skin_);
}

// The name and the loop flag are recorded even when the spine is missing or destroyed, so they
// tell what was last asked for, not what is on screen.
void CookieFactoryOverlay::playAnimation(const std::string& name, bool loop) {
    factoryName_ = name;
    factoryLoops_ = loop;
    if (factory_ && !factory_->isDestroyed()) factory_->skeleton().setAnimation(name, loop);
}

void CookieFactoryOverlay::applyRobotRule() {
    const auto* calendar = runningCalendar();
    if (!calendar) return;
    // Updated before the early return below, because the level can rise without a new animation:
    // under robotAnimation, going from 7 to 8 changes only the badge.
    if (level_) level_->setText(std::to_string(calendar->getElfLevel()));
    const std::string name = look_.bakerAnimation(calendar->canReceiveSecondary(), calendar->getElfLevel());
    // A running animation is not restarted.
    if (name == robotName_) return;
    robotName_ = name;
    if (robot_ && !robot_->isDestroyed()) robot_->skeleton().setAnimation(name, true);
}

void CookieFactoryOverlay::setProgress(double fraction) {
    if (!strip_) return;
    // Keeps the strip between its empty and full places whatever the calendar reports. With a
    // barTravel of 80, a fraction of 0.25 gives -80 + 20 = -60, and 1 gives 0.
    fraction = std::clamp(fraction, 0.0, 1.0);
    tweenGroup()->to(strip_, {.x = -look_.barTravel + fraction * look_.barTravel, .timeMs = kBarMs,
                              .easing = engine::easing::inOutQuad});
}

void CookieFactoryOverlay::tick() {
    const auto* calendar = runningCalendar();
    if (destroyed_ || !calendar) return;
    const auto amount = calendar->getSecondaryAmount();
    // Any difference counts, a drop as well as a rise. Code that changes the amount for another
    // reason must therefore bring amount_ up to date itself, as the collect answer does.
    if (amount != amount_) {
        amount_ = amount;
        playAnimation(stageAnimation(BoxMoment::AddCookie), false);
        updateFactoryAnim();
    }
    setProgress(calendar->getSecondaryProgress() / 100.0);
    time_->setText(calendar->getTimeToNextSecondaryAsString());
    applyRobotRule();
}

void CookieFactoryOverlay::updateUpgradeButton() {
    const auto* calendar = runningCalendar();
    if (destroyed_ || !upgradeButton_) return;
    // Without a running calendar the button is grey too. Grey is only a look: the button still
    // takes taps, which is why tapUpgrade asks the calendar again.
    upgradeGrey_ = !(calendar && calendar->canUpgradeSecondaryStack());
    setGrey(*upgradeButton_, upgradeGrey_);
}

void CookieFactoryOverlay::tapShop() {
    if (!destroyed_) premiumShopManager->show();
}

void CookieFactoryOverlay::tapPlus() {
    if (destroyed_) return;
    // Goes to the host the page was given, not to the page's own showOverlay, which ignores every
    // option except "jokertoelixir".
    if (auto owner = host()) owner->showOverlay("buyplusfeature", nlohmann::json::object());
}

void CookieFactoryOverlay::tapCollect() {
    auto* calendar = runningCalendar();
    // collecting_ lets one request run at a time; either callback below clears it. An amount of
    // zero or less sends nothing.
    if (destroyed_ || collecting_ || !calendar || calendar->getSecondaryAmount() <= 0) return;
    collecting_ = true;
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    // The answer may come after the page has closed. The callbacks hold only a weak pointer, and
    // this helper turns both a freed and a destroyed page into null, so they have one thing to
    // check.
    auto mine = [weak]() -> std::shared_ptr<CookieFactoryOverlay> {
        auto self = std::static_pointer_cast<CookieFactoryOverlay>(weak.lock());
        return self && !self->destroyed_ ? self : nullptr;
    };
    calendar->collectSecondaries(
        [mine](bool ok, const std::string& message) {
            auto self = mine();
            if (!self) return;
            self->collecting_ = false;
            // A refused collect shows nothing; the numbers are the manager's.
            if (!ok) return engine::log::info("dbc: the cookie collect was refused: " + message);
            // Without this the next tick would take the drop for a change and replace the collect
            // animation with AddCookie.
            if (const auto* c = runningCalendar()) self->amount_ = c->getSecondaryAmount();
            self->playAnimation(self->stageAnimation(BoxMoment::Collect), false);
            auto* factory = self.get();
            // The count and the skin follow a second later, so the collect animation starts with
            // the box still looking full. The plain pointer keeps this timer, which sits in the
            // page's own tween group, from holding the page alive.
            self->tweenGroup()->timer(1000, [factory] { factory->updateFactoryAnim(); });
        },
        [mine] {
            if (auto self = mine()) self->collecting_ = false;
        });
}

void CookieFactoryOverlay::tapUpgrade() {
    const auto* calendar = runningCalendar();
    if (destroyed_ || !calendar || !calendar->canUpgradeSecondaryStack()) return;
    // Having exactly the cost is enough: 50 stars for a cost of 50 open the popup, while 49 lead
    // to the notice.
    if (calendar->getUpgradeSecondaryStackCost() > calendar->getStarCount()) return showNotEnough();
    // A destroyed popup stays in popup_, so the test is for destroyed() and not just for null;
    // otherwise the popup could be opened only once.
    if (popup_ && !popup_->destroyed()) return;
    popup_ = std::make_shared<CookieFactoryUpgradeOverlayClass>(*this);
}

void CookieFactoryOverlay::closeUpgradePopup() {
    // The pointer is kept, so a popup that calls this from one of its own handlers is not freed
    // while still running.
    if (popup_) popup_->destroy();
}

void CookieFactoryOverlay::showPage(bool shown) {
    if (page_) page_->setVisible(shown);
}

// The screen's centre is converted into the coordinates of the object's parent, so insert the
// object first. One without a parent is placed as if it stood in this view.
void CookieFactoryOverlay::placeAtScreenCentre(engine::DisplayObject& object) const {
    const auto* holder = object.parent() ? object.parent() : view().get();
    const auto centre = holder->contentToLocal({kit::_screenCenterX(), kit::_screenCenterY()});
    object.setPosition(centre.x, centre.y);
}

void CookieFactoryOverlay::showNotEnough() {
    // The layer is looked up by name among the registered modules, so an edition can supply its
    // own. With none registered, the tap only logs a warning.
    auto make = calendarModules().find<modules::LayerMake>("components.theme.InfoLayerClass");
    if (!make) return engine::log::warn("dbc: no info layer is registered for the cookie factory");
    if (notEnough_ && !notEnough_->destroyed()) return;
    LayerContent content;
    content.title = calendarText("not_enough_stars_title");
    content.subTitle = calendarText("not_enough_stars");
    content.confirmText = calendarText("understood");
    content.darkener = true;
    content.extraImage = LayerImage{"not_enough_stars", 0, 32};
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    content.onConfirm = [weak] {
        // The page owns the counter, not the box, so confirming has to release it here. Otherwise
        // it would live on until the next notice or until destroy.
        if (auto self = std::static_pointer_cast<CookieFactoryOverlay>(weak.lock())) self->wallet_.reset();
    };
    notEnough_ = make(tweenGroup(), std::move(content));
    if (!notEnough_) return;
    notEnough_->view()->setName("dbc.factory.notenough");
    // Above the calendar's corner buttons too: its darkener dims them, so
    // they do not look tappable beside the notice.
    (view()->parent() ? view()->parent() : view().get())->insert(notEnough_->view());
    placeAtScreenCentre(*notEnough_->view());
    // Its own counter: the calendar's wallets listen under their tags.
    wallet_ = std::make_unique<StarWallet>(selfAsHost());
    notEnough_->view()->insert(wallet_->view());
    // Drawn smaller in the gap between title and text, so it touches
    // neither them nor the frame.
    wallet_->view()->setScale(kWalletScale, kWalletScale);
    wallet_->view()->setY(kWalletY);
}

// The pointer shares ownership with the page but points at its CalendarHost base. Handing it out
// weak means a child holding its host does not keep the page alive. It relies on shared_from_this,
// so it cannot be used in the constructor.
std::weak_ptr<CalendarHost> CookieFactoryOverlay::selfAsHost() {
    return std::shared_ptr<CalendarHost>(shared_from_this(), static_cast<CalendarHost*>(this));
}

void CookieFactoryOverlay::showOverlay(const std::string& option, const nlohmann::json& params) {
    if (destroyed_ || option != "jokertoelixir") return;
    // Closing first brings back whatever an earlier exchange had hidden, so hiddenAbovePage_
    // describes one exchange at a time.
    closeOverlay();
    child_ = look_.makeExchange ? look_.makeExchange(selfAsHost(), params) : makeJokerToElixir(selfAsHost(), params);
    // Checked before anything is hidden, so a failed make leaves the page fully visible.
    if (!child_) return;
    // The exchange stands above everything of the calendar, its corner
    // buttons included: beside them, its own close would sit under theirs.
    auto* calendarContent = view()->parent();
    // What the calendar keeps above its pages (its corner buttons) goes
    // while the exchange shows: its close would stand beside the exchange's.
    bool abovePage = false;
    // Siblings listed after this view are drawn above it. Only visible ones are hidden and noted,
    // so closing does not reveal something that was hidden before. The child is inserted after the
    // loop and so is not caught by it. Without a parent the view is not found among its own
    // children, and nothing is hidden.
    for (const auto& sibling : calendarContent ? calendarContent->children() : view()->children()) {
        if (sibling == view()) {
            abovePage = true;
        } else if (abovePage && sibling->isVisible() && !(notEnough_ && sibling == notEnough_->view())) {
            sibling->setVisible(false);
            hiddenAbovePage_.push_back(sibling);
        }
    }
    (calendarContent ? calendarContent : view().get())->insert(child_->view());
    child_->view()->setName("dbc.factory.exchange");
    // Opened from the not-enough box's counter: two dialogs stacked read as
    // one muddle, so the box waits hidden until the exchange closes; only
    // its darkener stays, dimming the calendar around the exchange.
    if (notEnough_ && !notEnough_->destroyed() && notEnough_->view()->isVisible()) {
        for (const auto& part : notEnough_->view()->children()) {
            if (part == notEnough_->darkener() || !part->isVisible()) continue;
            part->setVisible(false);
            // Noted in the same list as the siblings, so closeOverlay restores the box's parts
            // along with them.
            hiddenAbovePage_.push_back(part);
        }
    }
    // The factory's own texts would read through the exchange's panel.
    showPage(false);
    // Comes after the insertion because the position is worked out in the parent's coordinates.
    placeAtScreenCentre(*child_->view());
}

void CookieFactoryOverlay::closeOverlay() {
    if (!child_) return;
    showPage(true);
    for (const auto& hidden : hiddenAbovePage_) hidden->setVisible(true);
    hiddenAbovePage_.clear();
    // The child may be closing itself from one of its own taps.
    retiredChild_ = child_;
    child_.reset();
    retiredChild_->destroy();
}

void CookieFactoryOverlay::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Comes early because the hidden siblings belong to the calendar's content, not to this page:
    // they would stay invisible after it is gone.
    closeOverlay();
    if (popup_) popup_->destroy();
    // The counter's view sits inside the notice, so it is released before the notice is destroyed.
    wallet_.reset();
    if (notEnough_) notEnough_->destroy();
    if (auto* calendar = runningCalendar()) calendar->removeDataUpdateListener(kListenerTag);
    if (robot_) robot_->destroy();
    if (factory_) factory_->destroy();
    // The tiles were built on this page's tween group, so they go before the base class tears the
    // view down.
    barTiles_.reset();
    CalendarSubView::destroy();
}

std::shared_ptr<CalendarSubView> makeCookieFactory(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<CookieFactoryOverlay>(std::move(main), params);
}

// Builds the same page with the caller's look, moved through to the constructor, where
// makeCookieFactory leaves the look at its default.
std::shared_ptr<CalendarSubView> makeCookieFactoryWith(std::weak_ptr<CalendarHost> main, const nlohmann::json& params,
                                                   CookieFactoryLook look) {
    return CalendarSubView::make<CookieFactoryOverlay>(std::move(main), params, std::move(look));
}

}  // namespace dbc
