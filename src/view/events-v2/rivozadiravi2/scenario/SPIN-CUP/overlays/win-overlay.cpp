/*
 * Shows the final place and the reward, and closes once the collect command has gone out. init()
 * clears the handles of an earlier showing and calls present(), which reads place and reward from
 * the params, stacks the pictures and lets addPlace() and addReward() fill their own groups. The
 * entrance animations start after that, on finished groups. The button made in addReward() leads
 * to onCollect(), which asks the service to collect and decides whether to close.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/baseClasses/Destroyable.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/spinCupKit.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/overlays/spinCupOverlays.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using spincup::image;

namespace {

constexpr const char* kContext = "spin cup win";
constexpr double kFlashX = 57, kPlaceY = -3, kRewardY = 100, kLogoY = -110, kIconGap = 15;
// Inside the reward box (200 by 58): the title in its upper part, the amount
// below it, each clear of the box's rims and of each other. The button
// stands a clear gap below the box's rim, above the screen's bottom edge.
constexpr double kRewardTitleY = -15, kAmountY = 10.5, kCollectScale = 0.62, kCollectGap = 7;

// The overlay's destroy list takes the ring with the rest.
struct RingOnList : Destroyable {
    // Shared with the overlay's sparks_, so the effect still exists when the destroy list is
    // worked through, even if the overlay has dropped its own handle.
    std::shared_ptr<ParticleEffects> effect;
    explicit RingOnList(std::shared_ptr<ParticleEffects> e) : effect(std::move(e)) {}
    void destroy() override { effect->destroy(); }
};

}  // namespace

// The first place's gold starts where the result view's does.
SpinCupWinOverlay::PlaceStyle SpinCupWinOverlay::styleFor(int place) {
    // top and bottom are the ends of the number's gradient, shadow the colour behind it. The
    // default serves fourth place and below, and also 0, which present() uses when the params
    // carry no place.
    switch (place) {
        case 1:
            return {"ffc925", "ffffb9", "df8211"};
        case 2:
            return {"959595", "ffffff", "727272"};
        case 3:
            return {"ff5c36", "fff1e4", "ff603a"};
        default:
            return {"ffffff", "ffffff", "00ccff"};
    }
}

void SpinCupWinOverlay::init(const OverlayParams& params) {
    // The base stores the params here, and present() reads them back through params(), so this
    // call has to come first.
    BaseOverlay::init(params);
    placeNumber_.reset();
    placeSuffix_.reset();
    amount_.reset();
    collect_.reset();
    sparks_.reset();
    present();
}

void SpinCupWinOverlay::present() {
    BaseOverlay::present();
    const auto& data = params().data();
    auto group = kit::_newGrp();
    // The group joins the content while still empty; the parts then go in from back to front,
    // starting with the glow and the rays.
    addToContent(group);
    kit::_newImg(group, image("winlayer/sc_win_bg_glow"));
    auto rays = kit::_newImg(group, image("winlayer/sc_win_bg_rays"));

    sparks_ = std::make_shared<ParticleEffects>(tweenGroup());
    group->insert(sparks_->view());
    sparks_->spawnRing(kSparks, 0, 0,
                       {"welcome-flow/spark3", "welcome-flow/spark4", "welcome-flow/spark1", "welcome-flow/spark2"},
                       "bloom", 1);
    sparks_->startAnimations();
    // Registered for teardown because the ring is an effect with its own destroy(), beyond the
    // display objects in the group.
    addToDestroy(std::make_shared<RingOnList>(sparks_));

    auto badge = kit::_newImg(group, image("winlayer/sc_win_rankbg"));
    auto light = kit::_newImg(group, image("winlayer/sc_win_rankbg_light"));
    auto flashLeft = kit::_newImg(group, image("winlayer/sc_win_flash"));
    flashLeft->setX(-kFlashX);
    auto flashRight = kit::_newImg(group, image("winlayer/sc_win_flash"));
    // The one flash picture serves both sides, mirrored for the right.
    flashRight->setXScale(-1);
    flashRight->setX(kFlashX);

    // Number and suffix get a group of their own, so that they bounce as one and addPlace() can
    // centre them around x = 0.
    auto placeGroup = kit::_newGrp(group);
    placeGroup->setY(kPlaceY);
    addPlace(*placeGroup, static_cast<int>(jr::getInt(data, "place", 0, kContext, jr::range::kCount)));
    // The gloss goes in after the number, so that it lies over it as well as over the badge.
    kit::_newImg(group, image("winlayer/sc_win_rankbg_gloss"));

    auto box = kit::_newGrp(group);
    box->setY(kRewardY);
    addReward(*box, jr::getNumber(data, "reward", 0, kContext));

    auto logo = kit::_newImg(group, image("winlayer/sc_win_logo"));
    logo->setY(kLogoY);
    kit::Utils::createTextOption(group.get(), {.text = spincup::text("youwon"),
                                               .size = 20,
                                               .font = UiBlockers::getBoldFont(),
                                               .color = kit::Utils::gradient("ffffff", "f5b1f5"),
                                               .y = kLogoY + logo->height() / 2 + 10,
                                               .shadowColor = std::string("f800f8"),
                                               .shadowSizeX = 0,
                                               .shadowSizeY = 1,
                                               .glowColor = std::string("ff33cc")});

    // Bounce and flash are started together on the same object, so each part swells and lights up
    // at once. The box bounces as a whole, taking the amount and the collect button with it.
    kit::Anim::bounce(logo, 1.4);
    kit::Anim::flash(logo);
    for (const auto& flash : {flashLeft, flashRight}) {
        kit::Anim::flash(flash);
        kit::Anim::bounce(flash, 0.1);
    }
    kit::Anim::flash(badge);
    kit::Anim::bounce(badge, 1.5);
    kit::Anim::bounce(light, 1.5);
    kit::Anim::bounce(rays, 0.1);
    kit::Anim::fadeInFlash(rays);
    kit::Anim::bounce(placeGroup, 1.2);
    kit::Anim::bounce(box);
}

void SpinCupWinOverlay::addPlace(engine::Group& parent, int place) {
    const auto style = styleFor(place);
    // English shows the number with an ordinal suffix beside it, as in 1 and ST; other locales
    // show the number with a full stop, as in "1.", and return early with placeSuffix_ still null.
    const bool english = kit::_locale() == "en";
    const auto suffix = kit::Utils::numberToDay(place).second;
    kit::TextOption number{.text = std::to_string(place) + (english ? "" : "."),
                           .size = 83,
                           .font = UiBlockers::getBoldFont(),
                           .color = kit::Utils::gradient(style.top, style.bottom),
                           .shadowColor = style.shadow,
                           .glowColor = std::string("000000")};
    placeNumber_ = kit::Utils::createTextOption(&parent, number);
    if (!english) return;
    placeSuffix_ = kit::Utils::createTextOption(&parent, {.text = kit::Utils::toUpper(suffix),
                                                          .size = 28,
                                                          .font = UiBlockers::getBoldFont(),
                                                          .color = kit::Utils::gradient(style.top, style.bottom),
                                                          .y = -20,
                                                          .shadowColor = style.shadow,
                                                          .glowColor = std::string("000000"),
                                                          .align = "left",
                                                          .anchorX = 0});
    // Centres the pair. The number is placed by its middle and the suffix by its left edge: with
    // widths 50 and 30 the pair spans -40 to 40, the number's middle goes to -15 and the suffix
    // starts at 10, where the number ends.
    const double width = placeNumber_->getWidth() + placeSuffix_->getWidth();
    placeNumber_->group()->setX(-width / 2 + placeNumber_->getWidth() / 2);
    placeSuffix_->group()->setX(-width / 2 + placeNumber_->getWidth());
}

void SpinCupWinOverlay::addReward(engine::Group& box, double reward) {
    // The pictures are made first because their heights set the position of the arcs and, further
    // down, of the button.
    auto arcs = kit::_newImg(&box, image("winlayer/sc_win_rewardbg_arcs"));
    auto plate = kit::_newImg(&box, image("winlayer/sc_win_rewardbg"));
    // The arcs stand above the box, their foot on its upper rim.
    arcs->setY(-plate->height() / 2 - arcs->height() / 2 + 1);
    kit::Utils::createTextOption(&box, {.text = kit::Utils::toUpper(spincup::text("yourreward")),
                                        .size = 18,
                                        .font = UiBlockers::getBoldFont(),
                                        .y = kRewardTitleY,
                                        .shadowColor = std::string("f800f8"),
                                        .shadowSizeX = 0,
                                        .shadowSizeY = 1,
                                        .glowColor = std::string("000000")});
    auto line = kit::_newGrp(&box);
    amount_ = kit::Utils::createTextOption(line.get(), {.text = kit::Utils::formatNumber(reward),
                                                        .size = 37,
                                                        .font = UiBlockers::getBoldFont(),
                                                        .color = kit::Utils::gradient("FFFFce", "fff24c"),
                                                        .glowColor = std::string("FF8a00")});
    auto icon = kit::_newImg(line, image("winlayer/sc_win_ico_cup_big"));
    // The icon is set from the amount's measured width, so a longer number pushes it right. With
    // an amount 100 wide and an icon 40 wide its middle is at 50 + 15 + 20 = 85, and the line
    // spans -50 to 105; moving the line by -(15 + 40) / 2 = -27.5 centres it.
    icon->setX(amount_->getWidth() / 2 + kIconGap + icon->width() / 2);
    // Amount and icon centred together.
    line->setPosition(-(kIconGap + icon->width()) / 2, kAmountY);
    auto button = kit::Interface::createPositiveButton(&box, spincup::text("collect"), [this] { onCollect(); });
    collect_ = button.view;
    collect_->setName("spincup.win.collect");
    // The box stands 100 below the centre, so a full-size button under it
    // would leave the screen: a smaller one stands just under the box.
    collect_->setScale(kCollectScale, kCollectScale);
    // The height is multiplied by the scale to get the size on screen. With a plate 58 high and a
    // button 50 high this gives 29 + 7 + 15.5 = 51.5, so the button's top edge is at 36, 7 below
    // the rim.
    collect_->setY(plate->height() / 2 + kCollectGap + collect_->height() * kCollectScale / 2);
}

// A command that did not go out keeps the overlay and its button for
// another try: closing would drop a reward that was never collected.
void SpinCupWinOverlay::onCollect() {
    // A tap that arrives after the teardown must not send a collect command.
    if (isDestroyed()) return;
    if (!Rivozadiravi2->collectReward()) {
        engine::log::warn("spin cup: the collect did not go out; the win overlay stays");
        return;
    }
    close();
}

void SpinCupWinOverlay::destroy() {
    // Only the button's handle is dropped here; the text handles and sparks_ stay set until the
    // next init() or the end of the object.
    collect_.reset();
    BaseOverlay::destroy();
}
