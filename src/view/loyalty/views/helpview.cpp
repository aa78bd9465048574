/*
 * Draws the help tab as ten blocks stacked from the top, each a title bar with its question and,
 * under it, a dark field behind the answer rows. Heights measured on the way move y down, so no
 * block has a fixed place. The drawing and the static row count read answers through the same
 * lookup, which keeps them agreed on which rows exist.
 */
#include "src/view/loyalty/views/helpview.h"

#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/localizationManager.h"
#include "src/view/loyalty/screenKit.h"
#include "utils/kit/Globals.h"

namespace {
constexpr double kGap = 12, kIconRoom = 40;

std::string answerSlug(int question, int row) {
    return "loyalty.helpview_answer_" + std::to_string(question) + "_row_" + std::to_string(row);
}
// Only answer rows test for their slug: a missing one is empty, not the
// lookup's fallback.
std::string answer(int question, int row) {
    const std::string slug = answerSlug(question, row);
    return localizationManager->hasLocaSlug(slug) ? kit::S_(slug) : std::string();
}
}  // namespace

int LoyaltyHelpView::helpAnswerRowCount(int question) {
    int rows = 1;
    // Row 3 counts on its own: with texts for rows 1 and 3 only the result is 2, just as build
    // skips row 2 and carries on.
    for (int row = 2; row <= 3; ++row)
        if (!answer(question, row).empty()) ++rows;
    return rows;
}

double LoyaltyHelpView::build(engine::Group& content) {
    const double w = width();
    double y = kGap;
    y += loyaltyscreen::titleBar(content, kit::S_("loyalty.helpview_title"), w, y, true) + kGap;
    for (int n = 1; n <= kQuestions; ++n) {
        auto question = kit::_newGrp(&content);
        question->setName("loyalty.help.question" + std::to_string(n));
        const double barHeight = loyaltyscreen::titleBar(
            *question, "      " + kit::S_("loyalty.helpview_question_" + std::to_string(n)), w, y, true);
        kit::_newImg(question, "loyalty_internal/ico_help")->setPosition(-w / 2 + kIconRoom / 2, y + barHeight / 2);
        double rows = 0;
        // Created with a height of 1, since the rows are measured only in the loop below; two rows
        // of 14 make rows 40, so the field becomes 46 high, centred 23 under the bar.
        auto field = engine::Rect::create(question.get(), 0, 0, w, 1);
        field->setFillColor(0, 0, 0);
        field->setAlpha(0.4);
        for (int row = 1; row <= 3; ++row) {
            const std::string text = answer(n, row);
            if (row > 1 && text.empty()) continue;
            auto line = loyaltyscreen::text(*question, text, 12, 0, w - 20);
            const double h = std::max(line->getHeight(), 14.0);
            line->group()->setY(y + barHeight + rows + h / 2 + 6);
            line->group()->setName("loyalty.help.row");
            rows += h + 6;
        }
        field->setHeight(rows + 6);
        field->setY(y + barHeight + (rows + 6) / 2);
        y += barHeight + rows + 6 + kGap;
    }
    return y;
}
