/*
 * Lays out text with pango and keeps the results, so that measuring a text and then drawing it
 * work from one layout. Both measure and layout go through Impl::get, which looks the text and
 * style up in a most-recently-used list and calls build on a miss. build sanitizes the text, makes
 * the pango layout, and reads the box, baseline and per-character advances from it. Results are
 * shared pointers, so a layout a caller still holds outlives its eviction. The font catalog is
 * held by reference and must outlive the metrics.
 */
#include "engine/text/PangoTextMetrics.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <unordered_map>
#include <utility>

#include <pango/pangocairo.h>

#include "engine/core/Runtime.h"
#include "engine/text/FontCatalog.h"
#include "engine/text/LaidOutText.h"
#include "engine/text/PangoFace.h"
#include "engine/unicode/Utf8.h"

namespace engine {
namespace {

double fromPango(int units) { return static_cast<double>(units) / PANGO_SCALE; }
// Rounds to the nearest pango unit (1024 to the pixel), halves away from zero: 0.3 becomes 307 and
// -0.3 becomes -307.
int toPango(double value) { return static_cast<int>(value * PANGO_SCALE + (value < 0 ? -0.5 : 0.5)); }

void appendBits(std::string& key, double value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    key.append(bytes, sizeof value);
}

// The zero byte ends the font name, the numbers have a fixed size and the text comes last, so two
// different styles cannot run together into one key. A style field that changes the layout must be
// added here, or texts that differ in it would share a layout.
std::string cacheKey(const std::string& text, const TextStyle& style) {
    std::string key;
    key.reserve(text.size() + style.font.size() + 48);
    key += style.font;
    key += '\0';
    appendBits(key, style.fontSize);
    appendBits(key, style.wrapWidth);
    appendBits(key, style.boxHeight);
    appendBits(key, style.letterSpacing);
    key += static_cast<char>(style.align);
    key += text;
    return key;
}

PangoAlignment alignmentOf(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return PANGO_ALIGN_CENTER;
        case TextAlign::Right: return PANGO_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return PANGO_ALIGN_LEFT;
}

// Each character's natural advance (with kerning) in `layout`. A cluster of
// several characters (a ligature, a base with combining marks) shares its
// width evenly; characters no run holds (line breaks) advance nothing.
std::vector<double> naturalAdvances(PangoLayout* layout, const std::string& text) {
    // Maps a byte offset to its character index, because pango reports clusters by byte: "aé" is
    // three bytes and gives 0, 1, 1.
    std::vector<std::size_t> charAt(text.size() + 1, 0);
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++chars;
        charAt[i] = chars - 1;  // sanitized text: the first byte starts a character
    }
    std::vector<double> advances(chars, 0.0);
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
        auto* line = static_cast<PangoLayoutLine*>(l->data);
        for (GSList* r = line->runs; r; r = r->next) {
            auto* run = static_cast<PangoGlyphItem*>(r->data);
            PangoGlyphItemIter iter;
            for (gboolean more = pango_glyph_item_iter_init_start(&iter, run, text.c_str()); more;
                 more = pango_glyph_item_iter_next_cluster(&iter)) {
                int lo = std::min(iter.start_glyph, iter.end_glyph);
                int hi = std::max(iter.start_glyph, iter.end_glyph);
                // With start 5 and end 3 the glyphs are 4 and 5, so the half-open range 3..5 moves
                // up to 4..6.
                if (iter.start_glyph > iter.end_glyph) ++lo, ++hi;  // right to left: (end, start]
                int width = 0;
                for (int g = lo; g < hi; ++g) width += run->glyphs->glyphs[g].geometry.width;
                std::size_t first = charAt[static_cast<std::size_t>(iter.start_index)];
                std::size_t count = static_cast<std::size_t>(iter.end_char - iter.start_char);
                if (count == 0) continue;
                for (std::size_t c = first; c < first + count && c < advances.size(); ++c) {
                    // A ligature of two characters that is 12 wide gives 6 to each of them.
                    advances[c] = fromPango(width) / static_cast<double>(count);
                }
            }
        }
    }
    return advances;
}

}  // namespace

struct PangoTextMetrics::Impl {
    FontCatalog& fonts;
    std::size_t capacity;
    PangoContext* context = nullptr;
    using Entry = std::pair<std::string, std::shared_ptr<const LaidOutText>>;
    // Owns the layouts; index holds iterators into this list, so the two must change together.
    std::list<Entry> order;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index;

    // A capacity of 0 counts as 1, so the latest layout is always kept.
    Impl(FontCatalog& f, std::size_t cap) : fonts(f), capacity(std::max<std::size_t>(cap, 1)) {
        context = pango_font_map_create_context(fonts.fontMap());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        // The context copies the options, so they can be destroyed right after.
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
    }

    // Drops this object's own reference; layouts that callers still hold keep the context alive
    // through theirs.
    ~Impl() { g_object_unref(context); }

