#include "src/view/loyalty/overlay.h"

#include <algorithm>

#include <exception>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/loyalty/components/loyaltyList.h"
#include "src/view/loyalty/components/loyaltyOffer.h"
#include "src/view/loyalty/screenKit.h"
#include "src/view/loyalty/views/helpview.h"
#include "src/view/loyalty/views/infoview.h"
#include "src/view/loyalty/views/stateview.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

namespace {
// The rank table stands out of the tab on either side: the tab keeps that
// much room from the menu column, and the table a margin from the screen's
// right edge (where the scroll bar runs), which leaves the column the
// screen's width less the table's and its margin.
constexpr double kTableOverhang = LoyaltyList::kWidthOverTab / 2, kTableMargin = LoyaltyTab::kBarMargin;
constexpr double kMenuWidth = LoyaltyOverviewOverlay::kTabMargin - 2 * kTableOverhang - kTableMargin;
constexpr double kButtonStep = 80, kHeaderHeight = 50, kMenuGap = 4, kMenuPadding = 6;
// A button's label hangs under its icon: the pair's middle lies this far
// below the icon's centre.
constexpr double kButtonLabelDrop = 8;
const char* const kLabels[] = {"loyalty.menu_status", "loyalty.menu_info", "loyalty.menu_help"};
}  // namespace

LoyaltyOverviewOverlay::~LoyaltyOverviewOverlay() {
    if (view_) destroy();
}

double LoyaltyOverviewOverlay::tabWidth() const {
    const double w = layoutManager->getActualSize().first;
    return w - (deviceConfig->hasNotch() ? kNotchTabMargin : kTabMargin);
}

const std::shared_ptr<engine::Group>& LoyaltyOverviewOverlay::overviewTabButton(const std::string& slug) const {
    static const std::shared_ptr<engine::Group> none;
    auto it = buttons_.find(slug);
    return it == buttons_.end() ? none : it->second.view;
}

void LoyaltyOverviewOverlay::init(const OverlayParams&) {
    if (view_) destroy();
    const auto [w, h] = layoutManager->getActualSize();
    const bool notch = deviceConfig->hasNotch();
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("loyalty.overview");
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    loyaltyscreen::darkener(*view_, 0.8);
    kit::_newImg(view_, "splashscreen/background");
    // The tab's content lies under the header, the menu and the offer card.
    // A tab lays its blocks out centred on its origin: that origin is the
    // middle of the tab's width right of the menu.
    tabs_ = kit::_newGrp(view_);
    tabs_->setX(-w / 2 + kMenuWidth + kTableOverhang + tabWidth() / 2);

    auto header = kit::_newImg(view_, "profile/profile_header");
    header->setY(-h / 2 + kHeaderHeight / 2);
    auto title = kit::Utils::createDropShadowText(
        {.text = loyaltyscreen::upper("profile.profile_loyalty_program"), .size = 22, .font = "Lato-Bold",
         .color = loyaltyscreen::designHex("profile_header_text_color", "ffffff"),
         .maxWidth = w - 200},
        loyaltyscreen::designHex("profile_header_text_shadowcolor", "000000"));
    view_->insert(title->group());
    title->group()->setY(header->y());

    close_ = kit::Interface::createCloseButton(view_.get(), [] { uiManager->hideOverlay(); }).view;
    close_->setName("loyalty.overview.close");
    close_->setPosition(w / 2 - 30, -h / 2 + 30);

    // The offer card takes the top left corner; the menu fills the left edge below it.
    double menuTop = -h / 2 + kHeaderHeight;
    if (loyaltyManager->hasLoyaltyOffer()) {
        offer_ = LoyaltyOfferDeal::createOffer(loyaltyManager->getLoyaltyOfferData());
        view_->insert(offer_->view());
        offer_->view()->setPosition(-w / 2 + (notch ? kNotchShift : 0) + 60, -h / 2 + 40);
        // Its left edge on the screen's: the card stands in the menu's column,
        // clear of the tab's content.
        const auto background = offer_->card() ? offer_->card()->findByName("loyalty/deal_bg") : nullptr;
        auto placed = background ? background->contentBounds() : offer_->view()->contentBounds();
        // No wider than the column, so it hides nothing of the tab.
        if (!placed.isEmpty() && placed.width() > kMenuWidth) {
            const double fit = kMenuWidth / placed.width();
            offer_->view()->setScale(fit, fit);
            placed = background ? background->contentBounds() : offer_->view()->contentBounds();
        }
        if (!placed.isEmpty())
            offer_->view()->setX(offer_->view()->x() + (layoutManager->getLeft() + (notch ? kNotchShift : 0)) - placed.xMin);
        const auto card = offer_->view()->contentBounds();
        if (!card.isEmpty()) menuTop = std::max(menuTop, card.yMax - view_->y() + kMenuGap);
    }
    buildMenu(menuTop);
    if (offer_) offer_->view()->toFront();
    changeView("stateview");
}

