/*
 * Builds the chest entry once in the constructor and afterwards only changes visibility and runs
 * tweens. The growth tween's completion starts the gloss loop, and each sweep then schedules its
 * successor. The lights follow the treasure manager's update listener through updateLights, which
 * runs their delayed steps as id timers on tween_. Both manager listeners are removed in destroy
 * before the base class tears down the rest.
 */
#include "src/view/ui/bottombar-v2/components/RevarevTreasureComponentClass.h"

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {
constexpr const char* kChest = "bottombar-v3/revarev/ft_chest";
constexpr const char* kLight = "bottombar-v3/revarev/ft_chestlight";
constexpr const char* kChestGloss = "common-v2/fx/shop_big_gloss";
constexpr const char* kChestMask = "assets/masks/revarevtreasure/bottombar_chestmask.png";
constexpr std::int64_t kGrowMs = 700, kSweepMs = 1200, kLightStepMs = 200;
constexpr double kChestBottom = 12;  // the chest stands on this line

// One id per light, so that a refresh can stop exactly the timer an earlier refresh started for
// it.
std::string lightTimer(std::size_t index) { return "light" + std::to_string(index); }
}  // namespace

RevarevTreasureComponentClass::RevarevTreasureComponentClass() {
    content_->setName(kModule);
    label_ = createEntryLabel(content_.get(), S_("revarevstreasure.title"), kEntryLabelY);
    // The listener holds the label weakly: it neither keeps the label alive nor touches it once it
    // is gone.
    std::weak_ptr<kit::TextObject> label = label_;
    languageListener_ = localizationManager->addLanguageChangeListener([label] {
        if (auto l = label.lock()) l->setText(S_("revarevstreasure.title"));
    });

    auto chestGroup = _newGrp(content_);
    chest_ = _newImg(chestGroup, kChest);
    // Anchored at its bottom edge, the chest grows upwards from the standing line when yScale is
    // animated, instead of from its middle.
    chest_->setAnchor(0.5, 1);
    chest_->setY(kChestBottom);
    glossGroup_ = _newGrp(chestGroup);
    if (engine::setMask(*glossGroup_, kChestMask)) {
        engine::setMaskScale(*glossGroup_, assetManager->getMaskSize(), assetManager->getMaskSize());
        // Half the chest's height above the standing line is its centre; mask and gloss share it.
        engine::setMaskY(*glossGroup_, kChestBottom - chest_->height() / 2);
    }
    gloss_ = _newImg(glossGroup_, kChestGloss);
    engine::setBlendMode(*gloss_, engine::BlendMode::Add);
    gloss_->setY(kChestBottom - chest_->height() / 2);
    gloss_->setVisible(false);
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        lights_[i] = _newImg(content_, kLight);
        engine::setBlendMode(*lights_[i], engine::BlendMode::Add);
        // Index 0, 1 and 2 give x = -12, 0 and 12, all 4 beyond the chest's upper edge.
        lights_[i]->setPosition((static_cast<double>(i) - 1) * 12, kChestBottom - chest_->height() - 4);
    }

    button_ = TouchGroupButton::create(chestGroup, [] { revarevsTreasureManager->showOverlay(); });
    button_->view()->setName("bottombar.revarev");
    // Index 0 puts the button's view ahead of the label and the lights in the child order.
    content_->insert(0, button_->view());

    if (dataManager->isFestruneApp()) {
        // Here the chest stands at full height at once. The gloss stays hidden, since its loop
        // starts only when the growth tween completes.
        chest_->setYScale(1);
    } else {
        chest_->setYScale(0.01);
        tween_->to(chest_, {.yScale = 1, .timeMs = kGrowMs, .easing = engine::easing::outBack,
                            .onComplete = [this](engine::DisplayObject&) { startGlossLoop(); }});
    }

    updateLights();
    revarevsTreasureManager->addUpdateListener(kListenerTag, [this] { updateLights(); });
}

RevarevTreasureComponentClass::~RevarevTreasureComponentClass() { destroy(); }

void RevarevTreasureComponentClass::destroy() {
    if (isDestroyed()) return;
    // The managers are globals that may already be gone when the entry dies, so each is checked
    // before its listener is removed.
    if (revarevsTreasureManager.exists()) revarevsTreasureManager->removeUpdateListener(kListenerTag);
    if (localizationManager.exists()) localizationManager->removeLanguageChangeListener(languageListener_);
    BottomBarEntry::destroy();
}

void RevarevTreasureComponentClass::updateLights() {
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        // Everything goes dark and pending steps are stopped first. Otherwise, after a drop from 3
        // to 1, a timer of the earlier run could still switch on the second or third light.
        lights_[i]->setVisible(false);
        tween_->stopIdTimer(lightTimer(i));
    }
    // No lights before the chest has loaded.
    const int count = revarevsTreasureManager->isReady() ? revarevsTreasureManager->getCompletedTaskCount() : 0;
    if (count < 1 || count > 3) return;
    for (int i = 0; i < count; ++i) {
        auto light = lights_[static_cast<std::size_t>(i)];
        if (i == 0) {
            light->setVisible(true);
        } else {
            // With a count of 3 the first light shows at once, the second after 200 ms and the
            // third after 400 ms.
            tween_->timerId(lightTimer(static_cast<std::size_t>(i)), kLightStepMs * i, [light] { light->setVisible(true); });
        }
    }
}

void RevarevTreasureComponentClass::startGlossLoop() { sweep(); }

void RevarevTreasureComponentClass::sweep() {
    gloss_->setVisible(true);
    // Each sweep runs from -50 to 50 in 1200 ms. The shortest wait is 3000 ms, so one sweep has
    // ended before the next puts the gloss back at the left.
    gloss_->setX(-50);
    tween_->to(gloss_, {.x = 50, .timeMs = kSweepMs, .easing = engine::easing::inQuad});
    // The next sweep counts from the start of this one.
    tween_->timer(_random(3000, 8000), [this] { sweep(); });
}
