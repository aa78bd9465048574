// The app background's holder and its low profile, which the screen frame
// calls on every overlay change; the pictures and fades are in
// appBackgroundFades.cpp.
#include "src/view/scenes/appBackground.h"

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"

engine::Global<AppBackground> appBackground;

AppBackground::AppBackground() = default;

AppBackground::~AppBackground() {
    engine::runtime().cancelTimer(recentre_);
}

void AppBackground::makeLayers() {
    // A runtime reset builds a fresh stage: layers of the old one are gone.
    if (layer_ && !layer_->isRemoved() && layer_->parent()) return;
    auto& stageLayer = engine::stage().backgroundLayer();
    layer_ = engine::Group::create(stageLayer.get());
    layer_->setName("appBackground");
    effect_ = engine::Group::create(stageLayer.get());
    effect_->setName("appBackgroundEffect");
}

const std::shared_ptr<engine::Group>& AppBackground::pictureLayer() {
    makeLayers();
    return layer_;
}

const std::shared_ptr<engine::Group>& AppBackground::effectLayer() {
    makeLayers();
    return effect_;
}

void AppBackground::enableLowProfile() { lowProfile = true; }

void AppBackground::disableLowProfile() {
    lowProfile = false;
    initBackgroundEffect();
}

void AppBackground::initBackgroundEffect() {
    // The seasonal snow effect is switched off: no effect runs, so there
    // is nothing to start or pause.
}
