/*
 * Feeds page sources to the reader and checks the flat list of headings, paragraphs and pictures
 * it returns, together with the title, colours, margin and picture sizes. Most tests are tables
 * whose rows name one peculiarity of markup or colour syntax each. Others send binary, oversized,
 * deeply nested or badly encoded bodies and check that the result stays within the reader's limits
 * and is valid UTF-8. Plain text has an entry point of its own that gives the same kind of page.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/native/PageReader.h"
#include "engine/unicode/Utf8.h"

using namespace engine;
using namespace engine::platform;

namespace {

// A block as a short line: "h1:Text", "p:Text", "img:src", a "^" before a
// centred one.
std::vector<std::string> outline(const WebPage& page) {
    // Level and text are folded into one string, so a whole page can be compared with a list and a
    // failure prints readably.
    std::vector<std::string> lines;
    for (const auto& b : page.blocks) {
        std::string line = b.centred ? "^" : "";
        if (b.kind == PageBlockKind::Heading) line += "h" + std::to_string(b.level) + ":" + b.text;
        if (b.kind == PageBlockKind::Paragraph) line += "p:" + b.text;
        if (b.kind == PageBlockKind::Picture) line += "img:" + b.source;
        lines.push_back(line);
    }
    return lines;
}

// The title defaults to empty, so a row that doesn't give one also checks that no title was found.
struct PageCase {
    const char* what;
    std::string html;
    std::vector<std::string> blocks;
    std::string title = {};
};

TEST(PageReaderTest, ReadsTheSafeSubsetOfAPage) {
    // Line breaks in the source fold into single spaces, while a br tag becomes a real one.
    // Headings below the third level count as h3, which is why the h4 comes out as "h3:Small". An
    // unknown entity and a lone ampersand stay as written.
    const std::vector<PageCase> cases = {
        {"a plain page",
         "<!doctype html><html><head><meta charset=utf-8><title> Demo\n slot </title></head>"
         "<body><h1>Demo</h1><p>One   line,<br>two\n lines</p><img src=\"/a.png\"><h4>Small</h4></body></html>",
         {"h1:Demo", "p:One line,\ntwo lines", "img:/a.png", "h3:Small"},
         "Demo slot"},
        {"entities, numbered and named",
         "<p>K&auml;se &amp; Br&#246;t &#x20AC; &lt;b&gt; &bogus; &</p>",
         {"p:Käse & Bröt € <b> &bogus; &"}},
        {"centring from the body's sheet, a tag and an attribute",
         "<style>p{color:red} html, body { text-align: center }</style><p>a</p>"
         "<div style=\"text-align:left\">b</div>",
         {"^p:a", "p:b"}},
        {"centring of a block only",
         "<center>a</center><div align=center><img src=x.png></div><p style='text-align: center'>b</p><p>c</p>",
         {"^p:a", "^img:x.png", "^p:b", "p:c"}},
        {"a script is never text, closed or not",
         "<p>before</p><script>document.write('<p>evil</p>')</script><p>after</p><SCRIPT>alert(1)",
         {"p:before", "p:after"}},
        {"controls and media show nothing of their own",
         "<p>a<button onclick=\"x()\">Close</button>b</p><iframe src=//elsewhere>c</iframe><svg><text>d</text></svg>",
         {"p:ab"}},
        {"a tag cut off ends the page",
         "<h2>Title</h2><p>text <a href=\"nowhere", {"h2:Title", "p:text"}},
        {"unclosed blocks close at the next",
         "<p>one<p>two<h1>three</h1>four", {"p:one", "p:two", "h1:three", "p:four"}},
        {"comments and a lone angle bracket",
         "<!-- <p>hidden</p> --><p>1 < 2</p><!-- never closed <p>gone</p>", {"p:1 < 2"}},
        {"a picture without an address is none",
         "<img alt=nothing><img src=''><img src=\"b.jpg\">", {"img:b.jpg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = readWebPage(c.html);
        // Stops here if nothing was read, since the page is dereferenced next.
        ASSERT_TRUE(page);
        EXPECT_EQ(outline(*page), c.blocks);
        EXPECT_EQ(page->title, c.title);
    }
}

TEST(PageReaderTest, TakesTheBodysColoursMarginAndPictureSizes) {
    auto page = readWebPage(
        "<style>body { background: url(x.png) #1b0f33 no-repeat; color: #fd9; margin: 0 }</style>"
        "<body bgcolor=white text=black><img src=r.png width=\"360px\" height=150><img src=s.png width=-4 height=1e9>");
    ASSERT_TRUE(page);
    // The style sheet wins over the bgcolor and text attributes, and the colour is picked out from
    // between the other background values. The short form #fd9 doubles each digit to ff, dd, 99.
    EXPECT_EQ(page->background, (Color{0x1b / 255.0, 0x0f / 255.0, 0x33 / 255.0, 1}));
    EXPECT_EQ(page->textColor, (Color{1, 0xdd / 255.0, 0x99 / 255.0, 1}));
    EXPECT_EQ(page->margin, 0);
    ASSERT_EQ(page->blocks.size(), 2u);
    EXPECT_EQ(page->blocks[0].width, 360);
    EXPECT_EQ(page->blocks[0].height, 150);
    // Zero means that no size is given: both the negative width and the absurd height of 1e9 are
    // dropped, not clamped.
    EXPECT_EQ(page->blocks[1].width, 0);
    EXPECT_EQ(page->blocks[1].height, 0);

    // The style attribute also wins over bgcolor. With nothing said about text or margin, the text
    // colour stays empty and the margin is 8.
    page = readWebPage("<body style=\"background-color: rgb(0, 128, 255)\" bgcolor=red>x</body>");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->background, (Color{0, 128 / 255.0, 1, 1}));
    EXPECT_FALSE(page->textColor);
    EXPECT_EQ(page->margin, 8);
}

TEST(PageReaderTest, ReadsCssColoursAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    // Surrounding spaces and capitals are accepted. Five hex digits, a channel of 256, a missing
    // channel or a name outside the known ones give no colour at all instead of a nearby one.
    const std::vector<Case> cases = {
        {"#fff", Color{1, 1, 1, 1}},          {" #000000 ", Color{0, 0, 0, 1}}, {"WHITE", Color{1, 1, 1, 1}},
        {"rgb(255,0,0)", Color{1, 0, 0, 1}}, {"#ggg", std::nullopt},         {"#12345", std::nullopt},
        {"rgb(256,0,0)", std::nullopt},       {"rgb(1,2)", std::nullopt},      {"chartreuse", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readCssColor(c.text), c.color);
    }
}

// What a server may send instead of a page costs a bounded read and gives
// valid text or nothing.
TEST(PageReaderTest, HostileBodiesStayBoundedAndValid) {
    // The explicit length keeps the zero bytes, which would otherwise cut the string short.
    std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    EXPECT_FALSE(readWebPage(binary));
    // These bytes are valid UTF-8, yet control characters alone don't make a page, so valid
    // encoding isn't enough.
    EXPECT_FALSE(readWebPage(std::string(5000, '\x01')));

    // Grows to three times the byte limit in tiny blocks, so that the limit on blocks is reached
    // and the count comes out exactly at kMaxPageBlocks.
    std::string many;
    while (many.size() < 3 * kMaxPageBytes) many += "<p>x</p><img src=a.png>";
    auto page = readWebPage(many);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->blocks.size(), kMaxPageBlocks);

    // Each body strains something else: one endless paragraph, entity starts that never end, an
    // unclosed title, a run of opening brackets, deep nesting and broken UTF-8.
    const std::string hostile[] = {
        "<p>" + std::string(kMaxPageBytes, 'y'),
        std::string(kMaxPageBytes, '&'),
        "<title>" + std::string(kMaxPageBytes, 't'),
        std::string(200000, '<') + "div>",
        [] {
            // Opens 200000 elements without closing one; a reader that called itself for each
            // level could run out of stack here.
            std::string deep;
            for (int i = 0; i < 100000; ++i) deep += "<div><h1>";
            return deep + "deep";
        }(),
        "<p>bad \xC3\x28 utf \xF0\x9F\x98 eight</p><title>\xE2\x82</title><img src=\"\xFF.png\">",
    };
    for (const auto& body : hostile) {
        auto read = readWebPage(body);
        ASSERT_TRUE(read);
        EXPECT_LE(read->title.size(), kMaxTitleBytes);
        // Cutting text at a byte limit can split a character, so validity is checked along with
        // the length.
        EXPECT_TRUE(utf8::isValid(read->title));
        for (const auto& b : read->blocks) {
            EXPECT_LE(b.text.size(), kMaxBlockBytes);
            EXPECT_TRUE(utf8::isValid(b.text));
            EXPECT_TRUE(utf8::isValid(b.source));
        }
    }
}

TEST(PageReaderTest, PlainTextIsOneParagraphEach) {
    const WebPage page = plainTextPage("First line\nstill first\n\n\nSecond \xFF\n\n");
    // A run of blank lines separates paragraphs however long it is, a single line break stays in
    // the text, and the blank lines at the end add no empty paragraph. The invalid byte becomes
    // the replacement character, three bytes in UTF-8.
    EXPECT_EQ(outline(page), (std::vector<std::string>{"p:First line\nstill first", "p:Second \xEF\xBF\xBD"}));
}

}  // namespace
