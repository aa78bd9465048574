/*
 * Lays out one to three offers as boxes around the screen centre. start() requests the theme's
 * pictures, and when they have loaded build() draws the background, then a box for each slot of
 * arrangement(), then the bonus badge; later pieces lie over earlier ones. Offer data is read from
 * offerParserManager by numbers that start at 1. Each box collects its parts in order and dropIn()
 * staggers their entrance, while a buy tap ends in the base's purchaseOffer(). The layout keeps
 * the reward icons and the badge itself and must destroy them before the base clean-up.
 */
#include "src/view/offersystem/offerLayer/defaultLayout.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/offersystem/offerLayer/components/bonusDisplayComponent.h"
#include "src/view/offersystem/offerLayer/components/offerParts.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;
namespace jr = engine::json;
using nlohmann::json;

namespace {
// Compared as a whole string in smallButtonText(), so a zero price written in any other format
// counts as a real one.
constexpr const char* kNotLoadedPrice = "0.00 €";
constexpr double kDropHeight = 200;
constexpr std::int64_t kDropMs = 750, kElementStepMs = 100;
constexpr std::int64_t kRayTurnMs = 40000;

std::string offerText(const json& record, const char* key) { return jr::getString(record, key, "", "native offer"); }
}  // namespace

std::shared_ptr<DefaultLayout> DefaultLayout::create(const json& data) {
    auto layout = std::make_shared<DefaultLayout>();
    layout->init(data);
    return layout;
}

// Slot n - 1 belongs to offer n, with offsets from the content's centre. With three offers the
// first is the big one in the middle, the second stands left at -170 and the third right at 170,
// entering 450 and 600 ms later. Any other count gives no slots, and createOfferView() then draws
// no box.
std::vector<DefaultLayout::Slot> DefaultLayout::arrangement(int count) {
    switch (count) {
        case 1: return {{0, 5, true, 0}};
        case 2: return {{-90, 5, true, 0}, {90, 5, true, 300}};
        case 3: return {{0, 5, true, 0}, {-170, 10, false, 450}, {170, 20, false, 600}};
        default: return {};
    }
}

std::string DefaultLayout::smallButtonText(const json& record) {
    const std::string price = offerText(record, "fullPrice");
    return price.empty() || price == kNotLoadedPrice ? offerText(record, "now") : price;
}

void DefaultLayout::start() {
    BaseLayout::start();
    prepareAssets();
}

void DefaultLayout::prepareAssets() {
    BaseLayout::prepareAssets();
    auto list = BulkImageList::create();
    // The keys added with preload are the ones drawn with clone in picture(), so the two flags
    // have to change together.
    auto add = [&](const char* key, const std::string& file, bool preload, bool cache = true) {
        auto& entry = (*list)[key];
        entry.url = themePath(file);
        entry.onlyPreload = preload;
        entry.cache = cache;
    };
    add("bg", "bg.png", false);
    // The header carries text, so its file depends on the language: a short locale "de" asks for
    // bg_header_de.png.
    add("header", "bg_header_" + localizationManager->getLocaleShort() + ".png", false, false);
    add("ray", "bg_ray.png", true, false);
    add("coinsL", "bg_coins_l.png", false);
    add("coinsR", "bg_coins_r.png", false);
    add("middleLayer", "middle_chips_bg.png", true);
    add("middleBadge", "middle_badge_bg.png", true);
    add("closeButton", "btn_close.png", false);
    // Three is the one count with small slots. Asking for the side pictures at other counts would
    // let a theme without them hide the whole layer, since one failed picture is enough for that.
    if (offerParserManager->getNumberOfOffers() == 3) {
        add("sideLayer", "side_chips_bg.png", true);
        add("sideBadge", "side_badge_bg.png", true);
    }
    std::weak_ptr<RemoteAssetBaseClass> weak = weak_from_this();
    loadThemeAssets(list, [weak] {
        if (auto self = std::static_pointer_cast<DefaultLayout>(weak.lock())) self->build();
    });
}

void DefaultLayout::build() {
    // onAssetsLoaded() runs between the loader's own isDestroyed test and this call, so the state
    // is tested once more.
    if (isDestroyed || !content) return;
    createBackground();
    createOfferView();
    // Without any bonus both the badge and the footnote for its asterisk are left out.
    if (offerParserManager->getSumMultipliers() > 0) addBadge();
}

