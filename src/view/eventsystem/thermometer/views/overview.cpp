/*
 * Shows one page at a time under a bar of three tabs. The page objects are made once in the
 * constructor, while their views come and go: switchTab() destroys the shown page, initialises the
 * next and puts its view into the page area. Two of the five pages have no tab and are reached
 * only through switchTab() with their id. current_ names the shown page and decides what page()
 * returns, so it must change between the old page's destroy() and the new page's init().
 */
#include "src/view/eventsystem/thermometer/views/overview.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/localizationManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/eventsystem/thermometer/views/page.h"
#include "src/view/eventsystem/thermometer/views/tabs/tabchange.h"
#include "src/view/eventsystem/thermometer/views/tabs/tabhelp.h"
#include "src/view/eventsystem/thermometer/views/tabs/tablocation.h"
#include "src/view/eventsystem/thermometer/views/tabs/tabterm.h"
#include "src/view/eventsystem/thermometer/views/tabs/tabwin.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;

namespace {

// The tab bar, its selected plank included, keeps inside the frame's top rim.
constexpr double kTabY = -118, kTabGap = 110, kPageY = 18;
// Taken off the plank's width as a whole, so 7 remain on each side: a plank 110 wide leaves 96 for
// the label.
constexpr double kTabLabelMargin = 14;

struct TabRow {
    const char* page;
    const char* label;
    const char* name;
};
// The order here is the order on screen, from left to right. With kTabGap at 110 the tabs stand at
// -110, 0 and 110; a fourth row would need another starting x in buildTabs().
constexpr TabRow kTabs[] = {{"tabterm", "thermometerevent.term_title", "thermometer.tab.term"},
                            {"tabwin", "thermometerevent.win_title", "thermometer.tab.win"},
                            {"tabhelp", "thermometerevent.help_title", "thermometer.tab.help"}};

}  // namespace

ThermometerPage::~ThermometerPage() = default;

struct ThermometerOverview::Tab {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::DisplayObject> plank;
    std::shared_ptr<kit::TextObject> label;
};

// The keys are the ids that switchTab() takes; an id without an entry here is logged and ignored.
ThermometerOverview::ThermometerOverview() {
    pages_["tabterm"] = std::make_unique<ThermometerTermsPage>();
    pages_["tabwin"] = std::make_unique<ThermometerWinnersPage>();
    pages_["tabhelp"] = std::make_unique<ThermometerHelpPage>();
    pages_["tabchange"] = std::make_unique<ThermometerLocationPage>();
    pages_["tablocation"] = std::make_unique<ThermometerCityPage>();
}

ThermometerOverview::~ThermometerOverview() = default;

// Null while no page is shown, because the empty id has no entry.
ThermometerPage* ThermometerOverview::page() const {
    auto it = pages_.find(current_);
    return it == pages_.end() ? nullptr : it->second.get();
}

void ThermometerOverview::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    current_.clear();
    // Tested before present() and before anything is built, since the pages have nothing to show
    // without a record.
    if (thermometerEventManager->getData().is_null()) {
        engine::log::info("thermometer overview: no record, closing");
        return close();
    }
    present();
    addToContent(kit::_newImg("thermometerevent/overlaybg"));
    pageArea_ = kit::_newGrp();
    pageArea_->setY(kPageY);
    addToContent(pageArea_);
    buildTabs();
    // From here on this local image hides the method close() within init(), so the early return
    // above has to come first.
    auto close = kit::_newImg("popup/btn_close");
    close->setWidth(25);
    close->setHeight(25);
    auto button = kit::TouchGroupButton::create(close, [] { uiManager->hideOverlay(); })->view();
    button->setName("thermometer.close");
    // 25 in from the right edge and 25 down from the top, measured from the screen's centre: half
    // sizes of 240 and 160 give 215 and -135.
    button->setPosition(kit::_screenCenterX() - 25, -kit::_screenCenterY() + 25);
    addToContent(button);
    // Must come last: switchTab() does nothing without the tab bar and inserts into the page area.
    // The cleared current_ lets this first call through.
    switchTab("tabterm", json());
}

