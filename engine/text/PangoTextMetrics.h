#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/display/TextMetrics.h"

namespace engine {

class FontCatalog;
class LaidOutText;  // a pango layout with its measure (internal to the text module)

// Text metrics from pango over a font catalog: UTF-8 text (ill-formed bytes
// shown as U+FFFD), wrapping at word and then character boundaries at the
// wrap width, alignment, letter spacing, and per-character advances.
//
// Layouts are laid out without hinting and without rounding glyph positions,
// so a text's size scales exactly with the device scale it is drawn at, and
// the renderer draws the very layout that was measured: the measured width is
// the drawn width. Layouts are kept by (text, style), most recently used
// first, up to `cacheCapacity`.
class PangoTextMetrics final : public TextMetrics {
public:
    explicit PangoTextMetrics(FontCatalog& fonts, std::size_t cacheCapacity = 512);
    ~PangoTextMetrics() override;
    PangoTextMetrics(const PangoTextMetrics&) = delete;
    PangoTextMetrics& operator=(const PangoTextMetrics&) = delete;

    // width: the laid-out text's width, or the wrap width when wrapping.
    // height: all lines, or boxHeight when given. baseline: the first line's.
    // advances: each character's advance, plus the letter spacing, so that
    // letters placed one after another at these advances stand where the
    // whole text draws them; without spacing they add up to the width of a
    // single line.
    TextMeasure measure(const std::string& utf8, const TextStyle& style) override;

    std::shared_ptr<const LaidOutText> layout(const std::string& utf8, const TextStyle& style);

    void clearCache();
    std::size_t cachedLayouts() const;
    FontCatalog& fonts();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The app's pango metrics over fontCatalog(); its cache empties when the
// runtime asks for memory back.
PangoTextMetrics& pangoTextMetrics();

}  // namespace engine
