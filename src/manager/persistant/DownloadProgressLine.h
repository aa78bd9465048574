#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The progress line of the file cache's blocking download: bytes received,
// throughput, percent done and time remaining (the last two from the size
// the HEAD reported, when it reported one). A line is due at most once a
// second; the last line comes when the download ends.
class DownloadProgressLine {
public:
    explicit DownloadProgressLine(std::optional<std::int64_t> expectedBytes) : expected_(expectedBytes) {}

    // The line when one is due at this moment (seconds since the start).
    std::optional<std::string> update(std::int64_t bytes, double elapsedSeconds);
    // The closing line, whatever time has passed.
    std::string finish(std::int64_t bytes, double elapsedSeconds) const;

    static std::string format(std::int64_t bytes, std::optional<std::int64_t> expected, double elapsedSeconds);

private:
    std::optional<std::int64_t> expected_;
    double lastLineAt_ = 0;
};
