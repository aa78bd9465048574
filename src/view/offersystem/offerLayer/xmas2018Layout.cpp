/*
 * Puts together the Christmas offer screen once its theme pictures are loaded: fog and sparkles
 * first, then snow, the offer boxes, and the headline, badge and stars on top. Tweens and timers
 * go through the shared tweenGroup. The endless movements keep themselves going, as each finished
 * step starts the next one from its callback. Those callbacks hold the layer and the moved object
 * weakly and stop when either is gone or the layer is destroyed. The snow instead runs on a frame
 * listener, whose handle is given back on destruction.
 */
#include "src/view/offersystem/offerLayer/xmas2018Layout.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/offersystem/effects/SnowFlakesClass.h"
#include "src/view/offersystem/offerLayer/components/offerParts.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;
namespace jr = engine::json;
using nlohmann::json;

namespace {
constexpr const char* kXmasOfferContext = "native offer";
constexpr double kBoxY = -25;
// Starting scale of whatever grows into view, here 1 percent of full size.
constexpr double kSmall = 0.01;
constexpr std::int64_t kGrowMs = 750;
constexpr double kDriftRange = 7;
constexpr double kTitleY = -100;
constexpr double kButtonGap = 2;

double randomIn(double low, double high) { return low + engine::runtime().random().fraction() * (high - low); }
std::int64_t randomMs(std::int64_t low, std::int64_t high) { return engine::runtime().random().integer(low, high); }

struct BoxLook {
    const char* background;
    const char* button;
    double textScale, textOffset;
};
// Picks the pictures and text measures for a box size. Text sizes are multiplied by textScale, so
// the chip amount of 26 becomes 20.8 in the middle box and 18.2 in the small one; textOffset moves
// the texts down to suit. The return after the switch serves only a value outside the enum and
// gives the big look.
BoxLook lookOf(OfferXmas2018Layer::Box box) {
    switch (box) {
        case OfferXmas2018Layer::Box::Big: return {"boxBig", "btnBig", 1, 0};
        case OfferXmas2018Layer::Box::Middle: return {"boxMidi", "btnMidi", 0.8, 25};
        case OfferXmas2018Layer::Box::Small: return {"boxSmol", "btnSmol", 0.7, 26};
    }
    return {"boxBig", "btnBig", 1, 0};
}
}  // namespace

// The layer must be owned by a shared_ptr before start() runs, because the callbacks are built
// from weak_from_this().
std::shared_ptr<OfferXmas2018Layer> OfferXmas2018Layer::create(const json& data) {
    auto layout = std::make_shared<OfferXmas2018Layer>();
    layout->init(data);
    return layout;
}

// Covers a layer that is dropped without destroy(). After destroy() the handle is empty, so the
// listener is not removed twice.
OfferXmas2018Layer::~OfferXmas2018Layer() {
    if (frame_) engine::runtime().removeFrameListener(frame_);
}

// Offer 1 gets the big box in each arrangement. The delays run against the drawing order: the big
// box is inserted last but appears first, at 200 ms, followed by the middle one at 300 and the
// small one at 400. A count outside 1 to 3 gives an empty list and so no boxes.
std::vector<OfferXmas2018Layer::Slot> OfferXmas2018Layer::arrangement(int count) {
    switch (count) {
        case 3: return {{3, Box::Small, -170, 400}, {2, Box::Middle, -20, 300}, {1, Box::Big, 150, 200}};
        case 2: return {{2, Box::Middle, -85, 300}, {1, Box::Big, 85, 200}};
        case 1: return {{1, Box::Big, 0, 200}};
        default: return {};
    }
}

void OfferXmas2018Layer::start() {
    BaseLayout::start();
    prepareAssets();
}

