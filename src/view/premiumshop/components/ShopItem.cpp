/*
 * Runs one card of the trophy shop, from its item's JSON to the booking of a purchase. The
 * constructor tidies the item, build creates the front, info and buy sides once, and updateData
 * sets what the front shows from the stock and the wallet. Presses turn the card between the
 * sides; confirming hands the item to the shop manager, whose answer ends in onBooked or
 * onBookFailed. All motion and timers run on tween_, which destroy cancels. setTarget has to come
 * before plopIn, which flies to the stored place.
 */
#include "src/view/premiumshop/components/ShopItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/premiumshop/components/shopKit.h"
#include "src/view/premiumshop/manager.h"
#include "src/view/ui/components/RewardIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;
using nlohmann::json;
using shopKit::themeColor;

namespace {

// The reward's picture sits this much above the card's middle, leaving room
// for the line naming what it gives above the price strip.
constexpr double kIconRise = 10, kGivesAbovePrice = 36;

std::string image(const char* name) { return premiumShopManager->themeFolder() + name; }

// A missing number counts as 0, so an item without "bought" reads as not bought yet.
double number(const json& item, const char* key) { return engine::json::getNumber(item, key, 0, "trophy item"); }

std::string upper(const std::string& s) { return kit::Utils::toUpper(s); }

}  // namespace

// build needs the tidied item, and updateData needs the objects build makes, so this order must
// stay.
ShopItem::ShopItem(json item, Renew renew)
    : item_(std::move(item)), renew_(std::move(renew)), tween_(TWEEN->createTweenGroup()), view_(_newGrp()) {
    // Anything but an object is replaced by an empty one, since looking up a key by name in an
    // array or a number would throw.
    if (!item_.is_object()) item_ = json::object();
    // A missing or non-numeric maximum becomes 0, which updateData takes as no limit.
    if (!item_.contains("maximum") || !item_["maximum"].is_number()) item_["maximum"] = 0;
    // A mystery box not bought yet shows the closed box; the real reward
    // type comes back once it is booked.
    auto& rewards = item_["rewards"];
    if (item_.value("image", "") == kMystery && number(item_, "bought") == 0 && rewards.is_array() && !rewards.empty() &&
        rewards[0].is_object()) {
        // The real type is parked under "rtype" in the card's own copy before "type" is
        // overwritten; onBooked looks for that key to put it back.
        rewards[0]["rtype"] = rewards[0].value("type", "");
        rewards[0]["type"] = "mystery";
    }
    build();
    updateData();
}

ShopItem::~ShopItem() { destroy(); }

// A slug that is not a string is written as its JSON text, so the number 7 gives "7".
std::string ShopItem::getSlug() const {
    const json& slug = engine::json::field(item_, "slug");
    return slug.is_string() ? slug.get<std::string>() : slug.dump();
}

double ShopItem::cellWidth() { return premiumShopManager->getThemeConfigValue("CELL_WIDTH").get<double>(); }
double ShopItem::cellHeight() { return premiumShopManager->getThemeConfigValue("CELL_HEIGHT").get<double>(); }
double ShopItem::getWidth() const { return cellWidth(); }
double ShopItem::getHeight() const { return cellHeight(); }

// The place is stored as well as applied: plopIn flies to it and onBooked measures its final lift
// from it.
void ShopItem::setTarget(double x, double y) {
    targetX_ = x;
    targetY_ = y;
    view_->setPosition(x, y);
}

