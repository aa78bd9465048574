#include "engine/display/TextMetrics.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// Proportions of an average sans-serif face.
constexpr double kAdvance = 0.55;    // of the font size, per character
constexpr double kLineHeight = 1.2;  // of the font size
constexpr double kAscent = 0.9;

// Splits UTF-8 into code points; a broken byte counts as one character.
std::vector<std::uint32_t> codePoints(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + static_cast<std::size_t>(len) > s.size()) len = 1;
        std::uint32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Estimates from character counts, so layout logic runs without fonts.
class EstimateMetrics final : public TextMetrics {
public:
    TextMeasure measure(const std::string& utf8, const TextStyle& style) override {
        TextMeasure m;
        double advance = style.fontSize * kAdvance + style.letterSpacing;
        auto cps = codePoints(utf8);
        int lines = 1;
        double lineWidth = 0, widest = 0;
        double wordStart = 0;  // width of the line before the current word
        for (std::uint32_t cp : cps) {
            if (cp == '\n') {
                m.advances.push_back(0);
                widest = std::max(widest, lineWidth);
                lineWidth = wordStart = 0;
                ++lines;
                continue;
            }
            m.advances.push_back(advance);
            lineWidth += advance;
            if (cp == ' ') {
                wordStart = lineWidth;
            } else if (style.wrapWidth > 0 && lineWidth > style.wrapWidth && wordStart > 0) {
                // The word moves to a new line.
                widest = std::max(widest, wordStart);
                lineWidth -= wordStart;
                wordStart = 0;
                ++lines;
            }
        }
        widest = std::max(widest, lineWidth);
        m.width = style.wrapWidth > 0 ? style.wrapWidth : std::max(0.0, widest);
        m.height = style.boxHeight > 0 ? style.boxHeight : lines * style.fontSize * kLineHeight;
        m.baseline = style.fontSize * kAscent;
        return m;
    }
};

EstimateMetrics& estimate() {
    static EstimateMetrics metrics;
    return metrics;
}

TextMetrics* gInstalled = nullptr;
std::uint64_t gEpoch = 1;

}  // namespace

TextMetrics& textMetrics() { return gInstalled ? *gInstalled : estimate(); }

void setTextMetrics(TextMetrics* metrics) {
    if (metrics == gInstalled) return;
    gInstalled = metrics;
    ++gEpoch;
}

std::uint64_t textMetricsEpoch() { return gEpoch; }

}  // namespace engine
