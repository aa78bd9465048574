/*
 * Plays the introduction's pages as a chain on the overlay's single tween group. play brings a
 * page in and starts its timeline; the timeline ends by calling the slideOut hook, which moves the
 * page away, resets everything and plays the next. A press on the switch line cuts into the chain
 * the same way, with resetAll before play. The last page never slides out; instead it sets
 * canClose_ through its hook, which makes the background tappable.
 */
#include "src/view/events-v2/shop-tombola/infoOverlay.h"

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/shop-tombola/components/conditions.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/view/ui/components/buttonSwitchLine.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

ShopTombolaInfoOverlay::ShopTombolaInfoOverlay() = default;
ShopTombolaInfoOverlay::~ShopTombolaInfoOverlay() = default;

void ShopTombolaInfoOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void ShopTombolaInfoOverlay::present() {
    BaseOverlay::present();
    canClose_ = false;
    playing_ = 0;
    auto& group = *content();
    const double w = kit::_screenWidth(), h = kit::_screenHeight();

    auto background = kit::_newImg(shopTombolaManager->getAssetTheme() + "intro/bg");
    // The flag is read at the tap, not when the button is made, so earlier taps do nothing. The
    // close button has no such condition.
    auto backgroundButton = kit::Interface::createTouchButton(&group, background, [this] {
        if (canClose_) close();
    });
    backgroundButton.view->setName(kBackgroundName);

    kit::TextOption title;
    title.text = kit::Utils::toUpper(kit::S_("shoptombola.info_header"));
    title.font = FNT->bold();
    title.size = 26;
    title.color = "FFCC99";
    title.shadowColor = "5C0A0A";
    title.shadowSizeX = 0;
    title.shadowSizeY = 2;
    title.y = -h / 2 + 30;
    kit::Utils::createTextOption(&group, title);

    auto closeButton = kit::Interface::createCloseButton(&group, [this] { close(); });
    closeButton.view->setName(kCloseName);
    closeButton.view->setPosition(w / 2 - 25, -h / 2 + 25);

    // The hooks live on the heap and are made before the pages because the summary's link keeps a
    // reference to them. slideOut reads playing_ when it is called, so one hook serves every page.
    hooks_ = std::make_unique<shoptombola::PageHooks>(shoptombola::PageHooks{
        .tween = *tweenGroup(),
        .slideOut = [this] { slideOut(playing_); },
        .allowClose = [this] { canClose_ = true; },
        .openTerms = [this] { openTerms(); },
    });
    pages_ = shoptombola::makeInfoPages(group, *hooks_);

    // The line has three buttons for four pages: the draw page and the summary both report button
    // 3. A press with id 3 plays the draw page, and the summary follows from it.
    switchLine_ = ButtonSwitchLine::init(3, 1, [this](const ButtonSwitchLine::Press& press) {
        resetAll();
        play(press.id);
    });
    switchLine_->getView()->setY(h / 2 - 20);
    group.insert(switchLine_->getView());
    play(1);
}

void ShopTombolaInfoOverlay::play(int page) {
    if (page < 1 || page > static_cast<int>(pages_.size())) return;
    playing_ = page;
    auto& p = *pages_[static_cast<std::size_t>(page - 1)];
    switchLine_->switchButton(p.button());
    if (!p.slides()) return p.animate(*hooks_);
    auto& tween = *tweenGroup();
    tween.timer(kSlideSoundMs, [] { soundManager->playSFX("slide_small"); });
    if (p.description()) tween.to(p.description()->group(), {.alpha = 1, .timeMs = kSlideMs});
    // The page's timeline starts only once it has arrived, so the times in animate count from the
    // end of the slide.
    tween.to(p.view(), {.x = 0, .alpha = 1, .timeMs = kSlideMs, .onComplete = [this, page](engine::DisplayObject&) {
                            pages_[static_cast<std::size_t>(page - 1)]->animate(*hooks_);
                        }});
}

void ShopTombolaInfoOverlay::slideOut(int page) {
    // The last page is refused too, as it has no successor: with four pages only 1 to 3 pass.
    if (page < 1 || page >= static_cast<int>(pages_.size())) return;
    auto& p = *pages_[static_cast<std::size_t>(page - 1)];
    auto& tween = *tweenGroup();
    tween.timer(kSlideSoundMs, [] { soundManager->playSFX("slide_small2"); });
    tween.to(p.view(), {.x = -300, .alpha = 0, .timeMs = kSlideMs, .onComplete = [this, page](engine::DisplayObject&) {
                            resetAll();
                            play(page + 1);
                        }});
}

// Tweens and timers are cancelled first, so none can move a page after its reset. Clearing
// canClose_ makes the background inert again when the player restarts from the summary.
void ShopTombolaInfoOverlay::resetAll() {
    tweenGroup()->cancelAll();
    soundManager->stopAll();
    for (auto& page : pages_) page->reset();
    canClose_ = false;
}

void ShopTombolaInfoOverlay::openTerms() {
    if (isDestroyed()) return;
    conditions_ = shoptombola::Conditions::init();
    addToContent(conditions_->getView());
}

void ShopTombolaInfoOverlay::destroy() {
    soundManager->stopAll();
    if (conditions_) conditions_->destroy();
    conditions_.reset();
    switchLine_.reset();
    // The terms view and the switch line are released before the base tears down the content they
    // were added to.
    BaseOverlay::destroy();
    // The pages' views went with the base's view; their hooks go with them.
    pages_.clear();
    hooks_.reset();
}

void registerShopTombolaInfoOverlay(OverlayRegistry& registry) {
    registry.add(ShopTombolaManager::kInfoOverlay, [] { return std::make_shared<ShopTombolaInfoOverlay>(); });
}
