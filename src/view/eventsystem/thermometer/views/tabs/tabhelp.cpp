/*
 * Shows a list of questions whose rows grow and shrink as they are tapped. init loads the texts,
 * measures every answer and only then fills the table, because row heights come from those
 * measurements. A tap changes the entry's flag in open_ and rebuilds all the rows, so height and
 * content are both derived again from the same flag. The flags and texts outlive destroy; the view
 * and the table do not.
 */
#include "src/view/eventsystem/thermometer/views/tabs/tabhelp.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/widgets/TableView.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kWidth = 350, kHeight = 180, kStripHeight = 22, kClosedHeight = 24, kOpenExtra = 30;
constexpr double kTextWidth = 340;

// Used both for the measuring probe and for the visible answer, so the measured height fits what
// is drawn. Starting at x 5 with 340 units of text leaves 5 units free on each side of the 350
// wide row.
kit::TextOption answer(const std::string& text) {
    return {.text = text, .size = 9, .color = "FFFFFF", .x = 5, .y = 26, .shadowColor = std::string("000000"),
            .shadowAlpha = 0.8, .maxAreaWidth = kTextWidth, .align = "left", .anchorX = 0, .anchorY = 0};
}

}  // namespace

ThermometerHelpPage::ThermometerHelpPage() { open_[0] = true; }

// The 30 extra units are the 26 above the answer plus 4 below it: a text 40 high gives a row of
// 70. An index of 8 or more throws through at(), and before the first init an open entry measures
// just 30.
double ThermometerHelpPage::rowHeight(std::size_t entry) const {
    return open_.at(entry) ? textHeights_.at(entry) + kOpenExtra : kClosedHeight;
}

void ThermometerHelpPage::init(const std::string& pageId, ThermometerOverview&, const nlohmann::json&) {
    id_ = pageId;
    // The texts are looked up once, at the page's first showing.
    if (!textsLoaded_) {
        for (std::size_t n = 0; n < kEntries; ++n) {
            const std::string base = "thermometerevent.faq_line" + std::to_string(n + 1);
            titles_[n] = kit::S_(base + "_title");
            // Only the fourth entry, faq_line4, has a placeholder, filled with the localized
            // button name.
            texts_[n] = n == 3 ? kit::S_(base + "_desc", {{"button", kit::S_("thermometerevent.infobutton")}})
                               : kit::S_(base + "_desc");
        }
        textsLoaded_ = true;
    }
    view_ = kit::_newGrp();
    view_->setName("thermometer.page.tabhelp");
    // Measured at each showing: the texts' look may differ between them.
    for (std::size_t n = 0; n < kEntries; ++n) {
        auto probe = kit::Utils::createTextOption(view_.get(), answer(texts_[n]));
        textHeights_[n] = probe->getHeight();
        probe->group()->removeSelf();
    }
    table_ = engine::widgets::TableView::create(
        view_.get(),
        {.view = {.x = 0, .y = 0, .width = kWidth, .height = kHeight, .horizontalLocked = true, .scrollBar = false},
         .onRowRender =
             [this](const engine::widgets::TableRow& row) {
                 auto strip = engine::Rect::create(row.view.get(), kWidth / 2, kStripHeight / 2, kWidth, kStripHeight);
                 strip->setFillColor(1, 1, 1, 0.2);
                 kit::Utils::createTextOption(row.view.get(),
                                              {.text = titles_[row.index], .size = 8, .font = UiManager::getBoldFont(),
                                               .color = "FFFFFF", .x = kWidth / 2, .y = kStripHeight / 2,
                                               .shadowColor = std::string("000000"), .shadowAlpha = 0.8});
                 if (open_[row.index]) kit::Utils::createTextOption(row.view.get(), answer(texts_[row.index]));
                 row.view->setName("thermometer.help." + std::to_string(row.index + 1));
             },
         .onRowTouch =
             [this](const engine::widgets::RowTouchEvent& event) {
                 if (event.phase == engine::widgets::RowTouchPhase::Release) flip(event.index);
             }});
    table_->setName("thermometer.help.table");
    insertRows();
}

// Rows are not resized in place: all are dropped and inserted anew, which makes the render
// callback read open_ again.
void ThermometerHelpPage::insertRows() {
    if (!table_) return;
    table_->deleteAllRows();
    for (std::size_t n = 0; n < kEntries; ++n) table_->insertRow({.height = rowHeight(n)});
}

// Without a table the flag stays as it is, so a call after destroy cannot alter what the next
// showing opens.
void ThermometerHelpPage::flip(std::size_t entry) {
    if (entry >= kEntries || !table_) return;
    open_[entry] = !open_[entry];
    insertRows();
}

void ThermometerHelpPage::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
    table_.reset();
}