void OfferXmas2018Layer::prepareAssets() {
    BaseLayout::prepareAssets();
    const std::string locale = localizationManager->getLocaleShort();
    auto list = BulkImageList::create();
    // The preload flag given here goes with the last argument of picture(): the keys added with
    // true (fog, glitz, boxes, buttons) are later fetched with true, the others without it. Change
    // both places together.
    auto add = [&](const std::string& key, const std::string& file, bool preload, bool cache = true) {
        auto& entry = (*list)[key];
        entry.url = themePath(file);
        entry.onlyPreload = preload;
        entry.cache = cache;
    };
    add("xbtn", "xbtn.png", false);
    add("title", "title-" + locale + ".png", false, false);
    add("badge", "spenden-badge-" + locale + ".png", false);
    add("fog", "fog.png", true);
    add("glitz", "glitz.png", true);
    add("boxBig", "box-big.png", true);
    add("boxMidi", "box-midi.png", true);
    add("boxSmol", "box-smol.png", true);
    add("btnBig", "btn-big.png", true);
    add("btnMidi", "btn-midi.png", true);
    add("btnSmol", "btn-smol.png", true);
    // One key per star, all for the same file. The keys star1 to star5 must cover the star table
    // in createHeader(), which asks for them by running number.
    for (int i = 1; i <= 5; ++i) add("star" + std::to_string(i), "star.png", false, false);
    std::weak_ptr<RemoteAssetBaseClass> weak = weak_from_this();
    // Loading may end after the layer is gone, so the callback holds it weakly and builds only if
    // it still exists.
    loadThemeAssets(list, [weak] {
        if (auto self = std::static_pointer_cast<OfferXmas2018Layer>(weak.lock())) self->build();
    });
}

// Runs when the pictures are there. The order of the calls is the stacking order in content, so
// the header lies above the boxes and the boxes above the snow.
void OfferXmas2018Layer::build() {
    if (isDestroyed || !content) return;
    createGlitz();
    snow_ = std::make_shared<SnowFlakesClass>(tweenGroup, layoutManager->getWidth(), layoutManager->getHeight());
    // The origin of content is the middle of the screen. Moving the snow up by half the height
    // puts its own zero line at the top edge, for example at -160 on a height of 320.
    snow_->view()->setY(-layoutManager->getHeight() / 2);
    content->insert(snow_->view());
    createOfferView();
    createHeader();
    std::weak_ptr<RemoteAssetBaseClass> weak = weak_from_this();
    tweenGroup->timer(kSnowStartMs, [weak] {
        auto self = std::static_pointer_cast<OfferXmas2018Layer>(weak.lock());
        // A handle already in frame_ means the snow is running, and a second listener would call
        // makeSnow() twice per frame.
        if (!self || self->isDestroyed || self->frame_ || !self->view) return;
        self->frame_ = engine::runtime().addFrameListener(*self->view, [weak](const engine::FrameEvent&) {
            auto layout = std::static_pointer_cast<OfferXmas2018Layer>(weak.lock());
            if (layout && layout->snow_) layout->snow_->makeSnow();
        });
    });
}

// Takes the object's present scale as the goal before shrinking it, so callers must set the final
// scale first. An object at scale 2 goes from 0.01 to 2. Calling this again during the growth
// would take the half-grown size as the new goal.
void OfferXmas2018Layer::growIn(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
                                std::int64_t timeMs) {
    const double sx = object->xScale(), sy = object->yScale();
    object->setScale(kSmall, kSmall);
    object->setAlpha(0);
    tweenGroup->to(object, {.alpha = 1, .xScale = sx, .yScale = sy, .timeMs = timeMs, .delayMs = delayMs,
                            .easing = ease::outBack});
}

// Each leg aims at a fresh point around the fixed home, not around the last position, so the
// object never wanders off. A home x of 235 gives goals between 228 and 242. A leg takes 3 to 5
// seconds, and its end starts the next.
void OfferXmas2018Layer::drift(const std::shared_ptr<engine::DisplayObject>& object, double homeX, double homeY) {
    std::weak_ptr<engine::DisplayObject> weak = object;
    std::weak_ptr<RemoteAssetBaseClass> owner = weak_from_this();
    tweenGroup->to(object, {.x = homeX + randomIn(-kDriftRange, kDriftRange),
                            .y = homeY + randomIn(-kDriftRange, kDriftRange),
                            .timeMs = randomMs(3000, 5000),
                            .easing = ease::outInQuad,
                            .onComplete = [weak, owner, homeX, homeY](engine::DisplayObject&) {
                                auto self = std::static_pointer_cast<OfferXmas2018Layer>(owner.lock());
                                auto target = weak.lock();
                                if (self && target && !self->isDestroyed) self->drift(target, homeX, homeY);
                            }});
}

