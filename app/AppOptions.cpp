/*
 * Turns the command line into an AppOptions and holds the help text that lists the same options.
 * parseAppOptions walks the arguments once from left to right: a flag sets its field, an option
 * with a value also uses up the next argument, and a repeated option keeps its last value. The
 * first bad argument ends the walk with a message in `error`. --help is only noted, so a bad
 * option after it still fails the parse.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace {

// Succeeds only when the number takes up the whole text: "250" passes, while "250ms", "+5", the
// empty string and a number too large for 64 bits fail.
bool parseInt(const std::string& text, std::int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* appUsage() {
    return "usage: glimmora [options]\n"
           "  --headless           run without a window\n"
           "  --run-for MS         quit after MS milliseconds of wall time\n"
           "  --data-dir DIR       keep documents and temporary files under DIR\n"
           "  --resource-dir DIR   read the app's resources from DIR\n"
           "  --trace FILE         write what the app does as JSON lines to FILE\n"
           "  --help               show this text\n";
}

std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on to the value so the loop does not read it as an option. `arg` was bound
        // before that and still names the option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--run-for") {
            std::string text;
            if (!value(text)) return std::nullopt;
            // Zero is accepted. "-5" parses but is refused, since a negative runForMs means no
            // time limit.
            if (!parseInt(text, options.runForMs) || options.runForMs < 0) {
                error = "--run-for needs a number of milliseconds";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--resource-dir") {
            if (!value(options.resourceDir)) return std::nullopt;
        } else if (arg == "--trace") {
            if (!value(options.traceFile)) return std::nullopt;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return options;
}
