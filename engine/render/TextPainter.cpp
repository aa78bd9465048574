// Texts drawn from pictures kept per text object until its text, style,
// look or resolution changes.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include <cairo.h>

#include "engine/core/Runtime.h"
#include "engine/display/Text.h"
#include "engine/render/DirectTarget.h"
#include "engine/render/Picture.h"
#include "engine/render/TextImages.h"
#include "engine/render/TreePainter.h"

namespace engine::paint {
namespace {

struct Entry {
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t revision = 0;  // of the text object when last compared
    std::string text;
    TextStyle style;
    TextLook look;
    TextPicture picture;
    Bounds lookBox = Bounds::empty();
    bool hasBox = false;
    bool rendered = false;  // a text of spaces has no picture
    std::uint64_t usedFrame = 0;
};

struct TextCache {
    std::unordered_map<const Text*, Entry> entries;

    Entry& entryFor(const Text& text) {
        Entry& e = entries[&text];
        e.usedFrame = frameNumber();
        // An object at this address that lives is this object; one that did
        // not change since is still drawn as before.
        bool alive = !e.owner.expired();
        if (alive && e.revision == text.revision()) return e;
        e.revision = text.revision();
        if (!alive || e.text != text.text() || e.style != text.style() || !(e.look == text.look())) {
            e = Entry{};
            e.owner = std::static_pointer_cast<const DisplayObject>(text.shared_from_this());
            e.text = text.text();
            e.style = text.style();
            e.look = text.look();
            e.revision = text.revision();
            e.usedFrame = frameNumber();
        }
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
// Cuts the clear rows and columns off a text's picture: what is composited
// each frame is then the ink and no more.
void cropToInk(TextPicture& tp) {
    if (!tp.picture) return;
    const Picture& p = *tp.picture;
    const std::uint8_t* data = p.data();
    int x0 = p.width(), y0 = p.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < p.height(); ++y) {
        const std::uint8_t* row = data + static_cast<std::ptrdiff_t>(y) * p.stride();
        for (int x = 0; x < p.width(); ++x) {
            std::uint32_t v;
            std::memcpy(&v, row + 4 * x, 4);
            if (v == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {
        tp.picture.reset();
        return;
    }
    if (x0 == 0 && y0 == 0 && x1 == p.width() - 1 && y1 == p.height() - 1) return;
    auto cropped = Picture::create(x1 - x0 + 1, y1 - y0 + 1);
    if (!cropped) return;
    std::uint8_t* out = cropped->data();
    for (int y = y0; y <= y1; ++y)
        std::memcpy(out + static_cast<std::ptrdiff_t>(y - y0) * cropped->stride(),
                    data + static_cast<std::ptrdiff_t>(y) * p.stride() + 4 * x0, 4 * static_cast<std::size_t>(cropped->width()));
    cropped->markDirty();
    tp.left -= x0 / tp.scale;
    tp.top -= y0 / tp.scale;
    tp.picture = std::move(cropped);
}

// A text in one colour needs only its coverage, a quarter of the pixels to
// keep and to composite; the colour comes in as the source when drawn.
void keepCoverageOnly(TextPicture& tp, const TextLook& look) {
    const TextPaint& fill = look.fill;
    if (!tp.picture || fill.color2 || look.outline || look.glow || look.shadow || !(fill.color1.a > 0)) return;
    const Picture& p = *tp.picture;
    auto coverage = Picture::createAlpha(p.width(), p.height());
    if (!coverage) return;
    const std::uint8_t* src = p.data();
    std::uint8_t* dst = coverage->data();
    for (int y = 0; y < p.height(); ++y) {
        const std::uint8_t* s = src + static_cast<std::ptrdiff_t>(y) * p.stride();
        std::uint8_t* d = dst + static_cast<std::ptrdiff_t>(y) * coverage->stride();
        for (int x = 0; x < p.width(); ++x) {
            std::uint32_t v;
            std::memcpy(&v, s + 4 * x, 4);
            d[x] = static_cast<std::uint8_t>(std::min(255.0, std::round((v >> 24) / fill.color1.a)));
        }
    }
    coverage->markDirty();
    tp.picture = std::move(coverage);
}

}  // namespace

void pruneTextCache(std::uint64_t frame) {
    auto& c = cache();
    for (auto it = c.entries.begin(); it != c.entries.end();) {
        bool gone = it->second.owner.expired() || frame - it->second.usedFrame > kUnusedFrames;
        it = gone ? c.entries.erase(it) : std::next(it);
    }
}

Bounds textInkBounds(const Text& text) {
    if (text.text().empty()) return Bounds::empty();
    Entry& e = cache().entryFor(text);
    if (!e.hasBox) {
        e.lookBox = textLookBox(e.text, e.style, e.look);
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
    if (!e.rendered || std::abs(e.picture.scale / scale - 1) > kScaleSlack) {
        e.picture = renderTextPicture(e.text, e.style, e.look, scale);
        cropToInk(e.picture);
        keepCoverageOnly(e.picture, e.look);
        e.rendered = true;
    }
    const Picture* picture = e.picture.picture.get();
    if (!picture) return;

    Bounds box = text.localBounds();
    double left = box.xMin - e.picture.left, top = box.yMin - e.picture.top;
    setOperator(cr, op);
    bool straight = isAxisAligned(m) && m.xx > 0 && m.yy > 0 && std::abs(m.xx - e.picture.scale) < 1e-6 &&
                    std::abs(m.yy - e.picture.scale) < 1e-6;
    if (straight) {
        Point at = m.apply(Point{left, top});
        int x = static_cast<int>(std::round(at.x)), y = static_cast<int>(std::round(at.y));
        if (picture->isAlphaOnly() ? maskDirect(cr, *picture, e.look.fill.color1, x, y, alpha, op)
                                   : compositeDirect(cr, *picture, 0, 0, x, y, picture->width(), picture->height(),
                                                     alpha, op))
            return;
    }
    setOperator(cr, op);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture->surface());
    if (straight) {
        // One to one onto whole pixels.
        Point at = m.apply(Point{left, top});
        cairo_identity_matrix(cr);
        cairo_matrix_t pm;
        cairo_matrix_init_translate(&pm, -std::round(at.x), -std::round(at.y));
        cairo_pattern_set_matrix(pattern, &pm);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    } else {
        setMatrix(cr, m);
        cairo_matrix_t pm;
        cairo_matrix_init_scale(&pm, e.picture.scale, e.picture.scale);
        cairo_matrix_translate(&pm, -left, -top);
        cairo_pattern_set_matrix(pattern, &pm);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    }
    if (picture->isAlphaOnly()) {
        const Color& c = e.look.fill.color1;
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
        cairo_mask(cr, pattern);
    } else {
        cairo_set_source(cr, pattern);
        if (alpha >= 1) {
            cairo_paint(cr);
        } else {
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_set_source_rgba(cr, 0, 0, 0, 0);  // lets the picture go with its entry
    }
    cairo_pattern_destroy(pattern);
}

}  // namespace engine::paint
