#include "src/view/personal-jackpots/overlays/info/faq.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/localizationManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/info/FAQScrollComponent.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

using kit::S_;

namespace {
// The list stands inside the text panel (450 by 220) a little in from its frame.
constexpr double kWidth = 520, kHeight = 290, kListWidth = 440, kListHeight = 210, kTitleY = 24;
// The text panel and its list stand a little below the middle, clear of the
// buttons in the top corner.
constexpr double kListY = 12;
}  // namespace

void PJPFaqOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void PJPFaqOverlay::present() {
    BaseOverlay::present();
    auto* group = content().get();
    kit::_newImg(group, "personaljackpots/info_layer/bg");
    kit::_newImg(group, "personaljackpots/faq/text_panel")->setY(kListY);

    static const PJPRecord kNoRecord;
    const PJPRecord& record = PJPManager->data ? *PJPManager->data : kNoRecord;
    pjpfaq::Config config;
    config.width = kListWidth;
    config.height = kListHeight;
    config.text = pjpfaq::entries(PJPManager->isRealMoney(), record.numbersTotal, record.payoutMinAmountText);
    auto list = pjpfaq::newFAQScrollComponent(tweenGroup(), config);
    list.view->setName("pjp.faq.list");
    list.view->setY(list.view->y() + kListY);
    group->insert(list.view);
    // Below the text panel's top frame line, above the first question.
    auto title = pjpscreen::text(nullptr, S_("pjp.faq_title"), 18, kTitleY);
    title->group()->setX(kListWidth / 2);
    list.scrollView->insert(title->group());

    // The fades lie inside the list's edges, over the entries scrolling out.
    auto bottom = kit::_newImg(group, "personaljackpots/faq/scroll_gradient");
    bottom->setY(kListY + kListHeight / 2 - bottom->height() / 2);
    auto top = kit::_newImg(group, "personaljackpots/faq/scroll_gradient");
    top->setY(kListY - kListHeight / 2 + top->height() / 2);
    top->setYScale(-1);
    // The tilted logo in the upper left corner, inside the background's
    // left edge; the slogan starts right of it.
    auto logo = kit::_newImg(group, "personaljackpots/logo_with_icon");
    logo->setScale(0.6, 0.6);
    logo->setRotation(-11);
    logo->setPosition(-kWidth / 2 + 8 + logo->width() * 0.3, -kHeight / 2 + 10);
    auto slogan = pjpscreen::text(group, S_("pjp.slogan"), 12, -kHeight / 2 + 20);
    slogan->group()->setX(logo->x() + logo->width() * 0.3 + 10 + slogan->getWidth() / 2);
    logo->toFront();
    // The buttons lie over the list's fading top edge.
    auto closeButton = kit::Interface::createCloseButton(group, [this] { close(); }, pjpscreen::kCloseImage);
    closeButton.view->setPosition(kWidth / 2 - 25, -kHeight / 2 + 25);
    closeButton.view->setName("pjp.faq.close");
    auto info = kit::Interface::createImageButton(group, "personaljackpots/info_button", [] { PJPManager->showInfo(); });
    info.view->setPosition(kWidth / 2 - 70, -kHeight / 2 + 25);
    info.view->setName("pjp.faq.info");
    kit::Anim::bounce(content());
}