void ShopItem::plopIn(double fromX, double fromY, std::function<void()> onComplete) {
    arriving_ = true;
    view_->setPosition(fromX, fromY);
    view_->setScale(0.2, 0.2);
    view_->setAlpha(0);
    // The price line, the texts and the stock count grow in one by one.
    std::int64_t partDelay = 10;
    for (const auto& part : {price_, info_, buy_, claimedLine_, badge_}) {
        // An item without a limit has neither stock count nor claimed line to bring in, so these
        // two are passed over.
        if (!limited_ && (part == claimedLine_ || part == badge_)) continue;
        part->setYScale(0.1);
        part->setAlpha(0);
        tween_->to(part, {.alpha = 1, .yScale = 1, .timeMs = 250, .delayMs = partDelay});
        partDelay = partDelay == 10 ? 50 : 10;
    }
    // x, y and scale run on slightly different clocks, which bends the path. With t 1200 and d 20,
    // x starts at once (20 - 50 is held at 0) and takes 1150 ms, y starts at 70 and takes 1250,
    // and fade and scale start at 20 and take 1200.
    const std::int64_t t = _random(1000, 1500), d = _random(0, 300);
    auto positive = [](std::int64_t ms) { return std::max<std::int64_t>(0, ms); };
    tween_->to(view_, {.x = targetX_, .timeMs = t - 50, .delayMs = positive(d - 50), .easing = engine::easing::outBack});
    tween_->to(view_, {.y = targetY_, .timeMs = t + 50, .delayMs = d + 50, .easing = engine::easing::outBack});
    tween_->to(view_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = t, .delayMs = d, .easing = engine::easing::outBack,
                       .onComplete = [this, onComplete = std::move(onComplete)](engine::DisplayObject&) {
                           arriving_ = false;
                           if (onComplete) onComplete();
                       }});
}

