#pragma once

#include <string>

#include "engine/core/Global.h"

namespace engine {
struct ErrorEvent;
}

// Where an unhandled error came from, as far as its text tells.
struct ErrorLocation {
    std::string className = "unknown";
    std::string methodName = "unknown";
    std::string fileName = "unknown";
    std::string line = "0";
    friend bool operator==(const ErrorLocation&, const ErrorLocation&) = default;
};

// The report: a first line naming this listener, then each field present.
std::string errorReportText(const engine::ErrorEvent& event);
// Path and line from the message ("a/b/c/d:12: text"); when that gives no
// file name (or "?"), file, method and class from the stack trace instead,
// keeping the line from the message. Empty fields count as absent.
ErrorLocation parseErrorLocation(const std::string& errorMessage, const std::string& stackTrace);

// The listener for errors nothing caught: it logs them, with a location
// when the server's detailed-error-log flag is on, and keeps the app
// running. In this C++ build the event carries the exception's what() as
// the message and where the failing callback was guarded as the trace.
class ErrorHandler {
public:
    // The server feature flag that switches the location on.
    static constexpr const char* kDetailFlag = "detailed_error_log";

    void init();
    // Always true: the error counts as handled.
    bool onUnhandledError(const engine::ErrorEvent& event);

    int handled = 0;  // tests read it
};

extern engine::Global<ErrorHandler> errorHandler;
