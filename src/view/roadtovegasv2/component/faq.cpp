/*
 * Builds the help page from top to bottom in one pass. A running `y` holds the top of the next
 * element, and each question box moves it on by the measured height of its answers. Texts come
 * from the catalogue, and the page does not change after it is built.
 */
#include "src/view/roadtovegasv2/component/faq.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kGap = 5;

// Empty for a slug the catalogue lacks, which lets the caller leave the row out.
std::string slugText(const std::string& slug) {
    return localizationManager->hasLocaSlug(slug) ? kit::S_(slug) : std::string();
}

// Left-aligned, with `x` as the left edge; lines wrap within `width`.
std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& value, double size, double x, double y,
                                      double width) {
    kit::TextOption o;
    o.text = value;
    o.font = FNT->regular();
    o.size = size;
    o.x = x;
    o.y = y;
    o.align = "left";
    o.anchorX = 0;
    o.maxAreaWidth = width;
    return kit::Utils::createTextOption(&parent, o);
}

// Takes the top edge, while the rectangle is placed by its centre: top 405 and height 20 give a
// centre of 415.
void bar(engine::Group& parent, double width, double y, double height, double alpha) {
    auto rect = engine::Rect::create(&parent, 0, y + height / 2, width, height);
    rect->setFillColor(0x19 / 255.0, 0x08 / 255.0, 0x24 / 255.0, alpha);
}

}  // namespace

std::vector<std::string> RoadToVegasFaq::answerRows(int question) {
    const std::string base = "journeyv2.helpview_answer_" + std::to_string(question);
    std::vector<std::string> rows;
    std::string first = slugText(base + "_row_1");
    if (first.empty()) first = slugText(base);
    // Pushed even when empty, so there is at least one row and the panel keeps its height.
    rows.push_back(first);
    for (const char* row : {"_row_2", "_row_3"}) {
        if (auto more = slugText(base + row); !more.empty()) rows.push_back(more);
    }
    return rows;
}

std::shared_ptr<RoadToVegasFaq> RoadToVegasFaq::init(double yPos, double width) {
    auto faq = std::make_shared<RoadToVegasFaq>();
    // A width of 0 or less means the screen's. The 40 taken off leaves 20 free on each side.
    const double pageWidth = (width > 0 ? width : kit::_screenWidth()) - 40;
    faq->view_ = kit::_newGrp();
    engine::screenkinds::tag(faq->view_, "view-module", kModule);
    faq->view_->setName(kModule);
    auto& view = *faq->view_;
    double y = yPos;
    bar(view, pageWidth, y, 20, 0.7);
    text(view, kit::Utils::toUpper(kit::S_("journeyv2.helpview_title")), 12, -pageWidth / 2 + 8, y + 10, pageWidth - 16);
    y += 20 + kGap;
    for (int i = 1; i <= kQuestions; ++i) {
        auto box = kit::_newGrp(faq->view_);
        box->setName("roadtovegasv2.faq.box." + std::to_string(i));
        bar(*box, pageWidth, y, 18, 0.7);
        auto icon = kit::_newImg(box, "loyalty_internal/ico_help");
        icon->setScale(0.8, 0.8);
        icon->setPosition(-pageWidth / 2 + 12, y + 9);
        text(*box, kit::Utils::toUpper(kit::S_("journeyv2.helpview_question_" + std::to_string(i))), 10,
             -pageWidth / 2 + 26, y + 9, pageWidth - 34);
        y += 18;
        const auto rows = answerRows(i);
        const double panelTop = y;
        double rowY = y + kGap;
        for (const auto& row : rows) {
            auto shown = text(*box, row, 8, -pageWidth / 2 + 8, rowY + 6, pageWidth - 16);
            // A wrapped answer pushes the next one down by its real height; short ones count as
            // 12.
            rowY += std::max(12.0, shown->getHeight()) + kGap;
        }
        // The panel can be sized only after its rows are measured. It is therefore made without a
        // parent and inserted at index 0, behind the texts. One row of 12 gives 5 + 12 + 5 = 22 in
        // height.
        auto panel = engine::RoundedRect::create(nullptr, 0, (panelTop + rowY) / 2, pageWidth, rowY - panelTop, 5);
        panel->setFillColor(0x19 / 255.0, 0x08 / 255.0, 0x24 / 255.0, 0.3);
        box->insert(0, panel);
        y = rowY + kGap;
        ++faq->boxes_;
    }
    return faq;
}

RoadToVegasFaq::~RoadToVegasFaq() { destroy(); }

// May be called again, as the destructor does after an explicit call: the view is gone by then and
// nothing happens.
void RoadToVegasFaq::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
}
