/*
 * Turns HTML or plain text into a flat list of headings, paragraphs and pictures, with a title and
 * a few page-wide style values. Reader walks the bytes once: text up to the next "<" gathers in a
 * buffer, and markup() handles the tag and returns where to go on. A block tag, a picture or the
 * end of the input flushes the buffer into a block that takes its heading level and centring from
 * the elements open at that moment. Text is therefore flushed before the stack of open elements
 * changes. Sizes and counts are capped throughout, and malformed markup is skipped, kept as text
 * or ends the page, not reported.
 */
#include "engine/platform/native/PageReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/unicode/Utf8.h"

namespace engine::platform {
namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 0x7F are where char is signed.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

// ASCII white space only. A no-break space is two other bytes in UTF-8, so it survives both
// trimming and the collapsing in addText().
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Case-insensitive search for `needle` (lower case) from `from`.
std::size_t findNoCase(std::string_view text, std::string_view needle, std::size_t from) {
    // Turning down a text shorter than the needle here leaves the loop with at least one position
    // to try.
    if (needle.empty() || text.size() < needle.size()) return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < needle.size() && same; ++k) same = lower(text[i + k]) == needle[k];
        if (same) return i;
    }
    return std::string_view::npos;
}

// Binary data holds NUL bytes or many control bytes; a text page holds
// neither.
bool looksBinary(std::string_view body) {
    std::size_t controls = 0;
    // Only the first 8192 bytes are judged, which bounds the cost on a large body.
    const std::size_t probe = std::min<std::size_t>(body.size(), 8192);
    for (std::size_t i = 0; i < probe; ++i) {
        const auto c = static_cast<unsigned char>(body[i]);
        if (c == 0) return true;
        if (c < 0x20 && !isSpace(static_cast<char>(c))) ++controls;
    }
    // More than one control byte in twenty means binary: in a full probe of 8192 bytes, 409 still
    // pass and 410 do not. An empty body gives 0 > 0 and counts as text.
    return controls * 20 > probe;
}

struct NamedEntity {
    std::string_view name;
    char32_t code;
};
// Names are matched with their case, since "auml" and "Auml" are different letters.
constexpr std::array<NamedEntity, 20> kEntities{{
    {"amp", U'&'},      {"lt", U'<'},       {"gt", U'>'},       {"quot", U'"'},     {"apos", U'\''},
    {"nbsp", U'\u00A0'}, {"auml", U'ä'},     {"ouml", U'ö'},     {"uuml", U'ü'},     {"Auml", U'Ä'},
    {"Ouml", U'Ö'},     {"Uuml", U'Ü'},     {"szlig", U'ß'},    {"euro", U'€'},     {"copy", U'©'},
    {"mdash", U'—'},    {"ndash", U'–'},    {"hellip", U'…'},   {"bull", U'•'},     {"middot", U'·'},
}};

// The character an entity at text[at] ("&...;") stands for, and its length;
// nothing for an "&" that starts none.
std::optional<std::pair<std::string, std::size_t>> entityAt(std::string_view text, std::size_t at) {
    // Entities are short: a page of "&" without ";" is not searched to its end for each one.
    const std::size_t semi = text.substr(at + 1, 12).find(';');
    // The semicolon must be among the 12 bytes after the "&". For "&#8364;" at 0, `semi` is 5,
    // `end` is 6, the name is "#8364" and the length returned is 7.
    if (semi == std::string_view::npos) return std::nullopt;
    const std::size_t end = at + 1 + semi;
    const std::string_view name = text.substr(at + 1, end - at - 1);
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t code = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        // The whole run of digits must parse. "&#12x;" or a number too large for 32 bits is no
        // entity, and its characters stay in the text as written.
        if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty()) return std::nullopt;
        // Control characters and NUL are dropped: they have no look of their own.
        if (code < 0x20 && code != '\n' && code != '\t') return std::pair{std::string(), end - at + 1};
        return std::pair{utf8::encode(code > 0x10FFFF ? utf8::kReplacement : static_cast<char32_t>(code)),
                         end - at + 1};
    }
    for (const auto& e : kEntities) {
        if (e.name == name) return std::pair{utf8::encode(e.code), end - at + 1};
    }
    return std::nullopt;
}

