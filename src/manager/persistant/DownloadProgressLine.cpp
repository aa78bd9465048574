/*
 * Turns byte counts and elapsed time into one readable log line. update limits how often a line
 * appears by remembering when the last one was given, while finish formats without that limit.
 */
#include "src/manager/persistant/DownloadProgressLine.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

std::string sizeText(double bytes) {
    if (bytes >= 1024.0 * 1024.0) return fmt::format("{:.1f} MB", bytes / (1024.0 * 1024.0));
    if (bytes >= 1024.0) return fmt::format("{:.1f} KB", bytes / 1024.0);
    return fmt::format("{:.0f} B", bytes);
}

}  // namespace

std::optional<std::string> DownloadProgressLine::update(std::int64_t bytes, double elapsedSeconds) {
    // Counting starts at 0, so nothing is due in the first second. Calls at 0.5, 1.2, 1.9 and 2.3
    // s give lines at 1.2 and 2.3.
    if (elapsedSeconds - lastLineAt_ < 1.0) return std::nullopt;
    lastLineAt_ = elapsedSeconds;
    return format(bytes, expected_, elapsedSeconds);
}

std::string DownloadProgressLine::finish(std::int64_t bytes, double elapsedSeconds) const {
    return format(bytes, expected_, elapsedSeconds);
}

std::string DownloadProgressLine::format(std::int64_t bytes, std::optional<std::int64_t> expected,
                                         double elapsedSeconds) {
    // For example, 1572864 bytes in 3 s with 6291456 expected give "received 1.5 MB at 512.0 KB/s,
    // 25% of 6.0 MB, 9 s left".
    const double rate = elapsedSeconds > 0 ? static_cast<double>(bytes) / elapsedSeconds : 0;
    std::string line = fmt::format("received {} at {}/s", sizeText(static_cast<double>(bytes)), sizeText(rate));
    if (expected && *expected > 0) {
        // More bytes than expected still show 100%. Rounding down keeps 100% from appearing early,
        // and rounding the time up keeps 0 s from appearing while bytes remain.
        const double done = std::clamp(static_cast<double>(bytes) / static_cast<double>(*expected), 0.0, 1.0);
        line += fmt::format(", {:.0f}% of {}", std::floor(done * 100), sizeText(static_cast<double>(*expected)));
        const double left = static_cast<double>(std::max<std::int64_t>(0, *expected - bytes));
        if (rate > 0) line += fmt::format(", {:.0f} s left", std::ceil(left / rate));
    }
    return line;
}
