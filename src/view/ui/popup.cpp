/*
 * Builds a framed, titled popup around an empty content group that the owner fills through
 * addMenu. The close button asks uiManager to hide the overlay and does not call destroy itself.
 */
#include "src/view/ui/popup.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "src/manager/fontManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"

void Popup::init(const std::string& name, const std::string& title) {
    // Lets init run again on the same object: the former frame leaves the screen before a new one
    // is made.
    destroy();
    name_ = name;
    view_ = kit::_newGrp();
    view_->setName(name);
    auto frame = engine::RoundedRect::create(view_.get(), 0, 0, kWidth, kHeight, 14);
    frame->setFillColor(0.12, 0.06, 0.22);
    frame->setStroke(engine::Color{0.93, 0.73, 0.3, 1}, 3);
    kit::Utils::stopPropagationUnder(*frame);
    auto bar = engine::RoundedRect::create(view_.get(), 0, -kHeight / 2 + kTitleHeight / 2, kWidth - 6,
                                           kTitleHeight - 6, 10);
    bar->setFillColor(0.3, 0.12, 0.45);
    engine::TextOptions text;
    text.text = title;
    text.font = FNT->bold();
    text.fontSize = 20;
    text.y = -kHeight / 2 + kTitleHeight / 2;
    text.align = engine::TextAlign::Center;
    engine::Text::create(view_.get(), text);
    // The popup's only way out: screens inside it have no close control.
    auto close = kit::Interface::createCloseButton(view_.get(), [] { uiManager->hideOverlay(); });
    close.view->setName("popup.close");
    close.view->setPosition(kWidth / 2 - 8, -kHeight / 2 + 8);
    content_ = kit::_newGrp(view_);
    // Coordinates run from the popup's centre: -150 + 40 + 10 puts the content's top at -100, and
    // getInnerHeight's 240 ends at 140, 10 above the lower edge.
    content_->setY(-kHeight / 2 + kTitleHeight + kPadding);
}

void Popup::addMenu(const std::shared_ptr<engine::DisplayObject>& menu) {
    // A null menu, or one given before init or after destroy, is ignored.
    if (content_ && menu) content_->insert(menu);
}

void Popup::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
    content_.reset();
}
