#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };

// What decides the size of a laid-out text.
struct TextStyle {
    std::string font = "Lato-Regular";  // a font name as the app uses it
    double fontSize = 14;               // content units
    TextAlign align = TextAlign::Left;
    double wrapWidth = 0;               // 0: one line per paragraph, no wrapping
    double boxHeight = 0;               // 0: as high as the text
    double letterSpacing = 0;           // extra advance after each character

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextMeasure {
    double width = 0;   // of the laid-out text (the wrap width when wrapping)
    double height = 0;  // all lines, or boxHeight when given
    double baseline = 0;  // of the first line, from the top
    // The advance of each character (code point) in order, so a word built
    // letter by letter lines up as the whole text would.
    std::vector<double> advances;
};

// Lays text out for measuring. The display tree asks it for a text object's
// size; the drawing module installs the real one (pango), and until then a
// plain estimate answers so headless logic runs without fonts.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual TextMeasure measure(const std::string& utf8, const TextStyle& style) = 0;
};

// The metrics in use; never null.
TextMetrics& textMetrics();
// Installs `metrics` (not owned; it must outlive its use), or the estimate
// again when null.
void setTextMetrics(TextMetrics* metrics);
// Grows whenever other metrics come into use, so that sizes kept from the
// ones before are measured again.
std::uint64_t textMetricsEpoch();

}  // namespace engine