void DefaultLayout::createBackground() {
    const double w = layoutManager->getWidth(), h = layoutManager->getHeight();
    const bool two = offerParserManager->getNumberOfOffers() == 2;
    auto bg = picture("bg", *content);
    kit::Utils::stopPropagation(*bg);

    // Two offers get one ray in the centre; otherwise two rays stand a quarter of the width to
    // each side, at -120 and 120 on a 480 wide screen. They turn in opposite directions, and the
    // second starts at 220 degrees so that the copies do not look alike.
    for (int i = 0; i < (two ? 1 : 2); ++i) {
        auto ray = picture("ray", *content, true);
        ray->setName("offer.ray");
        ray->setX(two ? 0 : (i == 0 ? -w / 4 : w / 4));
        ray->setAlpha(0);
        ray->setRotation(i == 0 ? 0 : 220);
        tweenGroup->to(ray, {.alpha = 0.8, .timeMs = 1200});
        // A full turn ends at the angle it began with, so the endless repeat shows no jump; 360
        // degrees in 40 s is 9 degrees a second. The fade above changes alpha alone, so both
        // tweens can run on the same ray.
        tweenGroup->to(ray, {.rotation = i == 0 ? 360.0 : -360.0, .relative = true, .timeMs = kRayTurnMs,
                             .iterations = -1});
    }
    // Two offers leave the sides emptier, so the coins move in: at a width of 480 they stand 130
    // from the centre instead of 190.
    const double coinsX = two ? w / 2 - 110 : w / 2 - 50;
    for (const auto& [key, x] : {std::pair{"coinsL", -coinsX}, std::pair{"coinsR", coinsX}}) {
        auto coins = picture(key, *content);
        coins->setPosition(x, h / 2 - 30);
        coins->setAlpha(0);
        tweenGroup->to(coins, {.alpha = 1, .timeMs = 1000, .easing = ease::outCirc});
    }
    auto header = picture("header", *content);
    header->setY(-h / 2 + 32);
    header->setAlpha(0);
    tweenGroup->to(header, {.alpha = 1, .timeMs = 600, .delayMs = 50, .easing = ease::outBack});

    auto close = picture("closeButton", *content);
    close->setName("offer.close");
    close->setPosition(w / 2 - 22, -h / 2 + 22);
    close->setHitTestable(true);
    close->addTapListener([](const engine::TapEvent&) {
        offerParserManager->hideOffer();
        return true;
    });
}

void DefaultLayout::createOfferView() {
    const int count = offerParserManager->getNumberOfOffers();
    const auto slots = arrangement(count);
    // Runs over the slots and not over the offer count, so a count that arrangement() does not
    // know cannot index past the end.
    for (int n = 1; n <= static_cast<int>(slots.size()); ++n) {
        createOfferBox(n, offerParserManager->getOfferById(n), slots[static_cast<std::size_t>(n - 1)]);
    }
}

// Takes the object's present y as the place to land, so the caller must set the final position
// first: a button at 110 is lifted to -90 and falls back to 110. A y set after this call would be
// overwritten by the tween. At alpha 0 the object stays unseen during its delay.
void DefaultLayout::dropIn(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs) {
    const double y = object->y();
    object->setY(y - kDropHeight);
    object->setAlpha(0);
    tweenGroup->to(object, {.y = y, .alpha = 1, .timeMs = kDropMs, .delayMs = delayMs, .easing = ease::outBack});
}

std::shared_ptr<engine::Group> DefaultLayout::createChipLayer(engine::Group& box, const json& record, bool big) {
    // Scales font sizes and width limits but not the y offsets, which are the same for both
    // panels: the amount is 20 high on a big one and 17 on a small one.
    const double textScale = big ? 1 : 0.85;
    auto layer = kit::_newGrp(&box);
    picture(big ? "middleLayer" : "sideLayer", *layer, true);
    const double chips = jr::getNumber(record, "chips", 0, "native offer");
    const double points = jr::getNumber(record, "loyaltyPoints", 0, "native offer");
    // The four lines stand in the panel's middle, the amount clear of its top rim.
    kit::Utils::createTextOption(layer.get(), {.text = kit::Utils::formatNumber(chips), .size = 20 * textScale,
                                               .font = "Lato-Black", .color = "ffe9a0", .y = -20,
                                               .shadowColor = "000000", .maxWidth = 130 * textScale});
    kit::Utils::createTextOption(layer.get(), {.text = kit::Utils::toUpper(kit::S_("rewards.reward_chips")),
                                               .size = 10 * textScale, .font = "Lato-Bold", .y = -4});
    kit::Utils::createTextOption(layer.get(), {.text = "+", .size = 10 * textScale, .font = "Lato-Bold", .y = 9});
    const std::string pointsText =
        kit::Utils::toUpper(kit::Utils::formatNumber(points) + " " + kit::S_("rewards.reward_loyaltypoints"));
    auto line = kit::Utils::createTextOption(layer.get(), {.text = pointsText, .size = 9 * textScale,
                                                           .font = "Lato-Bold", .y = 22, .maxWidth = 110 * textScale});
    auto icon = kit::_newImg(layer, "shop/loyalty-icon");
    icon->setScale(0.5, 0.5);
    icon->setPosition(line->group()->width() / 2 + 8, 22);
    return layer;
}

