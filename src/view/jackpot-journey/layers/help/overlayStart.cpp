/*
 * Lays out the frame of the help overlay once and swaps only the page contents inside it. init
 * ends in present, which creates the background, panel, page group, arrows and buttons, and
 * showPage then empties and refills the page group, both for the first page and on an arrow tap.
 * The panel and the page group are kept as members because showPage depends on them: it measures
 * the panel to place the pictures, and it does nothing once destroy has dropped them.
 */
#include "src/view/jackpot-journey/layers/help/overlayStart.h"

#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot-journey/layers/JourneyText.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kFolder = "jackpotjourney/help/";
constexpr double kPanelScale = 0.75, kPanelDrop = 40, kPictureInset = 10;

std::string helpImage(const std::string& name) { return kFolder + name; }

// Prefixes the overlay's name: helpName("close") gives "jj.help.close".
std::string helpName(const char* part) { return std::string(JourneyHelpOverlay::kName) + "." + part; }

}  // namespace

void JourneyHelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    present();
}

void JourneyHelpOverlay::present() {
    BaseOverlay::present();
    auto* group = content().get();
    const auto& metrics = engine::displayMetrics();
    // The content's origin is the screen centre and y grows downwards, so on a 480 by 320 screen
    // the close button stands at (210, -130).
    const double halfW = metrics.contentWidth / 2, halfH = metrics.contentHeight / 2;

    auto background = kit::_newImg(group, helpImage("jj_helplayer_bg_mar20"));
    background->setScale(2, 2);
    // Taps on the picture stop there: only the darkener around it closes.
    kit::Utils::stopPropagationUnder(*background);

    auto closeButton = kit::Interface::createCloseButton(group, [] { uiManager->hideOverlay(); }, helpImage("btn_close"));
    closeButton.view->setPosition(halfW - 30, -halfH + 30);
    closeButton.view->setName(helpName("close"));

    panel_ = kit::_newImg(group, helpImage("jj_helplayer_panel_mar20"));
    panel_->setScale(kPanelScale, kPanelScale);
    panel_->setY(kPanelDrop);

    pageGroup_ = kit::_newGrp(group);
    page_ = 0;
    // This first call has to follow the creation of panel_ and pageGroup_, or showPage returns
    // without drawing.
    showPage(1);

    // The arrows are children of the content, not of the page group, so they survive the clearing
    // in showPage.
    for (const bool left : {true, false}) {
        auto arrow = kit::Interface::createImageButton(
            group, helpImage(left ? "jj_helplayer_arrow_lft_mar20" : "jj_helplayer_arrow_rgt_mar20"),
            // With two pages either arrow shows the other one.
            [this] { showPage(page_ == 1 ? 2 : 1); });
        arrow.view->setPosition(left ? -halfW + 50 : halfW - 50, kPanelDrop);
        arrow.view->setName(helpName(left ? "left" : "right"));
    }

    kit::TextOption okay;
    okay.text = kit::S_("jackpotjourney.help_bottom_btn");
    okay.font = UiManager::getBoldFont();
    okay.size = 12;
    auto button = kit::Interface::createTextButton(group, okay, "jackpotjourney/end_layer/btn",
                                                   [] { uiManager->hideOverlay(); });
    kit::Utils::scaleText(*button.textfield, button.background->width() * 0.9);
    // Inside the panel's lower edge, so the panel's rim does not cross the button.
    button.view->setY(kPanelDrop + panel_->height() * kPanelScale / 2 - button.background->height() / 2 - 6);
    button.view->setName(helpName("okay"));

    kit::Anim::bounce(content());
}

void JourneyHelpOverlay::destroy() {
    // Dropped before the base clean-up, so a later showPage call stops at its null checks.
    pageGroup_.reset();
    panel_.reset();
    BaseOverlay::destroy();
}

void JourneyHelpOverlay::showPage(int page) {
    if ((page != 1 && page != 2) || !pageGroup_ || !panel_) return;
    page_ = page;
    // Without this the new page would be drawn over the previous one.
    pageGroup_->removeChildren();
    auto* group = pageGroup_.get();
    // Page 2 gives the picture "page2_elemlft" and the text key "jackpotjourney.help2_title".
    const std::string prefix = "page" + std::to_string(page);
    const std::string texts = "jackpotjourney.help" + std::to_string(page);
    // Just inside the panel's top rim, so the rim does not run along the pictures' top edges.
    const double top = kPanelDrop - panel_->height() * kPanelScale / 2 + kPictureInset + (page == 2 ? kPage2Drop : 0);

    auto left = kit::_newImg(group, helpImage(prefix + "_elemlft"));
    // Pictures are placed by their centre, so adding half of each one's own height lines up their
    // top edges at top, even when the heights differ.
    left->setPosition(-100, top + left->height() / 2);
    left->setName(helpName("picture.left"));
    auto right = kit::_newImg(group, helpImage(prefix + "_elemrgt"));
    right->setPosition(100, top + right->height() / 2);
    right->setName(helpName("picture.right"));
    auto title = journeyText(group, kit::S_(texts + "_title"), 18, 0, kPanelDrop - 160, 350);
    title->group()->setName(helpName("title"));
    auto leftText = journeyText(group, kit::S_(texts + "_left"), 12, -95, kPanelDrop, 180);
    auto rightText = journeyText(group, kit::S_(texts + "_right"), 12, 95, kPanelDrop, 180);
    // The title is left out, so it stands still while the pictures and texts bounce.
    for (const std::shared_ptr<engine::DisplayObject>& object :
         {left, right, std::shared_ptr<engine::DisplayObject>(leftText->group()), std::shared_ptr<engine::DisplayObject>(rightText->group())}) kit::Anim::bounce(object, 0.5);
}
