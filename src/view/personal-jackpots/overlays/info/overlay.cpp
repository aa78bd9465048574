/*
 * Shows help pages of icon panels inside a fixed frame of background, logo and buttons. Presenting
 * builds the frame once and an empty page group in it; each page change then clears that group and
 * fills it anew with headline, panels, terms link, dots and arrows. Arrows and swipes both go
 * through showPage, which alone changes the page number and refuses a page outside the list. The
 * page group also serves as the sign of life: once it is released, neither a page nor a swipe area
 * is built.
 */
#include "src/view/personal-jackpots/overlays/info/overlay.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

using kit::S_;

namespace {

constexpr double kBackgroundWidth = 520, kBackgroundHeight = 290;
// A new page takes swipes only after this delay; its arrows are there from the start. The swipe
// area is a child of the page group, so it goes with the old page and has to be made again for
// each new one.
constexpr std::int64_t kSwipeAreaDelayMs = 500;
constexpr const char* kSwipeTimer = "pjp-info-swipe";

// Two digits with a leading zero, as the images are named: entry 4 gives icon_04, entry 13 gives
// icon_13.
std::string iconOf(int entry) {
    char name[64];
    std::snprintf(name, sizeof name, "personaljackpots/info_layer/icon_%02d", entry);
    return name;
}

// Icon and text are both found by the entry number, so a new entry needs an image and a
// pjp.infolayer_text slug under the same number. Positions inside are relative to the panel; only
// x places it on the page.
std::shared_ptr<engine::Group> panel(engine::Group* parent, int entry, double x) {
    auto group = kit::_newGrp(parent);
    group->setX(x);
    group->setName("pjp.info.panel." + std::to_string(entry));
    kit::_newImg(group, "personaljackpots/info_layer/bg_panel");
    kit::_newImg(group, iconOf(entry))->setY(-40);
    kit::TextOption o;
    o.text = S_("pjp.infolayer_text_" + std::to_string(entry));
    o.size = 10;
    o.y = 40;
    o.maxAreaWidth = 126;
    o.maxHeight = 100;
    o.color = PJPManagerClass::THEMEWHITE.textColor1;
    kit::Utils::createTextOption(group.get(), o);
    return group;
}

}  // namespace

// The order here is the order on screen, and the number of inner lists sets the number of pages
// and dots. Money jackpots add entries 4 and 6, which chips players are not shown.
std::vector<std::vector<int>> PJPInfoOverlay::pagesFor(bool realMoney) {
    if (realMoney) return {{13, 14, 12}, {8, 9, 4}, {5, 6, 10}, {11}};
    return {{13, 14, 12}, {8, 9, 5}, {10, 11}};
}

void PJPInfoOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void PJPInfoOverlay::present() {
    BaseOverlay::present();
    auto* group = content().get();
    const bool realMoney = PJPManager->isRealMoney();
    pages_ = pagesFor(realMoney);
    // Pages count from 1, so 0 means none shown yet. Without this reset, presenting again while
    // page 1 was the last one would make showPage(1) return early and leave the new group empty.
    page_ = 0;
    kit::_newImg(group, "personaljackpots/info_layer/bg");
    auto logo = pjpscreen::header(group, kBackgroundWidth, 0.9);
    logo->setY(-kBackgroundHeight / 2);
    // Made before the buttons below, so these are drawn over the page. Page changes refill this
    // same group and so keep that order.
    pageGroup_ = kit::_newGrp(group);
    showPage(1);
    kit::Anim::bounce(content(), 2);

    auto faq = pjpscreen::ctaButton(group, tweenGroup(), S_("pjp.faq_title"), [] { PJPManager->showFAQ(); });
    faq.view->setScale(0.8, 0.8);
    faq.view->setPosition(kBackgroundWidth / 2 - 80, kBackgroundHeight / 2 - 30);
    faq.view->setName("pjp.info.faq");

    auto closeButton = kit::Interface::createCloseButton(group, [this] { close(); }, pjpscreen::kCloseImage);
    // The close and the exchange button keep to the screen's upper right
    // corner, whatever the background's width on a wider screen.
    closeButton.view->setPosition(kit::_screenCenterX() - 25, -kit::_screenCenterY() + 25);
    closeButton.view->setName("pjp.info.close");
    if (FeatureConfigManager::isValue(FeatureConfigManager::PERSONAL_JACKPOTS, "exchange-option-visible")) {
        auto exchange = kit::Interface::createCloseButton(
            group, [] { PJPManager->showExchange(); },
            realMoney ? "personaljackpots/info_layer/convert_icon" : "personaljackpots/info_layer/convert_icon_chips_only");
        exchange.view->setPosition(kit::_screenCenterX() - 65, -kit::_screenCenterY() + 25);
        exchange.view->setName("pjp.info.exchange");
    }
    kit::Anim::bounce(content());
}

