/*
 * Builds the popup of the player's race achievements and keeps a plain record of what each box
 * shows. init sets up the lit panel, the head with the logo and the close button, then walks the
 * linked service's achievements and has addBox draw one box for each. Which stage a box shows
 * comes from the shared stage helpers, so number, colour, task and chips agree. The lights and the
 * logo run on the overlay's tween group.
 */
#include "src/view/events-v2/derby/achievement-layer.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/derby/derby-d.h"
#include "src/view/events-v2/derby/derby-service.h"
#include "src/view/events-v2/derby/derby-style.h"
#include "src/view/events-v2/derby/logo-component.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace::horse {

namespace {

constexpr double kPanelY = 26, kHeadAbove = 145, kCloseInset = 17;
constexpr double kFirstColumnX = -130, kColumnStep = 132, kUpperRowY = -56, kLowerRowY = 62;
constexpr double kBarMaskScale = 0.25, kBarY = 26, kSmallBadgeY = 42, kSmallBadgeStep = 22;
// The logo's horseshoe (32 high, 4 below the logo's centre) stands between
// the head plate's row of lights and the ribbon.
constexpr double kLogoY = -12;
constexpr const char* kBarMask = "assets/masks/derbyevent/achievement_bar_fill.png";

std::shared_ptr<engine::DisplayObject> picture(engine::Group& parent, const std::string& name) {
    return kit::_newImg(&parent, packPicture("achievements/" + name));
}

// A lit plate: the picture, its lights always on and two more taking turns.
void litPlate(engine::Group& parent, TweenGroup& tweens, const std::string& name, std::int64_t everyMs) {
    picture(parent, name);
    picture(parent, name + "_lights");
    auto first = picture(parent, name + "_lights_01");
    auto second = picture(parent, name + "_lights_02");
    // Hidden at the start, so only one of the two is lit until swapLights changes them over.
    second->setAlpha(0);
    swapLights(tweens, everyMs, first, second);
}

// Chooses the wording by the required value: exactly 1 takes the singular text with only the
// count, anything else the plural text with amount and count. A stage without a required value
// also goes the plural way, with an amount of 0. An empty text gives an empty description instead
// of a lookup with an empty key.
std::string describe(const Achievement& achievement, const AchievementStage& stage) {
    const std::string count = kit::Utils::formatNumber(stage.requiredCountingValue);
    if (stage.requiredValue == 1.0) {
        if (achievement.descriptionOne.empty()) return {};
        return kit::S_(achievement.descriptionOne, {{"count", count}});
    }
    if (achievement.descriptionMany.empty()) return {};
    return kit::S_(achievement.descriptionMany,
                   {{"amount", kit::Utils::formatNumber(stage.requiredValue.value_or(0))}, {"count", count}});
}

}  // namespace

// Index 4 gives column 1 of the lower row: x = -130 + 132 = 2, y = 62. The lower row has no end of
// its own, so index 6 would stand at x = 266.
BoxPlace achievementBoxPlace(std::size_t index) {
    // Three above; the rest continue the row below.
    const bool upper = index < 3;
    const double column = static_cast<double>(upper ? index : index - 3);
    return {kFirstColumnX + kColumnStep * column, upper ? kUpperRowY : kLowerRowY};
}

// For a bar 120 wide a third is 40.5, so stage 2 at 50 percent gives -120 + 40.5 + 20.25 = -59.25.
// The extra half per third carries a full bar slightly past its end: stage 3 at 100 percent gives
// 1.5.
double achievementBarMaskX(double width, int stage, double progress) {
    const double third = width / 3 + 0.5;
    return -width + third * (stage - 1) + third * (progress / 100);
}

void AchievementLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    enableBackgroundTapClose();
    present();
    // Emptied first, since addBox only appends and a repeated init would otherwise keep the old
    // records.
    boxes_.clear();
    auto& content = *this->content();

    auto panel = kit::_newGrp(&content);
    panel->setY(kPanelY);
    litPlate(*panel, *tweenGroup(), "bg", kPanelLightsMs);

    auto head = kit::_newGrp(&content);
    head->setY(kPanelY - kHeadAbove);
    litPlate(*head, *tweenGroup(), "top", kHeadLightsMs);
    picture(*head, "top_ribbon")->setY(18);
    logo_ = std::make_shared<RaceLogo>(*tweenGroup(), true);
    logo_->view()->setY(kLogoY);
    head->insert(logo_->view());
    kit::Utils::createTextOption(head.get(), {.text = kit::Utils::toUpper(kit::S_("derbyevent.yourachievements")),
                                              .size = 12, .font = UiBlockers::getBoldFont(),
                                              .color = std::string("ffffff"), .y = 18,
                                              .shadowColor = std::string(style::defaultColor), .maxWidth = 200});

    auto closeFace = kit::_newGrp();
    picture(*closeFace, "btn_close");
    auto closeButton = kit::TouchGroupButton::create(closeFace, [this] { close(); });
    closeButton->view()->setName("horse-race.achievements.close");
    // Measured from the centre: on a 480 by 320 layout the button stands at 223, -143, which is 17
    // in from the right and top edges.
    closeButton->view()->setPosition(layoutManager->getWidth() / 2 - kCloseInset,
                                     -layoutManager->getHeight() / 2 + kCloseInset);
    content.insert(closeButton->view());
    kit::Anim::bounce(closeButton->view());

    const DerbyService* service = linkedDerbyService();
    // Without a linked service or its data the panel still opens, just with no boxes.
    if (service && service->getAchievementData()) {
        std::size_t index = 0;
        for (const auto& [slug, achievement] : service->getAchievementData()->achievements) {
            addBox(*panel, achievement, index++);
        }
    }
    kit::Anim::bounce(head);
    kit::Anim::bounce(panel);
    logo_->animate();
}

