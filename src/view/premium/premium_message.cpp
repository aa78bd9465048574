/*
 * Puts a message with one button on the stage's top layer, outside the overlay system. show builds
 * the whole popup anew as one group centred on the screen, and view_ is the handle to it. destroy
 * takes that group down, and the buttons reach it through the global premiumMessage.
 */
#include "src/view/premium/premium_message.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/fontManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/themeManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

engine::Global<PremiumMessage> premiumMessage;

void PremiumMessage::show(const std::string& title, const std::string& desc, const std::string& buttonText,
                          std::function<void()> callback, bool noClose) {
    googleAnalyticsManager->trackScreen("Premium Message");
    // The old view goes first: view_ is overwritten next, and a group still on the stage would
    // then have no handle left to remove it by.
    destroy();
    view_ = engine::Group::create(engine::stage().topLayer().get());
    view_->setName("src.view.premium.premium_message");
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    auto [w, h] = layoutManager->getActualSize();
    auto backdrop = engine::Rect::create(view_.get(), 0, 0, w, h);
    backdrop->setFillColor(0, 0, 0);
    backdrop->setAlpha(0.8);
    backdrop->setHitTestable(true);
    // Touches end here and do not reach the screen beneath; a tap on the backdrop does not close
    // the popup.
    kit::Utils::stopPropagation(*backdrop);

    auto panel = engine::RoundedRect::create(view_.get(), 0, 0, 360, 220, 10);
    panel->setFillColor(0.12, 0.06, 0.22);
    // The same two colours, or their fallbacks, paint both the panel's border and the title.
    const auto top = themeManager->getDesignText("default_gradient_title_color_top").value_or("ffd25a");
    const auto below = themeManager->getDesignText("default_gradient_title_color_below").value_or("c7892a");
    panel->setStroke(kit::Utils::toPaint(kit::Utils::gradient(top, below)), 3);
    kit::Utils::stopPropagation(*panel);

    // With noClose the message button is the one control left that ends the popup.
    if (!noClose) {
        auto close = kit::Interface::createCloseButton(view_.get(), [] { premiumMessage->destroy(); }, "popup/btn_close");
        close.view->setName("premium_message.close");
        close.view->setPosition(180, -110);
    }
    kit::TextOption titleText;
    titleText.text = title;
    titleText.font = FNT->bold();
    titleText.size = 20;
    titleText.color = kit::Utils::gradient(top, below);
    titleText.y = -70;
    kit::Utils::createTextOption(view_.get(), titleText);
    kit::TextOption descText;
    descText.text = desc;
    descText.font = FNT->regular();
    descText.size = 19;
    descText.maxAreaWidth = 300;
    kit::Utils::createTextOption(view_.get(), descText);
    kit::TextOption label;
    label.text = buttonText;
    label.font = FNT->bold();
    label.size = 14;
    // The popup is removed before the callback runs, so the callback may show the next message. In
    // the other order destroy would take down that new one.
    auto button = kit::Interface::createTextButton(view_.get(), label, "feedback/btn_next", [callback] {
        premiumMessage->destroy();
        if (callback) callback();
    });
    button.view->setName("premium_message.button");
    button.view->setY(67);
}

// Does nothing when no view is shown, so show may call it each time. Clearing view_ is also what
// turns isShown false.
void PremiumMessage::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
}
