/*
 * Announces new treasure cards with a fan of card backs that rise into place and then bob in turn.
 * build requests the background and the card backs, place turns treasureCardManager's new cards
 * into fan images and starts their rise, and show adds the sound and the two text lines. cards_
 * links the steps: place fills it with the cards it drew, bob walks it later, and dropCards
 * empties it before a refill and when the banner goes.
 */
#include "src/view/ingamenotification/customNotifications/tresureCardNewCardNotification.h"

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ingamenotification/customNotifications/bannerMotion.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kNewCardBannerHeight = 58;
// The two lines stand this far above and below the middle of the picture's
// plate, which fills its upper 47 units: clear of the plate's rims.
constexpr double kPlateMiddle = 23.5, kLineOffset = 9;
constexpr double kFanX = 175;
constexpr double kRise = 80;
constexpr double kBob = 5;
constexpr double kCardWidth = 36, kCardHeight = 47;
const char* const kStyles[] = {"epic", "legendary", "none", "normal", "rare"};

struct FanPlace {
    double x, y, rotation;  // across from the fan point, down from the top, clockwise
};
// Filled from the middle outwards: centre, right, left, far right, far left, each pair lower and
// more tilted than the one before. The index is a card's place less one, so place 4 reads {20, 29,
// 16}.
constexpr FanPlace kFan[TresureCardNewCardNotification::kShownCards] = {
    {0, 25, 0}, {10, 26.25, 8}, {-10, 26.25, -8}, {20, 29, 16}, {-20, 29, -16}};
}  // namespace

std::shared_ptr<TresureCardNewCardNotification> TresureCardNewCardNotification::create() {
    return std::make_shared<TresureCardNewCardNotification>();
}

std::string TresureCardNewCardNotification::backOf(const std::string& style) {
    return std::string(kFolder) + "card_" + style + "_back.png";
}

TresureCardNewCardNotification::~TresureCardNewCardNotification() { dropCards(); }

void TresureCardNewCardNotification::destroy() {
    dropCards();
    CustomBanner::destroy();
}

// Both destroy and the destructor come through here. Clearing the list makes the second call a
// no-op, so an image is not destroyed twice.
void TresureCardNewCardNotification::dropCards() {
    for (auto& card : cards_) {
        if (card.image) card.image->destroy();
    }
    cards_.clear();
    cardGroup_.reset();
}

void TresureCardNewCardNotification::build(Banner& banner) {
    picture(banner, "background", std::string(kFolder) + "notification_" + localizationManager->getLocaleShort() + ".png");
    // The names double as picture keys and as styles for backOf, so "epic" asks for
    // "card_epic_back.png", the same address place uses for an epic card.
    for (const char* style : kStyles) picture(banner, style, backOf(style));
    title_ = text(banner, {.text = kit::Utils::toUpper(kit::S_("treasurecards.your_reward")),
                           .size = 14,
                           .font = uiManager->getRegularFont(),
                           .color = std::string("ffffff"),
                           .y = kPlateMiddle - kLineOffset,
                           .glowColor = "e0409a"});
    subtitle_ = text(banner, {.text = kit::S_("treasurecards.notification_line2"),
                              .size = 12,
                              .font = uiManager->getBoldFont(),
                              .y = kPlateMiddle + kLineOffset,
                              .glowColor = "000000",
                              .maxAreaWidth = 250});
}

void TresureCardNewCardNotification::place(Banner& banner) {
    putPicture(banner, "background", 0, kNewCardBannerHeight / 2);
    if (engine::setMask(*banner.group, kMask)) {
        engine::setMaskY(*banner.group, 14);
        engine::setMaskScale(*banner.group, assetManager->getMaskSize(), assetManager->getMaskSize());
    }
    // Empties the fan first, so that running place again would replace the cards rather than add
    // to them.
    dropCards();
    cardGroup_ = engine::Group::create(banner.background.get());
    int place = 0;
    for (const auto& card : treasureCardManager->getNewCards()) {
        if (place == kShownCards) break;
        const auto style = treasureCardManager->getStyleByRarity(card.rarity);
        // Counted before the style check, so a card without a style still uses up its place. If
        // the second of three has none, places 1 and 3 are drawn and the spot at the right stays
        // open.
        ++place;
        if (style.empty()) continue;
        const auto& fan = kFan[place - 1];
        auto image = kit::RemoteSourceImage::create(
            {.url = backOf(style), .width = kCardWidth, .height = kCardHeight, .fromContentServer = true});
        auto& face = image->getDisplayGroup();
        cardGroup_->insert(face);
        face->setPosition(kFanX + fan.x, fan.y + kRise);
        face->setRotation(fan.rotation);
        // The right-hand cards go beneath those already there, which stacks the fan from the far
        // right up to the far left: 4, 2, 1, 3, 5.
        if (place == 2 || place == 4) face->toBack();
        cards_.push_back({place, style, image});
        // Cards start kRise below their place and follow one another by 200 ms: place 1 waits 600
        // ms, place 5 waits 1400 and lands at 2000, before the first bob at kIdleMs.
        banner.tweens->to(face, {.y = fan.y, .timeMs = 600, .delayMs = 400 + 200 * place,
                                 .easing = engine::easing::outBack});
    }
    // The cards fade out downwards. Without a card to fade the strip would
    // stand alone on the banner as a black bar.
    if (!cards_.empty()) {
        auto strip = engine::Rect::create(banner.background.get(), kFanX, 36, 100, 10);
        strip->setFill(engine::LinearGradient{{0, 0, 0, 0}, {0, 0, 0, 1}});
    }
    later(banner, kIdleMs, [this](Banner& b) { bob(b); }, 0);
}

void TresureCardNewCardNotification::bob(Banner& banner) {
    std::int64_t delay = 0;
    for (const auto& card : cards_) {
        auto face = card.image->getDisplayGroup();
        // The resting height comes from the table and not from the face's current y, so repeated
        // bobs cannot drift.
        const double y = kFan[card.place - 1].y;
        auto rise = [face, y](Banner& b) {
            kit::Anim::flash(face, 0.4);
            b.tweens->to(face, {.y = y - kBob, .timeMs = 600, .easing = engine::easing::outBack});
            b.tweens->to(face, {.y = y, .timeMs = 600, .delayMs = 600, .easing = engine::easing::outBack});
        };
        if (delay == 0) {
            rise(banner);
        } else {
            later(banner, delay, rise);
        }
        // Advances per drawn card, not per place, so a gap in the fan causes no pause. With five
        // cards the last starts at 800 ms and is down again at 2000, within the 3000 ms between
        // bobs.
        delay += 200;
    }
}

void TresureCardNewCardNotification::show(Banner& banner) {
    sound(banner, "cardnew0" + std::to_string(kit::_random(1, 3)), 100);
    bannerMotion::dropIn(*banner.tweens, title_, 10, 300, 350);
    bannerMotion::dropIn(*banner.tweens, subtitle_, 10, 300, 450);
}
