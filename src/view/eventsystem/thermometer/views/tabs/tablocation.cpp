/*
 * Lists the cities it is given and stores the one that is tapped. init copies the entries, so rows
 * can refer to them by index after the caller's data is gone, and choose sends the whole chosen
 * entry to the manager. Taps and the save's answer are tied to one showing through showing_, which
 * init and destroy both raise.
 */
#include "src/view/eventsystem/thermometer/views/tabs/tablocation.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/localizationManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/thermometer/views/overview.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

constexpr double kListWidth = 400, kListHeight = 145, kRowStep = 45;

}  // namespace


void ThermometerCityPage::init(const std::string& pageId, ThermometerOverview& overview, const json& data) {
    id_ = pageId;
    overview_ = &overview;
    ++showing_;
    // Anything but an array becomes an empty list, which shows the title without rows.
    entries_ = std::make_shared<json>(data.is_array() ? data : json::array());
    view_ = kit::_newGrp();
    view_->setName("thermometer.page.tablocation");
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("thermometerevent.select_your_city"), .size = 15,
                                               .font = UiManager::getBoldFont(), .y = -95,
                                               .shadowColor = std::string("000000"), .shadowAlpha = 0.8});
    list_ = engine::widgets::ScrollView::create(
        view_.get(), {.x = 0, .y = -5, .width = kListWidth, .height = kListHeight, .horizontalLocked = true,
                      .scrollBar = false});
    ThermometerCityPage* page = this;
    for (std::size_t n = 0; n < entries_->size(); ++n) {
        auto row = kit::_newGrp();
        row->setName("thermometer.city." + std::to_string(n + 1));
        // Row centres lie at 22, 67, 112 and so on. With boxes 40 high the first spans 2 to 42 and
        // the second 47 to 87, 5 units apart. Three rows end at 132 and fit the 145 high list; a
        // fourth needs scrolling.
        row->setPosition(kListWidth / 2, 22 + kRowStep * static_cast<double>(n));
        auto box = engine::Rect::create(row.get(), 0, 0, 300, 40);
        box->setFillColor(0, 0, 0, 0.3);
        kit::Utils::createTextOption(row.get(), {.text = engine::json::getString((*entries_)[n], "city", {}, "city"),
                                                 .size = 20, .font = UiManager::getBoldFont()});
        const std::uint64_t showing = showing_;
        row->addTapListener([page, n, showing](const engine::TapEvent&) {
            if (page->showing_ == showing) page->choose(n);
            return true;
        });
        list_->insert(row);
    }
}

// An index past the end or a page already taken down returns before the wait blocker is shown, so
// no blocker is left without a request to end it.
void ThermometerCityPage::choose(std::size_t index) {
    if (!view_ || !entries_ || index >= entries_->size()) return;
    uiManager->showWaitBlocker();
    ThermometerOverview* overview = overview_;
    ThermometerCityPage* page = this;
    const std::uint64_t showing = showing_;
    thermometerEventManager->setLocation((*entries_)[index], [overview, page, showing, alive = aliveToken()](bool) {
        // Hidden before the checks, so the blocker goes away even if the page has been left
        // meanwhile. The result flag is not looked at: success and failure both lead back to the
        // terms page.
        uiManager->hideWaitBlocker();
        if (!alive.expired() && page->showing_ == showing && page->view_) overview->switchTab("tabterm", json());
    });
}

void ThermometerCityPage::destroy() {
    ++showing_;
    if (view_) view_->removeSelf();
    view_.reset();
    list_.reset();
}
