#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Color.h"

// What the desktop stand-in of a web view shows of a page: a small, safe
// part of HTML read into plain blocks. Headings (h1-h3), paragraphs with
// their line breaks, pictures (img), horizontal centring, and the body's
// background and text colours; everything else is left out, and no script
// is ever run.
namespace engine::platform {

enum class PageBlockKind { Heading, Paragraph, Picture };

struct PageBlock {
    PageBlockKind kind = PageBlockKind::Paragraph;
    int level = 0;        // 1 to 3 for a heading
    std::string text;     // valid UTF-8, "\n" where the page breaks a line
    std::string source;   // a picture's address as the page writes it
    // A picture's size on the page (its width and height attributes), in
    // the page's units; 0 where the page names none (the picture's own).
    double width = 0, height = 0;
    bool centred = false;
};

struct WebPage {
    std::string title;
    std::optional<Color> background;
    std::optional<Color> textColor;
    double margin = 8;  // around the body, as a browser keeps by default
    std::vector<PageBlock> blocks;
};

// A page is read up to these bounds; what lies beyond is left out, so a huge
// or hostile page costs no more than a modest one.
inline constexpr std::size_t kMaxPageBytes = 1024 * 1024;
inline constexpr std::size_t kMaxPageBlocks = 64;
inline constexpr std::size_t kMaxPagePictures = 8;
inline constexpr std::size_t kMaxBlockBytes = 4000;
inline constexpr std::size_t kMaxTitleBytes = 200;

// The page in `html`; nothing for a body that is no text at all (binary
// data, which a browser would not show as a page either).
std::optional<WebPage> readWebPage(std::string_view html);

// A plain-text answer as a page: one paragraph per paragraph of the text.
WebPage plainTextPage(std::string_view text);

// A CSS colour ("#rgb", "#rrggbb", "rgb(r, g, b)" or a common name).
std::optional<Color> readCssColor(std::string_view text);

}  // namespace engine::platform
