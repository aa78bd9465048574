#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The records a stand-in keeps of what it was asked (for tests and the
// headless traces) hold only the newest entries, so a long run does not grow.
inline constexpr std::size_t kKeptRecords = 64;

// Appends `entry` and drops the oldest entries beyond `kept`.
template <class T>
void keepRecord(std::vector<T>& records, T entry, std::size_t kept = kKeptRecords) {
    records.push_back(std::move(entry));
    if (records.size() > kept) records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(kept));
}

}  // namespace engine
