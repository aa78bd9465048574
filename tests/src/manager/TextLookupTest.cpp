#include <gtest/gtest.h>

#include "src/manager/localizationManager.h"
#include "tests/src/manager/StateTest.h"

namespace {

struct LookupCase {
    const char* slug;
    kit::TextParams params;
    const char* shown;
};

class TextLookupTest : public StateTest {};

// The simulator marks a missing key between bars; a "#" text without a dot
// has no text group: it is a source text, translated by the catalogue when it
// holds it, and shown without its "#".
TEST_F(TextLookupTest, SlugsResolveOrShowThemselves) {
    localizationManager->setMapping({{"pjp", {{"payout", "Payout"}, {"win_text", "You win {amount}!"}}}});
    localizationManager->setCatalogue({{"Payout", "Auszahlung"}, {"You win {amount}!", "Du gewinnst {amount}!"}}, "de_DE");
    const LookupCase cases[] = {
        {"pjp.payout", {}, "Auszahlung"},
        {"pjp.win-text", {{"amount", 500}}, "Du gewinnst 500!"},
        {"pjp.missing", {}, "|pjp.missing|"},
        {"Payout", {}, "|Payout|"},
        {"#Payout", {}, "Auszahlung"},
        {"#Choose your WIN!!", {}, "Choose your WIN!!"},
        {"#Um dir den Betrag auszahlen zu können, benötigen wir deine Daten", {},
         "Um dir den Betrag auszahlen zu können, benötigen wir deine Daten"},
        {"#Your Jackpot will be reduced to {amount}", {{"amount", "1.000"}}, "Your Jackpot will be reduced to 1.000"},
        {"#Pay-out now", {}, "Pay-out now"},
        {"#1.5 million", {}, "|#1.5 million|"},
    };
    for (const auto& c : cases) EXPECT_EQ(kit::S_(c.slug, c.params), c.shown) << c.slug;
}

}  // namespace
