// The rule of shown values on small tree dumps: one dump per kind of value no
// player should see, and one of words and numbers that pass.
#include "app/checks/ShownValues.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TreePaths.h"

namespace {

// Each fault becomes "rule object", in the order the rule reports them, so a test can compare a
// whole dump with one list.
std::vector<std::string> faultsOf(const std::string& file) {
    std::ifstream in(testpaths::sourceDir() / "tests/fixtures/shown-values" / file);
    // The false turns off exceptions: a missing or malformed dump comes back as a discarded value,
    // and the next check fails with the file's name.
    const auto dump = nlohmann::json::parse(in, nullptr, false);
    EXPECT_FALSE(dump.is_discarded()) << file;
    std::vector<std::string> lines;
    for (const auto& f : shownValueFaults(dump)) lines.push_back(f.fault.rule + " " + f.object);
    return lines;
}

TEST(ShownValuesTest, EachKindFailsAndWordsPass) {
    struct Case {
        const char* file;
        std::vector<std::string> faults;
    };
    // The vectors compare element by element, so order and count matter as well as the rule names.
    const Case cases[] = {
        {"exponent.json", {"exponent levelup.multiplier", "exponent offer.bonus", "exponent vault.hours"}},
        {"nan-inf.json", {"nan-inf race.prize", "nan-inf race.max"}},
        {"negative-number.json", {"negative-number cashout.fee", "negative-number offer.timer"}},
        {"digits.json", {"digits cashout.rate", "digits race.max", "digits wallet"}},
        {"words.json", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(faultsOf(c.file), c.faults) << c.file;
}

TEST(ShownValuesTest, AMinusCountsOnlyOnANumberTheFormatterMade) {
    EXPECT_FALSE(shownValueFault("Gewinn -499 Coins"));
    // The second argument lists number texts; the same sentence passes without it and fails once
    // "-499" is in it. The next line does so with U+2212, the typographic minus.
    EXPECT_EQ(shownValueFault("Gewinn -499 Coins", {"-499"})->rule, "negative-number");
    EXPECT_EQ(shownValueFault("Max \u22122.147", {"\u22122.147"})->rule, "negative-number");
    EXPECT_FALSE(shownValueFault("E-Mail"));
    EXPECT_FALSE(shownValueFault("Infinity"));
    // An exponent needs digits after the E: "12e" passes, "7E5" fails.
    EXPECT_FALSE(shownValueFault("12e"));
    EXPECT_EQ(shownValueFault("7E5")->rule, "exponent");
}

}  // namespace
