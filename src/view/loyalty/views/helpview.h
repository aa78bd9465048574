#pragma once

#include "src/view/loyalty/views/loyaltyTab.h"

// "src.view.loyalty.views.helpview": ten questions, each with up to three
// answer rows; a row is shown only when its text slug exists, and rows 2
// and 3 take no room without one.
class LoyaltyHelpView : public LoyaltyTab {
public:
    static constexpr int kQuestions = 10;
    // The answer rows laid out for question n (1 always, plus 2 and 3 when
    // their slug exists).
    static int helpAnswerRowCount(int question);

protected:
    double build(engine::Group& content) override;
};