std::shared_ptr<engine::Group> DefaultLayout::createRewardLayer(engine::Group& box, int n, bool big) {
    // Null tells createOfferBox() to leave the part out, so it takes no step in the entrance
    // either.
    if (offerParserManager->getOfferSecondRewardCountById(n) == 0) return nullptr;
    auto layer = kit::_newGrp(&box);
    auto badge = picture(big ? "middleBadge" : "sideBadge", *layer, true);
    // A copy, so the changes below do not reach the default style.
    auto style = rewardIcon::getDefaultStyle();
    style["descVisible"] = false;
    const double iconScale = big ? 0.4 : 0.3;
    // The scale goes into the style for drawing the icon and into rewardRow() for spacing;
    // different values would make the icons overlap or drift apart.
    style["iconScale"] = iconScale;
    style["valueSize"] = big ? 11 : 8;
    // A timer or duration is read under its icon, not across the icon's picture.
    style["valueOffsetY"] = big ? 10 : 8;
    if (auto row = offerparts::rewardRow(*layer, n, style, iconScale, rewards_)) {
        row->setY(big ? -8 : -7);
        // A long row, or one whose times run wider than their icons, shrinks
        // to keep inside the badge's rim.
        const double room = badge ? badge->width() - 24 : 0;
        // With a badge 174 wide the room is 150, and a row of 200 shrinks by 0.75. An empty group
        // standing in for a missing badge picture gives a negative room, and the row keeps its
        // size.
        if (room > 0 && row->width() > room) {
            const double scale = room / row->width();
            row->setScale(scale, scale);
            // The row's x is minus half its width, so it has to shrink by the same factor;
            // otherwise the smaller row would sit too far left.
            row->setX(row->x() * scale);
        }
    }
    return layer;
}

void DefaultLayout::createOfferBox(int n, const json& record, const Slot& slot) {
    auto box = kit::_newGrp(content);
    box->setName("offer.box." + std::to_string(n));
    box->setPosition(slot.x, slot.y);
    // The order of insertion is the order of the entrance.
    std::vector<std::shared_ptr<engine::DisplayObject>> parts;
    auto chips = createChipLayer(*box, record, slot.big);
    chips->setY(-40);
    parts.push_back(chips);
    if (auto rewards = createRewardLayer(*box, n, slot.big)) {
        rewards->setY(38);
        parts.push_back(rewards);
    }
    if (const std::string was = offerparts::struckPrice(record); !was.empty()) {
        auto group = offerparts::wasPrice(*box, was, slot.big ? 12 : 10, 1.5);
        group->setName("offer.was." + std::to_string(n));
        // Clear of the extra rewards' badge above it; the button below keeps a gap.
        group->setY(78);
        parts.push_back(group);
    }
    const std::string label = slot.big ? offerparts::currentPrice(record) : smallButtonText(record);
    const std::string storeId = offerText(record, "fullPriceId"), cartId = offerText(record, "shoppingCartId");
    std::weak_ptr<RemoteAssetBaseClass> weak = weak_from_this();
    // Captures the ids by value, because the closure outlives this call and the record is just a
    // reference. With an empty id purchaseOffer() does nothing.
    auto buy = [weak, storeId, cartId] {
        if (auto self = std::static_pointer_cast<DefaultLayout>(weak.lock())) self->purchaseOffer(storeId, cartId);
    };
    auto button = kit::Interface::createPositiveButton(box.get(), label, buy);
    button.view->setName("offer.buy." + std::to_string(n));
    button.view->setY(110);
    if (!slot.big) button.view->setScale(0.85, 0.85);
    parts.push_back(button.view);
    if (!slot.big) {
        // A touch anywhere on a small offer buys it too.
        box->setHitTestable(true);
        // Box and button share one action; should a tap reach both, isInPurchase lets the first
        // through and drops the second.
        box->addTapListener([buy](const engine::TapEvent&) {
            buy();
            return true;
        });
    }
    // Parts that are left out cost no time: in the third box of three, chips start at 600 ms and,
    // without rewards or a former price, the button at 700.
    std::int64_t delay = slot.delayMs;
    for (const auto& part : parts) {
        dropIn(part, delay);
        delay += kElementStepMs;
    }
}

void DefaultLayout::addBadge() {
    const double w = layoutManager->getWidth(), h = layoutManager->getHeight();
    const auto m = offerParserManager->getMultipliers();
    badge_ = BonusDisplayComponent::create({m.user, m.event, m.loyalty});
    badge_->view->setName("offer.badge");
    badge_->view->setPosition(-w / 2 + 50, -h / 2 + 45);
    content->insert(badge_->view);
    // The leading asterisk answers the one after the badge's title. Centred and at most w - 25
    // wide, the note keeps 12.5 clear on either side.
    auto note = kit::Utils::createTextOption(content.get(), {.text = "*" + kit::S_("offers.info_text"), .size = 7,
                                                             .color = "ffffff", .y = h / 2 - 8,
                                                             .maxWidth = w - 25});
    note->group()->setName("offer.footnote");
}

// Emptying the list and the pointer means that a second call finds no icon or badge to destroy
// again.
void DefaultLayout::destroy() {
    for (auto& icon : rewards_) icon->destroy();
    rewards_.clear();
    if (badge_) badge_->destroy();
    badge_.reset();
    BaseLayout::destroy();
}
