// Texts drawn from pictures kept per text object until its text, style,
// fill or resolution changes.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <cairo.h>

#include "engine/core/Runtime.h"
#include "engine/display/Text.h"
#include "engine/render/Picture.h"
#include "engine/render/TextImages.h"
#include "engine/render/TreePainter.h"

namespace engine::paint {
namespace {

TextFill fillOf(const Text& text) {
    TextFill fill;
    if (const auto* c = std::get_if<Color>(&text.fill())) {
        fill.color1 = *c;
    } else if (const auto* g = std::get_if<LinearGradient>(&text.fill())) {
        fill.gradient = true;
        fill.color1 = g->color1;
        fill.color2 = g->color2;
        switch (g->direction) {
            case GradientDirection::Down: fill.direction = TextFill::Direction::Down; break;
            case GradientDirection::Up: fill.direction = TextFill::Direction::Up; break;
            case GradientDirection::Left: fill.direction = TextFill::Direction::Left; break;
            case GradientDirection::Right: fill.direction = TextFill::Direction::Right; break;
        }
    }
    return fill;
}

struct Entry {
    std::weak_ptr<const DisplayObject> owner;
    std::string text;
    TextStyle style;
    TextFill fill;
    TextPicture picture;
    Bounds lookBox = Bounds::empty();
    bool hasBox = false;
    std::uint64_t usedFrame = 0;
};

struct TextCache {
    std::unordered_map<const Text*, Entry> entries;
    std::uint64_t frame = 0;

    Entry& entryFor(const Text& text) {
        Entry& e = entries[&text];
        auto owner = e.owner.lock();
        if (owner.get() != &text || e.text != text.text() || e.style != text.style() || !(e.fill == fillOf(text))) {
            e = Entry{};
            e.owner = std::static_pointer_cast<const DisplayObject>(text.shared_from_this());
            e.text = text.text();
            e.style = text.style();
            e.fill = fillOf(text);
        }
        e.usedFrame = frame;
        return e;
    }
};

TextCache& cache() {
    static TextCache* c = [] {
        auto* made = new TextCache();
        runtime().addResetHook([made] { made->entries.clear(); });
        runtime().addMemoryTrimHook([made] { made->entries.clear(); });
        return made;
    }();
    return *c;
}

// A text's picture is made again when the resolution it is drawn at moves
// by more than this fraction; in between it is drawn scaled.
constexpr double kScaleSlack = 0.02;
// Pictures of texts not drawn for this many frames are let go.
constexpr std::uint64_t kUnusedFrames = 120;

}  // namespace

void beginFrame() { ++cache().frame; }

void endFrame() {
    auto& c = cache();
    if (c.frame % 30 != 0) return;
    for (auto it = c.entries.begin(); it != c.entries.end();) {
        bool gone = it->second.owner.expired() || c.frame - it->second.usedFrame > kUnusedFrames;
        it = gone ? c.entries.erase(it) : std::next(it);
    }
}

Bounds textInkBounds(const Text& text) {
    if (text.text().empty()) return Bounds::empty();
    Entry& e = cache().entryFor(text);
    if (!e.hasBox) {
        e.lookBox = textLookBox(e.text, e.style, e.fill);
        e.hasBox = true;
    }
    Bounds box = text.localBounds();
    return {box.xMin + e.lookBox.xMin, box.yMin + e.lookBox.yMin, box.xMin + e.lookBox.xMax,
            box.yMin + e.lookBox.yMax};
}

void drawText(cairo_t* cr, const Text& text, const Matrix& m, double alpha, Op op) {
    if (text.text().empty()) return;
    double scale = scaleOf(m);
    if (!(scale > 0)) return;
    Entry& e = cache().entryFor(text);
    if (!e.picture.picture || std::abs(e.picture.scale / scale - 1) > kScaleSlack)
        e.picture = renderTextPicture(e.text, e.style, e.fill, scale);
    const Picture* picture = e.picture.picture.get();
    if (!picture) return;

    Bounds box = text.localBounds();
    double left = box.xMin - e.picture.left, top = box.yMin - e.picture.top;
    double k = 1 / e.picture.scale;
    cairo_save(cr);
    switch (op) {
        case Op::Add: cairo_set_operator(cr, CAIRO_OPERATOR_ADD); break;
        case Op::Screen: cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN); break;
        case Op::Multiply: cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY); break;
        case Op::Over: break;
    }
    bool straight = isAxisAligned(m) && m.xx > 0 && m.yy > 0 && std::abs(m.xx - e.picture.scale) < 1e-6 &&
                    std::abs(m.yy - e.picture.scale) < 1e-6;
    if (straight) {
        // One to one onto whole pixels.
        Point at = m.apply(Point{left, top});
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, picture->surface(), std::round(at.x), std::round(at.y));
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    } else {
        cairo_matrix_t cm{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
        cairo_set_matrix(cr, &cm);
        cairo_translate(cr, left, top);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, picture->surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    }
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace engine::paint
