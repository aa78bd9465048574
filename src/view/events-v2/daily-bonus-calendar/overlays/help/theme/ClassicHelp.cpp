/*
 * Builds the calendar's FAQ page from the running theme's pictures and translated texts. The
 * constructor settles the theme first and leaves the view empty when that theme has no entry here.
 * Otherwise it stacks background, title, list and lower fader in one group and squeezes that group
 * in as a whole. The list itself comes from the module registry and is fed by entries, which reads
 * numbered text keys.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/help/theme/ClassicHelp.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/FAQScrollListClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// What tells the summer member from the winter one.
struct HelpLook {
    int entries;
    // listLeft is negated when the list is placed, so summer19 puts it at x -5, y 46.
    double listBelow, listLeft;
    std::string boxColor;
    FAQConfig config;
};

// Every theme but summer19 gets the second set of values, so the constructor has to turn unknown
// themes away before it asks.
HelpLook lookOf(const std::string& theme) {
    if (theme == "summer19") return {5, 46, 5, "#18BEFF", {.height = -10, .textBg = false, .textColor = "18BEFF"}};
    return {9, 43, 3, "350d54", {.textBg = true}};
}

std::string theme() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getTheme() : std::string();
}

std::string themeFont() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getThemeFont() : std::string("Lato-Bold");
}

std::string text(const std::string& key, const kit::TextParams& params = {}) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key, params) : key;
}

void drawTitle(engine::Group& content, const engine::DisplayObject& bg, bool summer) {
    kit::TextOption title{.text = text("how_it_works"), .font = themeFont()};
    if (summer) {
        title.size = 16;
        title.maxWidth = bg.width() - 10;
        title.y = -123;
        kit::Utils::createTextOption(&content, title);
        return;
    }
    title.size = 19;
    title.maxWidth = bg.width() - 20;
    title.y = -135;
    // This text is made without a parent and has to be inserted by hand, while the summer branch
    // passes its parent along.
    auto outlined = kit::Utils::createBorderTextOption(title, kit::Utils::gradient("a161f3", "422895"), "ffffff");
    content.insert(outlined->group());
}

}  // namespace

nlohmann::json ClassicHelp::entries(int count) {
    const std::string appName = dataManager.exists() ? dataManager->getRealAppName() : std::string();
    // One name under three spellings, so each text is filled whichever of them it uses; without a
    // data manager the name is empty.
    const kit::TextParams names = {{"vuzidi", appName}, {"VuzidiName", appName}, {"vuzidiName", appName}};
    auto list = nlohmann::json::array();
    for (int n = 1; n <= count; ++n) {
        // For n = 2 the keys are faq_part2_title and faq_part2_text, and the title is shown behind
        // "2. ".
        const std::string part = "faq_part" + std::to_string(n);
        list.push_back({{"name", std::to_string(n) + ". " + text(part + "_title", names)},
                        {"conText", text(part + "_text", names)},
                        {"convis", n == 1}});
    }
    return list;
}

ClassicHelp::ClassicHelp(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
    : CalendarSubView(std::move(main), params) {
    const std::string slug = theme();
    if (slug != "summer19" && slug != "xmas18") return;
    const auto look = lookOf(slug);
    auto content = kit::_newGrp(view());
    auto bg = kit::_newImg(content, themeImage("faq/faq_bg"));
    drawTitle(*content, *bg, slug == "summer19");

    auto make = calendarModules().find<modules::FAQMake>("components.FAQScrollListClass");
    // Without a registered list module the page still gets its background, title, fader and close
    // button.
    if (make) {
        list_ = make(tweenGroup(), *bg, entries(look.entries), "faq/faq_header", look.boxColor, 10, 0.75, look.config);
        content->insert(list_->view());
        list_->view()->setPosition(-look.listLeft, look.listBelow);
    }
    // Inserted after the list so that it lies over the list's lower end.
    auto fader = kit::_newImg(content, themeImage("faq/faq_bg_bottom"));
    fader->setY(bg->height() / 2 - fader->height() / 2);

    showCloseButton([] { if (uiManager.exists()) uiManager->hideOverlay(); }, true);
    kit::Anim::squeeze(content, 0.5);
}

// Defined here because the header only forward-declares FAQScrollList, and unique_ptr needs the
// complete type to delete it.
ClassicHelp::~ClassicHelp() { ClassicHelp::destroy(); }

void ClassicHelp::destroy() {
    list_.reset();
    CalendarSubView::destroy();
}

std::shared_ptr<CalendarSubView> makeClassicHelp(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<ClassicHelp>(std::move(main), params);
}

}  // namespace dbc
