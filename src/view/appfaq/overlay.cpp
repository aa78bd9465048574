/*
 * Builds the scrollable help screen from numbered text slugs and wires up its buttons. init()
 * stacks the content top-down in column_, carrying a running y from the title bar through the
 * question boxes to the buttons, and then inserts the column into the scroll list and derives the
 * scroll height from its measured bounds. makeBar() draws the title and the question headers,
 * while answer rows go straight into their box. The help and deletion buttons reach the overlay
 * through a weak pointer and call openHelp() and openAccountDeletion().
 */
#include "src/view/appfaq/overlay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using kit::S_;

namespace {

constexpr double kBoxGap = 5;

// Question 3 gives "appfaq.helpview_question_3"; with row 2 the overload below gives
// "appfaq.helpview_answer_3_row_2".
std::string slugOf(int question) { return "appfaq.helpview_question_" + std::to_string(question); }
std::string slugOf(int question, int row) {
    return "appfaq.helpview_answer_" + std::to_string(question) + "_row_" + std::to_string(row);
}

std::shared_ptr<engine::Text> plainText(engine::Group* parent, const std::string& text, double size, double wrap) {
    engine::TextOptions o;
    o.text = text;
    o.font = FNT->regular();
    o.fontSize = size;
    o.width = wrap;
    o.align = engine::TextAlign::Left;
    auto t = engine::Text::create(parent, o);
    t->setAnchor(0, 0);
    return t;
}

// A dark bar behind a text that wraps within it; the bar grows with the
// text. Its top-left corner is the group's origin.
std::shared_ptr<engine::Group> makeBar(engine::Group* parent, const std::string& text, double width,
                                       double minHeight, double size, double alpha, bool withIcon) {
    auto bar = kit::_newGrp(parent);
    auto back = engine::Rect::create(bar.get(), 0, 0, width, minHeight);
    back->setAnchor(0, 0);
    back->setFillColor(0, 0, 0);
    back->setAlpha(alpha);
    engine::setBlendMode(*back, engine::BlendMode::Multiply);
    double textX = 5;
    std::shared_ptr<engine::DisplayObject> icon;
    if (withIcon) {
        icon = kit::_newImg(bar, "loyalty_internal/ico_help");
        icon->setScale(0.8, 0.8);
        // width() is multiplied by the scale by hand here. For a scaled width of 20 the icon gets
        // x 12 and the text starts at 25.
        const double iconW = icon->width() * 0.8;
        icon->setX(iconW / 2 + 2);
        textX = 15 + iconW / 2;
    }
    const double wrap = width - 16;
    auto shadow = plainText(bar.get(), text, size, wrap);
    shadow->setFillColor(0, 0, 0);
    shadow->setAlpha(alpha);
    auto front = plainText(bar.get(), text, size, wrap);
    // The wrapped height is known only once the text exists, so the bar is sized and its parts are
    // placed afterwards. With minHeight 18, a text 30 high gives a bar of 35 with the text at y
    // 2.5; a text 10 high keeps the bar at 18 with the text at y 4.
    const double height = std::max(minHeight, front->height() + 5);
    back->setHeight(height);
    front->setPosition(textX, (height - front->height()) / 2);
    shadow->setPosition(textX + 1, front->y() + 1);
    if (icon) icon->setY(height / 2);
    return bar;
}

}  // namespace

std::vector<AppFaqOverlay::Question> AppFaqOverlay::readQuestions() {
    std::vector<Question> questions;
    for (int i = 1; i <= kMaxQuestions; ++i) {
        // A gap in the numbering is skipped and doesn't end the scan. With only questions 1 and 4
        // present, the result has two entries whose number fields are 1 and 4.
        if (!localizationManager->hasLocaSlug(slugOf(i))) continue;
        Question q;
        q.number = i;
        q.question = S_(slugOf(i));
        for (int j = 1; j <= kMaxRows; ++j) {
            if (localizationManager->hasLocaSlug(slugOf(i, j))) q.rows.push_back(S_(slugOf(i, j)));
        }
        questions.push_back(std::move(q));
    }
    return questions;
}

void AppFaqOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    boxes_.clear();
    const double visibleW = layoutManager->getWidth(), visibleH = layoutManager->getHeight();
    // The width of the column: on a screen 480 wide it is 412, or 382 with a notch.
    double W = visibleW * 0.9 - 20;
    if (deviceConfig->hasNotch()) W -= 30;

    auto background = kit::_newImg(content(), "splashscreen/background");
    kit::Utils::stopPropagation(*background);
    auto logo = kit::_newImg(content(), themeManager->getLogoTheme(deviceConfig->getDeviceLocale()));
    logo->setScale(0.35, 0.35);
    logo->setY(-visibleH / 2);

    // Shifted 20 to the right, the list ends at the screen's right edge
    // rather than 20 past it.
    const double listW = visibleW - 40;
    auto list = engine::widgets::ScrollView::create(content().get(), {.x = 20, .y = 25, .width = listW,
                                                             .height = visibleH - 60, .horizontalLocked = true});
    list->setName("appfaq.list");
    column_ = kit::_newGrp();
    column_->setName("appfaq.column");

    auto title = makeBar(column_.get(), kit::Utils::toUpper(S_("appfaq.helpview_title")), W, 20, 12, 0.7, false);
    title->setName("appfaq.title");
    double y = title->contentBounds().height();
    // The 50 taken off is 25 on either side, matching the x that each box is given below.
    const double boxW = W - 50;
    for (const auto& q : readQuestions()) {
        auto box = kit::_newGrp(column_);
        box->setName("appfaq.question." + std::to_string(q.number));
        box->setPosition(25, y + kBoxGap);
        auto header = makeBar(box.get(), kit::Utils::toUpper(q.question), boxW, 18, 10, 0.6, true);
        const double headerH = header->contentBounds().height();
        // The panel is 7 narrower than the box, so centring it puts its left edge at 3.5.
        const double bgW = boxW - 12 + 5;
        auto bg = engine::RoundedRect::create(box.get(), 0, headerH, bgW, 15, 5);
        bg->setAnchor(0, 0);
        bg->setX((boxW - bgW) / 2);
        bg->setFillColor(0, 0, 0);
        bg->setAlpha(0.4);
        engine::setBlendMode(*bg, engine::BlendMode::Multiply);
        // rowY is the bottom of the last row within the box, and paragraphs is the same measured
        // from below the header. Rows 12 and 24 high bring paragraphs to 17 and then 46, so the
        // panel becomes 61 high. A question without rows keeps a bare panel of 15.
        double rowY = headerH;
        double paragraphs = 0;
        for (const auto& row : q.rows) {
            // An empty text would otherwise still add its gap of 5 and its own height.
            if (row.empty()) continue;
            auto t = plainText(box.get(), row, 10, boxW - 12 - 30);
            t->setFill(engine::Color{0xdd / 255.0, 0xdd / 255.0, 0xdd / 255.0, 1});
            t->setPosition(bg->x() + 15, rowY + 5);
            rowY += 5 + t->height();
            paragraphs = rowY - headerH;
        }
        bg->setHeight(paragraphs + 15);
        // The box's own y is added because the heights are measured inside the box, while y runs
        // down the column. The gap to the next box is added when that box is positioned.
        y = box->y() + headerH + paragraphs + 15;
        boxes_.push_back(box);
    }

    std::weak_ptr<Overlay> weak = weak_from_this();
    // The column holds the buttons and the overlay holds the column, so a strong capture in the
    // handlers could keep the overlay alive through its own buttons. Once the overlay is gone, a
    // press does nothing.
    auto self = [weak] { return std::dynamic_pointer_cast<AppFaqOverlay>(weak.lock()); };
    auto help = kit::Interface::createImageButton(column_.get(), "splashscreen/help_btn2", [self] {
        if (auto s = self()) s->openHelp();
    });
    help.view->setName("appfaq.help");
    kit::TextOption caption;
    // The caption is fixed when the screen is built, whereas openAccountDeletion() asks for the
    // pending state again on the press.
    caption.text = S_(dataManager->hasAccountDeleteTime() ? "delete_account.delete_stats_btn"
                                                           : "delete_account.delete_btn");
    caption.font = FNT->numberCondensed();
    caption.size = 10;
    caption.shadowColor = "000000";
    caption.shadowAlpha = 0.5;
    caption.shadowSizeX = 0;
    caption.maxWidth = 90;
    caption.maxHeight = 30;
    auto del = kit::Interface::createTextButton(column_.get(), caption, "profile/profile_btn", [self] {
        if (auto s = self()) s->openAccountDeletion();
    });
    del.view->setName("appfaq.delete");
    // Both buttons share one centre line, 10 plus half the taller height below the last box. With
    // y at 300 and heights of 40 and 30 that is 330.
    const double buttonsY = y + 10 + std::max(help.view->height(), del.view->height()) / 2;
    help.view->setPosition(W / 2, buttonsY);
    del.view->setPosition(W - 25 - del.view->width() / 2, buttonsY);
    help_ = help.view;
    delete_ = del.view;

    column_->setX((listW - W) / 2);
    list->insert(column_);
    // Measured after the last child is placed, since the bounds cover just what the column holds
    // by then; the extra 30 leaves room below the buttons.
    list->setScrollHeight(column_->contentBounds().height() + 30);

    auto close = kit::Interface::createCloseButton(content().get(), [] { uiManager->hideOverlay(); });
    close.view->setName("appfaq.close");
    close.view->setPosition(visibleW / 2 - 25, -visibleH / 2 + 25);
    present();
}

void AppFaqOverlay::openHelp() {
    gameManager->openHelpSupport();
    uiManager->hideOverlay();
}

void AppFaqOverlay::openAccountDeletion() {
    // Read before the overlay is hidden. After hideOverlay() the method uses only this local and a
    // static constant, so it doesn't depend on the overlay's members still being there.
    const bool pending = dataManager->hasAccountDeleteTime();
    uiManager->hideOverlay();
    uiManager->showOverlay(kDeleteUserOverlay, nlohmann::json{{"displayType", pending ? "DELETE_STATE_INFO" : "DELETE_QUESTION"}});
}

void AppFaqOverlay::destroy() {
    boxes_.clear();
    column_.reset();
    help_.reset();
    delete_.reset();
    BaseOverlay::destroy();
}