// Decodes in a single pass: "&amp;lt;" becomes "&lt;" and not "<", because the output isn't looked
// at again. An "&" that starts no known entity is copied as it is.
std::string decodeEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '&') {
            if (auto e = entityAt(text, i)) {
                out += e->first;
                i += e->second;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

struct Tag {
    std::string name;  // lower case, without "/"
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attributes;  // names lower case, values decoded

    // The first attribute of a name wins when a tag repeats it. An attribute written without a
    // value gives an empty string, which differs from one that is absent.
    std::optional<std::string> attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return v;
        return std::nullopt;
    }
};

// Reads the tag starting at html[at] ("<"); nothing when it never closes.
std::optional<Tag> readTag(std::string_view html, std::size_t at, std::size_t& next) {
    std::size_t i = at + 1;
    Tag tag;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < html.size() && (std::isalnum(static_cast<unsigned char>(html[i])) || html[i] == '-')) ++i;
    tag.name = lowered(html.substr(nameStart, i - nameStart));
    while (i < html.size()) {
        while (i < html.size() && (isSpace(html[i]) || html[i] == '/')) ++i;
        if (i >= html.size()) return std::nullopt;
        if (html[i] == '>') {
            // `next` is written only when the tag is complete, so the caller's own value stands in
            // the other cases.
            next = i + 1;
            return tag;
        }
        const std::size_t keyStart = i;
        while (i < html.size() && !isSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/') ++i;
        std::string key = lowered(html.substr(keyStart, i - keyStart));
        while (i < html.size() && isSpace(html[i])) ++i;
        std::string value;
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && isSpace(html[i])) ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                const char quote = html[i++];
                // A quoted value runs to its matching quote, so a ">" inside it doesn't end the
                // tag. With no closing quote the tag counts as never closed.
                const std::size_t close = html.find(quote, i);
                if (close == std::string_view::npos) return std::nullopt;
                value = decodeEntities(html.substr(i, close - i));
                i = close + 1;
            } else {
                // An unquoted value ends at white space or ">" but not at "/", which keeps an
                // address such as src=img/a.png whole.
                const std::size_t valueStart = i;
                while (i < html.size() && !isSpace(html[i]) && html[i] != '>') ++i;
                value = decodeEntities(html.substr(valueStart, i - valueStart));
            }
        }
        // Attributes past the 32nd are still read, so the end of the tag is found, but they are
        // not kept.
        if (!key.empty() && tag.attributes.size() < 32) tag.attributes.emplace_back(std::move(key), std::move(value));
        if (key.empty() && i < html.size() && html[i] != '>') ++i;  // a stray "=": step over it
    }
    return std::nullopt;
}

// The declarations of a style attribute or rule that this reader uses.
struct Style {
    std::optional<Color> background;
    std::optional<Color> color;
    std::optional<bool> centred;
    std::optional<double> margin;
};

// One length of up to 64 units ("0", "12px"); nothing for others.
std::optional<double> readMargin(std::string_view value) {
    if (value.ends_with("px")) value.remove_suffix(2);
    int units = -1;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), units);
    // The number must fill the value, so "0 auto", "1.5px" and "2em" give nothing, as does 65. The
    // page's margin then stays as it was.
    if (ec != std::errc() || ptr != value.data() + value.size() || units < 0 || units > 64) return std::nullopt;
    return units;
}

// Reads the declarations from left to right, so a later one replaces an earlier one of the same
// property. Properties not named here are ignored.
Style readStyle(std::string_view declarations) {
    Style style;
    while (!declarations.empty()) {
        const std::size_t semi = declarations.find(';');
        const std::string_view one = declarations.substr(0, semi);
        // Moving on before the checks below lets a part without a colon be skipped with `continue`
        // and the loop still advance.
        declarations = semi == std::string_view::npos ? std::string_view{} : declarations.substr(semi + 1);
        const std::size_t colon = one.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string property = lowered(trimmed(one.substr(0, colon)));
        std::string value = lowered(trimmed(one.substr(colon + 1)));
        // The mark is cut off so the value can be read; it gives the declaration no extra weight.
        if (auto bang = value.find("!important"); bang != std::string::npos) value = std::string(trimmed(value.substr(0, bang)));
        if (property == "background-color") {
            style.background = readCssColor(value);
        } else if (property == "background") {
            // The shorthand names its colour among other parts.
            std::string_view rest = value;
            while (!rest.empty() && !style.background) {
                const std::size_t space = rest.find(' ');
                // The first part that reads as a colour is taken: in "url(a.png) #fff no-repeat"
                // the first part gives nothing and the second gives white.
                style.background = readCssColor(rest.substr(0, space));
                rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
            }
        } else if (property == "color") {
            style.color = readCssColor(value);
        } else if (property == "text-align") {
            // Any other alignment gives false, not unset, so a block with "text-align: left"
            // undoes the centring of its parent.
            style.centred = value == "center";
        } else if (property == "margin") {
            style.margin = readMargin(value);
        }
    }
    return style;
}

