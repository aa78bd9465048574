/*
 * Loads a nine-frame sprite sheet picked by a colour name and plays it either as a run at a random
 * pace or as a short jump. The constructor returns early when the sheet cannot be had, which
 * leaves the view in place without a sprite. The playback methods check for that and then do
 * nothing.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Horse.h"

#include "engine/core/Runtime.h"
#include "engine/display/Sprite.h"
#include "src/manager/assetManager.h"
#include "src/view/baseClasses/BaseDisplayClass.h"

DerbyWinHorse::DerbyWinHorse(const std::string& color, const std::shared_ptr<TweenGroup>& parentTweens)
    : view_(BaseDisplayClass::create(parentTweens)) {
    view_->setName("derby.win.horse." + color);
    // Nine frames of 227.56 units come to about 2048, the sheet's width, so they lie in one row.
    auto sheet = assetManager->getImageSheet("derby2019/win/" + color + "horse",
                                             {.frameWidth = kFrameWidth,
                                              .frameHeight = kFrameHeight,
                                              .numFrames = kFrames,
                                              .sheetContentSize = engine::Size{kSheetWidth, kFrameHeight}});
    if (!sheet) return;
    sprite_ = engine::Sprite::create(view_.get(), sheet,
                                     {{.name = "run", .start = 1, .count = kFrames, .timeMs = kRunMs},
                                      {.name = "jump", .frames = {4, 5, 6}, .timeMs = kJumpMs, .loopCount = 1}});
    if (sprite_) sprite_->setX(kSpriteX);
}

void DerbyWinHorse::start() {
    if (!sprite_) return;
    static constexpr double kPaces[] = {0.7, 0.8, 0.9, 1.0};
    sprite_->setSequence("run");
    sprite_->setTimeScale(kPaces[engine::runtime().random().integer(0, 3)]);
    sprite_->play();
}

void DerbyWinHorse::stop() {
    if (sprite_) sprite_->pause();
}

void DerbyWinHorse::jump() {
    if (!sprite_) return;
    sprite_->setSequence("jump");
    sprite_->play();
}
