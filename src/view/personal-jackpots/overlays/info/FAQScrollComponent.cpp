/*
 * Builds the FAQ list in two steps that the caller joins: the texts are picked by jackpot kind,
 * then laid out from top to bottom in a scroll view. The steps share only the vector of entries,
 * so the layout knows nothing of slugs or gaps. Each text is placed by the measured heights of
 * those above it, so the order of the vector is the order on screen.
 */
#include "src/view/personal-jackpots/overlays/info/FAQScrollComponent.h"

#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace pjpfaq {

namespace {
constexpr int kQuestions = 20;
constexpr double kTop = 40, kGap = 16;
// The entries keep off the panel's frame on both sides alike.
constexpr double kSideMargin = 12;
}  // namespace

std::vector<Entry> entries(bool realMoney, int numbersTotal, const std::string& minPayout) {
    const std::string variant = realMoney ? "rm" : "chips";
    // Only the answers are given these values; a question text cannot use them.
    const kit::TextParams params = {{"numbersTotal", numbersTotal},
                                    {"numbersTotalMinusOne", numbersTotal - 1},
                                    {"minPayoutAmountWithCurrency", minPayout}};
    std::vector<Entry> out;
    for (int i = 1; i <= kQuestions; ++i) {
        // For chips and i = 3 the keys are pjp.faqchips_q3 and pjp.faqchips_a3. Only the
        // question's key is tested, so every question text needs its answer text beside it.
        const std::string question = "pjp.faq" + variant + "_q" + std::to_string(i);
        // A question without a text of its own leaves a gap; later ones still count.
        if (!localizationManager->hasLocaSlug(question)) continue;
        out.push_back({kit::S_(question), kit::S_("pjp.faq" + variant + "_a" + std::to_string(i), params)});
    }
    return out;
}

FAQScrollComponent newFAQScrollComponent(const std::shared_ptr<TweenGroup>&, const Config& config) {
    FAQScrollComponent out;
    out.view = kit::_newGrp();
    out.scrollView = engine::widgets::ScrollView::create(
        out.view.get(), {.x = 0, .y = 0, .width = config.width, .height = config.height, .horizontalLocked = true});
    // y is the top edge of the next text. With a question 16 high and an answer 30 high, the
    // question stands at 40, the answer at 40 + 16 + 4 = 60 and the next question at 60 + 30 + 16
    // = 106.
    double y = kTop;
    for (std::size_t i = 0; i < config.text.size(); ++i) {
        const auto& entry = config.text[i];
        kit::TextOption q;
        q.text = entry.question;
        q.font = FNT->bold();
        q.size = 13;
        q.color = PJPManagerClass::THEME.textColor1;
        q.shadowColor = PJPManagerClass::THEME.textShadow1;
        q.maxWidth = config.width - 2 * kSideMargin;
        q.align = "left";
        q.anchorX = 0;
        q.anchorY = 0;
        q.x = kSideMargin;
        q.y = y;
        auto question = kit::Utils::createTextOption(nullptr, q);
        // The name counts the entries shown, not the slugs: without a q3, q4 gets the name ending
        // in 3.
        question->group()->setName("pjp.faq.question." + std::to_string(i + 1));
        out.scrollView->insert(question->group());
        y += question->getHeight() + 4;
        kit::TextOption a;
        a.text = entry.answer;
        a.size = 11;
        a.maxAreaWidth = config.width - 2 * kSideMargin;
        a.align = "left";
        a.anchorX = 0;
        a.anchorY = 0;
        a.x = kSideMargin;
        a.y = y;
        auto answer = kit::Utils::createTextOption(nullptr, a);
        out.scrollView->insert(answer->group());
        y += answer->getHeight() + kGap;
    }
    return out;
}

}  // namespace pjpfaq
