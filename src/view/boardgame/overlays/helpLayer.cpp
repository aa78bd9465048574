/*
 * Builds a fixed list of rows, one heading and seven questions, inside a scroll view on a dark
 * backdrop. The answers are measured once while building, and those stored heights together with
 * the open flags decide where each row stands. A tap on a question flips its flag and redraws the
 * whole list from that state. The close corner ends the layer, but only after a timer has made it
 * live.
 */
#include "src/view/boardgame/overlays/helpLayer.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {
// The body width is the bar width less the side padding on both sides: 327 - 2 * 8 = 311. Change
// one of the three and the others must follow, or the words leave their plate.
constexpr double kListWidth = 336, kListHeight = 212, kBarWidth = 327, kBodyWidth = 311;
// An open answer's words keep this far inside its plate's edges.
constexpr double kBodyPadX = 8, kBodyPadY = 4, kBodyTop = 22;

// Row 0 is the heading and has its own key without a number. The other rows put their number
// before the title, so row 3 reads "3. " followed by the text of
// boardgame.treasurehunt_faq_part3_title.
std::string titleOf(std::size_t row) {
    if (row == 0) return kit::S_("boardgame.treasurehunt_faq_tile");
    return std::to_string(row) + ". " + kit::S_("boardgame.treasurehunt_faq_part" + std::to_string(row) + "_title");
}
// Meant for rows from 1 up. The heading has no answer, which is why the callers leave row 0 out.
std::string bodyOf(std::size_t row) {
    return kit::S_("boardgame.treasurehunt_faq_part" + std::to_string(row) + "_text");
}
}  // namespace

// build() runs here and not in the constructor because it calls weak_from_this(), which gives an
// empty pointer until a shared_ptr owns the layer.
std::shared_ptr<BoardHelpLayer> BoardHelpLayer::create(const std::string& theme) {
    std::shared_ptr<BoardHelpLayer> layer(new BoardHelpLayer(theme));
    layer->build();
    return layer;
}

void BoardHelpLayer::build() {
    auto dark = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    dark->setFillColor(0, 0, 0);
    dark->setAlpha(0.4);
    // The listener returns true for each touch and does nothing else, so a tap on the dark area
    // does not close the layer.
    dark->addTouchListener([](const engine::TouchEvent&) { return true; });
    auto panel = kit::_newGrp(view_);
    themeImage(panel, "layer_help_bg");
    // At the top left, in line with the list's left edge under it.
    kit::Utils::createTextOption(panel.get(), {.text = kit::S_("boardgame.treasurehunt_faq_title"), .size = 14,
                                               .font = UiManager::getBoldFont(), .color = "ffffff",
                                               .x = -kListWidth / 2,
                                               .y = -105, .align = "left", .anchorX = 0});
    // Open answers can outgrow the panel, so the rows scroll vertically.
    list_ = engine::widgets::ScrollView::create(panel.get(), {.left = -kListWidth / 2, .top = -kListHeight / 2 + 10,
                                                              .width = kListWidth, .height = kListHeight,
                                                              .horizontalLocked = true, .scrollBar = false});
    // The answers are measured once an opening; the first question starts open.
    for (std::size_t row = 1; row < kRows; ++row) {
        // Text, size, font and width must stay equal to those of the answer drawn in
        // rebuildList(), because the plate is sized from this height. The text object has no
        // parent and is removed as soon as it is measured.
        auto measure = kit::Utils::createTextOption(nullptr, {.text = bodyOf(row), .size = 9,
                                                              .font = UiManager::getRegularFont(),
                                                              .maxAreaWidth = kBodyWidth});
        bodyHeights_[row] = measure->getHeight();
        measure->group()->removeSelf();
    }
    // Both the flags and the heights have to be set before the first rebuildList(), which reads
    // them for each question.
    open_.fill(false);
    open_[1] = true;
    rebuildList();
    auto corner = engine::Rect::create(panel.get(), 160, -108, 40, 40);
    corner->setName("boardgame.help.close");
    // Too faint to tint the panel (the panel draws the close mark), yet shown, so it takes taps.
    corner->setAlpha(0.002);
    corner->setHitTestable(true);
    std::weak_ptr<BoardPiece> weak = weak_from_this();
    corner->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = std::static_pointer_cast<BoardHelpLayer>(weak.lock())) self->tapClose();
        return true;
    });
    // The panel unfolds sideways from almost no width. It is fully open after 100 + 500 = 600 ms,
    // well before the close corner becomes live.
    panel->setXScale(0.01);
    tweens_->to(panel, {.xScale = 1, .timeMs = 500, .delayMs = 100, .easing = engine::easing::outCirc});
    sound("boardgamefaq");
    later(kCloseLiveAfterMs, [this] { closeLive_ = true; });
}

