/*
 * Lays out the league's questions and answers as boxes stacked down a scroll view. Texts wrap to
 * the view's width, so nothing below a text can be placed until that text has been made and
 * measured; a running y carries the result from box to box. init() settles the width, then builds
 * the title bar and one box for each question the catalogue holds. The numbers, paragraph counts
 * and groups of the boxes go into three vectors that share one index.
 */
#include "src/view/league/views/help.h"

#include <algorithm>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

// The title and header heights are minimums, which a taller text stretches.
constexpr double kTitleTop = 10, kTitleHeight = 20, kBoxGap = 5, kFirstBoxGap = 10, kHeaderHeight = 18;
constexpr double kParagraphGap = 5, kPanelExtra = 15;

// Adds a dark plate whose top left corner is the parent's origin. It joins the parent at once, so
// it has to be made before the words that stand on it are inserted, or it would cover them.
std::shared_ptr<engine::Rect> bar(engine::Group& parent, double width, double height, double alpha, double radius = 0) {
    std::shared_ptr<engine::Rect> rect;
    if (radius > 0) {
        rect = engine::RoundedRect::create(&parent, 0, 0, width, height, radius);
    } else {
        rect = engine::Rect::create(&parent, 0, 0, width, height);
    }
    rect->setAnchor(0, 0);
    rect->setPosition(0, 0);
    rect->setFill(kit::Utils::toPaint("190824", alpha));
    return rect;
}

}  // namespace

// A width handed to init() wins. Otherwise it comes from the screen: at 1000 units wide that is
// 1000 * 0.9 - 50 = 850, or 820 with a notch.
double LeagueHelpView::width() const {
    if (width_) return *width_;
    const double notch = deviceConfig->hasNotch() ? 30 : 0;
    return layoutManager->getActualSize().first * 0.9 - 50 - notch;
}

void LeagueHelpView::init() { init(Params{}); }

void LeagueHelpView::init(const Params& params) {
    // A repeated init() replaces the view instead of leaving the old one on display beneath the
    // new.
    if (view_) destroy();
    if (params.width) width_ = params.width;
    const double w = width();
    const auto [screenWidth, screenHeight] = layoutManager->getActualSize();
    const double shift = deviceConfig->hasNotch() ? 70 : 40;
    view_ = kit::_newGrp();
    view_->setName("league.help");
    // The scroll view, shifted right, stops at the screen's right edge rather
    // than reaching past it.
    const double scrollWidth = std::max(w, screenWidth - shift - params.hostLeft);
    // x is the scroll view's centre. On a 1000 wide screen with shift 40, hostLeft 100 and w 850,
    // the width is max(850, 860) = 860 and x is 40 - 70 = -30. That puts the left edge at -460, 40
    // units in from the screen's -500.
    auto scroll = engine::widgets::ScrollView::create(view_.get(), {.x = shift - (screenWidth - scrollWidth) / 2, .width = scrollWidth, .height = screenHeight - 60,
                                                           .horizontalLocked = true, .scrollBar = false});
    auto content = kit::_newGrp();
    content->setX(shift);

    // The title bar.
    auto title = kit::Utils::createTextOption(
        nullptr, {.text = kit::Utils::toUpper(kit::S_("league.helpview_title")), .size = 12,
                  .font = uiManager->getRegularFont(), .color = "ffffff", .x = 5, .y = 0,
                  .shadowColor = std::string("000000"), .align = "left", .anchorX = 0, .anchorY = 0});
    // A title 12 high needs 17, so the bar stays at 20 and the words start at (20 - 12) / 2 = 4.
    const double titleHeight = std::max(kTitleHeight, title->getHeight() + 5);
    // The words stand in the bar's middle, not at its top.
    title->group()->setY((titleHeight - title->getHeight()) / 2);
    auto titleBar = kit::_newGrp(content);
    titleBar->setName("league.help.title");
    titleBar->setY(kTitleTop);
    bar(*titleBar, w, titleHeight, 0.7);
    titleBar->insert(title->group());
    double y = kTitleTop + titleHeight + kFirstBoxGap;

    questions_.clear();
    paragraphs_.clear();
    boxes_.clear();
    for (int n = 1; n <= kQuestions; ++n) {
        const std::string question = "league.helpview_question_" + std::to_string(n);
        // A question missing from the catalogue leaves no gap, because y is not advanced. The
        // numbers keep their values, so questions_ may hold 1, 3, 4.
        if (!localizationManager->hasLocaSlug(question)) continue;
        auto box = kit::_newGrp(content);
        box->setName("league.help.box" + std::to_string(n));
        box->setY(y);
        const double headerWidth = w - 50;
        auto questionText = kit::Utils::createTextOption(
            nullptr, {.text = kit::Utils::toUpper(kit::S_(question)), .size = 10, .font = uiManager->getRegularFont(),
                      .color = "ffffff", .x = 26, .y = 3, .maxAreaWidth = headerWidth - 30, .align = "left",
                      .anchorX = 0, .anchorY = 0});
        // Measured after wrapping: a question that runs over several lines stretches its header,
        // and the panel below moves down with it.
        const double headerHeight = std::max(kHeaderHeight, questionText->getHeight() + 5);
        bar(*box, headerWidth, headerHeight, 0.7);
        auto icon = kit::_newImg(box, "loyalty_internal/ico_help");
        icon->setScale(0.8, 0.8);
        icon->setPosition(12, headerHeight / 2);
        box->insert(questionText->group());

        auto panel = kit::_newGrp(box);
        panel->setY(headerHeight);
        // Built without a parent at first: the plate behind the answers needs their total height
        // and has to enter the panel before them.
        auto text = kit::_newGrp();
        double textHeight = 0;
        int shown = 0;
        for (int row = 1; row <= 3; ++row) {
            const std::string slug = "league.helpview_answer_" + std::to_string(n) + "_row_" + std::to_string(row);
            const bool present = localizationManager->hasLocaSlug(slug);
            // The first paragraph always takes its place, empty without a text.
            if (row > 1 && !present) continue;
            // The gap goes between paragraphs only. Two of 12 and 24 give 12 + 5 + 24 = 41, so the
            // plate is 56 high and the text starts 7.5 below its top.
            if (shown > 0) textHeight += kParagraphGap;
            auto paragraph = kit::Utils::createTextOption(
                text.get(), {.text = present ? kit::S_(slug) : std::string(), .size = 9,
                             .font = uiManager->getRegularFont(), .color = "ffffff", .x = 8, .y = textHeight,
                             .maxAreaWidth = w - 92, .align = "left", .anchorX = 0, .anchorY = 0});
            paragraph->group()->setName("league.help.paragraph");
            textHeight += paragraph->getHeight();
            ++shown;
        }
        bar(*panel, headerWidth, textHeight + kPanelExtra, 0.3, 5);
        text->setY(kPanelExtra / 2);
        panel->insert(text);
        questions_.push_back(n);
        paragraphs_.push_back(shown);
        boxes_.push_back(box);
        // With a header of 18 and answers of 41 the next box starts 18 + 41 + 15 + 5 = 79 lower.
        y += headerHeight + textHeight + kPanelExtra + kBoxGap;
    }
    scroll->insert(content);
}

// Can be called without a view. boxes_ is emptied because its shared pointers would keep the
// removed groups alive. The width, question numbers and paragraph counts stay until the next
// init() with new values.
void LeagueHelpView::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
    boxes_.clear();
}