void ShopItem::build() {
    const double h = getHeight();
    const double pad = premiumShopManager->getThemeConfigValue("CELL_PADDING").get<double>();
    view_->setName("premiumshop.item." + getSlug());
    background_ = _newImg(view_, image("sc_shop_item_bg"));
    Interface::createTouchButton(view_.get(), background_, [this] { onPress(); });

    front_ = _newGrp(view_);
    const json& rewards = engine::json::getArray(item_, "rewards", "trophy item");
    if (rewards.is_array() && !rewards.empty()) {
        const auto drawn = uiRewardIcon::newRewardIcon(rewards[0]);
        icon_ = drawn.icon;
        // The icon may be null, so its later uses are guarded as well.
        if (icon_) {
            icon_->setScale(0.8, 0.8);
            icon_->setY(-kIconRise);
            front_->insert(icon_);
        }
        // What the item gives, under its picture: the amount and the kind;
        // a closed mystery box keeps its content to itself and names only
        // itself.
        std::string gives;
        const std::string type = engine::json::getString(rewards[0], "type", "", "trophy item");
        if (type == "mystery") {
            if (localizationManager->hasLocaSlug("rewards.reward_mystery")) gives = S_("rewards.reward_mystery");
        } else {
            gives = drawn.subtitle2;
            // A kind without a name of its own shows its amount alone.
            const bool named = type == "personaljackpot" || localizationManager->hasLocaSlug("rewards.reward_" + type);
            // Loyalty points put the amount into a sentence of their own. Other named kinds get
            // the title after the amount, so "5" and "Spins" give "5 Spins"; with no amount the
            // title stands alone without a leading space, and a title equal to the amount is not
            // repeated.
            if (type == "loyalty") {
                gives = S_("loyalty.loyalty_points", {{"amount", gives}});
            } else if (named && !drawn.title.empty() && drawn.title != gives) {
                gives += (gives.empty() ? "" : " ") + drawn.title;
            }
        }
        shopKit::text(front_.get(), gives, 11, "ffffff", 0, h / 2 - kGivesAbovePrice, 120)->group()->setName("premiumshop.gives");
    }
    // The corner pieces sit in the card's own corners, which lie inside its cell.
    const double cardW = background_->width(), cardH = background_->height();
    auto infoImage = _newImg(image("sc_shop_btn_info"));
    infoButton_ = Interface::createTouchButton(front_.get(), infoImage, [this] { onInfo(); }).view;
    infoButton_->setPosition(cardW / 2 - pad - 8, -cardH / 2 + pad + 8);
    infoButton_->setName("premiumshop.info");
    badge_ = _newGrp(front_);
    _newImg(badge_, image("sc_shop_item_badge"));
    badgeText_ = shopKit::text(badge_.get(), "", 12, "ffffff", 0, 0, 40);
    badge_->setRotation(-45);
    badge_->setPosition(-cardW / 2 + pad + 12,
                        -cardH / 2 + pad + 12 + premiumShopManager->getThemeConfigValue("BAND_Y").get<double>());

    // Formatted once and used on both the front's price strip and the buy side.
    const std::string prize = Utils::formatNumber(number(item_, "prize"));
    price_ = _newGrp(front_);
    price_->setY(h / 2 - 16);
    _newImg(price_, image("sc_shop_item_bg_div"));
    priceText_ = shopKit::text(price_.get(), prize, 14, themeColor("COLOR1"), 0, 0, 80);
    priceText_->group()->setName("premiumshop.price");
    priceCup_ = _newImg(price_, image("sc_shop_ico_cup"));
    lock_ = _newImg(price_, image("sc_shop_ico_lock"));

    claimedLine_ = _newGrp(front_);
    // Same height as the price strip: updateData shows one or the other, depending on whether the
    // item is claimed.
    claimedLine_->setY(h / 2 - 16);
    _newImg(claimedLine_, image("sc_shop_item_bg_div"));
    // The word stands left of the check mark, clear of it.
    shopKit::text(claimedLine_.get(), upper(S_("rivozadiravi2_spincup.claimed")), 13, "9aff86", -12, 0, 76);
    _newImg(claimedLine_, image("sc_shop_checker"))->setX(40);

    info_ = _newGrp(view_);
    // The info and buy sides hang on view_, not on front_, so that hiding the front does not hide
    // them.
    shopKit::wrapped(info_.get(), item_.value("description", ""), 12, "ffffff", 0, 0, 110 - pad);
    buy_ = _newGrp(view_);
    shopKit::text(buy_.get(), upper(S_("rivozadiravi2_spincup.buy_now_question")), 13, themeColor("COLOR3"), 0, -h / 2 + 22, 140);
    // The price and its cup stand as one pair on the card's centre line: the
    // question above and the strip below are centred too.
    auto buyPrice = shopKit::text(buy_.get(), prize, 16, themeColor("COLOR1"), 0, 0, 80);
    auto buyCup = _newImg(buy_, image("sc_shop_ico_cup"));
    const double amountW = buyPrice->getWidth(), cupGap = 8;
    // Left edge of the pair. An amount 40 wide and a cup 20 wide make 68 with the gap, so the pair
    // starts at -34, the amount's centre is at -14 and the cup's at 24, ending at 34.
    const double pairLeft = -(amountW + cupGap + buyCup->width()) / 2;
    buyPrice->group()->setX(pairLeft + amountW / 2);
    buyCup->setX(pairLeft + amountW + cupGap + buyCup->width() / 2);
    auto strip = _newGrp(buy_);
    strip->setY(h / 2 - 20);
    _newImg(strip, image("sc_shop_btn_bg"));
    auto cancel = Interface::createTouchButton(strip.get(), _newImg(image("sc_shop_checker_x")), [this] { onCancel(); });
    cancel.view->setX(-30);
    cancel.view->setName("premiumshop.cancel");
    auto confirm = Interface::createTouchButton(strip.get(), _newImg(image("sc_shop_checker")), [this] { onConfirm(); });
    confirm.view->setX(30);
    confirm.view->setName("premiumshop.confirm");
    // A refused booking's note, on a dark backing over the icon so that it reads.
    messageBox_ = _newGrp(front_);
    // The height is a start value; onBookFailed fits it to the text. The text wraps 8 narrower
    // than the backing, 4 on either side.
    auto backing = engine::RoundedRect::create(messageBox_.get(), 0, 0, cardW - 2 * pad, 50, 6);
    backing->setFillColor(0, 0, 0);
    backing->setAlpha(0.8);
    messageBacking_ = backing;
    message_ = shopKit::wrapped(messageBox_.get(), "", 10, "ff8080", 0, 0, cardW - 2 * pad - 8);
    messageBox_->setVisible(false);
    showSide(Side::Front);
}

