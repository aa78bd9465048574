/*
 * Receives the runtime's unhandled errors and turns each into a log report. init registers the
 * listener; onUnhandledError builds the plain text and, if the detail flag is on, adds a location
 * parsed from the error message or, failing that, from the stack trace. The parsing helpers work
 * on plain strings and keep no state.
 */
#include "src/init/systemEventHandler/errorHandler.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "utils/kit/Log.h"

engine::Global<ErrorHandler> errorHandler;

namespace {

// Drops empty pieces: "a::b:" split at ':' gives "a" and "b". The last piece ends at the text's
// end, which moves start past size() and stops the loop.
std::vector<std::string> nonEmptyPieces(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

void eraseAll(std::string& text, std::string_view what) {
    // `what` must not be empty, or the loop would not end. The search resumes at the cut, so a
    // match formed across it from earlier text stays: removing "ab" from "aabb" leaves "ab".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

// Unlike nonEmptyPieces this keeps empty pieces, and a text without the separator comes back whole
// as one piece.
std::vector<std::string> splitAt(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + separator.size();
    }
    return pieces;
}

bool isStrippedChar(char c) {
    static constexpr std::string_view kStripped = "' _<>():.?&";
    return kStripped.find(c) != std::string_view::npos || (c >= '0' && c <= '9');
}

// The names a stack trace mentions, in order.
std::vector<std::string> traceNames(std::string trace) {
    // Removes escapes spelled out as backslash and letter, then the real control characters.
    // Nothing is put in their place, so neighbouring trace lines run together.
    for (std::string_view escaped : {"\\n", "\\r", "\\t", "\\v"}) eraseAll(trace, escaped);
    for (std::string_view control : {"\n", "\r", "\t", "\v"}) eraseAll(trace, control);
    eraseAll(trace, "stack traceback:");
    std::vector<std::string> names;
    // With the header and line breaks gone, "[C]: in function 'error'main.lua:5: in function
    // 'boot'" splits into three pieces, which clean up to "[C]", "errormainlua" and "boot".
    for (auto& piece : splitAt(trace, ": in function ")) {
        if (piece.empty() || piece == "?" || piece == " ?") continue;
        std::string cleaned;
        for (char c : piece) {
            if (!isStrippedChar(c)) cleaned.push_back(c);
        }
        // Pieces that still hold a slash are taken for paths and skipped.
        if (!cleaned.empty() && cleaned.find('/') == std::string::npos) names.push_back(std::move(cleaned));
    }
    return names;
}

// The whole text must be a number: "42" gives 42, while "42a", " 42", an empty text or an
// overflowing value gives 0.
std::int64_t lineNumber(const std::string& line) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    return error == std::errc() && end == line.data() + line.size() ? value : 0;
}

}  // namespace

std::string errorReportText(const engine::ErrorEvent& event) {
    std::string report = "FUNCTION: main.unhandledErrorListener \n";
    if (!event.name.empty()) report += "ERROR-NAME:" + event.name + "\n";
    if (!event.errorMessage.empty()) report += "ERROR-MESSAGE:" + event.errorMessage + "\n";
    if (!event.stackTrace.empty()) report += "ERROR-STACKTRACE:" + event.stackTrace + "\n";
    return report;
}

// Reads "src/ui/Button.lua:42: bad value" as line "42", file "Button.lua", method "ui" and class
// "src": the last three path parts, counted from the end. Shorter paths fill fewer fields.
ErrorLocation parseErrorLocation(const std::string& errorMessage, const std::string& stackTrace) {
    ErrorLocation location;
    std::optional<std::string> line;
    bool haveFile = false;
    if (!errorMessage.empty()) {
        auto pieces = nonEmptyPieces(errorMessage, ':');
        if (pieces.size() > 1) line = pieces[1];
        if (!pieces.empty()) {
            auto path = nonEmptyPieces(pieces[0], '/');
            const std::size_t n = path.size();
            if (n >= 1) location.fileName = path[n - 1], haveFile = true;
            if (n >= 2) location.methodName = path[n - 2];
            if (n >= 3) location.className = path[n - 3];
        }
        if (line) location.line = *line;
    }
    if (!haveFile || location.fileName == "?") {
        location = ErrorLocation{};
        auto names = traceNames(stackTrace);
        if (names.size() >= 1) location.fileName = names[0];
        if (names.size() >= 2) location.methodName = names[1];
        if (names.size() >= 3) location.className = names[2];
        if (line) location.line = *line;
    }
    return location;
}

void ErrorHandler::init() {
    // Looks errorHandler up for each event and passes its result back to the runtime.
    engine::runtime().setUnhandledErrorListener(
        [](const engine::ErrorEvent& event) { return errorHandler->onUnhandledError(event); });
}

bool ErrorHandler::onUnhandledError(const engine::ErrorEvent& event) {
    ++handled;
    const std::string report = errorReportText(event);
    if (!dataManager->isFeatureEnabled(kDetailFlag)) {
        kit::logError_(report);
    } else {
        // An exception while parsing or sending the detailed form must not lose the error, so the
        // plain report is logged in its place.
        try {
            const ErrorLocation where = parseErrorLocation(event.errorMessage, event.stackTrace);
            kit::logDetailError_(report, where.className, where.methodName, where.fileName, lineNumber(where.line));
        } catch (const std::exception&) {
            kit::logError_(report);
        }
    }
    engine::log::debug("[ERROR] " + report);
    return true;
}
