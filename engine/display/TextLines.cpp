#include "engine/display/TextLines.h"

#include "engine/unicode/Utf8.h"

namespace engine {

namespace {
const char* const kEllipsis = "\u2026";

double heightOf(const std::string& text, const TextStyle& style) { return textMetrics().measure(text, style).height; }
}  // namespace

std::string cutToLines(const std::string& text, const TextStyle& style, int maxLines) {
    if (maxLines <= 0 || text.empty()) return text;
    TextStyle laid = style;
    laid.boxHeight = 0;
    // The height of maxLines lines of this face and size, whatever wraps.
    std::string lines = "X";
    for (int i = 1; i < maxLines; ++i) lines += "\nX";
    const double limit = heightOf(lines, laid) + 0.5;
    if (heightOf(text, laid) <= limit) return text;
    std::size_t fits = 0, tooLong = utf8::length(text);
    while (tooLong - fits > 1) {
        const std::size_t mid = fits + (tooLong - fits) / 2;
        (heightOf(utf8::prefix(text, mid) + kEllipsis, laid) <= limit ? fits : tooLong) = mid;
    }
    std::string start = utf8::prefix(text, fits);
    // "… a long word" cut reads "a long…", not "a long …".
    while (!start.empty() && (start.back() == ' ' || start.back() == '\n')) start.pop_back();
    return start + kEllipsis;
}

}  // namespace engine