// Works out the card's state from item_ and the wallet and then shows, hides and moves objects
// that already exist, so it can be run again after either changes.
void ShopItem::updateData() {
    const double maximum = number(item_, "maximum"), bought = number(item_, "bought");
    // With a maximum of 3 and 1 bought the badge reads "2x"; at 3 bought the item is claimed, and
    // the badge and price give way to the claimed line.
    limited_ = maximum != 0;
    claimed_ = limited_ && maximum <= bought;
    const auto& wallet = premiumShopManager->walletAmount();
    // A price equal to the wallet can still be paid. While the wallet amount is not known the item
    // counts as out of reach and shows the lock.
    buyable_ = wallet && number(item_, "prize") <= *wallet;
    badge_->setVisible(limited_ && !claimed_);
    badgeText_->setText(Utils::formatNumber(maximum - bought) + "x");
    price_->setVisible(!claimed_);
    lock_->setVisible(!buyable_);
    // The prize with its cup, and out of reach the lock before it, stand as
    // one row on the card's centre line, a small gap apart.
    constexpr double gap = 8;
    const double amountW = priceText_->getWidth(), cupW = priceCup_->width(), lockW = lock_->width();
    // Left edge of the row. With amount 40, cup 20 and lock 16 a payable row is 68 wide and starts
    // at -34. A locked one is 92 wide and starts at -46: the lock's centre is at -38, the amount's
    // at -2 and the cup's at 36.
    double x = -(amountW + gap + cupW + (buyable_ ? 0 : lockW + gap)) / 2;
    if (!buyable_) {
        lock_->setX(x + lockW / 2);
        x += lockW + gap;
    }
    priceText_->group()->setX(x + amountW / 2);
    priceCup_->setX(x + amountW + gap + cupW / 2);
    claimedLine_->setVisible(claimed_);
    infoButton_->setVisible(!item_.value("description", "").empty());
}

bool ShopItem::shopItemBadgeShown() const { return badge_->isVisible(); }
std::string ShopItem::shopItemBadgeText() const { return badgeText_->text(); }
bool ShopItem::priceShown() const { return price_->isVisible(); }
// The lock sits inside the price strip and keeps its own flag when the strip is hidden, so both
// have to be asked.
bool ShopItem::lockShown() const { return price_->isVisible() && lock_->isVisible(); }
bool ShopItem::claimedShown() const { return claimedLine_->isVisible(); }
bool ShopItem::infoButtonShown() const { return infoButton_->isVisible(); }

// From the info side a press turns back; from the front it opens the buy side if the item is
// payable and unclaimed. On the buy side it does nothing, leaving the choice to the cancel and
// confirm buttons.
void ShopItem::onPress() {
    if (pressBlocker_) return;
    if (side_ == Side::Info) return turnTo(Side::Front);
    if (side_ == Side::Front && buyable_ && !claimed_) turnTo(Side::Buy);
}

void ShopItem::onInfo() {
    // The button is also hidden while a refused booking's note is up, so the info side can't be
    // opened then.
    if (pressBlocker_ || side_ != Side::Front || !infoButtonShown()) return;
    turnTo(Side::Info);
}

void ShopItem::onCancel() {
    if (pressBlocker_ || side_ != Side::Buy) return;
    turnTo(Side::Front);
}

void ShopItem::onConfirm() {
    if (pressBlocker_ || side_ != Side::Buy) return;
    // Set before the request goes out, so that a second tap can't book twice. onBookFailed clears
    // it; after a success it stays set while the card leaves.
    pressBlocker_ = true;
    // The screen may close before the answer: the manager books the wallet
    // whatever happens, the card shows it only while it lives.
    std::weak_ptr<ShopItem> weak = weak_from_this();
    premiumShopManager->bookItem(
        engine::json::field(item_, "id"),
        [weak] {
            if (auto card = weak.lock()) card->onBooked();
        },
        [weak] {
            if (auto card = weak.lock()) card->onBookFailed();
        });
}

void ShopItem::showSide(Side side) {
    side_ = side;
    front_->setVisible(side == Side::Front);
    info_->setVisible(side == Side::Info);
    buy_->setVisible(side == Side::Buy);
}