// One call is one half of the movement; its end calls again with the direction turned round. With
// a home of -100 the object goes to -95 and back, 10 seconds for both ways.
void OfferXmas2018Layer::bob(const std::shared_ptr<engine::DisplayObject>& object, double homeY, bool down) {
    std::weak_ptr<engine::DisplayObject> weak = object;
    std::weak_ptr<RemoteAssetBaseClass> owner = weak_from_this();
    tweenGroup->to(object, {.y = down ? homeY + 5 : homeY, .timeMs = 5000, .easing = ease::inOutCubic,
                            .onComplete = [weak, owner, homeY, down](engine::DisplayObject&) {
                                auto self = std::static_pointer_cast<OfferXmas2018Layer>(owner.lock());
                                auto target = weak.lock();
                                if (self && target && !self->isDestroyed) self->bob(target, homeY, !down);
                            }});
}

void OfferXmas2018Layer::createGlitz() {
    auto fog = picture("fog", *content, true);
    growIn(fog, 250);
    const struct {
        double x, y, rotation;
        std::int64_t delayMs, timeMs;
    } sparkles[] = {{-230, -110, 0, 100, 500}, {235, -95, 90, 250, 300}, {-250, 130, 180, 500, 500},
                    {255, 130, 240, 150, 400}};  // the lower two outside the buy buttons
    for (const auto& s : sparkles) {
        auto sparkle = picture("glitz", *content, true);
        sparkle->setName("offer.glitz");
        sparkle->setPosition(s.x, s.y);
        sparkle->setRotation(s.rotation);
        growIn(sparkle, s.delayMs, s.timeMs);
        std::weak_ptr<engine::DisplayObject> weak = sparkle;
        std::weak_ptr<RemoteAssetBaseClass> owner = weak_from_this();
        // At 1000 ms the slowest sparkle, with a delay of 500 and a growth of 500, has just
        // finished growing. Drifting changes only the position and growing only scale and alpha,
        // so the two do not disturb each other.
        tweenGroup->timer(1000, [weak, owner, x = s.x, y = s.y] {
            auto self = std::static_pointer_cast<OfferXmas2018Layer>(owner.lock());
            if (auto target = weak.lock(); self && target && !self->isDestroyed) self->drift(target, x, y);
        });
    }
}

void OfferXmas2018Layer::createOfferView() {
    for (const auto& slot : arrangement(offerParserManager->getNumberOfOffers())) createOfferBox(slot);
}