// The vertical step from this row to the next. A closed question is an 18 high bar plus a gap of
// 6. An open one with a 40 high answer takes 22 + 40 + 8 + 2 = 72: its plate runs from 22 to 70
// and 2 are left below. The row must be below kRows, since the arrays are indexed unchecked.
double BoardHelpLayer::rowHeight(std::size_t row) const {
    if (row == 0) return 20;
    return open_[row] ? kBodyTop + bodyHeights_[row] + 2 * kBodyPadY + 2 : 24;
}

// Redraws all rows instead of only the tapped one, because opening or closing a row moves every
// row below it.
void BoardHelpLayer::rebuildList() {
    ++rebuilds_;
    const auto& rows = list_->content();
    rows->removeChildren();
    double y = 0;
    std::weak_ptr<BoardPiece> weak = weak_from_this();
    for (std::size_t row = 0; row < kRows; ++row) {
        auto group = kit::_newGrp(rows);
        group->setName("boardgame.help.row." + std::to_string(row));
        group->setY(y);
        if (row == 0) {
            kit::Utils::createTextOption(group.get(), {.text = titleOf(0), .size = 9, .font = UiManager::getRegularFont(),
                                                       .color = "ffffff", .y = 10, .align = "left", .anchorX = 0});
        } else {
            // The bar is centred on y = 9 in both states, so its title stays in place. An open bar
            // is 24 high and ends at 21, just above the plate that starts at 22.
            auto bar = engine::RoundedRect::create(group.get(), kBarWidth / 2, 9, kBarWidth, open_[row] ? 24 : 18, 6);
            bar->setFillColor(0.35, 0.22, 0.12);
            kit::Utils::createTextOption(group.get(), {.text = titleOf(row), .size = 9, .font = UiManager::getBoldFont(),
                                                       .color = "ffffff", .x = 6, .y = 9, .align = "left",
                                                       .anchorX = 0});
            if (open_[row]) {
                // The same sum as in rowHeight(). The two must change together, or the next row
                // would overlap the plate or stand off from it.
                const double boxHeight = bodyHeights_[row] + 2 * kBodyPadY;
                auto box = engine::RoundedRect::create(group.get(), kBarWidth / 2, kBodyTop + boxHeight / 2, kBarWidth,
                                                       boxHeight, 6);
                box->setFillColor(0.95, 0.9, 0.8);
                kit::Utils::createTextOption(group.get(), {.text = bodyOf(row), .size = 9,
                                                           .font = UiManager::getRegularFont(), .color = "3d2d05",
                                                           .x = kBodyPadX, .y = kBodyTop + kBodyPadY,
                                                           .maxAreaWidth = kBodyWidth,
                                                           .align = "left", .anchorX = 0, .anchorY = 0});
            }
            // The listener sits on the whole row group, so a tap on an open answer closes it just
            // as a tap on its bar does.
            group->addTapListener([weak, row](const engine::TapEvent&) {
                if (auto self = std::static_pointer_cast<BoardHelpLayer>(weak.lock())) self->toggle(row);
                return true;
            });
        }
        y += rowHeight(row);
    }
    // Comes after the loop, since the height to scroll over is known only once all rows are
    // placed.
    list_->measureContent();
}

// Ignores the heading, rows out of range and calls after the layer is destroyed. Only the given
// row flips, so other open answers stay open.
void BoardHelpLayer::toggle(std::size_t row) {
    if (destroyed_ || row == 0 || row >= kRows) return;
    open_[row] = !open_[row];
    rebuildList();
}

void BoardHelpLayer::tapClose() {
    if (closeLive_) destroy();
}