// The rules for the page's body in a style sheet.
Style readBodyRules(std::string_view sheet) {
    Style body;
    std::size_t at = 0;
    while (at < sheet.size()) {
        const std::size_t open = sheet.find('{', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = sheet.find('}', open);
        if (close == std::string_view::npos) break;
        std::string_view selectors = sheet.substr(at, open - at);
        bool forBody = false;
        while (!selectors.empty()) {
            const std::size_t comma = selectors.find(',');
            const std::string one = lowered(trimmed(selectors.substr(0, comma)));
            // The whole selector must match, so "body p" or "body.dark" does not style the page.
            forBody = forBody || one == "body" || one == "html";
            selectors = comma == std::string_view::npos ? std::string_view{} : selectors.substr(comma + 1);
        }
        if (forBody) {
            const Style rule = readStyle(sheet.substr(open + 1, close - open - 1));
            if (rule.background) body.background = rule.background;
            if (rule.color) body.color = rule.color;
            if (rule.centred) body.centred = rule.centred;
            if (rule.margin) body.margin = rule.margin;
        }
        at = close + 1;
    }
    return body;
}

// At most `max` bytes of valid UTF-8 `text`, never cutting a character.
std::string cut(std::string text, std::size_t max) {
    if (text.size() <= max) return text;
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements whose content is never shown: code, style, and the controls and
// embedded media that only a full browser would bring to life.
bool isHidden(std::string_view name) {
    return isOneOf(name, {"script", "style", "template", "noscript", "button", "select", "textarea", "iframe",
                          "object", "embed", "svg", "video", "audio", "canvas", "math"});
}

// Elements that begin a block of their own.
bool isBlock(std::string_view name) {
    return isOneOf(name, {"p", "div", "center", "h1", "h2", "h3", "h4", "h5", "h6", "section", "article",
                          "header", "footer", "main", "ul", "ol", "li", "table", "tr", "blockquote", "hr",
                          "body", "html", "form", "nav", "aside", "figure", "figcaption", "dl", "dt", "dd",
                          "pre"});
}

// h4 to h6 are shown as level 3. For other names, "hr" among them, the result is 0, which stands
// for no heading.
int headingLevel(std::string_view name) {
    if (name.size() != 2 || name[0] != 'h' || name[1] < '1' || name[1] > '6') return 0;
    return std::min(3, name[1] - '0');
}

class Reader {
public:
    // Holds a view, not a copy, so the HTML must outlive the reader. Bytes past the page limit are
    // not read.
    explicit Reader(std::string_view html) : html_(html.substr(0, kMaxPageBytes)) {}

    // Moves the finished page out, so a Reader serves for one call.
    WebPage read() {
        std::size_t i = 0;
        while (i < html_.size() && !full()) {
            const std::size_t lt = html_.find('<', i);
            // Text from both sides of an inline tag lands in the same buffer, so "a<b>b</b>c"
            // becomes one paragraph "abc".
            addText(html_.substr(i, lt == std::string_view::npos ? std::string_view::npos : lt - i));
            if (lt == std::string_view::npos) break;
            i = markup(lt);
        }
        // The last paragraph may have no tag after it to end it.
        flush();
        return std::move(page_);
    }

private:
    struct Open {
        std::string name;
        std::optional<bool> centred;  // as the block sets it; else its parent's
        int level = 0;
    };

    std::string_view html_;
    WebPage page_;
    // Block elements now open, outermost first. html and body are not put here, which is why the
    // body's centring has a field of its own.
    std::vector<Open> open_;
    std::string text_;
    bool bodyCentred_ = false;
    std::size_t pictures_ = 0;

    bool full() const { return page_.blocks.size() >= kMaxPageBlocks; }

    // The innermost open block that sets an alignment decides; blocks that set none are passed
    // over.
    bool centred() const {
        for (auto it = open_.rbegin(); it != open_.rend(); ++it)
            if (it->centred) return *it->centred;
        return bodyCentred_;
    }
    // The nearest open heading counts, so text in a div inside an h1 is still a level 1 heading.
    int level() const {
        for (auto it = open_.rbegin(); it != open_.rend(); ++it)
            if (it->level) return it->level;
        return 0;
    }

    // Runs of white space read as one space, as a browser lays text out.
    void addText(std::string_view raw) {
        if (raw.empty()) return;
        // Entities are decoded before spaces are collapsed, so a line feed written as "&#10;"
        // counts as white space as well.
        const std::string decoded = decodeEntities(raw);
        for (char c : decoded) {
            // Text past the limit is dropped, not carried into another block.
            if (text_.size() >= kMaxBlockBytes) return;
            if (isSpace(c)) {
                // A leading space is left out, and so is one after another space or a break. One
                // trailing space stays, so the words around an inline tag don't run together;
                // flush() trims it if the block ends there.
                if (!text_.empty() && text_.back() != ' ' && text_.back() != '\n') text_ += ' ';
            } else {
                text_ += c;
            }
        }
    }

    void lineBreak() {
        while (!text_.empty() && text_.back() == ' ') text_.pop_back();
        // The only place a line feed enters the buffer, as addText() turns those of the source
        // into spaces.
        if (text_.size() < kMaxBlockBytes) text_ += '\n';
    }

    void flush() {
        // Sanitizing comes before the cut: the buffer's limit counts bytes and may have split a
        // character, and cut() needs valid UTF-8.
        std::string text = cut(utf8::sanitize(trimmed(text_)), kMaxBlockBytes);
        text_.clear();
        // Spaces a break leaves at the start of the next line go.
        for (std::size_t at = text.find("\n "); at != std::string::npos; at = text.find("\n ", at)) text.erase(at + 1, 1);
        if (text.empty() || full()) return;
        PageBlock block;
        // Level and centring are read now, not when the text was gathered, so callers must flush
        // before they change `open_` or the text takes on the wrong block's look.
        block.level = level();
        block.kind = block.level ? PageBlockKind::Heading : PageBlockKind::Paragraph;
        block.text = std::move(text);
        block.centred = centred();
        page_.blocks.push_back(std::move(block));
    }

    // Skips past the end of a hidden element's content; the end of the
    // page when it never closes.
    std::size_t skipContent(const std::string& name, std::size_t from, std::string_view* content = nullptr) {
        // Looks for the closing tag alone, so a "<" in a script or style sheet is not taken for a
        // tag. `name` must be lower case, as findNoCase() lowers only the page's side; names from
        // readTag() are.
        const std::size_t end = findNoCase(html_, "</" + name, from);
        if (content) *content = html_.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
        if (end == std::string_view::npos) return html_.size();
        const std::size_t gt = html_.find('>', end);
        return gt == std::string_view::npos ? html_.size() : gt + 1;
    }

    std::size_t markup(std::size_t lt) {
        // Tested before the other "<!" forms, because a comment may hold a ">" that doesn't end
        // it.
        if (html_.compare(lt, 4, "<!--") == 0) {
            const std::size_t end = html_.find("-->", lt + 4);
            return end == std::string_view::npos ? html_.size() : end + 3;
        }
        const char after = lt + 1 < html_.size() ? html_[lt + 1] : '\0';
        if (after == '!' || after == '?') {
            const std::size_t gt = html_.find('>', lt);
            return gt == std::string_view::npos ? html_.size() : gt + 1;
        }
        // In "a < b" the "<" is followed by a space, so it is added as text and reading goes on
        // one byte later.
        if (!std::isalpha(static_cast<unsigned char>(after)) && after != '/') {
            addText("<");  // a lone "<" is text
            return lt + 1;
        }
        std::size_t next = html_.size();
        auto tag = readTag(html_, lt, next);
        if (!tag) return html_.size();  // a tag cut off ends the page
        if (tag->closing) {
            close(tag->name);
            return next;
        }
        return openTag(*tag, next);
    }

    std::size_t openTag(const Tag& tag, std::size_t next) {
        const std::string& name = tag.name;
        if (name == "title") {
            std::string_view content;
            next = skipContent(name, next, &content);
            std::string title;
            // Twice the limit is read because entities and runs of spaces shrink; the final cut
            // brings the title to size. The bound keeps an unclosed title from decoding the rest
            // of the page.
            for (char c : decodeEntities(content.substr(0, kMaxTitleBytes * 2))) {
                if (!isSpace(c)) title += c;
                else if (!title.empty() && title.back() != ' ') title += ' ';
            }
            page_.title = cut(utf8::sanitize(trimmed(title)), kMaxTitleBytes);
            return next;
        }
        if (name == "style") {
            std::string_view sheet;
            next = skipContent(name, next, &sheet);
            // Applied as soon as it is read, so a later sheet, or the style attribute of a body
            // tag after it, overrides the fields it sets.
            applyBody(readBodyRules(sheet));
            return next;
        }
        if (name == "head") return next;  // its title and style are read; the rest shows nothing
        if (isHidden(name)) return skipContent(name, next);
        if (name == "br") {
            lineBreak();
            return next;
        }
        if (name == "img") {
            picture(tag);
            return next;
        }
        if (name == "body") {
            // The style goes in before the old attributes are looked at, since those only fill a
            // colour that is still unset.
            applyBody(readStyle(tag.attribute("style").value_or("")));
            // The old colour attributes give way to any style the page sets.
            if (auto bg = tag.attribute("bgcolor"); bg && !page_.background) page_.background = readCssColor(*bg);
            if (auto fg = tag.attribute("text"); fg && !page_.textColor) page_.textColor = readCssColor(*fg);
            return next;
        }
        // Inline and unknown tags leave no trace; their text runs on in the current block.
        if (!isBlock(name)) return next;
        // Text gathered so far belongs to the blocks already open, so it goes out before the new
        // one is pushed.
        flush();
        // A block begins after an open paragraph ends, as in HTML: "<p>a<p>b" is two.
        if (name != "html" && name != "body") close("p");
        // hr only separates text. It has no closing tag, so pushing it would leave it on the
        // stack.
        if (name == "hr" || name == "html") return next;
        Open o{name, std::nullopt, headingLevel(name)};
        if (name == "center") o.centred = true;
        // Later sources win: the center element, then align, then the style attribute. An align
        // other than "center" sets false and so overrides a centred parent.
        if (auto align = tag.attribute("align")) o.centred = lowered(*align) == "center";
        const Style style = readStyle(tag.attribute("style").value_or(""));
        if (style.centred) o.centred = style.centred;
        // Nesting is bounded: a page of endless open blocks stays cheap.
        if (open_.size() < 64) open_.push_back(std::move(o));
        return next;
    }

    // Closes the innermost open block of this name with all that was opened inside it: with div,
    // ul and li open, "</ul>" leaves only div. A closing tag that matches nothing still ends the
    // current text but leaves the stack alone.
    void close(const std::string& name) {
        if (!isBlock(name)) return;
        flush();
        for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
            if (it->name == name) {
                // A reverse iterator's base() points one past its element, so std::next is needed
                // to erase from the element itself.
                open_.erase(std::next(it).base(), open_.end());
                return;
            }
        }
    }

    void picture(const Tag& tag) {
        const auto source = tag.attribute("src");
        // An image that is left out doesn't split the paragraph around it, since this check comes
        // before the flush.
        if (!source || trimmed(*source).empty() || pictures_ >= kMaxPagePictures) return;
        flush();
        // The flush may just have added the last block the page can take, so the limit is checked
        // again.
        if (full()) return;
        ++pictures_;
        PageBlock block;
        block.kind = PageBlockKind::Picture;
        // Kept as the page wrote it, relative or not; resolving it is left to whoever has the
        // page's address.
        block.source = cut(utf8::sanitize(trimmed(*source)), 2048);
        block.text = cut(utf8::sanitize(tag.attribute("alt").value_or("")), kMaxTitleBytes);
        block.width = pictureSide(tag.attribute("width"));
        block.height = pictureSide(tag.attribute("height"));
        block.centred = centred();
        page_.blocks.push_back(std::move(block));
    }

    // A size attribute in whole units ("300" or "300px"); 0 for anything
    // else or out of bounds.
    static double pictureSide(const std::optional<std::string>& text) {
        if (!text) return 0;
        std::string_view digits = trimmed(*text);
        if (digits.ends_with("px")) digits.remove_suffix(2);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // "50%" stops at the percent sign and gives 0, the same as a missing attribute.
        if (ec != std::errc() || ptr != digits.data() + digits.size() || value <= 0 || value > 4096) return 0;
        return value;
    }

    // Fields the style leaves unset keep what earlier sheets or tags gave.
    void applyBody(const Style& style) {
        if (style.background) page_.background = style.background;
        if (style.color) page_.textColor = style.color;
        if (style.centred) bodyCentred_ = *style.centred;
        if (style.margin) page_.margin = *style.margin;
    }
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Reads "#rgb", "#rrggbb", "rgb(r, g, b)" and a few names into channels from 0 to 1, in any letter
// case. Anything else gives nothing, which readStyle() relies on to tell a colour from the other
// parts of a background.
std::optional<Color> readCssColor(std::string_view text) {
    const std::string value = lowered(trimmed(text));
    if (value.size() == 4 || value.size() == 7) {
        // Names such as "blue" also have four characters, so without a "#" the value goes on to
        // the checks below.
        if (value[0] == '#') {
            std::array<int, 6> d{};
            const std::size_t n = value.size() - 1;
            for (std::size_t i = 0; i < n; ++i) {
                d[i] = hexDigit(value[i + 1]);
                if (d[i] < 0) return std::nullopt;
            }
            auto channel = [&](std::size_t k) {
                // Multiplying by 17 doubles a short digit: "f" is 15 * 17 = 255 and "8" is 136,
                // the same as "88". In "#ffa500" green is 10 * 16 + 5 = 165, or about 0.65.
                return n == 3 ? (d[k] * 17) / 255.0 : (d[2 * k] * 16 + d[2 * k + 1]) / 255.0;
            };
            return Color{channel(0), channel(1), channel(2), 1};
        }
    }
    if (value.rfind("rgb(", 0) == 0 && value.back() == ')') {
        std::array<double, 3> c{};
        // Drops "rgb(" and ")": of the 12 characters in "rgb(255,0,0)" the 7 from index 4 are
        // left.
        std::string_view rest = std::string_view(value).substr(4, value.size() - 5);
        for (auto& channel : c) {
            const std::size_t comma = rest.find(',');
            const std::string_view part = trimmed(rest.substr(0, comma));
            int v = -1;
            const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
            // A missing channel leaves an empty part, which doesn't parse, so "rgb(1,2)" is no
            // colour.
            if (ec != std::errc() || ptr != part.data() + part.size() || v < 0 || v > 255) return std::nullopt;
            channel = v / 255.0;
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
        return Color{c[0], c[1], c[2], 1};
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kNames{{
        {"white", "#ffffff"}, {"black", "#000000"}, {"gray", "#808080"}, {"grey", "#808080"},
        {"silver", "#c0c0c0"}, {"red", "#ff0000"},  {"green", "#008000"}, {"blue", "#0000ff"},
        {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"navy", "#000080"}, {"maroon", "#800000"},
    }};
    for (const auto& [name, hex] : kNames)
        if (name == value) return readCssColor(hex);
    return std::nullopt;
}

std::optional<WebPage> readWebPage(std::string_view html) {
    // Only a body that looks binary gives nothing; an HTML page without text comes back as a page
    // without blocks.
    if (looksBinary(html)) return std::nullopt;
    return Reader(html).read();
}

// Splits at blank lines; single line breaks stay inside a paragraph.
WebPage plainTextPage(std::string_view text) {
    WebPage page;
    text = text.substr(0, kMaxPageBytes);
    std::size_t at = 0;
    while (at < text.size() && page.blocks.size() < kMaxPageBlocks) {
        std::size_t end = text.find("\n\n", at);
        if (end == std::string_view::npos) end = text.size();
        // A paragraph over the block limit loses its tail, because the next one starts after `end`
        // in either case.
        std::string paragraph = utf8::sanitize(trimmed(text.substr(at, std::min(end - at, kMaxBlockBytes))));
        if (!paragraph.empty()) page.blocks.push_back({PageBlockKind::Paragraph, 0, std::move(paragraph), {}, false});
        // May step past the end after the last paragraph, which the loop condition catches. In
        // "a\n\nb" the first end is 1 and the next start is 3.
        at = end + 2;
    }
    return page;
}

}  // namespace engine::platform