// Fills one box from top to bottom. y is the running height at which the next part goes, and parts
// collects the pieces in the order in which they will appear.
void OfferXmas2018Layer::createOfferBox(const Slot& slot) {
    const auto look = lookOf(slot.box);
    const double s = look.textScale;
    const int n = slot.offer;
    const std::string tag = std::to_string(n);
    const auto& record = offerParserManager->getOfferById(n);
    const bool big = slot.box == Box::Big;
    // Second rewards are shown in the big box only; the smaller boxes leave them out even if the
    // offer has some.
    const bool hasRewards = big && offerParserManager->getOfferSecondRewardCountById(n) > 0;
    // A big box without second rewards shows its texts and what follows 25 lower.
    const double lower = big && !hasRewards ? 25 : 0;

    auto box = kit::_newGrp(content);
    box->setName("offer.box." + tag);
    box->setPosition(slot.x, kBoxY);
    std::vector<std::shared_ptr<engine::DisplayObject>> parts;

    auto chips = kit::_newGrp(box);
    picture(look.background, *chips, true)->setY(40);
    auto texts = kit::_newGrp(chips);
    texts->setY(look.textOffset + lower);
    auto amount = kit::Utils::createGlowTextOption(
        {.text = kit::Utils::formatNumber(jr::getNumber(record, "chips", 0, kXmasOfferContext)), .size = 26 * s,
         .font = "Lato-Black", .y = -28},
        "ffffff", "2a0a40");
    texts->insert(amount->group());
    kit::Utils::createTextOption(texts.get(), {.text = kit::Utils::toUpper(kit::S_("rewards.reward_chips")),
                                               .size = 15 * s, .font = "Lato-Bold", .y = -6});
    const std::string points = kit::Utils::formatNumber(jr::getNumber(record, "loyaltyPoints", 0, kXmasOfferContext));
    auto line = kit::Utils::createTextOption(
        texts.get(), {.text = kit::Utils::toUpper("+" + points + " " + kit::S_("rewards.reward_loyaltypoints")),
                      .size = 10 * s, .font = "Lato-Bold", .y = 12});
    auto icon = kit::_newImg(texts, "shop/loyalty-icon");
    icon->setScale(0.65 * s, 0.65 * s);
    icon->setPosition(line->group()->width() / 2 + 10 * s, 12);
    parts.push_back(chips);

    // Example for a big box with rewards and a former price: rewards at 40, former price at 80,
    // price at 98 + 6 = 104, and 134 as the button's earliest height. Without both, y starts at
    // 65, the price stands at 71 and the button's earliest height is 101.
    double y = 40 + lower + look.textOffset;
    if (hasRewards) {
        auto style = rewardIcon::getDefaultStyle();
        // The value's offset, iconScale and the factor passed to rewardRow() all use the same 0.4;
        // a new icon size has to be changed in all three.
        style.update({{"descVisible", false}, {"valueVisible", true}, {"valueSize", 11}, {"valueFgColor", "FFFFFF"},
                      {"valueBgColor", "000000"}, {"valueOffsetY", 25 * 0.4}, {"valueAlpha", 0.15},
                      {"iconScale", 0.4}});
        if (auto row = offerparts::rewardRow(*box, n, style, 0.4, rewards_)) {
            row->setY(y);
            parts.push_back(row);
        }
        // The space is used up even when no row came back, so the parts below keep their places.
        y += 40;
    }
    // An empty text means there is no former price; then nothing is drawn and y stays, which moves
    // the price up.
    if (const std::string was = offerparts::struckPrice(record); !was.empty()) {
        auto group = offerparts::wasPrice(*box, was, 12 * s, 1.6 * s);
        group->setName("offer.was." + tag);
        group->setY(y);
        parts.push_back(group);
        y += 18 * s;
    }
    auto price = kit::Utils::createBorderTextOption(
        {.text = offerparts::currentPrice(record), .size = big ? 26 : 24 * s, .font = "Lato-Black",
         .y = y + 6},
        "ffffff", "7a0b1e", 1, 1.5);
    box->insert(price->group());
    price->group()->setName("offer.price." + tag);
    parts.push_back(price->group());
    y += 36 * s;

    auto button = kit::_newGrp(box);
    button->setName("offer.buy." + tag);
    button->setY(y);
    auto image = picture(look.button, *button, true);
    // The button starts under the price, however tall its picture is.
    const double priceBottom = price->group()->y() + price->getHeight() / 2;
    // Takes the lower of the planned place and the one the pictures need. With y at 101, the
    // price's lower edge at 86 and a button 50 high, 86 + 2 + 25 = 113 wins.
    button->setY(std::max(y, priceBottom + kButtonGap + image->height() / 2));
    // Leaves 8 units free on each side of the label. The floor of 20 keeps the width usable on a
    // very narrow picture: 100 gives 84, but 30 gives 20 instead of 14.
    const double maxWidth = std::max(20.0, image->width() - 16);
    auto label = kit::Utils::createBorderTextOption(
        {.text = kit::Utils::toUpper(kit::S_("offer.buy_btn")), .size = 15, .font = "Lato-Black",
         .maxWidth = maxWidth},
        // A deep red rim keeps the white label crisp on the red button; a green
        // rim ran into the red and read as dark letters.
        "ffffff", "5a0a12", 1, 1);
    button->insert(label->group());
    const std::string storeId = jr::getString(record, "fullPriceId", "", kXmasOfferContext);
    const std::string cartId = jr::getString(record, "shoppingCartId", "", kXmasOfferContext);
    std::weak_ptr<RemoteAssetBaseClass> weak = weak_from_this();
    button->setHitTestable(true);
    // Both ids are captured as copies, so a later tap does not depend on the offer record.
    button->addTapListener([weak, storeId, cartId](const engine::TapEvent&) {
        if (auto self = std::static_pointer_cast<BaseLayout>(weak.lock())) self->purchaseOffer(storeId, cartId);
        return true;
    });
    parts.push_back(button);

    // The chip layer at the box's delay, each later part 300, 400, 500, 600 ms after it.
    std::int64_t step = 0;
    for (const auto& part : parts) {
        // Steps count only the parts really present, so a missing reward row or former price
        // leaves no pause. A big box with all five parts starts them at 200, 500, 600, 700 and 800
        // ms.
        growIn(part, slot.delayMs + (step == 0 ? 0 : 200 + 100 * step));
        ++step;
    }
}

