/*
 * Puts a help page over the vault and takes it down again through its close button. The
 * constructor hides the web views first, then stacks shade, background, logo, cards and button in
 * drawing order. Closing goes through destroyView, which undoes this and reports to the owner; the
 * destructor only stops the tweens and removes the group.
 */
#include "src/view/events-v2/bank-vault/components/helpView.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "src/view/events-v2/bank-vault/components/bigLogo.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {

using bankvault::theme;

}  // namespace

// The help works in a tween group of its own, so cancelAll here ends its animations and leaves the
// caller's other tweens running.
HelpView::HelpView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens, std::function<void()> callback)
    : tweens_(tweens ? tweens->createSubTweenGroup() : TweenGroup::create()),
      container_(kit::_newGrp(&parent)),
      callback_(std::move(callback)) {
    container_->setName("bankvault.help");
    bankVaultManager->hideAllWebViews();
    auto shade = engine::Rect::create(container_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    shade->setFillColor(0, 0, 0, 0.6);
    // On screens wider than the background the vault's own buttons stand
    // beside it; the shade keeps a tap there from closing the vault under the help.
    kit::Utils::stopPropagation(*shade);
    auto bg = kit::_newImg(container_, theme("/bg"));
    kit::Utils::stopPropagationUnder(*bg);
    logo_ = std::make_unique<BigLogo>(*container_, tweens_);
    logo_->show();
    for (int i = 1; i <= 3; ++i) {
        auto card = kit::_newGrp(container_);
        // The three cards stand at x -160, 0 and 160.
        card->setPosition(-160 + 160 * (i - 1), 10);
        kit::_newImg(card, theme("/help/woodBG"));
        kit::_newImg(card, theme("/help/img" + std::to_string(i)))->setY(-54);
        kit::Utils::createTextOption(card.get(), {.text = kit::S_(theme(".helptext" + std::to_string(i))), .size = 8,
                                                  .font = UiManager::getBoldFont(), .color = "FFFFFF", .y = 52,
                                                  .shadowColor = "000000", .maxAreaWidth = 116});
    }
    auto close = kit::Interface::createCloseButton(container_.get(), [this] { destroyView(); }, theme("/closeBtn"));
    close.view->setPosition(kit::_screenWidth() / 2 - 25, -kit::_screenHeight() / 2 + 25);
    close.view->setName("bankvault.help.close");
    kit::Utils::bounce(container_);
    kit::Utils::bounce(close.view, 0.5);
}

HelpView::~HelpView() {
    tweens_->cancelAll();
    container_->removeSelf();
}

void HelpView::destroyView() {
    if (destroyed_) return;
    // Set before anything else runs, so a call that comes back in here from the steps below
    // returns at once.
    destroyed_ = true;
    bankVaultManager->showAllWebViews();
    tweens_->cancelAll();
    container_->removeSelf();
    // The callback is moved to a local and called last: it may delete this object, and no member
    // is touched after it.
    if (auto callback = std::move(callback_)) callback();
}
