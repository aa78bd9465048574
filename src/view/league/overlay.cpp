/*
 * Puts a menu at the left of the screen and shows one tab view at a time in the area beside it.
 * init builds the display tree, fills the map from slug to menu item on the way, and ends by
 * opening the tab asked for in the params. From then on the menu taps go through openTab as well,
 * which checks the slug against that map, switches the item styles, destroys the old tab and makes
 * the next. Tearing down runs the other way, tab before view, after which init can build again.
 */
#include "src/view/league/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "src/view/league/components/darkener.h"
#include "src/view/league/views/glimmoraliga.h"
#include "src/view/league/views/help.h"
#include "src/view/league/views/overview.h"
#include "src/view/league/views/ranking.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

// The tab views stand right of the menu.
constexpr double kTabAreaX = 40;
// How far the help view moves down to clear the overlay's header.
constexpr double kHelpBelowHeader = 18;

// The league help view as a tab.
class HelpTab : public LeagueTabView {
public:
    // makeView runs first, since view_ is what the help view is inserted into. If the help view
    // produced no view, the tab stays empty.
    void init() override {
        makeView();
        help_.init({.hostLeft = kTabAreaX});
        if (!help_.getView()) return;
        // The overlay's header hangs lower than the help view's title bar
        // sits: the view starts below it.
        help_.getView()->setY(kHelpBelowHeader);
        view_->insert(help_.getView());
    }
    // Reverse of init: the embedded help view ends before the tab that holds it.
    void destroy() override {
        help_.destroy();
        LeagueTabView::destroy();
    }

private:
    LeagueHelpView help_;
};

// slug is the key in buttons_, the startView value and part of the button image names; label is a
// localization key.
struct Tab {
    const char* slug;
    const char* label;
};
// Array order is the menu order from top to bottom. A new slug also needs a branch in makeTab, or
// its button opens my league.
constexpr Tab kTabs[] = {{"glimmoraliga", "league.my_league"},
                         {"ranking", "league.ranking"},
                         {"overview", "league.overview"},
                         {"help", "league.help"}};

// "glimmoraliga" has no branch of its own: it falls through to the last line, like any slug not
// listed here.
std::unique_ptr<LeagueTabView> makeTab(const std::string& slug) {
    if (slug == "ranking") return std::make_unique<LeagueRankingView>();
    if (slug == "overview") return std::make_unique<LeagueOverviewView>();
    if (slug == "help") return std::make_unique<HelpTab>();
    return std::make_unique<LeagueMyLeagueView>();
}

// A design value that is not a string gives the fallback, so the text calls below always get a
// colour string.
std::string leagueDesign(const char* id, const char* fallback) {
    const auto& value = themeManager->getDesignValueById(id);
    return value.is_string() ? value.get<std::string>() : fallback;
}

}  // namespace

// Defined here and not in the header, where LeagueTabView is only declared: unique_ptr needs the
// complete type to delete it.
LegacyLeagueOverlay::LegacyLeagueOverlay() = default;

LegacyLeagueOverlay::~LegacyLeagueOverlay() {
    tab_.reset();
    if (view_) view_->removeSelf();
}

void LegacyLeagueOverlay::init(const OverlayParams& params) {
    // A repeated init starts over instead of stacking a second tree on the layer.
    if (view_) destroy();
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("league.legacy");
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    leaguescreen::darkener(*view_);
    kit::_newImg(view_, "splashscreen/background");
    tabArea_ = kit::_newGrp(view_);
    tabArea_->setX(kTabAreaX);

    // The root stands at the screen's centre, so minus half the screen height is the top edge.
    const double top = -kit::_screenCenterY();
    auto header = kit::_newImg(view_, "profile/profile_header");
    header->setName("league.legacy.header");
    header->setY(top + header->height() / 2);
    kit::Utils::createTextOption(
        view_.get(), {.text = kit::Utils::toUpper(kit::S_("profile.profile_league")), .size = 18,
                      .font = UiManager::getBoldFont(), .color = leagueDesign("profile_header_text_color", "ffffff"),
                      .y = header->y(), .shadowColor = leagueDesign("profile_header_text_shadowcolor", "000000")});
    auto close = kit::Interface::createCloseButton(view_.get(), [] { uiManager->hideOverlay(); });
    close.view->setName("league.legacy.close");
    close.view->setPosition(kit::_screenCenterX() - 25, top + 25);

    auto menu = kit::_newGrp(view_);
    menu->setX(-kit::_screenCenterX() + 45);
    kit::_newImg(menu, deviceConfig->hasNotch() ? "league/menu_ipx_bg" : "league/menu_bg");
    // Four items 70 apart, centred on the menu: -105, -35, 35 and 105.
    double y = -105;
    for (const auto& tab : kTabs) {
        auto item = kit::_newGrp();
        const std::string slug = tab.slug;
        auto on = kit::_newImg(item, "league/btn_" + slug + "_on");
        on->setName("on");
        auto off = kit::_newImg(item, "league/btn_" + slug + "_off");
        off->setName("off");
        // Active: a white label; inactive: white fading to yellow downwards.
        for (const bool active : {true, false}) {
            auto label = kit::Utils::createTextOption(
                item.get(), {.text = kit::S_(tab.label), .size = 9, .font = UiManager::getBoldFont(),
                             .color = active ? kit::ColorSpec("FFFFFF") : kit::Utils::gradient("FFFFFF", "FFFf00"),
                             .y = 26});
            // The label shares its name with the matching image, so openTab shows or hides both
            // together.
            label->group()->setName(active ? "on" : "off");
        }
        auto button = kit::TouchGroupButton::create(item, [this, slug] { openTab(slug); });
        button->view()->setName("league.legacy.tab." + slug);
        button->view()->setY(y);
        menu->insert(button->view());
        // The item is kept, not the button's view, because openTab looks for "on" and "off" among
        // the item's direct children.
        buttons_[slug] = item;
        y += 70;
    }
    // Must come last: openTab needs the filled buttons_ and tabArea_.
    openTab(engine::json::getString(params.data(), "startView", kDefaultTab, "league overlay"));
}

void LegacyLeagueOverlay::openTab(const std::string& slug) {
    if (!view_) return;
    const bool known = buttons_.count(slug) > 0;
    // With no button for "shop", for example, current_ becomes "glimmoraliga", and that item is
    // lit too.
    current_ = known ? slug : kDefaultTab;
    for (const auto& [name, item] : buttons_) {
        const bool active = name == current_;
        for (const auto& child : item->children()) {
            if (child->name() == "on") child->setVisible(active);
            if (child->name() == "off") child->setVisible(!active);
        }
    }
    // The old tab is destroyed explicitly before the assignment deletes it. Tapping the open tab
    // also takes this path and rebuilds it.
    if (tab_) tab_->destroy();
    tab_ = makeTab(current_);
    tab_->init();
    if (tab_->view()) tabArea_->insert(tab_->view());
}

void LegacyLeagueOverlay::destroy() {
    if (tab_) tab_->destroy();
    tab_.reset();
    buttons_.clear();
    if (view_) view_->removeSelf();
    view_.reset();
    tabArea_.reset();
}