void OfferXmas2018Layer::createHeader() {
    const double w = layoutManager->getWidth(), h = layoutManager->getHeight();
    auto close = picture("xbtn", *content);
    close->setName("offer.close");
    close->setScale(2, 2);
    // Measured from the middle of the screen to the upper right corner: 480 by 320 gives 218 and
    // -138.
    close->setPosition(w / 2 - 22, -h / 2 + 22);
    close->setHitTestable(true);
    close->addTapListener([](const engine::TapEvent&) {
        offerParserManager->hideOffer();
        return true;
    });

    auto title = picture("title", *content);
    title->setName("offer.title");
    title->setY(kTitleY - 100);
    title->setAlpha(0);
    tweenGroup->to(title, {.alpha = 1, .timeMs = 600, .delayMs = 50, .easing = ease::outBack});
    std::weak_ptr<engine::DisplayObject> weakTitle = title;
    std::weak_ptr<RemoteAssetBaseClass> owner = weak_from_this();
    // Fading and dropping are separate tweens because their times differ. The title falls from
    // -200 to -100 and lands at 700 ms; bobbing starts only then, since it changes y as well.
    tweenGroup->to(title, {.y = kTitleY, .timeMs = 450, .delayMs = 250, .easing = ease::outBack,
                           .onComplete = [weakTitle, owner](engine::DisplayObject&) {
                               auto self = std::static_pointer_cast<OfferXmas2018Layer>(owner.lock());
                               auto target = weakTitle.lock();
                               if (!self || !target || self->isDestroyed) return;
                               self->bob(target, kTitleY, true);
                           }});

    auto badge = picture("badge", *content);
    badge->setName("offer.badge");
    badge->setPosition(-190, kTitleY);
    growIn(badge, 300);

    // Two boxes stand elsewhere than one or three, so the lower two stars get their own x for that
    // case.
    const bool two = offerParserManager->getNumberOfOffers() == 2;
    const struct {
        double x, y, scale, rotation;
    } stars[] = {{-120, -130, 0.8, 10}, {125, -125, 1, -15}, {-140, -70, 0.7, 25},
                 {two ? -150.0 : -265.0, 60, 0.9, -5}, {two ? 10.0 : 30.0, 140, 0.75, 30}};
    // (the third in the gap between the badge, the headline and the first box, off
    // their top edges; the lower two beside and below the boxes, clear of their
    // buy buttons)
    int i = 1;
    for (const auto& star : stars) addStar(i++, star.x, star.y, star.scale, star.rotation);
}

// The star starts slightly off its place and turned by up to 500 degrees either way, then spins
// and grows into its exact resting state. Only after that does it begin to drift.
void OfferXmas2018Layer::addStar(int i, double x, double y, double scale, double rotation) {
    auto star = picture("star" + std::to_string(i), *content);
    star->setName("offer.star");
    engine::setFillEffect(*star, "exposure");
    engine::setEffectParam(*star, "intensity", 1.2);
    star->setPosition(x + randomIn(-5, 5), y + randomIn(-5, 5));
    star->setScale(kSmall, kSmall);
    star->setAlpha(0);
    star->setRotation(rotation + randomIn(-500, 500));
    const std::int64_t delay = randomMs(100, 1200);
    std::weak_ptr<engine::DisplayObject> weak = star;
    std::weak_ptr<RemoteAssetBaseClass> owner = weak_from_this();
    tweenGroup->to(star, {.x = x, .y = y, .alpha = 1, .xScale = scale, .yScale = scale, .rotation = rotation,
                          .timeMs = randomMs(500, 1000), .delayMs = delay, .easing = ease::outBack,
                          .onComplete = [weak, owner, x, y](engine::DisplayObject&) {
                              auto self = std::static_pointer_cast<OfferXmas2018Layer>(owner.lock());
                              if (auto target = weak.lock(); self && target && !self->isDestroyed) {
                                  self->drift(target, x, y);
                              }
                          }});
    // The star comes in overexposed at 1.2; the glow begins to fade 550 ms after the star starts
    // to move.
    tweenGroup->to(star, {.effect = {{"intensity", 0}}, .timeMs = 500, .delayMs = delay + 550,
                          .easing = ease::outCubic});
    // A star has arrived after 2200 ms at the latest (1200 delay plus 1000 travel) and its glow
    // has faded by 2250, so the first flip at 5000 or later meets it at rest.
    flip(star, scale, rotation, randomMs(5000, 10000));
}