// Draws one box and fills its record on the way, so the record holds the same texts, badge names
// and mask position the pictures were made with. The index only decides the place.
void AchievementLayer::addBox(engine::Group& panel, const Achievement& achievement, std::size_t index) {
    const int stageNumber = shownStageNumber(achievement);
    const AchievementStage& stage = shownStage(achievement);
    Box shown{.slug = achievement.slug};

    auto box = kit::_newGrp(&panel);
    box->setName("horse-race.achievements.box." + achievement.slug);
    const BoxPlace place = achievementBoxPlace(index);
    box->setPosition(place.x, place.y);
    picture(*box, "box_numbers");
    const char* dark = style::defaultColor;
    kit::Utils::createTextOption(box.get(), {.text = kit::Utils::toUpper(achievement.title), .size = 9,
                                             .font = UiBlockers::getBoldFont(), .color = std::string(dark),
                                             .y = -42, .maxWidth = 80});
    shown.description = describe(achievement, stage);
    kit::Utils::createTextOption(box.get(), {.text = shown.description, .size = 7,
                                             .font = UiBlockers::getRegularFont(), .color = std::string(dark),
                                             .y = -20, .maxHeight = 30, .maxAreaWidth = 120});
    shown.chips = kit::Utils::formatNumber(stageChips(stage));
    auto chips = kit::Utils::createDropShadowText(
        {.text = shown.chips, .size = 14, .font = UiBlockers::getBoldFont(),
         .color = kit::Utils::gradient(
             themeManager->getDesignText("popup_chips_text_gradien_color_top").value_or("ffffff"),
             themeManager->getDesignText("popup_chips_text_gradien_color_bottom").value_or("ffd200")),
         .y = 6, .maxWidth = 80},
        "000000", 0.5, 1);
    box->insert(chips->group());

    // Carries the colour of the stage being worked on: stage 2 gives achievements/badge_red_nr.
    shown.badge = std::string("achievements/badge_") + stageColour(stageNumber) + "_nr";
    auto badge = kit::_newImg(box, packPicture(shown.badge));
    // Below the box's top rim, inside its rounded corner and left of the title.
    badge->setPosition(-51, -38);

    auto bar = kit::_newGrp(box.get());
    bar->setY(kBarY);
    auto fill = picture(*bar, "bar_fill");
    shown.barWidth = fill->width();
    shown.barMaskX = achievementBarMaskX(shown.barWidth, stageNumber, achievement.currentProgress);
    // Scale and position are set only once the mask has been accepted; the record keeps the
    // computed position either way.
    if (engine::setMask(*bar, kBarMask)) {
        engine::setMaskScale(*bar, kBarMaskScale, kBarMaskScale);
        engine::setMaskX(*bar, shown.barMaskX);
    }

    std::vector<std::string> small;
    // Being at a stage means the ones before it are done, so stage 2 earns blue and stage 3 adds
    // red. Yellow and the check need stage 3 at 100 percent: at 40 percent the row is just blue
    // and red.
    if (stageNumber >= 2) small.push_back("badge_blue_nr");
    if (stageNumber >= 3) small.push_back("badge_red_nr");
    if (stageNumber >= 3 && achievement.currentProgress >= 100) {
        small.push_back("badge_yellow_nr");
        small.push_back("checkmark");
    }
    // Blue, red and yellow side by side; the check over the yellow one.
    for (std::size_t i = 0; i < small.size(); ++i) {
        auto image = picture(*box, small[i]);
        // Indexes 0, 1 and 2 become slots -1, 0 and 1, so x is -22, 0 and 22. The check has index
        // 3 and is held to 2, which puts it on the yellow badge.
        const double slot = static_cast<double>(std::min<std::size_t>(i, 2)) - 1;
        image->setPosition(slot * kSmallBadgeStep, kSmallBadgeY);
        if (small[i] != "checkmark") image->setScale(0.6, 0.6);
        shown.smallBadges.push_back("achievements/" + small[i]);
    }
    // Steps of a tenth from 0.5 to 0.9.
    kit::Anim::bounce(box, static_cast<double>(engine::runtime().random().integer(5, 9)) / 10);
    // Moved in last, because the record is still being filled up to the loop above.
    boxes_.push_back(std::move(shown));
}

// Lets go of the logo, which was built on this overlay's tween group, before the base class tears
// down. stopAll is not limited to sounds started here.
void AchievementLayer::destroy() {
    logo_.reset();
    soundManager->stopAll();
    BaseOverlay::destroy();
}

}  // namespace channelrace::horse
