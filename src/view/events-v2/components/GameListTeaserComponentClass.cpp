/*
 * Shows one game list teaser inside a frame and builds it again when the language changes. create
 * makes the frame and runs init, which sets up the groups, the first teaser and the language
 * listener; destroy undoes this once.
 */
#include "src/view/events-v2/components/GameListTeaserComponentClass.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/components/TeaserFrameLook.h"

std::shared_ptr<GameListFrame> GameListFrame::create(nlohmann::json teaserData) {
    auto frame = std::make_shared<GameListFrame>(Key{}, std::move(teaserData));
    // Not done in the constructor, because weak_from_this works only once a shared_ptr owns the
    // frame.
    frame->init();
    return frame;
}

GameListFrame::~GameListFrame() { destroy(); }

void GameListFrame::init() {
    tween_ = TweenGroup::create();
    const auto look = TeaserFrameLook::make();
    content_ = look.content;
    content_->setName(kModule);
    container_ = look.container;
    frameWidth_ = look.frame->width();
    frameHeight_ = look.frame->height();
    look.addFrame();
    createTeaser();
    // The listener holds the frame weakly, so it does not keep it alive.
    std::weak_ptr<GameListFrame> weak = weak_from_this();
    languageListener_ = localizationManager->addLanguageChangeListener([weak] {
        if (auto self = weak.lock(); self && self->content_) self->createTeaser();
    });
}

void GameListFrame::createTeaser() {
    if (teaser_) {
        teaser_->destroy();
        teaser_.reset();
    }
    // The registry logs a class that fails; the cell then stays empty.
    teaser_ = teaserClasses->make(teaserData_, TeaserKind::GameList);
    if (!teaser_) return;
    // Named by its slug, as the carousel names its teasers, so a test or a script finds the cell.
    teaser_->view()->setName(kTeaserNamePrefix + teaser_->slug);
    container_->insert(teaser_->view());
}

void GameListFrame::destroy() {
    if (destroyed_) return;
    // Set first, so the destructor after an explicit destroy does nothing.
    destroyed_ = true;
    if (localizationManager.exists()) localizationManager->removeLanguageChangeListener(languageListener_);
    if (teaser_) teaser_->destroy();
    teaser_.reset();
    // Without content init has not built the frame, and there is nothing to cancel or remove.
    if (!content_) return;
    tween_->cancelAll();
    content_->removeSelf();
    content_.reset();
}