// Waits, then makes the star swell, glow and turn once, and books the next flip itself. Position
// is left alone, so drifting goes on meanwhile.
void OfferXmas2018Layer::flip(const std::shared_ptr<engine::DisplayObject>& star, double scale, double rotation,
                              std::int64_t afterMs) {
    std::weak_ptr<engine::DisplayObject> weak = star;
    std::weak_ptr<RemoteAssetBaseClass> owner = weak_from_this();
    tweenGroup->timer(afterMs, [weak, owner, scale, rotation] {
        auto self = std::static_pointer_cast<OfferXmas2018Layer>(owner.lock());
        auto target = weak.lock();
        if (!self || !target || self->isDestroyed) return;
        const auto k = randomMs(3, 5);
        // Swells by 0.3 to 0.5, rounded down to a tenth: scale 0.75 with k = 3 gives floor(10.5) /
        // 10 = 1.0.
        const double peak = std::floor(10 * scale + static_cast<double>(k)) / 10;
        auto& tween = *self->tweenGroup;
        tween.to(target, {.xScale = peak, .yScale = peak, .timeMs = 150, .easing = ease::outInQuad,
                          .onComplete = [weak, owner, scale](engine::DisplayObject&) {
                              auto layout = std::static_pointer_cast<OfferXmas2018Layer>(owner.lock());
                              if (auto t = weak.lock(); layout && t && !layout->isDestroyed) {
                                  layout->tweenGroup->to(t, {.xScale = scale, .yScale = scale,
                                                             .timeMs = randomMs(150, 450),
                                                             .easing = ease::outInQuad});
                              }
                          }});
        // The last flip ended a full turn further on. Going back to the resting angle looks the
        // same and keeps the angle from growing with each flip.
        target->setRotation(rotation);
        tween.to(target, {.rotation = rotation + 180, .timeMs = 600, .easing = ease::inSine});
        // The second half turn waits exactly as long as the first one lasts. Both change the
        // rotation, so the delay and the first tween's time must stay equal.
        tween.to(target, {.rotation = rotation + 360, .timeMs = 800, .delayMs = 600, .easing = ease::outBack});
        // The same k sets the glow, so a larger swell also shines more: 0.9 for k = 3, 1.1 for k =
        // 5. It fades again once the 500 ms rise is over.
        tween.to(target, {.effect = {{"intensity", 0.6 + static_cast<double>(k) / 10}}, .timeMs = 500,
                          .easing = ease::outCubic});
        tween.to(target, {.effect = {{"intensity", 0}}, .timeMs = 500, .delayMs = 500, .easing = ease::outCubic});
        // The turn ends after 1400 ms and the next flip comes 10 seconds later at the earliest, so
        // two flips of one star never overlap.
        self->flip(target, scale, rotation, randomMs(10000, 20000));
    });
}

// Stops the frame listener first, so that no more snow is made while the rest is taken down. The
// emptied handle also makes isSnowing() false and tells the destructor that nothing is left to
// remove. The reward icons are destroyed before the base class cleans up, and the snow is released
// last.
void OfferXmas2018Layer::destroy() {
    if (frame_) engine::runtime().removeFrameListener(frame_);
    frame_ = {};
    for (auto& icon : rewards_) icon->destroy();
    rewards_.clear();
    BaseLayout::destroy();
    snow_.reset();
}
