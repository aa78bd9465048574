/*
 * Builds the terms screen: a backdrop, a scrolling list of headed boxes and a fixed close button.
 * init() sets the width and runs build(), which takes the texts from numbered translation slugs,
 * stacks them downwards by their measured heights and keeps the resulting sections for reading.
 * The view is made without a parent, and destroy() detaches it wherever it was put.
 */
#include "src/view/events-v2/shop-tombola/components/conditions.h"

#include <algorithm>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace shoptombola {

namespace {

constexpr double kBarAlpha = 0.7;
constexpr double kBoxAlpha = 0.3;
constexpr const char* kBarColor = "190824";

// The four figures every text may name. Without a tombola (the calendars'
// raffle screens can open the terms before any tombola event was listed)
// they are empty, and the terms still open.
kit::TextParams figures() {
    if (!shopTombolaManager.exists()) {
        return {{"winamount", ""}, {"minpurchase", ""}, {"fromdatetime", ""}, {"todatetime", ""}};
    }
    auto& m = *shopTombolaManager;
    return {{"winamount", m.getWinAmountReadable()},
            {"minpurchase", kit::Utils::formatPriceText(m.getMinPurchase())},
            {"fromdatetime", m.getEventStart()},
            {"todatetime", m.getEventEnd()}};
}

void fillHex(engine::Shape& shape, const std::string& hex, double alpha) {
    const auto c = kit::Utils::hex2rgb(hex);
    shape.setFillColor(c.r, c.g, c.b, alpha);
}

}  // namespace

// The width has to be set before build(), which derives the box and text widths from it, and the
// object must already be shared, since build() takes a weak reference for the close button.
std::shared_ptr<Conditions> Conditions::init(Params params) {
    auto self = std::make_shared<Conditions>(Key{});
    self->width_ = params.width.value_or(kit::_screenWidth() * 0.9);
    self->build();
    return self;
}

std::shared_ptr<engine::Group> Conditions::getView() const { return view_; }

void Conditions::destroy() {
    if (!view_) return;
    // The member is emptied before removeSelf(), so a call that comes back in during the removal
    // returns at the check above.
    auto view = std::move(view_);
    scroll_.reset();
    view->removeSelf();
}

// Draws from 0 to width inside its own group and then shifts the group left by half, which centres
// the bar on the parent's x = 0. The returned height is what the caller adds to y for the next
// item.
double Conditions::addHeaderBar(engine::Group& parent, double width, double minHeight, const std::string& text,
                                double size, double y) {
    auto bar = kit::_newGrp(&parent);
    kit::TextOption o;
    o.text = text;
    o.size = size;
    o.font = FNT->regular();
    o.align = "left";
    o.anchorX = 0;
    o.anchorY = 0;
    o.maxAreaWidth = width - 16;
    o.color = "FFFFFF";
    // Made without a parent because its height is needed for the background first; it is inserted
    // last so that it lies over the background and the shadow.
    auto label = kit::Utils::createTextOption(nullptr, o);
    // With a minimum of 18, a text 12 high gives a bar of 18, as 12 + 5 is less, and a text 30
    // high gives 35.
    const double height = std::max(minHeight, label->field()->height() + 5);
    auto background = engine::Rect::create(bar.get(), width / 2, height / 2, width, height);
    fillHex(*background, kBarColor, kBarAlpha);
    // The black copy one point right and down, at the bar's opacity.
    o.color = "000000";
    o.x = 6;
    o.y = 3;
    auto shadow = kit::Utils::createTextOption(bar.get(), o);
    shadow->group()->setAlpha(kBarAlpha);
    label->group()->setPosition(5, 2);
    bar->insert(label->group());
    bar->setPosition(-width / 2, y);
    return height;
}