// Released before the base class tears down, so that a late showPage or addSwipeArea finds no
// group and returns.
void PJPInfoOverlay::destroy() {
    pageGroup_.reset();
    BaseOverlay::destroy();
}

// Asking for the page already shown does nothing, so its panels are not rebuilt. Swipes rely on
// the range test: on page 1 a swipe back asks for page 0, which is refused.
void PJPInfoOverlay::showPage(int page) {
    if (page < 1 || page > static_cast<int>(pages_.size()) || page == page_ || !pageGroup_) return;
    page_ = page;
    pageGroup_->removeChildren();
    auto* group = pageGroup_.get();
    pjpscreen::text(group, S_(PJPManager->isRealMoney() ? "pjp.infolayer_prize_headline" : "pjp.infolayer_chips_headline"),
                    18, -110);
    const auto& entries = pages_[static_cast<std::size_t>(page - 1)];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Three panels stand at -140, 0 and 140, two at -80 and 80.
        const double x = entries.size() == 3 ? (static_cast<double>(i) - 1) * 140 : (i == 0 ? -80 : 80);
        panel(group, entries[i], x);
    }
    addTermsLink();
    // The row of dots is centred, 18 apart: four pages give a width of 54 and dots at -27, -9, 9
    // and 27. The bright dot lies over the dark one of the current page.
    const double dotsWidth = (static_cast<double>(pages_.size()) - 1) * 18;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const double x = -dotsWidth / 2 + static_cast<double>(i) * 18;
        kit::_newImg(group, "personaljackpots/info_layer/pagination_bottom")->setPosition(x, kBackgroundHeight / 2 - 20);
        if (static_cast<int>(i) + 1 == page) {
            auto top = kit::_newImg(group, "personaljackpots/info_layer/pagination_top");
            top->setPosition(x, kBackgroundHeight / 2 - 20);
            top->setName("pjp.info.dot");
        }
    }
    // Building another page within the delay replaces the pending area.
    tweenGroup()->timerId(kSwipeTimer, kSwipeAreaDelayMs, [this] { addSwipeArea(); });
    if (page > 1) addArrow(true);
    if (page < static_cast<int>(pages_.size())) addArrow(false);
}

void PJPInfoOverlay::addSwipeArea() {
    if (!pageGroup_) return;
    auto area = pjpscreen::swipeArea(pageGroup_.get(), 400, 200, [this] { showPage(page_ - 1); },
                                     [this] { showPage(page_ + 1); }, kSwipeDistance);
    area->setName("pjp.info.swipe");
}

// The target page is worked out from page_ at the tap, not when the arrow is made.
void PJPInfoOverlay::addArrow(bool left) {
    auto arrow = kit::Interface::createImageButton(pageGroup_.get(), "personaljackpots/info_layer/arrow",
                                                   [this, left] { showPage(left ? page_ - 1 : page_ + 1); });
    arrow.view->setPosition(left ? -kBackgroundWidth / 2 : kBackgroundWidth / 2, 0);
    arrow.view->setName(left ? "pjp.info.previous" : "pjp.info.next");
    // The image points right, and a negative scale mirrors it. The start has the same sign as the
    // target, as the arrow would otherwise shrink through zero and flip while it unfolds.
    if (left) arrow.view->setXScale(-0.1);
    else arrow.view->setXScale(0.1);
    arrow.view->setAlpha(0);
    tweenGroup()->to(arrow.view, {.alpha = 0.7, .xScale = left ? -1.0 : 1.0, .easing = engine::easing::outBack});
    kit::Anim::flash(arrow.view, 0.7);
}

// Belongs to the page group, so every page builds its own link.
void PJPInfoOverlay::addTermsLink() {
    auto link = pjpscreen::text(pageGroup_.get(), S_("pjp.condition_title"), 11, kBackgroundHeight / 2 - 40);
    // The whole text group moves, so that its shadow layer stays under it.
    link->group()->setX(-kBackgroundWidth / 2 + 30 + link->getWidth() / 2);
    // The underline is a child of the text's group and as wide as the text, so it follows both the
    // shift above and the length of the translation.
    engine::Rect::create(link->group().get(), 0, 8, link->getWidth(), 1);
    auto button = kit::Interface::createTouchButton(pageGroup_.get(), link->group(), [] {
        // Read at the tap, so the value in force then counts. A value that is not a string becomes
        // an empty address, and the tap does nothing.
        const nlohmann::json& value = dataManager->getConfigValue("pjp_faq_url");
        const std::string url = value.is_string() ? value.get<std::string>() : "";
        // Only an https address opens, as every address the server names.
        if (url.empty() || !kit::address::isUsable(url, kit::address::Use::Page, "pjp terms")) return;
        uiManager->showOverlay("src.view.faq.overlay", nlohmann::json{{"url", url}, {"theme", "pjp"}});
    });
    button.view->setName("pjp.info.terms");
}
