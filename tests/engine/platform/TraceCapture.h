/*
 * Gathers trace output through an observer into one static list that all instances share:
 * constructing one empties the list and replaces the observer, destroying one removes it, so two
 * must not be alive at once.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Trace.h"

// Collects the trace lines written while it lives.
class TraceCapture {
public:
    TraceCapture() {
        lines().clear();
        engine::trace::setObserver([](const std::string& line) { lines().push_back(line); });
    }
    ~TraceCapture() { engine::trace::setObserver(nullptr); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    static std::vector<std::string>& lines() {
        static std::vector<std::string> captured;
        return captured;
    }
    std::string all() const {
        std::string text;
        for (const auto& l : lines()) text += l + "\n";
        return text;
    }
};
