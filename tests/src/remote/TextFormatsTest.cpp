/*
 * Checks the two text readers: the grouped key and value mapping, and the binary message
 * catalogue. Good catalogues come from the build folder. The refusal tests load one, damage a few
 * bytes in memory through putWord and word, and expect a particular outcome with no entries.
 */
#include <cstdint>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/files/FileSystem.h"
#include "src/manager/localization/TextFormats.h"
#include "tests/support/AppTest.h"
#include "tests/support/TreePaths.h"

using textformats::MoFile;
using Outcome = textformats::MoFile::Outcome;

namespace {

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string, so
// callers notice it only through their own checks.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string madeCatalogue(const char* name) { return readBytes((testpaths::buildDir() / "tests/src/texts") / name); }

// Writes the lowest byte first, matching the little-endian catalogue: 0x10000 becomes 00 00 01 00.
// The four bytes must already exist.
void putWord(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The cast keeps bytes above 0x7F from being sign-extended into the higher bits.
std::uint32_t word(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

class TextFormatsTest : public AppTest {};

TEST_F(TextFormatsTest, MappingReadsGroupsKeysAndValuesAsServed) {
    auto mapping = textformats::readTextMapping("texts/mapping.ini", engine::BaseDir::Resource);
    ASSERT_FALSE(mapping);  // not among the app's resources

    // The same path is found only once the resource folder is switched to the fixtures.
    engine::files().setResourceDir(fixturesDir());
    mapping = textformats::readTextMapping("texts/mapping.ini", engine::BaseDir::Resource);
    ASSERT_TRUE(mapping);
    EXPECT_EQ(mapping->size(), 3u);  // league, golden_hour, empty
    const auto& league = mapping->at("league");
    EXPECT_EQ(league.at("rank"), "Rank {rank}");
    EXPECT_EQ(league.at("title"), "League (second)");  // a later key replaces an earlier one
    EXPECT_EQ(league.at("padded"), "Spaces around");
    EXPECT_EQ(league.at("quoted"), "  Quoted text  ");
    EXPECT_EQ(mapping->at("golden_hour").size(), 1u);
    EXPECT_TRUE(mapping->at("empty").empty());
    // A key that stands outside the groups does not become a group of its own.
    EXPECT_EQ(mapping->count("stray"), 0u);
}

TEST_F(TextFormatsTest, MappingWithoutGroupsIsAnEmptyTable) {
    EXPECT_TRUE(textformats::parseTextMapping("key = value\n; nothing else\n").empty());
    // A byte order mark before the first group and carriage returns at line ends must not end up
    // in names or values.
    EXPECT_EQ(textformats::parseTextMapping("\xEF\xBB\xBF[g]\r\nk = v\r\n").at("g").at("k"), "v");
}

TEST_F(TextFormatsTest, CatalogueMadeByMsgfmtReadsTheSameInBothWordOrders) {
    MoFile little = textformats::parseMo(madeCatalogue("catalogue_le.mo"));
    MoFile big = textformats::parseMo(madeCatalogue("catalogue_be.mo"));
    ASSERT_EQ(little.outcome, Outcome::Loaded) << little.error;
    ASSERT_EQ(big.outcome, Outcome::Loaded) << big.error;
    EXPECT_EQ(little.entries, big.entries);

    const auto& entries = little.entries;
    EXPECT_EQ(entries.at("Rank {rank}"), "Platz {rank}");
    // The literal is split because a hex escape would otherwise swallow the following f's as
    // further digits.
    EXPECT_EQ(entries.at("Open"), "\xC3\x96" "ffnen");
    // A context and a plural entry are kept whole and never match a plain text.
    EXPECT_EQ(entries.at(std::string("door\x04Open")), "T\xC3\xBCr \xC3\xB6" "ffnen");
    // The length is explicit because the text contains a zero byte: 12 + 1 + 13 = 26. Singular and
    // plural together form the key, so the singular alone finds nothing.
    EXPECT_EQ(entries.at(std::string("{count} chip\0{count} chips", 26)), std::string("{count} Chip\0{count} Chips", 26));
    EXPECT_EQ(entries.count("{count} chip"), 0u);
    EXPECT_EQ(entries.at("Path C:\\games"), "Pfad C:\\spiele");
    // The header is the entry of the empty text.
    ASSERT_EQ(entries.count(""), 1u);
    EXPECT_NE(entries.at("").find("Language: de_DE"), std::string::npos);
}

// One kind of damage, applied in place to a good catalogue, and the outcome it must lead to.
struct HostileCase {
    const char* name;
    void (*cut)(std::string& bytes);
    Outcome outcome;
};

// A wrong magic number or revision means the bytes are not a catalogue; a right beginning with
// broken content is an error. The words at 8, 12 and 16 hold the entry count and the offsets of
// the source and translation tables, whose entries are a length followed by an offset.
const HostileCase kHostile[] = {
    {"wrong_magic", [](std::string& b) { b[0] = 'X'; }, Outcome::NotCatalogue},
    {"three_bytes", [](std::string& b) { b.resize(3); }, Outcome::NotCatalogue},
    {"empty_file", [](std::string& b) { b.clear(); }, Outcome::NotCatalogue},
    {"revision_1", [](std::string& b) { putWord(b, 4, 1); }, Outcome::NotCatalogue},
    {"major_revision_1", [](std::string& b) { putWord(b, 4, 0x10000u); }, Outcome::NotCatalogue},
    {"magic_only", [](std::string& b) { b.resize(6); }, Outcome::Error},
    {"header_cut", [](std::string& b) { b.resize(20); }, Outcome::Error},
    {"tables_cut", [](std::string& b) { b.resize(word(b, 16) + 4); }, Outcome::Error},
    {"source_table_past_end", [](std::string& b) { putWord(b, 12, static_cast<std::uint32_t>(b.size() - 4)); },
     Outcome::Error},
    {"huge_count", [](std::string& b) { putWord(b, 8, 0xFFFFFFFFu); }, Outcome::Error},
    {"string_past_end",
     [](std::string& b) { putWord(b, word(b, 16) + 4, static_cast<std::uint32_t>(b.size() - 2)); }, Outcome::Error},
    {"string_offset_wraps",
     [](std::string& b) {
         // Length 0x10 plus offset 0xFFFFFFF8 wraps to 8 in 32 bits, which would look like an end
         // inside the file.
         putWord(b, word(b, 12), 0x10u);
         putWord(b, word(b, 12) + 4, 0xFFFFFFF8u);
     },
     Outcome::Error},
};

class HostileCatalogueTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileCatalogueTest, IsRefusedWithoutReadingOutOfBounds) {
    std::string bytes = madeCatalogue("catalogue_le.mo");
    // Ensures that the whole header is there, so that the edits at fixed offsets land inside the
    // string.
    ASSERT_GT(bytes.size(), 28u);
    GetParam().cut(bytes);
    MoFile file = textformats::parseMo(bytes);
    EXPECT_EQ(file.outcome, GetParam().outcome) << file.error;
    // Entries read before the damage was met must not be handed out either.
    EXPECT_TRUE(file.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Cut, HostileCatalogueTest, ::testing::ValuesIn(kHostile),
                         [](const auto& param) { return std::string(param.param.name); });

// The same absence has two outcomes: Missing for a packaged resource, NotCatalogue for a file in
// the cache folder.
TEST_F(TextFormatsTest, MissingCatalogueIsEmptyOnlyAmongTheResources) {
    EXPECT_EQ(textformats::load_mo_file("fallback/xx_XX/default.mo", engine::BaseDir::Resource).outcome,
              Outcome::Missing);
    EXPECT_EQ(textformats::load_mo_file("persist/file9.mo", engine::BaseDir::Temporary).outcome,
              Outcome::NotCatalogue);
    // The packaged English catalogue ships with the app.
    MoFile packaged = textformats::load_mo_file("fallback/en_GB/default.mo", engine::BaseDir::Resource);
    ASSERT_EQ(packaged.outcome, Outcome::Loaded);
    EXPECT_EQ(packaged.entries.at("Try again"), "Try again");
}

}  // namespace