void Conditions::build() {
    const double screenW = kit::_screenWidth(), screenH = kit::_screenHeight();
    view_ = engine::Group::create();
    view_->setName(kName);
    auto backdrop = engine::Rect::create(view_.get(), 0, 0, screenW + 20, screenH + 20);
    backdrop->setFillColor(0, 0, 0, 0.9);
    // The terms lie over the screen that opened them: a tap beside the text
    // must not reach that screen's buttons, dimmed but still there below.
    kit::Utils::stopPropagation(*backdrop);

    scroll_ = engine::widgets::ScrollView::create(
        view_.get(), {.left = -screenW / 2, .top = -screenH / 2, .width = screenW, .height = screenH - 45,
                      .horizontalLocked = true, .scrollBar = true});
    auto list = kit::_newGrp(nullptr);
    // The contents are laid out around x = 0, so the list moves to the middle of the scroll view.
    list->setX(screenW / 2);

    const auto params = figures();
    title_ = kit::Utils::toUpper(kit::S_("shoptombola.condition_title"));
    double y = 10;
    y += addHeaderBar(*list, width_, 20, title_, 20, y);
    y += 10;
    const double boxWidth = width_ - 50;
    for (int i = 1; i <= kMaxSections; ++i) {
        const std::string headingSlug = "shoptombola.condition_title_" + std::to_string(i);
        // The numbering may have gaps: with headings 1 and 3 but no 2, two boxes follow each other
        // without a hole. The rows below work the same way.
        if (!localizationManager->hasLocaSlug(headingSlug)) continue;
        Section section{kit::Utils::toUpper(kit::S_(headingSlug, params)), {}};
        for (int r = 1; r <= kMaxRows; ++r) {
            const std::string rowSlug = "shoptombola.condition_text_" + std::to_string(i) + "_row_" + std::to_string(r);
            if (!localizationManager->hasLocaSlug(rowSlug)) continue;
            std::string text = kit::S_(rowSlug, params);
            // A row whose text is empty is left out, so it takes no space. A section left with no
            // rows still gets its header and a box 15 high.
            if (!text.empty()) section.rows.push_back(std::move(text));
        }
        const double headerHeight = addHeaderBar(*list, boxWidth, 18, section.heading, 14, y);
        y += headerHeight;
        auto rows = kit::_newGrp(list);
        double rowsHeight = 0;
        for (const auto& row : section.rows) {
            kit::TextOption o;
            o.text = row;
            o.size = 12;
            o.font = FNT->regular();
            o.align = "left";
            o.anchorX = 0;
            o.anchorY = 0;
            o.maxAreaWidth = boxWidth - 42;
            o.color = "FFFFFF";
            o.x = -boxWidth / 2 + 21;
            o.y = rowsHeight + 5;
            auto label = kit::Utils::createTextOption(rows.get(), o);
            // Rows 14 and 28 high start at 5 and 24 and leave rowsHeight at 52.
            rowsHeight += 5 + label->field()->height();
        }
        // The box can be sized only after its rows are measured, so it is made after them and sent
        // to the back. It is placed by its centre: rows of 52 give a box 67 high centred at y +
        // 33.5, and the next section starts 72 below y.
        auto box = engine::RoundedRect::create(list.get(), 0, y + (rowsHeight + 15) / 2, boxWidth, rowsHeight + 15, 5);
        fillHex(*box, kBarColor, kBoxAlpha);
        box->toBack();
        rows->setY(y);
        rows->toFront();
        y += rowsHeight + 15 + 5;
        sections_.push_back(std::move(section));
    }
    scroll_->insert(list);

    // A strong reference in the button would sit inside the view this object owns, and the two
    // would keep each other alive.
    std::weak_ptr<Conditions> weak = weak_from_this();
    auto close = kit::Interface::createPositiveButton(view_.get(), kit::S_("div.label_close"), [weak] {
        if (auto self = weak.lock()) self->destroy();
    });
    close.view->setName(kCloseName);
    close.view->setY(screenH / 2 - 20 - close.view->height() / 2);
    // The button reaches up over the list's lower end; room after the last
    // box lets it scroll out from under the button.
    const double underButton = (screenH - 45) - (screenH - 20 - close.view->height());
    if (underButton > 0) scroll_->setScrollHeight(y + underButton);
}

}  // namespace shoptombola