void ThermometerOverview::buildTabs() {
    tabBar_ = kit::_newGrp();
    tabBar_->setY(kTabY);
    addToContent(tabBar_);
    tabs_.clear();
    double x = -kTabGap;
    for (const auto& row : kTabs) {
        auto tab = std::make_shared<Tab>();
        tab->group = kit::_newGrp(tabBar_);
        tab->group->setName(row.name);
        tab->group->setX(x);
        tab->plank = kit::_newImg(tab->group, "thermometerevent/info_plank_small");
        auto area = engine::Rect::create(tab->group.get(), 0, 0, 100, 30);
        // Invisible but still hit by touches, so a tab reacts over its full 100 by 30 even while
        // its plank is hidden.
        area->setVisible(false);
        area->setHitTestable(true);
        tab->label = kit::Utils::createTextOption(
            tab->group.get(), {.text = kit::S_(row.label), .size = 16, .font = UiManager::getThirstyScriptRegularFont(),
                               // A margin on each side of the selected tab's plank.
                               .maxWidth = tab->plank->width() - kTabLabelMargin});
        std::weak_ptr<Overlay> weak = weak_from_this();
        const std::string page = row.page;
        // A tab switches at touch-down.
        area->addTouchListener([weak, page](const engine::TouchEvent& event) {
            if (event.phase != engine::TouchPhase::Began) return true;
            if (auto self = std::static_pointer_cast<ThermometerOverview>(weak.lock())) self->switchTab(page, json());
            return true;
        });
        tabs_[row.page] = tab;
        x += kTabGap;
    }
    // The three labels share one size, that of the longest fitted to its
    // plank: one tab set smaller than the others reads as a fault.
    double least = 1;
    // Starting from 1 means labels are only made smaller. Fitted scales of 1, 0.8 and 0.9 all
    // become 0.8.
    for (const auto& [page, tab] : tabs_) least = std::min(least, tab->label->group()->xScale());
    for (const auto& [page, tab] : tabs_) tab->label->group()->setScale(least, least);
}

// For a page without a tab no plank stays visible, all labels take the unselected colour and
// selectedTab_ is empty.
void ThermometerOverview::markTabs(const std::string& pageId) {
    selectedTab_ = tabs_.contains(pageId) ? pageId : std::string();
    for (const auto& [page, tab] : tabs_) {
        const bool selected = page == pageId;
        tab->plank->setVisible(selected);
        if (auto field = tab->label->field()) {
            if (selected) {
                field->setFillColor(1, 1, 1);
            } else {
                field->setFillColor(0xbc / 255.0, 0x9e / 255.0, 0x53 / 255.0);
            }
        }
    }
}

void ThermometerOverview::switchTab(const std::string& pageId, const json& data) {
    // A second touch on the shown tab ends here, so its page isn't rebuilt and keeps its state.
    if (!tabBar_ || isDestroyed() || pageId.empty() || pageId == current_) return;
    auto next = pages_.find(pageId);
    if (next == pages_.end()) {
        engine::log::info("thermometer overview: no page " + pageId);
        return;
    }
    markTabs(pageId);
    // page() still finds the old page because current_ changes only on the next line.
    if (auto* shown = page()) shown->destroy();
    current_ = pageId;
    // current_ is already set, so a page that asks for its own id during init() is turned away
    // instead of starting over.
    next->second->init(pageId, *this, data);
    if (next->second->getView()) pageArea_->insert(next->second->getView());
}

void ThermometerOverview::destroy() {
    // The page goes first, while the groups that hold its view still exist. With the tab bar reset
    // below, a late touch or page callback that reaches switchTab() has no effect.
    if (auto* shown = page()) shown->destroy();
    current_.clear();
    selectedTab_.clear();
    tabs_.clear();
    tabBar_.reset();
    pageArea_.reset();
    BaseOverlay::destroy();
}

void registerThermometerScreens(OverlayRegistry& registry) {
    registry.add(ThermometerOverview::kPath, [] { return std::make_shared<ThermometerOverview>(); });
}