    // Returns a layout the caller owns. With `spaced` false the letter spacing is left out, which
    // build needs for the natural advances.
    PangoLayout* makeLayout(const std::string& text, const TextStyle& style, bool spaced) {
        PangoLayout* layout = pango_layout_new(context);
        PangoFontDescription* desc = pangoface::describe(fonts.resolve(style.font), style.fontSize);
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        if (spaced && style.letterSpacing != 0) {
            PangoAttrList* attrs = pango_attr_list_new();
            pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(toPango(style.letterSpacing)));
            pango_layout_set_attributes(layout, attrs);
            pango_attr_list_unref(attrs);
        }
        // Without a wrap width, lines end at the text's own line breaks alone, and alignment works
        // against the longest line.
        if (style.wrapWidth > 0) {
            pango_layout_set_width(layout, toPango(style.wrapWidth));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        }
        pango_layout_set_alignment(layout, alignmentOf(style.align));
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        return layout;
    }

    std::shared_ptr<const LaidOutText> build(const std::string& utf8, const TextStyle& style) {
        const std::string text = utf8::sanitize(utf8);
        // Written as a negation so that NaN lands here too. There is no pango layout then, which
        // the renderer checks for, but the advances still hold one zero per character.
        if (!(style.fontSize > 0)) {
            TextMeasure empty;
            empty.height = style.boxHeight > 0 ? style.boxHeight : 0;
            empty.advances.assign(utf8::length(text), 0.0);
            return std::make_shared<LaidOutText>(nullptr, std::move(empty), 0.0);
        }
        PangoLayout* layout = makeLayout(text, style, true);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        TextMeasure m;
        double offsetX = 0;
        if (style.wrapWidth > 0) {
            m.width = style.wrapWidth;
        } else {
            m.width = fromPango(logical.width);
            // Moves the logical box's left edge to 0: a box starting at -2 gives an offset of 2. A
            // wrapped text needs none, since its box is the wrap width itself.
            offsetX = -fromPango(logical.x);
        }
        m.height = style.boxHeight > 0 ? style.boxHeight : fromPango(logical.height);
        m.baseline = fromPango(pango_layout_get_baseline(layout));
        if (style.letterSpacing != 0) {
            // The spaced layout's glyph widths already contain pango's spacing, so the advances
            // come from an unspaced one and the spacing is added per character: 7 and 8 with a
            // spacing of 2 become 9 and 10.
            PangoLayout* natural = makeLayout(text, style, false);
            m.advances = naturalAdvances(natural, text);
            g_object_unref(natural);
            for (double& a : m.advances) a += style.letterSpacing;
        } else {
            m.advances = naturalAdvances(layout, text);
        }
        return std::make_shared<LaidOutText>(layout, std::move(m), offsetX);
    }

    std::shared_ptr<const LaidOutText> get(const std::string& utf8, const TextStyle& style) {
        std::string key = cacheKey(utf8, style);
        if (auto it = index.find(key); it != index.end()) {
            // Splicing moves the node without invalidating the iterator kept in index.
            order.splice(order.begin(), order, it->second);
            return it->second->second;
        }
        auto laid = build(utf8, style);
        order.emplace_front(key, laid);
        // The list has its copy of the key by now, so this one can be moved.
        index.emplace(std::move(key), order.begin());
        while (order.size() > capacity) {
            // The index entry goes first, because its key is read from the list node that is
            // dropped next.
            index.erase(order.back().first);
            order.pop_back();
        }
        return laid;
    }
};

PangoTextMetrics::PangoTextMetrics(FontCatalog& fonts, std::size_t cacheCapacity)
    : impl_(std::make_unique<Impl>(fonts, cacheCapacity)) {}

PangoTextMetrics::~PangoTextMetrics() = default;

TextMeasure PangoTextMetrics::measure(const std::string& utf8, const TextStyle& style) {
    return impl_->get(utf8, style)->measure();
}

std::shared_ptr<const LaidOutText> PangoTextMetrics::layout(const std::string& utf8, const TextStyle& style) {
    return impl_->get(utf8, style);
}

void PangoTextMetrics::clearCache() {
    impl_->index.clear();
    impl_->order.clear();
}

std::size_t PangoTextMetrics::cachedLayouts() const { return impl_->order.size(); }

FontCatalog& PangoTextMetrics::fonts() { return impl_->fonts; }

PangoTextMetrics& pangoTextMetrics() {
    // The initializer runs on the first call alone, so the hooks are added once.
    static PangoTextMetrics* metrics = [] {
        static PangoTextMetrics instance(fontCatalog());
        runtime().addMemoryTrimHook([] { instance.clearCache(); });
        // A kept layout skips the font lookup, and with it the lookup's log.
        runtime().addResetHook([] { instance.clearCache(); });
        return &instance;
    }();
    return *metrics;
}

}  // namespace engine
