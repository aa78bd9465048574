// Which controls the spend replays tap while a spend is unanswered.
#include <gtest/gtest.h>

#include "app/script/SpendPresser.h"

// Neither the first part of a name nor a loose text match decides: "realshop.back" leaves but
// "realshop.cashout" does not, and "thermometer.page.tabwin" leaves while "thermometer.help.table"
// stays, though both last parts begin with "tab". An empty name counts as staying.
TEST(SpendPresserTest, TheControlsThatLeaveAScreen) {
    const struct {
        const char* name;
        bool leaves;
    } cases[] = {{"realshop.history", true},     {"realshop.back", true},          {"offer.close", true},
                 {"revarevstreasure.faqClose", true}, {"closeButton", true},        {"transhistory.tab.2", true},
                 {"thermometer.page.tabwin", true}, {"profile.menu.achievements", true},   {"close", true},              {"realshop.cashout", false},
                 {"thermometer.help.table", false},   {"ratebox.backdrop", false},  {"realmoneyinfo.background", false},
                 {"splashBackground", false},         {"pjp.collection.chips.button", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(spendpresser::isLeavingControl(c.name), c.leaves) << c.name;
}