// side_ changes at the halfway point, when the card is at its narrowest. Until then it still names
// the old side.
void ShopItem::turnTo(Side side) {
    // Narrows to a sliver, changes side and widens back.
    tween_->to(view_, {.xScale = 0.01, .timeMs = kTurnMs / 2, .easing = engine::easing::outQuad,
                       .onComplete = [this, side](engine::DisplayObject&) {
                           showSide(side);
                           tween_->to(view_, {.xScale = 1, .timeMs = kTurnMs / 2, .easing = engine::easing::outQuad});
                       }});
}

void ShopItem::onBooked() {
    // A card can still be referenced after destroy(), so a successful lock in the callback does
    // not prove that it is on screen.
    if (destroyed_) return;
    auto& rewards = item_["rewards"];
    if (rewards.is_array() && !rewards.empty() && rewards[0].contains("rtype")) rewards[0]["type"] = rewards[0]["rtype"];
    showSide(Side::Front);
    // The casts give the list a single element type, which the loop over a braced list needs.
    for (auto part : {infoButton_, std::static_pointer_cast<engine::DisplayObject>(price_),
                      std::static_pointer_cast<engine::DisplayObject>(claimedLine_),
                      std::static_pointer_cast<engine::DisplayObject>(badge_)}) {
        part->setVisible(false);
    }
    shine(300);
    view_->toFront();
    if (icon_) {
        icon_->setScale(0.1, 0.1);
        icon_->setAlpha(0);
        tween_->to(icon_, {.alpha = 1, .xScale = 0.8, .yScale = 0.8, .timeMs = 450, .easing = engine::easing::outBack});
    }
    // The shine starts at 300 ms and ends at 1300; the card begins to lift at 1000 and is gone at
    // 2000. After that renew_ gets the slug, so the owner is told once the card has faded.
    tween_->timer(1000, [this] {
        tween_->to(view_, {.y = targetY_ - 250, .alpha = 0, .timeMs = 1000, .easing = engine::easing::inBack,
                           .onComplete = [this](engine::DisplayObject&) {
                               if (renew_) renew_(getSlug());
                           }});
    });
}

void ShopItem::onBookFailed() {
    if (destroyed_) return;
    // The booking did not go through: the card takes presses again.
    pressBlocker_ = false;
    // The note set up below lives in front_, so it comes into sight with the front at the middle
    // of this turn.
    turnTo(Side::Front);
    message_->setText(S_("premiumshop.book_failed"));
    // The text has to be set first, as the backing takes its height and the position takes the
    // backing's. For a cell 160 high and a text of 24 the backing is 32 and y is 80 - 36 - 8 - 16
    // = 20; its lower edge at 36 stays 8 above the line at 44.
    messageBacking_->setHeight(message_->group()->height() + 8);
    // Over the reward's picture, ending above the line naming what it gives.
    messageBox_->setY(getHeight() / 2 - kGivesAbovePrice - 8 - messageBacking_->height() / 2);
    messageBox_->setVisible(true);
    messageBox_->toFront();
    // The note stands in the picture's place: the picture and the corner
    // pieces would only peek out around it.
    badge_->setVisible(false);
    infoButton_->setVisible(false);
    if (icon_) icon_->setVisible(false);
    // After two seconds the note goes and the front's pieces return under the same conditions that
    // updateData uses.
    tween_->timer(2000, [this] {
        message_->setText("");
        messageBox_->setVisible(false);
        badge_->setVisible(limited_ && !claimed_);
        infoButton_->setVisible(!item_.value("description", "").empty());
        if (icon_) icon_->setVisible(true);
    });
}

// Dims the background to 0.75 and brings it back, one second in all after the delay.
void ShopItem::shine(std::int64_t delayMs) {
    tween_->timer(delayMs, [this] {
        tween_->to(background_, {.alpha = 0.75, .timeMs = 500, .easing = engine::easing::outSine,
                                 .onComplete = [this](engine::DisplayObject&) {
                                     tween_->to(background_, {.alpha = 1, .timeMs = 500, .easing = engine::easing::inSine});
                                 }});
    });
}

void ShopItem::destroy() {
    // The destructor calls this too, so a second call must do nothing.
    if (destroyed_) return;
    destroyed_ = true;
    // The callbacks on this group capture the bare this, so they have to be cancelled before the
    // card goes away.
    tween_->cancelAll();
    view_->removeSelf();
}