void LoyaltyOverviewOverlay::buildMenu(double top) {
    const auto [w, h] = layoutManager->getActualSize();
    auto menu = kit::_newGrp(view_);
    menu->setName("loyalty.overview.menu");
    const bool notch = deviceConfig->hasNotch();
    // The column runs from the header (or the offer card) to a margin above
    // the screen's foot, its frame wholly on screen.
    const double room = h / 2 - kMenuGap - top;
    menu->setPosition(-w / 2 + kMenuWidth / 2 + (notch ? kNotchShift / 2 : 0), top + room / 2);
    auto background = kit::_newImg(menu, notch ? "loyalty/menu_ipx_bg" : "loyalty/menu_bg");
    if (!notch) background->setWidth(kMenuWidth);
    background->setHeight(room);
    // Below an offer card the buttons shrink to keep within the frame, one
    // below the other; a button's icon and label stand centred on its step.
    const double step = std::min(kButtonStep, (room - 2 * kMenuPadding) / static_cast<double>(kTabs.size()));
    const double scale = step / kButtonStep;
    double y = -step * (kTabs.size() - 1) / 2.0 - kButtonLabelDrop * scale;
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const std::string slug = kTabs[i];
        MenuButton button;
        auto content = kit::_newGrp();
        // The whole button takes the touch, whatever its pictures cover.
        auto area = engine::Rect::create(content.get(), 0, 10, kMenuWidth, kButtonStep - 6);
        area->setAlpha(0);
        area->setHitTestable(true);
        button.off = kit::_newImg(content, "loyalty/btn_" + slug + "_off");
        button.on = kit::_newImg(content, "loyalty/btn_" + slug + "_on");
        const std::string label = kit::S_(kLabels[i]);
        button.label = kit::Utils::createTextOption(content.get(), {.text = label, .size = 11, .y = 30,
                                                                    .maxWidth = kMenuWidth - 4})->group();
        button.gradientLabel = kit::Utils::createTextOption(content.get(), {.text = label, .size = 11,
                                                                            .color = kit::Utils::gradient("ffffff", "ffd200"),
                                                                            .y = 30, .maxWidth = kMenuWidth - 4})->group();
        // The kit's press feedback; a tap switches to the tab, the active one too.
        button.view = kit::Interface::createTouchButton(menu.get(), content, [this, slug] {
            // A tab takes the open one's place: not while a spend is unanswered.
            if (!uiManager->isBusy()) changeView(slug);
        }).view;
        button.view->setName("loyalty.overview.tab." + slug);
        button.view->setY(y);
        button.view->setScale(scale, scale);
        buttons_[slug] = button;
        y += step;
    }
    setButtonActive("");
}

void LoyaltyOverviewOverlay::setButtonActive(const std::string& slug) {
    active_ = slug;
    for (auto& [name, button] : buttons_) {
        const bool on = name == slug;
        button.on->setVisible(on);
        button.off->setVisible(!on);
        button.label->setVisible(on);
        button.gradientLabel->setVisible(!on);
    }
}

LoyaltyTab& LoyaltyOverviewOverlay::tabModule(const std::string& slug) {
    auto& module = modules_[slug];
    if (!module) {
        if (slug == "infoview") {
            module = std::make_unique<LoyaltyInfoView>();
        } else if (slug == "helpview") {
            module = std::make_unique<LoyaltyHelpView>();
        } else {
            module = std::make_unique<LoyaltyStateView>();
        }
    }
    return *module;
}

void LoyaltyOverviewOverlay::changeView(const std::string& slug) {
    if (!view_) return;
    if (current_) spendCalls->reportTornDown(kModule, "the " + active_ + " tab of " + std::string(kModule));
    setButtonActive(slug);
    if (current_) {
        // A fault in the old tab must not keep the new one from opening.
        try {
            current_->destroy();
        } catch (const std::exception& e) {
            engine::log::warn(std::string("loyalty overview: destroying the tab failed: ") + e.what());
        }
    }
    current_ = &tabModule(slug);
    current_->init(tabWidth());
    current_->getView()->setX(deviceConfig->hasNotch() ? kNotchShift : 0);
    tabs_->insert(current_->getView());
}

void LoyaltyOverviewOverlay::destroy() {
    if (current_) {
        try {
            current_->destroy();
        } catch (const std::exception& e) {
            engine::log::warn(std::string("loyalty overview: destroying the tab failed: ") + e.what());
        }
    }
    current_ = nullptr;
    active_.clear();
    if (view_) view_->removeSelf();
    view_.reset();
    tabs_.reset();
    close_.reset();
    if (offer_) offer_->destroy();
    offer_.reset();
    buttons_.clear();
}
