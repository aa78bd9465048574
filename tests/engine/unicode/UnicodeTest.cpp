/*
 * Checks case mapping by language and the UTF-8 helpers that count and cut by character instead of
 * by byte. Both parts also take ill-formed input, which must come out as replacement characters
 * and never as broken bytes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/unicode/CaseMapping.h"
#include "engine/unicode/Utf8.h"

namespace {

struct CaseRow {
    const char* locale;
    const char* text;
    const char* upper;
    const char* lower;
};

class CaseMappingTest : public ::testing::TestWithParam<CaseRow> {};

TEST_P(CaseMappingTest, MapsByTheLanguageRules) {
    const CaseRow& row = GetParam();
    EXPECT_EQ(engine::unicode::toUpper(row.text, row.locale), row.upper);
    EXPECT_EQ(engine::unicode::toLower(row.text, row.locale), row.lower);
}

// Upper case can be longer than its source, as ß becomes SS. Turkish pairs i with İ and ı with I,
// also when the locale names a region, while an empty locale still maps plain letters.
INSTANTIATE_TEST_SUITE_P(
    Locales, CaseMappingTest,
    ::testing::Values(CaseRow{"de", "Straße Größe", "STRASSE GRÖSSE", "straße größe"},
                      CaseRow{"tr", "istanbul IŞIK", "İSTANBUL IŞIK", "istanbul ışık"},
                      CaseRow{"tr-TR", "Iİ", "Iİ", "ıi"},
                      CaseRow{"en", "istanbul I", "ISTANBUL I", "istanbul i"},
                      CaseRow{"ru", "Привет, Мир ё", "ПРИВЕТ, МИР Ё", "привет, мир ё"},
                      CaseRow{"", "Ab", "AB", "ab"}));

TEST(CaseMappingTest, IllFormedInputBecomesReplacement) {
    // The literal is split because a hex escape takes in the hex digits that follow: "\xFFb" would
    // be one escape.
    EXPECT_EQ(engine::unicode::toUpper("a\xFF" "b", "de"), "A\xEF\xBF\xBD" "B");
}

TEST(Utf8Test, CountsAndCutsOnCharacterBoundaries) {
    const std::string text = "Mär€\xF0\x9F\x98\x80x";  // M ä r € 😀 x
    EXPECT_EQ(engine::utf8::length(text), 6u);
    EXPECT_EQ(engine::utf8::prefix(text, 3), "Mär");
    EXPECT_EQ(engine::utf8::prefix(text, 5), "Mär€\xF0\x9F\x98\x80");
    EXPECT_EQ(engine::utf8::prefix(text, 99), text);
    EXPECT_EQ(engine::utf8::prefix(text, 0), "");
    // Start and count are in characters; a start at or past the end gives an empty string.
    EXPECT_EQ(engine::utf8::substring(text, 1, 3), "är€");
    EXPECT_EQ(engine::utf8::substring(text, 4), "\xF0\x9F\x98\x80x");
    EXPECT_EQ(engine::utf8::substring(text, 6), "");
    EXPECT_EQ(engine::utf8::substring(text, 60, 2), "");
    EXPECT_TRUE(engine::utf8::isValid(text));
}

TEST(Utf8Test, IllFormedSequencesCountAsOneReplacementEach) {
    const std::string rep = "\xEF\xBF\xBD";
    // a, a stray continuation, a truncated 3-byte sequence, b, an overlong '/'
    // (two: C0 never starts a sequence), a surrogate (three), c
    const std::string text = "a\x80\xE2\x82" "b\xC0\xAF\xED\xA0\x80" "c";
    EXPECT_FALSE(engine::utf8::isValid(text));
    // 1 for a, 1 stray, 1 truncated, 1 for b, 2 overlong, 3 surrogate and 1 for c make 10.
    EXPECT_EQ(engine::utf8::length(text), 10u);
    EXPECT_EQ(engine::utf8::prefix(text, 3), "a" + rep + rep);
    EXPECT_EQ(engine::utf8::substring(text, 3, 1), "b");
    const std::string clean = engine::utf8::sanitize(text);
    EXPECT_TRUE(engine::utf8::isValid(clean));
    // Cleaning keeps the count, so character positions found in the raw text still hold in the
    // clean one.
    EXPECT_EQ(engine::utf8::length(clean), engine::utf8::length(text));
    // A cut in the middle of a sequence at the end of the input.
    EXPECT_EQ(engine::utf8::prefix("ab\xE2\x82", 5), "ab" + rep);
    // A surrogate is no character of its own, so it has no encoding and gives the replacement.
    EXPECT_EQ(engine::utf8::encode(0xD800), rep);
    EXPECT_EQ(engine::utf8::decode("\xC3\xA4\xFF"), (std::vector<char32_t>{U'\u00E4', engine::utf8::kReplacement}));
}

}  // namespace
